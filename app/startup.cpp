// The program body's decisions before the windows are created.

#include "app/startup.h"

#include "app/language_choice.h"
#include "app/single_instance.h"

#include <QFile>

namespace brenkolt::app {

StartupDecision decideStartup(const QString& programDir, const QString& serverName)
{
    // The path is a plain concatenation, so programDir and kRestartMarker must supply the
    // separator between them.
    const QString marker = programDir + QLatin1String(foundation::kRestartMarker);
    // The probe comes before any look at the marker, so a running program gets the message either
    // way.
    const bool answered = SendToRunningInstance(serverName, QLatin1String(kIpcMessage));
    if (answered && !QFile::exists(marker))
        return {};
    if (QFile::exists(marker))
        QFile::remove(marker);
    return {true, chooseLanguageCode(programDir)};
}

} // namespace brenkolt::app
