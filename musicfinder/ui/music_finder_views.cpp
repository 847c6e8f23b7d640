/*
 * Passes requests about the Music Finder's windows on to the finder form, the CSV window and the
 * export window. Performing, the timers and display mode each have their own group of methods, and
 * some of these ask the same question under another name, so their answers must stay in step.
 * Requests made directly on a window are skipped when that window is null, while the state kept by
 * the form itself is read from it at each call.
 */
#include "musicfinder/ui/music_finder_views.h"

#include "foundation/ui/window_places.h"
#include "musicfinder/ui/tform6.h"
#include "perform/music_finder_hand_over.h"
#include "platform/desktop/desktop.h"

#include <initializer_list>

namespace brenkolt::musicfinder::ui {

using foundation::ui::shown;

MusicFinderViews::MusicFinderViews(TForm6* finder, QWidget* loadCsv, QWidget* exportWindow,
                                   const foundation::MonitorRectTable& monitors, const platform::Desktop& desktop)
    : m_finder(finder), m_loadCsv(loadCsv), m_export(exportWindow), m_monitors(monitors), m_desktop(desktop)
{
}

// --- Performing ---

bool MusicFinderViews::MusicFinderVisible() const
{
    return shown(m_finder);
}

int MusicFinderViews::MusicFinderMonitor() const
{
    return foundation::ui::monitorOf(m_monitors, m_finder);
}

void MusicFinderViews::HideMusicFinderWindows()
{
    // The element type is spelled out because the pointers differ in type, which a braced list in
    // the loop could not deduce.
    for (QWidget* window : std::initializer_list<QWidget*>{m_finder, m_loadCsv, m_export}) {
        if (window)
            window->hide();
    }
}

// --- The timers ---

bool MusicFinderViews::musicFinderWindowVisible() const
{
    return shown(m_finder);
}

void MusicFinderViews::setMusicFinderWindowVisible(bool visible)
{
    if (m_finder)
        m_finder->setVisible(visible);
}

void MusicFinderViews::bringMusicFinderForward()
{
    foundation::ui::bringForward(m_finder);
}

bool MusicFinderViews::MusicFinderCompressing() const
{
    // Without a finder window no compression is reported.
    return m_finder && m_finder->compressing();
}

bool MusicFinderViews::IsCursorOutsideMusicFinder() const
{
    // Shares display mode's test, so the timers and display mode cannot disagree about the
    // pointer.
    return pointerOutsideMusicFinder();
}

void MusicFinderViews::showMusicFinderCompressMark(const QString& caption)
{
    if (m_finder)
        m_finder->showCompressMark(caption);
}

void MusicFinderViews::RepaintMusicFinder()
{
    // update() only queues a paint event, so several calls in one turn can end in a single
    // repaint.
    if (m_finder)
        m_finder->update();
}

void MusicFinderViews::stopMusicFinderHidingMainWindow()
{
    if (m_finder)
        m_finder->stopHidingMainWindow();
}

// --- Display mode ---

bool MusicFinderViews::pointerOutsideMusicFinder() const
{
    // Without the window or the hand-over nothing holds the pointer.
    return !m_finder || !m_handOver || m_handOver->IsCursorOutsideMusicFinder();
}

bool MusicFinderViews::musicFinderShown() const
{
    return shown(m_finder);
}

void MusicFinderViews::showMusicFinder()
{
    if (m_finder)
        m_finder->show();
}

QRect MusicFinderViews::musicFinderBounds() const
{
    return foundation::ui::bounds(m_finder);
}

void MusicFinderViews::setMusicFinderBounds(const QRect& rect)
{
    if (!m_finder)
        return;
    // For a window, move() places the corner of its frame while resize() sets the size without the
    // frame.
    m_finder->move(rect.topLeft());
    m_finder->resize(rect.size());
}

void MusicFinderViews::setMusicFinderToolsEnabled(bool enabled)
{
    if (m_finder)
        m_finder->setToolsEnabled(enabled);
}

void MusicFinderViews::bringMusicFinderToFront()
{
    foundation::ui::frontAndActive(m_finder);
}

// Narrower than HideMusicFinderWindows: the export window is left as it is.
void MusicFinderViews::hideMusicFinderForViewer()
{
    if (m_loadCsv)
        m_loadCsv->hide();
    if (m_finder) {
        m_finder->lower();
        m_finder->hide();
    }
}

void MusicFinderViews::enableMusicFinderTools()
{
    // A separate entry of the form, not setToolsEnabled(true), so a change to one does not reach
    // the other from here.
    if (m_finder)
        m_finder->enableToolsAfterDisplay();
}

} // namespace brenkolt::musicfinder::ui
