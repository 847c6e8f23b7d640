#pragma once
// The Playlist window plays its entries through the main window's song list;
// this gives it that list in the shape it asks for.

#include "playlist/playlist_main_link.h"

#include <QString>

namespace brenkolt::songdb {
class SongDatabase;
}

namespace brenkolt::app::ui {

class TForm2;
struct PerformanceParts;

// PlaylistMainLink over the session's song database and the main window's
// filter handlers and filter controls; with the performance's parts also over
// the performer and the performance's state.
class MainPlaylistLink final : public playlist::PlaylistMainLink {
public:
    MainPlaylistLink(TForm2& main, songdb::SongDatabase& database) : m_main(main), m_database(database) {}

    // The performance the playlist performs through; null: only the record
    // is made current, and the performance's values are not kept.
    void setPerformance(PerformanceParts* parts) { m_parts = parts; }

    platform::dbf::Table* Dbf1() override;
    platform::dbf::Table* Dbf2() override;
    bool ShortcutEditMode() const override;
    void ResetExtFilter() override;
    playlist::MainFilterConditions conditions() const override;
    void setConditions(const playlist::MainFilterConditions& conditions) override;
    bool newRegistOn() const override;
    bool memoryOn() const override;
    void setToggles(bool newRegist, bool memory) override;
    void saveToggles() override;
    void applyNewRegistFilter() override;
    void applyMemoryFilter() override;
    QString filterEntry() const override;
    void setFilterEntry(const QString& text) override;
    QString filterDisplay() const override;
    void setFilterDisplay(const QString& text) override;
    void setMainGridFrozen(bool frozen) override;
    void EnableSongNavigation(bool enabled) override;
    QString GetBankFilePath() override;
    bank::RowBank BankOfCurrentRow() override;
    playlist::BankDocuments bankDocuments() override;
    void restoreCurrentSong() override;
    // Performs the record the controller made current, as the main grid's
    // double-click does.
    void performCurrentSong() override;
    void setSongSource(int SongSource) override;
    void setSongFromMainGrid(bool fromMainGrid) override;
    void setSongSourceWindowPlaylist() override;
    void setMidiTriggersBlocked(bool blocked) override;
    void setPlaylistWasVisible(bool visible) override;
    void setSavedMouse(int X, int Y) override;
    void releaseActiveFunctionName(const QString& ownName) override;

    // What saveToggles kept.
    struct SavedToggles {
        bool newRegistOn = false;
        bool memoryOn = false;
        QString newRegistCaption;
        QString memoryCaption;
    };
    const SavedToggles& savedToggles() const { return m_saved; }

private:
    TForm2& m_main;
    songdb::SongDatabase& m_database; // the session's
    PerformanceParts* m_parts = nullptr;
    SavedToggles m_saved;
};

} // namespace brenkolt::app::ui
