// A page turn's own work on a real X server (finding the viewer among 50
// windows, activating it, posting the key), measured against one bare
// window-list round trip of the same connection. The pauses of the page turn
// run on a virtual clock and are not part of the figure. The desktop layer
// knows the windows from earlier lists (as after a song's start waited for
// its viewer); with the argument "newViewer" 1 the viewer is renamed before
// every turn, so the layer asks about it anew, as about a viewer opened for
// the song. Needs $DISPLAY (Xvfb with a window manager).

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "perform/external_viewers.h"
#include "perform/viewer_host.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/x11/x11_desktop.h"

#include <QCoreApplication>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace brenkolt;

constexpr int kWindows = 50;

// The windows' side, doing nothing.
class QuietHost final : public perform::ViewerHost {
public:
    bool DisplayModeActive() const override { return true; }
    bool MouseHookInstalled() const override { return true; }
    bool MouseModeOn() const override { return false; }
    void RemoveDisplayHooks() override {}
    void ClearPerformedSongKey() override {}
    bool ShowMainWindowOnExit() const override { return false; }
    void ClearViewerRunning() override {}
    bool ViewerActivationBlocked() const override { return false; }
    bool ShortcutBarVisible() const override { return false; }
    void HideShortcutEditMode() override {}
    void ClearShortcutBarFirstActivate() override {}
    void HideShortcutBar() override {}
    void runDisplayRequest() override {}
    bool PlaylistVisible() const override { return false; }
    void SetPlaylistStayOnTop() override {}
    void ShowMainWindow() override {}
    void LayWindowsAfterDisplayMode() override {}
    void RepaintMainWindow() override {}
    void HideDisplayButton() override {}
    void ShowTimedNote(const foundation::UserMessage&, int) override {}
};

// 49 other windows and the viewer, mapped on a connection of their own.
struct Scene {
    Display* display = nullptr;
    std::unique_ptr<platform::x11::X11Desktop> desktop;
    Window viewer = 0;

    Scene()
    {
        display = XOpenDisplay(nullptr);
        desktop = platform::x11::X11Desktop::open();
        if (!display || !desktop)
            return;
        for (int i = 0; i < kWindows; ++i) {
            const std::string title = i == 0 ? "Song.pdf - Viewer" : "Window " + std::to_string(i);
            const Window w = XCreateSimpleWindow(display, DefaultRootWindow(display), 10 + i, 10 + i, 300, 200, 0,
                                                 0, 0);
            // Titled as current programs title their windows: both properties.
            XStoreName(display, w, title.c_str());
            XChangeProperty(display, w, XInternAtom(display, "_NET_WM_NAME", False),
                            XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.c_str()), int(title.size()));
            XSelectInput(display, w, KeyPressMask);
            XMapWindow(display, w);
            if (i == 0)
                viewer = w;
        }
        XSync(display, False);
        // Until the window manager has taken all of them and shows the
        // viewer: a turn that missed it would end display mode instead.
        for (int i = 0; i < 200 && !ready(); ++i)
            usleep(10000);
    }
    bool ready() const
    {
        const QList<platform::TopLevelWindow> windows = desktop->topLevelWindows();
        int managed = 0;
        bool viewerShown = false;
        for (const platform::TopLevelWindow& window : windows) {
            managed += window.title.startsWith(QLatin1String("Window ")) ? 1 : 0;
            viewerShown = viewerShown || (window.title == QLatin1String("Song.pdf - Viewer") && window.visible);
        }
        return managed == kWindows - 1 && viewerShown;
    }
    ~Scene()
    {
        desktop.reset();
        if (display)
            XCloseDisplay(display);
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_WindowListRoundTrip(benchmark::State& state)
{
    Display* display = scene().display;
    if (!display) {
        state.SkipWithError("no X display");
        return;
    }
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    for (auto _ : state) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 65536, False, XA_WINDOW, &type, &format,
                           &count, &after, &data);
        if (data)
            XFree(data);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_WindowListRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PageTurn(benchmark::State& state)
{
    if (!scene().desktop) {
        state.SkipWithError("no X display");
        return;
    }
    platform::x11::X11Desktop& desktop = *scene().desktop;
    foundation::Settings settings;
    foundation::RecordingPerformanceLink performance;
    performance.state.PdfViewerStarted = true;
    platform::VirtualClock clock;
    QuietHost host;
    perform::ExternalViewers viewers(desktop, desktop, clock, performance, settings, host);
    viewers.state().PdfTitle = QStringLiteral("Song.pdf");
    const bool newViewer = state.range(0) != 0;
    Display* display = scene().display;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const std::string titles[] = {"Song.pdf - Viewer", "Song.pdf - Viewer, page 2"};
    int turns = 0;
    for (auto _ : state) {
        if (newViewer) {
            state.PauseTiming();
            const std::string& title = titles[++turns % 2];
            XChangeProperty(display, scene().viewer, netWmName, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.c_str()), int(title.size()));
            XFlush(display);
            state.ResumeTiming();
        }
        viewers.state().ViewerWindowHandle = 0; // search every time: the first turn of a song
        viewers.state().pageRequests.add(true);
        viewers.TurnViewerPage();
    }
    if (viewers.state().ViewerKeyTarget == 0)
        state.SkipWithError("viewer window not found");
}
BENCHMARK(BM_PageTurn)->ArgName("newViewer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
