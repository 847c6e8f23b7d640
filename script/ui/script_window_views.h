/*
 * Lets performing, the main window's timers and display mode work the script window through three
 * separate interfaces, all answered by one object. Calls go on to the script editor's state,
 * controls and table, to the window's widgets, or to the player and settings in the links; the
 * object itself keeps one flag. Setters either write the editor's controls and then have the
 * window refreshed, or operate a widget and leave the rest to its handler. The first kind works
 * without a window, the second does nothing then.
 */
#pragma once
// The script window's side of performing, of the main window's timers and of
// display mode: the monitor, the script table and the player behind it.

#include "perform/display_mode_host.h"
#include "perform/main_timers_host.h"
#include "perform/perform_host.h"

namespace brenkolt::bank {
struct RegistrationSequenceInfo;
}
namespace brenkolt::foundation {
struct Settings;
}
namespace brenkolt::script {
class ScriptEditor;
class ScriptPlayerState;
} // namespace brenkolt::script

namespace brenkolt::script::ui {

class TForm16;

// What the views need besides the script editor and its window.
struct ScriptWindowLinks {
    // The members are references, so each must be bound when the struct is built, and the objects
    // must live as long as the views that hold a copy.
    const foundation::Settings& settings; // FirstTimeMarkBar
    ScriptPlayerState& player;            // TimeLineResetRequest and the beat display's options
    // The registration sequence of the bank analysed last.
    const bank::RegistrationSequenceInfo& sequence;
};

// The three interfaces name some of the same things separately: MonitorVisible(),
// monitorWindowVisible() and scriptWindowShown() give one answer. When changing one of such a
// group, change its partners as well. The class owns neither the editor nor the window.
class ScriptWindowViews final : public perform::PerformScriptMonitor,
                                public perform::ScriptMonitorView,
                                public perform::ScriptWindowView {
public:
    // monitor may be null: the program has no script window.
    ScriptWindowViews(ScriptEditor& script, TForm16* monitor, ScriptWindowLinks links);

    // --- PerformScriptMonitor
    bool MonitorVisible() const override;
    void HideMonitor() override;
    void setBankScriptActive(bool active) override;
    // Sets a flag inside the views; neither the editor nor the window learns of it.
    void setPerformScriptLoading(bool loading) override;
    void setScriptModified(bool modified) override;
    void setScriptFileName(const QString& name) override;
    void ClearBeatDisplayOptions() override;
    void clearScriptLoopOptions() override;
    QString LoadScriptText(const QString& FileName) override;
    int ScriptBeatSize() const override;
    // Differs from beatDisplayWidth() further down only in its first letter. They override
    // different interfaces and return the same field, so both are needed.
    int BeatDisplayWidth() const override;
    int monitorTimeSignatureItem() const override;
    void setMonitorTimeSignatureItem(int index) override;

    // --- ScriptMonitorView
    bool monitorWindowVisible() const override;
    // Reaches the same widget as HideMonitor(), showScriptWindow() and hideScriptWindow(), so the
    // timers, performing and display mode see each other's changes.
    void setMonitorWindowVisible(bool visible) override;
    void bringMonitorForward() override;
    bool ScriptPageTurnActive() const override;
    bool ScriptMonitorExists() const override;
    bool monitorSendsClock() const override;
    void setRecordIndicator(bool ticked) override;
    bool MonitorRecording() const override;
    bool ApplyPartSettingsPending() const override;
    void setApplyPartSettingsPending(bool pending) override;
    void ApplyPartSettings() override;
    qint32 ScriptLineCounter() const override;
    QString RegistrationSequenceText() const override;

    // --- ScriptWindowView
    bool scriptWindowShown() const override;
    bool scriptWindowRefused() override;
    void showScriptWindow() override;
    void hideScriptWindow() override;
    void leaveScriptWindow() override;
    void keepScriptWindowOnTop(bool onTop) override;
    void bringScriptWindowToFront() override;
    QRect scriptWindowBounds() const override;
    // The size of the window's Button1.
    QSize cornerButtonSize() const override;
    void setMainWindowSwitchEnabled(bool enabled) override;
    QString exitCaption() const override;
    void setExitCaption(const QString& caption) override;
    bool recording() const override;
    void setRecording(bool down) override;
    // The getter reads the editor's controls while the setter works the check box. Without a
    // window the setter therefore has no effect on what the getter returns; timeMarker() and
    // recording() are paired alike.
    bool runScript() const override;
    void setRunScript(bool checked) override;
    bool timeMarker() const override;
    void setTimeMarker(bool checked) override;
    int timeSignatureChoice() const override;
    void setTimeSignatureChoice(int index) override;
    void showMarkBar(int bar) override;
    void showMarkBeat(int beat) override;
    int scriptLineCount() const override;
    QString scriptLine(int index) const override;
    void replaceScriptLine(int index, const QString& line) override;
    void deleteScriptLine(int index) override;
    void clearScript() override;
    void setScriptEditable(bool editable) override;
    void setScriptLinesEnabled(bool enabled) override;
    void markScriptSaved() override;
    void setScriptSortEnabled(bool enabled) override;
    void saveScriptAs(const QString& FileName) override;

    // --- ScriptWindowView: the player (script_player_views.cpp)
    void rewindScript() override;
    void selectScriptLine(int LineIndex) override;
    void insertTimeMark(QChar Mode) override;
    void rebuildBeatSizeLine(QChar Mode) override;
    bool applyAutoBeatDisplay() override;
    void placeBeatDisplay(const QString& XY) override;
    int beatsPerBar() const override;
    void closeOverlayText() override;
    int currentScriptLine() const override;
    int firstTimeMarkBar() const override;
    int beatDisplayWidth() const override;
    void setBeatDisplayHead(bool on) override;
    void requestTimeLineReset(bool on) override;
    void setScriptBeatSize(int size) override;
    void setTargetBeat(int beat) override;
    void clearBankScriptActive() override;
    void markScriptRunStarted() override;
    bool scriptTurningPage() const override;
    bool beatDisplayHead() const override;
    bool beatDisplayEighths() const override;
    void setBeatDisplayEighths(bool on) override;

private:
    // Used by the setters of ScriptWindowView. Those of PerformScriptMonitor that change controls
    // call the editor's view().controlsChanged() instead.
    void showScriptControls();

    ScriptEditor& m_script; // the session's
    // Not owned, and null when there is no script window. Methods that dereference it test it
    // first, and new ones must do the same.
    TForm16* m_monitor;
    // A struct of references can't be reassigned, so the links stay those given to the
    // constructor.
    ScriptWindowLinks m_links;
    bool m_performScriptLoading = false;
};

} // namespace brenkolt::script::ui
