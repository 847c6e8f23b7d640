#pragma once
// Building playlists from the bank folders: a new playlist with one entry per
// bank, the banks of a folder appended to a playlist, a second playlist merged
// into one, and the sorting by title or folder. The "Create/edit playlist"
// window copies its choices into a PlaylistJob and runs it here.

#include "playlist/playlist_context.h"
#include "playlist/playlist_run_view.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::foundation {
class EventPump;
}
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::playlist {

class ListenTable;
class MemorySongTypes;

// The functions of "Create/edit playlist", numbered as their settings tests.
enum class PlaylistFunction { Create = 1, Append = 2, Check = 3, Change = 4, Delete = 5, ScriptPlaylist = 6 };

// The window's fields that a refused setting marks red.
enum class PlaylistJobField {
    Playlist,
    Source,
    DirectoryFilter,
    NewBase,
    NewSubDir,
    MemoryNew,
    OpenViewNew,
    MemoryFilter,
    OpenViewFilter,
    NewDrive,
    FilterDrive,
    SortByTitle,
    SortByDirectory,
};

// What one run of a function works with. "*" in the four job settings means
// no change (new) or any value (filter).
struct PlaylistJob {
    PlaylistFunction function = PlaylistFunction::Create;
    QString MemoryNew = QStringLiteral("*");      // Create/edit playlist: "Memory new"
    QString OpenViewNew = QStringLiteral("*");    // Create/edit playlist: "Openview new"
    QString MemoryFilter = QStringLiteral("*");   // Create/edit playlist: "Memory filter"
    QString OpenViewFilter = QStringLiteral("*"); // Create/edit playlist: "Openview filter"
    // Create/edit playlist: "Scan bank directory or a  file" (a folder or one bank)
    QString source;
    // Create/edit playlist: "Playlist file name", the playlist's full path; "?" for none
    QString playlist = QStringLiteral("?");
    // Create/edit playlist: "Filter: Basic bank directory of the digital workstation"
    QString directoryFilter = QStringLiteral("*:/*");
    // Create/edit playlist: "New basic bank directory of the digital workstation"
    QString newBase = QStringLiteral("*:/*");
    QString newSubDir;         // Create/edit playlist: "New SubDir"
    bool deleteMissing = false; // Create/edit playlist: " Delete entry if the linked bank is missing on the computer."
    bool settingTests = true;   // Create/edit playlist: " If a setting is not possible, set this setting to off."
    bool sortByTitle = false;     // Create/edit playlist: "Sort by title."
    bool sortByDirectory = false; // Create/edit playlist: "Sort by directory."
    // The merge pair chosen by "Append a playlist", and whether that button is on.
    bool mergeOffered = false;
    QString mergeTarget;
    QString mergeSource;

    bool mergePicked() const
    {
        return mergeOffered && !mergeTarget.trimmed().isEmpty() && !mergeSource.trimmed().isEmpty();
    }
};

// The settings test of one function: the fields refused (empty: all pass).
QList<PlaylistJobField> ValidatePlaylistSettings(const PlaylistJob& job);

// What "Execute" checks before it runs: the playlist (16213), something to
// change (16214), the settings test (red fields only) and the OFF rule (16215).
struct ExecuteCheck {
    QList<PlaylistJobField> red;
    foundation::UserMessage message;
    bool ok() const { return red.isEmpty() && message.isEmpty(); }
};
ExecuteCheck checkExecute(const PlaylistJob& job);

// Sorts a playlist file in place, ignoring case: Key 'T' by the whole line
// (title first), 'D' by FILEPATH, then title. The header stays first; blank
// lines go. False when the file cannot be read or written.
bool SortPlaylistFile(const QString& Path, QChar Key);

// What a run left for the window to do.
struct PlaylistRunOutcome {
    PlaylistRunOutcome(int entries = 0, bool merged = false) : count(entries), mergeDone(merged) {}

    int count = 0;          // entries in the playlist after the run
    bool mergeDone = false; // the merge ended: the window resets its merge pair
    bool playlistRemoved = false; // the delete left no entry: the playlist file is gone
    QStringList checkReport;      // the check's lines for the window; empty when nothing is shown
};

// What the builder reaches besides the playlist files: the playlist table it
// reads an existing playlist into, the song index regsi.dbf (null while the
// song tables are closed) and the window that shows the run. Any may be left
// out; the run then does without it.
struct PlaylistRunLinks {
    ListenTable* listen = nullptr;
    std::function<platform::dbf::Table*()> bankIndex;
    PlaylistRunView* view = nullptr;
    // Lets the window's Cancel reach a long walk.
    foundation::EventPump* pump = nullptr;
};

// Runs the functions of the window that build from bank folders.
class PlaylistBuilder {
public:
    PlaylistBuilder(PlaylistContext context, MemorySongTypes& songTypes);

    void setRunLinks(PlaylistRunLinks links) { m_links = std::move(links); }
    // The window's Cancel: the script playlist stops after the script in work.
    void requestCancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }

    // The shared steps and the function of job: create, append (banks or the
    // merge pair). Notes, alerts and the merge question go to the context's
    // messages.
    PlaylistRunOutcome RunPlaylistFunction(const PlaylistJob& job);

    // One playlist line for a bank on the computer, without its line end; an
    // entry that does not pass the filters gives currentLine unchanged.
    // EntryPath is the entry's FILEPATH when an entry is rewritten, else empty.
    QByteArray BuildPlaylistLine(const PlaylistJob& job, const QString& BankPath, const QString& EntryPath,
                                 const QByteArray& currentLine = {}, const QByteArray& regist = {},
                                 const QByteArray& openViewer = {});

    // The banks of a source: one bank file, or every *.rgt below a folder.
    static QStringList bankList(const QString& source);

    // Adds to playlist one line per bank that owns a script of the job's
    // source folder and is not in the playlist table yet; entries counts the
    // lines the playlist holds already. Returns the entries after the walk.
    int CollectScriptBanks(const PlaylistJob& job, QByteArray& playlist, int entries);

private:
    void prepareRun(const QString& path, bool exists);
    // Closes the table prepareRun read the playlist into: left open, it would
    // count as a list the player opened in the Playlist window.
    void releaseRunTable();
    PlaylistRunOutcome scriptPlaylist(const PlaylistJob& job, const QString& path, bool exists);
    void closeWorkingNote();
    void letPendingEventsRun();
    PlaylistRunOutcome create(const PlaylistJob& job, const QString& path);
    PlaylistRunOutcome appendBanks(const PlaylistJob& job, const QString& path);
    PlaylistRunOutcome merge(const PlaylistJob& job);
    void sort(const PlaylistJob& job, const QString& path);
    bool tell(const foundation::UserMessage& message);
    void report(const QString& path, int count);

    PlaylistContext m_context;
    MemorySongTypes& m_songTypes;
    PlaylistRunLinks m_links;
    bool m_cancelRequested = false;
    // The run read its playlist over a list the Playlist window shows: that
    // table stays for the window's Exit, which finds it replaced.
    bool m_runTookWindowsList = false;
};

} // namespace brenkolt::playlist
