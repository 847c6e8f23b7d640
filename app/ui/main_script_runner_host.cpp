// The program's side of the script player's links.

#include "app/ui/main_script_runner_host.h"

#include "app/session.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "perform/external_viewers.h"
#include "platform/desktop/desktop.h"
#include "script/beat_display_control.h"
#include "script/script_editor.h"

#include <QCheckBox>
#include <QLabel>

namespace brenkolt::app::ui {

// Connects the script player to the beat display control, the main window's check box and the
// desktop, and its page turning to the viewers' state. The beat control is fetched from the
// session once, here, so the session's script must outlive this object. The main window is looked
// up again at each call instead, as it may not exist yet or any more.
MainScriptRunnerHost::MainScriptRunnerHost(WindowSet& windows, platform::Desktop& desktop)
    : m_windows(windows), m_beat(windows.session().script().beat()), m_desktop(desktop)
{
}

void MainScriptRunnerHost::CloseOverlayText()
{
    m_beat.CloseOverlayText();
}

void MainScriptRunnerHost::MoveBeatDisplay(const QString& Text)
{
    m_beat.MoveBeatDisplay(Text);
}

void MainScriptRunnerHost::ShowHintOverlay(const QString& Text)
{
    m_beat.ShowHintOverlay(Text);
}

void MainScriptRunnerHost::ShowTimeMarkPosition()
{
    m_beat.ShowTimeMarkPosition();
}

void MainScriptRunnerHost::CaptureBeatPosition(int X, int Y)
{
    m_beat.CaptureBeatPosition(X, Y);
}

bool MainScriptRunnerHost::scriptControlOn() const
{
    // A missing window or box reads as switched off.
    return m_windows.Form2 && m_windows.Form2->checkBox12() && m_windows.Form2->checkBox12()->isChecked();
}

void MainScriptRunnerHost::setScriptControlOn(bool checked)
{
    // setChecked emits toggled when the state changes but not clicked, and m_scriptControlEnabled
    // is left as it was.
    if (m_windows.Form2 && m_windows.Form2->checkBox12())
        m_windows.Form2->checkBox12()->setChecked(checked);
}

void MainScriptRunnerHost::setScriptControlSwitchable(bool enabled)
{
    if (m_windows.Form2 && m_windows.Form2->checkBox12())
        m_windows.Form2->checkBox12()->setEnabled(enabled);
}

void MainScriptRunnerHost::beep()
{
    m_desktop.beep();
}

void MainViewerPages::requestPage(bool forward)
{
    // This only records the direction in the viewers' shared state; turning the page is the
    // separate call TurnViewerPage.
    m_viewers.state().pageRequests.add(forward);
}

void MainViewerPages::clearPageRequests()
{
    m_viewers.state().pageRequests.clear();
}

void MainViewerPages::setPrevPageButtonDown(bool on)
{
    m_viewers.state().PrevPageButtonDown = on;
}

void MainViewerPages::setNextPageButtonDown(bool on)
{
    m_viewers.state().NextPageButtonDown = on;
}

void MainViewerPages::TurnViewerPage()
{
    m_viewers.TurnViewerPage();
}

} // namespace brenkolt::app::ui
