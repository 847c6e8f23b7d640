#pragma once
// The private X display as the window manager sees it: every client window in
// stacking order with its title, its process and its frame, and the close
// request that a window's title-bar button sends, the window that has the
// focus and a key typed on the keyboard.

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace brenkolt::test {

struct ClientWindow {
    quint64 id = 0;
    QString title;
    qint64 pid = 0;
    // The window with the frame the window manager gave it, on the root.
    QRect frame;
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
    // A key pressed and released on the keyboard, by its X key name ("o").
    void typeKey(const char* keyName);

private:
    // A client message to the window manager about a window, with its first two values.
    void askWindowManager(quint64 window, const char* request, long first, long second);

    void* m_display = nullptr;
};

} // namespace brenkolt::test
