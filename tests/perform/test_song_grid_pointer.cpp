// Where a Playlist window lying over the main window goes when the pointer
// enters the song grid.

#include "perform/song_grid_pointer.h"

#include <gtest/gtest.h>

namespace brenkolt::perform {
namespace {

// Hands songGridEntered playlist frames set against one fixed main window and checks the position
// it proposes, where no value means that the playlist stays put.
struct PlaylistCase {
    const char* name;
    QRect playlist;
    int monitorTop;
    std::optional<QPoint> to;
};

// The main window's frame: left 300, top 200, 1096 x 600.
const QRect kMain(300, 200, 1096, 600);

TEST(SongGridPointer, APlaylistOverTheMainWindowMovesBesideIt)
{
    // The playlist's right edge goes 50 past the main window's: 300 + 1096 + 50 - 470 = 976. Its
    // top goes to 200 - 50 = 150, or to the monitor's top if that is lower down, as 180 is.
    const PlaylistCase cases[] = {
        {"well inside", QRect(400, 300, 470, 400), 0, QPoint(300 + 1096 + 50 - 470, 150)},
        {"5 pixels over each edge", QRect(295, 195, 1106, 610), 0, QPoint(300 + 1096 + 50 - 1106, 150)},
        {"6 pixels over the left edge", QRect(294, 300, 470, 400), 0, std::nullopt},
        {"below the main window", QRect(400, 700, 470, 400), 0, std::nullopt},
        {"not above the monitor's top", QRect(400, 300, 470, 400), 180, QPoint(300 + 1096 + 50 - 470, 180)},
    };
    for (const PlaylistCase& c : cases) {
        GridEnterFacts facts;
        facts.mainFrame = kMain;
        facts.playlistShown = true;
        facts.playlistFrame = c.playlist;
        facts.mainMonitorTop = c.monitorTop;
        EXPECT_EQ(songGridEntered(facts).playlistTo, c.to) << c.name;
    }
}

TEST(SongGridPointer, AHiddenPlaylistStays)
{
    // The frame is that of "well inside", so only playlistShown, left unset, keeps it from moving.
    GridEnterFacts facts;
    facts.mainFrame = kMain;
    facts.playlistFrame = QRect(400, 300, 470, 400);
    EXPECT_FALSE(songGridEntered(facts).playlistTo);
}

} // namespace
} // namespace brenkolt::perform
