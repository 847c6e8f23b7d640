#pragma once
// The call-pages window as performing, the timers and display mode's ways out
// show and hide it.

#include "foundation/monitor_table.h"
#include "perform/call_pages_view.h"

namespace brenkolt::midi::ui {

class CallPages;

class CallPagesViews final : public perform::CallPagesView {
public:
    CallPagesViews(CallPages& callPages, const foundation::MonitorRectTable& monitors);

    bool CallPagesExists() const override;
    int CallPagesMonitor() const override;
    void HideCallPages() override;
    void ShowCallPages(bool show) override;

private:
    CallPages& m_callPages;
    const foundation::MonitorRectTable& m_monitors;
};

} // namespace brenkolt::midi::ui
