#pragma once
// Waiting on the window manager and reading what it shows: the helpers the
// tests of the program's windows on the private display share.

#include "tests/journey/x11_clients.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace brenkolt::test {

// Runs Qt's events until the condition holds or the time is up: the window
// manager answers in its own time, which on a busy two-core machine was seen
// to pass five seconds.
inline bool settle(const std::function<bool()>& done, int ms = 30000)
{
    return waitFor(done, ms);
}

// A shown window's place in the stacking, bottom first, by its title (a
// window whose style changed while hidden is a new X window); -1 when none.
inline qsizetype stackIndex(const QList<ClientWindow>& stack, const QString& title)
{
    for (qsizetype i = 0; i < stack.size(); ++i)
        if (stack[i].viewable && stack[i].title == title)
            return i;
    return -1;
}

// Shows the window and waits until the window manager has it in its stacking
// and the window knows where it was placed: a busy machine's window manager
// may take seconds to map it, and a click aimed by the window's own idea of
// its place before that would miss.
inline bool shownInTheStack(const X11Clients& x, QWidget& window)
{
    window.show();
    return settle([&] {
        for (const ClientWindow& w : x.stacking()) {
            if (w.viewable && w.title == window.windowTitle())
                return w.client.topLeft() == window.mapToGlobal(QPoint(0, 0));
        }
        return false;
    }, 30000);
}

// The title of the window manager's active window.
inline QString activeTitle(const X11Clients& x)
{
    const quint64 active = x.activeWindow();
    for (const ClientWindow& w : x.stacking())
        if (w.id == active)
            return w.title;
    return {};
}

// A modal window, as the program's pickers and questions are: it shows, takes
// the focus and closes again, the way the musician's answer closes it.
inline void showModalAWhile(const X11Clients& x, const QString& title, QWidget* owner,
                            Qt::WindowFlags flags = Qt::Dialog)
{
    QDialog window(owner, flags);
    window.setWindowTitle(title);
    window.setModal(true);
    window.resize(500, 350);
    window.show();
    window.activateWindow();
    settle([&] { return activeTitle(x) == title; }, 3000);
    window.hide();
}

} // namespace brenkolt::test
