#pragma once
// The main window's song list: the song database with its grid, filter and
// jump controls, navigator and the grid's clicks, put together once.

#include "songdb/info_panel.h"

#include <QString>

#include <memory>

namespace brenkolt::songdb {
class SongDatabase;
class SongGridActions;
} // namespace brenkolt::songdb
namespace brenkolt::songdb::ui {
class NavigatorBinding;
class SongDatabaseService;
class SongFilterHandlers;
} // namespace brenkolt::songdb::ui

namespace brenkolt::foundation {
class AppContext;
} // namespace brenkolt::foundation

namespace brenkolt::app::ui {

class MainGridServices;
class MainRecordEditing;
class TForm2;
class WindowSet;

// Binds the session's song database to the main window's controls and owns
// what does that.
class MainSongList {
public:
    MainSongList(foundation::AppContext& context, TForm2& main, WindowSet& windows);
    ~MainSongList();
    MainSongList(const MainSongList&) = delete;
    MainSongList& operator=(const MainSongList&) = delete;

    songdb::SongDatabase& database() { return m_database; }
    songdb::ui::SongDatabaseService& service() { return *m_service; }
    songdb::ui::SongFilterHandlers& filterHandlers() { return *m_filter; }
    songdb::ui::NavigatorBinding& navigator() { return *m_navigator; }
    songdb::SongGridActions& actions() { return *m_actions; }
    MainGridServices& gridServices() { return *m_gridServices; }
    songdb::InfoPanel& infoPanel() { return *m_infoPanel; }
    // Post, the name edit and the navigator's actions by column; the FNR
    // column's are handed to navigatorActions().setFnrColumnActions().
    MainRecordEditing& recordEditing() { return *m_recordEditing; }

    // Analyses a bank as a grid click would and shows the result on the window.
    void AnalyzeBankFile(const QString& BankFile, int Memory);

private:
    TForm2& m_main;
    songdb::SongDatabase& m_database; // the session's
    std::unique_ptr<MainGridServices> m_gridServices;
    std::unique_ptr<songdb::InfoEditorWindow> m_infoEditor;
    songdb::InfoPanelState m_infoState;
    std::unique_ptr<songdb::InfoPanel> m_infoPanel;
    std::unique_ptr<songdb::SongGridActions> m_actions;
    std::unique_ptr<songdb::ui::SongDatabaseService> m_service;
    std::unique_ptr<MainRecordEditing> m_recordEditing;
    songdb::ui::SongFilterHandlers* m_filter = nullptr;     // owned by the window
    songdb::ui::NavigatorBinding* m_navigator = nullptr;  // owned by the window
};

} // namespace brenkolt::app::ui
