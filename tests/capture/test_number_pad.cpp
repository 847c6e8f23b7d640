// The number pad: selecting, assigning, clearing, its file and the bar's
// sections.

#include "capture/number_pad.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::capture::test {
namespace {

// clickKey answers true only when the clicked key is already the marked one, so playing takes two
// clicks in a row on the same key.
TEST(NumberPad, FirstClickSelectsSecondClickPlays)
{
    NumberPad pad;
    EXPECT_FALSE(pad.clickKey(3));
    EXPECT_EQ(pad.selectedKey(), 3);
    EXPECT_TRUE(pad.clickKey(3));
    EXPECT_FALSE(pad.clickKey(5)); // another key: selected, not played
    EXPECT_EQ(pad.markedKey(), 5);
    // Key 5 was marked just above. Once the selection is forgotten, the next click on it counts as
    // a first click again.
    pad.forgetSelection();
    EXPECT_FALSE(pad.clickKey(5));
}

TEST(NumberPad, AssigningRefusesWithoutSelectionAndTwiceTheSameScript)
{
    NumberPad pad;
    // Caption 0 is checked as well, because a missing selection must not be taken for key 0.
    EXPECT_FALSE(pad.assignScript(QStringLiteral("Intro.yms")));
    EXPECT_EQ(pad.caption(0), QStringLiteral("0:"));

    pad.clickKey(7);
    // The blanks around the name are trimmed before the caption is built. The section in the
    // returned change drops the extension and has no blank after the colon, unlike the sections
    // allSections gives after a load ("0: Intro").
    const std::optional<PadBarChange> change = pad.assignScript(QStringLiteral(" Intro.yms "));
    ASSERT_TRUE(change);
    EXPECT_EQ(pad.caption(7), QStringLiteral("7: Intro.yms"));
    EXPECT_EQ(change->key, 7);
    EXPECT_EQ(change->sections[7], QStringLiteral("7:Intro"));

    pad.clickKey(2);
    EXPECT_FALSE(pad.assignScript(QStringLiteral("Intro.yms"))); // already on key 7
    EXPECT_EQ(pad.caption(2), QStringLiteral("2:"));
}

TEST(NumberPad, ClearingOneKeyKeepsItSelectedButUnmarked)
{
    NumberPad pad;
    for (int key : {3, 4}) {
        pad.clickKey(key);
        pad.assignScript(QStringLiteral("S%1.yms").arg(key));
    }
    // The loop ends with key 4 selected, so clear() empties that key alone. Without a selection it
    // empties the whole pad, as checked further down.
    const PadBarChange one = pad.clear();
    EXPECT_FALSE(one.allKeys);
    EXPECT_EQ(one.key, 4);
    EXPECT_EQ(pad.caption(4), QStringLiteral("4:"));
    EXPECT_EQ(pad.caption(3), QStringLiteral("3: S3.yms"));
    // Mark and selection are separate: assignScript goes by the selected key, while clickKey
    // decides about playing by the marked one.
    EXPECT_EQ(pad.markedKey(), kNoPadKey);
    // The next assignment still goes to key 4; a click on it only marks it.
    ASSERT_TRUE(pad.assignScript(QStringLiteral("Outro.yms")));
    EXPECT_EQ(pad.caption(4), QStringLiteral("4: Outro.yms"));
    EXPECT_FALSE(pad.clickKey(4));

    pad.forgetSelection();
    EXPECT_TRUE(pad.clear().allKeys);
    for (int key = 0; key < kPadKeyCount; ++key)
        EXPECT_EQ(pad.caption(key), NumberPad::emptyCaption(key));
}

TEST(NumberPad, SaveWritesTenLinesAndLoadReadsThemBack)
{
    brenkolt::test::TempHome home;
    NumberPad pad;
    pad.clickKey(0);
    pad.assignScript(QStringLiteral("Intro.yms"));
    pad.clickKey(3);
    pad.assignScript(QStringLiteral("Ending.yms"));
    const QString path = home.file(QStringLiteral("NPS/Song.nps"));
    ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral("NPS"))));
    // The result is an error text, and an empty one means the file was written.
    EXPECT_TRUE(pad.saveNumberPadFile(path).isEmpty());
    // Each key has its line even when empty. An empty key is written as the bare digit and colon,
    // with no blank behind it, and lines end in CR LF.
    EXPECT_EQ(home.read(QStringLiteral("NPS/Song.nps")),
              QByteArray("0: Intro.yms\r\n1:\r\n2:\r\n3: Ending.yms\r\n4:\r\n5:\r\n6:\r\n7:\r\n8:\r\n9:\r\n"));

    NumberPad loaded;
    ASSERT_TRUE(loaded.LoadNumberPadFile(path));
    EXPECT_EQ(loaded.captions(), pad.captions());
    const PadBarChange bar = loaded.allSections();
    EXPECT_EQ(bar.sections[0], QStringLiteral("0: Intro"));
    EXPECT_EQ(bar.sections[1], QString()); // "1:" has no extension to lose
    EXPECT_EQ(bar.sections[3], QStringLiteral("3: Ending"));
}

TEST(NumberPad, LoadUsesTheFirstTenLinesAndKeepsKeysBeyondAShortFile)
{
    brenkolt::test::TempHome home;
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QByteArray::number(i % 10) + ": L" + QByteArray::number(i) + ".yms\n";
    home.write(QStringLiteral("NPS/Long.nps"), twelve);
    home.write(QStringLiteral("NPS/Short.nps"), "0: A.yms\r\n1: B.yms\r\n2: C.yms");

    NumberPad pad;
    ASSERT_TRUE(pad.LoadNumberPadFile(home.file(QStringLiteral("NPS/Long.nps"))));
    EXPECT_EQ(pad.caption(9), QStringLiteral("9: L9.yms"));
    EXPECT_EQ(pad.caption(0), QStringLiteral("0: L0.yms"));
    ASSERT_TRUE(pad.LoadNumberPadFile(home.file(QStringLiteral("NPS/Short.nps"))));
    EXPECT_EQ(pad.caption(2), QStringLiteral("2: C.yms"));
    // The short file has three lines, so keys 3 to 9 keep what the long file put there: loading
    // does not empty the pad first.
    EXPECT_EQ(pad.caption(3), QStringLiteral("3: L3.yms"));
    EXPECT_FALSE(pad.LoadNumberPadFile(home.file(QStringLiteral("NPS/None.nps"))));
    // A failed load leaves the captions of the previous one in place.
    EXPECT_EQ(pad.caption(0), QStringLiteral("0: A.yms"));
}

TEST(NumberPad, FailedSaveOverAnExistingFileLeavesItWhole)
{
    brenkolt::test::TempHome home;
    home.write(QStringLiteral("NPS/Old.nps"), "0: Keep.yms\r\n");
    NumberPad pad;
    {
        // A full disk: the new bytes do not fit.
        const brenkolt::test::FileSizeLimit fullDisk(8);
        // Ten empty captions of two characters plus CR LF make 40 bytes, well over the limit of 8.
        // The limit ends with this block, before the old content is read back.
        EXPECT_FALSE(pad.saveNumberPadFile(home.file(QStringLiteral("NPS/Old.nps"))).isEmpty());
    }
    EXPECT_EQ(home.read(QStringLiteral("NPS/Old.nps")), QByteArray("0: Keep.yms\r\n"));
}

TEST(NumberPad, ScriptListIsSortedAcrossSubFolders)
{
    brenkolt::test::TempHome home;
    for (const char* name : {"YMS/Scripts/b/Verse.yms", "YMS/Scripts/intro.YMS", "YMS/Scripts/Chorus.yms",
                             "YMS/Scripts/readme.txt"})
        home.write(QString::fromLatin1(name), "");
    // Only the bare file name is listed, not its sub-folder. Case is ignored in the extension and
    // in the order: by character code, "intro.YMS" would come after "Verse.yms".
    EXPECT_EQ(numberPadScriptNames(home.path()),
              (QStringList{QStringLiteral("Chorus.yms"), QStringLiteral("intro.YMS"), QStringLiteral("Verse.yms")}));
}

} // namespace
} // namespace brenkolt::capture::test
