// The real message windows under the offscreen platform: what they build, the
// one-window rule with a modal loop running, and the note window.

#include "foundation/ui/window_stacking.h"
#include "foundation/message_service.h"
#include "foundation/event_pump.h"
#include "app/language_choice.h"
#include "foundation/language_texts.h"
#include "foundation/message_layout.h"
#include "app/ui/brenkolt_application.h"
#include "app/ui/message_windows.h"
#include "app/ui/standard_boxes.h"
#include "app/ui/tform20.h"
#include "platform/clock/virtual_clock.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/app/ui/layout_faults.h"
#include "tests/support/window_checks.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include "foundation/ui/title_room.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace app = brenkolt::app;
namespace foundation = brenkolt::foundation;
using app::ui::MessageWindows;
using brenkolt::platform::VirtualClock;

namespace {

class MessageWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.setGeometry(100, 80, 800, 600);
        owner.show();
        windows.setMainWindow(&owner);
    }

    // Runs action once the modal loop of the next window is up.
    void whenOpen(std::function<void(QDialog*)> action)
    {
        QTimer::singleShot(0, &owner, [this, action] {
            auto* dialog = qobject_cast<QDialog*>(windows.currentWindow());
            ASSERT_NE(dialog, nullptr);
            action(dialog);
        });
    }

    QWidget owner;
    VirtualClock clock;
    foundation::QtEventPump pump;
    MessageWindows windows{pump, clock};
};

TEST_F(MessageWindowsTest, QuestionIsBuiltAsGivenAndYesAnswersTrue)
{
    bool nested = true;
    whenOpen([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Question "));
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x00));
        const QString text = foundation::prepareQuestionText("Overwrite?");
        const QSize size = windows.MeasureMessageText(text);
        EXPECT_EQ(dialog->pos(), owner.pos() + QPoint(400 - size.width() / 2, 200));
        EXPECT_EQ(dialog->size(), QSize(size.width(), 80));
        auto* label = dialog->findChild<QLabel*>("MessageLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        // The text's line at 10; the label reaches above it for the accents of capitals.
        EXPECT_EQ(label->y() + label->contentsMargins().top(), 10);
        auto* yes = dialog->findChild<QPushButton*>("YesButton");
        auto* no = dialog->findChild<QPushButton*>("NoButton");
        ASSERT_TRUE(yes && no);
        EXPECT_EQ(yes->text(), QStringLiteral(" Yes "));
        EXPECT_EQ(no->text(), QStringLiteral(" No "));
        EXPECT_EQ(yes->pos(), QPoint(size.width() / 4 - yes->width() / 2, 40));
        EXPECT_EQ(no->pos(), QPoint((size.width() / 4) * 3 - no->width() / 2, 40));
        // Meanwhile every other message is dropped.
        nested = windows.AskYesNo(&owner, "nested", 0, 0);
        windows.ShowAlert(&owner, "dropped");
        yes->click();
    });
    EXPECT_TRUE(windows.AskYesNo(&owner, "Overwrite?", 0x00FFFF, 0));
    EXPECT_FALSE(nested);
    EXPECT_EQ(windows.currentWindow(), nullptr);
    EXPECT_FALSE(windows.MessageDialogForm());
}

TEST_F(MessageWindowsTest, ClosingTheQuestionAnswersNoAndNoButtonToo)
{
    whenOpen([](QDialog* dialog) { dialog->close(); });
    EXPECT_FALSE(windows.AskYesNo(&owner, "Delete?", 0x00FFFF, 0));
    whenOpen([](QDialog* dialog) { dialog->findChild<QPushButton*>("NoButton")->click(); });
    EXPECT_FALSE(windows.AskYesNo(&owner, "Delete?", 0x00FFFF, 0));
}

TEST_F(MessageWindowsTest, AlertHasOkButtonAndWarningColours)
{
    whenOpen([&](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Note"));
        EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0xFE, 0x4D, 0x01));
        auto* label = dialog->findChild<QLabel*>("MessageLabel");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x80));
        EXPECT_EQ(dialog->y(), owner.y() + 300);
        EXPECT_EQ(dialog->height(), 80);
        auto* ok = dialog->findChild<QPushButton*>("OkButton");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral(" OK "));
        EXPECT_EQ(ok->pos(), QPoint(dialog->width() / 2 - ok->width() / 2, 45));
        ok->click();
    });
    windows.ShowAlert(&owner, "Disk full");
    EXPECT_EQ(windows.currentWindow(), nullptr);
}

TEST_F(MessageWindowsTest, TimedNoteShowsForItsTimeThenGoes)
{
    QPoint seenAt;
    QSize seenSize;
    bool visible = false;
    // Looks again on every pass of event processing until the note is up.
    std::function<void()> look = [&] {
        QWidget* w = windows.currentWindow();
        if (w && w->isVisible()) {
            visible = true;
            seenAt = w->pos();
            seenSize = w->size();
        } else if (!visible) {
            QTimer::singleShot(0, &owner, look);
        }
    };
    QTimer::singleShot(0, &owner, look);
    windows.ShowTimedNote(&owner, "Saved", 0x00E6E6, 0, 0);
    EXPECT_TRUE(visible);
    EXPECT_EQ(seenSize.height(), 40);
    EXPECT_EQ(seenAt.y(), owner.y() + 300);
    EXPECT_EQ(windows.currentWindow(), nullptr);
    EXPECT_FALSE(windows.TimedNoteBusy());
    EXPECT_GE(clock.nowMs(), 1);
}

// The three timed notes, each shown as the program shows it.
constexpr foundation::MessageWindowKind kTimedNotes[] = {foundation::MessageWindowKind::TimedNote,
                                                         foundation::MessageWindowKind::TimedNoteQuiet,
                                                         foundation::MessageWindowKind::TimedNoteAt};

void showTimedNote(MessageWindows& windows, foundation::MessageWindowKind kind, QWidget& owner, int ms)
{
    if (kind == foundation::MessageWindowKind::TimedNote)
        windows.ShowTimedNote(&owner, "End of the playlist.", 0x00E6E6, 0, ms);
    else if (kind == foundation::MessageWindowKind::TimedNoteQuiet)
        windows.ShowTimedNoteQuiet(&owner, "End of the playlist.", 0x00E6E6, 0, ms);
    else
        windows.ShowTimedNoteAt("End of the playlist.", 0x00E6E6, 0, &owner, ms);
}

// A pump that notes, on the virtual clock, each time the note let events
// run and of which kind, and runs a step of the test there.
class NotePump : public foundation::EventPump {
public:
    explicit NotePump(VirtualClock& clock) : m_clock(clock) {}
    struct Run {
        qint64 at;
        bool windowEventsOnly;
    };
    void runPending() override { note(false); }
    // The window system's events run too, as the program's pump runs them:
    // the note is mapped and draws itself.
    void runWindowEvents() override
    {
        note(true);
        foundation::QtEventPump().runWindowEvents();
    }

    std::vector<Run> runs;
    std::function<void()> step;

private:
    void note(bool windowEventsOnly)
    {
        runs.push_back({m_clock.nowMs(), windowEventsOnly});
        if (step)
            step();
    }
    VirtualClock& m_clock;
};

// The window manager asks a note to draw itself when it maps it and whenever
// it is uncovered: the note answers for its whole time, while what the
// musician does meanwhile (keys, clicks, the desktop's hooks, a second note
// they would bring) waits until it has gone.
TEST(MessageWindowsTimed, ANoteDrawsItselfForItsWholeTimeAndNothingElseRunsInsideIt)
{
    for (const auto kind : kTimedNotes) {
        SCOPED_TRACE(int(kind));
        QWidget owner;
        owner.setGeometry(100, 80, 800, 600);
        VirtualClock clock;
        NotePump pump(clock);
        MessageWindows windows(pump, clock);
        windows.setMainWindow(&owner);
        QWidget* shownNote = nullptr;
        bool secondNoteOpened = false;
        bool questionAnswered = true;
        pump.step = [&] {
            QWidget* note = windows.currentWindow();
            if (!note)
                return;
            EXPECT_TRUE(note->isVisible());
            shownNote = note;
            // Whatever a handler would still ask meanwhile finds the one
            // window taken.
            windows.ShowTimedNote(&owner, "second", 0x00E6E6, 0, 500);
            secondNoteOpened = secondNoteOpened || windows.currentWindow() != note;
            questionAnswered = questionAnswered && windows.AskYesNo(&owner, "Go on?", 0, 0);
        };
        const qint64 start = clock.nowMs();
        showTimedNote(windows, kind, owner, 2000);
        ASSERT_NE(shownNote, nullptr) << "the note never let the window system in";
        EXPECT_FALSE(secondNoteOpened);
        EXPECT_FALSE(questionAnswered);
        EXPECT_EQ(windows.currentWindow(), nullptr);
        EXPECT_GE(clock.nowMs() - start, 2000);
        EXPECT_LE(clock.nowMs() - start, 2020);

        // While the note was up: window events only, never more than a
        // moment apart, from its first moment to its last.
        std::vector<qint64> whileUp;
        for (const NotePump::Run& run : pump.runs) {
            if (run.at == start && !run.windowEventsOnly)
                continue; // before the note was built, the caller's own events
            EXPECT_TRUE(run.windowEventsOnly) << "everything ran at " << run.at - start << " ms into the note";
            whileUp.push_back(run.at - start);
        }
        ASSERT_FALSE(whileUp.empty());
        EXPECT_EQ(whileUp.front(), 0);
        EXPECT_GE(whileUp.back(), 1990);
        for (size_t i = 1; i < whileUp.size(); ++i)
            EXPECT_LE(whileUp[i] - whileUp[i - 1], 10) << "no drawing between " << whileUp[i - 1] << " and "
                                                       << whileUp[i] << " ms";
    }
}

// A window manager that maps a note late (a busy desktop): the note's time
// starts once it has drawn its text, so that it shows for the whole of it,
// never only for what is left of it.
TEST(MessageWindowsTimed, ANoteMappedLateShowsItsTextForItsWholeTime)
{
    constexpr qint64 kMappedAfterMs = 300;
    struct LateMapping : foundation::EventPump {
        explicit LateMapping(VirtualClock& c) : clock(c) {}
        void runPending() override { QCoreApplication::processEvents(); }
        void runWindowEvents() override
        {
            if (clock.nowMs() - shownAt >= kMappedAfterMs)
                foundation::QtEventPump().runWindowEvents();
        }
        VirtualClock& clock;
        qint64 shownAt = 0;
    };
    // Notes the first paint of a message window on the virtual clock.
    struct FirstPaint : QObject {
        explicit FirstPaint(VirtualClock& c) : clock(c) {}
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && at < 0 && object->isWidgetType()
                && static_cast<QWidget*>(object)->window()->objectName() == QLatin1String("MessageDialogForm"))
                at = clock.nowMs();
            return false;
        }
        VirtualClock& clock;
        qint64 at = -1;
    };
    for (const auto kind : kTimedNotes) {
        SCOPED_TRACE(int(kind));
        QWidget owner;
        owner.setGeometry(100, 80, 800, 600);
        VirtualClock clock;
        LateMapping pump(clock);
        pump.shownAt = clock.nowMs();
        MessageWindows windows(pump, clock);
        windows.setMainWindow(&owner);
        FirstPaint paint(clock);
        qApp->installEventFilter(&paint);
        showTimedNote(windows, kind, owner, 1000);
        qApp->removeEventFilter(&paint);
        ASSERT_GE(paint.at, 0) << "the note never drew itself";
        EXPECT_GE(paint.at, kMappedAfterMs);
        EXPECT_GE(clock.nowMs() - paint.at, 1000) << "the note showed its text for less than its time";
        EXPECT_EQ(windows.currentWindow(), nullptr);
    }
}

TEST_F(MessageWindowsTest, PersistentNoteStaysUntilClosedAndBlocksQuestions)
{
    windows.ShowPersistentNote(&owner, "Copying", 0x00E6E6, 0, true);
    QWidget* note = windows.currentWindow();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->pos(), owner.pos() + QPoint(400, 300));
    EXPECT_EQ(note->findChild<QLabel*>("MessageLabel")->text(), QStringLiteral("      Copying"));

    windows.ShowPersistentNote(&owner, "Other", 0, 0, true);
    EXPECT_EQ(windows.currentWindow(), note);
    EXPECT_FALSE(windows.AskYesNo(&owner, "Go on?", 0, 0));

    windows.ShowPersistentNote(&owner, {}, 0, 0, false);
    EXPECT_EQ(windows.currentWindow(), nullptr);
    EXPECT_FALSE(windows.MessageDialogForm());
}

// A note shown at the start, before the main window exists (a device folder
// that is not there), and one shown over the main window are as wide as their
// text: every word of it shows beside the OK button.
TEST(MessageWindowsMeasure, ANoteIsSizedToItsTextBeforeAndAfterTheMainWindowExists)
{
    const QString text = QStringLiteral("The folder /media/musician/KEYBOARD of the configuration was not found. "
                                        "Is the stick or disk connected?");
    foundation::QtEventPump pump;
    MessageWindows windows(pump);
    QWidget main;
    main.setGeometry(100, 80, 1096, 560);
    for (QWidget* mainWindow : {static_cast<QWidget*>(nullptr), &main}) {
        windows.setMainWindow(mainWindow);
        QStringList faults;
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(windows.currentWindow());
            ASSERT_NE(dialog, nullptr);
            width = dialog->width();
            faults = brenkolt::test::layoutFaults(dialog);
            dialog->findChild<QPushButton*>("OkButton")->click();
        });
        windows.ShowNote(mainWindow, text);
        const QFontMetrics metrics(mainWindow ? mainWindow->font() : QApplication::font());
        EXPECT_GE(width, metrics.horizontalAdvance(text)) << (mainWindow ? "over the main window" : "at the start");
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// A note whose text is shorter than its title ("Sync: Bank.") is still wide
// enough for the frame to show the title whole, in either language.
TEST_F(MessageWindowsTest, AShortNoteShowsItsTitleWhole)
{
    for (const char* text : {"Sync: Bank.", "?"}) {
        int width = 0;
        QString title;
        whenOpen([&](QDialog* dialog) {
            width = dialog->frameGeometry().width();
            title = dialog->windowTitle();
            dialog->findChild<QPushButton*>("OkButton")->click();
        });
        windows.ShowNote(&owner, QString::fromLatin1(text));
        EXPECT_GE(width, brenkolt::foundation::ui::widthShowingTitle(title)) << text;
    }
}

// A note whose first line begins with a capital's umlaut (the song import's
// end note naming the bank "Übung") shows its dots: the label leaves them room
// above the line.
TEST_F(MessageWindowsTest, TheDotsOfAnUmlautOnTheFirstLineShow)
{
    for (const char* text : {"\u00DCbung.RGT: 3 songs linked.", "\u00DCbung\n\u00C4rger"}) {
        QStringList faults;
        whenOpen([&](QDialog* dialog) {
            faults = brenkolt::test::messageFaults(dialog, QRect(-10000, -10000, 20000, 20000));
            dialog->findChild<QPushButton*>("OkButton")->click();
        });
        windows.ShowNote(&owner, QString::fromUtf8(text));
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

// Texts wider or taller than the screen: the song import's list of banks on
// one line, a row-by-row list of refused CSV rows, a list name without a
// blank in it. Each is shown whole on the screen with its button there; a
// list too long for it keeps its first lines and counts the rest.
TEST(MessageWindowsFit, ATextWiderOrTallerThanTheScreenIsWrappedAndCut)
{
    QStringList banks;
    for (int i = 1; i <= 40; ++i)
        banks << QStringLiteral("Schöne Stunden & Blue Moon %1.RGT").arg(i);
    QStringList rows;
    for (int i = 1; i <= 80; ++i)
        rows << QStringLiteral("Row %1: GENOS;INTRO_2;MAIN_B;Walzer für Köln – no style of this name").arg(i);
    const QString longName = QStringLiteral("Abendliste_") + QString(300, QLatin1Char('X'));
    struct Case {
        const char* what;
        QString text;
        bool question;
    } cases[] = {
        {"banks on one line", QStringLiteral("The import has ended. Banks linked (memory 2): 0. ") + banks.join(", "), false},
        {"rows, one a line", QStringLiteral("No row was kept:\n") + rows.join('\n'), false},
        {"a name without a blank", QStringLiteral("The list \"%1\" could not be created.").arg(longName), false},
        {"a question", QStringLiteral("Replace these banks? ") + banks.join(", "), true},
    };
    foundation::LanguageTexts texts;
    ASSERT_TRUE(texts.load(QStringLiteral("EN")));
    foundation::QtEventPump pump;
    MessageWindows windows(pump);
    windows.setTexts(&texts);
    QWidget main;
    main.setGeometry(0, 0, 600, 400);
    windows.setMainWindow(&main);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList faults;
        QStringList lines;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(windows.currentWindow());
            ASSERT_NE(dialog, nullptr);
            faults = brenkolt::test::messageFaults(dialog, screen) + brenkolt::test::layoutFaults(dialog);
            lines = dialog->findChild<QLabel*>("MessageLabel")->text().split('\n');
            auto* button = dialog->findChild<QPushButton*>(c.question ? "NoButton" : "OkButton");
            const QRect label = dialog->findChild<QLabel*>("MessageLabel")->geometry();
            EXPECT_GE(button->y(), label.bottom()) << "the button lies on the text";
            button->click();
        });
        if (c.question)
            windows.AskYesNo(&main, c.text, 0x00FFFF, 0);
        else
            windows.ShowNote(&main, c.text);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        ASSERT_GT(lines.size(), 1);
        const QString shown = lines.join(' ').simplified();
        if (shown.contains(QStringLiteral("more"))) {
            // Every line but the count is the start of the text, and the count is right.
            const QString count = lines.last();
            const QStringList kept = lines.mid(0, lines.size() - 1);
            EXPECT_TRUE(c.text.simplified().startsWith(kept.join(' ').simplified())) << shown.toStdString();
            EXPECT_EQ(count, QStringLiteral("… and %1 more").arg(rows.size() + 1 - kept.size()));
        } else {
            QString words = shown;
            QString whole = c.text;
            EXPECT_EQ(words.remove(' '), whole.remove(' ').remove('\n')) << "every word shows";
        }
    }
}

// The renames a stopped renaming of banks left, in English and German: the
// window shows the first of them and counts the rest it leaves out, however
// many screen lines a long name takes, so that the names shown and the count
// add up to the number the text gives.
TEST(MessageWindowsFit, AListTooLongForTheScreenCountsTheEntriesLeftOut)
{
    QWidget main;
    main.setGeometry(0, 0, 600, 400);
    for (const char* language : {"EN", "DE"}) {
        foundation::LanguageTexts texts;
        ASSERT_TRUE(texts.load(QLatin1String(language)));
        foundation::QtEventPump pump;
        MessageWindows windows(pump);
        windows.setTexts(&texts);
        windows.setMainWindow(&main);
        for (const int left : {57, 32, 265}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(left));
            QStringList renames;
            for (int i = 0; i < left; ++i) {
                // Every third one too long for a line of the screen.
                const QString title = i % 3 ? QStringLiteral("Lied %1").arg(i)
                                            : QStringLiteral("Ein sehr langer Liedtitel über den Sommer am Meer und "
                                                             "die Kälte danach, Teil %1 von vielen")
                                                  .arg(i);
                renames << QStringLiteral("I:\\Bank\\Alte Tänze & Grüße! Nr 2\\%1!.S917.RGT >> %1.S917.RGT").arg(title);
            }
            QStringList lines;
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(windows.currentWindow());
                ASSERT_NE(dialog, nullptr);
                lines = dialog->findChild<QLabel*>("MessageLabel")->text().split('\n');
                dialog->findChild<QPushButton*>("OkButton")->click();
            });
            windows.show(&main, foundation::UserMessage::alert(QStringLiteral("15249"), QStringLiteral("16"),
                                                               renames.join('\n'), QString::number(left)));
            ASSERT_FALSE(lines.isEmpty());
            const QRegularExpression more(QLatin1String(language) == QLatin1String("EN")
                                              ? QStringLiteral("^… and (\\d+) more$")
                                              : QStringLiteral("^… und (\\d+) weitere$"));
            const QRegularExpressionMatch count = more.match(lines.last());
            ASSERT_TRUE(count.hasMatch()) << lines.last().toStdString();
            // The renames whose line begins on the screen.
            int shown = 0;
            for (const QString& line : std::as_const(lines))
                shown += line.startsWith(QStringLiteral("I:\\Bank\\")) ? 1 : 0;
            EXPECT_GT(shown, 0);
            EXPECT_EQ(shown + count.captured(1).toInt(), left);
        }
    }
}

TEST(NoteWindow, ShowsCentredAndItsCloseBoxOnlyHides)
{
    QWidget owner;
    owner.setGeometry(200, 100, 600, 400);
    app::ui::TForm20 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(form.Button1->text(), QStringLiteral("Ok"));
    form.ShowNoteWindow(&owner, "Line 1\nLine 2");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Note"));
    EXPECT_EQ(form.pos(), owner.pos() + QPoint(300 - form.width() / 2, 200 - form.height() / 2));
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("Line 1\nLine 2"));

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());

    // With "Ok" disabled the close box does nothing at all.
    form.ShowNoteWindow(&owner, "again");
    form.Button1->setEnabled(false);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("again"));
}

TEST(ErrorCatchAll, EscapingErrorIsShownOnceAndDispatchGoesOn)
{
    brenkolt::test::ScriptedMessages messages;
    const bool handled = app::ui::dispatchCatchingErrors(
        []() -> bool { throw std::runtime_error("Index out of range"); }, &messages, nullptr);
    EXPECT_FALSE(handled);
    EXPECT_EQ(messages.routines(), QStringList{"ShowAlert"});
    EXPECT_EQ(messages.texts(), QStringList{"Index out of range"});

    EXPECT_FALSE(app::ui::dispatchCatchingErrors([]() -> bool { throw 42; }, &messages, nullptr));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Unknown error"));
    EXPECT_TRUE(app::ui::dispatchCatchingErrors([] { return true; }, &messages, nullptr));
    EXPECT_EQ(messages.records().size(), 2u);
}

} // namespace

// The plain boxes of the settings files (a settings folder that cannot be
// written, say) open while Setup, a window that stays on top, is shown: they
// must open over it, never behind it.
TEST(StandardBoxesTest, ABoxOpensOverAWindowThatStaysOnTop)
{
    // The one place that keeps the program's dialogs over its windows kept
    // above, as the window set installs it.
    foundation::ui::WindowStacking stacking;
    stacking.keepDialogsOverWindowsKeptAbove();
    QWidget main;
    main.setObjectName(QStringLiteral("Form2"));
    main.setGeometry(0, 0, 800, 600);
    main.show();
    QWidget setup(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    setup.setObjectName(QStringLiteral("Form1"));
    setup.setGeometry(100, 100, 400, 300);
    setup.show();
    setup.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &setup);

    app::ui::StandardBoxes boxes(&main);
    for (const bool question : {false, true}) {
        bool onTop = false;
        QWidget* owner = nullptr;
        QString text;
        setup.activateWindow();
        QCoreApplication::processEvents();
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            owner = box->parentWidget();
            text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            static_cast<QDialog*>(box)->reject();
        });
        if (question)
            boxes.Confirm(QStringLiteral("Brenkolt"), QStringLiteral("Keep the settings?"));
        else
            boxes.ShowMessage(QStringLiteral("Cannot write /home/me/Brenkolt/BrenkoltV13.ini: read-only"));
        EXPECT_TRUE(onTop) << (question ? "question" : "message");
        EXPECT_EQ(owner, &setup) << "the box speaks for the window in front";
        EXPECT_FALSE(text.isEmpty());
    }
}

// A box of several lines ("About": the version and the program's note) lays
// out its text as it shows, wider than it measured before: it stands centred
// over its owner all the same, as a box of one line does.
TEST(StandardBoxesTest, ABoxOfSeveralLinesStandsCentredOverItsOwner)
{
    QWidget main;
    main.setObjectName(QStringLiteral("Form2"));
    main.setGeometry(20, 20, 760, 560);
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    app::ui::StandardBoxes boxes(&main);
    const QString lines[] = {
        QStringLiteral("Brenkolt"),
        QStringLiteral("Brenkolt V13.0.4\nA song list for arranger keyboards: the registrations, scores and lyrics of "
                       "every song at hand, and the tools around them.\nSecond line of the note\nThird line"),
    };
    for (const QString& text : lines) {
        SCOPED_TRACE(qPrintable(text.left(30)));
        QRect shown;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            shown = box->frameGeometry();
            static_cast<QDialog*>(box)->reject();
        });
        boxes.ShowBox(QStringLiteral("About"), text);
        const QPoint off = shown.center() - main.frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 1) << "box " << shown.x() << ',' << shown.y() << ' ' << shown.width() << 'x'
                                        << shown.height();
        EXPECT_LE(std::abs(off.y()), 1) << "box " << shown.x() << ',' << shown.y() << ' ' << shown.width() << 'x'
                                        << shown.height();
    }
}

// In German every question answers with German buttons: the program's own
// question window through the caption catalogue, the plain boxes through Qt's
// German texts (without Qt's file they stay as Qt names them).
TEST(GermanQuestionsTest, EveryQuestionShowsGermanButtons)
{
    QTranslator captions;
    QTranslator qtTexts;
    ASSERT_TRUE(app::installCaptionTranslator(*QCoreApplication::instance(), captions, QStringLiteral("DE"),
                                              QString()));
    const bool qtGerman = app::installQtTranslator(*QCoreApplication::instance(), qtTexts, QStringLiteral("DE"));

    QWidget owner;
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    VirtualClock clock;
    foundation::QtEventPump pump;
    MessageWindows windows{pump, clock};
    windows.setMainWindow(&owner);

    QStringList seen;
    QTimer::singleShot(0, &owner, [&] {
        QWidget* dialog = windows.currentWindow();
        ASSERT_NE(dialog, nullptr);
        seen << dialog->windowTitle() << dialog->findChild<QPushButton*>("YesButton")->text()
             << dialog->findChild<QPushButton*>("NoButton")->text();
        dialog->findChild<QPushButton*>("NoButton")->click();
    });
    windows.AskYesNo(&owner, "Liste löschen?", 0x00FFFF, 0);
    EXPECT_EQ(seen, QStringList({QStringLiteral(" Frage "), QStringLiteral(" Ja "), QStringLiteral(" Nein ")}));

    QTimer::singleShot(0, &owner, [&] {
        QWidget* dialog = windows.currentWindow();
        ASSERT_NE(dialog, nullptr);
        seen << dialog->windowTitle() << dialog->findChild<QPushButton*>("OkButton")->text();
        dialog->findChild<QPushButton*>("OkButton")->click();
    });
    seen.clear();
    windows.ShowAlert(&owner, "Datei fehlt");
    EXPECT_EQ(seen, QStringList({QStringLiteral("Hinweis"), QStringLiteral(" OK ")}));

    if (qtGerman) {
        app::ui::StandardBoxes boxes(&owner);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
            box->reject();
        });
        seen.clear();
        boxes.Confirm(QStringLiteral("Brenkolt"), QStringLiteral("Einstellungen behalten?"));
        EXPECT_EQ(seen, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    }
    QCoreApplication::removeTranslator(&qtTexts);
    QCoreApplication::removeTranslator(&captions);
}
