#pragma once
// The file-name cleaner's ("Remove special charters") side of the main
// window's timers.

#include "perform/main_timers_host.h"

namespace brenkolt::sync::ui {

class TForm14;

class CleanerViews final : public perform::CleanerView {
public:
    // cleaner may be null: the program has no cleaner window.
    explicit CleanerViews(TForm14* cleaner);

    bool CleanerWindowVisible() const override;
    bool SpecialCharJobRunning() const override;
    void ToggleBusyMark() override;

private:
    TForm14* m_cleaner;
};

} // namespace brenkolt::sync::ui
