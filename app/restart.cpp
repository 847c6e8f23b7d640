// Restart through a fresh process; the old one steps aside first.

#include "app/restart.h"

#include "app/single_instance.h"
#include "app/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QProcess>

namespace brenkolt::app {

RestartHooks RestartHooks::system()
{
    RestartHooks hooks;
    hooks.launchDetached = [](const QString& executable) { return QProcess::startDetached(executable, {}); };
    // Queued, so that a request made before the message loop runs still ends it
    // as soon as it starts. The loop is ended, not asked to quit: a quit asks
    // every window to close first, and one window that refuses (the beat
    // display does, unless "Pdf/Word setup" is ticked) would keep the program
    // running after Exit.
    hooks.terminate = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
    return hooks;
}

void RestartApplication(SingleInstanceServer* server, const QString& executable, const RestartHooks& hooks)
{
    if (server)
        server->close();
    if (hooks.launchDetached)
        hooks.launchDetached(executable);
    if (hooks.terminate)
        hooks.terminate();
}

bool endOrRestart(const QString& programDir, SingleInstanceServer* server, const QString& executable,
                  const RestartHooks& hooks)
{
    if (QFile::exists(programDir + QLatin1String(foundation::kRestartMarker))) {
        RestartApplication(server, executable, hooks);
        return true;
    }
    if (hooks.terminate)
        hooks.terminate();
    return false;
}

} // namespace brenkolt::app
