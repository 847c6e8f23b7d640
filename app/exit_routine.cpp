// The Exit order.

#include "app/exit_routine.h"

#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "foundation/monitor_table.h"
#include "foundation/settings.h"
#include "app/startup.h"
#include "foundation/startup_services.h"
#include "app/tool_openers.h"
#include "platform/desktop/desktop.h"

#include <QFile>

namespace brenkolt::app {

// Ends the program as one fixed sequence: the windows and pump are told first, tool windows close,
// the settings are completed and written, and only then do viewers, MIDI ports and the display
// mode follow. The stage member lets the sequence start once, and the outcome tells the caller
// whether it ended, restarted or was already under way.
ExitRoutine::Outcome ExitRoutine::run(ExitWindows& windows, foundation::Settings& settings, const QString& ActiveFunctionName,
                                      bool& ScreenModeChanged)
{
    if (m_stage != Stage::Idle)
        return Outcome::AlreadyRunning;
    // Set before the first outside call, so a second Exit arriving from a handler or event during
    // the run returns at the check above.
    m_stage = Stage::Running;
    ExitServices& s = m_services;

    windows.beginExit();
    s.pump.requestExit();
    s.midi.SetIgnoreMidiInput();

    if (settings.setup.checkUpdate && UpdateCheckPending) {
        // Cleared before the call, so the check cannot be started a second time.
        UpdateCheckPending = false;
        s.links.CheckForUpdate();
    }

    if (!ActiveFunctionName.isEmpty()) {
        windows.disableExitItem();
        windows.showBusyNote();
    }

    windows.closeToolWindows();
    windows.hideToolWindows();

    const QString& pdfViewer = settings.setup.pdfViewer;
    if (!windows.setupVisible() && !pdfViewer.contains(QLatin1String("SubDirSelect"))
        && !pdfViewer.contains(QLatin1String(foundation::kUnselected)) && s.songDatabase.songTableOpen())
        s.songDatabase.SaveRestoreCurrentRecord(true);

    // The setting is stored signed but SetFormMonitor works on unsigned bits, hence the copy out
    // and back. This must precede the write below, or the file would keep the previous monitor.
    quint64 bits = quint64(settings.FormMonitorBits);
    foundation::SetFormMonitor(bits, 2, platform::nearestScreen(s.desktop.screens(), windows.mainWindowFrame()));
    settings.FormMonitorBits = qint64(bits);

    s.settingsFile.SetupFile(QLatin1Char('W'));

    s.performance.CloseDocumentViewers(true, true);
    s.links.ClearViewerTitles();
    s.midi.CloseAllMidiPorts();

    if (ScreenModeChanged)
        s.desktop.restoreDisplayMode();

    m_stage = Stage::Done;
    // A marker file in the program folder turns this end into a restart; without it, pending
    // events run once more before the terminate hook, which may be unset.
    if (QFile::exists(s.programDir + QLatin1String(foundation::kRestartMarker))) {
        RestartApplication(s.server, s.executablePath, s.restart);
        return Outcome::Restarted;
    }
    ScreenModeChanged = false;
    s.pump.runPending();
    if (s.restart.terminate)
        s.restart.terminate();
    return Outcome::Terminated;
}

} // namespace brenkolt::app
