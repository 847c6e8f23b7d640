#pragma once
// The conversion of the bank scripts' screen positions behind the main
// window's target-screen panel.

namespace brenkolt::app::ui {

// Answers the target-screen panel of "Script screen change".
class ScriptScreenConversion {
public:
    virtual ~ScriptScreenConversion() = default;
    // Fills "Select the target screen" with one entry per monitor, selects the
    // stored one and shows the panel with its "ok" and "Cancel".
    virtual void FillTargetScreenChoice() = 0;
    // "ok": converts the scripts the main window's script list names.
    virtual void convertScripts() = 0;
    // "File": picks one script, or with "Restore" brings its original back.
    virtual void pickOrRestoreScript() = 0;
};

} // namespace brenkolt::app::ui
