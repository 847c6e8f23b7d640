// Effect-set files, the reset groups and the effect list.

#include "capture/effect_sets.h"
#include "tests/capture/sender_fixture.h"

#include <QDir>

namespace brenkolt::capture::test {
namespace {

class EffectSetTest : public SenderFixture {};

TEST_F(EffectSetTest, ResetGroupsSendTheirEntriesInOrder)
{
    // The group, the number of messages it sends, and the first and last of them in the compact
    // form that takeSent returns.
    struct Case {
        int group;
        int count;
        const char* first;
        const char* last;
    };
    // In the insertion messages the sixth byte is the block less one, and the highest block goes
    // first: blocks 1 to 5 run from 04 down to 00, and 1B is block 28. The full group is the other
    // three together, 5 + 8 + 15 = 28. A group number without entries sends nothing.
    const Case cases[] = {
        {kResetBlocks1To5, 5, "F043104C03040C7FF7", "F043104C03000C7FF7"},
        {kResetBlocks21To28, 8, "F043104C031B0C7FF7", "F043104C03140C7FF7"},
        {kResetBlocks6To20, 15, "F043104C03130C7FF7", "F043104C03050C7FF7"},
        {kResetSystemEffects, 5, "F043104C0201000000F7", "F043104C0201200000F7"},
        {kResetAllInsertions, 28, "F043104C031B0C7FF7", "F043104C03000C7FF7"},
        {5, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SendXgEffectResets(*selection, c.group);
        // Taking the messages also clears them, so each group is counted alone.
        const QStringList sent = takeSent();
        // Stops here on a wrong count, since first() and last() need a list that is not empty.
        ASSERT_EQ(sent.size(), c.count) << c.group;
        if (c.count > 0) {
            EXPECT_EQ(sent.first(), QString::fromLatin1(c.first)) << c.group;
            EXPECT_EQ(sent.last(), QString::fromLatin1(c.last)) << c.group;
        }
    }
}

TEST_F(EffectSetTest, AllSendsGroupsZeroTwoOne)
{
    for (int group : {kResetBlocks1To5, kResetBlocks6To20, kResetBlocks21To28})
        SendXgEffectResets(*selection, group);
    QStringList expected;
    // Entries count from 1 and the array from 0. The three runs are blocks 5 to 1, 20 to 6 and 28
    // to 21, each entry occurring once, so the order between the groups is checked along with that
    // inside them.
    for (int entry : {24, 25, 26, 27, 28, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 1, 2, 3, 4, 5, 6,
                      7, 8})
        expected << QString::fromLatin1(XgResetTable[size_t(entry - 1)]).remove(QLatin1Char(' ')).toUpper();
    EXPECT_EQ(takeSent(), expected);
}

TEST_F(EffectSetTest, FileSendsWhatStrippingLeavesAndSkipsBadLines)
{
    writeScript(QStringLiteral("YMS/EffectSet/Hall.yms"),
                {QStringLiteral("-0000: ~ Effect"), // odd once stripped: reported, skipped
                 QStringLiteral("00001: Reverb off F0 43 10 4C 02 01 00 00 00 F7\t\t;Reverb"),
                 QStringLiteral("00003: F0 43 10 4C 02 01 20 00 00 F7"), QStringLiteral("00004: B0 07 64"),
                 QStringLiteral("~ 0 4/4"), // no meaning here: odd, skipped
                 QStringLiteral("00005: F0 7E 7F 09 01 F7")});
    settings.NoGmXgReset = true; // not the player's filter: the reset is sent
    const foundation::UserMessage message =
        SendEffectSetFile(*selection, home.file(QStringLiteral("YMS/EffectSet/Hall.yms")));
    // Odd lines do not make the file fail: the returned message stays empty, and they are reported
    // through the selection's message handler instead.
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(takeSent(), (QStringList{QStringLiteral("F043104C0201000000F7"), QStringLiteral("F043104C0201200000F7"),
                                       QStringLiteral("B00764"), QStringLiteral("F07E7F0901F7")}));
    // One report for each of the two odd lines; the lines after them are still sent.
    EXPECT_EQ(senderMessages, (QStringList{QStringLiteral("2290"), QStringLiteral("2290")}));
}

TEST_F(EffectSetTest, MissingFilesAndEmptyListsGiveTheirTexts)
{
    const QString missing = home.file(QStringLiteral("YMS/EffectSet/None.yms"));
    // A missing effect file is named in the answer, but the missing .txt below gives no message at
    // all, so the ending is looked at as well.
    EXPECT_EQ(SendEffectSetFile(*selection, missing).key, QStringLiteral("2310!"));
    EXPECT_EQ(SendEffectSetFile(*selection, missing).p1, missing);
    EXPECT_TRUE(SendEffectSetFile(*selection, home.file(QStringLiteral("YMS/EffectSet/None.txt"))).isEmpty());

    EXPECT_TRUE(effectSetNames(home.path()).isEmpty());
    const foundation::UserMessage clearing = clearEffects(*selection, home.path());
    EXPECT_EQ(clearing.key, QStringLiteral("7705"));
    // The path is shown with the platform's own separators, so the expected text has to be
    // converted too.
    EXPECT_EQ(clearing.p1, QDir::toNativeSeparators(clearingEffectFile(home.path())));
    EXPECT_TRUE(takeSent().isEmpty());
}

TEST_F(EffectSetTest, ClearingFileIsSentWithoutResets)
{
    // The clearing file is looked for below WorkSt, apart from the sets in YMS/EffectSet.
    writeScript(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"),
                {QStringLiteral("00001: F0 43 10 4C 02 01 40 00 00 F7")});
    EXPECT_TRUE(clearEffects(*selection, home.path()).isEmpty());
    // Exactly the file's one message: a reset group sent ahead of it would show up here.
    EXPECT_EQ(takeSent(), QStringList{QStringLiteral("F043104C0201400000F7")});
}

TEST_F(EffectSetTest, EffectListHoldsYmsNamesOfAllSubFoldersSorted)
{
    for (const char* name : {"YMS/EffectSet/rooms/Zeta.YMS", "YMS/EffectSet/alpha.yms", "YMS/EffectSet/Beta.yms",
                             "YMS/EffectSet/notes.txt"})
        home.write(QString::fromLatin1(name), "00001: B0 07 64\r\n");
    // The order ignores case, as "alpha" would otherwise come after "Beta". The ending matches in
    // either case, and a file from a sub-folder appears by its bare name.
    EXPECT_EQ(effectSetNames(home.path()),
              (QStringList{QStringLiteral("alpha.yms"), QStringLiteral("Beta.yms"), QStringLiteral("Zeta.YMS")}));
}

} // namespace
} // namespace brenkolt::capture::test
