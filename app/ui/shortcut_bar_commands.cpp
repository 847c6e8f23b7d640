// The shortcut bar's monitor-mode commands.

#include "app/ui/shortcut_bar_commands.h"

#include "foundation/message_service.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "platform/desktop/desktop_windows.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWindow>

namespace brenkolt::app::ui {

void ShortcutBarCommands::HeaderControl1SectionClick(int section)
{
    script::ui::TForm16& script = m_links.script;
    switch (section) {
    case 0: // " Exit"
        script.BitBtn1Click();
        break;
    case 1: // " Prev Page"
        turnViewerPage(false);
        break;
    case 2: // " Next Page"
        turnViewerPage(true);
        break;
    case 3: // " #X,Y Beat "
        script.Button31Click();
        hideScriptWindowOnViewerMonitor();
        refreshViewerWindow();
        break;
    case 4: { // " Turn page Script"
        hideScriptWindowOnViewerMonitor();
        const bool next = m_links.messages.show(
            &m_links.script, foundation::UserMessage{QStringLiteral("18001"), {}, {}, {}, foundation::UserMessage::Kind::Question});
        // Yes writes a next-page line, No a previous-page line, one page each.
        script.editor().controls.pageCount = next ? 1 : 0;
        script.showControls();
        if (next)
            script.Button33Click();
        else
            script.Button32Click();
        refreshViewerWindow();
        break;
    }
    case 5: // " Script sort"
        showScriptWindow();
        script.Button29Click();
        break;
    case 6: // " Record On"
        showScriptWindow();
        script.ToggleBox2->toggle();
        break;
    case 7: // " Run script"
        script.CheckBox15->toggle();
        break;
    case 8: // " Monitor On/Off"
        if (scriptWindowInFront())
            script.hide();
        else
            showScriptWindow();
        break;
    default: // sections 9 and 10 have no command
        break;
    }
}

bool ShortcutBarCommands::insideBeatSection(int X) const
{
    const int x = qAbs(X);
    return m_links.bar.sectionLeft(kBeatSection) < x && x < m_links.bar.sectionRight(kBeatSection);
}

void ShortcutBarCommands::HeaderControl1MouseDown(Qt::MouseButton button, int X)
{
    if (!insideBeatSection(X))
        return;
    BeatSectionActive = true;
    m_links.script.Button31MouseDown(button);
}

void ShortcutBarCommands::HeaderControl1MouseUp(Qt::MouseButton button)
{
    // A release anywhere ends what a press on section 3 began.
    if (BeatSectionActive)
        m_links.script.Button31MouseUp(button);
    BeatSectionActive = false;
}

void ShortcutBarCommands::HeaderControl1MouseWheel(int X, int delta)
{
    BeatSectionActive = insideBeatSection(X);
    if (delta < 0)
        HeaderControl1MouseWheelDown();
    else if (delta > 0)
        HeaderControl1MouseWheelUp();
}

void ShortcutBarCommands::HeaderControl1MouseWheelDown()
{
    if (BeatSectionActive)
        m_links.script.Button31MouseWheelDown();
}

void ShortcutBarCommands::HeaderControl1MouseWheelUp()
{
    if (BeatSectionActive)
        m_links.script.Button31MouseWheelUp();
}

void ShortcutBarCommands::hideScriptWindowOnViewerMonitor()
{
    script::ui::TForm16& script = m_links.script;
    if (!script.isVisible())
        return;
    const QPoint centre = script.frameGeometry().center();
    const int viewerMonitor = m_links.display.OverlayMonitor;
    if (viewerMonitor < 0 || viewerMonitor >= int(m_links.monitors.size()))
        return;
    const foundation::MonitorRect& r = m_links.monitors[size_t(viewerMonitor)];
    if (centre.x() >= r.Left && centre.x() < r.Right && centre.y() >= r.Top && centre.y() < r.Bottom)
        script.hide();
}

void ShortcutBarCommands::refreshViewerWindow()
{
    if (m_links.viewers.state().ViewerWindowHandle != 0)
        m_links.viewers.FindViewerWindow();
}

void ShortcutBarCommands::turnViewerPage(bool forward)
{
    refreshViewerWindow();
    perform::ViewerState& viewer = m_links.viewers.state();
    if (viewer.ViewerWindowHandle != 0)
        m_links.desktop.activateWindow(viewer.ViewerWindowHandle);
    viewer.pageRequests.add(forward);
    m_links.viewers.TurnViewerPage();
}

bool ShortcutBarCommands::scriptWindowInFront() const
{
    script::ui::TForm16& script = m_links.script;
    if (!script.isVisible())
        return false;
    // The click that asks has made the bar the window in front; the window
    // in front is then the one the bar took the focus from. Hidden for the
    // test, the bar would stay on the screen until the step is over.
    const platform::DesktopWindows::WindowId front = m_links.desktop.foregroundWindow();
    const QString frontTitle = front != 0 ? m_links.desktop.windowTitle(front) : QString();
    if (frontTitle == m_links.bar.windowTitle())
        return m_links.bar.focusBeforeBar() && m_links.bar.focusBeforeBar() == script.windowHandle();
    return front != 0 && frontTitle == script.windowTitle();
}

void ShortcutBarCommands::showScriptWindow()
{
    m_links.script.show();
    m_links.script.raise();
    m_links.script.activateWindow();
}

} // namespace brenkolt::app::ui
