#pragma once
// The page turns asked for in display mode, kept in the order they were
// asked for until the viewer routines carry them out: each turns one page
// the way it says, whatever came before or after it.

#include <QList>
#include <QtGlobal>

#include <utility>

namespace brenkolt::perform {

struct PageRequest {
    bool forward = true;
    // A key is also handed to the window that had the focus when it was
    // pressed: a song's viewer there has turned its own page already. A
    // mouse button, a trigger, the bar or a script reaches no window.
    bool byKey = false;
    quint64 keyFocus = 0; // that window; 0 when it is not known
    friend bool operator==(const PageRequest&, const PageRequest&) = default;
};

class PageRequests {
public:
    // A mouse button, a trigger, the shortcut bar or a script.
    void add(bool forward) { m_waiting.append(PageRequest{forward, false, 0}); }
    // A key, pressed while the window `focus` had the keyboard focus.
    void addKey(bool forward, quint64 focus) { m_waiting.append(PageRequest{forward, true, focus}); }
    bool isEmpty() const { return m_waiting.isEmpty(); }
    const QList<PageRequest>& waiting() const { return m_waiting; }
    // The requests in the order they came; none waits afterwards.
    QList<PageRequest> takeAll() { return std::exchange(m_waiting, {}); }
    void clear() { m_waiting.clear(); }

private:
    QList<PageRequest> m_waiting;
};

} // namespace brenkolt::perform
