#pragma once
// The Playlist window's logic: performing entries through the main grid,
// "Next" with its search for a playable entry, the typed search, paging, and
// every change to the entries and their order in listen.dbf.

#include "foundation/user_message.h"
#include "playlist/listen_table.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_main_link.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::playlist {

inline constexpr int PlaylistMaxEntries = 2500;
inline constexpr int kSongSourcePlaylist = 4;
inline constexpr int kSearchTextMax = 20;
inline constexpr int kTitleMax = 50;
inline constexpr char kEscKey = 27;

// The main window's filter as the Playlist window found it when opened.
struct MainFilterSnapshot {
    bool newRegistOn = false;
    bool memoryOn = false;
    MainFilterConditions conditions;
    QString filterDisplay;
    QByteArray tableFilter;
    bool tableFiltered = false;
    bool taken = false;
};

// The values the edit panel opens with.
struct EditPanelValues {
    QString title;
    QString view;        // "OFF", "TEXT", "SCORE", "LYRIC"
    QChar drive;         // first character of WORKDIR
    QStringList memoryItems; // "OFF" and the memories present
    QString memory;      // the item to select
};

// What Apply did with the panel.
enum class ApplyOutcome { Stored, StayOpen, StayOpenViewerOff };

// Plays and edits the open playlist. Messages go through the context's sink;
// timed notes use UserMessage::Kind::TimedNote and last one second.
class PlaylistController : public QObject {
    Q_OBJECT
public:
    PlaylistController(PlaylistContext context, ListenTable& listen, PlaylistMainLink& main,
                       MemorySongTypes& songTypes, QObject* parent = nullptr);

    ListenTable& listen() { return m_listen; }
    platform::dbf::Table& Dbf3() { return m_listen.Dbf3(); }
    bool tableActive() const { return m_listen.Dbf3().isOpen(); }

    // The playlist's name without extension; the caption quotes it.
    QString PlaylistName;
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The text between the caption's double quotes.
    QString captionName() const;
    // The Playlist window's one caption: the list's name in quotes and the
    // column it is sorted by ("Playlist \"Live\" sorted by SNR").
    static QString sortedCaption(const QString& name, const QString& field);
    // The caption as the window shows it, in the program's language; a
    // caption of another form shows as it is.
    static QString shownCaption(const QString& caption);

    // Playing.
    QByteArray FindBankSnr(const QByteArray& SubDir, const QByteArray& Bank);
    QByteArray FindPlaylistSong(const QByteArray& Bank, const QByteArray& SubDir, const QByteArray& Mem,
                                const QByteArray& Title, QByteArray& FoundBank, QByteArray BF);
    // False when refused (shortcut bar editing, or a search still running).
    bool playCurrentEntry();
    // The entry chosen by a double-click, performed; the main window's list
    // then shows again what it showed before, as after "Next".
    bool playChosenEntry();
    // "Next" asked for while an entry is still starting (the side button, or
    // "n" in display mode, held until the start is over) is owed and carried
    // out from the event loop once the start has returned.
    bool playNextEntry();
    // Exit: writes the playlist file and closes the table; also stops a
    // running search. A table built from another playlist meanwhile is not
    // written: the file stays as it was and alert 4224 says why.
    void exitPlaylist();
    // The player's list is open from the chooser's opening to its Exit,
    // whether its window shows or not (display mode and the tools that
    // restart the program hide it): Exit closes it through its own Exit so
    // that the entries added since reach the file.
    void listOpened() { m_listOpen = true; }
    bool listOpen() const { return m_listOpen && tableActive(); }
    void takeMainFilterSnapshot();
    void RestoreMainFilter();
    const MainFilterSnapshot& mainFilterSnapshot() const { return m_snapshot; }
    void cellClicked();

    // Search: the text after the key; Esc empties it, other keys outside the
    // accepted set leave it unchanged.
    QString AddSearchChar(QChar key);
    void searchTextChanged(const QString& text);
    void searchByInitial(QChar letter);

    // Navigator.
    enum class NavButton { First, Prior, Next, Last };
    void navigate(NavButton button);
    // Insert the main grid's current record after PlaylistRecNo; true when added.
    bool insertEntry();
    // Delete the current or the marked entries after asking; true when deleted.
    bool deleteEntries();
    EditPanelValues beginEdit();
    ApplyOutcome applyEdit(const QString& title, const QString& view, QChar drive, const QString& memoryItem);
    // Memory OFF (or none) keeps the viewer; a memory lacking what the viewer
    // needs turns it "OFF" (with a one-time note).
    QString checkViewer(const QString& view, const QString& memory);
    bool eraseList();

    // Ordering.
    void moveEntry(bool up);
    void moveMarked();
    void titleClick(const QString& field, bool searchShown);
    void SortPlaylist(const QString& Field);
    void RenumberPlaylist(int KeepRecNo);

    int liveEntryCount() const;
    bool listFull() const { return liveEntryCount() >= PlaylistMaxEntries; }

    // The grid's marked rows as record numbers.
    QList<int> Marked;

    // Where the main window puts the pointer back after display mode; the
    // main window keeps it with the rest of the performance's state.
    void setSavedMouse(int X, int Y) { m_main.setSavedMouse(X, Y); }
    bool NextEntryRequested = false;
    bool PlaylistExitRequested = false;
    bool PlaylistEntryChanged = false;
    bool PlaylistOrderChanged = false;
    bool PlaylistNextPressed = false;
    bool PlaylistPriorPressed = false;
    QString PlaylistSearchText;
    QString PlaylistSortField = QStringLiteral("TITLE");
    int ViewerIndex = 0; // Playlist window: the viewer choice, OFF, TEXT, SCORE, LYRIC
    int DriveIndex = -1; // Playlist window: "Drive", C, E, I, J, K
    int SavedViewerIndex = 0;
    int SavedDriveIndex = -1;
    bool busy() const { return m_busy; }

    // Lets pending window messages run; the wiring sets the program's pump.
    foundation::EventPump* eventPump = nullptr;

signals:
    void captionChanged(const QString& caption);
    // The main and the Playlist window are to be shown (end of a list).
    void showWindowsRequested();
    // The viewer choice was turned to "OFF" by a viewer test.
    void viewerChoiceChanged(int index);
    void markedChanged();

private:
    // The snapshot put back, the song list on the song table's record `performed`.
    void restoreMainFilterOn(int performed);
    bool tell(const foundation::UserMessage& message);
    void note(const QString& key, const QString& p1 = {}, const QString& p2 = {});
    void timedNote(const QString& text);
    // Moves the song table to the current entry's record and returns its SNR;
    // "-1" when no record matches the entry's bank, memory and folder.
    QByteArray findCurrentEntry();
    bool documentTest(const QByteArray& result);
    void ensureSnrIndex();
    void pump();
    QList<int> rowsInOrder(); // record numbers in the current order
    QList<QByteArray> rowValues();
    bool appendRow(const QByteArray& snr, const QList<QByteArray>& values);
    QString bankPath(const QByteArray& subDir, const QByteArray& bank) const;

    PlaylistContext m_context;
    ListenTable& m_listen;
    PlaylistMainLink& m_main;
    MemorySongTypes& m_songTypes;
    MainFilterSnapshot m_snapshot;
    QString m_caption;
    bool m_busy = false;
    bool m_nextOwed = false;
    bool m_listOpen = false;
};

QByteArray fourDigits(int n);

} // namespace brenkolt::playlist
