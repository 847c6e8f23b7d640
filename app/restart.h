#pragma once
// Ending the program, or starting it anew when the restart marker asks for it.

#include <QString>

#include <functional>

namespace brenkolt::app {

class SingleInstanceServer;

// How a restart reaches the outside world; tests record instead.
struct RestartHooks {
    std::function<bool(const QString& executable)> launchDetached; // no arguments passed on
    std::function<void()> terminate;                               // ends the message loop

    static RestartHooks system();
};

// Closes the single-instance server first, so that the new program's probe
// finds nobody even while this one is still shutting down; then starts the
// executable again without parameters and ends this program. The marker stays:
// the new program deletes it at start.
void RestartApplication(SingleInstanceServer* server, const QString& executable, const RestartHooks& hooks);

// The last step of Exit: restart when Restart.txt exists, else terminate.
// Returns true when a restart was started.
bool endOrRestart(const QString& programDir, SingleInstanceServer* server, const QString& executable,
                  const RestartHooks& hooks);

} // namespace brenkolt::app
