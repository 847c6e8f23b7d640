// Page turns in display mode as the musician presses them, on virtual time:
// keys through display mode's hook (handed also to the window that has the
// focus, as the desktop does), the mouse buttons, the pedal's triggers, the
// request pause of the main window's timers and the viewer routines that
// carry the requests to the viewer. The viewer's key log is read after each
// sequence, as the musician reads the score.

#include "perform/display_mode.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "tests/perform/main_timers_fixture.h"
#include "tests/perform/recording_display_mode_host.h"
#include "tests/perform/recording_viewer_host.h"

namespace brenkolt::test {
namespace {

namespace vk = platform::vk;
namespace mouse_msg = platform::mouse_msg;
using WindowId = perform::DesktopWindows::WindowId;

class PageTurnSequence : public MainTimersTest {
protected:
    void SetUp() override
    {
        MainTimersTest::SetUp();
        // The timers act on the viewer routines' own requests.
        timers = std::make_unique<perform::MainTimers>(
            perform::MainTimersState{performanceState, display, routines.state(), triggers, received, midiStartReceived,
                                     gates},
            clock, desktop, performance, settings, selection(), host.views(), host);
        host.onTurnViewerPage = [this] { routines.TurnViewerPage(); };
        dm.onViewerRequests = [this] { timers->actOnViewerRequest(); };
        mode.setExits(&exits);

        score = windows.addWindow(QStringLiteral("Song.pdf - Viewer"));
        bar = windows.addWindow(QStringLiteral("Shortcut keys top"));
        performance.state.PdfViewerStarted = true;
        routines.state().PdfTitle = QStringLiteral("Song.pdf");
        viewerHost.displayModeActive = true;
        viewerHost.mouseHookInstalled = true;
        mode.StartDisplayHooks();
        windows.activateWindow(score);
        windows.clearCalls();
        routines.state().ViewerPageNumber = 10;
    }

    // A key pressed while the window has the focus: that window gets it, and
    // display mode's hook sees it.
    void key(int virtualKey, WindowId over)
    {
        windows.activateWindow(over);
        readPosted();
        if (over == score)
            scoreLog << (virtualKey == vk::kPrior ? QStringLiteral("Prior") : QStringLiteral("Next"));
        windows.pressKey(platform::HookKeyEvent{virtualKey, false, false});
        readPosted();
    }
    void button(int down, int up)
    {
        windows.mouseEvent(platform::HookMouseEvent{down, 0, 0});
        windows.mouseEvent(platform::HookMouseEvent{up, 0, 0});
        readPosted();
    }
    void wait(int ms)
    {
        clock.advance(ms);
        readPosted();
    }
    // What the score got, in its order: the keys pressed over it and those
    // the program posted to it.
    QString scoreKeys()
    {
        readPosted();
        return std::exchange(scoreLog, {}).join(QLatin1Char(' '));
    }

    perform::FakeDesktopWindows windows;
    RecordingViewerHost viewerHost;
    perform::ExternalViewers routines{desktop, windows, clock, performance, settings, viewerHost};
    FakeDisplayModeViews dm;
    RecordingDisplayExits exits;
    perform::DisplayMode mode{display, performanceState, routines.state(), gates, windows, clock, settings, dm.views(), dm};
    WindowId score = 0;
    WindowId bar = 0;

private:
    void readPosted()
    {
        const QStringList calls = windows.calls();
        for (qsizetype i = m_callsRead; i < calls.size(); ++i) {
            const QString& call = calls.at(i);
            if (!call.startsWith(QStringLiteral("postKey %1 ").arg(score)))
                continue;
            scoreLog << (call.endsWith(QString::number(Qt::Key_PageUp, 16)) ? QStringLiteral("Prior")
                                                                            : QStringLiteral("Next"));
        }
        m_callsRead = calls.size();
    }
    QStringList scoreLog;
    qsizetype m_callsRead = 0;
};

// Page Down, the right button, Page Up and the left button within 150 ms:
// four turns, each the way it says, none after the pause that follows them;
// one Page Down three seconds later then turns one page on and nothing else.
// The same with the bar holding the focus, where the program carries every
// key to the score in the order pressed; over the score a key turns it at
// once.
TEST_F(PageTurnSequence, FourQuickPressesTurnFourPagesAndALaterOneItsOwn)
{
    for (const bool overBar : {false, true}) {
        SCOPED_TRACE(overBar ? "the bar holds the focus" : "the score holds the focus");
        const char* const turned = overBar ? "Next Next Prior Prior" : "Next Prior Next Prior";
        const WindowId focus = overBar ? bar : score;
        const int start = routines.state().ViewerPageNumber;
        key(vk::kNext, focus);
        wait(50);
        button(mouse_msg::kRButtonDown, mouse_msg::kRButtonUp);
        wait(50);
        key(vk::kPrior, focus);
        wait(50);
        button(mouse_msg::kLButtonDown, mouse_msg::kLButtonUp);
        wait(200);
        EXPECT_EQ(scoreKeys(), turned) << "by the end of the pause";
        EXPECT_EQ(routines.state().ViewerPageNumber, start);
        wait(3000);
        key(vk::kNext, focus);
        wait(1000);
        EXPECT_EQ(scoreKeys(), "Next");
        EXPECT_EQ(routines.state().ViewerPageNumber, start + 1);
    }
}

// Page Up, then the right button 50 ms later: back one page, then on one.
// Three Page Downs with no pause: three pages on. With either window
// holding the focus.
TEST_F(PageTurnSequence, PressesInsideThePauseAreCarriedOutAtItsEndInTheirOrder)
{
    for (const bool overBar : {false, true}) {
        SCOPED_TRACE(overBar ? "the bar holds the focus" : "the score holds the focus");
        const WindowId focus = overBar ? bar : score;
        key(vk::kPrior, focus);
        wait(50);
        button(mouse_msg::kRButtonDown, mouse_msg::kRButtonUp);
        EXPECT_EQ(scoreKeys(), "Prior");
        wait(300);
        EXPECT_EQ(scoreKeys(), "Next") << "the button waits for the pause's end, no longer";
        wait(1000);

        const int start = routines.state().ViewerPageNumber;
        for (int press = 0; press < 3; ++press)
            key(vk::kNext, focus);
        wait(350);
        EXPECT_EQ(scoreKeys(), "Next Next Next");
        EXPECT_EQ(routines.state().ViewerPageNumber, start + 3);
        wait(1000);
        EXPECT_EQ(scoreKeys(), "");
    }
}

// A key's event may be read after the window it went to has lost the
// focus: pressed over the bar while the turn before brought the score
// forward, it is carried to the score all the same.
TEST_F(PageTurnSequence, AKeyTurnsAsTheWindowItWentToWhenItWasPressedSays)
{
    key(vk::kNext, bar);
    ASSERT_EQ(windows.foregroundWindow(), score);
    windows.pressKey(platform::HookKeyEvent{vk::kNext, false, false, bar});
    wait(400);
    EXPECT_EQ(scoreKeys(), "Next Next");
    EXPECT_EQ(routines.state().ViewerPageNumber, 12);
}

// The pedal's triggers and a key share the order: a trigger inside the
// pause turns at its end, behind the key pressed before it.
TEST_F(PageTurnSequence, ThePedalsTriggersKeepTheirPlaceBetweenTheKeys)
{
    key(vk::kNext, bar);
    wait(20);
    key(vk::kPrior, bar);
    triggers.PagePresses.append(true);
    timers->followingTick();
    wait(20);
    key(vk::kPrior, bar);
    wait(400);
    EXPECT_EQ(scoreKeys(), "Next Prior Next Prior");
    EXPECT_EQ(routines.state().ViewerPageNumber, 10);
}

} // namespace
} // namespace brenkolt::test
