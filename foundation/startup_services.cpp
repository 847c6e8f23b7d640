// The settings files as the main window's creation and Exit reach them.

#include "foundation/startup_services.h"

#include "foundation/app_context.h"
#include "platform/desktop/desktop.h"

namespace brenkolt::foundation {

SetupFileResult SettingsFileOnDisk::SetupFile(QChar Mode)
{
    SetupFileEnvironment env;
    env.programDir = m_context.programDir;
    env.LanguageCode = m_context.LanguageCode;
    env.monitorCount = int(m_context.desktop.screens().size());
    env.midi = m_midi;
    return foundation::SetupFile(Mode, m_context.settings, env);
}

} // namespace brenkolt::foundation
