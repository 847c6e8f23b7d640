#include "app/ui/stage_stacking.h"

#include "app/session.h"
#include "app/ui/tform13.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "bank/ui/tform19.h"
#include "batch/ui/tform10.h"
#include "batch/ui/tform11.h"
#include "batch/ui/tform21.h"
#include "batch/ui/tform9.h"
#include "midi/ui/tform5.h"
#include "musicfinder/ui/tform6.h"
#include "musicfinder/ui/tform7.h"
#include "musicfinder/ui/tform8.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "playlist/ui/tform15.h"
#include "playlist/ui/tform4.h"
#include "script/ui/tform16.h"
#include "songdb/ui/tform25.h"
#include "songdb/ui/tform26.h"
#include "sync/ui/tform14.h"
#include "sync/ui/tform3.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace brenkolt::app::ui {

namespace {

// Long enough for a loaded window manager to map what the order's road
// showed, short enough that the musician's own click a moment later stands.
constexpr int kLaidCheckMs = 3000;

// Shown windows of the list, each once at its last place: a window raised
// twice lies where its last raise put it. A minimized window is left out:
// raised it stays an icon, and handed the focus it leaves the focus to
// whichever window the window manager picks (the script window's opening
// minimizes the main window).
QList<QWidget*> shownOnce(const QList<QWidget*>& windows)
{
    QList<QWidget*> order;
    for (QWidget* window : windows) {
        if (!window || !window->isVisible() || window->isMinimized())
            continue;
        order.removeAll(window);
        order.append(window);
    }
    return order;
}

// A window the kept window lies over: dialogs and messages lie over it,
// menus and hints are no windows.
bool liesUnderKeptWindow(const QWidget* other)
{
    return other->isWindow() && !qobject_cast<const QDialog*>(other)
        && (other->windowType() == Qt::Window || other->windowType() == Qt::Tool);
}

} // namespace

StageStacking::StageStacking(WindowSet& windows, platform::Desktop& desktop)
    : m_windows(windows), m_desktop(desktop)
{
    m_stacking.keepDialogsOverWindowsKeptAbove();
    m_notes = std::make_unique<NotesTakeTheKeys>(windows.session().display(), desktop);
    qApp->installEventFilter(m_notes.get());
    m_desktop.watchStacking([this] {
        const QList<platform::Desktop::WindowId> fromTop = m_desktop.stackingFromTop();
        keepLaidTopOnTop(fromTop);
        for (const std::unique_ptr<MappedAnew>& kept : m_keptAbove)
            kept->stackingChanged(fromTop);
    });
}

StageStacking::~StageStacking()
{
    m_desktop.watchStacking({});
}

StageStacking::NotesTakeTheKeys::NotesTakeTheKeys(const perform::DisplayModeState& display,
                                                   platform::Desktop& desktop)
    : m_display(display), m_desktop(desktop)
{
}

bool StageStacking::NotesTakeTheKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return QObject::eventFilter(watched, event);
    auto* note = qobject_cast<QDialog*>(watched);
    // A note or question waits for its answer: it is modal as it shows.
    if (event->type() == QEvent::Show && note && note->isWindow() && note->isModal() && !m_note
        && !QApplication::activeWindow()) {
        const platform::Desktop::WindowId keys = m_desktop.foregroundWindow();
        if (keys == 0)
            return QObject::eventFilter(watched, event);
        m_note = note;
        m_keysBefore = keys;
        m_displayModeEndsBefore = m_display.DisplayModeEnds;
        // Asked of the window manager as a pager asks: the program's own
        // activation it refuses while the score had the last key.
        foundation::ui::whenMapped(note->windowHandle(), [this, shown = QPointer<QDialog>(note)] {
            if (shown && shown == m_note && shown->isVisible())
                m_desktop.bringToFront(platform::Desktop::WindowId(shown->winId()));
        });
    } else if (event->type() == QEvent::Hide && watched == m_note.data()) {
        const platform::Desktop::WindowId keys = std::exchange(m_keysBefore, 0);
        m_note = nullptr;
        // After the note's unmap has gone out, to the display mode the note
        // came over: one left meanwhile gives the keys to the windows it
        // brings back, one that ended and began anew (the next song) to its
        // own score.
        const quint32 ends = m_displayModeEndsBefore;
        QTimer::singleShot(0, this, [this, keys, ends] {
            if (m_display.DisplayModeActive && m_display.DisplayModeEnds == ends && !m_note
                && !QApplication::activeModalWidget())
                m_desktop.bringToFront(keys);
        });
    }
    return QObject::eventFilter(watched, event);
}

QList<QWidget*> StageStacking::afterDisplayMode() const
{
    const WindowSet& w = m_windows;
    const perform::PerformanceState& song = m_windows.session().performance();
    const bool fromMusicFinder = song.SongSource == perform::kSourceMusicFinder;
    QList<QWidget*> order{w.Form2, w.Form16, w.Form6, w.Form4};
    if (!fromMusicFinder && song.SongSourceForm == perform::SongSourceWindow::Playlist)
        order.append(w.Form4);
    else if (!fromMusicFinder && song.SongFromMainGrid)
        order.append(w.Form2);
    // The Playlist window shown when display mode began comes back in front
    // of the main window, also after a song of the song list; the Music
    // Finder a song came from lies over all.
    if (m_windows.session().display().PlaylistWasVisible)
        order.append(w.Form4);
    if (fromMusicFinder)
        order.append(w.Form6);
    return laidOrder(order);
}

QList<QWidget*> StageStacking::afterTrayClick() const
{
    const WindowSet& w = m_windows;
    const perform::DisplayModeState& display = m_windows.session().display();
    QList<QWidget*> order{w.Form2};
    if (display.MonitorWasVisible)
        order.append(w.Form16);
    if (display.MusicFinderWasVisible)
        order.append(w.Form6);
    if (display.PlaylistWasVisible)
        order.append(w.Form4);
    order += QList<QWidget*>{w.Form3, w.Form7, w.Form5, w.Form8, w.Form9, w.Form10, w.Form11, w.Form13,
                             w.Form14, w.Form15, w.Form16, w.Form19, w.Form21, w.Form25, w.Form26};
    return laidOrder(order);
}

QList<QWidget*> StageStacking::openersOfTools() const
{
    const WindowSet& w = m_windows;
    return {w.Form2, w.Form6, w.Form4};
}

QList<QWidget*> StageStacking::afterToolOpened(QWidget* tool) const
{
    return laidOrder(openersOfTools() << tool);
}

QList<QWidget*> StageStacking::laidOrder(const QList<QWidget*>& windows) const
{
    QList<QWidget*> order = shownOnce(windows);
    QWidget* tool = m_toolOpened.tool();
    if (!tool || !order.contains(tool))
        return order;
    order.removeAll(tool);
    qsizetype above = -1;
    for (QWidget* opener : openersOfTools())
        above = std::max(above, order.lastIndexOf(opener));
    order.insert(above + 1, tool);
    return order;
}

void StageStacking::lay(const QList<QWidget*>& bottomToTop)
{
    m_stacking.lay(bottomToTop, bottomToTop.isEmpty() ? nullptr : bottomToTop.last());
    m_laid.clear();
    for (QWidget* window : bottomToTop)
        m_laid.append(window);
    m_laidChecked = QDeadlineTimer(kLaidCheckMs);
}

void StageStacking::keepLaidTopOnTop(const QList<platform::Desktop::WindowId>& fromTop)
{
    // A window the program shows anew (the Playlist window taken off the top
    // gets a new native window) the window manager may map after the order
    // was laid, over the window that has the focus; until the musician
    // moves the focus, that one is brought over it again.
    if (m_laid.size() < 2 || m_laidChecked.hasExpired() || m_stacking.waiting())
        return;
    QWidget* top = m_laid.last();
    if (!top || !foundation::ui::shown(top) || QApplication::activeWindow() != top || !top->windowHandle())
        return;
    const qsizetype topAt = fromTop.indexOf(quint64(top->windowHandle()->winId()));
    for (const QPointer<QWidget>& window : std::as_const(m_laid)) {
        if (!window || window == top || !foundation::ui::shown(window) || !window->windowHandle())
            continue;
        const qsizetype at = fromTop.indexOf(quint64(window->windowHandle()->winId()));
        if (topAt >= 0 && at >= 0 && at < topAt) {
            m_desktop.bringToFront(platform::Desktop::WindowId(top->windowHandle()->winId()));
            return;
        }
    }
}

void StageStacking::keepOverEveryWindow(QWidget* window)
{
    if (window)
        m_keptAbove.push_back(std::make_unique<MappedAnew>(window, m_desktop));
}

StageStacking::MappedAnew::MappedAnew(QWidget* window, platform::Desktop& desktop)
    : m_window(window), m_desktop(desktop)
{
    // Every window's events: the window's own, its native window's and the others'.
    qApp->installEventFilter(this);
    // Longer than a loaded machine's window manager takes to map a window,
    // so a show it merely has not reached yet is seldom asked twice.
    m_mapWatch.setInterval(3000);
    m_mapWatch.setSingleShot(true);
    connect(&m_mapWatch, &QTimer::timeout, this, [this] { mapAgainWhenDropped(); });
}

void StageStacking::MappedAnew::mapAgainWhenDropped()
{
    if (!m_window || !m_window->isVisible() || !m_handle || m_handle->isExposed())
        return;
    m_desktop.mapAgainIfUnmapped(platform::Desktop::WindowId(m_handle->winId()));
    m_mapWatch.start();
}

void StageStacking::MappedAnew::watchOther(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || watched == m_window)
        return;
    auto* other = static_cast<QWidget*>(watched);
    if (!liesUnderKeptWindow(other))
        return;
    if (event->type() == QEvent::WindowActivate) {
        layOverOthers();
    } else if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Laid over it once the window manager has mapped it on top.
        if (QWindow* handle = other->windowHandle())
            foundation::ui::whenMapped(handle, [self = QPointer<MappedAnew>(this)] {
                if (self)
                    self->layOverOthers();
            });
    }
}

void StageStacking::MappedAnew::stackingChanged(const QList<quint64>& fromTop)
{
    if (!m_window || !foundation::ui::shown(m_window) || !m_handle)
        return;
    const qsizetype at = fromTop.indexOf(quint64(m_handle->winId()));
    if (at < 0)
        return;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == m_window || !foundation::ui::shown(other) || !liesUnderKeptWindow(other)
            || !other->windowHandle())
            continue;
        const qsizetype otherAt = fromTop.indexOf(quint64(other->windowHandle()->winId()));
        if (otherAt >= 0 && otherAt < at) {
            layOverOthers();
            return;
        }
    }
}

void StageStacking::MappedAnew::layOverOthers()
{
    if (m_layQueued || !m_window || !foundation::ui::shown(m_window))
        return;
    m_layQueued = true;
    // After the step that showed or raised the other window.
    QTimer::singleShot(0, this, [this] {
        m_layQueued = false;
        if (m_window && foundation::ui::shown(m_window))
            foundation::ui::keepAboveOnTheDesktop(m_window, m_desktop);
    });
}

bool StageStacking::MappedAnew::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window && watched != m_handle) {
        watchOther(watched, event);
        return QObject::eventFilter(watched, event);
    }
    // A change of the window's style may give it a new native window.
    if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle() != m_handle) {
        m_handle = m_window->windowHandle();
        m_exposed = false;
    }
    if (watched == m_window && event->type() == QEvent::Show)
        m_mapWatch.start();
    else if (watched == m_window && event->type() == QEvent::Hide)
        m_mapWatch.stop();
    else if (watched == m_handle && event->type() == QEvent::Expose) {
        // Unmapped, then mapped again: told once the window manager has it.
        const bool exposed = m_handle->isExposed();
        if (exposed && !m_exposed) {
            QTimer::singleShot(0, this, [this] { foundation::ui::keepAboveOnTheDesktop(m_window, m_desktop); });
        }
        m_exposed = exposed;
    }
    return QObject::eventFilter(watched, event);
}

void StageStacking::displayModeLeft()
{
    // Kept above only over a running viewer, and the viewers are gone: over
    // the main window it would cover the windows the player goes on with.
    foundation::ui::setStayOnTop(m_windows.Form6, false);
    for (const QPointer<QWidget>& tool : std::as_const(m_toolsKeptAbove))
        foundation::ui::setStayOnTop(tool, false);
    m_toolsKeptAbove.clear();
    lay(afterDisplayMode());
}

void StageStacking::toolOpened(QWidget* tool)
{
    const QList<QWidget*> order = afterToolOpened(tool);
    // The Music Finder or the Playlist window kept above a running viewer:
    // the tool is kept above with it, or the window manager would leave it
    // under that window, and the tool's notes, kept over that window and
    // handed to it, would give it the focus back as they close.
    const bool overOneKeptAbove = std::any_of(order.begin(), order.end(), [tool](const QWidget* window) {
        return window != tool && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (tool && overOneKeptAbove && !tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        foundation::ui::setStayOnTop(tool, true);
        m_toolsKeptAbove.append(tool);
    }
    m_toolOpened.watch(tool);
    lay(order);
}

bool StageStacking::toolOpenedShows() const
{
    return m_toolOpened.tool() && foundation::ui::shown(m_toolOpened.tool());
}

void StageStacking::ToolOpened::watch(QWidget* tool)
{
    if (m_tool)
        m_tool->removeEventFilter(this);
    m_tool = tool;
    if (tool)
        tool->installEventFilter(this);
}

bool StageStacking::ToolOpened::eventFilter(QObject* watched, QEvent* event)
{
    // Closed, it was opened over nothing any more: shown again (the script
    // window by "e" over the score) it lies where that road lays it. A
    // minimized tool is still open.
    if (watched == m_tool && event->type() == QEvent::Hide && !event->spontaneous())
        watch(nullptr);
    return QObject::eventFilter(watched, event);
}

void StageStacking::trayClicked()
{
    lay(afterTrayClick());
}

} // namespace brenkolt::app::ui
