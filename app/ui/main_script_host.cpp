// The script window's neighbours as the main window provides them.

#include "app/ui/main_script_host.h"
#include "foundation/ui/window_places.h"
#include "foundation/performance_link.h"

#include "foundation/startup_services.h"
#include "midi/ui/beat_display_views.h"
#include "script/beat_display_link.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/performance_parts.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "midi/midi_input_gates.h"
#include "midi/ui/tform24.h"
#include "perform/display_mode.h"
#include "perform/main_timers.h"
#include "perform/shortcut_bar_texts.h"
#include "script/ui/tform17.h"

#include <QComboBox>

namespace brenkolt::app::ui {

// Forwards the script window's requests to whichever neighbour can answer them: the main window,
// the menu links, the settings files, the input gates, the performance or the beat display. The
// menu links and the settings access are references and are used directly. The other targets are
// pointers tested at the moment of the call, because windows come and go and the set functions may
// supply their links late or take them back. With a target absent, an action does nothing and a
// query gives false, 0 or an empty rectangle. resumeDisplayMode is the exception, since it must
// still run the caller's step.
void MainScriptHost::setMidiInputBlocked(bool on)
{
    if (m_gates)
        m_gates->setMidiInputBlocked(on);
}

void MainScriptHost::clearActiveFunctionName()
{
    if (m_windows.Form2)
        m_windows.Form2->releaseBusyName(foundation::busy_names::kMonitorScripts);
}

void MainScriptHost::clearMonitorWasVisible()
{
    m_links.clearMonitorWasVisible();
}

void MainScriptHost::writeSettingsFiles()
{
    m_settingsFile.SetupFile(QLatin1Char('W'));
}

bool MainScriptHost::isMainWindowMinimized() const
{
    return m_windows.Form2 && m_windows.Form2->isMinimized();
}

void MainScriptHost::minimizeMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->showMinimized();
}

void MainScriptHost::restoreMainWindow()
{
    if (m_windows.Form2)
        m_windows.Form2->showNormal();
}

void MainScriptHost::stopMainWindowStayingOnTop()
{
    foundation::ui::setStayOnTop(m_windows.Form2, false);
}

void MainScriptHost::setMainTimeSignatureAuto()
{
    if (m_windows.Form2)
        m_windows.Form2->comboBox3()->setCurrentIndex(0); // "Auto"
}

bool MainScriptHost::openedFromDisplayMode() const
{
    // Without a performance the answer is false, the same as for a monitor that was opened in
    // another way.
    return m_performance && m_performance->display.MonitorOpenedFromDisplayMode;
}

void MainScriptHost::clearMidiStartReceived()
{
    if (m_performance && m_performance->beatDisplay)
        m_performance->beatDisplay->clearMidiStartReceived();
}

bool MainScriptHost::beatDisplayExists() const
{
    // False covers two cases, no link set and a link without a display, so callers need no
    // separate test for the link.
    return m_beat && m_beat->displayExists();
}

QRect MainScriptHost::beatDisplayGeometry() const
{
    // The fallback is a null rectangle. Callers that need a real place should ask
    // beatDisplayExists first.
    return m_beat ? m_beat->bounds() : QRect();
}

int MainScriptHost::beatSignatureCode() const
{
    return m_beat ? m_beat->BeatSignatureCode() : 0;
}

void MainScriptHost::closeBeatDisplay()
{
    if (m_beat)
        m_beat->CloseBeatDisplay();
}

void MainScriptHost::showBeatDisplay(int left, int top, int signatureCode, int width)
{
    if (m_beat)
        m_beat->ShowBeatDisplay(left, top, signatureCode, width);
}

bool MainScriptHost::pdfViewerStarted() const
{
    // The flag is read through the pointer at each call, so a viewer started after
    // setPerformanceFlags is noticed.
    return m_flags && m_flags->PdfViewerStarted;
}

bool MainScriptHost::mouseModeOn() const
{
    return m_performance && m_performance->display.MouseModeOn;
}

void MainScriptHost::startInputPause()
{
    if (m_performance && m_performance->timers)
        m_performance->timers->startInputPause();
}

void MainScriptHost::cancelInputPause()
{
    if (m_performance && m_performance->timers)
        m_performance->timers->cancelInputPause();
}

void MainScriptHost::showSetStyleWindow(bool visible)
{
    if (m_windows.Form24)
        m_windows.Form24->setVisible(visible);
}

void MainScriptHost::resumeDisplayMode(const std::function<void()>& step)
{
    // With no display mode there are no hooks to start, but the step is the caller's continuation
    // and still has to happen, so it runs at once.
    if (!m_performance || !m_performance->displayMode) {
        step();
        return;
    }
    perform::DisplayMode& mode = *m_performance->displayMode;
    mode.StartDisplayHooks([&] {
        int x = 0;
        int y = 0;
        // The position is asked for inside the callback, not before StartDisplayHooks, so it is
        // the bar's place at the time the step is due.
        mode.GetShortcutBarPosition(x, y);
        // X = 99999: the bar is not shown and offers no place for the pointer.
        if (x != 99999 && m_performance->timers)
            m_performance->timers->MoveMouseTo(x, y);
        // This stands outside the condition above: with x = 99999, or without timers, only the
        // pointer move is left out. Where the move does happen, it comes before the step.
        step();
    });
}

void MainScriptHost::showMonitorStatus(QChar code)
{
    if (m_performance && m_performance->legends)
        m_performance->legends->SetMonitorStatus(code);
}

void MainScriptHost::showMonitorFunctions()
{
    if (m_performance && m_performance->legends)
        m_performance->legends->ShowMonitorFunctions();
}

void MainScriptHost::activateShortcutBar()
{
    script::ui::TForm17* bar = m_windows.Form17;
    // Activating a hidden window would not show it; the bar shows itself when
    // it has texts. One whose hide waits for the end of the step would take
    // the focus with it when it goes.
    if (!bar || !bar->shown())
        return;
    bar->raise();
    bar->activateWindow();
}

} // namespace brenkolt::app::ui
