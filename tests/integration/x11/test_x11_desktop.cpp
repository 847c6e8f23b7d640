// The X11 layer against a real X server: windows, keys, hooks and processes.

#include "foundation/performance_link.h"
#include "foundation/service_routines.h"
#include "foundation/settings.h"
#include "perform/external_viewers.h"
#include "platform/clock/virtual_clock.h"
#include "tests/integration/x11/x11_fixture.h"
#include "tests/perform/recording_viewer_host.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace brenkolt::test {
namespace {

using perform::HookKeyEvent;
using perform::HookMouseEvent;

constexpr int kFocusWaitMs = 10000;

TEST_F(X11DesktopTest, FindsActivatesHidesAndTurnsPagesOfAViewer)
{
    ASSERT_NE(startViewer(QStringLiteral("Song.pdf")), 0);
    quint64 window = 0;
    ASSERT_TRUE(waitFor([&] { return (window = desktop->findWindowByTitle(viewerTitle(QStringLiteral("Song.pdf")))) != 0; }));
    EXPECT_TRUE(logLines().value(0).endsWith(home.file(QStringLiteral("Song.pdf")) + QStringLiteral("]")));

    // Listed by the window manager before it is mapped: wait for both.
    EXPECT_TRUE(waitFor([&] {
        for (const perform::TopLevelWindow& w : desktop->topLevelWindows()) {
            if (w.id == window && w.visible)
                return true;
        }
        return false;
    }));
    EXPECT_TRUE(desktop->windowRect(window).isValid());

    ASSERT_TRUE(desktop->activateWindow(window));
    ASSERT_TRUE(waitFor([&] { return desktop->foregroundWindow() == window; }));
    ASSERT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("focus in")); }));

    // The page turn of a performance, on the real desktop.
    foundation::Settings settings;
    foundation::RecordingPerformanceLink performance;
    performance.state.PdfViewerStarted = true;
    platform::VirtualClock clock;
    RecordingViewerHost host;
    perform::ExternalViewers viewers(*desktop, *desktop, clock, performance, settings, host);
    viewers.state().PdfTitle = QStringLiteral("song.pdf");
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(viewers.state().ViewerWindowHandle, window);
    viewers.state().pageRequests.add(false);
    viewers.TurnViewerPage();
    ASSERT_TRUE(waitFor([&] { return logLines().filter(QStringLiteral("key ")).size() >= 2; }));
    EXPECT_EQ(logLines().filter(QStringLiteral("key ")), (QStringList{QStringLiteral("key Next"), QStringLiteral("key Prior")}));

    ASSERT_TRUE(desktop->hideWindow(window));
    auto visible = [&] {
        for (const perform::TopLevelWindow& w : desktop->topLevelWindows()) {
            if (w.id == window)
                return w.visible;
        }
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return !visible(); }));
    ASSERT_TRUE(desktop->activateWindow(window));
    EXPECT_TRUE(waitFor([&] { return visible() && desktop->foregroundWindow() == window; }));
    EXPECT_EQ(viewers.FindWindowTitleStartingWith(QStringLiteral("Song.pdf")), QStringLiteral("SONG.PDF - FAKE VIEWER"));
}

TEST_F(X11DesktopTest, KeyboardHookSeesTypedKeysThatStillReachTheViewer)
{
    ASSERT_NE(startViewer(QStringLiteral("Text.txt")), 0);
    const quint64 window = shownViewer(QStringLiteral("Text.txt"));
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(desktop->activateWindow(window));
    ASSERT_TRUE(waitFor([&] { return desktop->foregroundWindow() == window; }, kFocusWaitMs));
    ASSERT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("focus in")); }, kFocusWaitMs));

    QList<HookKeyEvent> seen;
    ASSERT_TRUE(desktop->hooksUnavailable().isEmpty());
    ASSERT_TRUE(desktop->startKeyboardHook([&](const HookKeyEvent& e) { seen.append(e); }));
    user->tap("n");
    user->tap("KP_Add");
    user->key("Alt_L", true);
    user->tap("Next");
    user->key("Alt_L", false);
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 4; }));
    EXPECT_EQ(seen.at(0).virtualKey, perform::vk::kLetterA + ('N' - 'A'));
    EXPECT_FALSE(seen.at(0).alt);
    EXPECT_EQ(seen.at(1).virtualKey, perform::vk::kAdd);
    EXPECT_EQ(seen.at(2).virtualKey, perform::vk::kLMenu);
    EXPECT_EQ(seen.at(3).virtualKey, perform::vk::kNext);
    EXPECT_TRUE(seen.at(3).alt);
    // Each press carries the server's time, which the copy its window gets
    // carries too: the program knows one press reported twice.
    EXPECT_NE(seen.at(0).time, 0u);
    ASSERT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("key n")); }));
    EXPECT_TRUE(waitFor([&] { return logLines().contains(QStringLiteral("key Next")); }));

    // A held key repeats while it is down, and only then.
    seen.clear();
    user->key("Next", true);
    EXPECT_TRUE(waitFor([&] { return seen.size() >= 3; }, 3000));
    user->key("Next", false);
    waitFor([] { return false; }, 100);
    const qsizetype afterRelease = seen.size();
    EXPECT_FALSE(seen.at(0).repeat);
    EXPECT_TRUE(seen.at(1).repeat);
    waitFor([] { return false; }, 200);
    EXPECT_EQ(seen.size(), afterRelease);

    desktop->stopKeyboardHook();
    seen.clear();
    user->tap("n");
    waitFor([] { return false; }, 100);
    EXPECT_TRUE(seen.isEmpty());
}

// The program may read a key's events only after the focus has moved on, and
// moved again (it waits while a page turn brings a viewer forward): each key
// names the window it went to, not the one active when it is read, nor one
// the window manager named active before or after it.
TEST_F(X11DesktopTest, AKeyReadAfterTheFocusMovedNamesTheWindowItWentTo)
{
    ASSERT_NE(startViewer(QStringLiteral("One.pdf")), 0);
    ASSERT_NE(startViewer(QStringLiteral("Two.pdf")), 0);
    const quint64 one = shownViewer(QStringLiteral("One.pdf"));
    const quint64 two = shownViewer(QStringLiteral("Two.pdf"));
    ASSERT_NE(one, 0u);
    ASSERT_NE(two, 0u);

    QList<HookKeyEvent> seen;
    ASSERT_TRUE(desktop->startKeyboardHook([&](const HookKeyEvent& e) { seen.append(e); }));
    // From here no event is read until the keys are counted, as while the
    // program waits. Each key is typed once the window manager has named its
    // window active, by the property, and the hook has seen that.
    auto settledWithoutReading = [&](quint64 window) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            if (desktop->foregroundWindow() == window && desktop->keyboardHookFocus() == window)
                return true;
            if (waited.elapsed() > kFocusWaitMs)
                return false;
            QThread::msleep(5);
        }
    };
    const struct {
        quint64 window;
        const char* key;
        int virtualKey;
    } typed[] = {{one, "Next", perform::vk::kNext}, {two, "Prior", perform::vk::kPrior}, {one, "Next", perform::vk::kNext}};
    for (const auto& step : typed) {
        desktop->activateWindow(step.window);
        ASSERT_TRUE(settledWithoutReading(step.window)) << step.key;
        user->tap(step.key);
    }
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 3; }));
    ASSERT_EQ(seen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(seen.at(i).virtualKey, typed[i].virtualKey) << i;
        EXPECT_EQ(seen.at(i).focus, typed[i].window) << i;
    }
    desktop->stopKeyboardHook();
}

// A page key the program types into the score is its own, not the user's.
// The user's press of the same key into another window, read after the
// program typed its own, is still the user's: it is reported with its
// window, and the program's own press is not.
TEST_F(X11DesktopTest, AUsersKeyIntoAnotherWindowIsNotTakenForTheProgramsOwn)
{
    ASSERT_NE(startViewer(QStringLiteral("Bar.txt")), 0);
    ASSERT_NE(startViewer(QStringLiteral("Score.pdf")), 0);
    const quint64 bar = shownViewer(QStringLiteral("Bar.txt"));
    const quint64 score = shownViewer(QStringLiteral("Score.pdf"));
    ASSERT_NE(bar, 0u);
    ASSERT_NE(score, 0u);

    QList<HookKeyEvent> seen;
    ASSERT_TRUE(desktop->startKeyboardHook([&](const HookKeyEvent& e) { seen.append(e); }));
    desktop->activateWindow(bar);
    ASSERT_TRUE(waitFor([&] { return desktop->foregroundWindow() == bar && desktop->keyboardHookFocus() == bar; },
                        kFocusWaitMs));
    // No event is read between the user's key and the program's, as while
    // the program carries out the request of a key before.
    user->tap("Next");
    ASSERT_TRUE(desktop->postKey(score, 0x01000017)); // Qt::Key_PageDown
    ASSERT_TRUE(waitFor([&] { return logLines().filter(QStringLiteral("key Next")).size() >= 2; }));
    waitFor([] { return false; }, 300);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.at(0).virtualKey, perform::vk::kNext);
    EXPECT_EQ(seen.at(0).focus, bar);
    desktop->stopKeyboardHook();
}

// A window manager that takes a hide and the next show in one go may drop
// the show: the window stays unmapped and unmanaged while its program has it
// shown. Mapping it again brings it back; a mapped window is left alone.
TEST_F(X11DesktopTest, AWindowWhoseShowWasDroppedIsMappedAgain)
{
    ASSERT_NE(startViewer(QStringLiteral("Bar.pdf")), 0);
    const quint64 window = shownViewer(QStringLiteral("Bar.pdf"));
    ASSERT_NE(window, 0u);
    const auto viewable = [&] {
        for (const perform::TopLevelWindow& w : desktop->topLevelWindows()) {
            if (w.id == window)
                return w.visible;
        }
        return false;
    };
    EXPECT_FALSE(desktop->mapAgainIfUnmapped(window));

    // The show dropped: unmapped behind the window manager's back, as the
    // lost map leaves it.
    user->unmapWindow(window);
    ASSERT_TRUE(waitFor([&] { return !viewable(); }, kFocusWaitMs));
    EXPECT_TRUE(desktop->mapAgainIfUnmapped(window));
    EXPECT_TRUE(waitFor(viewable, kFocusWaitMs));
    EXPECT_FALSE(desktop->mapAgainIfUnmapped(window));
}

TEST_F(X11DesktopTest, HeldPointerIgnoresOtherMovesThenIsReleased)
{
    desktop->setPointerPos(QPoint(100, 100));
    QList<HookMouseEvent> seen;
    ASSERT_TRUE(desktop->startMouseHook([&](const HookMouseEvent& e) { seen.append(e); }));
    EXPECT_TRUE(desktop->mouseHookActive());

    user->moveTo(500, 400);
    waitFor([] { return false; }, 50);
    EXPECT_EQ(desktop->pointerPos(), QPoint(100, 100));

    desktop->setPointerPos(QPoint(200, 150)); // the program's own move
    EXPECT_EQ(desktop->pointerPos(), QPoint(200, 150));

    user->button(3, true);
    user->button(3, false);
    user->button(4, true);
    user->button(4, false);
    user->button(8, true);
    ASSERT_TRUE(waitFor([&] { return seen.size() >= 4; }));
    EXPECT_EQ(seen.at(0).message, perform::mouse_msg::kRButtonDown);
    EXPECT_EQ(seen.at(1).message, perform::mouse_msg::kRButtonUp);
    EXPECT_EQ(seen.at(2).message, perform::mouse_msg::kMouseWheel);
    EXPECT_EQ(seen.at(2).wheelDelta, 120);
    EXPECT_EQ(seen.at(3).message, perform::mouse_msg::kXButtonDown);
    EXPECT_EQ(seen.at(3).xButton, 1);
    user->button(8, false);

    desktop->stopMouseHook();
    EXPECT_FALSE(desktop->mouseHookActive());
    user->moveTo(500, 400);
    EXPECT_TRUE(waitFor([&] { return desktop->pointerPos() == QPoint(500, 400); }));
}

TEST_F(X11DesktopTest, ViewerStartedOutsideOutlivesOurs)
{
    const qint64 ours = startViewer(QStringLiteral("Ours.pdf"));
    ASSERT_NE(ours, 0);
    EXPECT_EQ(::getpgid(pid_t(ours)), pid_t(ours)); // a process group of its own
    qint64 foreign = 0;
    home.write(QStringLiteral("Theirs.pdf"), "%PDF");
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral(BRK_FAKE_VIEWER_PATH), {home.file(QStringLiteral("Theirs.pdf"))},
                                        {}, &foreign));
    ASSERT_TRUE(waitFor([&] {
        return desktop->findWindowByTitle(viewerTitle(QStringLiteral("Ours.pdf"))) != 0 &&
               desktop->findWindowByTitle(viewerTitle(QStringLiteral("Theirs.pdf"))) != 0;
    }));

    foundation::RecordingPerformanceLink performance;
    const QString viewerPath = QStringLiteral(BRK_FAKE_VIEWER_PATH);
    EXPECT_EQ(foundation::TerminateProcessByName(QStringLiteral("brk_fake_viewer"), *desktop, performance, viewerPath, {}), 1);
    EXPECT_TRUE(waitFor([&] { return desktop->findWindowByTitle(viewerTitle(QStringLiteral("Ours.pdf"))) == 0; }));
    // The window goes before the process has ended.
    EXPECT_TRUE(waitFor([&] { return desktop->startedProcesses().isEmpty(); }));
    EXPECT_NE(desktop->findWindowByTitle(viewerTitle(QStringLiteral("Theirs.pdf"))), 0u);
    EXPECT_EQ(::kill(pid_t(foreign), 0), 0);
    ::kill(pid_t(foreign), SIGTERM); // started by this test, ended by its id
}

TEST_F(X11DesktopTest, MissingProgramIsNotStarted)
{
    EXPECT_EQ(desktop->startProcess(home.file(QStringLiteral("no-such-viewer")), {}), 0);
    EXPECT_TRUE(desktop->startedProcesses().isEmpty());
}

} // namespace
} // namespace brenkolt::test
