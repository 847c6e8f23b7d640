/*
 * Passes the info-text calls of performing and display mode on to windows looked up in the window
 * set at each call. CloseInfoPanel acts on the panel of the main window's song list, while
 * closeInfoPanel, different only in its first letter, hides Form22.
 */
#include "app/ui/info_window_views.h"

#include "app/ui/main_song_list.h"
#include "app/ui/tform2.h"
#include "app/ui/tform22.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/ui/window_places.h"
#include "songdb/info_panel.h"

namespace brenkolt::app::ui {

InfoWindowViews::InfoWindowViews(foundation::AppContext& context, WindowSet& windows)
    : m_context(context), m_windows(windows)
{
}

void InfoWindowViews::CloseInfoPanel()
{
    if (TForm2* main = m_windows.Form2)
        main->songList().infoPanel().CloseInfoPanel();
}

void InfoWindowViews::SetInfoWindowStayOnTop()
{
    foundation::ui::setStayOnTop(m_windows.Form22, true);
}

void InfoWindowViews::ShowInfoWindow(const QString& InfoFileName)
{
    TForm2* main = m_windows.Form2;
    if (!main)
        return;
    songdb::InfoPanel& panel = main->songList().infoPanel();
    // The file name goes into the panel's state first, as the show call is given only the window
    // setting.
    panel.state().InfoFileName = InfoFileName;
    panel.ShowInfoPanel(m_context.settings.InfoWindowSetting);
}

void InfoWindowViews::closeInfoPanel()
{
    // The info panel is the info editor's window until the panel form exists.
    if (m_windows.Form22)
        m_windows.Form22->hide();
}

} // namespace brenkolt::app::ui
