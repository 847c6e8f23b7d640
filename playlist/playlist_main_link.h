#pragma once
// What the Playlist window needs of the main window while it plays a list: the
// song tables, the filter parts and toggles it widens and puts back, and the
// main grid's double-click that performs a song. The main window implements it;
// PlainMainLink stands in for it in tests and until the window is wired.

#include "bank/bank_of_row.h"
#include "platform/dbf/table.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QStringList>

#include <functional>

namespace brenkolt::playlist {

// The three filter parts of the song grid that the Playlist window sets.
struct MainFilterConditions {
    QByteArray BankCondition;
    QByteArray SubDirCondition;
    QByteArray RegCondition;
};

// The score and text links of a song row's bank row.
struct BankDocuments {
    bool found = false;
    QByteArray PDF;
    QByteArray TXT;
};

class PlaylistMainLink {
public:
    virtual ~PlaylistMainLink() = default;

    virtual platform::dbf::Table* Dbf1() = 0; // regs.dbf, null while closed
    virtual platform::dbf::Table* Dbf2() = 0; // regsi.dbf

    // The shortcut bar shows its "Mouse off" button.
    virtual bool ShortcutEditMode() const = 0;
    virtual void ResetExtFilter() = 0;

    virtual MainFilterConditions conditions() const = 0;
    virtual void setConditions(const MainFilterConditions& conditions) = 0;
    // Main window: "NewRegist on" and "Memory on", their pressed states, set
    // without applying them to the filter.
    virtual bool newRegistOn() const = 0;
    virtual bool memoryOn() const = 0;
    virtual void setToggles(bool newRegist, bool memory) = 0;
    // Keeps the toggles' states and captions for the main window to restore.
    virtual void saveToggles() = 0;
    // Applies "NewRegist on" or "Memory on" to the song table's filter, as
    // toggling them in the main window does.
    virtual void applyNewRegistFilter() = 0;
    virtual void applyMemoryFilter() = 0;
    // Main window: the filter text the user types ("Filter") and the filter
    // line shown read-only under it.
    virtual QString filterEntry() const = 0;
    virtual void setFilterEntry(const QString& text) = 0;
    virtual QString filterDisplay() const = 0;
    virtual void setFilterDisplay(const QString& text) = 0;

    virtual void setMainGridFrozen(bool frozen) = 0;
    virtual void EnableSongNavigation(bool enabled) = 0;
    // The file name of the current record's bank on the computer.
    virtual QString GetBankFilePath() = 0;
    // The real folder and file of the current record's bank (the song table
    // keeps long names cut; bank::bankOfRow).
    virtual bank::RowBank BankOfCurrentRow() = 0;
    // The links of the current record's bank row, with which a memory row
    // without links of its own is performed.
    virtual BankDocuments bankDocuments() = 0;
    // Reopens the song table unfiltered at the remembered song number, when
    // there is one, and empties the number.
    virtual void restoreCurrentSong() = 0;

    // Performs the song table's current record, as a double-click on the
    // main window's song grid does.
    virtual void performCurrentSong() = 0;

    // The performance's values the Playlist window sets when it starts a song;
    // the main window keeps them for the performance and display mode.
    virtual void setSongSource(int SongSource) = 0; // kSongSourcePlaylist
    virtual void setSongFromMainGrid(bool fromMainGrid) = 0;
    // Notes of the performance appear over the Playlist window.
    virtual void setSongSourceWindowPlaylist() = 0;
    virtual void setMidiTriggersBlocked(bool blocked) = 0;
    virtual void setPlaylistWasVisible(bool visible) = 0;
    // Where the pointer goes back when display mode ends.
    virtual void setSavedMouse(int X, int Y) = 0;
    // The main window's running tool; Exit frees its own name so that the
    // other tools open again, and leaves any other tool's name alone.
    virtual void releaseActiveFunctionName(const QString& ownName) = 0;
};

// Keeps the main window's state as plain values over the two tables and
// applies the toggles to regs.dbf's filter the way the main window's handlers
// do; records each performance as the performed record's SNR.
class PlainMainLink : public PlaylistMainLink {
public:
    PlainMainLink(platform::dbf::Table* dbf1, platform::dbf::Table* dbf2) : m_dbf1(dbf1), m_dbf2(dbf2) {}

    platform::dbf::Table* Dbf1() override { return m_dbf1; }
    platform::dbf::Table* Dbf2() override { return m_dbf2; }
    bool ShortcutEditMode() const override { return shortcutEditMode; }
    void ResetExtFilter() override;
    MainFilterConditions conditions() const override { return filter; }
    void setConditions(const MainFilterConditions& c) override { filter = c; }
    bool newRegistOn() const override { return newRegistPressed; }
    bool memoryOn() const override { return memoryPressed; }
    void setToggles(bool a, bool b) override
    {
        newRegistPressed = a;
        memoryPressed = b;
    }
    void saveToggles() override { ++toggleSaves; }
    void applyNewRegistFilter() override;
    void applyMemoryFilter() override;
    QString filterEntry() const override { return filterEntryText; }
    void setFilterEntry(const QString& text) override { filterEntryText = text; }
    QString filterDisplay() const override { return filterDisplayText; }
    void setFilterDisplay(const QString& text) override { filterDisplayText = text; }
    void setMainGridFrozen(bool frozen) override { gridFrozen = frozen; }
    void EnableSongNavigation(bool enabled) override { songNavigation = enabled; }
    QString GetBankFilePath() override { return bankFilePath; }
    // The folder and file of bankFilePath, found when it is set.
    bank::RowBank BankOfCurrentRow() override;
    // The nearest bank row above the current record.
    BankDocuments bankDocuments() override;
    void restoreCurrentSong() override { ++currentSongRestores; }
    void performCurrentSong() override;
    void setSongSource(int source) override { SongSource = source; }
    void setSongFromMainGrid(bool fromMainGrid) override { SongFromMainGrid = fromMainGrid; }
    void setSongSourceWindowPlaylist() override { SongSourceIsPlaylist = true; }
    void setMidiTriggersBlocked(bool blocked) override { MidiTriggersBlocked = blocked; }
    void setPlaylistWasVisible(bool visible) override { PlaylistWasVisible = visible; }
    void setSavedMouse(int X, int Y) override
    {
        SavedMouseX = X;
        SavedMouseY = Y;
    }
    void releaseActiveFunctionName(const QString& ownName) override
    {
        if (ActiveFunctionName == ownName)
            ActiveFunctionName.clear();
    }

    int SongSource = 0;
    bool SongFromMainGrid = true;
    bool SongSourceIsPlaylist = false;
    bool MidiTriggersBlocked = false;
    bool PlaylistWasVisible = false;
    int SavedMouseX = 0;
    int SavedMouseY = 0;
    QString ActiveFunctionName;
    bool shortcutEditMode = false;
    MainFilterConditions filter{"BankExt=\"*\"", "SubDir=\"*\"", "REG=\"BF\""};
    bool newRegistPressed = false;
    bool memoryPressed = false;
    QString filterEntryText = QStringLiteral("*");
    QString filterDisplayText;
    bool gridFrozen = false;
    bool songNavigation = true;
    QString bankFilePath;
    int toggleSaves = 0;
    int currentSongRestores = 0;
    int extFilterResets = 0;
    QList<QByteArray> performed; // SNR of each performed record
    // Runs inside a performance, as the real one lets events run.
    std::function<void()> duringPerformance;

private:
    void applyFilter();

    platform::dbf::Table* m_dbf1;
    platform::dbf::Table* m_dbf2;
};

} // namespace brenkolt::playlist
