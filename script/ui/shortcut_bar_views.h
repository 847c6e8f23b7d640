#pragma once
// The shortcut bar's side of performing, of the main window's timers and of
// display mode, with the number-pad scripts its keys send and the sources its
// texts read.

#include "foundation/monitor_table.h"
#include "perform/display_mode_host.h"
#include "perform/main_timers_host.h"
#include "perform/perform_host.h"
#include "perform/shortcut_bar_texts.h"

#include <functional>

namespace brenkolt::midi {
class MidiInputGates;
}
namespace brenkolt::capture {
class ScriptFilePlayer;
}
namespace brenkolt::perform {
class DisplayMode;
class ShortcutBarLegends;
struct DisplayModeState;
struct PerformanceState;
} // namespace brenkolt::perform

namespace brenkolt::script::ui {

class TForm17;

// What the views need besides the bar.
struct ShortcutBarLinks {
    perform::DisplayModeState& display; // ShortcutEditMode, ScriptOnlyDisplayMode
    perform::PerformanceState& performance; // CurrentSequencePosition
    midi::MidiInputGates& gates; // the edit mode's hold on MIDI input
    const foundation::MonitorRectTable& monitors;
    // What the bar's texts read of the script window and the program.
    const perform::ScriptWindowView& script;
    const perform::DisplayProgramView& program;
    // The registration sequence of the bank analysed last.
    const bank::RegistrationSequenceInfo& sequence;
};

class ShortcutBarViews final : public perform::PerformShortcutBar,
                               public perform::ShortcutBarLegendView,
                               public perform::ShortcutBarView,
                               public perform::NumberPadView,
                               public perform::ShortcutBarSources {
public:
    // bar may be null: the program has no shortcut bar.
    ShortcutBarViews(TForm17* bar, ShortcutBarLinks links);

    // Display mode and the bar's texts, built after the views; either may be null.
    void setPerformance(perform::DisplayMode* displayMode, perform::ShortcutBarLegends* legends);
    // The player the number keys send their scripts with, and where its
    // alerts are shown.
    void setScriptFilePlayer(capture::ScriptFilePlayer* player,
                             std::function<void(const foundation::UserMessage&)> showAlert);

    // --- PerformShortcutBar (and ShortcutBarLegendView's)
    bool ShortcutBarVisible() const override;
    bool ShortcutBarEditModeShowing() const override;
    void HideShortcutEditMode() override;
    void ClearShortcutBarFirstActivate() override;
    void HideShortcutBar() override;
    void ClearShortcutBarSections() override;
    void PlaceShortcutBar(int monitor) override;
    void LoadShortcutBarCaptions(const QString& BankFile) override;
    void ShowMonitorFunctions() override;

    // --- ShortcutBarLegendView
    QString ShortcutBarSection(int index) const override;
    void SetMonitorStatus(QChar code) override;
    void RestoreShortcutBarLegend() override;
    void leaveShortcutBarEditMode() override;

    // --- ShortcutBarView
    bool barShown() const override;
    QRect barBounds() const override;
    void showBar() override;
    void hideBar() override;
    void bringBarToFront() override;
    void setBarHeight(int height) override;
    void setSectionsClickable(bool enabled) override;
    QString sectionText(int section) const override;
    void setSectionText(int section, const QString& text) override;
    void placeBar(int monitor) override;
    // Leaves the edit mode: the hooks come back, the edit controls go, the
    // legend and the header show again, and MIDI input is no longer held.
    void closeEditMode() override;
    bool editModeOpen() const override;
    void parkHintText() override;
    void openEditMode() override;
    void layOutBar() override;
    // "Mouse off, back to programme control".
    void returnToProgrammeControl() override;

    // --- NumberPadView
    void SendYmsScriptFile(const QString& FileName, const QString& SubFolder) override;
    QString numberPadFileName() const override;
    void setNumberPadFileName(const QString& name) override;

    // --- ShortcutBarSources
    QString ActiveFunctionName() const override;
    bool MonitorVisible() const override;
    bool TimeMarkerChecked() const override;
    bool ScriptOnlyDisplayMode() const override;
    const bank::RegistrationSequenceInfo& RegistrationSequence() const override;
    int SequencePosition() const override;

private:
    TForm17* m_bar;
    ShortcutBarLinks m_links;
    perform::DisplayMode* m_displayMode = nullptr;
    perform::ShortcutBarLegends* m_legends = nullptr;
    capture::ScriptFilePlayer* m_player = nullptr;
    std::function<void(const foundation::UserMessage&)> m_showAlert;
};

} // namespace brenkolt::script::ui
