// The control-line inserters of "Script control" against recording stand-ins
// of the beat display, the overlay, the viewer and a desktop with two
// monitors: "#X,Y Beat" and its gestures, page turns, waits and pauses,
// "Move" with its captions, and the table tools beside them.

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

constexpr quint32 kBeatOne = 0x123456;

// Keeps the two kinds of note in separate lists as "key milliseconds", so a test can tell which of
// the two calls was made and for how long the note was to show.
class ControlLinesBeatHost final : public BeatControlHost {
public:
    void ShowTimedNote(const QString& Key, int Ms) override { notes << QStringLiteral("%1 %2").arg(Key).arg(Ms); }
    void ShowTimedNoteQuiet(const QString& Key, int Ms) override
    {
        quietNotes << QStringLiteral("%1 %2").arg(Key).arg(Ms);
    }
    QStringList notes;
    QStringList quietNotes;
};

// Works on a copy, because QString::remove changes the string it is called on.
QString plainLine(const QString& line)
{
    return QString(line).remove(QLatin1Char('\t'));
}

class ControlLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        editor.setHost(&host);
        settings.setup.beatOn = true;
        settings.colours.ColorBeatOne = kBeatOne;
        display.options = &editor.state;
        display.rect = QRect(100, 200, 165, 28);
        // The first monitor's work area ends at 1040, 40 pixels above its lower edge; the test of
        // the bottom stop depends on that difference. The second monitor starts at x 1920 and ends
        // at 1920 + 1280 = 3200.
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}});
        editor.runner().setViewerPages(&pages);
        editor.runner().setHost(&runnerHost);
        beat.setBeatDisplay(&display);
        beat.setOverlay(&overlay);
        beat.setHost(&beatHost);
        beat.setDesktop(&desktop);
        beat.setClock(&clock);
        beat.setViewerPages(&pages);
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
    }

    // The lines after a number, tabs removed, for comparing bodies.
    QStringList bodies() const
    {
        // Cuts at the first colon. A line without one is kept whole, since indexOf then gives -1
        // and the cut starts at 0.
        QStringList out;
        for (const QString& line : editor.scriptTable.lines())
            out << plainLine(line.mid(line.indexOf(QLatin1Char(':')) + 1));
        return out;
    }

    foundation::Settings settings;
    test::FakeScriptView view;
    test::FakeScriptHost host;
    ScriptEditor editor;
    // A reference into editor, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    BeatDisplayControl& beat = editor.beat();
    RecordingBeatDisplayLink display;
    RecordingOverlayText overlay;
    ControlLinesBeatHost beatHost;
    RecordingScriptRunnerHost runnerHost;
    platform::FakeDesktop desktop;
    platform::VirtualClock clock;
    RecordingViewerPages pages;
};

// --- "#X,Y Beat" ---

TEST_F(ControlLines, BeatPositionRefusals)
{
    // No beat display: a note, nothing else.
    display.exists = false;
    editor.insertBeatPositionLine();
    EXPECT_EQ(beatHost.notes, QStringList({"17253 3000"}));
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_EQ(editor.state.BeatRowStartX, 0);

    // Display mode's mouse off: the alert, after the row start was taken.
    display.exists = true;
    // The row start is taken before the mouse mode is looked at, so BeatRowStartX becomes 100, the
    // display's left edge, although no line is written.
    host.mouseMode = false;
    editor.insertBeatPositionLine();
    EXPECT_EQ(view.messages, QStringList({"17226"}));
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_EQ(editor.state.BeatRowStartX, 100);

    // The beat-size line's monitor question answered No writes nothing.
    host.mouseMode = true;
    // The stored screen, 1920 to 3200, is the second monitor, while the display stands at x 100 on
    // the first. That mismatch raises the question, and after No the bar number stays at 1.
    editor.scriptTable.setLines({"00000: ~ 165 4/4\t;Beat size display. Please do not remove or edit. Screen:1920,0,3200,1024"});
    view.answers = {false};
    editor.insertBeatPositionLine();
    EXPECT_EQ(view.questions.size(), 1);
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
    EXPECT_EQ(editor.controls.bar, 1);
}

TEST_F(ControlLines, BeatPositionClickRecordsTheBarAndStepsOn)
{
    // Bar 3, beat 1 in 4/4 gives the time mark (3 - 1) * 4 + 1 = 9.
    editor.controls.bar = 3;
    editor.controls.beat = 1;
    editor.state.BeatPositionCapture = true;
    editor.insertBeatPositionLine();

    // Line 0, its blank, the time mark for bar 3 and the position 2 pixels in.
    ASSERT_EQ(editor.scriptTable.lineCount(), 4);
    EXPECT_TRUE(editor.scriptTable.line(0).startsWith("00000: ~ 165"));
    EXPECT_EQ(bodies().mid(2), QStringList({" * 9;3,1 4/4  TimeLine", " # 102,200;Beat position"}));
    // bodies strips the tabs, so the tab behind the position has to be checked on the raw line.
    EXPECT_TRUE(editor.scriptTable.line(3).contains("# 102,200\t"));
    // An empty table gave a new display of the same size before the line.
    EXPECT_EQ(display.closes, 1);
    EXPECT_EQ(editor.controls.bar, 4);
    // The display moves on by its own width, 100 + 165 = 265, ready for the next bar. The next
    // click therefore records 265 + 2 = 267.
    EXPECT_EQ(display.moves.last(), QPoint(265, 200));
    EXPECT_EQ(editor.state.CurrentTableLine, 3);
    EXPECT_EQ(view.selected, 3);
    EXPECT_EQ(display.colours, QList<quint32>({kBeatOne}));
    // The click also ends the capture set before it, which is why the beat-one colour was put back
    // once.
    EXPECT_FALSE(editor.state.BeatPositionCapture);
    // Bar 3 of 4/4 plus the display's code and beat.
    EXPECT_EQ(editor.state.TimeMarkBeat, 2 * 4 + 4 + 1);

    // The next click keeps the display, whose width line 0 already holds.
    display.clearRecord();
    // The second click needs no new display, so the cleared record must still show no close.
    editor.insertBeatPositionLine();
    EXPECT_EQ(display.closes, 0);
    EXPECT_EQ(bodies().last(), " # 267,200;Beat position");
    EXPECT_EQ(editor.controls.bar, 5);
}

TEST_F(ControlLines, RightPressGoesToTheNextScoreLine)
{
    // With no spacing stored yet, the first press works it out: (28 + 14) * 2 = 84, so the top
    // goes from 200 to 284. The second press adds the stored 84 and reaches 368.
    editor.state.BeatRowStartX = 40;
    beat.beatPositionPressed(Qt::RightButton);
    // Two and a half display heights further down, at the row's start.
    EXPECT_EQ(display.rect.topLeft(), QPoint(40, 200 + (28 + 14) * 2));
    EXPECT_EQ(editor.state.BeatDisplayWheelOffset, 84);
    // The next line keeps that spacing.
    beat.beatPositionPressed(Qt::RightButton);
    EXPECT_EQ(display.rect.topLeft(), QPoint(40, 368));

    // Past the monitor's work area the display stops at its bottom.
    editor.state.BeatDisplayWheelOffset = 0;
    // The display is put near the lower edge so that a full step of 84 cannot fit.
    display.rect.moveTo(40, 1000);
    beat.beatPositionPressed(Qt::RightButton);
    EXPECT_EQ(display.rect.topLeft(), QPoint(40, 1040 - 28));
    EXPECT_EQ(editor.state.BeatDisplayWheelOffset, 12);
}

TEST_F(ControlLines, RightHoldReturnsToTheRowStart)
{
    editor.state.BeatRowStartX = 40;
    editor.state.BeatRowStartY = 150;
    struct Case {
        int heldMs;
        bool back;
    };
    // The limit belongs to the long hold: 1999 ms leaves the display where the press put it, 2000
    // ms takes it back. The virtual clock makes a difference of one millisecond testable.
    for (const Case c : {Case{500, false}, Case{1999, false}, Case{2000, true}, Case{5000, true}}) {
        beat.beatPositionPressed(Qt::RightButton);
        // Read after the press, because the press itself already moves the display to the next
        // score line. A short hold must keep that new place, not the one before it.
        const QPoint pressedAt = display.rect.topLeft();
        clock.advance(c.heldMs);
        const int beeps = runnerHost.beeps;
        beat.beatPositionReleased(Qt::RightButton);
        EXPECT_EQ(display.rect.topLeft(), c.back ? QPoint(40, 150) : pressedAt) << c.heldMs;
        EXPECT_EQ(runnerHost.beeps - beeps, c.back ? 1 : 0) << c.heldMs;
        // RightPressMs is negative after a return to the row start and stays at zero or above
        // after a short hold.
        EXPECT_EQ(editor.state.RightPressMs >= 0, !c.back);
    }
}

TEST_F(ControlLines, MiddleAndSideButtonsStorePlacesAndCapture)
{
    settings.setup.beep = true;
    beat.beatPositionPressed(Qt::MiddleButton);
    EXPECT_EQ(editor.state.BeatStoredX, 100);
    EXPECT_EQ(editor.state.BeatStoredY, 200);
    EXPECT_EQ(beatHost.quietNotes, QStringList({"17270 1000"}));
    EXPECT_EQ(runnerHost.beeps, 1);

    // The back button takes the wheel offset off the stored height: 200 - 20 = 180. The left edge
    // is stored unchanged.
    editor.state.BeatDisplayWheelOffset = 20;
    settings.setup.beep = false;
    beat.beatPositionPressed(Qt::BackButton);
    EXPECT_EQ(editor.state.BeatRowStartX, 100);
    EXPECT_EQ(editor.state.BeatRowStartY, 180);
    EXPECT_EQ(beatHost.quietNotes.last(), "17271 1000");
    // The count is still 1 because the beep setting was switched off before this press; the note
    // appears all the same.
    EXPECT_EQ(runnerHost.beeps, 1);

    // The forward button toggles: the first press turns the capture on with colour 0x0000FF, the
    // second turns it off and puts the beat-one colour back.
    beat.beatPositionPressed(Qt::ForwardButton);
    EXPECT_TRUE(editor.state.BeatPositionCapture);
    beat.beatPositionPressed(Qt::ForwardButton);
    EXPECT_FALSE(editor.state.BeatPositionCapture);
    EXPECT_EQ(display.colours, QList<quint32>({0x0000FF, kBeatOne}));

    // Any release ends the capture.
    beat.beatPositionPressed(Qt::ForwardButton);
    beat.beatPositionReleased(Qt::ForwardButton);
    EXPECT_FALSE(editor.state.BeatPositionCapture);
}

TEST_F(ControlLines, WheelMovesSidewaysOrTunesTheLineSpacing)
{
    // One wheel step is 2 pixels, to the left for true and to the right for false.
    beat.beatPositionWheel(true);
    EXPECT_EQ(display.rect.topLeft(), QPoint(98, 200));
    beat.beatPositionWheel(false);
    EXPECT_EQ(display.rect.topLeft(), QPoint(100, 200));

    // During a capture the same wheel moves the display up and down: two steps down and one up
    // leave it at 200 + 2 + 2 - 2 = 202. The sum of these steps, 2, is kept as the line spacing
    // that a right press uses later.
    editor.state.BeatPositionCapture = true;
    beat.beatPositionWheel(true);
    beat.beatPositionWheel(true);
    beat.beatPositionWheel(false);
    EXPECT_EQ(display.rect.topLeft(), QPoint(100, 202));
    EXPECT_EQ(editor.state.BeatDisplayWheelOffset, 2);

    // Without a beat display no gesture does anything.
    display.exists = false;
    // The earlier wheel steps left moves in the record, so untouched would fail without this.
    display.clearRecord();
    beat.beatPositionWheel(true);
    beat.beatPositionPressed(Qt::RightButton);
    beat.beatPositionPressed(Qt::MiddleButton);
    beat.beatPositionReleased(Qt::RightButton);
    EXPECT_TRUE(display.untouched());
    EXPECT_EQ(editor.state.BeatStoredX, 0);
    EXPECT_TRUE(beatHost.quietNotes.isEmpty());
}

// --- "<-" and "->" ---

TEST_F(ControlLines, PageButtonsTurnAtOnceAndWriteAPageLine)
{
    struct Case {
        bool forward;
        int pages;
        int pass;
        QStringList turns;
        QString line;
    };
    // A count of 0 still turns back once and writes a line with 0, which the forward button
    // refuses in a later test. A chosen pass goes in front of the command, as in " -4 # >3".
    const Case cases[] = {
        {false, 2, 0, {"back", "back"}, " # <2;Prev page"},
        {false, 0, 0, {"back"}, " # <0;Prev page"},
        {true, 1, 0, {"next"}, " # >1;Next page"},
        {true, 3, 4, {"next", "next", "next"}, " -4 # >3;Next page"},
    };
    for (const Case& c : cases) {
        // Each case starts again with one line, so three lines afterwards mean the old line, a new
        // time mark and the page line.
        editor.scriptTable.setLines({"00007: * 5\t;2,1 4/4  TimeLine"});
        pages.turns.clear();
        editor.controls.pageCount = c.pages;
        editor.controls.chosenPass = c.pass;
        editor.insertPageLine(c.forward);
        EXPECT_EQ(pages.turns, c.turns) << c.line.toStdString();
        ASSERT_EQ(editor.scriptTable.lineCount(), 3) << c.line.toStdString();
        EXPECT_TRUE(bodies().at(1).startsWith(" * 1;")) << c.line.toStdString(); // the time mark comes first
        EXPECT_EQ(bodies().at(2), c.line);
        EXPECT_TRUE(editor.scriptTable.line(2).contains(QString(6, QLatin1Char('\t'))));
        EXPECT_EQ(editor.state.CurrentTableLine, 2);
        EXPECT_FALSE(editor.state.ScriptPageTurnActive);
    }
}

TEST_F(ControlLines, PageButtonsPutThePagePartOnATrailingJump)
{
    struct Case {
        bool forward;
        int pass;
        QString line;
    };
    const Case cases[] = {
        {false, 0, "00012: $ 1,17,12 < 2\t\t\t\t\t;Jump to time line: *17"},
        {true, 0, "00012: $ 1,17,12 > 2\t\t\t\t\t;Jump to time line: *17"},
        {false, 3, "00012: $ 1,17,12-3 < 2\t\t\t\t\t;Jump to time line: *17"},
    };
    for (const Case& c : cases) {
        // A plain jump as the last line takes the page part itself: no page is turned now and no
        // line is added. A chosen pass is joined to the jump's numbers, before the page sign,
        // giving 12-3.
        editor.scriptTable.setLines({"00011: * 17", "00012: $ 1,17,12\t\t\t;Jump to time line: *17"});
        pages.turns.clear();
        editor.controls.pageCount = 2;
        editor.controls.chosenPass = c.pass;
        editor.insertPageLine(c.forward);
        EXPECT_TRUE(pages.turns.isEmpty());
        EXPECT_EQ(editor.scriptTable.lines(), QStringList({"00011: * 17", c.line}));
    }
    // A jump line that already turns pages is no plain jump: a new line follows.
    editor.insertPageLine(false);
    EXPECT_EQ(editor.scriptTable.lineCount(), 4);
}

TEST_F(ControlLines, NextPageWithNoPagesAlertsAfterOneTurn)
{
    // The page is turned before the count is refused, so one turn is recorded although the table
    // keeps its single line.
    editor.scriptTable.setLines({"00001: 90 3C 64"});
    editor.controls.pageCount = 0;
    editor.insertPageLine(true);
    EXPECT_EQ(pages.turns, QStringList({"next"}));
    EXPECT_EQ(view.messages, QStringList({"17227"}));
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
}

TEST_F(ControlLines, NextPageMovesTheDisplayToTheStoredFirstBar)
{
    editor.state.BeatStoredX = 300;
    editor.state.BeatStoredY = 400;
    editor.insertPageLine(true);
    EXPECT_EQ(display.moves, QList<QPoint>({QPoint(300, 400)}));
    display.moves.clear();
    editor.insertPageLine(false);
    EXPECT_TRUE(display.moves.isEmpty());
    // A stored height of 0 counts as no stored place, even though BeatStoredX still holds 300.
    editor.state.BeatStoredY = 0;
    editor.insertPageLine(true);
    EXPECT_TRUE(display.moves.isEmpty());
}

// --- "% Wait" ---

TEST_F(ControlLines, WaitLinesKeepTheChosenLinesNumber)
{
    struct Case {
        int pass;
        QString body;
    };
    for (const Case& c : {Case{0, "  % 2;5,1 4/4 TimeLine Wait 2 bar"}, Case{3, "  -3 % 2;5,1 4/4 TimeLine Wait 2 bar"}}) {
        // The chosen line supplies both the number 00012 and the bar text 5,1 of the wait line,
        // while the controls supply bar 6. The new time mark is thus (6 - 1) * 4 + 1 = 21, and
        // both lines go to the end of the table.
        editor.scriptTable.setLines({"00012: * 17\t\t\t\t\t\t;5,1 4/4  TimeLine", "00013: 90 3C 64"});
        editor.controls.chosenPass = c.pass;
        editor.controls.bar = 6;
        view.line = 0;
        // The blanks around the number must not matter; the comment of the wait line shows a plain
        // 2.
        view.typed = {QStringLiteral(" 2 ")};
        editor.insertWaitLine();
        ASSERT_EQ(editor.scriptTable.lineCount(), 4);
        EXPECT_TRUE(editor.scriptTable.line(2).contains(": * 21\t")); // bar 6, beat 1
        EXPECT_TRUE(editor.scriptTable.line(3).startsWith("00012:"));
        // Skips the five digits and the colon of the line number.
        EXPECT_EQ(plainLine(editor.scriptTable.line(3)).mid(6), c.body);
        EXPECT_EQ(view.selected, 0); // the chosen line again
    }
    EXPECT_EQ(view.inputBoxes.last(), "Waiting of tact|17286");
}

TEST_F(ControlLines, WaitAnswersThatWriteNothing)
{
    // The number of bars must be a whole number: 1.5 is turned down, not rounded.
    for (const char* answer : {"", "   ", "two", "1.5"}) {
        editor.scriptTable.setLines({"00012: * 17", "00013: 90 3C 64"});
        view.line = 1;
        view.typed = {QLatin1String(answer)};
        editor.insertWaitLine();
        EXPECT_EQ(editor.scriptTable.lineCount(), 2) << answer;
    }
    // Cancel.
    editor.insertWaitLine();
    EXPECT_EQ(editor.scriptTable.lineCount(), 2);
}

TEST_F(ControlLines, PauseGoesAfterTheChosenLineOrAtTheEnd)
{
    editor.scriptTable.setLines({"00011: * 17", "00012: 90 3C 64", "00013: 80 3C 00"});
    view.line = 1;
    // The answer 0 asks for a pause instead of a wait. Behind a line in the middle it is inserted
    // at index 2 without a time mark, so the table grows by one line.
    view.typed = {QStringLiteral("0")};
    editor.insertWaitLine();
    ASSERT_EQ(editor.scriptTable.lineCount(), 4);
    EXPECT_EQ(bodies().at(2), " # %;Pausing 1/16");
    EXPECT_TRUE(editor.scriptTable.line(2).contains("# %\t\t\t\t\t;"));

    view.line = 3; // the last line: a time mark, then the pause
    view.typed = {QStringLiteral("0")};
    editor.insertWaitLine();
    ASSERT_EQ(editor.scriptTable.lineCount(), 6);
    EXPECT_TRUE(bodies().at(4).startsWith(" * 1;"));
    EXPECT_EQ(bodies().at(5), " # %;Pausing 1/16");
}

// --- "Move" ---

TEST_F(ControlLines, MoveShiftsTheMarksOfTheRangeAndTheirJumps)
{
    QStringList table;
    for (int i = 0; i < 10; ++i)
        table << QStringLiteral("000%1: 90 3C 64").arg(i, 2, 10, QLatin1Char('0'));
    // The number comes from the table's size at that moment, so it matches the index, 10 to 14,
    // for the marks 17, 21, 25, 29 and 33. The second arg fills both places marked %2.
    for (int t = 17; t <= 33; t += 4)
        table << QStringLiteral("000%1: * %2\t\t\t\t\t\t;bar %2  TimeLine").arg(table.size()).arg(t);
    table << "00015: 90 3C 64";
    table << "00016: $ 1,17,12\t\t;old comment";  // below the range, its target moves
    table << "00017: $ 2,99,3\t;target outside"; // stays
    editor.scriptTable.setLines(table);
    editor.controls.jumpFrom = QStringLiteral("10");
    // The range may end past the table, whose last index is 17.
    editor.controls.jumpTo = QStringLiteral("20");
    editor.controls.moveOffset = 4;
    editor.moveTimeMarks();

    const QStringList l = editor.scriptTable.lines();
    // The mark itself moves from 17 to 21, but its comment is left as it was. A jump is different:
    // its target and its comment are both rewritten to 21, and it stays unchanged if no moved mark
    // matches its target, like 99.
    EXPECT_EQ(l.at(10), "00010: * 21\t\t\t\t\t\t;bar 17  TimeLine");
    EXPECT_EQ(l.at(14), "00014: * 37\t\t\t\t\t\t;bar 33  TimeLine");
    EXPECT_EQ(l.at(16), "00016: $ 1,21,12\t\t;Jump to time line: *21");
    EXPECT_EQ(l.at(17), "00017: $ 2,99,3\t;target outside");
    EXPECT_EQ(l.at(9), table.at(9));
    EXPECT_TRUE(view.tableVisible);
    // After a move the controls go back to their captions and the button is disabled, so a second
    // press cannot shift the same marks again by accident.
    EXPECT_EQ(editor.controls.moveOffset, 0);
    EXPECT_EQ(editor.controls.jumpFrom, "From");
    EXPECT_EQ(editor.controls.jumpTo, "To");
    EXPECT_FALSE(editor.controls.moveEnabled);
}

TEST_F(ControlLines, MoveLeavesMarksOutsideTheRange)
{
    editor.scriptTable.setLines({"00001: * 5", "00002: * 9", "00003: * 13"});
    // The range is given in table indexes, not in the printed numbers: index 1 is the line
    // numbered 00002. Its mark becomes 9 - 4 = 5, and a mark with the same value in the line above
    // does not prevent that.
    editor.controls.jumpFrom = QStringLiteral("1");
    editor.controls.jumpTo = QStringLiteral("1");
    editor.controls.moveOffset = -4;
    editor.moveTimeMarks();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"00001: * 5", "00002: * 5", "00003: * 13"}));
}

TEST_F(ControlLines, MoveRefusals)
{
    struct Case {
        const char* from;
        const char* to;
        int offset;
        QString message;
    };
    // A caption or other text in either box gives 17228, a negative start gives 2910, and a
    // distance of 0 gives 17230. In all four cases the marks keep their values.
    const Case cases[] = {{"From", "To", 4, "17228"},
                          {"3", "x", 4, "17228"},
                          {"-1", "5", 4, "2910"},
                          {"1", "5", 0, "17230"}};
    for (const Case& c : cases) {
        editor.scriptTable.setLines({"00001: * 5", "00002: * 9"});
        view.messages.clear();
        editor.controls.jumpFrom = QLatin1String(c.from);
        editor.controls.jumpTo = QLatin1String(c.to);
        editor.controls.moveOffset = c.offset;
        editor.moveTimeMarks();
        EXPECT_EQ(view.messages, QStringList({c.message}));
        EXPECT_EQ(editor.scriptTable.lines(), QStringList({"00001: * 5", "00002: * 9"}));
    }
}

TEST_F(ControlLines, MoveCaptionShowsWholeBarsAndRefusesBadRanges)
{
    ScriptControls& c = editor.controls;
    c.jumpFrom = QStringLiteral("2");
    c.jumpTo = QStringLiteral("8");
    // Two beats are no whole bar of 4/4, so the caption is struck out, yet the button stays
    // enabled. Four beats make a full bar and clear the line.
    c.moveOffset = 2;
    editor.moveOffsetChanged();
    EXPECT_EQ(c.moveCaption, "Move 2");
    EXPECT_TRUE(c.moveBold);
    EXPECT_TRUE(c.moveStruckOut);
    EXPECT_TRUE(c.moveEnabled);
    c.moveOffset = 4;
    editor.moveOffsetChanged();
    EXPECT_EQ(c.moveCaption, "Move 4");
    EXPECT_FALSE(c.moveStruckOut);
    c.moveOffset = 0;
    editor.moveOffsetChanged();
    EXPECT_EQ(c.moveCaption, "Move");
    EXPECT_FALSE(c.moveEnabled);

    // "From" still showing its caption: the note, the caption unchanged.
    c.moveOffset = 4;
    editor.moveOffsetChanged();
    c.jumpFrom = QStringLiteral("From");
    c.moveOffset = 3;
    editor.moveOffsetChanged();
    EXPECT_EQ(beatHost.notes, QStringList({"17260 2000"}));
    EXPECT_EQ(c.moveCaption, "Move 4");
    EXPECT_FALSE(c.moveEnabled);

    // Both ends are numbers now, but 9 lies behind the end 8, which has a note of its own.
    c.jumpFrom = QStringLiteral("9");
    editor.moveOffsetChanged();
    EXPECT_EQ(beatHost.notes.last(), "17261 2000");
    EXPECT_FALSE(c.moveEnabled);
}

// --- The table tools ---

TEST_F(ControlLines, DeleteAllOfKind)
{
    const QStringList table = {
        "00000: ~ 165 4/4\t;Beat size display",
        "00001: * 5\t;2,1 4/4  TimeLine",
        "00002: # 100,200\t;Beat position",
        "00003: # >2\t;Next page",
        "00004: # %\t;Pausing 1/16",
        "00005: $ 1,5,2\t;Jump to time line: *5",
        "00006: -2 # 300,200\t;Beat position",
        "00092: 92 3C 64\t;(+) chord C",
        "00007: 93 3C 64\t;(*)",
        "00008: 9F 3C 64\t;MFC10 key",
        "00009: F0 43 60 7A 00 F7\t;reset style",
    };
    struct Case {
        QChar kind;
        int chordChannel;
        int mfcChannel;
        QList<int> gone; // indexes removed
    };
    // Channels count from 1 and the status byte from 0: chord channel 3 matches 92 and not 93, and
    // channel 16 matches 9F. Kind # takes positions and page turns, also behind a pass, but leaves
    // the pause to kind %. Channel 0 removes nothing, not even the F0 line that kind M takes along
    // with the keys.
    const Case cases[] = {
        {'#', 3, 16, {2, 3, 6}},
        {'$', 3, 16, {5}},
        {'%', 3, 16, {4}},
        {'C', 3, 16, {7}},
        {'C', 0, 16, {}},
        {'M', 3, 16, {9, 10}},
        {'M', 3, 0, {}},
    };
    for (const Case& c : cases) {
        editor.scriptTable.setLines(table);
        settings.setup.chordChannel = c.chordChannel;
        settings.setup.mfc10Channel = c.mfcChannel;
        editor.DeleteAllOfKind(c.kind);
        QStringList expected = table;
        // Removing from the back keeps the smaller indexes valid, so gone has to be in rising
        // order.
        for (auto it = c.gone.crbegin(); it != c.gone.crend(); ++it)
            expected.removeAt(*it);
        EXPECT_EQ(editor.scriptTable.lines(), expected) << c.kind.toLatin1() << " " << c.chordChannel;
    }

    // The markers go, their lines stay.
    editor.scriptTable.setLines(table);
    // Both "(+)" and "(*)" are cut from the comments. The blank behind the first one stays, hence
    // "; chord C".
    editor.DeleteAllOfKind(QLatin1Char('+'));
    EXPECT_EQ(editor.scriptTable.line(7), "00092: 92 3C 64\t; chord C");
    EXPECT_EQ(editor.scriptTable.line(8), "00007: 93 3C 64\t;");
    EXPECT_EQ(editor.scriptTable.lineCount(), table.size());
}

TEST_F(ControlLines, ReplaceTextKeepsNumberTabsAndComment)
{
    editor.scriptTable.setLines({"00001: 90 3C 64\t\t;Note", "00002: 80 3C 00"});
    editor.state.ReplaceTextLine = 0;
    editor.state.MarkedLineIndex = 0;
    // The tab in the typed text must become a blank, while the two tabs in front of the comment
    // are kept from the old line.
    editor.controls.commandLine = QStringLiteral("91\t3C 64");
    editor.replaceLineText();
    EXPECT_EQ(editor.scriptTable.line(0), "00001: 91 3C 64\t\t;Note");
    // The chosen line is used up by one replacement; another one needs a new choice.
    EXPECT_EQ(editor.state.ReplaceTextLine, kNoReplaceLine);
    EXPECT_FALSE(editor.controls.replaceTextEnabled);
    // Without a chosen line it only disables itself.
    editor.controls.replaceTextEnabled = true;
    editor.replaceLineText();
    EXPECT_EQ(editor.scriptTable.line(0), "00001: 91 3C 64\t\t;Note");
    EXPECT_FALSE(editor.controls.replaceTextEnabled);
}

TEST_F(ControlLines, RemoveResetsDeletesXgAndGmOnAndRenumbers)
{
    // The line numbers have gaps, so the result 00000 and 00001 shows that the rest is numbered
    // anew from 0 after the two reset messages have gone.
    editor.scriptTable.setLines({"00005: F0 43 10 4C 00 00 7E 00 F7\t;XG on", "00007: 90 3C 64",
                                 "00009: F0 7E 7F 09 01 F7\t;GM on", "00010: 80 3C 00"});
    editor.removeResetLines();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"00000: 90 3C 64", "00001: 80 3C 00"}));
    EXPECT_TRUE(view.tableVisible);
}

TEST_F(ControlLines, ReselectMarkedLine)
{
    editor.scriptTable.setLines({"a", "b", "c"});
    editor.ReselectMarkedLine(2);
    EXPECT_EQ(view.selected, 2);
    EXPECT_EQ(view.tableFocused, 1);
    // The value -1 makes a new selection visible: neither kNoLine nor a valid index with the table
    // hidden may change it.
    view.selected = -1;
    editor.ReselectMarkedLine(kNoLine);
    view.tableVisible = false;
    editor.ReselectMarkedLine(1);
    EXPECT_EQ(view.selected, -1);
}

} // namespace
} // namespace brenkolt::script
