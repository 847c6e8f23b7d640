// German: every window of the journeys opened once in English, the language
// switched with the main window's "German" (which restarts the program), and
// every window opened again: no visible caption or hint still reads as the
// English one unless the README keeps it English, and each window stands on
// the screen with no two controls on each other. The notes a step shows
// read German too.

#include "tests/journey/ui/journey_fixture.h"

#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "musicfinder/ui/tform6.h"
#include "playlist/ui/tform15.h"
#include "script/ui/tform16.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"
#include "tests/musicfinder/finder_records.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_checks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMouseEvent>
#include <QTabBar>

namespace brenkolt::test {
namespace {

class German : public Journey {
protected:
    // The tool windows with what opens them: a menu item or a main-window button.
    QList<std::pair<QString, QWidget*>> toolWindows()
    {
        app::ui::WindowSet& w = windows();
        return {{QStringLiteral("MenuItem3"), w.Form1},   {QStringLiteral("MenuItem4"), w.Form3},
                {QStringLiteral("MenuItem26"), w.Form26}, {QStringLiteral("MenuItem15"), w.Form14},
                {QStringLiteral("MenuItem11"), w.Form10}, {QStringLiteral("MenuItem13"), w.Form11},
                {QStringLiteral("MenuItem9"), w.Form9},   {QStringLiteral("MenuItem17"), w.Form15},
                {QStringLiteral("MenuItem24"), w.Form21}, {QStringLiteral("MenuItem22"), w.Form16},
                {QStringLiteral("Button10"), w.Form6}};
    }

    // Each window opened, checked, read and closed again by its title bar.
    ShownTexts readEveryWindow(const char* language)
    {
        ShownTexts texts = shownTexts(&main());
        for (const auto& [opener, window] : toolWindows()) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(language), opener)));
            if (opener.startsWith(QLatin1String("Menu")))
                menu(opener.toLatin1().constData());
            else
                click(&main(), opener.toLatin1().constData());
            if (!waitUntil([&] { return window->isVisible(); }, 3000)) {
                ADD_FAILURE() << qPrintable(opener) << " opened no window: " << qPrintable(watcher->take().join('\n'));
                continue;
            }
            checkStep("window opened");
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && !isMessageWindow(shown))
                    texts.insert(shownTexts(shown));
            }
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && shown != &main() && !isMessageWindow(shown))
                    shown->close();
            }
            QCoreApplication::processEvents();
            expectNotBusyAfterClosing(qPrintable(opener));
        }
        return texts;
    }

    // What the windows show once the musician has used them: the Music
    // Finder after a letter is typed, the cleaner's folder button after
    // "External file extensions" went to ".TSV" and back, the Music Finder's
    // record button after a click in either record field and its volume box at
    // the voice-set panel's second showing, the status and message of "Change
    // entries" run without a function.
    ShownTexts readUsedWindows(const char* language)
    {
        SCOPED_TRACE(language);
        ShownTexts texts;
        app::ui::WindowSet& w = windows();
        const auto read = [&texts](const QString& where, const QString& text) { texts.insert(where, text); };

        click(&main(), "Button10");
        EXPECT_TRUE(waitUntil([&] { return w.Form6->isVisible(); }, 3000));
        auto* keys = control<QTabBar>(w.Form6, "TabControl1");
        for (int i = 0; keys && i < keys->count(); ++i) {
            if (keys->tabText(i).trimmed() == QLatin1String("B")) {
                emit keys->tabBarClicked(i);
                break;
            }
        }
        type(control<QLineEdit>(w.Form6, "Edit1"), QStringLiteral("Bl"));
        read(QStringLiteral("Form6 typed/Button12 caption"), control<QPushButton>(w.Form6, "Button12")->text());
        const auto clickInto = [](QWidget* control) {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent click(type, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(control, &click);
            }
            QCoreApplication::processEvents();
        };
        // A click in the record number field names the record button for the
        // jump, one in the record count field for the count.
        for (const char* field : {"Edit13", "Edit3"}) {
            clickInto(control<QLineEdit>(w.Form6, field));
            read(QStringLiteral("Form6 %1 clicked/Button7 caption").arg(QLatin1String(field)),
                 control<QPushButton>(w.Form6, "Button7")->text());
        }
        // The voice-set panel shown twice: the volume box reads at its second
        // showing as at its first.
        foundation::SetupValues& setup = settings().setup;
        setup.r1Channel = 1;
        setup.r2Channel = 2;
        setup.r3Channel = 3;
        setup.leftChannel = 4;
        auto* volume = control<QCheckBox>(w.Form6, "CheckBox4");
        volume->setChecked(true);
        QStringList showings;
        for (int showing = 0; showing < 2; ++showing) {
            clickInto(control<QWidget>(w.Form6, "Panel1")); // "Voice On"
            showings << volume->text();
            clickInto(control<QWidget>(w.Form6, "Panel1")); // "Voice Off"
        }
        read(QStringLiteral("Form6 voice-set panel/CheckBox4 caption"), showings.value(0));
        EXPECT_EQ(showings.value(1).toStdString(), showings.value(0).toStdString())
            << "the volume box at the voice-set panel's second showing";
        w.Form6->close();
        QCoreApplication::processEvents();

        menu("MenuItem15");
        EXPECT_TRUE(waitUntil([&] { return w.Form14->isVisible(); }, 3000));
        auto* extensions = control<QCheckBox>(w.Form14, "CheckBox9");
        auto* kinds = control<QComboBox>(w.Form14, "ComboBox1");
        auto* folder = control<QPushButton>(w.Form14, "Button9");
        auto* toRgt = control<QPushButton>(w.Form14, "Button1");
        extensions->click();
        for (const char* kind : {".MID", ".TSV"}) {
            const int item = kinds->findText(QLatin1String(kind), Qt::MatchStartsWith);
            EXPECT_GE(item, 0) << kind;
            kinds->setCurrentIndex(item);
            emit kinds->activated(item);
            QCoreApplication::processEvents();
            read(QStringLiteral("Form14 %1/Button9 caption").arg(QLatin1String(kind)), folder->text());
            read(QStringLiteral("Form14 %1/Button1 caption").arg(QLatin1String(kind)), toRgt->text());
        }
        extensions->click();
        QCoreApplication::processEvents();
        read(QStringLiteral("Form14 banks again/Button9 caption"), folder->text());
        read(QStringLiteral("Form14 banks again/Button1 caption"), toRgt->text());
        w.Form14->close();
        QCoreApplication::processEvents();

        menu("MenuItem13");
        EXPECT_TRUE(waitUntil([&] { return w.Form11->isVisible(); }, 3000));
        watcher->take();
        click(w.Form11, "Button2");
        QStringList said;
        EXPECT_TRUE(waitUntil([&] {
            said << watcher->take();
            return !said.isEmpty();
        }));
        read(QStringLiteral("Form11 run/message"), said.join(QLatin1Char('\n')));
        read(QStringLiteral("Form11 run/Edit2 text"), control<QLineEdit>(w.Form11, "Edit2")->text());
        control<QPushButton>(w.Form11, "BitBtn1")->click();
        QCoreApplication::processEvents();
        expectNotBusyAfterClosing("Form11");

        // The script window's time step, run and stopped: its caption comes
        // from the run mode, after the window's own were put into German.
        menu("MenuItem22");
        EXPECT_TRUE(waitUntil([&] { return w.Form16->isVisible(); }, 3000));
        auto* timeStep = control<QPushButton>(w.Form16, "Button24");
        for (const char* step : {"running", "stopped"}) {
            click(w.Form16, "Button24");
            QCoreApplication::processEvents();
            read(QStringLiteral("Form16 time step %1/Button24 caption").arg(QLatin1String(step)), timeStep->text());
        }
        // "MIDI Sort" on a table that holds no voice set: its refusal.
        watcher->take();
        w.Form16->Button14Click();
        QStringList refusal;
        EXPECT_TRUE(waitUntil([&] {
            refusal << watcher->take();
            return !refusal.isEmpty();
        }));
        read(QStringLiteral("Form16 MIDI Sort/message"), refusal.join(QLatin1Char('\n')));
        w.Form16->close();
        QCoreApplication::processEvents();

        // Create/edit playlist taking its entries from a playlist.
        menu("MenuItem17");
        EXPECT_TRUE(waitUntil([&] { return w.Form15->isVisible(); }, 3000));
        auto* fromPlaylist = control<QCheckBox>(w.Form15, "CheckBox3");
        fromPlaylist->click();
        QCoreApplication::processEvents();
        for (const char* button : {"Button5", "Button6"})
            read(QStringLiteral("Form15 from a playlist/%1 caption").arg(QLatin1String(button)),
                 control<QPushButton>(w.Form15, button)->text());
        fromPlaylist->click();
        w.Form15->close();
        QCoreApplication::processEvents();
        expectNotBusyAfterClosing("Form15");
        return texts;
    }
};

// Waits on the windows mends of the screen fit, the overlaps and German.
TEST_F(German, EveryWindowSpeaksGermanAndFitsAfterTheSwitch)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // A Music Finder table, so that its voice-set panel opens.
    musicfinder::test::writeFinderTable(settings().setup.musicFinderFolder, {{"Amazing Grace", "Tyros5", "1"}});
    ShownTexts english = readEveryWindow("English");
    english.insert(readUsedWindows("English"));

    // "German" writes the choice and starts the program again.
    click(&main(), "ToggleBox3");
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
    EXPECT_EQ(program->launched.size(), 1);
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));

    ShownTexts german = readEveryWindow("German");
    german.insert(readUsedWindows("German"));
    ASSERT_TRUE(german.contains(QStringLiteral("Form14 .TSV/Button9 caption")));
    ASSERT_TRUE(german.contains(QStringLiteral("Form6 voice-set panel/CheckBox4 caption")));
    ASSERT_FALSE(german.value(QStringLiteral("Form16 MIDI Sort/message")).isEmpty());
    EXPECT_EQ(english.value(QStringLiteral("Form6 Edit13 clicked/Button7 caption")), QStringLiteral("Jump Rec."));
    // What reads the same in German, or is compared by the program in
    // English, is kept; the README names it.
    const QStringList faults = textsStillEnglish(
        english, german, [&](const QString& text) { return keptInEnglish(program->captions, text); });
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " still English:\n" << qPrintable(faults.join('\n'));

    // A question answers with German buttons.
    watcher->buttons.clear();
    const QString question = QStringLiteral("Playlist \"Über & Alles\" löschen?");
    watcher->answer(question, false);
    EXPECT_FALSE(program->messages.AskYesNo(&main(), question, 0x00FFFF, 0));
    EXPECT_EQ(watcher->buttons, QStringList({QStringLiteral(" Ja "), QStringLiteral(" Nein ")}));
}

} // namespace
} // namespace brenkolt::test
