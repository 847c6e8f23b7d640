// German: every window of the journeys opened once in English, the language
// switched with the main window's "German" (which restarts the program), and
// every window opened again: no visible caption or hint still reads as the
// English one unless the README keeps it English, and each window stands on
// the screen with no two controls on each other.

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
#include "tests/support/qt_print.h"
#include "tests/support/window_checks.h"

#include <QMap>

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
};

// Waits on the windows mends of the screen fit, the overlaps and German.
TEST_F(German, EveryWindowSpeaksGermanAndFitsAfterTheSwitch)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    const ShownTexts english = readEveryWindow("English");

    // "German" writes the choice and starts the program again.
    click(&main(), "ToggleBox3");
    ASSERT_TRUE(waitUntil([&] { return program->terminations > 0; })) << qPrintable(watcher->take().join('\n'));
    EXPECT_EQ(program->launched.size(), 1);
    startInProcess();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(program->context->LanguageCode, QStringLiteral("DE"));

    const ShownTexts german = readEveryWindow("German");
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
