// The beat display's time signature of a performed song: the bank name's mark,
// the script's size and the main window's box.

#include "perform/time_signature_choice.h"
#include "tests/perform/perform_song_fixture.h"

namespace brenkolt::test {
namespace {

using perform::BeatDisplayStep;

// Checks how the beat display gets its time signature, first through the choice alone and then
// through a whole performance. A table feeds ChooseTimeSignature a bank name, a script size, the
// box's item and two switches, and compares the result with the expected alert, code, items and
// display step. BankTimeSignatureMark, which cuts the mark out of a bank name, is tried
// separately. The fixture tests at the end perform a row and look at what the recording host was
// told, which covers the display being reshown and the box being put back.
struct SignatureCase {
    const char* bank;
    int scriptSize;
    int box;
    bool beatOn;
    bool shown;
    const char* alert;
    int code; // -1: left as it was
    int markIndex;
    int boxAfter;
    BeatDisplayStep display;
};

// Codes and item numbers are not the same thing: a mark of 12 gives code 12 but item 10, while 3,
// 4 and 6 have one number for both. At "Auto" a name without a usable mark, such as "Song.RGT" or
// "Song+x.RGT", falls back to 4, and "+1" gives code 0 and closes a shown display.
TEST(TimeSignatureChoice, TableOfMarksScriptsAndBoxes)
{
    const SignatureCase cases[] = {
        // "Beat On" with the box at "Auto": the mark chooses.
        {"Song+3.RGT", 9999, 0, true, false, "", 3, 3, 1, BeatDisplayStep::None},
        {"Song+12.RGT", 9999, 0, true, false, "", 12, 10, 1, BeatDisplayStep::None},
        {"Song+4.S917.RGT", 9999, 0, true, false, "", 4, 4, 1, BeatDisplayStep::None},
        {"Song+6.RGT", 9999, 0, true, true, "", 6, 6, 1, BeatDisplayStep::Reshow},
        {"Song.RGT", 9999, 0, true, false, "", 4, 4, 1, BeatDisplayStep::None},
        {"Song+x.RGT", 9999, 0, true, false, "", 4, 4, 1, BeatDisplayStep::None},
        {"Song+1.RGT", 9999, 0, true, true, "", 0, -1, 0, BeatDisplayStep::Close},
        // The script's size wins, and a different mark is reported.
        {"Song+6.RGT", 3, 0, true, false, "2301", 3, 6, 1, BeatDisplayStep::None},
        {"Song.RGT", 5, 0, true, false, "", 5, 4, 1, BeatDisplayStep::None},
        // A chosen signature: only compared, the last disagreement reported.
        {"Song+4.RGT", 9999, 3, true, false, "2302", -1, -1, 3, BeatDisplayStep::None},
        {"Song+3.RGT", 4, 3, true, false, "2304", -1, -1, 3, BeatDisplayStep::None},
        {"Song+3.RGT", 4, 4, true, false, "2301", -1, -1, 4, BeatDisplayStep::None},
        {"Song.RGT", 12, 10, true, false, "", -1, -1, 10, BeatDisplayStep::None},
        {"Song+12.RGT", 9999, 10, true, false, "", -1, -1, 10, BeatDisplayStep::None},
        {"Song+3.RGT", 4, 1, true, false, "", -1, -1, 1, BeatDisplayStep::None},
        // "Beat On" off: the box names nothing at "Auto".
        {"Song+3.RGT", 9999, 0, false, false, "", -1, -1, 0, BeatDisplayStep::None},
        {"Song+3.RGT", 4, 0, false, false, "2301", -1, -1, 0, BeatDisplayStep::None},
    };
    // EXPECT_EQ lets the loop go on after a failure, so the label has to say which row a message
    // belongs to.
    for (const SignatureCase& c : cases) {
        const QString label = QStringLiteral("%1 size %2 box %3 beat %4")
                                  .arg(QLatin1String(c.bank))
                                  .arg(c.scriptSize)
                                  .arg(c.box)
                                  .arg(c.beatOn ? 1 : 0);
        const perform::TimeSignatureChoice choice =
            perform::ChooseTimeSignature({QLatin1String(c.bank), c.scriptSize, c.box, c.beatOn, c.shown});
        EXPECT_EQ(choice.alert, QLatin1String(c.alert)) << qPrintable(label);
        // An unset code becomes -1 here, so a row expecting -1 demands that no new code was
        // chosen. Zero could not mark that, because "+1" really yields it.
        EXPECT_EQ(choice.BeatSignatureCode.value_or(-1), c.code) << qPrintable(label);
        EXPECT_EQ(choice.markIndex, c.markIndex) << qPrintable(label);
        EXPECT_EQ(choice.timeSignatureItem, c.boxAfter) << qPrintable(label);
        EXPECT_EQ(choice.beatDisplay, c.display) << qPrintable(label);
    }
}

TEST(TimeSignatureChoice, MarkIsTheTwoCharactersAfterThePlusCutAtADot)
{
    EXPECT_EQ(perform::BankTimeSignatureMark(QStringLiteral("Song+4.RGT")), QStringLiteral("4"));
    EXPECT_EQ(perform::BankTimeSignatureMark(QStringLiteral("Song+12.RGT")), QStringLiteral("12"));
    // The length ends this mark, not the dot: "12x" is cut to "12", while "4.RGT" stops at the dot
    // after one character.
    EXPECT_EQ(perform::BankTimeSignatureMark(QStringLiteral("Song+12x.RGT")), QStringLiteral("12"));
    EXPECT_EQ(perform::BankTimeSignatureMark(QStringLiteral("Song+")), QString());
    EXPECT_EQ(perform::BankTimeSignatureMark(QStringLiteral("Song.RGT")), QString());
}

class PerformSongSignature : public PerformSongTest {};

TEST_F(PerformSongSignature, ShownBeatDisplayIsRebuiltForTheBankAndTheBoxIsPutBack)
{
    SongTableBuilder tables;
    tables.bank("Pop", "Waltz+3.RGT");
    openTables(tables);
    settings.setup.beatOn = true;
    settings.BeatDisplayLeft = 40;
    settings.BeatDisplayTop = 60;
    performance.state.BeatDisplayShown = true;
    host.timeSignature = 0;
    host.beatDisplayOpen = true;
    goToSong(1);
    performer->performCurrentRow();

    EXPECT_EQ(BeatSignatureCode, 3);
    // Closed and shown again at its place; the display the user asked for
    // stays, with no second one at (0, 0).
    const QList<RecordingPerformHost::BeatDisplay> shownAt{{40, 60, 3, 0}};
    EXPECT_EQ(host.beatDisplays, shownAt);
    EXPECT_EQ(host.beatDisplayShownOverOpen, 0);
    // The box is moved to 3 for the performance and stands at 0 again at the end, so its final
    // value alone would not show the change; the host's list of set values does.
    EXPECT_TRUE(host.timeSignaturesSet.contains(3));
    EXPECT_TRUE(host.timeSignatureLocked);
    EXPECT_TRUE(performance.state.BeatDisplayShown);
    EXPECT_EQ(host.timeSignature, 0);
    EXPECT_TRUE(host.timeSignatureChoosable);
}

// The box names 3 and the bank's mark 4, the same clash as the table's "2302" row. The alert only
// informs: the bytes still go out and the user's item is kept.
TEST_F(PerformSongSignature, DisagreeingBoxIsReportedAndTheSongStillPerformed)
{
    SongTableBuilder tables;
    tables.bank("Pop", "Song+4.RGT");
    openTables(tables);
    settings.setup.beatOn = true;
    settings.setup.useSysEx = true;
    host.timeSignature = 3; // "3/4"
    goToSong(1);
    performer->performCurrentRow();
    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("2302")});
    EXPECT_FALSE(sentBytes().isEmpty());
    EXPECT_EQ(host.timeSignature, 3);
}

} // namespace
} // namespace brenkolt::test
