// A document viewer for the desktop tests: one window titled like a viewer's
// ("<file name> - Fake Viewer"), logging its arguments and every key it gets
// to the file named by BRK_FAKE_VIEWER_LOG (each line after the arguments led by
// the document's name when BRK_FAKE_VIEWER_SAYS_WHO is set). Its window shows
// BRK_FAKE_VIEWER_MAP_DELAY_MS milliseconds after the start when that is set,
// as a real viewer's does once it has read its document; a score's window
// comes BRK_FAKE_VIEWER_PDF_LATE_MS later still, as a PDF viewer is slower
// than a text viewer. With BRK_FAKE_VIEWER_USER_TIME set it notes the time of
// each key it gets in _NET_WM_USER_TIME, as the toolkits of real viewers do:
// a window manager that prevents focus stealing then keeps the keys with it
// for a window another program maps afterwards. With BRK_FAKE_VIEWER_CLOSE_MS
// set, the end request (SIGTERM) leaves its window up for that long before it
// ends, as a real viewer takes its time to close its document. Its process
// number follows the arguments ("pid N") and ends each "mapped" line, so that
// a test tells a viewer still on its way from one shown or ended. With
// --probe-wm it only reports whether a window manager runs on the display.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

FILE* g_log = nullptr;
// With BRK_FAKE_VIEWER_SAYS_WHO set, the lines after the arguments begin with
// the document's name, so that two viewers can share one log.
std::string g_who;

void logLine(const std::string& line)
{
    if (!g_log)
        return;
    std::fprintf(g_log, "%s%s\n", g_who.c_str(), line.c_str());
    std::fflush(g_log);
}

// Holds the window back for the milliseconds a variable names, if any.
void pauseFor(const char* milliseconds)
{
    const long ms = milliseconds ? std::strtol(milliseconds, nullptr, 10) : 0;
    if (ms > 0) {
        const timespec pause{ms / 1000, (ms % 1000) * 1000000};
        nanosleep(&pause, nullptr);
    }
}

volatile std::sig_atomic_t g_endAsked = 0;

void askToEnd(int)
{
    g_endAsked = 1;
}

long nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool windowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data) == Success && count == 1;
    if (data)
        XFree(data);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 2;
    if (argc > 1 && std::strcmp(argv[1], "--probe-wm") == 0) {
        const bool runs = windowManagerRuns(display);
        // The leak checker of the sanitizer build counts an open display.
        XCloseDisplay(display);
        return runs ? 0 : 1;
    }

    if (const char* path = std::getenv("BRK_FAKE_VIEWER_LOG"))
        g_log = std::fopen(path, "a");
    std::string args = "args:";
    for (int i = 1; i < argc; ++i)
        args += std::string(" [") + argv[i] + "]";
    logLine(args);
    const std::string pid = std::to_string(getpid());
    logLine("pid " + pid);

    std::string title = "Fake Viewer";
    if (argc > 1) {
        std::string document = argv[argc - 1];
        const size_t slash = document.find_last_of('/');
        title = document.substr(slash == std::string::npos ? 0 : slash + 1) + " - Fake Viewer";
        if (std::getenv("BRK_FAKE_VIEWER_SAYS_WHO"))
            g_who = document.substr(slash == std::string::npos ? 0 : slash + 1) + ": ";
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 50, 50, 400, 300, 0, 0,
                                              WhitePixel(display, DefaultScreen(display)));
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.c_str()), int(title.size()));
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask | FocusChangeMask);
    const bool notesUserTime = std::getenv("BRK_FAKE_VIEWER_USER_TIME") != nullptr;
    const Atom userTime = XInternAtom(display, "_NET_WM_USER_TIME", False);
    pauseFor(std::getenv("BRK_FAKE_VIEWER_MAP_DELAY_MS"));
    if (title.find(".pdf - ") != std::string::npos)
        pauseFor(std::getenv("BRK_FAKE_VIEWER_PDF_LATE_MS"));
    XMapWindow(display, window);
    XFlush(display);

    const char* closeMs = std::getenv("BRK_FAKE_VIEWER_CLOSE_MS");
    const long closing = closeMs ? std::strtol(closeMs, nullptr, 10) : 0;
    if (closing > 0) {
        struct sigaction action{};
        action.sa_handler = askToEnd;
        sigaction(SIGTERM, &action, nullptr);
    }
    long endAt = 0;
    for (;;) {
        if (closing > 0 && XPending(display) == 0) {
            if (g_endAsked && endAt == 0) {
                endAt = nowMs() + closing;
                logLine("closing");
            }
            if (endAt != 0 && nowMs() >= endAt)
                break;
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            const char* name = XKeysymToString(keysym);
            logLine(std::string("key ") + (name ? name : "?"));
            if (notesUserTime) {
                const long time = long(event.xkey.time);
                XChangeProperty(display, window, userTime, XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(&time), 1);
                XFlush(display);
            }
        } else if (event.type == MapNotify) {
            logLine("mapped " + pid);
        } else if (event.type == FocusIn) {
            // Tests type only once the keyboard focus is really here: the
            // window manager names the active window in its own time.
            logLine("focus in");
        }
    }
    XCloseDisplay(display);
    return 0;
}
