#pragma once
// The main window's target-screen panel answered by the conversion of the
// bank scripts.

#include "app/ui/script_screen_conversion.h"

#include <QString>

#include <functional>

class QWidget;

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::app::ui {

class WindowSet;

class MainScreenConversion final : public ScriptScreenConversion {
public:
    MainScreenConversion(foundation::AppContext& context, WindowSet& windows);

    // The picker of one script; empty when cancelled. By default the class
    // library's open dialog.
    std::function<QString(QWidget* owner, const QString& startFolder)> chooseScript;

    void FillTargetScreenChoice() override;
    void convertScripts() override;
    void pickOrRestoreScript() override;

private:
    void closePanel();

    foundation::AppContext& m_context;
    WindowSet& m_windows;
};

} // namespace brenkolt::app::ui
