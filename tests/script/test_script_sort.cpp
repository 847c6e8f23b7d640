// "Script sort" on small scripts, one behaviour each: the result of the whole
// sort against the table expected, the stops and their messages, and a
// recorded script that the player then runs on virtual beats.

#include "script_sort_fixture.h"

#include "script/script_sort_engine.h"

#include <gtest/gtest.h>

namespace brenkolt::script::test {
namespace {

// Loads a numbered script into the fixture's editor, runs the sort and compares the whole
// resulting table, so a wrong order, number or comment shows up as one list mismatch. Alerts and
// questions are collected in sortView, refusals in notes, and the tests read them back as a
// message number followed by its text. Answers to yes/no questions have to be queued in sortView
// before the sort starts. Editor, controls and view live as long as one test, so a test that sorts
// more than once clears the messages it wants to check afresh. The last test also drives the
// player with the table that the sort left behind.
const QString kLine0 = QStringLiteral("00000: ~ 0 4/4\t\t\t;Beat size display");
// The same line as it reads back from table(): the run of tabs before the comment has become one
// blank. Expected tables therefore begin with this form, while input uses the one with tabs.
const QString kPlainLine0 = QStringLiteral("00000: ~ 0 4/4 ;Beat size display");

class ScriptSort : public SortFixture {
protected:
    // Replaces only the script lines and then goes through the editor's own entry point. Controls,
    // chord list and queued answers set beforehand stay in force, which the chord list tests rely
    // on.
    QStringList sort(const QStringList& lines)
    {
        load(lines);
        editor.sortScript();
        return table();
    }
};

TEST(ScriptSortText, PassMarkersAndHexPairs)
{
    // The marker is cut out together with the blank after the colon, so the rest begins directly
    // at "00012:90". A text without a marker, or without the colon that the marker must follow,
    // comes back unchanged with an empty result.
    QString text = QStringLiteral("00012: -2 90 3C 7F");
    EXPECT_EQ(TakePassMarker(text), QStringLiteral("-2 "));
    EXPECT_EQ(text, QStringLiteral("00012:90 3C 7F"));
    QString plain = QStringLiteral("00012: 90 3C 7F ;Key-On");
    EXPECT_EQ(TakePassMarker(plain), QString());
    EXPECT_EQ(plain, QStringLiteral("00012: 90 3C 7F ;Key-On"));
    QString noColon = QStringLiteral("-2 90");
    EXPECT_EQ(TakePassMarker(noColon), QString());
    // A blank follows each pair, the last one included, so the result ends in a blank.
    EXPECT_EQ(SpaceHexPairs(QStringLiteral("903C7F")), QStringLiteral("90 3C 7F "));
}

TEST_F(ScriptSort, AStackedChordIsSplitIntoOneSortedLinePerNote)
{
    // A broken jump stops the sort before the chord is summarised, so the
    // table shows the split lines.
    EXPECT_EQ(sort({kLine0, "00001: * 5 ;2,1", "00002: 90 43 7F 00 90 3C 7F 00 90 40 7F ;chord beep", "00003: $ 1"}),
              (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00005: $ 1 ;", "00002: 90 3C 7F ;Key On/Off Beep",
                           "00003: 90 40 7F ;Key On/Off Beep", "00004: 90 43 7F ;Key On/Off Beep"}));
    EXPECT_EQ(sortView.shown, QStringList{"2923 $ 1"});
    EXPECT_EQ(editor.controls.searchText, QStringLiteral("Search"));
    EXPECT_TRUE(editor.controls.scriptSortEnabled);
    EXPECT_FALSE(editor.state.TableToolRunning);
}

TEST_F(ScriptSort, AStackedChordOnAnotherChannelRestoresTheTableAndTellsTheMainWindow)
{
    // The second note has status 91 while the first has 90. Such a chord is not split: the table
    // returns to its input, here even without the ";" that a completed sort adds to bare lines.
    const QStringList in{kLine0, "00001: * 5 ;2,1", "00002: 90 3C 7F 00 91 40 7F ;chord", "00003: 91 30 64"};
    EXPECT_EQ(sort(in), plain(in));
    EXPECT_EQ(sortView.mainWindowMessages,
              QStringList{"2922"});
    EXPECT_TRUE(sortView.tableVisible);
}

TEST_F(ScriptSort, EachSectionTakesItsFixedOrderOfKinds)
{
    // The input runs almost backwards, so a kind left in place would show. Within the section of
    // mark 5 the order is: marker -1, jump, note-ons, controller, marker -2, beat line, beat line
    // with wait, note-offs, wait. Only the 90 and 80 notes are joined and named; 91 30 64 and 81
    // 30 00 stay single lines with a bare ";".
    EXPECT_EQ(sort({kLine0, "00001: * 5 ;2,1", "00002: % 2", "00003: 81 30 00", "00004: 80 40 00",
                    "00005: # 300,200 % 1", "00006: # 300,200", "00007: B0 07 64", "00008: 91 30 64",
                    "00009: 90 40 7F", "00010: 90 3C 7F", "00011: $ 1,5,1", "00012: -1 B0 07 10", "00013: 80 3C 00",
                    "00014: -2 B0 07 20", "00015: * 9 ;3,1"}),
              (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00002: -1 B0 07 10 ;", "00003: $ 1,5,1 ;",
                           "00004: 90 3C 7F 90 40 7F ;Note On C3-E3", "00005: 91 30 64 ;", "00006: B0 07 64 ;",
                           "00007: -2 B0 07 20 ;", "00008: # 300,200 ;", "00009: # 300,200 % 1 ;",
                           "00010: 80 3C 00 80 40 00 ;Note Off C3-E3", "00011: 81 30 00 ;", "00012: % 2 ;",
                           "00013: * 9 ;3,1"}));
}

TEST_F(ScriptSort, DuplicatesWaitsAndWaitsInsideControlLines)
{
    // Of the waits 1 and 2 only the 2 remains. The "% 2" inside the beat line is taken out because
    // the section has the same wait on its own line; in the test above, "% 1" stays beside "% 2".
    // The last "% 2" survives since it belongs to another section, mark 9.
    EXPECT_EQ(sort({kLine0, "00001: * 5 ;2,1", "00002: B0 07 64", "00003: B0 07 64", "00004: % 1", "00005: % 2",
                    "00006: # 100,200 % 2 ;x", "00007: * 9 ;3,1", "00008: % 2 ;x"}),
              (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00002: B0 07 64 ;", "00003: # 100,200 ;x",
                           "00004: % 2 ;", "00005: * 9 ;3,1", "00006: % 2 ;x"}));
}

TEST_F(ScriptSort, PageTurnsMergeIntoTheBeatLine)
{
    // With two page turns in one section the lower page wins, so 2 and 3 give "> 2". A page 0 is
    // raised to 1 when it joins its beat line.
    EXPECT_EQ(sort({kLine0, "00001: * 5 ;2,1", "00002: # 100,200", "00003: # >2", "00004: # >3", "00005: * 9 ;3,1",
                    "00006: # >0", "00007: # 50,60"}),
              (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00002: # 100,200 > 2 ;", "00003: * 9 ;3,1",
                           "00004: # 50,60 > 1 ;"}));
}

TEST_F(ScriptSort, ChordSummariesFollowPassMarkersAndStandWhereTheirFirstNoteStood)
{
    struct Case {
        const char* name;
        QStringList in;
        QStringList out;
    };
    // In the first case C3 and E3 would share one line if the markers were equal. In the second,
    // the note-offs for 3C and 40 come before their note-ons, but over the whole script each note
    // has one on and one off, so no imbalance is reported.
    const Case cases[] = {
        {"a change of marker starts a new line",
         {kLine0, "00001: * 5 ;2,1", "00002: -1 90 3C 7F", "00003: -2 90 40 7F", "00004: -1 80 3C 00",
          "00005: -2 80 40 00"},
         {kPlainLine0, "00001: * 5 ;2,1", "00002: -1 90 3C 7F ;Note On C3", "00003: -2 90 40 7F ;Note On E3",
          "00004: -1 80 3C 00 ;Note Off C3", "00005: -2 80 40 00 ;Note Off E3"}},
        {"a section of note-offs only",
         {kLine0, "00001: * 5 ;2,1", "00002: 80 3C 00", "00003: 80 40 00", "00004: * 9 ;3,1", "00005: 90 43 7F",
          "00006: 90 3C 7F", "00007: 90 40 7F", "00008: * 13 ;4,1", "00009: 80 43 00"},
         {kPlainLine0, "00001: * 5 ;2,1", "00002: 80 3C 00 80 40 00 ;Note Off C3-E3", "00003: * 9 ;3,1",
          "00004: 90 3C 7F 90 40 7F 90 43 7F ;Note On C3-E3-G3", "00005: * 13 ;4,1", "00006: 80 43 00 ;Note Off G3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sort(c.in), c.out);
        EXPECT_TRUE(sortView.shown.isEmpty()) << qPrintable(sortView.shown.join(QLatin1Char('|')));
    }
}

TEST_F(ScriptSort, MissingBarsAreFilledOnlyWhenThePlayerSaysYes)
{
    const QStringList in{kLine0, "00001: * 5 ;2,1", "00002: # 100,200", "00003: * 9 ;3,1", "00004: * 21 ;6,1",
                         "00005: * 33 ;9,1"};
    // One answer is queued and one question expected, although there are two gaps: 9 to 21 and 21
    // to 33. The yes given at mark 21 also covers the second gap. In 4/4 the new marks lie 4 beats
    // apart, giving 13 and 17, then 25 and 29.
    sortView.answers = {true};
    EXPECT_EQ(sort(in), (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00002: # 100,200 ;", "00003: * 9 ;3,1",
                                     "00004: * 13 ;3,1 4/4 TimeLine", "00005: * 17 ;4,1 4/4 TimeLine",
                                     "00006: * 21 ;6,1", "00007: * 25 ;6,1 4/4 TimeLine",
                                     "00008: * 29 ;7,1 4/4 TimeLine", "00009: * 33 ;9,1"}));
    EXPECT_EQ(sortView.questions, QStringList{"17273 * 21"});

    sortView.questions.clear();
    sortView.answers = {false};
    EXPECT_EQ(sort(in), plain({kLine0, "00001: * 5 ;2,1", "00002: # 100,200 ;", "00003: * 9 ;3,1",
                               "00004: * 21 ;6,1", "00005: * 33 ;9,1"}));
    EXPECT_EQ(sortView.questions, QStringList{"17273 * 21"});
}

TEST_F(ScriptSort, JumpsAreRenumberedAndPointAtTheLinesOfTheirTargets)
{
    editor.state.JumpLineCount = 2;
    EXPECT_EQ(sort({kLine0, "00001: * 5 ;2,1", "00002: -1 $ 3,9,0 ;back", "00003: * 9 ;3,1",
                    "00004: $ 7,13,0 > 0", "00005: * 17 ;5,1", "00006: $ 9,5,0 > 2"}),
              (QStringList{kPlainLine0, "00001: * 5 ;2,1", "00002: -1 $ 1,9,3 ;back", "00003: * 9 ;3,1",
                           "00004: $ 2,13,0 < 0 ;", "00005: * 17 ;5,1", "00006: $ 3,5,1 > 2 ;"}));
    // This is the highest number found before renumbering, not the new highest, 3.
    EXPECT_EQ(editor.state.MaxJumpNumber, 9);
}

TEST_F(ScriptSort, JumpErrorsStopTheSort)
{
    struct Case {
        const char* name;
        QString jump;
        QString alert;
    };
    const Case cases[] = {
        {"no comma after the number", "$ 1", "2923 $ 1"},
        {"no comma after the target", "$ 1,5", "2923 $ 1,5"},
        {"a target that is no number", "$ 1,x,0", "2924 00002: $ 1,x,0;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view keeps the alerts of earlier cases, so without this the second case would
        // compare two entries with one.
        sortView.shown.clear();
        sort({kLine0, "00001: * 5 ;2,1", "00002: " + c.jump});
        EXPECT_EQ(sortView.shown, QStringList{c.alert});
        EXPECT_FALSE(editor.state.TableToolRunning);
    }

    QStringList many{kLine0};
    for (int j = 1; j <= 21; ++j)
        many << QStringLiteral("%1: * %2").arg(2 * j - 1, 5, 10, QLatin1Char('0')).arg(4 * j + 1)
             << QStringLiteral("%1: $ %2,5,0").arg(2 * j, 5, 10, QLatin1Char('0')).arg(j);
    sortView.shown.clear();
    sort(many);
    EXPECT_EQ(sortView.shown, QStringList{"2925"});
}

TEST_F(ScriptSort, UnbalancedChordsNameTheLastBalancedTime)
{
    // Note 3C is switched on and off within mark 5, so the count is even again when mark 9 is
    // reached. Note 40 then stays on to the end, and the message names mark 9 as the last point in
    // balance.
    sort({kLine0, "00001: * 5 ;2,1", "00002: 90 3C 7F", "00003: 80 3C 00", "00004: * 9 ;3,1", "00005: 90 40 7F",
          "00006: * 13 ;4,1"});
    EXPECT_EQ(sortView.shown, QStringList{"17265 * 9 ;3,1"});
    EXPECT_FALSE(editor.state.TimeMarkTable.size() > 1);
}

TEST_F(ScriptSort, ANoteOffSummaryThatWouldGrowTooLongStopsTheSort)
{
    QStringList in{kLine0, "00001: * 5 ;2,1"};
    // The notes run from 30 to 4C hex, numbered from 00002. The upper case matters for values such
    // as 3A, which arg() writes with small letters.
    for (int note = 0; note < 29; ++note)
        in << QStringLiteral("%1: 80 %2 00").arg(note + 2, 5, 10, QLatin1Char('0')).arg(0x30 + note, 0, 16).toUpper();
    sort(in);
    EXPECT_EQ(sortView.shown, QStringList{"17264"});
    // The 28 notes read before the stop stand as their summary, the last one as it was.
    const QStringList out = table();
    ASSERT_EQ(out.size(), 4);
    // The summary still has the number 00000, as the stop comes before the renumbering.
    EXPECT_TRUE(out.at(2).startsWith(QStringLiteral("00000: 80 30 00 80 31 00"))) << qPrintable(out.at(2));
    EXPECT_TRUE(out.at(2).contains(QStringLiteral(";Note Off C2-C#2-D2")));
    EXPECT_TRUE(out.at(3).contains(QStringLiteral("80 4C 00")));
    EXPECT_FALSE(editor.state.TableToolRunning);
}

TEST_F(ScriptSort, TwoBeatLinesInARowAreReportedAndNoRepetitionListIsBuilt)
{
    sort({kLine0, "00001: * 5 ;2,1", "00002: # 100,200", "00003: # 120,200", "00004: * 9 ;3,1"});
    // The timeline error comes first and the second message follows from it. The search field is
    // left holding the faulty mark instead of its usual "Search", so that the search button leads
    // straight there.
    EXPECT_EQ(sortView.shown, (QStringList{"17285 * 5", "17211"}));
    EXPECT_EQ(editor.controls.commandLine,
              QStringLiteral("Error in the timeline >>     * 5 ,  To go to error position press \"Start search\" button"));
    EXPECT_EQ(editor.controls.searchText, QStringLiteral("* 5"));
    EXPECT_EQ(editor.state.TimeMarkTable, QStringList{QString()});
}

TEST_F(ScriptSort, TheQuietRunBuildsTheRepetitionList)
{
    sort({kLine0, "00001: * 1 ;1,1", "00002: B0 07 64", "00003: * 5 ;2,1", "00004: $ 1,1,0", "00005: * 9 ;3,1"});
    EXPECT_TRUE(editor.state.RepetitionListBuilt);
    // Mark 1 is played in passes 1 and 2, mark 5 in pass 1 with its jump (128 + 1).
    ASSERT_EQ(editor.state.TimeMarkTable, (QStringList{"", "*1", "*5", "*9"}));
    EXPECT_EQ(editor.state.TimeMarkPassTable.at(1)[0], 1);
    EXPECT_EQ(editor.state.TimeMarkPassTable.at(1)[1], 2);
    EXPECT_EQ(editor.state.TimeMarkPassTable.at(2)[0], 129);
    EXPECT_TRUE(sortView.shown.isEmpty()) << qPrintable(sortView.shown.join(QLatin1Char('|')));

    // A jump that always jumps never lets the walk reach the end.
    sort({kLine0, "00001: * 1 ;1,1", "00002: * 5 ;2,1", "00003: $ 0,1,0"});
    EXPECT_EQ(sortView.shown, QStringList{"17212 2500"});
}

TEST_F(ScriptSort, RefusalsLeaveEverythingAsItWas)
{
    load({"00001: B0 07 64"});
    editor.chordList.setLines({"00001: 90 3C 64"});
    editor.sortScript();
    EXPECT_EQ(notes.notes, QStringList{"17258 5000"});
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00001: B0 07 64"});

    notes.notes.clear();
    // With the chord list emptied, the checked clock is the only thing left that can cause the
    // second refusal.
    editor.chordList.clear();
    editor.controls.clock.checked = true;
    editor.sortScript();
    EXPECT_EQ(notes.notes, QStringList{"17259 5000"});
    EXPECT_TRUE(editor.controls.clock.checked);
    EXPECT_TRUE(sortView.tableVisible);
    EXPECT_FALSE(editor.state.TableToolRunning);
}

TEST_F(ScriptSort, AChordListNotTakenOverStaysAsItWas)
{
    const QStringList chords{"00001: * 5 ;2,1", "00002: 90 3C 64 ;Key On"};
    editor.chordList.setLines(chords);
    editor.controls.recordChords.checked = true;
    // The question appears only while the chord list is showing. In the hidden round the queued no
    // is not used, and the list is visible after the run all the same.
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        editor.controls.chordListVisible = shown;
        sortView.answers = {false};
        sortView.questions.clear();
        sort({kLine0, "00001: * 5 ;2,1", "00002: B0 07 64"});
        EXPECT_EQ(sortView.questions, shown ? QStringList{"17284"} : QStringList{});
        EXPECT_EQ(editor.chordList.lines(), chords);
        EXPECT_TRUE(editor.controls.recordChords.checked);
        EXPECT_TRUE(editor.controls.chordListVisible);
    }
}

TEST_F(ScriptSort, AChordListTakenOverIsSortedIntoTheTable)
{
    editor.chordList.setLines({"00001: * 5 ;2,1", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key Off"});
    editor.controls.chordListVisible = true;
    sortView.answers = {true};
    // The chord lines keep their own time mark, so they land behind mark 1. A note-on with
    // velocity 0 counts as a note-off: 90 3C 00 is named so and gets a separate line.
    EXPECT_EQ(sort({kLine0, "00001: * 1 ;1,1", "00002: B0 07 64"}),
              (QStringList{kPlainLine0, "00001: * 1 ;1,1", "00002: B0 07 64 ;", "00003: * 5 ;2,1",
                           "00004: 90 3C 64 ;Note On C3", "00005: 90 3C 00 ;Note Off C3"}));
    EXPECT_TRUE(editor.chordList.isEmpty());
    EXPECT_FALSE(editor.controls.recordChords.checked);
    EXPECT_FALSE(scriptHost.midiBlocked);
    // At least two changes are needed to show that MIDI was blocked during the run and released
    // again; the flag alone would also be false if nothing had happened.
    EXPECT_GE(scriptHost.blockChanges, 2);
}

TEST_F(ScriptSort, TheStepsShowTheirNamesInTheSearchField)
{
    load({kLine0, "00001: * 5 ;2,1", "00002: B0 07 64"});
    // The engine is run directly because the step names are read from the object afterwards.
    // Chords are split before duplicates are deleted and joined only after that, so duplicates are
    // compared note by note. Trailing blanks in the names count in the comparison.
    ScriptSortEngine engine(editor);
    engine.run();
    EXPECT_EQ(engine.stepNames,
              (QStringList{"Sort list", "Delete empty lines", "Update numbering", "Split chord line", "Sort list",
                           "Sort list", "Delete duplicate entries", "Sort list", "Sort list",
                           "Delete duplicate entries", "Compress pages and bar", "Summarize chords ",
                           "Delete empty time lines ", "Timestamp and \"#\"", "Renumber", "Create repetition list"}));
}

TEST_F(ScriptSort, ARecordedScriptIsSortedAndThenPlayedOnTheBeats)
{
    // Recorded as a player would: marks appended with their lines, a later
    // section first, a stacked chord, a page turn apart from its beat line.
    sort({kLine0, "00001: * 5 ;2,1", "00002: # 300,200", "00003: 90 3C 64 00 90 40 64", "00004: B0 07 50",
          "00005: * 1 ;1,1", "00006: # 100,200", "00007: C0 05", "00008: * 5 ;2,1", "00009: # >1",
          "00010: 80 3C 00 80 40 00", "00011: * 9 ;3,1", "00012: B0 07 70"});
    EXPECT_EQ(table(), (QStringList{kPlainLine0, "00001: * 1 ;1,1", "00002: C0 05 ;", "00003: # 100,200 ;",
                                    "00004: * 5 ;2,1", "00005: 90 3C 64 90 40 64 ;Note On C3-E3",
                                    "00006: B0 07 50 ;", "00007: # 300,200 > 1 ;",
                                    "00008: 80 3C 00 80 40 00 ;Note Off C3-E3", "00009: * 9 ;3,1",
                                    "00010: B0 07 70 ;"}));
    // Empties the record of sent MIDI, so that only what the beats send is compared below.
    takeSent();
    // The keyboard's beats: each plays its section.
    QStringList played;
    for (int beat = 1; beat <= 9; ++beat) {
        // The counter has to be set before the tick, which plays the section for that beat. Beats
        // without a mark, such as 2 to 4, add nothing, and neither do the "#" lines.
        counters.setBeatCounter(beat);
        runner().ScriptBeatTick();
        played << takeSent();
    }
    EXPECT_EQ(played, (QStringList{"C0 05", "90 3C 64 90 40 64", "B0 07 50", "80 3C 00 80 40 00", "B0 07 70"}));
}

} // namespace
} // namespace brenkolt::script::test
