#pragma once
// The Music Finder's CSV import runs over the main window: its picture over
// the grid, its progress bar, each row passing its search field, and Exit at
// the end; this is the import's view of it.

#include "musicfinder/csv_import.h"

namespace brenkolt::foundation {
class AppContext;
}

namespace brenkolt::app::ui {

class TForm2;
class WindowSet;

class MainCsvImportView final : public musicfinder::CsvImportView {
public:
    MainCsvImportView(foundation::AppContext& context, WindowSet& windows);

    void showMessage(const foundation::UserMessage& message, Owner owner) override;
    bool ask(const foundation::UserMessage& question) override;
    void beep() override;
    QString searchText() const override;
    QString jumpText() const override;
    void restoreSearchText(const QString& text) override;
    void restoreJumpText(const QString& text) override;
    void lockForImport() override;
    void hideGrids() override;
    void unlockMainWindow() override;
    void setProgressMaximum(int maximum) override;
    void setProgress(int position) override;
    void hideProgress() override;
    void showRowInSearchField(const QString& line) override;
    void hideProgramWindows() override;
    void runExit() override;

private:
    TForm2& main() const;

    foundation::AppContext& m_context;
    WindowSet& m_windows;
};

} // namespace brenkolt::app::ui
