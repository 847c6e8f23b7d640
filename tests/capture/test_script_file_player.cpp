// The script-file player on a temporary program folder and the loopback:
// lines in, messages out.

#include "capture/script_file_player.h"
#include "tests/capture/sender_fixture.h"

namespace brenkolt::capture::test {
namespace {

// The tests change fields of the inherited settings after the player is built and expect the next
// play to follow them. The sent messages, the sender's reports and the temporary folder also come
// from the base fixture.
class ScriptFilePlayerTest : public SenderFixture {
protected:
    // Plays lines written to YMS/Scripts/Test.yms; answers the sent messages
    // without the 28 resets in front, which it checks.
    QStringList play(const QStringList& lines)
    {
        writeScript(QStringLiteral("YMS/Scripts/Test.yms"), lines);
        lastMessage = player.SendYmsScriptFile(QStringLiteral("Test.yms"), QStringLiteral("Scripts"));
        QStringList sent = takeSent();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. With
        // fewer than 28 messages mid(28) is simply empty, so a broken reset run shows as a failed
        // check and not as a crash.
        EXPECT_EQ(sent.mid(0, 28), groupSent(kResetAllInsertions));
        return sent.mid(28);
    }

    // This initialiser runs after the base class is constructed but before SetUp, so get() hands
    // over whatever selection holds by then.
    ScriptFilePlayer player{settings, home.path(), selection.get()};
    // The player's own answer to the latest play. Empty does not mean that the whole file went
    // out: a refusal by the sender shows in senderMessages instead.
    foundation::UserMessage lastMessage;
};

TEST_F(ScriptFilePlayerTest, EmptyFileSendsTheInsertionResetsInTableOrder)
{
    EXPECT_TRUE(play({}).isEmpty());
    EXPECT_TRUE(lastMessage.isEmpty());
    const QStringList resets = groupSent(kResetAllInsertions);
    // Stops here on a wrong size, since at(22) below needs the entry. The checked entries fit a
    // block byte counting down from 1B (27) to 00: index 22 gives 27 - 22 = 5.
    ASSERT_EQ(resets.size(), 28);
    EXPECT_EQ(resets.first(), QStringLiteral("F043104C031B0C7FF7"));
    EXPECT_EQ(resets.at(22), QStringLiteral("F043104C03050C7FF7")); // entry 23's "7f" reaches the keyboard
    EXPECT_EQ(resets.last(), QStringLiteral("F043104C03000C7FF7"));
}

TEST_F(ScriptFilePlayerTest, MissingFileOrKeyWithoutScriptSendsNothingAndReports7216)
{
    struct Case {
        QString fileName;
        QString expectedTail;
    };
    const Case cases[] = {
        {QStringLiteral("Missing.yms"), QStringLiteral("YMS/Scripts/Missing.yms")},
        // A pad key without a script names the folder itself.
        {QStringLiteral("3:"), QStringLiteral("YMS/Scripts/")},
    };
    // The folder exists and holds a script, so both failures come from the name asked for; a
    // player falling back on another file would send this line.
    home.write(QStringLiteral("YMS/Scripts/Other.yms"), "00001: F0 43 10 4C 02 01 00 00 00 F7\r\n");
    for (const Case& c : cases) {
        // Called directly because play() expects the 28 resets in front. Here not even those may
        // go out, so the file has to be found before the first reset is sent.
        const foundation::UserMessage message = player.SendYmsScriptFile(c.fileName, QStringLiteral("Scripts"));
        EXPECT_EQ(message.key, QStringLiteral("7216")) << qPrintable(c.fileName);
        EXPECT_TRUE(message.p1.endsWith(c.expectedTail)) << qPrintable(message.p1);
        EXPECT_TRUE(takeSent().isEmpty()) << qPrintable(c.fileName);
    }
}

TEST_F(ScriptFilePlayerTest, LinesAreCutToTheirMessage)
{
    struct Case {
        const char* line;
        QStringList sent;
    };
    // The number with its colon, the comment from the semicolon on and the blanks and tabs are
    // cut: the first row is left with the 20 digits F043104C0201000000F7.
    const Case cases[] = {
        {"00012: F0 43 10 4C 02 01 00 00 00 F7\t\t;Reverb", {QStringLiteral("F043104C0201000000F7")}},
        {"00003: B0 07 64", {QStringLiteral("B00764")}},
        {"-0000: header line", {}},
        {"00001: FA", {QStringLiteral("FA")}}, // a lone byte after the number has two digits
        {"FA", {}},                             // two characters in all: skipped
        {"00004: C0 05 ;Program", {QStringLiteral("C005")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(play({QString::fromLatin1(c.line)}), c.sent) << c.line;
    }
}

TEST_F(ScriptFilePlayerTest, SystemResetsAreDroppedOnlyWithTheOption)
{
    // One reset has blanks and a comment, the other neither, so the option must recognise both
    // spellings. It leaves the 28 insertion resets alone, which play() still checks.
    const QStringList lines = {QStringLiteral("00000: F0 7E 7F 09 01 F7\t\t;GM on"),
                               QStringLiteral("00001: F043104C00007E00F7"), QStringLiteral("00002: 90 3C 64")};
    settings.NoGmXgReset = true;
    EXPECT_EQ(play(lines), QStringList{QStringLiteral("903C64")});
    settings.NoGmXgReset = false;
    EXPECT_EQ(play(lines), (QStringList{QStringLiteral("F07E7F0901F7"), QStringLiteral("F043104C00007E00F7"),
                                        QStringLiteral("903C64")}));
}

TEST_F(ScriptFilePlayerTest, TildeLineEndsPlaybackWith7215)
{
    // The tilde opens the line with no number before it: the player itself stops, and the third
    // line stays unsent.
    EXPECT_EQ(play({QStringLiteral("00001: B0 07 64"), QStringLiteral("~ 0 4/4"), QStringLiteral("00002: B0 07 10")}),
              QStringList{QStringLiteral("B00764")});
    EXPECT_EQ(lastMessage.key, QStringLiteral("7215"));
}

TEST_F(ScriptFilePlayerTest, BeatSizeLineIsRefusedBySenderAndEndsPlayback)
{
    // Behind a line number the tilde reaches the sender, which reports 2290; the player's answer
    // stays empty, unlike the 7215 for a line that begins with the tilde.
    const QStringList sent = play({QStringLiteral("00001: B0 07 64"),
                                   QStringLiteral("00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Screen:0,0,0,0"),
                                   QStringLiteral("00002: B0 07 10")});
    EXPECT_EQ(sent, QStringList{QStringLiteral("B00764")});
    EXPECT_TRUE(lastMessage.isEmpty());
    EXPECT_EQ(senderMessages, QStringList{QStringLiteral("2290")});
}

// A voice set made by "Create OTS" from a MIDI file keeps the song's tempo
// line: it is left out of what is sent, the rest of the set goes on, and only
// the first send of the session says so.
TEST_F(ScriptFilePlayerTest, AMetaEventOfTheSongIsLeftOutAndSaidOnce)
{
    const QStringList set = {QStringLiteral("-0000: Voice set B\xE4r & Co"),
                             QStringLiteral("00000: FF 51 03 07 A1 20\t;Tempo X  Byte FF 51 XX"),
                             QStringLiteral("00001: B0 07 64"), QStringLiteral("00002: FF 58 04 04 02 18 08"),
                             QStringLiteral("00003: C0 05")};
    for (int send = 0; send < 2; ++send) {
        // The set holds two meta events, so two sends leave out four lines for a single 22904.
        // Clearing the list lets the second round show its own reports alone.
        senderMessages.clear();
        EXPECT_EQ(play(set), (QStringList{QStringLiteral("B00764"), QStringLiteral("C005")})) << send;
        EXPECT_TRUE(lastMessage.isEmpty()) << send;
        EXPECT_EQ(senderMessages, send == 0 ? QStringList{QStringLiteral("22904")} : QStringList{}) << send;
    }
}

TEST_F(ScriptFilePlayerTest, OddLineEndsPlaybackAfterTheSendersReport)
{
    // "B0 07 6" leaves five digits, not a whole number of bytes. The valid second line is not sent
    // either.
    EXPECT_EQ(play({QStringLiteral("00001: B0 07 6"), QStringLiteral("00002: B0 07 10")}), QStringList{});
    EXPECT_EQ(senderMessages, QStringList{QStringLiteral("2290")});
}

TEST_F(ScriptFilePlayerTest, FileNameAfterColonAndSubFoldersWithBackslashesInAnyCase)
{
    writeScript(QStringLiteral("YMS/VoiceSet/Strings/Warm.YMS"), {QStringLiteral("00001: C1 30")});
    // The text up to the colon and the blank after it are dropped, the backslash separates
    // folders, and Warm.yms finds Warm.YMS.
    EXPECT_TRUE(player.SendYmsScriptFile(QStringLiteral("3: Warm.yms"), QStringLiteral("VoiceSet\\Strings")).isEmpty());
    EXPECT_EQ(takeSent().mid(28), QStringList{QStringLiteral("C130")});
    writeScript(QStringLiteral("YMS/VoiceSet/Bright.yms"), {QStringLiteral("00001: C1 31")});
    EXPECT_TRUE(player.SendYmsScriptFile(QStringLiteral("Bright.yms"), QStringLiteral("VoiceSet\\")).isEmpty());
    EXPECT_EQ(takeSent().mid(28), QStringList{QStringLiteral("C131")});
}

// Part volume 100 for part 1, then channel 2 volume 100.
const QString kPartLine = QStringLiteral("00001: F0 43 73 01 50 08 01 04 64 F7");

TEST_F(ScriptFilePlayerTest, ChannelVolumeAfterItsPartVolumeIsScaledBySlider)
{
    struct Case {
        int slider;
        QString channelLine;
        QString sent;
    };
    // The two volumes are multiplied and divided by 127: 100 * 100 / 127 = 78.7, rounded to 79
    // (4F), before the slider's share is added. Part 1 pairs with status B2, so B3 passes
    // unchanged.
    const Case cases[] = {
        {20, QStringLiteral("00002: B2 07 64"), QStringLiteral("B2075B")},  // 79 + 12
        {-20, QStringLiteral("00002: B2 07 64"), QStringLiteral("B20743")}, // 79 - 12
        {0, QStringLiteral("00002: B2 07 64"), QStringLiteral("B2074F")},
        {0, QStringLiteral("00002: B3 07 64"), QStringLiteral("B30764")}, // another part's channel
    };
    settings.AdjustVoiceVolume = QLatin1Char('1');
    for (const Case& c : cases) {
        settings.VoiceVolumeAdjust = c.slider;
        // Held volumes outlive a file, so without this a case could start with what the one before
        // it left behind.
        player.held() = HeldVolumes{};
        EXPECT_EQ(play({kPartLine, c.channelLine}), (QStringList{QStringLiteral("F043730150080104" "64F7"), c.sent}))
            << c.slider << qPrintable(c.channelLine);
    }
    // Sees the state left by the last case, whose channel did not match: the part 1 of kPartLine
    // is no longer held.
    EXPECT_EQ(player.held().HeldVolumePart, 255);
}

TEST_F(ScriptFilePlayerTest, ScalingEdgesAndTheOptionOff)
{
    settings.AdjustVoiceVolume = QLatin1Char('1');
    settings.VoiceVolumeAdjust = 0;
    // 5 and 10 give 0.39: below 2 becomes 1.
    EXPECT_EQ(play({QStringLiteral("F0 43 73 01 50 08 00 04 05 F7"), QStringLiteral("B1 07 0A")}).last(),
              QStringLiteral("B10701"));
    // Full volumes raised by 40 stay at 127.
    settings.VoiceVolumeAdjust = 40;
    EXPECT_EQ(play({QStringLiteral("F0 43 73 01 50 08 00 04 7F F7"), QStringLiteral("B1 07 7F")}).last(),
              QStringLiteral("B1077F"));
    // The slider still stands at 40 here, so an unchanged 64 shows that the option switches off
    // the scaling and the slider together.
    settings.AdjustVoiceVolume = QLatin1Char('0');
    EXPECT_EQ(play({kPartLine, QStringLiteral("B2 07 64")}).last(), QStringLiteral("B20764"));
}

TEST_F(ScriptFilePlayerTest, HeldVolumesCarryFromOneFileToTheNext)
{
    settings.AdjustVoiceVolume = QLatin1Char('1');
    settings.VoiceVolumeAdjust = 0;
    play({kPartLine});
    EXPECT_EQ(player.held().HeldPartVolume, 100);
    // This file has no part volume of its own; 4F can only come from the 100 held since the first
    // file. Using the pair clears both volumes.
    EXPECT_EQ(play({QStringLiteral("00001: B2 07 64")}), QStringList{QStringLiteral("B2074F")});
    EXPECT_EQ(player.held().HeldPartVolume, 0);
    EXPECT_EQ(player.held().HeldChannelVolume, 0);
}

} // namespace
} // namespace brenkolt::capture::test
