#pragma once
// The script player's neighbours in the program: the beat display control and
// overlay of the script window, the main window's "RSC" box, the beat display
// window and the viewer's page turning.

#include "script/script_runner.h"

#include <QtGlobal>

namespace brenkolt::platform {
class Desktop;
}
namespace brenkolt::perform {
class ExternalViewers;
} // namespace brenkolt::perform
namespace brenkolt::script {
class BeatDisplayControl;
}

namespace brenkolt::app::ui {

class WindowSet;

// The main window's "RSC" box, read while the window exists, and the beat
// control of the session's script.
class MainScriptRunnerHost final : public script::ScriptRunnerHost {
public:
    MainScriptRunnerHost(WindowSet& windows, platform::Desktop& desktop);

    void CloseOverlayText() override;
    void MoveBeatDisplay(const QString& Text) override;
    void ShowHintOverlay(const QString& Text) override;
    void ShowTimeMarkPosition() override;
    void CaptureBeatPosition(int X, int Y) override;
    bool scriptControlOn() const override;
    void setScriptControlOn(bool checked) override;
    void setScriptControlSwitchable(bool enabled) override;
    // The user's own choice of "RSC", kept when the user clicks the box.
    bool ScriptControlEnabled() const override { return m_scriptControlEnabled; }
    void setScriptControlEnabled(bool on) { m_scriptControlEnabled = on; }
    void beep() override;

private:
    WindowSet& m_windows;
    script::BeatDisplayControl& m_beat; // of the session's script
    platform::Desktop& m_desktop;
    bool m_scriptControlEnabled = true;
};

// The viewer's page requests and TurnViewerPage of the performance.
class MainViewerPages final : public script::ViewerPages {
public:
    explicit MainViewerPages(perform::ExternalViewers& viewers) : m_viewers(viewers) {}

    void requestPage(bool forward) override;
    void clearPageRequests() override;
    void setPrevPageButtonDown(bool on) override;
    void setNextPageButtonDown(bool on) override;
    void TurnViewerPage() override;

private:
    perform::ExternalViewers& m_viewers;
};

} // namespace brenkolt::app::ui
