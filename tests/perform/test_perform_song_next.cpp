// "Next song": stepping the grid to the next row with something to show, the
// end of the list, and the "Stop" button of internal playback.

#include "tests/perform/perform_song_fixture.h"

namespace brenkolt::test {
namespace {

// Bank rows only: SNR 1 A (score), 2 B (nothing linked), 3 C in "_FOREIGN_"
// (score), 4 D (score).
class NextSong : public PerformSongTest {
protected:
    void SetUp() override
    {
        PerformSongTest::SetUp();
        SongTableBuilder tables;
        for (const char* name : {"A", "B", "C", "D"}) {
            SongBank bank;
            bank.subDir = name == std::string_view("C") ? "_FOREIGN_" : "Pop";
            bank.file = QByteArray(name) + ".RGT";
            if (name != std::string_view("B"))
                bank.pdf = QByteArray(name) + ".pdf";
            tables.bank(bank);
            writeFile(QStringLiteral("pdf/%1.pdf").arg(QLatin1String(name)));
        }
        openTables(tables);
        database.setFilter(songdb::kRegBanksOnly);
        settings.setup.useSysEx = true;
    }

    QString performedBank() const { return state.PerformedSongKey.section(QLatin1Char(';'), 0, 0); }
};

TEST_F(NextSong, SkipsRowsWithoutDocumentsAndForeignBanks)
{
    goToSong(1);
    performer->performNextSong();
    EXPECT_EQ(performedBank(), QStringLiteral("D.RGT"));
    EXPECT_EQ(sentBytes(), QByteArray::fromHex("F0437301522603000000") + "USB1:/Regist/Pop/D.RGT"
                               + QByteArray::fromHex("00F7"));
    EXPECT_EQ(host.currentSongNo, QStringLiteral("4"));
    // The first row stepped to is analysed for the lists, the row taken by the performance.
    EXPECT_EQ(host.analysed, (QStringList{root + QStringLiteral("banks/Pop/B.RGT"),
                                          root + QStringLiteral("banks/Pop/D.RGT")}));
    // The pointer comes back inside the button: half its width, a third of its height.
    EXPECT_EQ(display.SavedMouseX, 745);
    EXPECT_EQ(display.SavedMouseY, 448);
    EXPECT_TRUE(display.NextSongButtonReset);
    EXPECT_EQ(state.SongSource, perform::kSourceMainGrid);
    EXPECT_TRUE(state.SongFromMainGrid);
    EXPECT_FALSE(host.nextSongEnabled);
    EXPECT_TRUE(host.bankColumnSelected);
}

TEST_F(NextSong, ShowEveryoneAndNoFileDisplayTakeTheNextRowButNeverAForeignOne)
{
    settings.setup.showEveryone = true; // Show everyone
    goToSong(1);
    performer->performNextSong();
    EXPECT_EQ(performedBank(), QStringLiteral("B.RGT"));
    performer->performNextSong();
    EXPECT_EQ(performedBank(), QStringLiteral("D.RGT"));

    settings.setup.showEveryone = false;
    settings.setup.noFileDisplay = true; // No file display
    host.nextSongEnabled = true;
    goToSong(1);
    performer->performNextSong();
    EXPECT_EQ(performedBank(), QStringLiteral("B.RGT"));
    EXPECT_TRUE(host.nextSongEnabled);
}

TEST_F(NextSong, EndOfTheListShowsTheNoteAndEnablesNavigationAgain)
{
    goToSong(4);
    performer->performNextSong(); // steps past D
    EXPECT_TRUE(state.PerformedSongKey.isEmpty());
    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("2410")});
    EXPECT_EQ(host.shown.constLast().ms, 2000);
    EXPECT_EQ(host.mainShows, 1);
    EXPECT_EQ(host.mainBroughtToFront, 1);
    EXPECT_TRUE(host.navigationEnabled);
    EXPECT_TRUE(sentBytes().isEmpty());

    // Already at the end: the note again, navigation never switched off.
    host.navigationDisabled = 0;
    performer->performNextSong();
    EXPECT_EQ(host.shownKeys(), (QStringList{QStringLiteral("2410"), QStringLiteral("2410")}));
    EXPECT_EQ(host.navigationDisabled, 0);
}

TEST_F(NextSong, ARefusalForAnOpenToolWindowLeavesNavigationOn)
{
    settings.setup.midiInput = true; // "Input": navigation off also stops the pedals
    host.toolWindowVisible = true;
    goToSong(1);
    performer->performNextSong();
    EXPECT_EQ(host.shownKeys(), QStringList{QStringLiteral("2450")});
    EXPECT_TRUE(state.PerformedSongKey.isEmpty());
    EXPECT_TRUE(sentBytes().isEmpty());
    EXPECT_TRUE(host.navigationEnabled);
}

TEST_F(NextSong, DoesNothingWhilePlaybackRunsOrTheSyncWindowIsOpen)
{
    goToSong(1);
    host.playbackRunning = true;
    performer->performNextSong();
    host.playbackRunning = false;
    host.syncOrCreateActive = true;
    performer->performNextSong();
    EXPECT_TRUE(state.PerformedSongKey.isEmpty());
    EXPECT_TRUE(host.shown.isEmpty());
    EXPECT_EQ(database.value("SNR"), QByteArray("1"));
}

TEST_F(NextSong, StopEndsPlaybackAndReshowsTheAudioLinkWindow)
{
    host.audioLinkVisible = true;
    host.playbackRunning = true;
    performer->stopInternalPlayback();
    EXPECT_FALSE(host.statusHelpShown);
    EXPECT_EQ(host.playbackStops, 1);
    EXPECT_EQ(host.playingFileName, QStringLiteral("*"));
    EXPECT_EQ(host.fileListSelectionsCleared, 1);
    EXPECT_EQ(host.audioLinkReshown, 1);
    EXPECT_FALSE(host.playbackRunning);
    EXPECT_EQ(host.mainShows + host.mainHides + host.navigationDisabled, 0); // nothing else
}

} // namespace
} // namespace brenkolt::test
