#pragma once
// What the script window needs from the main window, display mode, the beat
// display and the settings files. The program wires the real services; the
// defaults do nothing, so the window also runs alone in tests.

#include <QChar>
#include <QRect>

namespace brenkolt::script {

// The script window's neighbours in subsystems 1 and 4.
class ScriptHost {
public:
    virtual ~ScriptHost();

    // Busy guard and display-mode bookkeeping.
    virtual void clearActiveFunctionName() {}
    virtual void clearMonitorWasVisible() {}
    virtual bool MonitorOpenedFromDisplayMode() const { return false; }
    virtual void clearMidiStartReceived() {}
    virtual void setMidiInputBlocked(bool) {}
    virtual void StartDisplayHooks() {}
    // GetShortcutBarPosition followed by MoveMouseTo.
    virtual void moveMouseToShortcutBar() {}
    virtual void SetMonitorStatus(QChar /*Code*/) {}
    virtual void ShowMonitorFunctions() {}
    virtual void activateShortcutBar() {}

    // SetupFile('W').
    virtual void writeSettingsFiles() {}

    // The main window.
    virtual bool isMainWindowMinimized() const { return false; }
    virtual void minimizeMainWindow() {}
    virtual void restoreMainWindow() {}
    virtual void setMainWindowFormStyleNormal() {}
    // Sets the main window's time-signature list to "Auto".
    virtual void setMainTimeSignatureAuto() {}

    // The beat display.
    virtual bool beatDisplayExists() const { return false; }
    virtual QRect beatDisplayGeometry() const { return {}; }
    virtual int BeatSignatureCode() const { return 0; }
    virtual void CloseBeatDisplay() {}
    virtual void ShowBeatDisplay(int /*Left*/, int /*Top*/, int /*Code*/, int /*Width*/) {}
};

} // namespace brenkolt::script
