#pragma once
// The private X display as the window manager sees it: every client window in
// stacking order with its title, its process and its frame, and the close
// request that a window's title-bar button sends, the window that has the
// focus, a key typed on the keyboard and the mouse moved.

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace brenkolt::test {

struct ClientWindow {
    quint64 id = 0;
    QString title;
    qint64 pid = 0;
    // The window with the frame the window manager gave it, on the root.
    QRect frame;
    // The window's own area inside that frame, on the root.
    QRect client;
    bool viewable = false;
};

class X11Clients {
public:
    explicit X11Clients(const QString& display);
    ~X11Clients();
    X11Clients(const X11Clients&) = delete;
    X11Clients& operator=(const X11Clients&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    QSize screenSize() const;
    // Bottom to top, as the window manager stacks them.
    QList<ClientWindow> stacking() const;
    // What the title bar's close button does: asks the window manager to close it.
    void close(quint64 window);
    // The window manager's active window (_NET_ACTIVE_WINDOW), 0 for none.
    quint64 activeWindow() const;
    // What a click on a window's task-bar button does: the window raised and focused.
    void activate(quint64 window);
    // The window manager's states of a window (_NET_WM_STATE), by their atom names.
    QStringList states(quint64 window) const;
    // What a drag of the window's title bar does: the window manager moves
    // the frame so that the window's own area starts at that point of the root.
    void moveTo(quint64 window, int x, int y);
    // What a window menu's "Always on top" does: the window manager keeps it above.
    void keepAbove(quint64 window);
    // A key pressed and released on the keyboard, by its X key name ("o").
    void typeKey(const char* keyName);
    // Printable ASCII typed key by key, with Shift where the character lies on
    // the key's second level (a path typed into a file dialog).
    void typeText(const QString& text);
    // The mouse moved to a point of the screen, as the hand moves it.
    void movePointer(int x, int y);
    // The pointer moved there and the left button pressed and released: the
    // click lands on whatever window the screen shows there.
    void click(int x, int y, int button = 1);
    // Two clicks at a point within the double-click time, as a hand gives them.
    void doubleClick(int x, int y);
    // Whether a program holds the pointer the way display mode's mouse hook
    // does: a mapped one-pixel input-only window outside the window manager's
    // care, made just before the hook's grab.
    bool pointerHoldShown() const;
    // Whether a window outside the window manager's care, as a menu that has
    // popped up, shows at that point of the screen.
    bool popupShownAt(int x, int y) const;
    // What the window shows on the screen now, without its frame: the pixels
    // the X server holds for it; null when it cannot be read.
    QImage contents(quint64 window) const;
    // The window in the frame's title bar that the window manager draws the
    // window's title in (the widest window of the bar, between its buttons);
    // 0 where the frame has none.
    quint64 titleLabel(quint64 window) const;
    // Where a program's icon lies in a system tray on the screen: the small
    // window of that process the tray has taken into its own and shows.
    // Empty while no tray shows it.
    QRect trayIconOf(qint64 pid) const;

private:
    void clicks(int x, int y, int count, int button = 1);
    // A client message to the window manager about a window, with its first two values.
    void askWindowManager(quint64 window, const char* request, long first, long second);

    void* m_display = nullptr;
};

// The window manager's stacking and active window, read from a thread of its
// own each time the window manager changes them: a raise that another
// program undoes a moment later is still seen, however slow this process is.
class StackingWatch {
public:
    explicit StackingWatch(const QString& display);
    ~StackingWatch();
    StackingWatch(const StackingWatch&) = delete;
    StackingWatch& operator=(const StackingWatch&) = delete;

    // How many changes were seen so far: a mark to look after.
    qsizetype changes() const;
    // Waits until a change from `mark` on shows `window` active and stacked
    // over `other`: the mark after that change, or -1 when none did in time.
    qsizetype waitForInFront(qsizetype mark, quint64 window, quint64 other, int ms) const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

// What a window showed once it had been up a moment, taken from a thread of
// its own: the program's thread may be the one a note holds.
class WindowGrab {
public:
    // Watches the display for a shown window with the title and grabs it
    // `afterMs` after it first showed; with `every` it goes on grabbing at
    // that interval for as long as the window stays up.
    WindowGrab(const QString& display, const QString& title, int afterMs = 600, int everyMs = 0);
    ~WindowGrab();
    WindowGrab(const WindowGrab&) = delete;
    WindowGrab& operator=(const WindowGrab&) = delete;

    // The watch is over: the grab taken, or the window never shown in time.
    bool done() const;
    // The first grab; null before it was taken or when the window never showed.
    QImage image() const;
    // Every grab, in the order taken, once the watch is over.
    QList<QImage> images() const;
    // The longest the window can have been up, once the watch is over: from
    // the last look that did not find it (or the watch's start) to the first
    // grab that found it gone; -1 when it did not go within the watch. Each
    // look is as slow as the machine, so this is a bound that holds under
    // any load, not a measure of a busy machine's slowness.
    qint64 upAtMostMs() const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

// Every size a window is given and every time it is unmapped, as the X
// server tells them from a thread of its own: a size the window passes
// through for a moment is seen however slow this process is.
class WindowChanges {
public:
    WindowChanges(const QString& display, quint64 window);
    ~WindowChanges();
    WindowChanges(const WindowChanges&) = delete;
    WindowChanges& operator=(const WindowChanges&) = delete;

    // The sizes told so far, in their order.
    QList<QSize> sizes() const;
    int unmaps() const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};

} // namespace brenkolt::test
