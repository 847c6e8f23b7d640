// The script window's neighbours as the main window provides them.

#include "app/ui/main_script_host.h"

#include "app/startup_services.h"
#include "app/ui/main_menu_links.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"

#include <QComboBox>

namespace brenkolt::app::ui {

void MainScriptHost::clearActiveFunctionName()
{
    if (m_windows.Form2)
        m_windows.Form2->ActiveFunctionName.clear();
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

void MainScriptHost::setMainWindowFormStyleNormal()
{
    TForm2* main = m_windows.Form2;
    if (!main || !main->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // Changing the flags hides the window; it comes back as it was.
    const bool shown = main->isVisible();
    main->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (shown)
        main->show();
}

void MainScriptHost::setMainTimeSignatureAuto()
{
    if (m_windows.Form2)
        m_windows.Form2->ComboBox3->setCurrentIndex(0); // "Auto"
}

} // namespace brenkolt::app::ui
