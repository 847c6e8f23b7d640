#pragma once
// The main window as the link rewrite of "Change directory entries" drives
// it: the grid gives way to the busy picture and the progress bar, the
// current bank shows in the filter line and its analysis in the panels, and
// the window's directory buttons wait until the run is over. Built on the bank
// tools' view of the main window, which does the same for the bank import.

#include "batch/link_paths.h"

#include <functional>

namespace brenkolt::foundation {
class AppContext;
}
namespace brenkolt::bank {
class FileLinks;
}

namespace brenkolt::batch::ui {
class TForm10;
}

namespace brenkolt::app {
class Session;
}

namespace brenkolt::app::ui {

class MainBankToolsWindow;
class TForm2;

class MainLinkRewriteWindow final : public batch::LinkRewriteMainWindow {
public:
    // longJob marks the time keyboard input waits.
    MainLinkRewriteWindow(foundation::AppContext& context, TForm2& main, MainBankToolsWindow& tools,
                          batch::ui::TForm10& window, Session& session, bank::FileLinks& links,
                          std::function<void(bool)> longJob);

    // The bank-mode run of "Rename directory", "Delete directory" and
    // "Delete entry": every matching link of the sub-folder's banks handed to
    // the links' writer; the window's Exit stops it after the bank in hand.
    // Gives the number of links written.
    int rewriteLinks(const batch::LinkRewriteOptions& options);

    void lockForRun() override;
    void unlockAfterRun() override;
    bool detailPanelsOpen() const override;
    void switchToCompactLayout() override;
    bool compactLayout() const override;
    void setCompactLayout(bool compact) override;
    void showStatusHelp() override;
    QString filterText() const override;
    void startProgress(int maximum) override;
    void setProgress(int position) override;
    void showCurrentBank(const QString& text) override;
    void showAnalysis(const bank::AnalysisRun& run) override;
    void setLongJobRunning(bool on) override;
    void runPending() override;
    bool exitRequested() const override;

private:
    foundation::AppContext& m_context;
    TForm2& m_main;
    MainBankToolsWindow& m_tools;
    batch::ui::TForm10& m_window;
    Session& m_session;
    bank::FileLinks& m_links;
    std::function<void(bool)> m_longJob;
};

} // namespace brenkolt::app::ui
