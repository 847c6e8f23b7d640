// The main menu's links into the main window's controls.

#include "app/ui/main_menu_links.h"

#include "app/ui/tform2.h"
#include "batch/ui/tform10.h"
#include "app/ui/window_set.h"
#include "songdb/ui/song_grid.h"

#include <QRadioButton>

namespace brenkolt::app::ui {

void MainMenuLinks::allowDirectoryEntryChanges()
{
    if (batch::ui::TForm10* window = m_windows.Form10)
        window->EnableChangeDirControls();
}

void MainMenuLinks::resetLinkModeToPlay(bool allowOtherModes)
{
    if (TForm2* main = m_windows.Form2)
        main->ResetLinkModeButtons(allowOtherModes);
}

void MainMenuLinks::SetSavedMouse(int SavedMouseX, int SavedMouseY)
{
    if (!m_windows.Form2 || !m_windows.Form2->songGrid())
        return;
    m_windows.Form2->songGrid()->SavedMouseX = SavedMouseX;
    m_windows.Form2->songGrid()->SavedMouseY = SavedMouseY;
}

} // namespace brenkolt::app::ui
