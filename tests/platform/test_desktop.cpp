// The recording fake, the nearest-monitor rule and the real process registry,
// which must end its own processes and no other.

#include "platform/desktop/desktop_windows.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/desktop/process_registry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

using namespace brenkolt::platform;

// Runs the screen and window look-ups on hand-made lists, then drives a FakeDesktop and compares
// its call log with the expected one. The ProcessRegistry tests work on real sleep processes:
// start gives a pid, terminate asks for its end, and running is polled until the pid is no longer
// listed. A window look-up or a start that fails gives 0, whereas for nearestScreen 0 is also the
// index of the first screen.
TEST(Desktop, NearestScreenByOverlapThenDistance)
{
    const QList<ScreenInfo> screens = {{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                       {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024)}};
    EXPECT_EQ(nearestScreen(screens, QRect(100, 100, 800, 600)), 0);
    // Of the 800 columns, 120 lie on the first screen and 680 on the second.
    EXPECT_EQ(nearestScreen(screens, QRect(1800, 100, 800, 600)), 1); // mostly on the second
    EXPECT_EQ(nearestScreen(screens, QRect(4000, 100, 100, 100)), 1); // off every screen
    // An empty list gives 0 as well, so the result is no proof that a screen exists at that index.
    EXPECT_EQ(nearestScreen({}, QRect(0, 0, 10, 10)), 0);
}

// A title is looked up regardless of case, as the viewer routines keep it
// in capitals; a window of exactly that title wins over one in other case.
TEST(Desktop, AWindowIsFoundByItsTitleInAnyCaseTheExactOneFirst)
{
    const QList<TopLevelWindow> windows = {
        {1, QStringLiteral("Mail"), true},
        {2, QStringLiteral("Song.pdf - Viewer"), true},
        {3, QStringLiteral("SONG.PDF - VIEWER"), true},
        {4, QStringLiteral("Übung.pdf - Viewer"), true},
    };
    EXPECT_EQ(windowWithTitle(windows, QStringLiteral("SONG.PDF - VIEWER")), 3u);
    // Neither title has exactly this case, so the earlier one in the list is taken.
    EXPECT_EQ(windowWithTitle(windows, QStringLiteral("song.pdf - viewer")), 2u);
    EXPECT_EQ(windowWithTitle(windows, QStringLiteral("ÜBUNG.PDF - VIEWER")), 4u);
    // The whole title has to match; its beginning is not enough.
    EXPECT_EQ(windowWithTitle(windows, QStringLiteral("Song.pdf")), 0u);
    EXPECT_EQ(windowWithTitle({}, QStringLiteral("Mail")), 0u);
}

TEST(FakeDesktop, RecordsRequestsAndKeepsForeignProcessesOut)
{
    FakeDesktop desktop;
    const auto viewer = desktop.addWindow("Song.pdf - Viewer");
    EXPECT_EQ(desktop.findWindowByTitle("Song.pdf - Viewer"), viewer);
    EXPECT_EQ(desktop.findWindowByTitle("Song.pdf"), 0U);
    EXPECT_TRUE(desktop.postKey(viewer, 0x01000017));
    desktop.beep();
    desktop.setPointerPos({10, 20});
    EXPECT_EQ(desktop.pointerPos(), QPoint(10, 20));

    const qint64 foreign = desktop.addForeignProcess("/usr/bin/okular");
    const qint64 ours = desktop.startProcess("/usr/bin/okular", {"song.pdf"});
    ASSERT_EQ(desktop.startedProcesses().size(), 1);
    EXPECT_EQ(desktop.startedProcesses().at(0).pid, ours);
    EXPECT_FALSE(desktop.terminateProcess(foreign));
    EXPECT_TRUE(desktop.terminateProcess(ours));
    EXPECT_TRUE(desktop.isRunning(foreign));
    EXPECT_TRUE(desktop.startedProcesses().isEmpty());
    // Failed look-ups and refused terminations are logged too, while queries such as pointerPos
    // and isRunning leave no entry.
    EXPECT_EQ(desktop.calls(),
              QStringList({"findWindowByTitle Song.pdf - Viewer", "findWindowByTitle Song.pdf",
                           "postKey 1 0x1000017", "beep", "setPointerPos 10,20", "startProcess /usr/bin/okular song.pdf",
                           QStringLiteral("terminateProcess %1").arg(foreign),
                           QStringLiteral("terminateProcess %1").arg(ours)}));
}

namespace {

// Polls the registry until it no longer lists pid, and gives false once ms have passed; with 0 ms
// the list is not looked at.
bool endsWithin(ProcessRegistry& registry, qint64 pid, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        bool listed = false;
        for (const ProcessInfo& process : registry.running())
            listed = listed || process.pid == pid;
        if (!listed)
            return true;
        QThread::yieldCurrentThread();
    }
    return false;
}

} // namespace

TEST(ProcessRegistry, EndsOnlyProcessesItStarted)
{
    QProcess foreign;
    foreign.start("sleep", {"30"});
    // Without a started process there would be no foreign pid for the registry to refuse.
    ASSERT_TRUE(foreign.waitForStarted());

    ProcessRegistry registry;
    const qint64 pid = registry.start("sleep", {"30"});
    ASSERT_GT(pid, 0);
    ASSERT_EQ(registry.running().size(), 1);
    EXPECT_EQ(registry.running().at(0).program, "sleep");

    EXPECT_FALSE(registry.terminate(foreign.processId()));
    EXPECT_FALSE(registry.terminate(QCoreApplication::applicationPid()));
    EXPECT_TRUE(registry.terminate(pid));
    // The end may come after terminate has returned, hence the wait of up to 5 seconds.
    EXPECT_TRUE(endsWithin(registry, pid, 5000));
    // A pid that has ended is refused like a foreign one, as the system may give the number to
    // another process.
    EXPECT_FALSE(registry.terminate(pid));
    EXPECT_EQ(foreign.state(), QProcess::Running);

    // The registry does not own this process, so the test ends and reaps it itself.
    foreign.kill();
    foreign.waitForFinished();
}

TEST(ProcessRegistry, ProgramThatCannotStartGivesZero)
{
    ProcessRegistry registry;
    EXPECT_EQ(registry.start("/nonexistent/brenkolt-viewer", {}), 0);
    EXPECT_TRUE(registry.running().isEmpty());
}
