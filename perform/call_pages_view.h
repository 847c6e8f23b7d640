#pragma once
// The call-pages window as performing, the timers and display mode's ways out
// show and hide it.

namespace brenkolt::perform {

class CallPagesView {
public:
    virtual ~CallPagesView() = default;

    // The window exists.
    virtual bool CallPagesExists() const = 0;
    virtual int CallPagesMonitor() const = 0;
    // Hides the window when it exists.
    virtual void HideCallPages() = 0;
    virtual void ShowCallPages(bool show) = 0;
};

} // namespace brenkolt::perform
