// Time marks: the shared writer and its line, "Rep * X", "Ins * X" with the
// last-line rule and current lines outside the table, the "Delete" cycle,
// "Kill empty time marks" and the first time mark.

#include "fake_script_view.h"

#include "script/script_editor.h"
#include "tests/support/qt_print.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

const QString kTabs6 = QString(6, QLatin1Char('\t'));

class TimeMarkWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setSettings(&settings);
    }
    void signature(const char* text) { ASSERT_TRUE(editor.controls.timeSignature.selectText(QLatin1String(text))); }
    void at(int bar, int beat)
    {
        editor.controls.bar = bar;
        editor.controls.beat = beat;
    }
    // "L0" … "L<n-1>".
    void lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QStringLiteral("L%1").arg(i);
        editor.scriptTable.setLines(l);
    }

    foundation::Settings settings;
    test::FakeScriptView view;
    ScriptEditor editor;
};

TEST_F(TimeMarkWriters, InsertTimeMarkWritesTheMarkForBarAndBeat)
{
    struct Case {
        const char* signature;
        int bar;
        int beat;
        int mark;
    };
    const Case cases[] = {{"4/4", 5, 1, 17}, {"3/4", 2, 3, 6}, {"12/8", 1, 12, 12}, {"12/8", 2, 1, 13},
                          {"2/4", 1, 1, 1}};
    for (const Case& c : cases) {
        editor.scriptTable.clear();
        signature(c.signature);
        at(c.bar, c.beat);
        editor.InsertTimeMark(QLatin1Char('A'));
        ASSERT_EQ(editor.scriptTable.lineCount(), 1) << c.signature;
        const QString expected = editor.scriptTable.line(0).left(5) + ": * " + QString::number(c.mark) + kTabs6 + ";"
            + QString::number(c.bar) + "," + QString::number(c.beat) + " " + c.signature + "  TimeLine";
        EXPECT_EQ(editor.scriptTable.line(0), expected) << c.signature;
    }
    // Each line takes the next running number.
    EXPECT_EQ(editor.ScriptLineCounter, 5);
    EXPECT_EQ(editor.scriptTable.line(0).left(7), "00005: ");
}

TEST_F(TimeMarkWriters, NothingIsWrittenUnderAuto)
{
    lines(3);
    editor.state.CurrentTableLine = 1;
    editor.InsertTimeMark(QLatin1Char('A'));
    editor.InsertTimeMark(QLatin1Char('I'));
    editor.replaceWithTimeMark();
    editor.insertTimeMarkAfter();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"L0", "L1", "L2"}));
    EXPECT_EQ(editor.ScriptLineCounter, 0);
}

TEST_F(TimeMarkWriters, AppendsOrInsertsByModeAndCurrentLine)
{
    struct Case {
        QChar mode;
        int count;
        int current;
        int expectedIndex; // where the mark lands
    };
    const Case cases[] = {
        {'A', 10, 3, 10},  // 'A' always appends
        {'I', 10, 3, 4},   // after the current line
        {'I', 10, 9, 10},  // the current line is the last one
        {'I', 10, -1, 10}, // none chosen since a load: appended, not put at the top
        {'I', 10, 10, 10}, // past the end after "Delete": appended
        {'I', 0, -1, 0},   // an empty table
    };
    signature("4/4");
    for (const Case& c : cases) {
        lines(c.count);
        editor.state.CurrentTableLine = c.current;
        editor.InsertTimeMark(c.mode);
        ASSERT_EQ(editor.scriptTable.lineCount(), c.count + 1);
        EXPECT_TRUE(editor.scriptTable.line(c.expectedIndex).contains(": * 1\t"))
            << c.mode.toLatin1() << " " << c.current << ": " << editor.scriptTable.lines().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(TimeMarkWriters, RepReplacesTheCurrentLineOrAppends)
{
    signature("4/4");
    at(5, 1);
    struct Case {
        int current;
        QStringList expected; // "M" stands for the written mark
    };
    const Case cases[] = {
        {1, {"L0", "M", "L2"}},
        {2, {"L0", "L1", "L2", "M"}},  // the last line: appended
        {-1, {"L0", "L1", "L2", "M"}}, // no current line
        {3, {"L0", "L1", "L2", "M"}},  // past the end
    };
    for (const Case& c : cases) {
        lines(3);
        editor.state.CurrentTableLine = c.current;
        editor.replaceWithTimeMark();
        QStringList got = editor.scriptTable.lines();
        for (QString& line : got) {
            if (line.contains('*')) {
                // NNNNN: *, a blank, the mark, its tabs, "; bar,beat signature", no "TimeLine".
                EXPECT_TRUE(line.contains(QRegularExpression("^\\d{5}: \\*  17\t+; 5,1 4/4$")))
                    << line.toStdString();
                EXPECT_FALSE(line.contains("TimeLine"));
                line = "M";
            }
        }
        EXPECT_EQ(got, c.expected) << c.current;
    }
}

TEST_F(TimeMarkWriters, InsSelectsTheNewMark)
{
    signature("4/4");
    lines(10);
    editor.state.CurrentTableLine = 3;
    editor.insertTimeMarkAfter();
    EXPECT_TRUE(editor.scriptTable.line(4).contains(": * 1\t"));
    EXPECT_EQ(view.selected, 4);
    EXPECT_EQ(view.tableFocused, 1);

    editor.state.CurrentTableLine = -1;
    editor.insertTimeMarkAfter();
    EXPECT_TRUE(editor.scriptTable.line(11).contains(": * 1\t"));
    EXPECT_EQ(view.selected, 11);
}

TEST_F(TimeMarkWriters, DeleteUndoInsertCycle)
{
    lines(5);
    editor.state.CurrentTableLine = 2;
    editor.state.ReplaceTextLine = 2;
    editor.controls.replaceTextEnabled = true;

    editor.deleteOrPutBackLine();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"L0", "L1", "L3", "L4"}));
    EXPECT_EQ(editor.controls.deleteCaption, "Undo");
    EXPECT_EQ(editor.state.DeletedLinesBuffer, "L2");
    EXPECT_EQ(editor.state.CurrentTableLine, 4);
    EXPECT_EQ(editor.state.ReplaceTextLine, kNoReplaceLine);
    EXPECT_FALSE(editor.controls.replaceTextEnabled);
    EXPECT_EQ(view.selectionLength, 0);

    editor.deleteOrPutBackLine(); // "Undo": back at its old index
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"L0", "L1", "L2", "L3", "L4"}));
    EXPECT_EQ(editor.controls.deleteCaption, "Insert");

    editor.deleteOrPutBackLine(); // "Insert": one more copy at the same index
    EXPECT_EQ(editor.scriptTable.lines(), QStringList({"L0", "L1", "L2", "L2", "L3", "L4"}));
    EXPECT_EQ(editor.controls.deleteCaption, "Insert");

    // A click in the table moves the insertion point after the clicked line.
    view.line = 4;
    editor.clickTableLine();
    editor.deleteOrPutBackLine();
    EXPECT_EQ(editor.scriptTable.line(5), "L2");
}

TEST_F(TimeMarkWriters, DeleteWithoutACurrentLineDeletesNothing)
{
    for (int current : {-1, 5}) {
        lines(5);
        editor.controls.deleteCaption = QStringLiteral("Delete");
        editor.state.CurrentTableLine = current;
        editor.deleteOrPutBackLine();
        EXPECT_EQ(editor.scriptTable.lineCount(), 5);
        EXPECT_EQ(editor.controls.deleteCaption, "Delete");
        // And the second click has nothing to put back.
        editor.deleteOrPutBackLine();
        EXPECT_EQ(editor.scriptTable.lineCount(), 5);
    }
}

TEST_F(TimeMarkWriters, KillEmptyTimeMarks)
{
    struct Case {
        QStringList table;
        QStringList expected;
    };
    const Case cases[] = {
        // Of adjacent marks only the lowest stays, with its commands.
        {{"00001: * 1\t;1,1", "00002: * 2\t;1,2", "00003: * 3\t;1,3", "00004: 90 3C 64"},
         {"00003: * 3\t;1,3", "00004: 90 3C 64"}},
        // Marks and blank lines at the end go.
        {{"00004: 90 3C 64", "00005: * 5\t;2,1", "00006: * 6\t;2,2"}, {"00004: 90 3C 64"}},
        {{"00004: 90 3C 64", "00005: * 5", " "}, {"00004: 90 3C 64"}},
        // A "*" in a comment is no time mark.
        {{"00001: * 1", "00002: 90 3C 64 ;(*) marked", "00003: * 2", "00004: 80 3C 00"},
         {"00001: * 1", "00002: 90 3C 64 ;(*) marked", "00003: * 2", "00004: 80 3C 00"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        editor.scriptTable.setLines(c.table);
        editor.killEmptyTimeMarks();
        EXPECT_EQ(editor.scriptTable.lines(), c.expected) << c.table.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(TimeMarkWriters, FindFirstTimeMarkSetsBarBeatAndSetting)
{
    signature("4/4");
    editor.scriptTable.setLines({"00000: ~ 165 4/4\t;Beat size display", "00001: $ 1,9,3\t;Jump to time line: *9",
                                 "00002: * 17\t;5,1 4/4  TimeLine", "00003: * 21"});
    EXPECT_EQ(editor.FindFirstTimeMark(), 5);
    EXPECT_EQ(editor.controls.bar, 5);
    EXPECT_EQ(editor.controls.beat, 1);
    EXPECT_EQ(settings.FirstTimeMarkBar, 5);

    // "Auto" is switched to 4/4 to decode; no mark gives 0.
    editor.controls.timeSignature.itemIndex = -1;
    editor.scriptTable.setLines({"00001: * 6"});
    EXPECT_EQ(editor.FindFirstTimeMark(), 2);
    EXPECT_EQ(editor.controls.timeSignature.text(), "4/4");
    EXPECT_EQ(editor.controls.beat, 2);
    editor.scriptTable.setLines({"00001: 90 3C 64"});
    EXPECT_EQ(editor.FindFirstTimeMark(), 0);
}

} // namespace
} // namespace brenkolt::script
