// Loops and jumps on small scripts: the loop-line search, bar starts, the jump
// count, the jump button, "Set loop" and "To loop" through their states, the
// loop slots of Loop.yml and the pass views of a built repetition list.

#include "fake_script_view.h"
#include "script_runner_fixture.h"

#include "script/beat_display_control.h"
#include "script/script_editor.h"
#include "script/script_runner.h"
#include "foundation/language_texts.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

class RecordingNotes final : public BeatControlHost {
public:
    void ShowTimedNote(const QString& Key, int Ms) override { notes << QStringLiteral("%1 %2").arg(Key).arg(Ms); }
    void ShowTimedMessage(const foundation::UserMessage& m, int Ms) override
    {
        notes << QStringLiteral("%1 %2 %3").arg(m.key, m.p1).arg(Ms);
    }
    QStringList notes;
};

// A 4/4 script: line 0, marks 1, 17 (bar 5), 18, 33 (bar 9) and 37, with a
// position line after mark 17.
const QStringList kScript = {
    "00000: ~ 165 4/4\t\t\t;Beat size display. Please do not remove or edit. Screen:0,0,1920,1080",
    "00001: * 1\t\t\t\t\t\t;1,1 4/4  TimeLine",
    "00002: * 17\t\t\t\t\t\t;5,1 4/4  TimeLine",
    "00003: # 300,200\t\t\t\t;Beat position",
    "00004: * 18\t\t\t\t\t\t;5,2 4/4  TimeLine",
    "00005: * 33\t\t\t\t\t\t;9,1 4/4  TimeLine",
    "00006: 90 3C 64",
    "00007: * 37\t\t\t\t\t\t;10,1 4/4  TimeLine",
};

class Loops : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
        display.code = 4;
        display.rect = QRect(10, 10, 165, 28);
        editor.beat().setBeatDisplay(&display);
        editor.beat().setHost(&notes);
        editor.beat().setClock(&clock);
        desktop.setScreens({{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)}});
        editor.beat().setDesktop(&desktop);
        editor.controls.timeSignature.selectText(QStringLiteral("4/4"));
        editor.scriptTable.setLines(kScript);
        editor.state.ScriptModified = false;
    }
    void writeSlots(const QByteArray& bytes) { home.write(QStringLiteral("Loop.yml"), bytes); }
    void setLoop(bool on)
    {
        editor.controls.setLoop.checked = on;
        editor.setLoopToggled();
    }
    void toLoop(bool on)
    {
        editor.controls.toLoop.checked = on;
        editor.toLoopToggled();
    }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
    RecordingBeatDisplayLink display;
    RecordingNotes notes;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
};

TEST_F(Loops, FindLoopLineAnchorsTheMarkAtTheCodesEnd)
{
    editor.scriptTable.setLines({"00001: * 14", "00002: * 4\t;4", "00003: * 40", "00004: * 4", "00005: $ 0,4,2"});
    struct Case {
        const char* mark;
        int line;
    };
    for (const Case c : {Case{"* 4", 1}, Case{"*14", 0}, Case{"* 40", 2}, Case{"* 5", kNoLoopLine},
                         Case{"$ 0,4,2", 4}})
        EXPECT_EQ(editor.FindLoopLine(QLatin1String(c.mark)), c.line) << c.mark;
}

TEST_F(Loops, BarStartsFollowTheBeatDisplaysSignature)
{
    struct Case {
        int code;
        const char* mark;
        bool start;
    };
    const Case cases[] = {{4, "* 1", true},   {4, "* 17", true},  {4, "* 18", false}, {4, "*33", true},
                          {3, "* 4", true},   {3, "* 5", false},  {6, "* 7", true},   {12, "* 13", true},
                          {4, "* x", false},  {0, "* 1", false},  {0, "* 17", false}};
    for (const Case& c : cases) {
        display.code = c.code;
        EXPECT_EQ(editor.IsBarStartTimeMark(QLatin1String(c.mark)), c.start) << c.code << " " << c.mark;
    }
}

TEST_F(Loops, CountJumpLinesCountsLinesAndNamesABadOne)
{
    editor.scriptTable.setLines({"00001: $ 1,17,2\t;Jump", "00002: $ 0,17,2 < 2\t;loop", "00003: * 5",
                                 "00004: $ 2,33,5", "00005: $ 0,0,0"});
    EXPECT_EQ(editor.CountJumpLines(), 3);
    EXPECT_TRUE(view.messages.isEmpty());
    editor.scriptTable.setLines({"00001: $ 1,17,2", "00002: $ a,17,2\t;bad", "00003: $ 2,33,5"});
    EXPECT_EQ(editor.CountJumpLines(), 1);
    EXPECT_EQ(view.messages, QStringList({"17205"}));
}

TEST_F(Loops, JumpButtonWritesAMarkAndTheJumpAndAdvances)
{
    editor.controls.nextJump = 2;
    editor.controls.bar = 9;
    editor.controls.jumpFrom = QStringLiteral("5"); // mark 33
    editor.controls.jumpTo = QStringLiteral("2");   // mark 17
    editor.insertJump();
    const QStringList l = editor.scriptTable.lines();
    ASSERT_EQ(l.size(), kScript.size() + 2);
    EXPECT_EQ(l.at(8).mid(5), ": * 33\t\t\t\t\t\t;9,1 4/4  TimeLine");
    EXPECT_EQ(l.at(9).mid(5), ": $ 2,17,2\t\t\t\t\t;Jump to time line: * 17");
    EXPECT_EQ(editor.controls.nextJump, 3);
    EXPECT_EQ(editor.state.NextJumpNumber, 3);
    EXPECT_EQ(editor.controls.jumpCaption, "$Jump 3");
    EXPECT_EQ(editor.controls.jumpFrom, "From");
    EXPECT_EQ(editor.controls.jumpTo, "To");
}

TEST_F(Loops, JumpButtonAtACountedNumberShowsTheCountAfterAMoment)
{
    editor.scriptTable.append("00020: $ 1,17,2");
    editor.scriptTable.append("00021: $ 2,17,2");
    editor.scriptTable.append("00022: $ 3,17,2");
    editor.controls.nextJump = 1;
    editor.controls.jumpFrom = QStringLiteral("5");
    editor.controls.jumpTo = QStringLiteral("2");
    editor.insertJump();
    // 2 is not above the three jumps counted: the largest number shows first.
    EXPECT_EQ(editor.controls.nextJump, 12);
    clock.advance(1000);
    EXPECT_EQ(editor.controls.nextJump, 3);
    EXPECT_EQ(editor.state.NextJumpNumber, 3);
}

TEST_F(Loops, JumpButtonRefusalsChangeNothing)
{
    struct Case {
        const char* from;
        const char* to;
        QString message;
    };
    const Case cases[] = {
        {"From", "2", "17269"},
        {"5", "To", "17269"},
        {"50", "2", "2919"},
        {"5", "x", "2920"},
        {"5", "6", "17206"},                                       // line 6 is no time mark
        {"4", "2", "17267"},                                       // mark 18 is no bar start
        {"5", "4", "17268"},                                       // to mark 18
        {"5", "5", "2921"},
    };
    for (const Case& c : cases) {
        view.messages.clear();
        editor.controls.jumpFrom = QLatin1String(c.from);
        editor.controls.jumpTo = QLatin1String(c.to);
        editor.insertJump();
        EXPECT_EQ(view.messages, QStringList({c.message})) << c.from << " " << c.to;
        EXPECT_EQ(editor.scriptTable.lines(), kScript);
        EXPECT_EQ(editor.controls.jumpFrom, QLatin1String(c.from));
        EXPECT_EQ(editor.controls.jumpTo, QLatin1String(c.to));
    }
}

TEST_F(Loops, FromAndToTakeTheMarkAtOrAboveTheCaret)
{
    view.line = 3; // the position line under mark 17
    editor.chooseJumpLine(true);
    EXPECT_EQ(editor.controls.jumpFrom, "2");
    view.line = 5;
    editor.chooseJumpLine(false);
    EXPECT_EQ(editor.controls.jumpTo, "5");
    EXPECT_TRUE(editor.controls.jumpEnabled);
    EXPECT_EQ(editor.controls.nextJump, 1);
    editor.chooseWholeTable();
    EXPECT_EQ(editor.controls.jumpFrom, "1");
    EXPECT_EQ(editor.controls.jumpTo, QString::number(kScript.size()));
}

TEST_F(Loops, SetLoopInsertsTheLoopLineAndLocksTheEditor)
{
    writeSlots("*1;*5\n*17;*33\n");
    editor.controls.loopSlot = 2;
    setLoop(true);
    const QStringList l = editor.scriptTable.lines();
    ASSERT_EQ(l.size(), kScript.size() + 1);
    // After the end mark, numbered like it.
    EXPECT_TRUE(l.at(6).startsWith("00005:  $ 0,17,2\t")) << l.at(6).toStdString();
    EXPECT_TRUE(l.at(6).endsWith(";Do not edit this loop line!"));
    EXPECT_EQ(editor.state.LoopJumpKey, "$ 0,17,");
    EXPECT_TRUE(editor.controls.tableReadOnly);
    EXPECT_TRUE(editor.controls.loopModeLocked);
    EXPECT_TRUE(editor.controls.toLoop.enabled);
    EXPECT_FALSE(editor.controls.loopSlotEnabled);
    // The beat display went to the loop's first position.
    ASSERT_FALSE(display.moves.isEmpty());
    EXPECT_EQ(display.moves.last(), QPoint(300, 200));

    setLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), kScript);
    EXPECT_FALSE(editor.controls.loopModeLocked);
    EXPECT_FALSE(editor.controls.toLoop.enabled);
    EXPECT_EQ(editor.state.BarResetLine, kNoBarResetLine);
}

TEST_F(Loops, SetLoopRefusals)
{
    struct Case {
        QByteArray file;
        QStringList messages;
    };
    const Case cases[] = {
        {"\n", {}},                  // an empty slot: cleared without a word
        {"*18;*33\n", {"17267"}},    // the start is no bar start
        {"*17;*34\n", {"17268"}},    // nor is the end
        {"*21;*33\n", {"17218"}},    // the start is not in the table
        {"*17;*41\n", {}},           // the end is not: cleared without a word
    };
    for (const Case& c : cases) {
        writeSlots(c.file);
        editor.state.LoopSlots = QStringList(9);
        view.messages.clear();
        editor.controls.loopSlot = 1;
        setLoop(true);
        EXPECT_EQ(view.messages, c.messages) << c.file.constData();
        EXPECT_FALSE(editor.controls.setLoop.checked);
        EXPECT_EQ(editor.scriptTable.lines(), kScript);
        EXPECT_FALSE(editor.controls.loopModeLocked);
    }
}

TEST_F(Loops, ToLoopAddsTheEntryAndRestoresExactly)
{
    writeSlots("*17;*33\n");
    setLoop(true);
    const QStringList loopSet = editor.scriptTable.lines();

    // No mark 4 (the first bar's last beat): a loop time line comes first.
    toLoop(true);
    QStringList l = editor.scriptTable.lines();
    ASSERT_EQ(l.size(), loopSet.size() + 2);
    EXPECT_TRUE(l.at(1).startsWith("00000:  * 4\t")) << l.at(1).toStdString();
    EXPECT_TRUE(l.at(1).endsWith(";Loop TimeLine. Do not edit this line!"));
    EXPECT_TRUE(l.at(2).startsWith("00000:  $ 0,17,4\t")) << l.at(2).toStdString();
    EXPECT_TRUE(l.at(2).endsWith(";Jump to the loop. Do not edit this line!"));
    // The loop line points at the moved start.
    EXPECT_TRUE(l.at(8).startsWith("00005:  $ 0,17,4\t")) << l.at(8).toStdString();
    EXPECT_FALSE(editor.controls.setLoop.enabled);

    toLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), loopSet);
    EXPECT_TRUE(editor.controls.setLoop.enabled);

    // With mark 4 in the table only the entry line is added and removed.
    setLoop(false);
    editor.scriptTable.insertLine(2, "00010: * 4\t;1,4 4/4");
    setLoop(true);
    const QStringList withMark = editor.scriptTable.lines();
    toLoop(true);
    l = editor.scriptTable.lines();
    ASSERT_EQ(l.size(), withMark.size() + 1);
    EXPECT_TRUE(l.at(3).contains("$ 0,17,4\t"));
    toLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), withMark);
}

// The loop lines' comments are written in the program's language; nothing
// reads them, so a loop line set by the English program is found and
// rewritten by the German one as its own.
TEST_F(Loops, LoopLinesSpeakTheProgramsLanguageAndAreFoundInEither)
{
    foundation::LanguageTexts german;
    ASSERT_TRUE(german.load(QStringLiteral("DE")));
    const auto speakGerman = [&] { editor.setTexts([&german](const QString& key) { return german.text(key); }); };
    writeSlots("*17;*33\n");

    speakGerman();
    setLoop(true);
    EXPECT_TRUE(editor.scriptTable.line(6).endsWith(QString::fromUtf8(";Diese Schleifenzeile nicht ändern!")))
        << editor.scriptTable.line(6).toStdString();
    const QStringList germanLoop = editor.scriptTable.lines();
    toLoop(true);
    QStringList l = editor.scriptTable.lines();
    ASSERT_EQ(l.size(), germanLoop.size() + 2);
    EXPECT_TRUE(l.at(1).endsWith(QString::fromUtf8(";Zeitzeile der Schleife. Diese Zeile nicht ändern!")));
    EXPECT_TRUE(l.at(2).endsWith(QString::fromUtf8(";Sprung in die Schleife. Diese Zeile nicht ändern!")));
    EXPECT_TRUE(l.at(8).startsWith("00005:  $ 0,17,4\t")) << l.at(8).toStdString();
    toLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), germanLoop);
    setLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), kScript);

    // Set by the English program, taken to the loop by the German one.
    editor.setTexts({});
    setLoop(true);
    ASSERT_TRUE(editor.scriptTable.line(6).endsWith(";Do not edit this loop line!"));
    speakGerman();
    toLoop(true);
    l = editor.scriptTable.lines();
    EXPECT_TRUE(l.at(8).startsWith("00005:  $ 0,17,4\t")) << l.at(8).toStdString();
    EXPECT_TRUE(l.at(8).endsWith(QString::fromUtf8(";Diese Schleifenzeile nicht ändern!")));
    toLoop(false);
    setLoop(false);
    EXPECT_EQ(editor.scriptTable.lines(), kScript);
}

TEST_F(Loops, ToLoopRefusals)
{
    toLoop(true); // no loop set
    EXPECT_FALSE(editor.controls.toLoop.checked);
    EXPECT_EQ(editor.scriptTable.lines(), kScript);

    writeSlots("*17;*33\n");
    setLoop(true);
    const QStringList loopSet = editor.scriptTable.lines();
    editor.scriptTable.setLine(0, "00000: ~ 165\t;no signature");
    editor.state.ScriptModified = false;
    toLoop(true);
    EXPECT_EQ(view.messages, QStringList({"17219"}));
    EXPECT_TRUE(editor.controls.toLoop.checked); // the box stays
    EXPECT_EQ(editor.scriptTable.lineCount(), loopSet.size());

    display.code = 3; // 17 is no bar start in 3/4
    view.messages.clear();
    editor.controls.toLoop.checked = false;
    toLoop(true);
    EXPECT_EQ(view.messages, QStringList({"17268"}));
    EXPECT_FALSE(editor.controls.toLoop.checked);
}

TEST_F(Loops, LoopSlotsFileRoundTripKeepsNineLines)
{
    writeSlots("*1;*5\r\n\r\n*17;*33\r\n");
    editor.LoadLoops();
    EXPECT_EQ(editor.state.LoopSlots.mid(0, 3), QStringList({"*1;*5", "", "*17;*33"}));
    editor.SaveLoops();
    EXPECT_EQ(home.read("Loop.yml"), QByteArray("*1;*5\r\n\r\n*17;*33\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));

    // Slots the file has no line for keep their values; a longer file is cut at nine.
    editor.state.LoopSlots[8] = QStringLiteral("*5;*9");
    writeSlots("a\nb\nc\nd\ne\nf\ng\nh\n");
    editor.LoadLoops();
    EXPECT_EQ(editor.state.LoopSlots.at(8), "*5;*9");
    writeSlots("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
    editor.LoadLoops();
    EXPECT_EQ(editor.state.LoopSlots.at(8), "9");
    EXPECT_EQ(editor.state.LoopSlots.size(), 9);
}

TEST_F(Loops, SlotListSaveAndDelete)
{
    writeSlots("*1;*5\n\n*17;*33\n");
    editor.showLoopSlots();
    EXPECT_EQ(editor.controls.loopSlotItems, QStringList({"3:*17;*33", "1:*1;*5"}));
    EXPECT_TRUE(editor.controls.loopSlotsVisible);
    editor.loopSlotChosen(0);
    EXPECT_EQ(editor.controls.loopSlot, 3);
    ASSERT_FALSE(display.moves.isEmpty());
    EXPECT_EQ(display.moves.last(), QPoint(300, 200));

    // "From" before "To" in time is refused; the other way round is stored.
    editor.controls.loopSlot = 2;
    editor.controls.jumpFrom = QStringLiteral("2"); // 17
    editor.controls.jumpTo = QStringLiteral("5");   // 33
    editor.saveSelectedLoop();
    EXPECT_EQ(view.messages, QStringList({"17225"}));
    editor.controls.jumpFrom = QStringLiteral("5");
    editor.controls.jumpTo = QStringLiteral("2");
    editor.saveSelectedLoop();
    EXPECT_EQ(home.read("Loop.yml").split('\n').at(1), "*17;*33\r");
    EXPECT_TRUE(editor.controls.loopSlotsVisible);
    clock.advance(2000);
    EXPECT_FALSE(editor.controls.loopSlotsVisible);
    EXPECT_EQ(editor.controls.jumpFrom, "From");

    // A script sort leaves the list in ascending order.
    editor.sortScript();
    editor.showLoopSlots();
    EXPECT_EQ(editor.controls.loopSlotItems, QStringList({"1:*1;*5", "2:*17;*33", "3:*17;*33"}));
    editor.hideLoopSlots();

    editor.controls.loopSlot = 1;
    editor.deleteSelectedLoop();
    EXPECT_TRUE(home.read("Loop.yml").startsWith("\r\n*17;*33\r\n*17;*33\r\n"));
    editor.deleteAllLoops();
    EXPECT_EQ(home.read("Loop.yml"), QByteArray("\r\n").repeated(9));
}

TEST_F(Loops, PassViewsFromTheRepetitionList)
{
    editor.state.TimeMarkTable = {"*1", "*17", "*33", ""};
    editor.state.TimeMarkPassTable = {TimeMarkPassRow{1}, TimeMarkPassRow{1, 130, 3}, TimeMarkPassRow{2}, {}};
    editor.controls.bar = 5;
    editor.controls.beat = 1;
    editor.ShowPassesAtTimeMark(true);
    EXPECT_EQ(editor.state.PassList, QStringList({"1", "3"}));
    EXPECT_EQ(editor.state.JumpPassList, QStringList({"2"}));
    EXPECT_EQ(editor.controls.passMaximum, 3);
    EXPECT_EQ(editor.controls.chosenPass, 0);

    // The view switches between the plain passes and the jump passes.
    editor.controls.passViewColour = kFieldColour;
    editor.passViewClicked(false);
    EXPECT_EQ(editor.controls.passView, "1,3,2");
    EXPECT_EQ(editor.controls.passViewColour, kHighlightColour);
    editor.passViewClicked(false);
    EXPECT_EQ(editor.controls.passView, "[2]");
    EXPECT_EQ(editor.controls.passViewColour, kJumpPassColour);
    // Not sorted and started yet: the note first.
    EXPECT_EQ(notes.notes.first(), "17256 5000");

    // A pass of the mark is accepted; another one is refused and suppresses "MFC ".
    for (int pass : {0, 1, 2, 3}) {
        editor.controls.chosenPass = pass;
        EXPECT_TRUE(editor.CheckSelectedPass()) << pass;
        EXPECT_FALSE(editor.state.MfcClickSuppressed);
    }
    editor.controls.chosenPass = 4;
    EXPECT_FALSE(editor.CheckSelectedPass());
    EXPECT_EQ(notes.notes.last(), "17272 4 5000");
    EXPECT_EQ(editor.controls.chosenPass, 0);
    EXPECT_TRUE(editor.state.MfcClickSuppressed);
}

TEST_F(Loops, PassFieldBoundsAndColours)
{
    editor.state.TimeMarkTable = {QString()}; // an empty list, as the window starts with
    editor.controls.chosenPass = 25;
    editor.passChanged();
    EXPECT_EQ(editor.controls.chosenPass, 20);
    EXPECT_EQ(editor.controls.mfcCaption, "MFC 20");
    EXPECT_EQ(editor.controls.chosenPassColour, kHighlightColour);
    editor.controls.chosenPass = -3;
    editor.passChanged();
    EXPECT_EQ(editor.controls.chosenPass, 0);
    EXPECT_EQ(editor.controls.mfcCaption, "MFC");
    EXPECT_EQ(editor.controls.chosenPassColour, kPassNoneColour);

    // Without a repetition list the pass tools say so.
    editor.state.TimeMarkTable.clear();
    view.messages.clear();
    editor.passChanged();
    EXPECT_EQ(view.messages, QStringList({"17222"}));
}

// A loop set here, run by the interpreter beat by beat.
class LoopRun : public test::RunnerFixture {
protected:
    brenkolt::test::TempHome home;
    RecordingBeatDisplayLink link;
};

TEST_F(LoopRun, TheSetLoopRepeatsItsSectionUntilCleared)
{
    home.write(QStringLiteral("Loop.yml"), "*5;*9\n");
    link.code = 4;
    editor.beat().setBeatDisplay(&link);
    load({test::kBeatLine, "00001: * 1", "00002: 90 30 7F", "00003: * 5", "00004: 90 31 7F", "00005: * 9",
          "00006: 90 32 7F", "00007: * 13"});
    editor.controls.setLoop.checked = true;
    editor.setLoopToggled();
    ASSERT_TRUE(editor.scriptTable.line(6).contains("$ 0,5,3"));

    // Each arrival at bar 3 goes back to bar 2 and plays it again.
    counters.beat = 9;
    runFrom(6);
    EXPECT_EQ(takeSent(), QStringList({"90 31 7F"})) << view.shown.join(',').toStdString();
    EXPECT_EQ(counters.beat, 5);
    for (int pass = 0; pass < 3; ++pass) {
        counters.beat = 9;
        runFrom(editor.state.ScriptResumeLine);
        EXPECT_EQ(takeSent(), QStringList({"90 31 7F"})) << pass;
    }

    // Cleared, the run goes on past the end mark.
    editor.controls.setLoop.checked = false;
    editor.setLoopToggled();
    counters.beat = 9;
    runFrom(editor.state.ScriptResumeLine);
    EXPECT_EQ(takeSent(), QStringList({"90 32 7F"}));
}

} // namespace
} // namespace brenkolt::script
