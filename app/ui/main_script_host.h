#pragma once
// The script window's calls into the main window, the busy guard and the
// settings files.

#include "script/script_host.h"

namespace brenkolt::foundation {
class SettingsFileAccess;
struct PerformanceFlags;
} // namespace brenkolt::foundation

namespace brenkolt::midi {
class MidiInputGates;
} // namespace brenkolt::midi

namespace brenkolt::script {
class BeatDisplayLink;
} // namespace brenkolt::script

namespace brenkolt::app::ui {

class MainMenuLinks;
class WindowSet;
struct PerformanceParts;

// Display mode's hooks and the shortcut bar are reached once the performance
// is wired (setPerformance).
class MainScriptHost final : public script::ScriptHost {
public:
    MainScriptHost(WindowSet& windows, MainMenuLinks& links, foundation::SettingsFileAccess& settingsFile)
        : m_windows(windows), m_links(links), m_settingsFile(settingsFile)
    {
    }

    void clearActiveFunctionName() override;
    void clearMonitorWasVisible() override;
    void writeSettingsFiles() override;
    bool isMainWindowMinimized() const override;
    void minimizeMainWindow() override;
    void restoreMainWindow() override;
    void stopMainWindowStayingOnTop() override;
    void setMainTimeSignatureAuto() override;

    // The keyboard input's gates; until set, a block reaches nothing.
    void setInputGates(midi::MidiInputGates* gates) { m_gates = gates; }
    void setMidiInputBlocked(bool on) override;

    // Null until the performance exists, and again before it goes away.
    void setPerformance(PerformanceParts* parts) { m_performance = parts; }
    bool openedFromDisplayMode() const override;
    void clearMidiStartReceived() override;
    void resumeDisplayMode(const std::function<void()>& step) override;
    void showMonitorStatus(QChar code) override;
    void showMonitorFunctions() override;
    void activateShortcutBar() override;
    bool mouseModeOn() const override;
    // The performance's viewer flags; until set, no PDF viewer was started.
    void setPerformanceFlags(const foundation::PerformanceFlags* flags) { m_flags = flags; }
    bool pdfViewerStarted() const override;
    // The main window's input pause; nothing until the performance exists.
    void startInputPause() override;
    void cancelInputPause() override;
    void showSetStyleWindow(bool visible) override;

    // The program's beat display, as the script runner reaches it; until set
    // the script window finds none.
    void setBeatDisplay(script::BeatDisplayLink* beat) { m_beat = beat; }
    bool beatDisplayExists() const override;
    QRect beatDisplayGeometry() const override;
    int beatSignatureCode() const override;
    void closeBeatDisplay() override;
    void showBeatDisplay(int left, int top, int signatureCode, int width) override;

private:
    WindowSet& m_windows;
    MainMenuLinks& m_links;
    foundation::SettingsFileAccess& m_settingsFile;
    PerformanceParts* m_performance = nullptr;
    midi::MidiInputGates* m_gates = nullptr;
    const foundation::PerformanceFlags* m_flags = nullptr;
    script::BeatDisplayLink* m_beat = nullptr;
};

} // namespace brenkolt::app::ui
