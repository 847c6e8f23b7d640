#pragma once
// What the script window needs from the main window, display mode, the beat
// display and the settings files. The program wires the real services; the
// defaults do nothing, so the window also runs alone in tests.

#include <QChar>
#include <QRect>

#include <functional>

namespace brenkolt::script {

// The script window's neighbours: the main window, display mode and the beat display.
class ScriptHost {
public:
    virtual ~ScriptHost();

    // Busy guard and display-mode bookkeeping.
    virtual void clearActiveFunctionName() {}
    virtual void clearMonitorWasVisible() {}
    // The script window was opened from display mode and goes back to it.
    virtual bool openedFromDisplayMode() const { return false; }
    virtual void clearMidiStartReceived() {}
    virtual void setMidiInputBlocked(bool) {}
    // Back to display mode with the pointer on the shortcut bar (when the bar
    // shows); the window's own steps on the way back (step) are part of it.
    virtual void resumeDisplayMode(const std::function<void()>& step) { step(); }
    // 'E' puts the command legends on the shortcut bar; any other code takes them away.
    virtual void showMonitorStatus(QChar /*code*/) {}
    virtual void showMonitorFunctions() {}
    virtual void activateShortcutBar() {}
    // Display mode's mouse-on state: mouse clicks pass through to the viewer.
    virtual bool mouseModeOn() const { return false; }

    // The main window's input pause after a send, while recording runs.
    virtual void startInputPause() {}
    virtual void cancelInputPause() {}
    // The "Set Style " window.
    virtual void showSetStyleWindow(bool /*visible*/) {}

    // Writes the settings files.
    virtual void writeSettingsFiles() {}

    // The main window.
    virtual bool isMainWindowMinimized() const { return false; }
    virtual void minimizeMainWindow() {}
    virtual void restoreMainWindow() {}
    // The main window no longer stays on top of the others.
    virtual void stopMainWindowStayingOnTop() {}
    // Sets the main window's time-signature list to "Auto".
    virtual void setMainTimeSignatureAuto() {}

    // The beat display.
    virtual bool beatDisplayExists() const { return false; }
    virtual QRect beatDisplayGeometry() const { return {}; }
    // The beats per bar the beat display shows.
    virtual int beatSignatureCode() const { return 0; }
    virtual void closeBeatDisplay() {}
    virtual void showBeatDisplay(int /*left*/, int /*top*/, int /*signatureCode*/, int /*width*/) {}
    // The PDF viewer was started for the performed song.
    virtual bool pdfViewerStarted() const { return false; }
};

} // namespace brenkolt::script
