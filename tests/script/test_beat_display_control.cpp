// The script window's beat display control without widgets: line 0 and its
// options, the time signature, titles, moves, the beat-position capture and
// the overlay hints, against recording stand-ins of both windows.

#include "fake_script_view.h"

#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_runner.h"
#include "tests/support/qt_print.h"

#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

using Show = RecordingBeatDisplayLink::Show;

// The fixed tail of a beat-size line. Behind "Screen:" come the monitor's left, top, right and
// bottom edges, so a 1280 pixels wide monitor starting at 1920 reads 1920,0,3200,1024.
const QString kComment = QStringLiteral(";Beat size display. Please do not remove or edit. Screen:");

class RecordingBeatHost final : public BeatControlHost {
public:
    // Key and duration go into one string, such as "17252 3000", so a single comparison checks
    // both.
    void ShowTimedNote(const QString& Key, int Ms) override { notes << QStringLiteral("%1 %2").arg(Key).arg(Ms); }
    QStringList notes;
};

// Line 0 without its alignment tabs.
QString plain(const QString& line)
{
    // remove() changes the string in place, so it works on a copy. Without the tabs the tests do
    // not depend on how the comment is aligned.
    return QString(line).remove(QLatin1Char('\t'));
}

class BeatControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        // Without this setting RecreateBeatDisplay returns 0 and leaves the display alone, so the
        // rebuild tests depend on it.
        settings.setup.beatOn = true; // "Beat On"
        // The recorded Show entries take their option flags from the editor's state, so this has
        // to be set before a display is created.
        display.options = &editor.state;
        // Two monitors side by side: the first keeps 40 pixels below its work area free for a task
        // bar, the second begins at x = 1920 and ends at 3200.
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}});
        editor.runner().setViewerPages(&pages);
        beat.setBeatDisplay(&display);
        beat.setOverlay(&overlay);
        beat.setHost(&host);
        beat.setDesktop(&desktop);
        beat.setClock(&clock);
        beat.setViewerPages(&pages);
        // A chosen signature means "not Auto"; tests that want Auto set itemIndex to -1.
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
        editor.controls.beatHead.checked = true;
    }

    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
    // Refers to the control inside editor, so editor has to be declared above it.
    BeatDisplayControl& beat = editor.beat();
    RecordingBeatDisplayLink display;
    RecordingOverlayText overlay;
    RecordingBeatHost host;
    platform::FakeDesktop desktop;
    platform::VirtualClock clock;
    RecordingViewerPages pages;
};

TEST_F(BeatControl, BeatSizeLineCarriesWidthMarksSignatureAndMonitor)
{
    editor.controls.beatHead.checked = false; // "Head" off
    beat.state.eighthNote.checked = true;       // "1/8 note"
    editor.controls.beatHalfSize.checked = true;  // "50%"
    EXPECT_TRUE(beat.UpdateBeatSizeLine(QLatin1Char('A')));
    ASSERT_EQ(editor.scriptTable.lineCount(), 2);
    EXPECT_EQ(plain(editor.scriptTable.line(0)), "00000: ~ 165 = + 4/4 |" + kComment + "0,0,1920,1080");
    // An empty table also gets a line holding one blank under the beat-size line.
    EXPECT_EQ(editor.scriptTable.line(1), " ");
    // Mode 'A' asks only about a differing stored monitor, and an empty table has none.
    EXPECT_TRUE(view.questions.isEmpty());

    // Without a beat display only an empty table gets the default line.
    display.exists = false;
    editor.scriptTable.clear();
    beat.UpdateBeatSizeLine(QLatin1Char('A'));
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{kDefaultBeatSizeLine});
    editor.scriptTable.setLines({"00000: F0 43 F7"});
    beat.UpdateBeatSizeLine(QLatin1Char('A'));
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: F0 43 F7"});
}

TEST_F(BeatControl, StoredMonitorIsKeptOrReplacedOnlyAfterAsking)
{
    // The display now stands on the second monitor.
    display.rect = QRect(2000, 100, 165, 28);
    struct Case {
        char mode;
        QString stored;
        std::deque<bool> answers;
        bool result;
        QString screen;
        int questions;
    };
    // Modes 'H' and 'N' keep the stored monitor without a question. Mode 'A' asks when it differs
    // from the display's: No returns false and keeps the line, Yes writes 1920,0,3200,1024, and an
    // equal monitor needs no question.
    const Case cases[] = {
        {'H', "0,0,1920,1080", {}, true, "0,0,1920,1080", 0},
        {'N', "0,0,1920,1080", {}, true, "0,0,1920,1080", 0},
        {'A', "0,0,1920,1080", {false}, false, "0,0,1920,1080", 1},
        {'A', "0,0,1920,1080", {true}, true, "1920,0,3200,1024", 1},
        {'A', "1920,0,3200,1024", {}, true, "1920,0,3200,1024", 0},
        {'H', "10,1920,1080", {}, true, "0,0,10,1920,1080", 0},
    };
    for (const Case& c : cases) {
        // The stored width of 120 is not the display's 165, so a refused update that still touched
        // the width would show up in the comparison of the whole line.
        const QString first = "00000: ~ 120 4/4\t\t\t" + kComment + c.stored;
        editor.scriptTable.setLines({first, "00001: F0 F7"});
        view.questions.clear();
        view.answers = c.answers;
        EXPECT_EQ(beat.UpdateBeatSizeLine(QLatin1Char(c.mode)), c.result) << c.mode << ' ' << c.stored.toStdString();
        EXPECT_EQ(view.questions.size(), c.questions);
        EXPECT_TRUE(editor.scriptTable.line(0).endsWith("Screen:" + c.screen)) << editor.scriptTable.line(0).toStdString();
        // A beat-size line is replaced in place; a second one must not be inserted above it.
        EXPECT_EQ(editor.scriptTable.lineCount(), 2);
        if (!c.result) {
            EXPECT_EQ(editor.scriptTable.line(0), first);
        }
    }

    // A first line that is no beat-size line stays, under a new line 0.
    editor.scriptTable.setLines({"00000: F0 F7"});
    // There is no stored monitor to keep here, so even mode 'H' takes the one the display stands
    // on. The old line moves down with its number 00000 unchanged.
    beat.UpdateBeatSizeLine(QLatin1Char('H'));
    ASSERT_EQ(editor.scriptTable.lineCount(), 2);
    EXPECT_TRUE(editor.scriptTable.line(0).startsWith("00000: ~ 165 4/4"));
    EXPECT_TRUE(editor.scriptTable.line(0).endsWith("Screen:1920,0,3200,1024"));
    EXPECT_EQ(editor.scriptTable.line(1), "00000: F0 F7");
}

TEST_F(BeatControl, OptionBoxesRewriteLineZeroInTheirOrderAndRebuildTheDisplay)
{
    display.rect = QRect(300, 400, 165, 28);
    const QString screen = kComment + "0,0,1920,1080";
    struct Case {
        bool head;
        bool eighths;
        void (BeatDisplayControl::*handler)();
        QString code;
    };
    // The mark of the box just toggled is written last: with both marks present, headToggled gives
    // "+ =" and eighthNoteToggled gives "= +".
    const Case cases[] = {
        {false, true, &BeatDisplayControl::headToggled, "00000: ~ 165 + = 4/4"},
        {false, true, &BeatDisplayControl::eighthNoteToggled, "00000: ~ 165 = + 4/4"},
        {true, true, &BeatDisplayControl::eighthNoteToggled, "00000: ~ 165 + 4/4"},
        {true, false, &BeatDisplayControl::headToggled, "00000: ~ 165 4/4"},
    };
    for (const Case& c : cases) {
        // Every case starts again from the same unmarked line, so no mark can be left over from
        // the case before.
        editor.scriptTable.setLines({"00000: ~ 165 4/4\t" + screen, "00001: * 1"});
        editor.state.ScriptModified = false;
        editor.controls.beatHead.checked = c.head;
        beat.state.eighthNote.checked = c.eighths;
        display.clearRecord();
        (beat.*c.handler)();
        EXPECT_EQ(plain(editor.scriptTable.line(0)), c.code + screen);
        EXPECT_EQ(editor.scriptTable.lineCount(), 2);
        EXPECT_FALSE(editor.state.ScriptModified);
        // The display comes back where it stood, with the options just written.
        EXPECT_EQ(display.closes, 1);
        // The fields are left, top, code, width, head and eighths, then one more flag. head is the
        // opposite of the box: it is true when "Head" is unchecked, hence !c.head.
        EXPECT_EQ(display.shows, QList<Show>({Show{300, 400, 4, 165, !c.head, c.eighths, false}}));
    }
    // Each re-creation waits its 400 ms on the clock.
    EXPECT_GE(clock.totalSlept(), 4 * kRecreateWaitMs);
    // The upper bound allows under 5 ms of extra sleep per case, so with 400 ms the four rebuilds
    // take at least 1600 and less than 1620 ms. A second wait in any of them would fail.
    EXPECT_LT(clock.totalSlept(), 4 * (kRecreateWaitMs + 5));
    EXPECT_TRUE(host.notes.isEmpty());

    // While the boxes are set from the script, nothing is written.
    beat.state.ApplyingBeatOptions = true;
    editor.scriptTable.setLines({"00000: ~ 165 4/4\t" + screen});
    display.clearRecord();
    beat.headToggled();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: ~ 165 4/4\t" + screen});
    EXPECT_TRUE(display.untouched());
}

TEST_F(BeatControl, OptionBoxesRefuseAutoAndFallBackWithoutADisplay)
{
    // Index -1 stands for Auto. The box is then refused with a note lasting 3000 ms, and the
    // script is left as it was.
    editor.controls.timeSignature.itemIndex = -1;
    editor.scriptTable.setLines({"00000: F0 F7"});
    beat.headToggled();
    EXPECT_EQ(host.notes, QStringList{"17252 3000"});
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: F0 F7"});

    editor.controls.timeSignature.selectText(QStringLiteral("6/8"));
    display.exists = false;
    for (auto handler : {&BeatDisplayControl::headToggled, &BeatDisplayControl::eighthNoteToggled}) {
        host.notes.clear();
        // Both boxes are checked again for each handler, so the one found cleared afterwards was
        // cleared by that handler.
        editor.controls.beatHead.checked = true;
        beat.state.eighthNote.checked = true;
        editor.scriptTable.setLines({"00000: F0 F7"});
        (beat.*handler)();
        EXPECT_EQ(host.notes, QStringList{"17253 3000"});
        EXPECT_EQ(editor.scriptTable.lines(),
                  QStringList({"00000: ~ 6/8 \t\t\t\t\t" + kComment + "0,0,0,0", "00000: F0 F7"}));
        // A handler takes back its own box and leaves the other: headToggled ends with Head off
        // and eighths on, eighthNoteToggled the other way round.
        const bool headHandler = handler == &BeatDisplayControl::headToggled;
        EXPECT_EQ(editor.controls.beatHead.checked, !headHandler);
        EXPECT_EQ(beat.state.eighthNote.checked, headHandler);
    }
}

TEST_F(BeatControl, HalfSpeedMarksLineZeroWithoutRebuildingTheDisplay)
{
    const QString screen = kComment + "0,0,1920,1080";
    editor.scriptTable.setLines({"00000: ~ 165 4/4\t" + screen});
    editor.controls.beatHalfSize.checked = true;
    beat.halfSpeedToggled();
    EXPECT_TRUE(beat.BeatDisplayHalf());
    EXPECT_EQ(plain(editor.scriptTable.line(0)), "00000: ~ 165 4/4 |" + screen);
    EXPECT_TRUE(display.untouched());

    editor.controls.beatHalfSize.checked = false;
    view.visible = false;
    beat.halfSpeedToggled();
    EXPECT_FALSE(beat.BeatDisplayHalf());
    EXPECT_EQ(plain(editor.scriptTable.line(0)), "00000: ~ 165 4/4 |" + screen);
}

TEST_F(BeatControl, ApplyAutoTakesTheOptionsFromLineZero)
{
    editor.scriptTable.setLines({"00000: ~ 165 + = 4/4\t" + kComment + "0,0,0,0"});
    editor.controls.timeSignature.itemIndex = -1;
    // Under Auto nothing is taken over: Head stays checked although the line carries "=".
    EXPECT_FALSE(beat.ApplyAutoBeatDisplay());
    EXPECT_TRUE(editor.controls.beatHead.checked);

    editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
    EXPECT_TRUE(beat.ApplyAutoBeatDisplay());
    // Now "=" unchecks Head and "+" checks the eighth notes.
    EXPECT_FALSE(editor.controls.beatHead.checked);
    EXPECT_TRUE(beat.state.eighthNote.checked);
    // The guard has to be down again afterwards, or later clicks on the boxes would be ignored.
    EXPECT_FALSE(beat.state.ApplyingBeatOptions);
}

TEST_F(BeatControl, TimeSignatureRebuildsTheDisplayWithItsWidth)
{
    struct Case {
        QString signature;
        int beats;
        int width;
    };
    // The widths fit one unit per beat plus one more. A quarter takes 33 pixels, so 2/4 gives (2 +
    // 1) * 33 = 99 and 5/4 gives 198; an eighth takes 16, so 6/8 gives (6 + 1) * 16 = 112 and 12/8
    // gives 208.
    const Case cases[] = {{"2/4", 2, 99}, {"3/4", 3, 132}, {"5/4", 5, 198}, {"6/8", 6, 112}, {"12/8", 12, 208}};
    settings.setup.midiInput = true; // "Input"
    // Returns as the fifth value, true, in every Show below.
    editor.state.BeatDisplayHead = true;
    for (const Case& c : cases) {
        editor.controls.timeSignature.selectText(c.signature);
        // Starts away from 1, so that the reset to beat 1 can be seen.
        editor.controls.beat = 3;
        display.clearRecord();
        beat.timeSignatureChosen();
        EXPECT_EQ(display.closes, 1);
        EXPECT_EQ(display.shows, QList<Show>({Show{0, 0, c.beats, c.width, true, false, false}}));
        EXPECT_EQ(display.code, c.beats);
        EXPECT_EQ(beat.state.beatMaximum, c.beats);
        EXPECT_EQ(editor.controls.beat, 1);
        EXPECT_TRUE(editor.state.BeatDisplayReady);
        // The "Input" setting has to come through the rebuild as it was.
        EXPECT_TRUE(settings.setup.midiInput);
    }

    // A script written for another signature asks first; No changes nothing.
    editor.scriptTable.setLines({"00000: ~ 165 4/4\t" + kComment + "0,0,0,0"});
    editor.controls.timeSignature.selectText(QStringLiteral("3/4"));
    display.clearRecord();
    // The fake also answers No when its queue is empty, so the check on view.questions is what
    // proves that the question was asked.
    view.answers = {false};
    beat.timeSignatureChosen();
    EXPECT_EQ(view.questions, QStringList{"17278"});
    EXPECT_TRUE(display.untouched());
    EXPECT_TRUE(settings.setup.midiInput);
    view.answers = {true};
    beat.timeSignatureChosen();
    EXPECT_EQ(display.closes, 1);
    // Yes rebuilds for the chosen 3/4 at 132 pixels, not for the 4/4 at 165 that the script still
    // names.
    EXPECT_EQ(display.shows, QList<Show>({Show{0, 0, 3, 132, true, false, false}}));

    // The hidden window does nothing.
    view.visible = false;
    display.clearRecord();
    beat.timeSignatureChosen();
    EXPECT_TRUE(display.untouched());
}

TEST_F(BeatControl, RecreateNeedsBeatOnAndKeepsADisplayForAutoInTheMainWindow)
{
    settings.setup.beatOn = false;
    // The return value is the width of the new display, and 0 means that none was created.
    EXPECT_EQ(beat.RecreateBeatDisplay(0), 0);
    EXPECT_TRUE(display.untouched());

    settings.setup.beatOn = true;
    display.rect = QRect(50, 60, 132, 28);
    // Auto in the main window does not stop an explicit code: the display comes back at its old
    // place for code 3, with width 132.
    display.timeSignatureIndex = 0; // "Auto"
    EXPECT_EQ(beat.RecreateBeatDisplay(3), 132);
    EXPECT_EQ(display.closes, 1);
    EXPECT_EQ(display.shows, QList<Show>({Show{50, 60, 3, 132, false, false, false}}));
    EXPECT_EQ(beat.state.beatMaximum, 3);

    display.timeSignatureIndex = 12;
    display.clearRecord();
    beat.RecreateBeatDisplay(12);
    ASSERT_FALSE(display.shows.isEmpty());
    // Just the last Show is compared. It keeps the rectangle's width of 132, not the 208 that
    // choosing 12/8 in the script window gives.
    const Show last = display.shows.last();
    EXPECT_EQ(QList<int>({last.left, last.top, last.code, last.width}), QList<int>({50, 60, 12, 132}));
    EXPECT_FALSE(last.head);
    EXPECT_FALSE(last.eighths);
}

TEST_F(BeatControl, TitlesFollowTheCode)
{
    struct Case {
        int code;
        QString title;
    };
    // The signature is left out for code 2, "Takt" appears from 4/4 upwards, and codes outside the
    // known ones, such as 0 and 13, give an empty caption.
    const Case cases[] = {{2, "3,1"},          {3, "3/4 3,1"},         {4, "4/4 Takt 3,1"}, {5, "5/4 Takt 3,1"},
                          {6, "6/8 Takt 3,1"}, {9, "9/8 Takt 3,1"},    {11, "11/8 Takt 3,1"},
                          {12, "12/8 Takt 3,1"}, {0, ""}, {13, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(beatPositionCaption(c.code, 3, 1), c.title) << c.code;

    display.title = QStringLiteral("old");
    // Code 1 has no caption to show, and the title already there must not be wiped.
    beat.ShowBeatPositionCaption(1, 3, 1);
    EXPECT_EQ(display.title, "old");

    // Beat 9 of a 4/4 script is bar 3, beat 1, however often it is shown.
    editor.state.TimeMarkBeat = 9;
    beat.ShowTimeMarkPosition();
    beat.ShowTimeMarkPosition();
    EXPECT_EQ(display.captions, QStringList({"4/4 Takt 3,1", "4/4 Takt 3,1"}));
    // The two captions are expected, so they are cleared before untouched() is asked about
    // everything else.
    display.captions.clear();
    EXPECT_TRUE(display.untouched());
    EXPECT_EQ(editor.state.TimeMarkBeat, 9);

    editor.controls.timeSignature.selectText(QStringLiteral("12/8"));
    // The display's code has to match the chosen signature. Beat 13 is then (13 - 1) / 12 = 1 full
    // bar on, so bar 2, beat 1.
    display.code = 12;
    editor.state.TimeMarkBeat = 13;
    beat.ShowTimeMarkPosition();
    EXPECT_EQ(display.title, "12/8 Takt 2,1");

    // A display with a head label has no title bar to write.
    display.titleBar = false;
    display.clearRecord();
    beat.ShowTimeMarkPosition();
    EXPECT_TRUE(display.untouched());
}

TEST_F(BeatControl, MovesStayOnTheWorkAreaOfTheDisplaysMonitor)
{
    display.rect = QRect(10, 10, 165, 28);
    // Three outcomes are told apart: a point on the work area moves the display, a readable point
    // outside it shows an error caption, and text that is no pair of numbers does nothing. The
    // right and lower edges still count as inside, so 1920,1040 is accepted; anything from ";" or
    // "!!" on is ignored.
    struct Case {
        QString text;
        QString call; // "move X,Y", "caption TEXT"; empty: nothing happens
    };
    const Case cases[] = {
        {"100,200", "move 100,200"},
        {" 1920 , 1040 ;comment", "move 1920,1040"},
        {"100,200 !!Play softly", "move 100,200"},
        {"100,1060", "caption Error: 100,1060"}, // under the work area, on the task bar
        {"2000,100", "caption Error: 2000,100"}, // on the other monitor
        {"-5,100", "caption Error: -5,100"},
        {"x,100", ""},
        {"100", ""},
        {"100,", ""},
    };
    for (const Case& c : cases) {
        display.clearRecord();
        // An accepted move shifts the display, and its position decides which monitor the next
        // case is measured against.
        display.rect.moveTo(10, 10);
        beat.MoveBeatDisplay(c.text);
        // Moves and captions are put into one list, so a case that did both would fail.
        QStringList done;
        for (const QPoint& at : display.moves)
            done << QStringLiteral("move %1,%2").arg(at.x()).arg(at.y());
        for (const QString& caption : display.captions)
            done << QStringLiteral("caption ") + caption;
        EXPECT_EQ(done, c.call.isEmpty() ? QStringList() : QStringList{c.call}) << c.text.toStdString();
        EXPECT_TRUE(display.shows.isEmpty());
        EXPECT_EQ(display.closes, 0);
    }

    int monitor = -1;
    display.rect = QRect(2000, 10, 165, 28);
    // 3200,1024 is the lower right corner of the second monitor and still belongs to it; the index
    // found there is handed back through the pointer.
    EXPECT_TRUE(beat.PointOnBeatDisplayMonitor(3200, 1024, &monitor));
    EXPECT_EQ(monitor, 1);
    // The point lies on the first monitor, but the display stands on the second. The monitor
    // pointer may be left out.
    EXPECT_FALSE(beat.PointOnBeatDisplayMonitor(100, 100));

    // A display that exists but is hidden is not moved either.
    display.shown = false;
    display.clearRecord();
    beat.MoveBeatDisplay(QStringLiteral("100,200"));
    EXPECT_TRUE(display.untouched());
}

class BeatCapture : public BeatControl {
protected:
    void SetUp() override
    {
        BeatControl::SetUp();
        QStringList lines;
        // Filler lines are numbered with five digits, such as "00007: F0 F7"; the lines that
        // matter are then overwritten by index.
        for (int i = 0; i < 45; ++i)
            lines << QStringLiteral("%1: F0 F7").arg(i, 5, 10, QLatin1Char('0'));
        lines[0] = "00000: ~ 165 4/4\t" + kComment + "0,0,1920,1080";
        lines[10] = QStringLiteral("00010: * 9");
        lines[12] = QStringLiteral("00012: # 100,200\t;first page");
        lines[20] = QStringLiteral("00020: # 600,300 >");
        lines[30] = QStringLiteral("00030: * 17");
        lines[40] = QStringLiteral("00040: -2 # 100,200 !!Slower");
        editor.scriptTable.setLines(lines);
        editor.controls.runScript.checked = true;
        editor.controls.beatCaptureRunning = true;
        display.rect = QRect(0, 0, 165, 28);
        view.visible = false;
    }
};

TEST_F(BeatCapture, SeveralHitsOpenTheListAndTheChosenOneTurnsItsPages)
{
    // The display is 165 by 28 pixels, so placed at 100,200 it covers the point 150,210.
    beat.CaptureBeatPosition(150, 210);
    EXPECT_EQ(beat.state.beatPositions, QStringList({"Set:12  # 100,200", "Set:40  # 100,200"}));
    EXPECT_TRUE(editor.controls.beatPositionsVisible);
    EXPECT_TRUE(beat.state.closeListVisible);
    EXPECT_TRUE(editor.controls.beatListRepaintRunning);
    // Capturing stops while the list is open and starts again when it is closed.
    EXPECT_FALSE(editor.controls.beatCaptureRunning);
    EXPECT_EQ(beat.state.beatPositionsColour, kHighlightColour);
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(editor.controls.runScript.checked);
    EXPECT_EQ(display.moves, QList<QPoint>({QPoint(100, 200), QPoint(100, 200)}));
    // The moves are expected, so they are removed before the check that nothing else happened to
    // the display.
    display.moves.clear();
    EXPECT_TRUE(display.untouched());
    EXPECT_TRUE(pages.turns.isEmpty());

    beat.beatPositionChosen();
    // The list cannot be closed between choosing an entry and the end of the jump, which enables
    // the button again.
    EXPECT_FALSE(beat.state.closeListEnabled);
    beat.state.chosenBeatPosition = 1;
    beat.jumpToChosenBeatPosition();
    ASSERT_FALSE(pages.turns.isEmpty());
    // The viewer goes back to its start first, and the turns above the target line are then
    // repeated.
    EXPECT_EQ(pages.turns.first(), "rewind");
    EXPECT_EQ(pages.turns.count("next"), 1);
    EXPECT_EQ(pages.turns.last(), "next");
    EXPECT_FALSE(editor.state.ScriptPageTurnActive);
    EXPECT_EQ(editor.state.ScriptResumeLine, 40);
    // Beat 17 in 4/4 is (17 - 1) / 4 = 4 full bars on, so bar 5, beat 1.
    EXPECT_EQ(editor.controls.bar, 5); // the time mark 17 above line 40
    EXPECT_EQ(editor.controls.beat, 1);
    EXPECT_EQ(display.title, "4/4 Takt 5,1");
    EXPECT_TRUE(editor.state.ScriptRunStarted);
    EXPECT_TRUE(beat.state.closeListEnabled);

    // "Close" puts everything back.
    editor.controls.runScript.checked = false;
    beat.closeBeatPositions();
    EXPECT_TRUE(beat.state.beatPositions.isEmpty());
    EXPECT_FALSE(editor.controls.beatPositionsVisible);
    EXPECT_FALSE(beat.state.closeListVisible);
    EXPECT_TRUE(editor.controls.beatCaptureRunning);
    EXPECT_FALSE(editor.controls.beatListRepaintRunning);
    EXPECT_TRUE(editor.controls.runScript.checked);
    EXPECT_EQ(beat.state.beatPositionsColour, beat.state.listNormalColour);
}

TEST_F(BeatCapture, OneHitJumpsAtOnceAndNoHitGoesOnCapturing)
{
    beat.CaptureBeatPosition(700, 310);
    EXPECT_TRUE(beat.state.beatPositions.isEmpty());
    EXPECT_FALSE(editor.controls.beatPositionsVisible);
    EXPECT_FALSE(beat.state.closeListVisible);
    EXPECT_TRUE(editor.controls.beatCaptureRunning);
    EXPECT_EQ(pages.turns.count("next"), 0);
    EXPECT_EQ(pages.turns.first(), "rewind");
    EXPECT_EQ(editor.state.ScriptResumeLine, 20);
    EXPECT_EQ(editor.controls.bar, 3);
    ASSERT_FALSE(display.moves.isEmpty());
    EXPECT_EQ(display.moves.first(), QPoint(600, 300));
    EXPECT_TRUE(view.visible);

    // Just outside: 10 pixels left of the position, and 1.5 display heights under it.
    for (QPoint outside : {QPoint(90, 210), QPoint(100, 242), QPoint(276, 210)}) {
        pages.turns.clear();
        beat.CaptureBeatPosition(outside.x(), outside.y());
        EXPECT_TRUE(beat.state.beatPositions.isEmpty());
        EXPECT_TRUE(pages.turns.isEmpty());
        EXPECT_TRUE(editor.controls.beatCaptureRunning);
        EXPECT_TRUE(editor.controls.runScript.checked);
    }

    display.exists = false;
    // Switched off beforehand to show that a call without a display does not start capturing.
    editor.controls.beatCaptureRunning = false;
    beat.CaptureBeatPosition(150, 210);
    EXPECT_FALSE(editor.controls.beatCaptureRunning);
}

TEST_F(BeatControl, OneOverlayAtATimeCentredOverTheDisplay)
{
    view.visible = false;
    beat.ShowHintOverlay(QStringLiteral("100,200 !!Play softly"));
    ASSERT_EQ(overlay.shapes.size(), 1);
    OverlayTextShape expected;
    // The division drops the half: (165 - 86) / 2 is 39, and 100 + 5 + 39 gives 144.
    expected.Left = 144; // 100 + 5 + (165 - 86) / 2
    expected.Top = 200;
    expected.Width = 86; // 11 characters of 6 pixels, and 20
    expected.Height = 30;
    expected.Caption = QStringLiteral("Hint");
    expected.Text = QStringLiteral("Play softly");
    expected.LabelLeft = 10;
    expected.LabelTop = 7;
    expected.shown = true; // "Beat On"
    EXPECT_EQ(overlay.shapes.first(), expected);

    beat.ShowHintOverlay(QStringLiteral("100,300 !!Louder"));
    beat.ShowOverlayText(1, 2, 300, 40, QStringLiteral("Note"), QStringLiteral("x"));
    EXPECT_EQ(overlay.shapes.size(), 3);
    // A new overlay closes the one before it, so three overlays need two closes and there is never
    // more than one open.
    EXPECT_EQ(overlay.mostOpen, 1);
    EXPECT_EQ(overlay.closes, 2);
    // One character of 6 pixels is centred in 300: (300 - 6) / 2 = 147. The top is a quarter of
    // the height, 40 / 4 = 10, as 30 gave 7 above.
    EXPECT_EQ(overlay.shapes.last().LabelLeft, 147);
    EXPECT_EQ(overlay.shapes.last().LabelTop, 10);

    editor.CloseOverlayText();
    // The second call finds nothing open and must not count as a close, so closes goes from 2 to
    // 3.
    editor.CloseOverlayText();
    EXPECT_EQ(overlay.closes, 3);
    EXPECT_EQ(overlay.open, 0);

    // Neither "Beat On" nor the window: the overlay exists, hidden.
    settings.setup.beatOn = false;
    beat.ShowOverlayText(1, 2, 30, 30, QStringLiteral("Hint"), QStringLiteral("x"));
    EXPECT_FALSE(overlay.shapes.last().shown);

    // Without a beat display, or with a bad position, no hint is shown.
    display.exists = false;
    beat.ShowHintOverlay(QStringLiteral("100,200 !!Play"));
    // The display is back, so the next hint can be refused only for its unreadable position.
    display.exists = true;
    beat.ShowHintOverlay(QStringLiteral("a,200 !!Play"));
    // Three visible overlays and the hidden one make four; neither hint has added another.
    EXPECT_EQ(overlay.shapes.size(), 4);
}

TEST_F(BeatControl, LinePositionsMoveTheDisplayAndSelectTheCurrentLine)
{
    editor.state.CurrentTableLine = 7;
    // The blank after the comma, the ">>" and the comment must not disturb the reading of 120,340.
    beat.ShowLineBeatPosition(QStringLiteral("00007: # 120, 340 >>;page two"));
    EXPECT_EQ(display.moves, QList<QPoint>{QPoint(120, 340)});
    display.moves.clear();
    EXPECT_TRUE(display.untouched());
    // The view selects the line held in CurrentTableLine.
    EXPECT_EQ(view.selected, 7);

    display.clearRecord();
    // A line without "#" has no position, so the display stays where it is.
    beat.ShowLineBeatPosition(QStringLiteral("00007: F0 F7"));
    EXPECT_TRUE(display.untouched());
}

} // namespace
} // namespace brenkolt::script
