#pragma once
// What the Playlist window needs of the main window while it plays a list: the
// song tables, the filter parts and toggles it widens and puts back, and the
// main grid's double-click that performs a song. The main window implements it;
// PlainMainLink stands in for it in tests and until the window is wired.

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
    // "NewRegist on" (ToggleBox1) and "Memory on" (ToggleBox2): their pressed
    // states, set without running the change handlers.
    virtual bool toggle1() const = 0;
    virtual bool toggle2() const = 0;
    virtual void setToggles(bool toggle1, bool toggle2) = 0;
    // Keeps the toggles' states and captions for the main window to restore.
    virtual void saveToggles() = 0;
    virtual void ToggleBox1Change() = 0;
    virtual void ToggleBox2Change() = 0;
    // The filter edits Edit1 and Edit2.
    virtual QString edit1() const = 0;
    virtual void setEdit1(const QString& text) = 0;
    virtual QString edit2() const = 0;
    virtual void setEdit2(const QString& text) = 0;

    virtual void setMainGridFrozen(bool frozen) = 0;
    virtual void EnableSongNavigation(bool enabled) = 0;
    // The file name of the current record's bank on the computer.
    virtual QString GetBankFilePath() = 0;
    // Reopens the song table unfiltered at the remembered song number, when
    // there is one, and empties the number.
    virtual void restoreCurrentSong() = 0;

    // TForm2.DBGrid1DblClick: performs the song table's current record.
    virtual void DBGrid1DblClick() = 0;

    // The performance's values the Playlist window sets when it starts a song;
    // the main window keeps them for the performance and display mode.
    virtual void setSongSource(int SongSource) = 0; // kSongSourcePlaylist
    virtual void setSongFromMainGrid(bool fromMainGrid) = 0;
    // Notes of the performance appear over the Playlist window.
    virtual void setSongSourceFormPlaylist() = 0;
    virtual void setMidiTriggersBlocked(bool blocked) = 0;
    virtual void setPlaylistWasVisible(bool visible) = 0;
    // Where the pointer goes back when display mode ends.
    virtual void setSavedMouse(int X, int Y) = 0;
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
    bool toggle1() const override { return t1; }
    bool toggle2() const override { return t2; }
    void setToggles(bool a, bool b) override
    {
        t1 = a;
        t2 = b;
    }
    void saveToggles() override { calls << QStringLiteral("saveToggles"); }
    void ToggleBox1Change() override;
    void ToggleBox2Change() override;
    QString edit1() const override { return e1; }
    void setEdit1(const QString& text) override { e1 = text; }
    QString edit2() const override { return e2; }
    void setEdit2(const QString& text) override { e2 = text; }
    void setMainGridFrozen(bool frozen) override { gridFrozen = frozen; }
    void EnableSongNavigation(bool enabled) override { songNavigation = enabled; }
    QString GetBankFilePath() override { return bankFilePath; }
    void restoreCurrentSong() override { calls << QStringLiteral("restoreCurrentSong"); }
    void DBGrid1DblClick() override;
    void setSongSource(int source) override { SongSource = source; }
    void setSongFromMainGrid(bool fromMainGrid) override { SongFromMainGrid = fromMainGrid; }
    void setSongSourceFormPlaylist() override { SongSourceIsPlaylist = true; }
    void setMidiTriggersBlocked(bool blocked) override { MidiTriggersBlocked = blocked; }
    void setPlaylistWasVisible(bool visible) override { PlaylistWasVisible = visible; }
    void setSavedMouse(int X, int Y) override
    {
        SavedMouseX = X;
        SavedMouseY = Y;
    }

    int SongSource = 0;
    bool SongFromMainGrid = true;
    bool SongSourceIsPlaylist = false;
    bool MidiTriggersBlocked = false;
    bool PlaylistWasVisible = false;
    int SavedMouseX = 0;
    int SavedMouseY = 0;
    bool shortcutEditMode = false;
    MainFilterConditions filter{"BankExt=\"*\"", "SubDir=\"*\"", "REG=\"BF\""};
    bool t1 = false;
    bool t2 = false;
    QString e1 = QStringLiteral("*");
    QString e2;
    bool gridFrozen = false;
    bool songNavigation = true;
    QString bankFilePath;
    QStringList calls;
    QList<QByteArray> performed; // SNR of each performed record
    // Runs inside a performance, as the real one lets events run.
    std::function<void()> duringPerformance;

private:
    void applyFilter();

    platform::dbf::Table* m_dbf1;
    platform::dbf::Table* m_dbf2;
};

} // namespace brenkolt::playlist
