// Reads the window manager's client list and sends its close request.

#include "tests/journey/x11_clients.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/select.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

namespace brenkolt::test {
namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// A property of 32-bit items (longs in Xlib's format), empty when unset.
QList<unsigned long> longProperty(Display* display, Window window, const char* name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> values;
    // The 4096 counts 32-bit units, so at most 4096 items are read. An unset property also returns
    // Success, but with format 0, and one of another type comes with a count of 0; both end as an
    // empty list.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actualType,
                           &format, &count, &remaining, &data)
            == Success
        && data && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            values << items[i];
    }
    // Xlib may allocate the buffer even when no item came back, so it is freed whatever the checks
    // above said.
    if (data)
        XFree(data);
    return values;
}

QString titleOf(Display* display, Window window)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096, False,
                           XInternAtom(display, "UTF8_STRING", False), &actualType, &format, &count, &remaining, &data)
            == Success
        && data && format == 8)
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
    if (data)
        XFree(data);
    // Programs that set no UTF-8 title may still have the older WM_NAME, which XFetchName reads;
    // it is taken in the local encoding.
    if (title.isEmpty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = QString::fromLocal8Bit(name);
            XFree(name);
        }
    }
    return title;
}

// Other journeys share the display: a window listed a moment ago may be gone
// when its properties are read. Xlib's default handler would end the
// process; such a window is simply left out.
int ignoreGoneWindows(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

X11Clients::X11Clients(const QString& display) : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
{
    // The handler belongs to the process, not to this connection: it also covers the connections
    // the watch threads open, and it stays in place after this object is gone.
    XSetErrorHandler(ignoreGoneWindows);
}

X11Clients::~X11Clients()
{
    if (m_display)
        XCloseDisplay(asDisplay(m_display));
}

QSize X11Clients::screenSize() const
{
    Display* display = asDisplay(m_display);
    const int screen = DefaultScreen(display);
    return {DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

// Lists the managed windows from bottom to top, the order of the root's property. The display must
// be open, as it is used here without a test. Each property is a separate round trip, so the list
// is no single snapshot: a window may move or vanish between two reads.
QList<ClientWindow> X11Clients::stacking() const
{
    Display* display = asDisplay(m_display);
    const Window root = DefaultRootWindow(display);
    QList<ClientWindow> windows;
    for (unsigned long id : longProperty(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW)) {
        ClientWindow w;
        w.id = id;
        w.title = titleOf(display, Window(id));
        const QList<unsigned long> pid = longProperty(display, Window(id), "_NET_WM_PID", XA_CARDINAL);
        // A window that names no process gets 0, so it matches no real process id.
        w.pid = pid.isEmpty() ? 0 : qint64(pid.first());
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, Window(id), &attributes))
            continue;
        w.viewable = attributes.map_state == IsViewable;
        int x = 0;
        int y = 0;
        Window child = 0;
        // The attributes' own x and y are relative to the parent, which is the frame once the
        // window manager has reparented the window; translating the corner 0,0 gives its place on
        // the screen.
        XTranslateCoordinates(display, Window(id), root, 0, 0, &x, &y, &child);
        QRect frame(x, y, attributes.width, attributes.height);
        w.client = frame;
        const QList<unsigned long> extents = longProperty(display, Window(id), "_NET_FRAME_EXTENTS", XA_CARDINAL);
        // A client area at 104,130 of 300x200 with extents 4, 4, 30, 4 gives a frame at 100,100 of
        // 308x234. Without the property the frame equals the client area.
        if (extents.size() == 4) // left, right, top, bottom
            frame.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
        w.frame = frame;
        windows << w;
    }
    return windows;
}

// Returns as soon as the request is sent. The window stays listed until the window manager and its
// program have acted, so a caller has to poll for its end.
void X11Clients::close(quint64 window)
{
    // A request from the user's side, as a title-bar button's.
    askWindowManager(window, "_NET_CLOSE_WINDOW", long(CurrentTime), 2);
}

quint64 X11Clients::activeWindow() const
{
    Display* display = asDisplay(m_display);
    const QList<unsigned long> active = longProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.isEmpty() ? 0 : quint64(active.first());
}

// The two values stand the other way round than in close: this message takes the source first and
// the time second.
void X11Clients::activate(quint64 window)
{
    // From the task bar, as a user's click.
    askWindowManager(window, "_NET_ACTIVE_WINDOW", 2, long(CurrentTime));
}

QStringList X11Clients::states(quint64 window) const
{
    Display* display = asDisplay(m_display);
    QStringList names;
    for (unsigned long atom : longProperty(display, Window(window), "_NET_WM_STATE", XA_ATOM)) {
        char* name = XGetAtomName(display, Atom(atom));
        if (name) {
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return names;
}

// Adding a state that is already set changes nothing, so repeated calls do no harm; a toggle would
// undo the one before.
void X11Clients::keepAbove(quint64 window)
{
    Display* display = asDisplay(m_display);
    constexpr long kAdd = 1;
    askWindowManager(window, "_NET_WM_STATE", kAdd, long(XInternAtom(display, "_NET_WM_STATE_ABOVE", False)));
}

// Fills its event by hand because the message needs three data items and askWindowManager carries
// two.
void X11Clients::moveTo(quint64 window, int x, int y)
{
    Display* display = asDisplay(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(display, "_NET_MOVERESIZE_WINDOW", False);
    event.xclient.format = 32;
    // Static gravity places the window's own area; x and y given; asked for
    // by a pager, as a user's move.
    constexpr long kStaticGravity = 10;
    // The low byte is the gravity, bits 8 and 9 say that x and y are given, and bits 12 up hold
    // the source: 10 + 256 + 512 + 8192 = 8970. The bits for width and height stay clear, so the
    // size is left as it is.
    event.xclient.data.l[0] = kStaticGravity | 1L << 8 | 1L << 9 | 2L << 12;
    event.xclient.data.l[1] = x;
    event.xclient.data.l[2] = y;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

void X11Clients::askWindowManager(quint64 window, const char* request, long first, long second)
{
    Display* display = asDisplay(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = XInternAtom(display, request, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    // The message names the window but goes to the root with the substructure masks, which is
    // where a window manager listens for such requests.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // No reply is awaited, so without the flush the request could sit in Xlib's buffer until some
    // later call.
    XFlush(display);
}

// The key goes to whichever window has the keyboard focus, so the caller has to see to the focus
// first. The name is a keysym name such as "Return" or "Escape".
void X11Clients::typeKey(const char* keyName)
{
    Display* display = asDisplay(m_display);
    if (!display)
        return;
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keyName));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void X11Clients::typeText(const QString& text)
{
    Display* display = asDisplay(m_display);
    if (!display)
        return;
    const KeyCode shift = XKeysymToKeycode(display, XStringToKeysym("Shift_L"));
    for (const QChar c : text) {
        // A printable ASCII character's keysym is its code.
        const auto symbol = KeySym(c.unicode());
        const KeyCode code = XKeysymToKeycode(display, symbol);
        // A character that no key of the current keyboard layout gives is left out, and the rest
        // is still typed.
        if (code == 0)
            continue;
        // 'A' and 'a' share one key whose unshifted symbol is 'a': for 'A' the two differ and
        // Shift is held, for 'a' they are equal and it is not.
        const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
        if (shifted)
            XTestFakeKeyEvent(display, shift, True, CurrentTime);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    XFlush(display);
}

void X11Clients::movePointer(int x, int y)
{
    Display* display = asDisplay(m_display);
    if (!display)
        return;
    // The coordinates are the root window's, and -1 means the screen the pointer is on already.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XFlush(display);
}

void X11Clients::click(int x, int y, int button)
{
    clicks(x, y, 1, button);
}

void X11Clients::doubleClick(int x, int y)
{
    clicks(x, y, 2);
}

void X11Clients::clicks(int x, int y, int count, int button)
{
    Display* display = asDisplay(m_display);
    if (!display)
        return;
    movePointer(x, y);
    // The server has handled the motion before the first press is sent, so the press lands at x,
    // y.
    XSync(display, False);
    // A hand's pace, well within the double-click time: the server spaces
    // a second press from the first by these milliseconds.
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, button, True, i == 0 ? CurrentTime : 60);
        // For a double click the delays add up to press at 0 ms, release at 40, press at 100 and
        // release at 140. A single click has no delay.
        XTestFakeButtonEvent(display, button, False, count == 1 ? CurrentTime : 40);
    }
    // Returns only after the server has worked through the presses and releases; the program's
    // answer to them may still be to come.
    XSync(display, False);
}

namespace {

// Whether a window right below the root (a frame, or a window the window
// manager leaves alone) is as the test asks.
bool anyTopWindow(void* connection, const std::function<bool(const XWindowAttributes&)>& wanted)
{
    Display* display = asDisplay(connection);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!display || !XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // A window destroyed since the tree was read yields no attributes and counts as not
        // wanted.
        found = XGetWindowAttributes(display, children[i], &attributes) && wanted(attributes);
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

// An InputOnly window draws nothing, so it can be told only by its attributes: one pixel in size,
// mapped, and out of the window manager's hands.
bool X11Clients::pointerHoldShown() const
{
    return anyTopWindow(m_display, [](const XWindowAttributes& a) {
        return a.override_redirect && a.c_class == InputOnly && a.map_state == IsViewable && a.width == 1
            && a.height == 1;
    });
}

// True for any program's unmanaged window that draws at this point, a tooltip as much as a menu.
// Windows right below the root have root coordinates already, so x and y need no translation. A
// popup at 100,100 of 50x20 holds 149,119 but not 150,119.
bool X11Clients::popupShownAt(int x, int y) const
{
    return anyTopWindow(m_display, [x, y](const XWindowAttributes& a) {
        return a.override_redirect && a.c_class == InputOutput && a.map_state == IsViewable
            && QRect(a.x, a.y, a.width, a.height).contains(x, y);
    });
}

// A null image means the window is gone, unmapped or could not be read; WindowGrab takes it as the
// sign that its window has closed.
QImage X11Clients::contents(quint64 window) const
{
    Display* display = asDisplay(m_display);
    XWindowAttributes attributes;
    if (!display || !XGetWindowAttributes(display, Window(window), &attributes) || attributes.map_state != IsViewable)
        return {};
    // Where another window covers this one, the server need not have kept the pixels, so a test
    // that compares images should have the window on top.
    XImage* image = XGetImage(display, Window(window), 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage grabbed(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // The fixed shifts expect a TrueColor screen with eight bits a colour and red highest:
            // pixel 0x336699 gives 0x33, 0x66 and 0x99.
            grabbed.setPixel(x, y, qRgb(int((pixel & image->red_mask) >> 16), int((pixel & image->green_mask) >> 8),
                                        int(pixel & image->blue_mask)));
        }
    }
    // Frees the pixel data together with the image structure, so nothing else may free it.
    XDestroyImage(image);
    return grabbed;
}

// Climbs from the window to its frame and then looks two levels down, judging by geometry alone.
// The result is 0 when the window has no frame or nothing in it has the shape of a title bar.
quint64 X11Clients::titleLabel(quint64 window) const
{
    Display* display = asDisplay(m_display);
    if (!display)
        return 0;
    const auto childrenOf = [display](Window parent) {
        Window root = 0;
        Window up = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        QList<Window> list;
        if (XQueryTree(display, parent, &root, &up, &children, &count)) {
            for (unsigned int i = 0; i < count; ++i)
                list << children[i];
        }
        if (children)
            XFree(children);
        return list;
    };
    // The frame: the window's ancestor right below the root.
    Window frame = Window(window);
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    XWindowAttributes outer;
    // A window that sits right below the root was never reparented and so has no frame to search.
    if (frame == Window(window) || !XGetWindowAttributes(display, frame, &outer))
        return 0;
    // The title bar: a short window across the frame's top; its widest
    // mapped window is the title's.
    for (Window bar : childrenOf(frame)) {
        // The position is relative to the frame. In a frame 600 wide a bar must be at least 300
        // wide, at most 40 high and start no lower than 10.
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, bar, &a) || a.map_state != IsViewable || a.c_class != InputOutput
            || a.height > 40 || a.y > 10 || a.width < outer.width / 2)
            continue;
        Window widest = 0;
        int widestWidth = 0;
        for (Window part : childrenOf(bar)) {
            XWindowAttributes p;
            // Of two parts with the same width the first one listed stays, as only a wider one
            // replaces it.
            if (XGetWindowAttributes(display, part, &p) && p.map_state == IsViewable && p.c_class == InputOutput
                && p.width > widestWidth) {
                widest = part;
                widestWidth = p.width;
            }
        }
        if (widest)
            return widest;
    }
    return 0;
}

QRect X11Clients::trayIconOf(qint64 pid) const
{
    Display* display = asDisplay(m_display);
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display);
    const QList<unsigned long> managed = longProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW);
    // Depth first through the whole tree: the tray holds the icon's window
    // among its own children, outside the window manager's care.
    QList<Window> open{root};
    while (!open.isEmpty()) {
        const Window window = open.takeLast();
        Window up = 0;
        Window top = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &top, &up, &children, &count))
            continue;
        // The children are queued before the window itself is judged, so an icon nested in a
        // window that is passed over below is still found.
        for (unsigned int i = 0; i < count; ++i)
            open << children[i];
        if (children)
            XFree(children);
        // Windows right below the root and managed windows are never the icon, even when they
        // belong to the process.
        if (window == root || up == root || managed.contains(window))
            continue;
        const QList<unsigned long> owner = longProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
        XWindowAttributes a;
        // The size limit of 64 pixels keeps out larger windows of the same process that are nested
        // somewhere in the tree.
        if (owner.isEmpty() || qint64(owner.first()) != pid || !XGetWindowAttributes(display, window, &a)
            || a.map_state != IsViewable || a.width <= 0 || a.width > 64 || a.height > 64)
            continue;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }
    return {};
}

namespace {

// A watcher thread's loop: every event of its own connection to the handler
// until it is stopped, looking at least every 20 ms; the connection is closed
// at the end.
void readEventsUntil(Display* x, const std::atomic<bool>& stop, const std::function<void(const XEvent&)>& handle)
{
    const int fd = ConnectionNumber(x);
    while (!stop) {
        // Xlib may already have read events into its own queue, where select on the socket would
        // not see them; the queue is therefore emptied before each wait.
        while (XPending(x)) {
            XEvent event;
            XNextEvent(x, &event);
            handle(event);
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        // select may change both the set and the time, so they are built anew in each round. 20000
        // microseconds is the longest time a stop request goes unseen while no events come.
        timeval tick{0, 20000};
        ::select(fd + 1, &readable, nullptr, nullptr, &tick);
    }
    // The connection belongs to this loop once it is handed in; the caller must not use or close
    // it afterwards.
    XCloseDisplay(x);
}

} // namespace

struct StackingWatch::Watch {
    struct Seen {
        QList<unsigned long> bottomToTop;
        unsigned long active = 0;
    };
    std::atomic<bool> stop{false};
    mutable std::mutex lock;
    // Guarded by `lock`, and only ever appended to, so an index taken earlier keeps pointing at
    // the same entry.
    QList<Seen> seen;
    std::thread thread;
};

// Starts the thread and returns once it listens, so later changes are not missed. That wait is
// also what lets the thread use `listening`, a local of this constructor, by reference.
StackingWatch::StackingWatch(const QString& display) : m_watch(std::make_unique<Watch>())
{
    Watch* watch = m_watch.get();
    std::atomic<bool> listening{false};
    watch->thread = std::thread([watch, display, &listening] {
        Display* x = XOpenDisplay(display.toLocal8Bit().constData());
        if (!x) {
            // Set on failure too, or the constructor would spin forever. Nothing is recorded then,
            // and waitForInFront runs into its timeout.
            listening = true;
            return;
        }
        const Window root = DefaultRootWindow(x);
        const Atom stackingAtom = XInternAtom(x, "_NET_CLIENT_LIST_STACKING", False);
        const Atom activeAtom = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
        XSelectInput(x, root, PropertyChangeMask);
        XSync(x, False);
        listening = true;
        const auto look = [&] {
            Watch::Seen now{longProperty(x, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW), 0};
            const QList<unsigned long> active = longProperty(x, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
            now.active = active.isEmpty() ? 0 : active.first();
            // Taken only after both properties are read, so that readers never wait for a round
            // trip to the server.
            const std::lock_guard<std::mutex> guard(watch->lock);
            watch->seen << now;
        };
        // The state at the start becomes an entry too. It is read after `listening` is set, so
        // changes() may still be 0 right after construction.
        look();
        readEventsUntil(x, watch->stop, [&](const XEvent& event) {
            // One click can change both properties and so add two entries, the first perhaps with
            // the new order and the old active window. An entry shows what was read after the
            // event, not at it.
            if (event.type == PropertyNotify
                && (event.xproperty.atom == stackingAtom || event.xproperty.atom == activeAtom))
                look();
        });
    });
    while (!listening)
        std::this_thread::yield();
}

StackingWatch::~StackingWatch()
{
    // Has to come before the join, which otherwise would not return.
    m_watch->stop = true;
    if (m_watch->thread.joinable())
        m_watch->thread.join();
}

qsizetype StackingWatch::changes() const
{
    const std::lock_guard<std::mutex> guard(m_watch->lock);
    return m_watch->seen.size();
}

// Looks through the entries from `mark` on, usually a former changes(), and returns the index
// after the match, so that the next call can go on from there: a match at entry 5 gives 6. A
// timeout gives -1.
qsizetype StackingWatch::waitForInFront(qsizetype mark, quint64 window, quint64 other, int ms) const
{
    QDeadlineTimer deadline(ms);
    qsizetype next = mark;
    while (true) {
        {
            const std::lock_guard<std::mutex> guard(m_watch->lock);
            for (; next < m_watch->seen.size(); ++next) {
                const Watch::Seen& seen = m_watch->seen[next];
                const qsizetype at = seen.bottomToTop.indexOf(window);
                // An `other` that is not listed has index -1, so the window then only needs to be
                // active and listed.
                if (seen.active == window && at >= 0 && at > seen.bottomToTop.indexOf(other))
                    return next + 1;
            }
        }
        // Tested after the scan, so entries already recorded are looked at even with a time of 0.
        if (deadline.hasExpired())
            return -1;
        // The program under test may run on this thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

struct WindowGrab::Watch {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    // Has no lock: the thread alone writes the images and times, and the readers touch them only
    // once `done` is set.
    QList<QImage> images;
    // On the watch's own clock: the start of the last look that did not find
    // the window, and the end of the first that found it gone.
    qint64 notYetMs = 0;
    qint64 goneMs = -1;
    QElapsedTimer clock;
    std::thread thread;
};

WindowGrab::WindowGrab(const QString& display, const QString& title, int afterMs, int everyMs)
    : m_watch(std::make_unique<Watch>())
{
    Watch* watch = m_watch.get();
    // The window is not up before the watch starts.
    watch->clock.start();
    watch->thread = std::thread([watch, display, title, afterMs, everyMs] {
        // Opened on the thread itself, so no connection is shared between threads.
        X11Clients x(display);
        // Counts from the start of the watch and covers both the wait for the window and all
        // grabs.
        QDeadlineTimer deadline(30000);
        quint64 seen = 0;
        QDeadlineTimer grabAt;
        while (x.isOpen() && !deadline.hasExpired() && !watch->stop) {
            if (!seen) {
                // Taken before the search, since a window may appear while the list is being read;
                // the time up is then never told too short.
                const qint64 lookedAt = watch->clock.elapsed();
                for (const ClientWindow& w : x.stacking()) {
                    if (w.viewable && w.title == title) {
                        seen = w.id;
                        grabAt = QDeadlineTimer(afterMs);
                    }
                }
                if (!seen)
                    watch->notYetMs = lookedAt;
            } else if (grabAt.hasExpired()) {
                // A window gone gives no image: the watch is over.
                const QImage grabbed = x.contents(seen);
                if (grabbed.isNull())
                    watch->goneMs = watch->clock.elapsed();
                else
                    watch->images << grabbed;
                // Ends when the window is gone, after one image if no repeat is asked for, or at
                // 200 images. Only the first of these sets goneMs.
                if (grabbed.isNull() || everyMs <= 0 || watch->images.size() >= 200)
                    break;
                grabAt = QDeadlineTimer(everyMs);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Must stay the last write, as it opens the images and times to the readers. It is also
        // set when the window never came.
        watch->done = true;
    });
}

WindowGrab::~WindowGrab()
{
    m_watch->stop = true;
    if (m_watch->thread.joinable())
        m_watch->thread.join();
}

bool WindowGrab::done() const
{
    return m_watch->done;
}

QImage WindowGrab::image() const
{
    // value(0) gives a null image when the list is empty, so a watch without a grab needs no case
    // of its own.
    return m_watch->done ? m_watch->images.value(0) : QImage();
}

QList<QImage> WindowGrab::images() const
{
    return m_watch->done ? m_watch->images : QList<QImage>();
}

// An upper bound: if the last look without the window began at 120 ms and it was found gone at
// 900, the result is 780. It is -1 while the watch runs or when it ended for another reason.
qint64 WindowGrab::upAtMostMs() const
{
    if (!m_watch->done || m_watch->goneMs < 0)
        return -1;
    return m_watch->goneMs - m_watch->notYetMs;
}

struct WindowChanges::Watch {
    std::atomic<bool> stop{false};
    mutable std::mutex lock;
    QList<QSize> sizes;
    int unmaps = 0;
    std::thread thread;
};

WindowChanges::WindowChanges(const QString& display, quint64 window) : m_watch(std::make_unique<Watch>())
{
    Watch* watch = m_watch.get();
    std::atomic<bool> listening{false};
    watch->thread = std::thread([watch, display, window, &listening] {
        Display* x = XOpenDisplay(display.toLocal8Bit().constData());
        if (!x) {
            listening = true;
            return;
        }
        // Reports on this window itself, not on its children. The sync makes sure the server knows
        // of it before the constructor returns.
        XSelectInput(x, Window(window), StructureNotifyMask);
        XSync(x, False);
        listening = true;
        readEventsUntil(x, watch->stop, [&](const XEvent& event) {
            const std::lock_guard<std::mutex> guard(watch->lock);
            if (event.type == ConfigureNotify && event.xconfigure.window == Window(window)) {
                const QSize size(event.xconfigure.width, event.xconfigure.height);
                // A move tells the same size again.
                if (watch->sizes.isEmpty() || watch->sizes.last() != size)
                    watch->sizes << size;
            } else if (event.type == UnmapNotify && event.xunmap.window == Window(window)) {
                // Counts each unmapping, so a window hidden and shown again within a moment still
                // leaves its trace.
                ++watch->unmaps;
            }
        });
    });
    while (!listening)
        std::this_thread::yield();
}

WindowChanges::~WindowChanges()
{
    m_watch->stop = true;
    if (m_watch->thread.joinable())
        m_watch->thread.join();
}

QList<QSize> WindowChanges::sizes() const
{
    // The thread may be appending at this moment, so the list is copied under the lock.
    const std::lock_guard<std::mutex> guard(m_watch->lock);
    return m_watch->sizes;
}

int WindowChanges::unmaps() const
{
    const std::lock_guard<std::mutex> guard(m_watch->lock);
    return m_watch->unmaps;
}

} // namespace brenkolt::test
