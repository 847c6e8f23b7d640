// "Check/Sort chords" on small chord lists: its refusals, the format error,
// the cleaning steps, the beat corrections with one, several (answered by a
// click on the beat display) and no position boxes, the releases it adds, the
// numbering, and a cancel that still renumbers.

#include "script_sort_fixture.h"

#include "script/chord_check.h"

#include <gtest/gtest.h>

namespace brenkolt::script::test {
namespace {

// Runs checkChords on short chord lists and compares the resulting lines, the messages and the
// state of the controls. SetUp turns on the chord recording layout and ticks the record box, so a
// test can see whether a run takes the tick away. A test first picks the allowed beats with allow
// and, where it expects a question, prepares the answer with clickMarkWhenAsked. That has to
// happen before check, which loads the list, makes the whole run and returns the lines passed
// through plain.
class ChordCheckTest : public SortFixture {
protected:
    void SetUp() override
    {
        SortFixture::SetUp();
        editor.SetChordRecordLayout(true);
        editor.controls.recordChords.checked = true;
    }
    // Beats count from 1 and the array from 0, so allow({1, 3}) sets entries 0 and 2. The array
    // has six entries, hence a beat must lie in 1 to 6.
    void allow(std::initializer_list<int> beats)
    {
        editor.controls.chordBeatAllowed.fill(false);
        for (int beat : beats)
            editor.controls.chordBeatAllowed[size_t(beat - 1)] = true;
    }
    QStringList check(const QStringList& lines)
    {
        editor.chordList.setLines(lines);
        editor.checkChords(false);
        return plain(editor.chordList.lines());
    }
    // Answers the next question on the beat display with a click on mark.
    void clickMarkWhenAsked(int mark)
    {
        // Calls that come while no question is open return early, so clicks counts answered
        // questions and not event calls.
        sortView.onEvents = [this, mark] {
            if (!editor.state.BeatButtonWaiting)
                return;
            beatLink.checkedMark = mark;
            editor.state.BeatButtonState = QStringLiteral(",");
            ++clicks;
        };
    }
    int clicks = 0;
};

TEST(ChordCheckNames, NoteNameOfHexUsesItsOwnOctavesAndH)
{
    EXPECT_EQ(NoteNameOfHex(QStringLiteral("3C")), QStringLiteral("C4"));
    // Hex 47 is 71; 71 / 12 gives 5 with remainder 11, the note H, and the octave is 5 - 1 = 4.
    EXPECT_EQ(NoteNameOfHex(QStringLiteral("47")), QStringLiteral("H4"));
    EXPECT_EQ(NoteNameOfHex(QStringLiteral("3")), QString());
    EXPECT_EQ(ChordNotesText({"00001: * 1 ;1,1", "00002: 90 3C 64", "00003: 90 40 64", "00004: * 5 ;2,1"}, 0),
              QStringLiteral(" E4-C4"));
}

TEST_F(ChordCheckTest, RefusalsLeaveTheListAndUntickRecordChords)
{
    const QStringList list{"00001: * 2 ;1,2", "00002: 90 3C 64"};
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool keypad;
        QString key;
    };
    const Case cases[] = {
        {"keypad", [] {}, true, "17213"},
        {"no beat display", [this] { beatLink.exists = false; }, false, "17214"},
        {"already asking", [this] { editor.controls.chordCheckCaption = QStringLiteral("Cancel"); }, false, "17214"},
        {"empty list", [this] { editor.chordList.clear(); }, false, "17215"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beatLink.exists = true;
        editor.controls.chordCheckCaption = QStringLiteral("Check/Sort chords ");
        editor.controls.recordChords.checked = true;
        editor.chordList.setLines(list);
        sortView.messages.clear();
        // Runs after the resets above, which would otherwise undo it, and before the copy of the
        // list, since one case empties that list.
        c.arrange();
        const QStringList before = editor.chordList.lines();
        editor.checkChords(c.keypad);
        EXPECT_EQ(sortView.messages, QStringList{c.key});
        EXPECT_EQ(editor.chordList.lines(), before);
        EXPECT_FALSE(editor.controls.recordChords.checked);
        EXPECT_TRUE(editor.state.ChordCheckStopped);
        EXPECT_EQ(editor.state.BeatButtonState, QStringLiteral(","));
    }
}

TEST_F(ChordCheckTest, AFormatErrorNamesItsLineAndChangesNothing)
{
    // The second line lacks its third byte. It stands at index 1 but is numbered 00007, so the
    // expected text proves that the message quotes the line's own number.
    const QStringList list{"00001: * 2 ;1,2", "00007: 90 3C", "00008: 90 40 64"};
    EXPECT_EQ(check(list), plain(list));
    EXPECT_EQ(sortView.shown, QStringList{"17216 00007:"});
    EXPECT_FALSE(editor.controls.recordChords.checked);
    EXPECT_TRUE(editor.controls.recordChords.enabled);
    EXPECT_TRUE(editor.controls.chordCheckVisible);
}

TEST_F(ChordCheckTest, OneBoxMovesEveryChordToItsBeatWithoutAsking)
{
    allow({1});
    clickMarkWhenAsked(0);
    // Marks count beats from the start: in 4/4, mark 7 is bar 2, beat 3, and with beat 1 as the
    // sole choice it becomes (2 - 1) * 4 + 1 = 5. Both forms of release, 90 with 00 and 80, come
    // out as 90 with 00 and Key Off.
    const QStringList out = check({"00001: * 2 ;1,2", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key On",
                                   "00004: * 7 ;2,3", "00005: 90 40 64 ;Key On", "00006: 80 40 00"});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(out, (QStringList{"00001: * 1 ;1,1 4/4 TimeLine", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key Off",
                                "00004: * 5 ;2,1 4/4 TimeLine", "00005: 90 40 64 ;Key On",
                                "00006: 90 40 00 ;Key Off"}));
    EXPECT_EQ(editor.controls.chordCheckCaption, QStringLiteral("Check/Sort chords"));
    EXPECT_TRUE(editor.controls.recordChords.enabled);
    EXPECT_EQ(editor.controls.searchText, QStringLiteral("New line numbers"));
}

TEST_F(ChordCheckTest, SeveralBoxesAskOnTheRedBeatDisplayAndTakeTheClickedBeat)
{
    allow({1, 3});
    clickMarkWhenAsked(4); // beat 3 of 4/4: marks 4 and 5
    // Beat 2 is not allowed and asks; mark 5 is beat 1 of bar 2 and passes, which makes one click.
    // Neither chord has a release, so one is added to each, before the next mark or at the end.
    const QStringList out = check({"00001: * 2 ;1,2", "00002: 90 3C 64 ;Key On", "00003: * 5 ;2,1",
                                   "00004: 90 3C 64 ;Key On"});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beatLink.checkedMarks.first(), 2); // the wrong beat shown first
    EXPECT_EQ(beatLink.colours.mid(0, 2), (QList<quint32>{0x0000FF, 0x00FFFFFF}));
    EXPECT_TRUE(beatLink.title.isEmpty() || beatLink.captions.contains(QStringLiteral("Bar:1 Ch: C4")));
    EXPECT_EQ(out, (QStringList{"00001: * 3 ;1,3 4/4 TimeLine", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key Off",
                                "00004: * 5 ;2,1 4/4 TimeLine", "00005: 90 3C 64 ;Key On",
                                "00006: 90 3C 00 ;Key Off"}));
    EXPECT_FALSE(editor.state.BeatButtonWaiting);
    EXPECT_EQ(editor.state.BeatButtonState, QStringLiteral("*"));
}

TEST_F(ChordCheckTest, NoBoxKeepsEveryBeatButRewritesTheMarks)
{
    allow({});
    // Seven lines lose marks 3 and 9 and the second press of 3C, then gain two releases: 7 - 3 + 2
    // = 6. The first press stays, with its 64.
    const QStringList out = check({"00001: * 2 ;1,2", "00002: 90 3C 64", "00003: * 3 ;1,3", "00004: * 6 ;2,2",
                                   "00005: 90 3C 64", "00006: 90 3C 7F", "00007: * 9 ;3,1"});
    // Empty marks and repeated presses are gone, a mark left last is removed.
    EXPECT_EQ(out, (QStringList{"00001: * 2 ;1,2 4/4 TimeLine", "00002: 90 3C 64", "00003: 90 3C 00",
                                "00004: * 6 ;2,2 4/4 TimeLine", "00005: 90 3C 64", "00006: 90 3C 00"}));
}

TEST_F(ChordCheckTest, ACancelStillRenumbersAndRestoresTheWindow)
{
    allow({1, 3});
    sortView.onEvents = [this] {
        if (editor.state.BeatButtonWaiting)
            editor.state.CancelWait = true;
    };
    // Numbers 11 to 14 become 1 to 4. Four lines go in and four come out, so the cancelled run has
    // added no releases, and the first chord stays on beat 2.
    const QStringList out = check({"00011: * 2 ;1,2", "00012: 90 3C 64", "00013: * 6 ;2,2", "00014: 90 40 64"});
    ASSERT_EQ(out.size(), 4);
    EXPECT_TRUE(out.at(0).startsWith(QStringLiteral("00001: * 2 ;1,2 4/4 TimeLine")));
    EXPECT_TRUE(out.at(3).startsWith(QStringLiteral("00004: 90 40 64")));
    EXPECT_TRUE(editor.controls.chordListVisible);
    EXPECT_TRUE(editor.controls.chordCheckVisible);
    EXPECT_EQ(editor.controls.chordCheckCaption, QStringLiteral("Check/Sort chords"));
    EXPECT_FALSE(editor.state.TableToolRunning);
}

TEST_F(ChordCheckTest, TheCheckShowsTheDisplayNarrowAndPutsItBack)
{
    allow({1});
    beatLink.rect = QRect(300, 400, 200, 28);
    check({"00001: * 1 ;1,1", "00002: 90 3C 64"});
    ASSERT_GE(beatLink.shows.size(), 2);
    EXPECT_EQ(beatLink.shows.first().width, 156);
    EXPECT_EQ(beatLink.shows.last().width, 200);
    EXPECT_TRUE(beatLink.moves.contains(QPoint(300, 400)));
    EXPECT_EQ(editor.state.BeatDisplayWidth, 156);
}

TEST_F(ChordCheckTest, PositionBoxesFollowTheBeatSize)
{
    // The number of boxes is not simply the upper figure: 2/4 gets four and 7/8 gets three.
    const std::pair<const char*, int> cases[] = {{"3/4", 3}, {"2/4", 4}, {"4/4", 4}, {"5/4", 5}, {"6/8", 6}, {"7/8", 3}};
    for (const auto& [signature, boxes] : cases) {
        SCOPED_TRACE(signature);
        editor.controls.timeSignature.selectText(QLatin1String(signature));
        // Ticking all six beforehand shows that the call itself resets the choice to beat 1.
        editor.controls.chordBeatAllowed.fill(true);
        editor.ShowChordPositionBoxes();
        EXPECT_EQ(editor.controls.chordBeatBoxes, boxes);
        EXPECT_EQ(editor.controls.chordBeatAllowed, (std::array<bool, 6>{true, false, false, false, false, false}));
    }
    editor.SetChordRecordLayout(false);
    EXPECT_FALSE(editor.controls.chordPositionsVisible);
    EXPECT_TRUE(editor.controls.sendCommandVisible);
    EXPECT_FALSE(editor.controls.chordCheckVisible);
}

} // namespace
} // namespace brenkolt::script::test
