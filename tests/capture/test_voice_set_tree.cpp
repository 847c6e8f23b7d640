// The voice-set tree's contents from a temporary YMS/VoiceSet, its one-time
// depth warning, and the selection its actions read.

#include "capture/voice_set_tree.h"

#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>

#include <gtest/gtest.h>

namespace brenkolt::capture {
namespace {

// Lists a temporary YMS/VoiceSet folder and flattens the result to text, each folder caption
// followed by its file names indented by two spaces, so that order and grouping are checked in one
// comparison. Paths and the depth warning are checked separately. The tree object remembers
// whether it has warned, so repeated listings must go through the same one. Reading a selection
// needs no tree: it works on the node texts and an index.
QStringList shown(const VoiceSetListing& listing)
{
    QStringList out;
    for (const VoiceSetFolderNode& folder : listing.folders) {
        out << folder.caption;
        for (const VoiceSetFileNode& file : folder.files)
            out << QStringLiteral("  ") + file.name;
    }
    return out;
}

TEST(VoiceSetTreeTest, FoldersAndFilesSortedEachNodeWithItsOwnPath)
{
    brenkolt::test::TempHome home;
    // Mixed case shows that sorting ignores it: b.YMS comes before Top.yms. The upper-case
    // extension counts, notes.txt does not, and A and Empty, which hold no voice-set file
    // themselves, get no node.
    for (const char* file : {"YMS/VoiceSet/Top.yms", "YMS/VoiceSet/b.YMS", "YMS/VoiceSet/Piano/Grand.yms",
                             "YMS/VoiceSet/Piano/alpha.yms", "YMS/VoiceSet/Piano/notes.txt",
                             "YMS/VoiceSet/Strings/Violin.yms", "YMS/VoiceSet/Strings/A/B/Deep.yms"})
        home.write(QString::fromLatin1(file), "00001: C0 05\r\n");
    QDir().mkpath(home.file(QStringLiteral("YMS/VoiceSet/Empty")));

    VoiceSetTree tree;
    const VoiceSetListing listing = tree.list(home.path());
    // [B] is placed by its own caption, not by its position below Strings.
    EXPECT_EQ(shown(listing), QStringList({QStringLiteral("[-]"), QStringLiteral("  b.YMS"),
                                           QStringLiteral("  Top.yms"), QStringLiteral("[B]"),
                                           QStringLiteral("  Deep.yms"), QStringLiteral("[Piano]"),
                                           QStringLiteral("  alpha.yms"), QStringLiteral("  Grand.yms"),
                                           QStringLiteral("[Strings]"), QStringLiteral("  Violin.yms")}));
    // "B" is no group of its own: its files keep the folder they are in.
    ASSERT_EQ(listing.folders.size(), 4);
    EXPECT_EQ(listing.folders.at(0).path, home.file(QStringLiteral("YMS/VoiceSet")));
    EXPECT_EQ(listing.folders.at(0).files.at(1).path, home.file(QStringLiteral("YMS/VoiceSet/Top.yms")));
    EXPECT_EQ(listing.folders.at(1).files.at(0).path, home.file(QStringLiteral("YMS/VoiceSet/Strings/A/B/Deep.yms")));

    EXPECT_EQ(listing.deepFolder, QDir::toNativeSeparators(home.file(QStringLiteral("YMS/VoiceSet/Strings/A/B/"))));
    EXPECT_FALSE(tree.depthWarningPending());
    EXPECT_TRUE(tree.list(home.path()).deepFolder.isEmpty()) << "once per program run";
}

TEST(VoiceSetTreeTest, NoFolderNoNodes)
{
    brenkolt::test::TempHome home;
    VoiceSetTree tree;
    const VoiceSetListing listing = tree.list(home.path());
    EXPECT_TRUE(listing.folders.isEmpty());
    EXPECT_TRUE(listing.deepFolder.isEmpty());
    // Nothing deep was found, so the one warning is still there for a later listing.
    EXPECT_TRUE(tree.depthWarningPending());
}

TEST(VoiceSetTreeTest, SelectionReadsTheNearestFolderNodeAbove)
{
    const QStringList nodes = {QStringLiteral("[-]"),     QStringLiteral("Top.yms"), QStringLiteral("[ Piano ]"),
                               QStringLiteral("Grand.yms"), QStringLiteral("[x].yms"), QStringLiteral("[]")};
    struct Case {
        int selected;
        const char* file;
        const char* group;
    };
    // Grand.yms at 3 finds [ Piano ] at 2 and gets its text without brackets and outer spaces. The
    // group is cut by position, first and last character, so [x].yms gives x].ym. The nodes fill
    // indexes 0 to 5; -1 and 6 lie outside and give two empty strings.
    const Case cases[] = {
        {1, "Top.yms", "-"},
        {3, "Grand.yms", "Piano"},
        {2, "[ Piano ]", "Piano"},
        {4, "[x].yms", "x].ym"}, // a name holding both brackets is its own group
        {5, "[]", ""},
        {-1, "", ""},
        {6, "", ""},
    };
    for (const Case& c : cases) {
        const VoiceSetSelection s = ReadVoiceSetSelection(nodes, c.selected);
        EXPECT_EQ(s.SelectedVoiceSetFile, QLatin1String(c.file)) << c.selected;
        EXPECT_EQ(s.SelectedVoiceSetGroup, QLatin1String(c.group)) << c.selected;
    }
    // The closing bracket alone is enough to count as folder text.
    EXPECT_TRUE(isVoiceSetFolderText(QStringLiteral("Odd].yms")));
    EXPECT_FALSE(isVoiceSetFolderText(QStringLiteral("Grand.yms")));
}

} // namespace
} // namespace brenkolt::capture
