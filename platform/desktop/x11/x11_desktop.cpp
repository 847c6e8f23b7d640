// Xlib, XInput2 and XTest behind the desktop interfaces. X11's headers define
// macros (None, Bool, KeyPress, ...) that clash with Qt, so they come last and
// stay in this file.

#include "platform/desktop/x11/x11_desktop.h"

#include "platform/desktop/x11/key_watch.h"
#include "platform/desktop/x11/randr_modes.h"
#include "platform/desktop/x11/x11_keys.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {
// Qt's names, before X11's macros of the same names take them.
constexpr QEvent::Type kQtKeyPress = QEvent::KeyPress;
constexpr QEvent::Type kQtKeyRelease = QEvent::KeyRelease;
} // namespace

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace brenkolt::platform::x11 {

namespace {

constexpr int kGrabAttempts = 20;
constexpr int kGrabRetryMs = 10;
constexpr int kFocusWaitMs = 200;

// X's numbers of the pointer buttons: the wheel is buttons 4 and 5 (one press
// and release per notch), the horizontal wheel 6 and 7, the side buttons 8 and 9.
constexpr int kLeftButton = 1;
constexpr int kMiddleButton = 2;
constexpr int kRightButton = 3;
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;
constexpr int kWheelLeft = 6;
constexpr int kWheelRight = 7;
constexpr int kBackButton = 8;
constexpr int kForwardButton = 9;
// The core pointer state has one mask bit per button, from the left button's up.
constexpr int kLeftButtonMask = 1 << 8;

// Errors about windows that vanished between listing and asking are normal on
// a live desktop; Xlib's default handler would end the program.
int ignoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

// The mouse hook's event of an X button's press or release; false for what
// the hook does not report (a wheel notch's release, unknown buttons).
bool hookEventOfButton(unsigned button, bool down, platform::HookMouseEvent& hook)
{
    switch (button) {
    case kLeftButton: hook.message = down ? platform::mouse_msg::kLButtonDown : platform::mouse_msg::kLButtonUp; return true;
    case kMiddleButton: hook.message = down ? platform::mouse_msg::kMButtonDown : platform::mouse_msg::kMButtonUp; return true;
    case kRightButton: hook.message = down ? platform::mouse_msg::kRButtonDown : platform::mouse_msg::kRButtonUp; return true;
    case kWheelUp:
    case kWheelDown:
        // A notch is one press and release.
        hook.message = platform::mouse_msg::kMouseWheel;
        hook.wheelDelta = button == kWheelUp ? 120 : -120;
        return down;
    case kWheelLeft:
    case kWheelRight:
        hook.message = platform::mouse_msg::kMouseHWheel;
        return down;
    case kBackButton:
    case kForwardButton:
        hook.message = down ? platform::mouse_msg::kXButtonDown : platform::mouse_msg::kXButtonUp;
        hook.xButton = button == kBackButton ? 1 : 2;
        return true;
    default:
        return false;
    }
}

} // namespace

QString displayModeNeedsX11()
{
    return QStringLiteral("Display mode needs an X11 desktop; songs are still sent and their documents "
                          "still open, but pages cannot be turned from keys and mouse buttons.");
}

struct X11Desktop::Impl {
    Display* display = nullptr;
    xcb_connection_t* xcb = nullptr;
    Window root = 0;
    int xiOpcode = -1;
    bool haveXTest = false;
    Atom netClientListStacking = 0, netClientList = 0, netActiveWindow = 0, netWmName = 0, utf8String = 0;
    Atom wmState = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<RandrModes> modes;

    std::function<void(const platform::HookKeyEvent&)> keyHandler;
    // The keyboard hook's keys come from a connection and thread of their
    // own, each with its window; they are handled here on the user-interface
    // thread, those of a hook already stopped not at all.
    std::unique_ptr<KeyWatch> keyWatch;
    quint64 keyGeneration = 0;
    std::set<int> altDown;
    // Keys postKey typed while the hook runs: the hook sees their presses
    // too, and they are not presses of the user. A user's press of the same
    // key may come before one of them, into another window (the bar, the
    // main window): each is known by the window it was typed into, and one
    // never read back is forgotten after a while.
    struct OwnKey {
        int keycode = 0;
        Window window = 0;
        qint64 typedAtMs = 0;
    };
    std::vector<OwnKey> ownKeys;
    QElapsedTimer ownKeyClock;
    static constexpr qint64 kOwnKeyLifeMs = 2000;

    bool takeOwnKey(int keycode, Window focus)
    {
        const qint64 nowMs = ownKeyClock.isValid() ? ownKeyClock.elapsed() : 0;
        std::erase_if(ownKeys, [nowMs](const OwnKey& own) { return nowMs - own.typedAtMs > kOwnKeyLifeMs; });
        const auto own = std::find_if(ownKeys.begin(), ownKeys.end(), [&](const OwnKey& k) {
            return k.keycode == keycode && (focus == 0 || k.window == 0 || k.window == focus);
        });
        if (own == ownKeys.end())
            return false;
        ownKeys.erase(own);
        return true;
    }

    void noteOwnKey(int keycode, Window window)
    {
        if (!ownKeyClock.isValid())
            ownKeyClock.start();
        ownKeys.push_back({keycode, window, ownKeyClock.elapsed()});
    }
    // While the program's own windows' keys are taken: who takes them, and
    // the presses known by their keycode and server time for a moment, the
    // ones the hook reported (their window keeps them, as it keeps every key
    // pressed while the hook runs) and the ones taken from the windows (the
    // hook reports them no more).
    std::function<void(const platform::HookKeyEvent&)> windowKeyHandler;
    // The press the program acted on before the taking, whose copy is dropped.
    std::optional<platform::HookKeyEvent> actedOn;
    struct TimedKey {
        int keycode = 0;
        quint32 time = 0;
        qint64 notedAtMs = 0;
    };
    std::vector<TimedKey> hookReported;
    std::vector<TimedKey> windowsGave;
    // The keys taken from the windows whose release is still to come.
    std::unordered_set<int> takenDown;

    qint64 keyClockMs()
    {
        if (!ownKeyClock.isValid())
            ownKeyClock.start();
        return ownKeyClock.elapsed();
    }

    void noteTimedKey(std::vector<TimedKey>& keys, int keycode, quint32 time)
    {
        const qint64 nowMs = keyClockMs();
        std::erase_if(keys, [nowMs](const TimedKey& key) { return nowMs - key.notedAtMs > kOwnKeyLifeMs; });
        keys.push_back({keycode, time, nowMs});
    }

    bool forgetTimedKey(std::vector<TimedKey>& keys, int keycode, quint32 time)
    {
        const auto found = std::find_if(keys.begin(), keys.end(), [&](const TimedKey& key) {
            return key.keycode == keycode && key.time == time;
        });
        if (found == keys.end())
            return false;
        keys.erase(found);
        return true;
    }

    int repeatKeycode = 0;
    int repeatVirtualKey = 0;
    QTimer repeatTimer;
    int repeatDelayMs = 660;
    int repeatIntervalMs = 40;

    std::function<void(const platform::HookMouseEvent&)> mouseHandler;
    Window holdWindow = 0;
    // The buttons the keyboard hook's watch sees while no hold is in.
    std::function<void(const platform::HookMouseEvent&)> buttonWatch;
    // Told after the events at hand once the window manager restacked.
    std::function<void()> stackingHandler;
    bool stackingChanged = false;

    // What the lists have learnt of each top-level window: its title and
    // whether it is viewable. This connection asks for the events of every
    // window it learns of and of the windows it lies in (the window
    // manager's frame); a title change, a map or unmap, reparenting or
    // destruction makes it forget the window, which the next list then asks
    // about again. The server sends every event ahead of the replies to
    // later requests, so after one list round trip and the events before
    // its reply the rest is as fresh as asking each window would be, and
    // a window number given to a new window after the old one's end is
    // never taken for the old window.
    struct Known {
        QString title;
        bool visible = false;
        std::vector<xcb_window_t> ancestors; // below the root
    };
    std::unordered_map<xcb_window_t, Known> known;

    static constexpr uint32_t kWatchedEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    static constexpr int kMaxDepth = 16; // deeper than any window manager nests its frames

    // The events that watching windows brings.
    static bool watchedEvent(int type)
    {
        switch (type) {
        case PropertyNotify:
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify:
        case DestroyNotify:
        case ConfigureNotify:
        case GravityNotify:
        case CirculateNotify:
            return true;
        default:
            return false;
        }
    }

    // Forgets what an event of a window, or of a window others lie in, may
    // have made untrue; false for events that watching windows does not bring.
    bool noteWindowEvent(const XEvent& event)
    {
        if (!watchedEvent(event.type))
            return false;
        switch (event.type) {
        case PropertyNotify:
            if (event.xproperty.atom == netWmName || event.xproperty.atom == XA_WM_NAME)
                forget(xcb_window_t(event.xproperty.window));
            // The window manager writes its stacking on the root at each change.
            if (event.xproperty.window == root && event.xproperty.atom == netClientListStacking)
                stackingChanged = true;
            break;
        case MapNotify:
        case UnmapNotify:
        case ReparentNotify:
        case DestroyNotify:
            // For a window's own structure events the event window is the window.
            forget(xcb_window_t(event.xany.window));
            break;
        default:
            break; // moves and restacking change neither title nor state
        }
        return true;
    }

    void forget(xcb_window_t window)
    {
        for (auto it = known.begin(); it != known.end();) {
            const std::vector<xcb_window_t>& above = it->second.ancestors;
            if (it->first == window || std::find(above.begin(), above.end(), window) != above.end())
                it = known.erase(it);
            else
                ++it;
        }
    }

    // Handles the watched windows' events that have arrived, leaving the
    // others in the queue for processPendingEvents.
    void takeWindowEvents()
    {
        XEvent event;
        while (XCheckIfEvent(display, &event, &Impl::isWindowEvent, nullptr))
            noteWindowEvent(event);
    }

    static Bool isWindowEvent(Display*, XEvent* event, XPointer)
    {
        return watchedEvent(event->type) ? True : False;
    }

    // Watches each window and every window it lies in, up to the root, and
    // reads its title and map state, the requests of a level sent together.
    // The state is read after the events of all windows above are asked
    // for, the title after the window's own: nothing can change unseen.
    // A window that is gone is not kept and counts as untitled and hidden.
    void learn(const std::vector<xcb_window_t>& windows)
    {
        struct Climb {
            xcb_window_t window;
            xcb_window_t top;
            Known info;
            xcb_query_tree_cookie_t tree{};
            xcb_get_window_attributes_cookie_t state{};
            xcb_get_property_cookie_t netName{}, oldName{};
        };
        std::vector<Climb> climbing;
        climbing.reserve(windows.size());
        for (const xcb_window_t window : windows)
            climbing.push_back({window, window, {}});
        for (int depth = 0; !climbing.empty() && depth < kMaxDepth; ++depth) {
            for (Climb& climb : climbing) {
                xcb_change_window_attributes(xcb, climb.top, XCB_CW_EVENT_MASK, &kWatchedEvents);
                climb.tree = xcb_query_tree(xcb, climb.top);
                climb.state = xcb_get_window_attributes(xcb, climb.window);
                if (depth == 0) {
                    climb.netName = xcb_get_property(xcb, 0, climb.window, xcb_atom_t(netWmName),
                                                     xcb_atom_t(utf8String), 0, 1024);
                    climb.oldName = xcb_get_property(xcb, 0, climb.window, XCB_ATOM_WM_NAME,
                                                     XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
                }
            }
            std::vector<Climb> higher;
            for (Climb& climb : climbing) {
                if (depth == 0)
                    climb.info.title = titleFrom(climb.netName, climb.oldName);
                auto* tree = xcb_query_tree_reply(xcb, climb.tree, nullptr);
                auto* state = xcb_get_window_attributes_reply(xcb, climb.state, nullptr);
                if (tree && state) {
                    climb.info.visible = state->map_state == XCB_MAP_STATE_VIEWABLE;
                    if (tree->parent == 0 || tree->parent == xcb_window_t(root)) {
                        known[climb.window] = std::move(climb.info);
                    } else {
                        climb.info.ancestors.push_back(tree->parent);
                        climb.top = tree->parent;
                        higher.push_back(std::move(climb));
                    }
                }
                std::free(tree);
                std::free(state);
            }
            climbing = std::move(higher);
        }
    }

    // _NET_WM_NAME, or the old WM_NAME for windows without it.
    QString titleFrom(xcb_get_property_cookie_t netName, xcb_get_property_cookie_t oldName) const
    {
        const QString title = propertyText(xcb_get_property_reply(xcb, netName, nullptr), true);
        const QString old = propertyText(xcb_get_property_reply(xcb, oldName, nullptr), false);
        return title.isEmpty() ? old : title;
    }

    static QString propertyText(xcb_get_property_reply_t* reply, bool utf8)
    {
        if (!reply)
            return {};
        const int length = xcb_get_property_value_length(reply);
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
        QString text = length > 0 ? (utf8 ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length))
                                  : QString();
        std::free(reply);
        return text;
    }

    // The listed windows from the top: one round trip for the list, more
    // only for windows not known yet.
    QList<platform::TopLevelWindow> snapshot()
    {
        const QList<Window> stack = stackFromTop();
        takeWindowEvents();
        std::vector<xcb_window_t> unknown;
        std::unordered_set<xcb_window_t> listed;
        for (const Window window : stack) {
            listed.insert(xcb_window_t(window));
            if (!known.count(xcb_window_t(window)))
                unknown.push_back(xcb_window_t(window));
        }
        // Windows that left the list are learnt again should they return.
        for (auto it = known.begin(); it != known.end();)
            it = listed.count(it->first) ? std::next(it) : known.erase(it);
        if (!unknown.empty())
            learn(unknown);
        QList<platform::TopLevelWindow> result;
        result.reserve(stack.size());
        for (const Window window : stack) {
            const auto found = known.find(xcb_window_t(window));
            if (found == known.end())
                result.append({quint64(window), QString(), false});
            else
                result.append({quint64(window), found->second.title, found->second.visible});
        }
        return result;
    }

    // One window's title, both names asked for together.
    QString windowName(Window window) const
    {
        const auto netName = xcb_get_property(xcb, 0, xcb_window_t(window), xcb_atom_t(netWmName),
                                              xcb_atom_t(utf8String), 0, 1024);
        const auto oldName = xcb_get_property(xcb, 0, xcb_window_t(window), XCB_ATOM_WM_NAME,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        return titleFrom(netName, oldName);
    }

    QList<Window> windowListProperty(Atom property) const
    {
        QList<Window> result;
        const auto cookie = xcb_get_property(xcb, 0, xcb_window_t(root), xcb_atom_t(property), XCB_ATOM_WINDOW, 0,
                                             65536);
        if (auto* reply = xcb_get_property_reply(xcb, cookie, nullptr)) {
            const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_window_t));
            const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            for (int i = 0; i < count; ++i)
                result.append(windows[i]);
            std::free(reply);
        }
        return result;
    }

    // Managed windows from the top; without a window manager the root's
    // children, which the server keeps in stacking order too.
    QList<Window> stackFromTop() const
    {
        QList<Window> bottomUp = windowListProperty(netClientListStacking);
        if (bottomUp.isEmpty())
            bottomUp = windowListProperty(netClientList);
        if (bottomUp.isEmpty()) {
            const auto cookie = xcb_query_tree(xcb, xcb_window_t(root));
            if (auto* reply = xcb_query_tree_reply(xcb, cookie, nullptr)) {
                const xcb_window_t* children = xcb_query_tree_children(reply);
                for (int i = 0; i < xcb_query_tree_children_length(reply); ++i)
                    bottomUp.append(children[i]);
                std::free(reply);
            }
        }
        QList<Window> fromTop;
        fromTop.reserve(bottomUp.size());
        for (qsizetype i = bottomUp.size() - 1; i >= 0; --i)
            fromTop.append(bottomUp.at(i));
        return fromTop;
    }

    Window activeWindow() const
    {
        const QList<Window> active = windowListProperty(netActiveWindow);
        if (!active.isEmpty() && active.first() != 0)
            return active.first();
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus > PointerRoot ? focus : 0;
    }

    void sendActivate(Window window)
    {
        // From a pager: not subject to focus-stealing prevention.
        askWindowManager(window, netActiveWindow, {2, CurrentTime});
    }

    // A request about a window to the window manager, with its values.
    void askWindowManager(Window window, Atom request, std::initializer_list<long> values)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = request;
        event.xclient.format = 32;
        int i = 0;
        for (long value : values)
            event.xclient.data.l[i++] = value;
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
};

std::unique_ptr<X11Desktop> X11Desktop::open(const QString& displayName)
{
    const QByteArray name = displayName.toLocal8Bit();
    Display* display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    if (!display)
        return nullptr;
    XSetErrorHandler(ignoreXErrors);
    auto impl = std::make_unique<Impl>();
    impl->display = display;
    impl->xcb = XGetXCBConnection(display);
    impl->root = DefaultRootWindow(display);
    impl->netClientListStacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    impl->netClientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    impl->netActiveWindow = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    impl->netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    impl->utf8String = XInternAtom(display, "UTF8_STRING", False);
    impl->wmState = XInternAtom(display, "WM_STATE", False);
    int event = 0, error = 0, major = 0, minor = 0;
    impl->haveXTest = XTestQueryExtension(display, &event, &error, &major, &minor);
    int opcode = 0;
    if (XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) {
        int xiMajor = 2, xiMinor = 0;
        if (XIQueryVersion(display, &xiMajor, &xiMinor) == Success)
            impl->xiOpcode = opcode;
    }
    unsigned int delay = 0, interval = 0;
    if (XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) && interval > 0) {
        impl->repeatDelayMs = int(delay);
        impl->repeatIntervalMs = int(interval);
    }
    impl->modes = std::make_unique<RandrModes>(display);
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(impl)));
}

X11Desktop::X11Desktop(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{
    m_impl->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_impl->display), QSocketNotifier::Read);
    connect(m_impl->notifier.get(), &QSocketNotifier::activated, this, [this] { processPendingEvents(); });
    // Replies read by any call can leave events in Xlib's queue with nothing
    // left on the socket; they are handled before the loop goes to sleep.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { processPendingEvents(); });
    m_impl->repeatTimer.setSingleShot(false);
    connect(&m_impl->repeatTimer, &QTimer::timeout, this, [this] { repeatKey(); });
}

X11Desktop::~X11Desktop()
{
    // A grab left behind would leave the user without a pointer.
    stopMouseHook();
    stopKeyboardHook();
    m_impl->notifier.reset();
    m_impl->modes.reset();
    XCloseDisplay(m_impl->display);
}

QString X11Desktop::displayName() const
{
    return QString::fromLocal8Bit(DisplayString(m_impl->display));
}

void X11Desktop::processPendingEvents()
{
    Display* display = m_impl->display;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (m_impl->noteWindowEvent(event))
            continue;
        if ((event.type == ButtonPress || event.type == ButtonRelease) && m_impl->mouseHandler) {
            platform::HookMouseEvent hook;
            if (!hookEventOfButton(event.xbutton.button, event.type == ButtonPress, hook))
                continue;
            const auto handler = m_impl->mouseHandler;
            handler(hook);
        }
    }
    // After the events at hand: the handler may ask the window manager again.
    if (m_impl->stackingChanged && m_impl->stackingHandler) {
        m_impl->stackingChanged = false;
        const auto handler = m_impl->stackingHandler;
        handler();
    }
}

int X11Desktop::virtualKeyOf(int keycode) const
{
    const KeySym keysym = XkbKeycodeToKeysym(m_impl->display, KeyCode(keycode), 0, 0);
    int virtualKey = virtualKeyFromKeysym(keysym);
    // The keypad's digits are their own keys whatever Num Lock says.
    if (keysym >= XK_KP_Space && keysym <= XK_KP_Equal) {
        const KeySym numeric = XkbKeycodeToKeysym(m_impl->display, KeyCode(keycode), 0, 1);
        if ((numeric >= XK_KP_0 && numeric <= XK_KP_9) || numeric == XK_KP_Decimal)
            virtualKey = virtualKeyFromKeysym(numeric);
    }
    return virtualKey;
}

void X11Desktop::handleRawKey(int keycode, bool press, WindowId focus, quint32 time)
{
    const int virtualKey = virtualKeyOf(keycode);
    const bool isAlt = virtualKey == platform::vk::kLMenu || virtualKey == platform::vk::kRMenu;
    if (isAlt) {
        if (press)
            m_impl->altDown.insert(keycode);
        else
            m_impl->altDown.erase(keycode);
    }
    if (!press) {
        if (keycode == m_impl->repeatKeycode) {
            m_impl->repeatTimer.stop();
            m_impl->repeatKeycode = 0;
        }
        return;
    }
    if (m_impl->takeOwnKey(keycode, Window(focus)))
        return;
    // Taken from the program's window that got it, and reported then.
    if (m_impl->forgetTimedKey(m_impl->windowsGave, keycode, time))
        return;
    if (virtualKey == 0)
        return;
    if (m_impl->windowKeyHandler)
        m_impl->noteTimedKey(m_impl->hookReported, keycode, time);
    // Raw events carry no auto-repeat; the held key repeats here at the
    // keyboard's own rate, like the repeats a focused window would see.
    const bool modifier = isAlt || (virtualKey >= platform::vk::kLShift && virtualKey <= platform::vk::kRControl);
    if (!modifier) {
        m_impl->repeatKeycode = keycode;
        m_impl->repeatVirtualKey = virtualKey;
        m_impl->repeatTimer.start(m_impl->repeatDelayMs);
    }
    if (m_impl->keyHandler) {
        const auto handler = m_impl->keyHandler;
        handler({virtualKey, !m_impl->altDown.empty(), false, focus, time});
    }
}

void X11Desktop::repeatKey()
{
    m_impl->repeatTimer.setInterval(m_impl->repeatIntervalMs);
    if (m_impl->keyHandler && m_impl->repeatKeycode != 0) {
        // The release may not have been read yet (the program was busy):
        // the server's own key state tells whether the key is still down.
        char down[32] = {};
        XQueryKeymap(m_impl->display, down);
        const int keycode = m_impl->repeatKeycode;
        if (keycode < 256 && (down[keycode / 8] & (1 << (keycode % 8))) == 0) {
            m_impl->repeatTimer.stop();
            m_impl->repeatKeycode = 0;
            return;
        }
        const auto handler = m_impl->keyHandler;
        // A held key repeats into the window that has the focus now.
        handler({m_impl->repeatVirtualKey, !m_impl->altDown.empty(), true, keyboardHookFocus()});
    }
}

QList<ScreenInfo> X11Desktop::screens() const
{
    QList<ScreenInfo> result;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        result = m_qt.screens();
    } else {
        Display* display = m_impl->display;
        const QRect whole(0, 0, DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
        result = {{whole, whole}};
    }
    // Qt learns of a mode switch from an event that arrives later; the size
    // read right after a switch (or its restore) is the server's.
    if (m_impl->modes->switched() || m_modeSwitchedOnce) {
        const QSize size = m_impl->modes->currentSize();
        if (!result.isEmpty() && !size.isEmpty()) {
            ScreenInfo& primary = result.first();
            primary.geometry.setSize(size);
            primary.workArea = primary.workArea.intersected(primary.geometry);
            if (primary.workArea.isEmpty())
                primary.workArea = primary.geometry;
        }
    }
    return result;
}

QPoint X11Desktop::pointerPos() const
{
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_impl->display, m_impl->root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
    return {rootX, rootY};
}

bool X11Desktop::pointerButtonPressed(PointerButton button)
{
    // X numbers the side buttons 8 and 9; only XInput 2 reports them, the
    // core pointer query knows buttons 1 to 5. A press already released
    // between two polls is not seen.
    static const int kNumbers[] = {kLeftButton, kRightButton, kMiddleButton, kBackButton, kForwardButton};
    const int number = kNumbers[int(button)];
    Display* display = m_impl->display;
    if (m_impl->xiOpcode < 0) {
        if (number > kWheelDown)
            return false;
        Window rootReturn = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int mask = 0;
        XQueryPointer(display, m_impl->root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
        return (mask & (kLeftButtonMask << (number - 1))) != 0;
    }
    int device = 0;
    if (!XIGetClientPointer(display, None, &device))
        return false;
    Window rootReturn = 0, child = 0;
    double rootX = 0, rootY = 0, winX = 0, winY = 0;
    XIButtonState buttons{};
    XIModifierState modifiers{};
    XIGroupState group{};
    if (!XIQueryPointer(display, device, m_impl->root, &rootReturn, &child, &rootX, &rootY, &winX, &winY, &buttons,
                        &modifiers, &group))
        return false;
    const bool down = number < buttons.mask_len * 8 && XIMaskIsSet(buttons.mask, number);
    XFree(buttons.mask);
    return down;
}

void X11Desktop::setPointerPos(QPoint pos)
{
    // While the pointer is held it is confined to the one-pixel hold window;
    // moving that window carries the pointer along.
    if (m_impl->holdWindow)
        XMoveWindow(m_impl->display, m_impl->holdWindow, pos.x(), pos.y());
    XWarpPointer(m_impl->display, 0, m_impl->root, 0, 0, 0, 0, pos.x(), pos.y());
    XSync(m_impl->display, False);
}

void X11Desktop::beep()
{
    XBell(m_impl->display, 0);
    XFlush(m_impl->display);
}

QList<platform::TopLevelWindow> X11Desktop::topLevelWindows()
{
    return m_impl->snapshot();
}

QString X11Desktop::windowTitle(WindowId window)
{
    return window ? m_impl->windowName(Window(window)) : QString();
}

Desktop::WindowId X11Desktop::findWindowByTitle(const QString& title)
{
    return platform::windowWithTitle(m_impl->snapshot(), title);
}

QRect X11Desktop::windowRect(WindowId window)
{
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(m_impl->display, Window(window), &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_impl->display, Window(window), m_impl->root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

Desktop::WindowId X11Desktop::foregroundWindow()
{
    return m_impl->activeWindow();
}

bool X11Desktop::activateWindow(WindowId window)
{
    if (!window)
        return false;
    // No round trip: mapping a mapped window only raises it, and a window
    // that is gone by now yields an error that is ignored.
    XMapRaised(m_impl->display, Window(window));
    m_impl->sendActivate(Window(window));
    XFlush(m_impl->display);
    return true;
}

bool X11Desktop::keepAbove(WindowId window)
{
    if (!window)
        return false;
    Display* display = m_impl->display;
    constexpr long kAdd = 1;
    constexpr long kFromApplication = 1;
    // The state first: a window manager forgets it when it takes a window's
    // unmap after the state its next map set.
    m_impl->askWindowManager(Window(window), XInternAtom(display, "_NET_WM_STATE", False),
                             {kAdd, long(XInternAtom(display, "_NET_WM_STATE_ABOVE", False)), 0, kFromApplication});
    // Then on top of the windows kept above, as a pager asks: a raise from
    // the window itself the window manager may ignore.
    constexpr long kFromPager = 2;
    m_impl->askWindowManager(Window(window), XInternAtom(display, "_NET_RESTACK_WINDOW", False),
                             {kFromPager, 0, Above});
    XFlush(display);
    return true;
}

QList<Desktop::WindowId> X11Desktop::stackingFromTop()
{
    QList<WindowId> windows;
    for (Window window : m_impl->stackFromTop())
        windows.append(WindowId(window));
    return windows;
}

bool X11Desktop::watchStacking(std::function<void()> changed)
{
    m_impl->stackingHandler = std::move(changed);
    m_impl->stackingChanged = false;
    // This connection asks nothing else of the root.
    XSelectInput(m_impl->display, m_impl->root, m_impl->stackingHandler ? PropertyChangeMask : NoEventMask);
    XFlush(m_impl->display);
    return true;
}

bool X11Desktop::mapAgainIfUnmapped(WindowId window)
{
    if (!window)
        return false;
    Display* display = m_impl->display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, Window(window), &attributes) || attributes.map_state != IsUnmapped)
        return false;
    // A second map request of a window the window manager took meanwhile it
    // leaves alone.
    XMapWindow(display, Window(window));
    XFlush(display);
    return true;
}

bool X11Desktop::hideWindow(WindowId window)
{
    if (!window)
        return false;
    const bool done = XIconifyWindow(m_impl->display, Window(window), DefaultScreen(m_impl->display));
    XSync(m_impl->display, False);
    return done;
}

bool X11Desktop::postKey(WindowId window, int key)
{
    const KeySym keysym = keysymFromQtKey(key);
    if (!window || !m_impl->haveXTest || keysym == 0)
        return false;
    Display* display = m_impl->display;
    // The window manager moves the focus in its own time; the key must not
    // reach the window that had it before.
    if (m_impl->activeWindow() != Window(window)) {
        if (!activateWindow(window))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (m_impl->activeWindow() != Window(window) && waited.elapsed() < kFocusWaitMs)
            QThread::msleep(1);
    }
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code == 0)
        return false;
    if (m_impl->keyHandler)
        m_impl->noteOwnKey(code, m_impl->activeWindow());
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    return true;
}

qint64 X11Desktop::startProcess(const QString& program, const QStringList& arguments)
{
    return m_processes.start(program, arguments);
}

QList<ProcessInfo> X11Desktop::startedProcesses()
{
    return m_processes.running();
}

bool X11Desktop::terminateProcess(qint64 pid)
{
    return m_processes.terminate(pid);
}

QString X11Desktop::displayModeSwitchUnavailable() const
{
    return m_impl->modes->unavailableReason();
}

bool X11Desktop::setScreenResolution(int width, int height, int frequency, bool fullScreen)
{
    // Every switch is temporary here: the mode found at the first switch is
    // put back when the program ends, whatever fullScreen asks.
    Q_UNUSED(fullScreen);
    m_modeSwitchedOnce = true;
    return m_impl->modes->switchTo(width, height, frequency);
}

void X11Desktop::restoreDisplayMode()
{
    m_impl->modes->restore();
}

QString X11Desktop::hooksUnavailable() const
{
    if (m_impl->xiOpcode < 0)
        return QStringLiteral("The X server lacks the XInput 2 extension that the keyboard hook needs.");
    return {};
}

bool X11Desktop::startKeyboardHook(std::function<void(const platform::HookKeyEvent&)> handler)
{
    stopKeyboardHook();
    if (m_impl->xiOpcode < 0)
        return false;
    const quint64 generation = m_impl->keyGeneration;
    // Reported on the watch's thread, handled on this object's.
    auto watch = KeyWatch::start(DisplayString(m_impl->display), [this, generation](const WatchedKey& key) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, key] {
                if (generation != m_impl->keyGeneration)
                    return;
                if (key.button != 0)
                    handleRawButton(key.button, key.press);
                else
                    handleRawKey(key.keycode, key.press, key.focus, key.time);
            },
            Qt::QueuedConnection);
    });
    if (!watch)
        return false;
    m_impl->keyWatch = std::move(watch);
    m_impl->keyHandler = std::move(handler);
    m_impl->altDown.clear();
    return true;
}

void X11Desktop::stopKeyboardHook()
{
    // The watch's thread has ended when it is gone; the keys it posted
    // before carry the old generation.
    m_impl->keyWatch.reset();
    ++m_impl->keyGeneration;
    m_impl->keyHandler = nullptr;
    m_impl->ownKeys.clear();
    m_impl->repeatTimer.stop();
    m_impl->repeatKeycode = 0;
}

void X11Desktop::takeOwnWindowKeys(std::function<void(const platform::HookKeyEvent&)> handler,
                                   std::optional<platform::HookKeyEvent> actedOn)
{
    const bool taking = static_cast<bool>(m_impl->windowKeyHandler);
    m_impl->windowKeyHandler = std::move(handler);
    m_impl->actedOn = m_impl->windowKeyHandler ? actedOn : std::nullopt;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || taking == static_cast<bool>(m_impl->windowKeyHandler))
        return;
    if (m_impl->windowKeyHandler) {
        app->installEventFilter(this);
        return;
    }
    app->removeEventFilter(this);
    m_impl->hookReported.clear();
    m_impl->takenDown.clear();
}

bool X11Desktop::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A key comes to the window first, and from there to its widgets.
    if (!m_impl->windowKeyHandler || (type != kQtKeyPress && type != kQtKeyRelease)
        || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const int keycode = int(key->nativeScanCode());
    // Keys the program makes itself carry no keycode.
    if (keycode == 0)
        return false;
    // The repeats and the release of a key taken stay away from the window too.
    if (type == kQtKeyRelease || key->isAutoRepeat()) {
        const bool taken = m_impl->takenDown.contains(keycode);
        if (type == kQtKeyRelease && !key->isAutoRepeat())
            m_impl->takenDown.erase(keycode);
        return taken;
    }
    const quint32 time = quint32(key->timestamp());
    if (m_impl->forgetTimedKey(m_impl->hookReported, keycode, time))
        return false;
    const int virtualKey = virtualKeyOf(keycode);
    if (virtualKey == 0)
        return false;
    const platform::HookKeyEvent taken{virtualKey, key->modifiers().testFlag(Qt::AltModifier), false,
                                       WindowId(static_cast<const QWindow*>(watched)->winId()), time};
    m_impl->takenDown.insert(keycode);
    if (m_impl->actedOn && samePress(*m_impl->actedOn, taken)) {
        m_impl->actedOn.reset();
        return true;
    }
    // The hook, in now or soon, would still report a key it saw: once is enough.
    if (m_impl->keyWatch)
        m_impl->noteTimedKey(m_impl->windowsGave, keycode, time);
    const auto handler = m_impl->windowKeyHandler;
    handler(taken);
    return true;
}

Desktop::WindowId X11Desktop::keyboardHookFocus() const
{
    return m_impl->keyWatch ? m_impl->keyWatch->focusNow() : 0;
}

bool X11Desktop::startMouseHook(std::function<void(const platform::HookMouseEvent&)> handler)
{
    Display* display = m_impl->display;
    if (m_impl->holdWindow == 0) {
        const QPoint at = pointerPos();
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        m_impl->holdWindow = XCreateWindow(display, m_impl->root, at.x(), at.y(), 1, 1, 0, CopyFromParent,
                                           InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
        XMapWindow(display, m_impl->holdWindow);
        XSync(display, False);
    }
    // Another client's grab (an open menu) ends soon; try for a moment.
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        const int status = XGrabPointer(display, m_impl->root, False, ButtonPressMask | ButtonReleaseMask,
                                        GrabModeAsync, GrabModeAsync, m_impl->holdWindow, 0, CurrentTime);
        if (status == GrabSuccess) {
            m_impl->mouseHandler = std::move(handler);
            XSync(display, False);
            return true;
        }
        QThread::msleep(kGrabRetryMs);
    }
    stopMouseHook();
    return false;
}

void X11Desktop::stopMouseHook()
{
    m_impl->mouseHandler = nullptr;
    if (m_impl->holdWindow == 0)
        return;
    XUngrabPointer(m_impl->display, CurrentTime);
    XDestroyWindow(m_impl->display, m_impl->holdWindow);
    m_impl->holdWindow = 0;
    XSync(m_impl->display, False);
}

void X11Desktop::watchButtons(std::function<void(const platform::HookMouseEvent&)> handler)
{
    m_impl->buttonWatch = std::move(handler);
}

void X11Desktop::handleRawButton(int button, bool press)
{
    // While the hold is in, its grab reports the buttons.
    if (!m_impl->buttonWatch || m_impl->holdWindow != 0)
        return;
    platform::HookMouseEvent hook;
    if (!hookEventOfButton(unsigned(button), press, hook))
        return;
    // The left button on one of the program's own windows answers the note
    // (the pointer is put on its button) and is that window's alone.
    if (button == kLeftButton && QGuiApplication::topLevelAt(pointerPos()))
        return;
    const auto handler = m_impl->buttonWatch;
    handler(hook);
}

bool X11Desktop::mouseHookActive() const
{
    return m_impl->holdWindow != 0 && static_cast<bool>(m_impl->mouseHandler);
}

} // namespace brenkolt::platform::x11
