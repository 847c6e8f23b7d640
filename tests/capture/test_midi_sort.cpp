// "MIDI Sort" over tables built here: the category of each kind of line, the
// numbers, the headers and the sort, the refusals, and a second run.

#include "capture/midi_sort.h"

#include "voice_set_fixture.h"

#include "script/script_lines.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"

#include <QRegularExpression>

#include <stdexcept>

namespace brenkolt::capture::test {
namespace {

const QString kNotForThisScript = QStringLiteral("17296"); // only for MIDI or Style originals

class MidiSortTest : public VoiceSetFixture {
public:
    // The pump counts its calls, which lets the tests see that events were run during the sort.
    MidiSortTest() { editor.setEventPump(&pump); }
    void sortTable(const QStringList& table)
    {
        // Mode V is one that MidiSort accepts; O and a blank are refused, as the test of the
        // refusals shows.
        editor.state.ScriptSourceMode = QLatin1Char('V');
        editor.scriptTable.setLines(table);
        MidiSort(editor);
    }
    // The headers of the sixteen channels with their names.
    static QStringList headers(const QStringList& names)
    {
        // A header takes the first number of its block, 1000 * (channel + 1): channel 0 gets 01000
        // and channel 15 gets 16000. The channel in the text counts from 0.
        QStringList h;
        for (int ch = 0; ch < 16; ++ch)
            h << QStringLiteral("%1:  \t;*** Channel:%2 (%3) ***")
                     .arg(script::fiveDigitNumber(1000 * (ch + 1)))
                     .arg(ch)
                     .arg(names.at(ch));
        return h;
    }
    static QStringList names(bool partOrder)
    {
        // The order affects channels 1 to 3 alone: Left sits on channel 1 by default and on
        // channel 3 in part order, moving Right_2 and Right_3 down by one.
        return {QStringLiteral("Right_1"),
                partOrder ? QStringLiteral("Right_2") : QStringLiteral("Left"),
                partOrder ? QStringLiteral("Right_3") : QStringLiteral("Right_2"),
                partOrder ? QStringLiteral("Left") : QStringLiteral("Right_3"),
                QStringLiteral("Multipad_1"), QStringLiteral("Multipad_2"), QStringLiteral("Multipad_3"),
                QStringLiteral("Multipad_4"), QStringLiteral("Rhythm_1"), QStringLiteral("Rhythm_2"),
                QStringLiteral("Bass"), QStringLiteral("Chord_1"), QStringLiteral("Chord_2"), QStringLiteral("Pad"),
                QStringLiteral("Phrase_1"), QStringLiteral("Phrase_2")};
    }

    brenkolt::test::FakeEventPump pump;
};

// "U" for unsorted, channels in decimal, in the order they are numbered.
QString categoriesText(const SortCategories& s)
{
    QStringList given;
    // Entry 0 stands for the unsorted block and entry c + 1 for channel c, so entries 0 and 10
    // together read "U,9".
    if (s.given[0])
        given << QStringLiteral("U");
    for (int c = 0; c < 16; ++c) {
        if (s.given[std::size_t(c + 1)])
            given << QString::number(c);
    }
    return given.join(QLatin1Char(','));
}

TEST_F(MidiSortTest, EachStageGivesItsCategories)
{
    struct Case {
        const char* code;
        const char* text;
        const char* categories;
    };
    // Lower case code is accepted, and a code that is not hex gives no category at all. For
    // insertion lines the part comes from the comment, in part order: R2 is 1 and Left is 3. An XG
    // line for part 9 is given both "unsorted" and 9, while the same kind of line for part 2 is
    // given 2 alone.
    const Case cases[] = {
        // Channel messages by their status digit.
        {"913C64", "", "1"},
        {"F8", "", "8"},
        {"bf0764", "", "15"},
        {"9G", "", ""},
        // The part named in the comment of an insertion line.
        {"F043104C03040C00F7", ";SysExInsBlock[4]connectPart:R2", "1"},
        {"F043104C03010C7FF7", ";SysExDSP[1]disconnectPart:Left", "3"},
        // Part and harmony messages.
        {"F0437301500501012AF7", "", "U"},
        {"F043730150080003", "", "0"},
        {"F04373015008010300F7", "", "1"},
        {"F04373015008030000F7", "", "3"},
        {"F04373015008010464F7", "", "1"},
        {"F0437301510400", "", "0"},
        {"F04373015004037FF7", "", "3"},
        {"F0437301510802", "", "2"},
        // XG lines; only parts 0 to 3 keep out of "unsorted".
        {"F043104C08090700F7", "", "U,9"},
        {"F043104C08020700F7", "", "2"},
        {"F043104C030A0C03F7", "", "2"},
        {"F043104C03050C05F7", "", "U"},
        {"F043104C0A011500F7", "", "1"},
        {"F043104C0A051500F7", "", "U"},
        {"F043104C00007E00F7", "", "U"},
        {"F07E7F0901F7", "", "U"},
    };
    // The code and text are added to the failure output, since the cases have no names of their
    // own.
    for (const Case& k : cases)
        EXPECT_EQ(categoriesText(MidiSortCategories(QLatin1String(k.code), QLatin1String(k.text))),
                  QLatin1String(k.categories))
            << k.code << " " << k.text;
}

TEST_F(MidiSortTest, LinesAreNumberedInTheirBlocksUnderHeadersAndSortTheSameTwice)
{
    // The old numbers are neither in order nor unique to a block, and they play no part in the new
    // ones. The blank lines and the old "Part" header are there to be dropped, while the file line
    // has to stay on top. Two comments hold more than a plain text: one has a second semicolon,
    // and some lines have none at all.
    const QStringList table = {
        "-0000: ;File: Song.mid",
        "00001: F0 43 10 4C 00 00 7E 00 F7\t\t\t;SysEx XG Reset",
        "00012: 91 3C 64\t\t\t\t\t;Note on C3",
        "   ",
        "00013: B1 07 64",
        "00014: 90 3C 64\t;Note on",
        "00015: F0 43 73 01 50 08 01 04 64 F7\t;Part volume",
        "",
        "00016: F0 43 10 4C 08 09 07 00 F7",
        "00017: F8\t;Clock; of the song",
        "-0000: ;*** Part R1 file Pop.sty",
    };
    sortTable(table);

    const QStringList h = headers(names(false));
    // Numbers in a block start 5 after its header and follow the order of the input: 91 3C 64, B1
    // 07 64 and the part volume become 02005, 02006 and 02007. The XG line for part 9 appears
    // once, under channel 9 as 10005, although "unsorted" is among its categories. Headers of
    // channels without lines are still written, and the tabs before a comment are set anew.
    const QStringList expected = QStringList{
        "-0000: ;File: Song.mid",
        "00000:  \t;*** Unsorted commands ***",
        "00005: F0 43 10 4C 00 00 7E 00 F7\t\t\t;SysEx XG Reset",
        h[0],
        "01005: 90 3C 64\t\t\t\t\t\t;Note on",
        h[1],
        "02005: 91 3C 64\t\t\t\t\t\t;Note on C3",
        "02006: B1 07 64\t\t\t\t\t\t",
        "02007: F0 43 73 01 50 08 01 04 64 F7\t\t\t;Part volume"} + h.mid(2, 6) + QStringList{
        h[8],
        "09005: F8\t\t\t\t\t\t;Clock; of the song",
        h[9],
        "10005: F0 43 10 4C 08 09 07 00 F7\t\t\t"} + h.mid(10);
    EXPECT_EQ(lines(), expected);
    // No answer was prepared here, and the names come out in the order with Left on channel 1.
    EXPECT_EQ(view.questions, QStringList{QStringLiteral("17283")});
    EXPECT_EQ(c().tableHeight, 329);
    EXPECT_FALSE(c().clock.checked);
    EXPECT_FALSE(host.midiBlocked);
    // One change blocks MIDI input and the other gives it back; the flag alone would also be false
    // if it had never been blocked.
    EXPECT_EQ(host.blockChanges, 2);
    EXPECT_TRUE(view.tableVisible);
    EXPECT_FALSE(c().helpPictureVisible);
    EXPECT_TRUE(c().runLabelVisible);
    EXPECT_GE(pump.calls, 1);

    // The headers of the first run go, and come back with the same numbers.
    MidiSort(editor);
    // The whole table is compared again, so a header kept from the first run or a number that
    // moved on would show.
    EXPECT_EQ(lines(), expected);
}

TEST_F(MidiSortTest, YesNamesTheChannelsInPartOrder)
{
    // Has to be set before the sort, which asks its question on the way.
    view.answers = {true};
    sortTable({"00001: 92 3C 64"});
    const QStringList h = headers(names(true));
    EXPECT_EQ(lines().filter(QStringLiteral(";*** Channel:")), h);
    // Yes changes the names but not the place of a line: status 92 still goes to the block of
    // channel 2.
    EXPECT_TRUE(lines().contains(QStringLiteral("03005: 92 3C 64\t\t\t\t\t\t")));
}

TEST_F(MidiSortTest, FullBlockKeepsItsLastNumberAndEventsRunEveryTenLines)
{
    QStringList table;
    // The remainder keeps the key below 80, so each line is a proper note on channel 0; the keys
    // repeat after 128 lines, which means that equal codes must not be merged.
    for (int i = 0; i < 998; ++i)
        table << QStringLiteral("00001: 90 %1 64").arg(i % 128, 2, 16, QLatin1Char('0')).toUpper();
    sortTable(table);
    EXPECT_EQ(lines().filter(QRegularExpression(QStringLiteral("^01005: "))).size(), 1);
    EXPECT_EQ(lines().filter(QRegularExpression(QStringLiteral("^01999: "))).size(), 1);
    // 996 lines fit; the last two of the block share its last number.
    EXPECT_EQ(lines().filter(QRegularExpression(QStringLiteral("^02000: 90"))).size(), 3);
    EXPECT_GE(pump.calls, 100);
}

TEST_F(MidiSortTest, RefusalsLeaveTheTableAsItWas)
{
    struct Case {
        const char* what;
        QChar mode;
        QStringList table;
        QStringList messages;
    };
    // An empty table is left without any message, unlike the other three cases.
    const Case cases[] = {
        {"a one-touch setting", 'O', {"00001: 91 3C 64"}, {kNotForThisScript}},
        {"no script yet", ' ', {"00001: 91 3C 64"}, {kNotForThisScript}},
        {"control lines", 'V', {"00001: * 96\t;1,1", "00002: 91 3C 64"},
         {QStringLiteral("17297")}}, // control characters: no analysis
        {"an empty table", 'V', {}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The view is shared by the cases, so messages of the one before would be compared again.
        view.messages.clear();
        view.tableVisible = true;
        editor.state.ScriptSourceMode = k.mode;
        editor.scriptTable.setLines(k.table);
        MidiSort(editor);
        EXPECT_EQ(lines(), k.table);
        EXPECT_EQ(view.messages, k.messages);
        EXPECT_TRUE(view.tableVisible);
        // A refusal has to come before the question about the channel names and before MIDI input
        // is blocked. The counter is not reset between the cases, so 0 holds for them all.
        EXPECT_TRUE(view.questions.isEmpty());
        EXPECT_EQ(host.blockChanges, 0);
    }
}

// A window that fails while the lines are walked.
class FailingProgressView : public script::test::FakeScriptView {
public:
    // Position 0 passes, so the failure comes after the sort has begun its work. The call is not
    // handed on to the base class.
    void setProgress(int position) override
    {
        if (position == 1)
            throw std::runtime_error("the window failed");
    }
};

TEST_F(MidiSortTest, AFailureOnTheWayGivesKeyboardInputBack)
{
    FailingProgressView failing;
    editor.setView(&failing);
    editor.state.ScriptSourceMode = QLatin1Char('V');
    editor.scriptTable.setLines({"00001: 91 3C 64", "00002: 92 3C 64"});
    // EXPECT_THROW lets the test go on after a failure, so the checks below and the restoring of
    // the view at the end still run.
    EXPECT_THROW(MidiSort(editor), std::runtime_error);
    // The same state as after a complete sort: input blocked and given back, the table visible
    // again.
    EXPECT_EQ(host.blockChanges, 2);
    EXPECT_FALSE(host.midiBlocked);
    EXPECT_TRUE(failing.tableVisible);
    EXPECT_FALSE(c().helpPictureVisible);
    EXPECT_TRUE(c().runLabelVisible);
    // The failing view is local and ends with this test, while the editor belongs to the fixture
    // and lives longer; without this line it would be left with a pointer to a destroyed view.
    editor.setView(&view);
}

} // namespace
} // namespace brenkolt::capture::test
