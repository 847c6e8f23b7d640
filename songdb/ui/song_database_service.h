#pragma once
// The song database as the main window's activation, configuration changes
// and Exit call it, with the messages shown and the grid and "JumpToDir" box
// kept in step.

#include "foundation/startup_services.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace brenkolt::foundation {
class MessageService;
struct GridWidths;
struct Settings;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::songdb::ui {

class OnScreenKeyboardTabs;
class SongGrid;

// The controls of the main window that the operations fill or read.
struct SongDatabaseControls {
    QWidget* mainWindow = nullptr;
    SongGrid* DBGrid1 = nullptr;
    QComboBox* ComboBox2 = nullptr; // "JumpToDir"
    QLineEdit* Edit4 = nullptr;     // the jump box
    std::function<foundation::GridWidths()> gridWidths;
};

class SongDatabaseService final : public foundation::SongDatabaseAccess {
public:
    SongDatabaseService(SongDatabase& database, foundation::Settings& settings, foundation::MessageService& messages,
                        SongDatabaseControls controls);

    void OpenSongDatabase() override;
    bool songTableOpen() const override;
    bool indexTableOpen() const override;
    void FillSubDirCombo() override;
    void setSongTableFilter(const QString& filter) override;
    void GoToSongNumber(const QString& SongNumber) override;
    void SaveRestoreCurrentRecord(bool Save) override;
    // Builds the main window's on-screen keyboard, once it is given.
    void BuildOnScreenKeyboard(QChar Layout, bool Shifted) override;
    void setOnScreenKeyboard(OnScreenKeyboardTabs* keyboard) { m_keyboard = keyboard; }

    void RefreshSongGrid();

private:
    SongDatabase& m_database;
    foundation::Settings& m_settings;
    foundation::MessageService& m_messages;
    SongDatabaseControls m_controls;
    OnScreenKeyboardTabs* m_keyboard = nullptr;
};

} // namespace brenkolt::songdb::ui
