// The playlists' viewer-link question over real banks: the viewer goes "OFF"
// where the memory lacks the link, and the note comes once per run, only when
// allowed and only while the Playlist window has a viewer chosen.

#include "foundation/settings.h"
#include "playlist/bank_memory_song_types.h"
#include "tests/support/bank_builder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::playlist {
namespace {

using test::bankNameItem;
using test::bankTextItem;

// Each test gets a fresh bank of two memories, the first with a text link and the second without,
// and its own object under test, so the note of one run is pending again at every start. The
// callbacks replace the viewer choice, the note and the beep, and keep what reached them for the
// checks.
class BankSongTypes : public ::testing::Test {
protected:
    BankSongTypes()
    {
        bank = dir.filePath(QStringLiteral("Song.RGT"));
        test::writeFileBytes(bank, test::BankBuilder::genos()
                                       .memory({bankNameItem("Text"), bankTextItem(57, "E:/Text/Song.txt")})
                                       .memory({bankNameItem("Plain")})
                                       .build());
        types.viewerChoice = [this] { return viewerChoice; };
        types.showNote = [this](const foundation::UserMessage& m) {
            notes << m.key + QLatin1Char(':') + m.p1;
            return false;
        };
        types.beep = [this] { ++beeps; };
    }
    // The call changes the viewer it is handed, so the helper passes its own copy and returns what
    // became of it: memory "1" leaves "TEXT" as it is, memory "2" turns it into "OFF".
    QString ask(const char* memory, const char* noteFlag, QString viewer = QStringLiteral("TEXT"))
    {
        types.GetMemorySongTypes(bank, QLatin1String(memory), QStringLiteral("TXT"), QLatin1String(noteFlag), viewer);
        return viewer;
    }

    QTemporaryDir dir;
    QString bank;
    foundation::Settings settings;
    BankMemorySongTypes types{settings};
    int viewerChoice = 1;
    QStringList notes;
    int beeps = 0;
};

TEST_F(BankSongTypes, AMissingLinkTurnsTheViewerOffWithOneNotePerRun)
{
    settings.setup.beep = true;
    EXPECT_EQ(ask("1", "1"), QStringLiteral("TEXT"));
    EXPECT_TRUE(notes.isEmpty());

    // Neither a note flag of "0" nor a window without a viewer may use up the note: the viewer
    // goes off both times, yet the note is still pending.
    EXPECT_EQ(ask("2", "0"), QStringLiteral("OFF"));
    viewerChoice = 0;
    EXPECT_EQ(ask("2", "1"), QStringLiteral("OFF"));
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_TRUE(types.SongLinkNotePending);

    viewerChoice = 2;
    EXPECT_EQ(ask("2", "1"), QStringLiteral("OFF"));
    EXPECT_EQ(ask("2", "1"), QStringLiteral("OFF"));
    // The second of the two equal calls stays silent.
    EXPECT_EQ(notes, QStringList{QStringLiteral("2201:2")});
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(types.SongLinkNotePending);
}

TEST_F(BankSongTypes, TheBeepFollowsSetup)
{
    settings.setup.beep = false;
    EXPECT_EQ(ask("2", "1"), QStringLiteral("OFF"));
    EXPECT_EQ(notes.size(), 1);
    EXPECT_EQ(beeps, 0);
}

} // namespace
} // namespace brenkolt::playlist
