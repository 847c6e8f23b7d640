// Display mode as the program wires it: the desktop's hooks reach its tables
// through the event loop, its ways out reach the windows and Timer1, and the
// shortcut bar shows its legend on the real bar window.

#include "app/ui/window_wiring.h"

#include "app/ui/main_viewer_host.h"
#include "app/ui/performance_parts.h"
#include "midi/loopback_backend.h"
#include "app/session.h"
#include "midi/midi_input_gates.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/shortcut_bar_texts.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform17.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;

class DisplayModeWiring : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.context.settings.setup.script = true; // "Script"
        fixture.start();
        viewer = desktopWindows.addWindow(QStringLiteral("SONG.PDF - VIEWER"));
        wiring = std::make_unique<WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile, &selection,
                                                &ports, &desktopWindows);
        parts = wiring->performance();
        ASSERT_NE(parts, nullptr);
    }

    // Enters display mode with the viewer in front and the main window hidden.
    void enterDisplayMode()
    {
        wiring->viewers().state().ViewerWindowHandle = viewer;
        fixture.main().hide();
        parts->displayMode->StartDisplayHooks();
        ASSERT_TRUE(parts->display.DisplayModeActive);
        ASSERT_TRUE(parts->display.KeyboardHookInstalled);
        ASSERT_TRUE(desktopWindows.mouseHookActive());
    }

    void deliver() { QCoreApplication::processEvents(); }

    script::ui::TForm17& bar() { return *fixture.windows->Form17; }

    test::MainWindowFixture fixture;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    perform::FakeDesktopWindows::WindowId viewer = 0;
    std::unique_ptr<WindowWiring> wiring;
    PerformanceParts* parts = nullptr;
};

TEST_F(DisplayModeWiring, EscapeFromTheKeyHookEndsDisplayModeWhenTimer1StartsAndHidesTheViewer)
{
    enterDisplayMode();

    desktopWindows.pressKey({vk::kEscape, false, false});
    // The event waits for the event loop: the desktop layer is never re-entered.
    EXPECT_TRUE(parts->display.DisplayModeActive);
    deliver();

    EXPECT_FALSE(parts->display.DisplayModeActive);
    EXPECT_FALSE(parts->display.KeyboardHookInstalled);
    EXPECT_FALSE(desktopWindows.mouseHookActive());
    // TurnViewerPage ran from Timer1's start: it ended the hooks and hid the viewer.
    EXPECT_FALSE(desktopWindows.isVisible(viewer));
    EXPECT_FALSE(wiring->viewers().state().ExitDisplayRequest);
    EXPECT_TRUE(fixture.main().isVisible());

    // The hook is gone: a later key reaches nothing.
    desktopWindows.pressKey({vk::kNext, false, false});
    deliver();
    EXPECT_TRUE(wiring->viewers().state().pageRequests.isEmpty());
}

TEST_F(DisplayModeWiring, TheMusicFinderComesUpOverTheViewerAndTheTickHandsBackFromItsFlags)
{
    enterDisplayMode();
    musicfinder::ui::TForm6* finder = fixture.windows->Form6;
    ASSERT_NE(finder, nullptr);
    ASSERT_FALSE(finder->isVisible());

    parts->exits->SwitchToMusicFinder();
    deliver();
    EXPECT_TRUE(finder->isVisible());
    EXPECT_TRUE(parts->display.MusicFinderFromDisplayMode);
    EXPECT_FALSE(parts->display.MusicFinderAutoHide);
    // Over the viewer the tools that leave the stage are off ("Add import"
    // comes back: without a table it is the one way forward).
    for (const char* name : {"Button4", "Button6", "Button8"})
        EXPECT_FALSE(finder->findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;

    // The pointer rests on the window: the tick leaves it there.
    parts->timers->housekeepingTick();
    EXPECT_TRUE(finder->isVisible());

    // With no viewer started there is nothing to hand back to: the pointer
    // only goes back to where the window came up.
    fixture.desktop.setPointerPos(QPoint(5000, 5000));
    parts->timers->housekeepingTick();
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(fixture.desktop.pointerPos(), QPoint(parts->display.SavedMouseX, parts->display.SavedMouseY));

    // Once the pointer has left with the score's viewer running, the tick
    // reads the flag from the display state and hands back.
    fixture.context.settings.setup.showPdfFile = true;
    wiring->performanceLink().flags().PdfViewerStarted = true;
    fixture.desktop.setPointerPos(QPoint(5000, 5000));
    parts->timers->housekeepingTick();
    EXPECT_FALSE(finder->isVisible());
    EXPECT_TRUE(parts->display.DisplayModeActive);
    EXPECT_FALSE(parts->display.MusicFinderFromDisplayMode);

    // Without the flag the same tick leaves a shown window alone.
    finder->show();
    parts->display.MusicFinderFromDisplayMode = false;
    parts->display.MusicFinderAutoHide = false;
    parts->timers->housekeepingTick();
    EXPECT_TRUE(finder->isVisible());
}

// The Music Finder's Exit over the score: the main window on the score's
// monitor is never shown on the way back (a show and a hide in one turn left
// it up where the window manager mapped it after the hide), while off that
// monitor it comes up for a way out.
TEST_F(DisplayModeWiring, TheMusicFindersExitShowsTheMainWindowOnlyOffTheScore)
{
    struct MapCount : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                ++shows;
            return false;
        }
    };
    fixture.context.settings.setup.showPdfFile = true;
    musicfinder::ui::TForm6* finder = fixture.windows->Form6;
    for (const int overlayMonitor : {0, 1}) {
        SCOPED_TRACE(overlayMonitor);
        enterDisplayMode();
        wiring->performanceLink().flags().PdfViewerStarted = true;
        wiring->viewers().state().ViewerWindowTitle = QStringLiteral("SONG.PDF - VIEWER");
        parts->display.OverlayMonitor = overlayMonitor;
        parts->exits->SwitchToMusicFinder();
        deliver();
        ASSERT_TRUE(finder->isVisible());
        ASSERT_FALSE(fixture.main().isVisible());

        MapCount mapped;
        fixture.main().installEventFilter(&mapped);
        finder->close(); // its title bar's close runs "Exit"
        deliver();
        fixture.main().removeEventFilter(&mapped);

        EXPECT_FALSE(finder->isVisible());
        EXPECT_TRUE(parts->display.DisplayModeActive);
        EXPECT_EQ(mapped.shows, overlayMonitor == 0 ? 0 : 1);
        EXPECT_EQ(fixture.main().isVisible(), overlayMonitor != 0);
        parts->displayMode->EndDisplayModeWhole();
    }
}

TEST_F(DisplayModeWiring, MovingTheMainWindowLetsThePlaylistAndMusicFinderTakeTheirDesignedWidths)
{
    Session& session = fixture.windows->session();
    fixture.main().show();
    deliver();
    session.display().MusicFinderFormWidth = 900;
    session.extraSettings().PlaylistFormWidth = 640;
    fixture.main().move(fixture.main().pos() + QPoint(10, 10));
    deliver();
    EXPECT_EQ(session.display().MusicFinderFormWidth, 0);
    EXPECT_EQ(session.extraSettings().PlaylistFormWidth, 0);
}

TEST_F(DisplayModeWiring, MiddleButtonEndsDisplayModeAndBringsTheMainWindowBack)
{
    enterDisplayMode();
    parts->display.PlaylistWasVisible = false;
    bar().setSectionText(0, QStringLiteral("1:Intro"));
    bar().show();

    desktopWindows.mouseEvent({mouse_msg::kMButtonDown, 0, 0});
    deliver();

    EXPECT_FALSE(parts->display.DisplayModeActive);
    EXPECT_FALSE(desktopWindows.mouseHookActive());
    EXPECT_TRUE(fixture.main().isVisible());
    EXPECT_FALSE(bar().isVisible());
    EXPECT_TRUE(bar().sectionText(0).isEmpty());
    EXPECT_TRUE(parts->performance.PerformedSongKey.isEmpty());
}

// Songs came from the Playlist window, which the player has since closed
// (its Exit closed the list): the middle button brings back the main window,
// not the empty Playlist window with "Next" and "Erase List" on.
TEST_F(DisplayModeWiring, MiddleButtonLeavesAPlaylistWindowThePlayerClosedClosed)
{
    playlist::ui::TForm4& playlistWindow = *fixture.windows->Form4;
    ASSERT_FALSE(playlistWindow.holdsList());
    parts->display.PlaylistWasVisible = true;
    parts->performance.SongFromMainGrid = false;
    enterDisplayMode();

    desktopWindows.mouseEvent({mouse_msg::kMButtonDown, 0, 0});
    deliver();

    EXPECT_FALSE(parts->display.DisplayModeActive);
    EXPECT_FALSE(playlistWindow.isVisible());
    EXPECT_TRUE(fixture.main().isVisible());

    // The housekeeping tick does not bring it back either.
    parts->timers->housekeepingTick();
    EXPECT_FALSE(playlistWindow.isVisible());
}

// "Display on screen" on a display of one screen offers that screen: its
// button places the bar there and stores the choice.
TEST_F(DisplayModeWiring, OnOneScreenTheEditModeOffersThatScreen)
{
    ASSERT_EQ(fixture.desktop.screens().size(), 1);
    fixture.context.settings.ShortcutBarMonitor = 255;
    enterDisplayMode();
    parts->legends->ShowMonitorFunctions();
    ASSERT_TRUE(bar().isVisible());
    desktopWindows.pressKey({'O', false, false});
    deliver();

    ASSERT_TRUE(bar().Label1->isVisibleTo(&bar()));
    ASSERT_TRUE(bar().Button2->isVisibleTo(&bar()));
    EXPECT_EQ(bar().Button2->text(), QStringLiteral("1"));
    for (QPushButton* other : {bar().Button3, bar().Button4, bar().Button5})
        EXPECT_FALSE(other->isVisibleTo(&bar())) << other->text().toStdString();
    EXPECT_GT(bar().Button2->geometry().left(), bar().Label1->geometry().right());
    EXPECT_TRUE(bar().GroupBox1->geometry().contains(bar().Button2->geometry()));

    bar().Button2->click();
    EXPECT_EQ(fixture.context.settings.ShortcutBarMonitor, 0);
    EXPECT_TRUE(fixture.desktop.screens().front().geometry.contains(bar().geometry()));
}

TEST_F(DisplayModeWiring, KeyOOpensTheBarsEditModeAndItsButtonBringsTheLegendAndTheHooksBack)
{
    enterDisplayMode();
    // The legend as a song without number-pad captions shows it.
    parts->legends->ShowMonitorFunctions();
    ASSERT_TRUE(bar().isVisible());
    const midi::MidiInputGates& gates = ports.gates();

    desktopWindows.pressKey({'O', false, false});
    deliver();

    EXPECT_TRUE(parts->display.ShortcutEditMode);
    EXPECT_TRUE(gates.ShortcutEditMode());
    EXPECT_FALSE(desktopWindows.mouseHookActive());
    EXPECT_FALSE(bar().HeaderControl1->isVisibleTo(&bar()));
    EXPECT_TRUE(bar().GroupBox1->isVisibleTo(&bar()));
    ASSERT_TRUE(bar().Button1->isVisibleTo(&bar()));

    bar().Button1->click();

    EXPECT_FALSE(parts->display.ShortcutEditMode);
    EXPECT_FALSE(gates.ShortcutEditMode());
    EXPECT_TRUE(parts->display.DisplayModeActive);
    EXPECT_TRUE(desktopWindows.mouseHookActive());
    EXPECT_FALSE(bar().Button1->isVisibleTo(&bar()));
    EXPECT_TRUE(bar().HeaderControl1->isVisibleTo(&bar()));
    EXPECT_FALSE(bar().ShortcutBarFirstActivate);
    // The display-mode legend with the script keys ("Script" is on).
    EXPECT_TRUE(bar().isVisible());
    EXPECT_EQ(bar().sectionText(0), QStringLiteral("A_key=Add to playlist"));
    EXPECT_EQ(bar().sectionText(3), QStringLiteral("E_key=Script edit"));
    EXPECT_EQ(bar().sectionText(5), QStringLiteral("O_key=Mouse On"));
    EXPECT_GT(bar().sectionWidth(5), 0);
    EXPECT_EQ(bar().sectionWidth(6), 0);
}

TEST_F(DisplayModeWiring, AModalMessageInDisplayModeGetsThePointerAndGivesItBack)
{
    enterDisplayMode();
    bool heldWhileOpen = true;
    fixture.messages.whileOpen = [&](const test::ScriptedMessages::Record&) {
        heldWhileOpen = desktopWindows.mouseHookActive();
    };
    fixture.messages.answerNext(true);

    fixture.messages.AskYesNo(&fixture.main(), QStringLiteral("Question"), 0, 0);

    EXPECT_FALSE(heldWhileOpen);
    EXPECT_TRUE(desktopWindows.mouseHookActive());
    // Buttons still reach display mode through the hold taken again.
    desktopWindows.mouseEvent({mouse_msg::kRButtonDown, 0, 0});
    EXPECT_TRUE(parts->display.DisplayModeActive);
    deliver();
    EXPECT_TRUE(wiring->viewers().state().NextPageButtonDown);
    EXPECT_TRUE(desktopWindows.calls().contains(
        QStringLiteral("postKey %1 0x%2").arg(viewer).arg(int(Qt::Key_PageDown), 0, 16)));
}

} // namespace
} // namespace brenkolt::app::ui
