#pragma once
// The song's info text as performing and leaving display mode show and close
// it: the info panel and the info editor's window (Form22).

#include "perform/display_exit_host.h"
#include "perform/perform_host.h"

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::app::ui {

class WindowSet;

class InfoWindowViews final : public perform::PerformInfoText, public perform::InfoWindowView {
public:
    InfoWindowViews(foundation::AppContext& context, WindowSet& windows);

    // --- PerformInfoText
    void CloseInfoPanel() override;
    void SetInfoWindowStayOnTop() override;
    void ShowInfoWindow(const QString& InfoFileName) override;

    // --- InfoWindowView
    void closeInfoPanel() override;

private:
    foundation::AppContext& m_context;
    WindowSet& m_windows;
};

} // namespace brenkolt::app::ui
