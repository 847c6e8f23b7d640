#pragma once
// Every ordinary end of the program (the Exit button and menu item, closing the
// main window, the language toggle, the tools that restart) passes this one
// routine, so that the settings are always written and the ports, viewers and
// screen mode are always put back, in the same order.

#include "app/restart.h"

#include <QRect>
#include <QString>

namespace brenkolt::platform {
class Desktop;
}

namespace brenkolt::foundation {
class EventPump;
class MidiPortControl;
class PerformanceShell;
class SettingsFileAccess;
class SongDatabaseAccess;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::app {

class MenuLinks;
class SingleInstanceServer;

// The windows' part of Exit; the main window implements it.
class ExitWindows {
public:
    virtual ~ExitWindows() = default;
    // The default cursor back.
    virtual void beginExit() = 0;
    virtual void disableExitItem() = 0;
    // The timed note 2401: a function is still active.
    virtual void showBusyNote() = 0;
    // Playlist, Setup, Sync, Audio link and Memory locations, each through its
    // own exit or cancel handler when it is visible, in that order; the
    // Playlist also when its list is open in a hidden window, so that no
    // restart loses the entries added to it.
    virtual void closeToolWindows() = 0;
    // The other tool windows that are visible, only hidden.
    virtual void hideToolWindows() = 0;
    virtual bool setupVisible() const = 0;
    // The main window's frame on the screen, for its recorded monitor.
    virtual QRect mainWindowFrame() const = 0;
};

// Everything Exit calls, each through its own interface.
struct ExitServices {
    MenuLinks& links;
    foundation::SettingsFileAccess& settingsFile;
    foundation::SongDatabaseAccess& songDatabase;
    foundation::PerformanceShell& performance;
    foundation::MidiPortControl& midi;
    platform::Desktop& desktop;
    // Told that Exit was asked for, so long loops stop; runs the last events.
    foundation::EventPump& pump;
    RestartHooks restart;
    SingleInstanceServer* server = nullptr;
    QString programDir; // ends with "/"
    QString executablePath;
};

// Runs Exit once; it ends or restarts the program and there is no way back.
class ExitRoutine {
public:
    enum class Stage { Idle, Running, Done };
    enum class Outcome { AlreadyRunning, Terminated, Restarted };

    explicit ExitRoutine(ExitServices services) : m_services(std::move(services)) {}

    // A second call while Exit runs, or after it ended, does nothing.
    Outcome run(ExitWindows& windows, foundation::Settings& settings, const QString& ActiveFunctionName,
                bool& ScreenModeChanged);

    Stage stage() const { return m_stage; }
    // The update check runs at most once per program run.
    bool UpdateCheckPending = true;

private:
    ExitServices m_services;
    Stage m_stage = Stage::Idle;
};

} // namespace brenkolt::app
