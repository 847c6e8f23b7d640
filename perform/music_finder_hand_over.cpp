// The Music Finder's hand-over back to display mode.

#include "perform/music_finder_hand_over.h"

#include "foundation/event_pump.h"
#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "perform/display_exits.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"

namespace brenkolt::perform {

namespace {
// The main window's beat choice: "Auto", "Off", then the time signatures.
constexpr int kBeatChoiceAuto = 0;
constexpr int kFirstTimeSignatureChoice = 2;
// X of an overlay place that does not exist.
constexpr int kNoOverlayPlace = 99999;
} // namespace

MusicFinderHandOver::MusicFinderHandOver(MusicFinderHandOverLinks links) : m_l(links) {}

bool MusicFinderHandOver::IsCursorOutsideMusicFinder() const
{
    // The pad's file dialog lies over the window: the window must not hide
    // itself behind it.
    if (m_l.display.NumberPadDialogOpen)
        return false;
    const QPoint at = m_l.desktop.pointerPos();
    const QRect window = m_l.views.musicFinder.musicFinderBounds();
    return at.x() < window.left() - kMusicFinderSideMargin
           || at.x() > window.left() + window.width() + kMusicFinderSideMargin
           || at.y() < window.top() - kMusicFinderSideMargin
           || at.y() > window.top() + window.height() + kMusicFinderBottomMargin;
}

bool MusicFinderHandOver::viewerToReturnTo() const
{
    const foundation::PerformanceFlags& flags = m_l.performance.flags();
    const bool somethingShown = flags.PdfViewerStarted || flags.WordViewerStarted || m_l.display.ScriptOnlyDisplayMode;
    const bool viewersChosen = m_l.settings.setup.showPdfFile || m_l.settings.setup.showWordFile;
    return somethingShown && !m_l.display.DisplayModeActive && !m_l.settings.PdfWordSetup && viewersChosen;
}

bool MusicFinderHandOver::beatDisplayDue() const
{
    const int choice = m_l.views.main.mainTimeSignatureChoice();
    return choice == kBeatChoiceAuto || (m_l.settings.setup.script && choice >= kFirstTimeSignatureChoice);
}

bool MusicFinderHandOver::mainWindowGoesUnderTheScore() const
{
    const DisplayModeState& d = m_l.display;
    // Back over the score as when display mode began; or given back already
    // (the pointer left the finder before its Exit).
    const bool overTheScore = viewerToReturnTo() ? !d.MouseHookInstalled : d.DisplayModeActive;
    const foundation::PerformanceFlags& started = m_l.performance.flags();
    return overTheScore && (started.PdfViewerStarted || started.WordViewerStarted)
        && nearestMonitor(m_l.monitors, m_l.views.main.mainWindowBounds()) == d.OverlayMonitor;
}

void MusicFinderHandOver::HideFormsAndHookInput()
{
    m_l.displayMode.ResumeDisplayMode([this] { handBackToTheScore(false); });
}

void MusicFinderHandOver::ExitMusicFinder(bool mainWindowWanted)
{
    m_l.displayMode.ResumeDisplayMode([this, mainWindowWanted] { handBackToTheScore(mainWindowWanted); });
}

void MusicFinderHandOver::handBackToTheScore(bool mainWindowWanted)
{
    DisplayModeState& d = m_l.display;
    const DisplayModeViews& views = m_l.views;
    // One decision before either acts: a main window shown up there (for a
    // way out, or by the finder's own button) goes, and one asked for by the
    // Exit comes only where the score is not.
    if (mainWindowGoesUnderTheScore())
        views.mainExit.hideMainWindow();
    else if (mainWindowWanted)
        views.mainExit.showMainWindow();
    if (!viewerToReturnTo()) {
        views.program.movePointerTo(d.SavedMouseX, d.SavedMouseY);
        return;
    }

    views.musicFinder.hideMusicFinderForViewer();
    views.playlist.keepPlaylistOnTop(false);
    if (d.MusicFinderFromDisplayMode)
        views.bar.showBar();
    if (d.ScriptOnlyDisplayMode)
        views.callPages.ShowCallPages(true);
    views.musicFinder.enableMusicFinderTools();
    m_l.pump.runPending();

    if (!d.MouseHookInstalled && !d.DisplayModeActive) {
        views.bar.setSectionsClickable(false);
        m_l.displayMode.InstallDisplayHooks();
        const ViewerState& viewer = m_l.viewers.state();
        const OverlayPosition overlay = m_l.exits.overlayPosition(viewer.ViewerWindowTitle);
        if (overlay.X == kNoOverlayPlace) {
            const foundation::MonitorRect& monitor = m_l.monitors[size_t(overlay.Monitor)];
            d.SavedMouseX = monitor.Right;
            d.SavedMouseY = monitor.Top;
        }
        if (d.MusicFinderKeepVisible) {
            views.musicFinder.showMusicFinder();
            if (d.MusicFinderSavedLeft != 0)
                views.musicFinder.setMusicFinderBounds(
                    QRect(d.MusicFinderSavedLeft, d.MusicFinderSavedTop, d.MusicFinderFormWidth,
                          d.MusicFinderSavedHeight));
        }
        int x = 0;
        int y = 0;
        m_l.displayMode.GetShortcutBarPosition(x, y);
        if (x != kNoBarPosition)
            views.program.movePointerTo(x, y);
        else
            views.program.movePointerTo(d.SavedMouseX, d.SavedMouseY);
        d.DisplayModeActive = true;
        m_l.performance.flags().RestoreFormsPending = true;
        d.MusicFinderFromDisplayMode = false;
        d.MusicFinderAutoHide = false;
        if (beatDisplayDue())
            views.beat.showBeatDisplay(0, 0, views.beat.beatSignatureCode(), views.script.beatDisplayWidth());
    }
    views.main.setScriptControl(d.SavedScriptControl);

    const foundation::PerformanceFlags& flags = m_l.performance.flags();
    if (flags.PdfViewerStarted || flags.WordViewerStarted) {
        // The wait lets the viewer settle; no events run meanwhile.
        m_l.clock.sleepMs(kViewerSettleMs);
        const QString title = m_l.viewers.state().ViewerWindowTitle;
        if (!title.isEmpty())
            m_l.viewers.ActivateWindowByTitle(title);
    }
}

} // namespace brenkolt::perform
