// Scripts: what the keyboard plays (notes, a controller, a program change, a
// SysEx message) recorded into the script window, saved, opened again, and
// sent back with "Send the table" and with "Run script": the keyboard hears
// the same bytes. "Crash" silences every part: its whole burst arrives. The
// window's Exit leaves the beat display of the chosen bar shown. Then "Part
// change" with "Apply" writes the GM and XG resets, which reach the keyboard,
// and Exit does not drop an unsaved recording without asking. A recording
// switched on and off from the stage keeps what it recorded, also on the real
// program, whose keyboard hears it back, and a volume recorded on a part's
// channel becomes that part's volume.

#include "tests/journey/ui/journey_fixture.h"

#include "app/ui/performance_parts.h"
#include "app/ui/window_wiring.h"
#include "midi/ui/beat_display_form.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "songdb/ui/song_grid.h"
#include "tests/journey/x11_clients.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace brenkolt::test {
namespace {

// What the keyboard plays while the script window records.
const char* const kPlayed[] = {"90 3C 64", "B0 07 50", "C0 05", "F0 43 10 4C 02 01 00 01 11 F7", "80 3C 40"};

QList<QByteArray> playedBytes()
{
    QList<QByteArray> bytes;
    for (const char* hex : kPlayed)
        bytes << QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    return bytes;
}

class Scripts : public Journey {
protected:
    script::ui::TForm16& window() { return *windows().Form16; }
    QStringList table() { return window().editor().scriptTable.lines(); }

    // The evening prepared, a recording with "Part change", and "Apply".
    void recordAndApply()
    {
        prepareEvening();
        ASSERT_FALSE(HasFatalFailure());
        openScriptWindow();
        ASSERT_FALSE(HasFatalFailure());
        record(true);
        ASSERT_FALSE(HasFatalFailure());
        click(&window(), "Button11"); // "Apply"
    }

    // The evening prepared, the script window opened, "All on" and "Part
    // change" ticked in it: the part lines go into the table.
    void openWithPartChange()
    {
        prepareEvening();
        ASSERT_FALSE(HasFatalFailure());
        openScriptWindow();
        ASSERT_FALSE(HasFatalFailure());
        if (!window().CheckBox9->isChecked())
            window().CheckBox9->click(); // "All on"
        if (!window().CheckBox2->isChecked())
            window().CheckBox2->click(); // "Part change"
    }

    // The script a song's performance loads, as its bank's own.
    void writeBankScript(const JourneySong& song, const QStringList& lines)
    {
        const QString file = home.file(QStringLiteral("YMS/Bank/") + song.title() + QStringLiteral(".yms"));
        QDir().mkpath(QFileInfo(file).path());
        writeFileBytes(file, lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    void openScriptWindow()
    {
        menu("MenuItem22"); // "Monitor/Create scripts"
        ASSERT_TRUE(waitUntil([&] { return window().isVisible(); })) << qPrintable(watcher->take().join('\n'));
        checkStep("script window opened");
    }

    // "All on" keeps every kind of message; Record On, the keyboard plays,
    // Record Off.
    void record(bool partChange)
    {
        if (!window().CheckBox9->isChecked())
            window().CheckBox9->click(); // "All on"
        if (window().CheckBox2->isChecked() != partChange)
            window().CheckBox2->click(); // "Part change"
        const int before = int(table().size());
        window().ToggleBox2->click(); // "Record On"
        ASSERT_TRUE(window().ToggleBox2->isChecked());
        for (const char* hex : kPlayed)
            peer->send(QLatin1String(hex));
        EXPECT_TRUE(waitUntil([&] { return table().size() >= before + qsizetype(std::size(kPlayed)); }))
            << qPrintable(table().join('\n'));
        window().ToggleBox2->click(); // "Record Off"
        QCoreApplication::processEvents();
        checkStep("recorded");
    }
};

TEST_F(Scripts, ARecordingIsSavedReopenedAndSentAndRunBackByteForByte)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    openScriptWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(window().CheckBox9->isChecked()) << "\"All on\" is ticked as the window first opens";
    record(false);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList recorded = table();

    // Saved as the script of a bank, the window left, opened again and the
    // script loaded.
    const JourneySong& song = journeySongs().at(3); // "Dancing Queen"
    const QString file = home.file(QStringLiteral("YMS/Bank/D/") + song.title() + QStringLiteral(".yms"));
    QDir().mkpath(QFileInfo(file).path());
    program->dialogs.answers.push_back(file);
    click(&window(), "Button2"); // "Save *.yms"
    ASSERT_TRUE(QFile::exists(file)) << qPrintable(watcher->take().join('\n'));
    click(&window(), "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
    expectNotBusyAfterClosing("the script window");
    openScriptWindow();
    program->dialogs.answers.push_back(file);
    click(&window(), "Button1"); // "Load *.yms"
    EXPECT_EQ(table(), recorded);
    checkStep("script loaded");

    // "Send the table": the keyboard hears what it played.
    heard(300);
    click(&window(), "Button3"); // "Send the table"
    EXPECT_EQ(hexLines(heard()), hexLines(playedBytes())) << qPrintable(watcher->take().join('\n'));
    checkStep("table sent");

    // "Run script", then the bank's song performed: its selection, and its
    // script played after it.
    window().CheckBox15->click(); // "Run script"
    const int row = gridRow(song.bank, 0);
    ASSERT_GE(row, 0);
    const QAbstractItemModel& rows = *main().songGrid()->model();
    const int nr = rows.index(row, columnOf(rows, "NR")).data().toString().trimmed().toInt();
    doubleClickIn(*main().songGrid(), rows.index(row, 2));
    const QList<QByteArray> performed = heard(kWaitMs, 1500);
    EXPECT_EQ(hexLines(performed.mid(0, 3)), hexLines(fnrSelection(5, nr, 1)));
    EXPECT_EQ(hexLines(performed.mid(3)), hexLines(playedBytes())) << qPrintable(watcher->take().join('\n'));
    if (window().CheckBox15->isChecked())
        window().CheckBox15->click();
    checkStep("script run");

    // "Crash": a note off for every note on each of the six part channels,
    // the chord channel's notes once more as note-ons of velocity 0, and
    // all-sound-off and reset-controllers on all sixteen channels.
    heard(300);
    click(&window(), "Button25"); // "Crash"
    const QList<QByteArray> crash = heard();
    EXPECT_EQ(crash.size(), 128 * 7 + 2 * 16);
    EXPECT_EQ(crash.value(0).toHex().toUpper(), QByteArray("800000"));
    EXPECT_EQ(crash.value(crash.size() - 1).toHex().toUpper(), QByteArray("BF7900"));
    checkStep("crash");

    // The window's Exit with a 4/4 bar chosen leaves the beat display shown.
    const int fourFour = window().ComboBox1->findText(QStringLiteral("4/4"));
    ASSERT_GE(fourFour, 0);
    window().ComboBox1->setCurrentIndex(fourFour);
    emit window().ComboBox1->activated(fourFour);
    QCoreApplication::processEvents();
    click(&window(), "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
    expectNotBusyAfterClosing("the script window");
    ASSERT_TRUE(program->wiring->beatDisplay()->BeatDisplayExists());
    EXPECT_TRUE(program->wiring->beatDisplay()->window()->isVisible());
    checkStep("script window closed, beat display shown");
}

// Waits on the MIDI mend of the reset lines.
TEST_F(Scripts, PartChangeAndApplyWriteTheResetsAndTheyReachTheKeyboard)
{
    recordAndApply();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList lines = table();
    EXPECT_EQ(lines.filter(QStringLiteral("F0 7E 7F 09 01 F7 00")).size(), 1) << qPrintable(lines.join('\n'));
    EXPECT_EQ(lines.filter(QStringLiteral("F0 43 10 4C 00 00 7E 00 F7 00")).size(), 1);
    const QByteArray gm = QByteArray::fromHex("F07E7F0901F7");
    const QByteArray xg = QByteArray::fromHex("F043104C00007E00F7");

    heard(300);
    click(&window(), "Button3"); // "Send the table"
    QList<QByteArray> sent = heard();
    EXPECT_TRUE(sent.contains(gm)) << hexLines(sent) << '\n' << qPrintable(watcher->take().join('\n'));
    EXPECT_TRUE(sent.contains(xg));

    // As the script of a bank, run when its song is performed.
    const JourneySong& song = journeySongs().at(4); // "Moon River"
    const QString file = home.file(QStringLiteral("YMS/Bank/M/") + song.title() + QStringLiteral(".yms"));
    QDir().mkpath(QFileInfo(file).path());
    program->dialogs.answers.push_back(file);
    click(&window(), "Button2"); // "Save *.yms"
    window().CheckBox15->click(); // "Run script"
    const int row = gridRow(song.bank, 0);
    ASSERT_GE(row, 0);
    doubleClickIn(*main().songGrid(), main().songGrid()->model()->index(row, 2));
    sent = heard(kWaitMs, 1500);
    EXPECT_TRUE(sent.contains(gm)) << hexLines(sent) << '\n' << qPrintable(watcher->take().join('\n'));
    EXPECT_TRUE(sent.contains(xg));
    if (window().CheckBox15->isChecked())
        window().CheckBox15->click();
    checkStep("resets sent");
}

// A recording made before "Part change" was ticked begins at 00000; ticking
// the box (which sorts the table by its numbers) and "Apply" put the resets
// above it, and the keyboard hears them before every recorded message, which
// they would otherwise undo.
TEST_F(Scripts, ResetsAppliedAfterARecordingReachTheKeyboardBeforeIt)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    openScriptWindow();
    ASSERT_FALSE(HasFatalFailure());
    record(false);
    ASSERT_FALSE(HasFatalFailure());
    window().CheckBox2->click(); // "Part change"
    click(&window(), "Button11"); // "Apply"
    const QStringList lines = table();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[0].contains(QLatin1String(";SysEx Gm Reset"))) << qPrintable(lines.join('\n'));
    EXPECT_TRUE(lines[1].contains(QLatin1String(";SysEx XG Reset"))) << qPrintable(lines.join('\n'));

    heard(300);
    click(&window(), "Button3"); // "Send the table"
    const QList<QByteArray> sent = heard();
    const qsizetype gm = sent.indexOf(QByteArray::fromHex("F07E7F0901F7"));
    const qsizetype xg = sent.indexOf(QByteArray::fromHex("F043104C00007E00F7"));
    ASSERT_GE(gm, 0) << hexLines(sent);
    ASSERT_GT(xg, gm) << hexLines(sent);
    int recordedHeard = 0;
    for (const QByteArray& played : playedBytes()) {
        const qsizetype at = sent.indexOf(played);
        if (at < 0)
            continue; // a part's own volume is rewritten with its master volume
        ++recordedHeard;
        EXPECT_GT(at, xg) << played.toHex(' ').toStdString() << " went out before the XG reset:\n" << hexLines(sent);
    }
    EXPECT_GE(recordedHeard, 3) << hexLines(sent);
    checkStep("resets before the recording");
}

// Waits on the MIDI mend of the script window's Exit.
TEST_F(Scripts, ExitAsksBeforeDroppingAnUnsavedRecording)
{
    recordAndApply();
    ASSERT_FALSE(HasFatalFailure());
    watcher->take();
    // No keeps nothing, but only after the question.
    click(&window(), "BitBtn1"); // "Exit"
    EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
    EXPECT_EQ(watcher->unexpectedQuestions.size(), 1) << "Exit dropped the recording without a question";
    watcher->unexpectedQuestions.clear();
    expectNotBusyAfterClosing("the script window");
}

// "Record On" and "Record Off" in the script window with no song up, with
// and without "Part change" (which hides the table while the resets go on
// top), and the window closed; then a song performed from the song list and
// its page turned by the foot switch. Each pair acts as from a fresh start:
// after Record On the panel has not scrolled, "Record Off" lies under the
// hand that pressed "Record On", the focus is where Record On leaves it
// without "Part change", and the song's first turn reaches its score.
TEST_F(Scripts, AfterRecordOnTheWindowStaysUnderTheHandAndTheNextSongsFirstTurnReachesItsScore)
{
    x11Desktop = true;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    // The foot switch on the keyboard's own input: sustain on channel 1.
    settings().setup.triggerNextPage = settings().TriggerNextPage = QStringLiteral("B0407F");
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const JourneySong& song = journeySongs().first();

    // Record On and Off by two clicks at one point of the screen; the focus
    // after Record On, in the window's words.
    const auto recordOnAndOff = [&](bool partChange) {
        openScriptWindow();
        if (!window().CheckBox9->isChecked())
            window().CheckBox9->click(); // "All on"
        if (window().CheckBox2->isChecked() != partChange)
            window().CheckBox2->click(); // "Part change"
        QCheckBox& noChord = *window().CheckBox10; // "No Chord Ch 6"
        const bool noChordBefore = noChord.isChecked();
        QPushButton& toggle = *window().ToggleBox2;
        // The musician scrolls the window's panel to the button and clicks it.
        auto* panel = window().findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
        EXPECT_NE(panel, nullptr);
        if (!panel)
            return QString();
        panel->ensureWidgetVisible(&toggle);
        QApplication::setActiveWindow(&window());
        EXPECT_TRUE(waitUntil([&] { return window().isActiveWindow(); }));
        const QPoint hand = toggle.mapTo(&window(), toggle.rect().center());
        const int scrolled = panel->verticalScrollBar()->value();
        toggle.setFocus(Qt::MouseFocusReason);
        toggle.click(); // "Record On"
        EXPECT_TRUE(waitUntil([&] { return toggle.isChecked(); })) << "Record On did not take the click";
        waitUntil([] { return false; }, 300);
        const QWidget* focus = QApplication::focusWidget();
        const QWidget* under = window().childAt(hand);
        const QString seen = QStringLiteral("the focus on %1, the panel scrolled by %2, under the hand %3")
                                 .arg(focus ? focus->objectName() : QStringLiteral("nothing"))
                                 .arg(panel->verticalScrollBar()->value() - scrolled)
                                 .arg(under ? under->objectName() : QStringLiteral("nothing"));
        toggle.click(); // "Record Off"
        EXPECT_TRUE(waitUntil([&] { return !toggle.isChecked(); }));
        EXPECT_EQ(noChord.isChecked(), noChordBefore);
        click(&window(), "BitBtn1"); // "Exit"
        EXPECT_TRUE(waitUntil([&] { return !window().isVisible(); }));
        watcher->unexpectedQuestions.clear(); // the reset lines are not kept
        checkStep("script window left");
        return seen;
    };
    // The song from the song list, its score in display mode, one foot
    // switch press, Esc: the keys its viewer got.
    const auto firstTurn = [&] {
        const int row = gridRow(song.bank, 0);
        EXPECT_GE(row, 0);
        const qsizetype viewersBefore = viewerStarts().size();
        doubleClickIn(*main().songGrid(), main().songGrid()->model()->index(row, 2));
        EXPECT_TRUE(waitUntil([&] {
            answerNote(x);
            return viewerStarts().size() > viewersBefore && parts.display.DisplayModeActive
                && !shownWindow(x, song.title() + QStringLiteral(".pdf - Fake Viewer"), 0).title.isEmpty();
        }, kViewerWindowWaitMs)) << "no display mode over the score";
        waitForSteadyStacking(x);
        const std::string keys = viewerKeysFor([&] { peer->send(QStringLiteral("b0407f")); }, 1, 500);
        x.typeKey("Escape");
        EXPECT_TRUE(waitUntil([&] { return !parts.display.DisplayModeActive && main().isVisible(); }))
            << "Esc did not end display mode";
        checkStep("the song left");
        return keys;
    };

    const std::string fresh = firstTurn();
    ASSERT_EQ(fresh, "Next") << "the first turn from a fresh start";
    const QString recordOnAlone = recordOnAndOff(false);
    EXPECT_TRUE(recordOnAlone.endsWith(QLatin1String("scrolled by 0, under the hand ToggleBox2"))) << qPrintable(recordOnAlone);
    for (const bool partChange : {false, true}) {
        SCOPED_TRACE(partChange ? "Record On with Part change" : "Record On");
        EXPECT_EQ(recordOnAndOff(partChange).toStdString(), recordOnAlone.toStdString());
        EXPECT_EQ(firstTurn(), fresh) << "the song's first turn after Record On";
    }
}

// A recording switched on and off from the stage: a song from the song
// list, "s" (the script window over the score), Right Ctrl, the keyboard
// plays, Right Ctrl again. What was recorded stays in the table once the
// recording has been quiet for a tick and its part lines are written, and
// after "s", "s"; with "Part change" ticked the resets and the harmony line
// stay with it. The second song brings a bank script: the table shows its
// lines before Right Ctrl, the recording goes in among them, and they stay
// too.
TEST_F(Scripts, ARecordingSwitchedFromTheStageKeepsWhatItRecorded)
{
    x11Desktop = true;
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    tickInSetup({16}); // "Script"
    ASSERT_FALSE(HasFatalFailure());
    app::ui::PerformanceParts& parts = *program->wiring->performance();
    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const JourneySong& song = journeySongs().first();
    const QStringList played = {QStringLiteral("90 3C 64"), QStringLiteral("80 3C 40"), QStringLiteral("C0 05")};
    const auto recordedLines = [&] {
        QStringList kept;
        for (const QString& hex : played)
            kept << table().filter(QStringLiteral(": ") + hex);
        return kept;
    };
    const auto shownLines = [&] { return window().Memo1->toPlainText().split(QLatin1Char('\n')); };
    const auto scriptShown = [&](bool shown) {
        return waitUntil([&] { return window().isVisible() == shown; }, kStartWaitMs);
    };

    const QStringList bankScript = {QStringLiteral("00000: ~ 236 4/4"), QStringLiteral("00001: * 1"),
                                    QStringLiteral("00002: B4 07 50"), QStringLiteral("00003: * 2"),
                                    QStringLiteral("00004: B4 07 60")};

    for (const bool partChange : {false, true}) {
        SCOPED_TRACE(partChange ? "with \"Part change\" and a bank script" : "without \"Part change\"");
        if (window().CheckBox2->isChecked() != partChange)
            window().CheckBox2->click(); // "Part change"
        const bool withBankScript = partChange;
        if (withBankScript)
            writeBankScript(song, bankScript);
        const int row = gridRow(song.bank, 0);
        ASSERT_GE(row, 0);
        doubleClickIn(*main().songGrid(), main().songGrid()->model()->index(row, 2));
        ASSERT_TRUE(waitUntil([&] {
            answerNote(x);
            return parts.display.DisplayModeActive
                && !shownWindow(x, song.title() + QStringLiteral(".pdf - Fake Viewer"), 0).title.isEmpty();
        }, kViewerWindowWaitMs)) << "no display mode over the score";
        waitForSteadyStacking(x);
        x.typeKey("s");
        ASSERT_TRUE(scriptShown(true)) << "\"s\" showed no script window: " << qPrintable(watcher->take().join('\n'));
        if (withBankScript) {
            ASSERT_EQ(table(), bankScript) << "the bank script is what the window shows";
        }

        x.typeKey("Control_R");
        ASSERT_TRUE(waitUntil([&] { return window().ToggleBox2->isChecked(); })) << "Right Ctrl started no recording";
        for (const QString& hex : played)
            peer->send(hex);
        EXPECT_TRUE(waitUntil([&] { return recordedLines().size() == played.size(); }))
            << qPrintable(table().join('\n'));
        // Recorded among the lines the window shows, each line shows at its place.
        EXPECT_TRUE(waitUntil([&] { return shownLines() == table(); }))
            << "the window shows another table while recording:\n" << qPrintable(shownLines().join('\n'));
        x.typeKey("Control_R");
        ASSERT_TRUE(waitUntil([&] { return !window().ToggleBox2->isChecked(); })) << "Right Ctrl ended no recording";
        // Quiet for a tick, the recording's part lines are written.
        EXPECT_TRUE(waitUntil([&] { return !window().editor().record().ApplyPartSettingsPending(); }));
        QCoreApplication::processEvents();
        const auto expectKept = [&](const char* when) {
            const QStringList now = table();
            EXPECT_EQ(recordedLines().size(), played.size()) << when << ":\n" << qPrintable(now.join('\n'));
            if (withBankScript) {
                for (const QString& line : bankScript)
                    EXPECT_EQ(now.count(line), 1) << when << ": " << qPrintable(line);
            }
            if (!partChange)
                return;
            EXPECT_EQ(now.filter(QStringLiteral("F0 7E 7F 09 01 F7")).size(), 1) << when << ":\n" << qPrintable(now.join('\n'));
            EXPECT_EQ(now.filter(QStringLiteral("F0 43 10 4C 00 00 7E 00 F7")).size(), 1) << when;
            EXPECT_EQ(now.filter(QStringLiteral("F0 43 73 01 50 04 00 00")).size(), 1) << when;
        };
        expectKept("after Right Ctrl");
        EXPECT_EQ(shownLines(), table()) << "the window shows another table";

        x.typeKey("s");
        ASSERT_TRUE(scriptShown(false)) << "\"s\" left the script window up";
        x.typeKey("s");
        ASSERT_TRUE(scriptShown(true)) << "\"s\" did not show the script window again";
        QCoreApplication::processEvents();
        expectKept("after \"s\", \"s\"");
        EXPECT_EQ(shownLines(), table()) << "the window shows another table";

        x.typeKey("s");
        ASSERT_TRUE(scriptShown(false));
        x.typeKey("Escape");
        EXPECT_TRUE(waitUntil([&] { return !parts.display.DisplayModeActive && main().isVisible(); }))
            << "Esc did not end display mode";
        checkStep("the song left");
        watcher->unexpectedQuestions.clear();
    }
}

// The same road on the real program, its windows on the display: every key
// reaches the window that has the focus as well as display mode's watch, and
// each step that brings the script window forward has the window manager
// activate it. What the recording kept is what the keyboard hears when its
// clock starts with the window hidden: the script runs from its first line,
// the recorded lines after those of the bank's script, where there is one.
struct StageRecordingRow {
    const char* name;
    QStringList bankScript; // empty: the bank has none
};

void PrintTo(const StageRecordingRow& row, std::ostream* os)
{
    *os << row.name;
}

class RealStageRecording : public Scripts, public ::testing::WithParamInterface<StageRecordingRow> {};

TEST_P(RealStageRecording, TheKeyboardHearsBackWhatTheStageRecorded)
{
    prepareEvening();
    ASSERT_FALSE(HasFatalFailure());
    tickInSetup({16}); // "Script"
    ASSERT_FALSE(HasFatalFailure());
    const JourneySong& song = journeySongs().first();
    const QStringList& bankScript = GetParam().bankScript;
    if (!bankScript.isEmpty())
        writeBankScript(song, bankScript);
    const int row = gridRow(song.bank, 0);
    ASSERT_GE(row, 0) << qPrintable(gridText());
    const QPoint rowAt = placeOfGridRow(row);

    X11Clients x(display);
    ASSERT_TRUE(x.isOpen());
    const ClientWindow mainWindow = startTheRealProgram(x);
    ASSERT_NE(mainWindow.id, 0u);
    const auto said = [&] { return stackText(x) + QStringLiteral("; the program said: ") + real->output(); };
    ASSERT_TRUE(doubleClickInTheRealGrid(x, mainWindow, rowAt))
        << "the double-click in the grid started no score: " << qPrintable(said());
    const ClientWindow score = displayModeOver(x, song.title() + QStringLiteral(".pdf - Fake Viewer"));
    ASSERT_NE(score.id, 0u) << "no display mode over the score: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyStacking(x));

    const QString scriptTitle = QStringLiteral("Monitor / Create script");
    x.typeKey("s");
    const ClientWindow script = shownWindow(x, scriptTitle);
    ASSERT_NE(script.id, 0u) << "\"s\" showed no script window: " << qPrintable(said());
    ASSERT_TRUE(waitForSteadyContents(x, script.id));
    // A step the program took shows in the window: "Record On" reads
    // "Record Off", a recorded line comes into the table.
    const auto keyChangesTheWindow = [&](const std::function<void()>& step) {
        const QImage before = x.contents(script.id);
        step();
        return waitUntil([&] { return x.contents(script.id) != before; }) && waitForSteadyContents(x, script.id);
    };
    ASSERT_TRUE(keyChangesTheWindow([&] { x.typeKey("Control_R"); })) << "Right Ctrl started no recording";
    const QStringList played = {QStringLiteral("90 3C 64"), QStringLiteral("80 3C 40"), QStringLiteral("B0 00 00"),
                                QStringLiteral("B0 20 00"), QStringLiteral("C0 05")};
    ASSERT_TRUE(keyChangesTheWindow([&] {
        for (const QString& hex : played)
            peer->send(hex);
    })) << "the keyboard's messages came into no line";
    ASSERT_TRUE(keyChangesTheWindow([&] { x.typeKey("Control_R"); })) << "Right Ctrl ended no recording";
    // Right Shift, with the window up: the script runs from here on.
    ASSERT_TRUE(keyChangesTheWindow([&] { x.typeKey("Shift_R"); })) << "Right Shift did not switch the run on";
    for (const bool shown : {false, true, false}) {
        x.typeKey("s");
        ASSERT_TRUE(waitUntil([&] { return (shownWindow(x, scriptTitle, 0).id != 0) == shown; }, kStartWaitMs))
            << "\"s\" did not " << (shown ? "show" : "hide") << " the script window: " << qPrintable(said());
    }

    // What the song's start sent the keyboard is not the script's.
    heard(300);
    QList<QByteArray> expected;
    for (const QString& line : bankScript) {
        const QString code = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (!code.startsWith(QLatin1Char('~')) && !code.startsWith(QLatin1Char('*')))
            expected << QByteArray::fromHex(code.toLatin1().replace(' ', ""));
    }
    for (const QString& hex : played)
        expected << QByteArray::fromHex(hex.toLatin1().replace(' ', ""));
    // Start and three beats of the clock: each time mark of the bank's
    // script is reached a beat after its own, and Start runs a script without
    // one from its first line. Each line reaches the keyboard once: the
    // first beat, on Start itself, does not play the lines again.
    peer->send(QStringLiteral("FA"));
    for (int tick = 0; tick < 3 * 24; ++tick)
        peer->send(QStringLiteral("F8"));
    const QList<QByteArray> sent = heard();
    EXPECT_EQ(sent, expected) << hexLines(sent) << "\n" << qPrintable(said());
    x.close(score.id);
}

const StageRecordingRow kStageRecordingRows[] = {
    {"WithoutAScript", {}},
    {"IntoTheBanksScript",
     {QStringLiteral("00000: ~ 236 4/4"), QStringLiteral("00001: * 1"), QStringLiteral("00002: B4 07 50"),
      QStringLiteral("00003: * 2"), QStringLiteral("00004: B4 07 60")}},
};

INSTANTIATE_TEST_SUITE_P(Scripts, RealStageRecording, ::testing::ValuesIn(kStageRecordingRows),
                         [](const ::testing::TestParamInfo<StageRecordingRow>& info) {
                             return std::string(info.param.name);
                         });

// "Part change" ticked in the open window puts the part lines into the
// table, R1's volume 100 among them. A recording in which the keyboard sends
// a volume of 80 on R1's channel ends with 80 as R1's volume: in its control,
// in the one volume line of R1 the quiet tick leaves, after "Apply", and in
// what the keyboard hears when the table is sent.
TEST_F(Scripts, AVolumeRecordedOnR1sChannelBecomesR1sVolume)
{
    openWithPartChange();
    ASSERT_FALSE(HasFatalFailure());
    const auto volumesOfR1 = [&] { return table().filter(QRegularExpression(QStringLiteral(": B0 07 "))); };
    ASSERT_EQ(volumesOfR1(), table().filter(QStringLiteral(": B0 07 64"))) << qPrintable(table().join('\n'));
    ASSERT_EQ(volumesOfR1().size(), 1) << qPrintable(table().join('\n'));

    window().ToggleBox2->click(); // "Record On"
    ASSERT_TRUE(window().ToggleBox2->isChecked());
    for (const char* hex : {"C0 07", "B0 07 50", "90 3C 64", "80 3C 40"})
        peer->send(QLatin1String(hex));
    EXPECT_TRUE(waitUntil([&] { return !table().filter(QStringLiteral(": 80 3C 40")).isEmpty(); }))
        << qPrintable(table().join('\n'));
    window().ToggleBox2->click(); // "Record Off"
    EXPECT_EQ(window().SpinEdit1->value(), 80) << "R1's master volume";
    EXPECT_TRUE(waitUntil([&] { return !window().editor().record().ApplyPartSettingsPending(); }));
    for (const char* after : {"the quiet tick", "\"Apply\""}) {
        SCOPED_TRACE(after);
        if (after != std::string("the quiet tick"))
            click(&window(), "Button11"); // "Apply"
        const QStringList volumes = volumesOfR1();
        ASSERT_EQ(volumes.size(), 1) << qPrintable(table().join('\n'));
        EXPECT_TRUE(volumes[0].contains(QLatin1String("B0 07 50"))) << qPrintable(table().join('\n'));
        EXPECT_EQ(window().SpinEdit1->value(), 80);
    }

    heard(300);
    click(&window(), "Button3"); // "Send the table"
    const QList<QByteArray> sent = heard();
    EXPECT_TRUE(sent.contains(QByteArray::fromHex("B00750"))) << hexLines(sent);
    EXPECT_FALSE(sent.contains(QByteArray::fromHex("B00764"))) << hexLines(sent);
    checkStep("recorded volume kept");
}

// Plays on the keyboard as soon as a timed note with the text shows: the
// musician plays while the note holds the program.
class PlayDuringNote : public QObject {
public:
    PlayDuringNote(midi::JackPeerProcess& peer, QString text, QStringList played)
        : m_peer(peer), m_text(std::move(text)), m_played(std::move(played))
    {
        qApp->installEventFilter(this);
    }
    ~PlayDuringNote() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* window = static_cast<QWidget*>(object);
            if (window->isWindow() && isMessageWindow(window) && messageTextOf(window).contains(m_text)) {
                for (const QString& hex : std::exchange(m_played, {}))
                    m_peer.send(hex);
                ++shown;
            }
        }
        return false;
    }
    int shown = 0;

private:
    midi::JackPeerProcess& m_peer;
    QString m_text;
    QStringList m_played;
};

// "Record On" with "Part change" and a part switched off warns in a timed
// note first; what the keyboard plays while that note is up is recorded once
// the recording has been set up: numbered on from the reset lines, after the
// lines the table held.
TEST_F(Scripts, WhatIsPlayedWhileRecordOnsNoteIsUpIsRecordedAfterTheResets)
{
    openWithPartChange();
    ASSERT_FALSE(HasFatalFailure());
    click(&window(), "ToggleBox4"); // "R2 Ch .. Off"
    ASSERT_FALSE(window().ToggleBox4->isChecked());
    const QStringList before = table();

    // With "All on" the note says the part's notes are still recorded.
    PlayDuringNote player(*peer, text("17282"), {QStringLiteral("90 3C 64"), QStringLiteral("80 3C 40")});
    window().ToggleBox2->click(); // "Record On"
    ASSERT_EQ(player.shown, 1) << "no note 17282: " << qPrintable(watcher->take().join('\n'));
    ASSERT_TRUE(window().ToggleBox2->isChecked());
    EXPECT_TRUE(waitUntil([&] { return table().filter(QStringLiteral("80 3C 40")).size() == 1; }))
        << qPrintable(table().join('\n'));
    waitUntil([] { return false; }, 300);
    const QStringList recorded = table();
    window().ToggleBox2->click(); // "Record Off"

    // The resets at the top, the table's lines as they were, the two played
    // messages numbered on from the resets, and the harmony line.
    const auto isReset = [](const QString& line) {
        return line.contains(QLatin1String("F0 7E 7F 09 01 F7"))
            || line.contains(QLatin1String("F0 43 10 4C 00 00 7E 00 F7"));
    };
    const QStringList resets = recorded.filter(QRegularExpression(QStringLiteral("F0 7E 7F 09 01 F7|F0 43 10 4C 00 00 7E 00 F7")));
    ASSERT_EQ(resets.size(), 2) << qPrintable(recorded.join('\n'));
    EXPECT_TRUE(resets[0].startsWith(QStringLiteral("00000: F0 7E 7F 09 01 F7")));
    EXPECT_TRUE(resets[1].startsWith(QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7")));
    QStringList expected = resets;
    for (const QString& line : before) {
        if (!isReset(line) && !line.startsWith(QLatin1String("10015: ")))
            expected << line;
    }
    const QStringList played = recorded.filter(QRegularExpression(QStringLiteral("^0000[23]: ")));
    ASSERT_EQ(played.size(), 2) << qPrintable(recorded.join('\n'));
    EXPECT_TRUE(played[0].startsWith(QStringLiteral("00002: 90 3C 64"))) << qPrintable(recorded.join('\n'));
    EXPECT_TRUE(played[1].startsWith(QStringLiteral("00003: 80 3C 40"))) << qPrintable(recorded.join('\n'));
    expected << played << recorded.filter(QRegularExpression(QStringLiteral("^10015: ")));
    EXPECT_EQ(recorded.join('\n').toStdString(), expected.join('\n').toStdString());
    checkStep("recorded after the note");
}

} // namespace
} // namespace brenkolt::test
