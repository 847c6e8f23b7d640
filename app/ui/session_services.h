#pragma once
// What Setup, Memory locations, the main window's creation and Exit call in
// other subsystems, answered over the session's models and, once they exist,
// the windows and their wiring.

#include "app/setup_services.h"
#include "foundation/startup_services.h"

namespace brenkolt::app {
class Session;
} // namespace brenkolt::app

namespace brenkolt::app::ui {

class WindowSet;
class WindowWiring;

// The program's SetupServices and PerformanceShell. Calls that reach a window
// do nothing until attach() has given the windows and their wiring.
class SessionServices final : public SetupServices, public foundation::PerformanceShell {
public:
    explicit SessionServices(Session& session) : m_session(session) {}

    // The windows and their wiring, or null for none; the services must not
    // be called once they are gone.
    void attach(WindowSet* windows, WindowWiring* wiring);

    // SetupServices
    void LeaveVoiceView() override;
    void ClosePlaylistWindow() override;
    void FillPlaylistNames() override;
    void ClearFilter() override;
    void LoadTagList() override;
    void LoadNewTagList() override;
    void LimitNewTagList() override;
    void RebuildBankFilter() override;
    void saveSyncChoices() override;
    QString songTableFilter() const override;
    bool songTableActive() const override;
    void ReleaseSongTables() override;
    void SetBeatSignatureCode(int code) override;
    void SetBeatDisplayShown(bool shown) override;
    bool beatDisplayPosition(int& left, int& top) const override;
    void CloseBeatDisplay() override;
    void InfoWindowState(const QString& StateText, bool Save, bool WithBounds) override;

    // PerformanceShell
    void ApplyBeatDisplayLayout() override;
    void SortScriptFiles() override;
    void CloseDocumentViewers(bool ClosePdf, bool CloseDoc) override;

private:
    Session& m_session;
    void showTagMessage(const foundation::UserMessage& message);

    WindowSet* m_windows = nullptr;
    WindowWiring* m_wiring = nullptr;
    // The main window lays out its beat controls while it is made, before
    // the beat display exists; the layout is applied once it does.
    bool m_layoutPending = false;
};

} // namespace brenkolt::app::ui
