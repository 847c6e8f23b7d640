// The main menu's links into the main window's controls.

#include "app/ui/main_menu_links.h"

#include "app/extra_settings.h"
#include "app/session.h"
#include "perform/display_mode_state.h"
#include "app/ui/tform2.h"
#include "batch/ui/tform10.h"
#include "app/ui/window_set.h"
#include "foundation/app_context.h"
#include "foundation/message_service.h"

#include <QRadioButton>

namespace brenkolt::app::ui {

void MainMenuLinks::ClearRenamedFilesPending()
{
    m_windows.session().toolRunState().RenamedFilesPending = false;
}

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

void MainMenuLinks::CheckForUpdate()
{
    const QString& folder = m_context.programDir;
    foundation::MessageService& messages = m_context.messages;
    // The address has no field in Setup: a first check leaves the file with
    // its empty key where the user can fill it in.
    ExtraSettingsFile file(folder);
    ExtraSettings extra;
    file.read(extra);
    // Only a missing file is written, so an address the user has already entered stays as it is. A
    // non-empty answer from write is the problem text; it is shown, and the check still goes on
    // with what was read.
    if (!file.exists()) {
        if (const QString problem = file.write(extra); !problem.isEmpty())
            messages.ShowAlert(m_windows.Form2, problem);
    }
    UpdateCheckOptions options;
    options.address = extra.updateAddress;
    // The adjustment runs after the address is taken from the file, so it can replace that address
    // as well. An unset function tests as false and is skipped.
    if (m_adjustUpdateCheck)
        m_adjustUpdateCheck(options);
    // The options are moved into the check and must not be used after this line.
    const UpdateOutcome outcome = UpdateCheck(std::move(options)).CheckForUpdate();
    const QString text = messages.messageText(outcome.message());
    switch (outcome.kind) {
    case UpdateOutcome::Kind::NewerVersion:
        messages.ShowNote(m_windows.Form2, text);
        break;
    case UpdateOutcome::Kind::Unreachable:
        // This is the one outcome that adds the server to the text, so the message has to read
        // well with it at its end.
        messages.ShowAlert(m_windows.Form2, text + outcome.server);
        break;
    case UpdateOutcome::Kind::NoNetworkLayer:
        messages.ShowAlert(m_windows.Form2, text);
        break;
    // The user sees no window in this case, although the text was looked up above.
    case UpdateOutcome::Kind::Nothing:
        break;
    }
}

bool MainMenuLinks::MonitorWasVisible() const
{
    return m_windows.session().display().MonitorWasVisible;
}

void MainMenuLinks::SetMonitorWasVisible()
{
    // The flag lives in the session's display state, so it survives whatever happens to the script
    // window itself.
    m_windows.session().display().MonitorWasVisible = true;
}

void MainMenuLinks::clearMonitorWasVisible()
{
    m_windows.session().display().MonitorWasVisible = false;
}

void MainMenuLinks::SetSavedMouse(int SavedMouseX, int SavedMouseY)
{
    m_windows.session().display().SavedMouseX = SavedMouseX;
    m_windows.session().display().SavedMouseY = SavedMouseY;
}

} // namespace brenkolt::app::ui
