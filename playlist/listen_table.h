#pragma once
// The open playlist as the table listen.dbf: rebuilt from a playlist file with
// each entry's memory and completeness worked out from the computer's copies
// of the banks, shown and edited by the Playlist window, written back by the
// exporter.

#include "bank/chunk_writers.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_writer.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_format.h"
#include "bank/listen_fields.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::playlist {

inline constexpr const char* ListenFileName = "listen.dbf";

// Field numbers of listen.dbf, in field order.
enum ListenField {
    lfSNR,
    lfTitle,
    lfSubDir,
    lfMem,
    lfBF,
    lfBank,
    lfView,
    lfShow,
    lfWORKDIR,
    lfBankExt,
    lfSubDirExt,
    kListenFieldCount
};

// The width of listen.dbf's name fields (Title, SubDir, Bank and their
// replaced forms): the widest a field may be, so that the names of a list
// stay whole from reading to writing back.
inline constexpr int kListenNameWidth = 254;
using bank::kListenBankExtField;
using bank::kListenBankField;
using bank::kListenSubDirExtField;
using bank::kListenSubDirField;
QList<platform::dbf::FieldDef> listenFields();
// The six tags of the production index, in the order they are added.
QList<platform::dbf::IndexTag> listenTags();

// One row as the builder computes it from a playlist entry.
struct ListenRow {
    QByteArray SNR, Title, SubDir, Mem, BF, Bank, View, Show, WORKDIR, BankExt, SubDirExt;
};

// Owns the playlist table (the main window's `Dbf3`) and the counters the
// Playlist window keeps about it. The table object lives as long as this one,
// so the grid that shows it keeps one pointer; each build replaces its file.
class ListenTable : public QObject {
    Q_OBJECT
public:
    ListenTable(PlaylistContext context, MemorySongTypes& songTypes, QObject* parent = nullptr);
    ~ListenTable() override;

    // Rebuilds listen.dbf in the Db folder from <PList folder>/<Name>.tsv; a
    // ".tsv" in Name (any case) is cut off. A playlist that cannot be opened
    // gives an empty table (its alert comes from the file channel). False when
    // the table itself could not be made: an alert with the engine's text was
    // shown and the table may be closed.
    bool BuildListenTable(const QString& Name);

    platform::dbf::Table& Dbf3() { return *m_table; }
    const platform::dbf::Table& Dbf3() const { return *m_table; }
    bool built() const { return m_built; }
    // The playlist the table was last built from, without ".tsv": other
    // builders (the playlist check) use the same table, so the Playlist
    // window asks before it writes the rows back under its own name.
    QString builtFrom() const { return m_builtFrom; }
    bool holdsPlaylist(const QString& name) const;
    // The table holds name's entries and its file is still byte for byte the
    // one they were read from: another window may have written the list since
    // (a bank appended by "Create/edit playlist"), and saving the table then
    // would take that back.
    bool holdsPlaylistAsOnDisk(const QString& name) const;

    int PlaylistEntryCount() const { return m_entryCount; }
    // Whether the last build read its playlist file; a table built while the
    // file could not be opened is empty and stands for nothing on disk.
    bool builtFromFile() const { return m_builtFromFile; }
    int PlaylistRecNo() const { return m_recNo; }
    void setPlaylistRecNo(int recNo) { m_recNo = recNo; }
    // Entries deleted through the Playlist window since the build; the live
    // entry count is the table's record count minus this.
    int PlaylistDeletedCount() const { return m_deletedCount; }
    void setPlaylistDeletedCount(int count) { m_deletedCount = count; }
    // Set by the "Create/edit playlist" engine while it builds for itself:
    // BANK order and the Playlist grid left alone. The main window's chooser
    // clears it.
    bool PlaylistEditorLoading() const { return m_editorLoading; }
    void setPlaylistEditorLoading(bool on) { m_editorLoading = on; }
    // Closes a table the editor built for itself; the next build opens it anew.
    void releaseTable();

    // Run before each line so that a window stays responsive while a long
    // playlist is read; without it (as the program and tests have it) the
    // lines are read straight through.
    foundation::EventPump* eventPump = nullptr;

    // The row of one entry; count is its number in the file (from 1).
    ListenRow computeRow(const PlaylistEntry& entry, int count);

signals:
    // The Playlist window's caption: the name as passed, in double quotes.
    void captionChanged(const QString& caption);
    // The hourglass over the main window's playlist list.
    void busyChanged(bool busy);
    // The Playlist grid binds to Dbf3 afresh (not while the editor loads).
    void playlistGridRebound();

private:
    struct BankInfo {
        QString path; // empty when the bank is missing on the computer
        bank::BankMemoryPresent present{};
    };
    const BankInfo& bankInfo(const QByteArray& subDir, const QByteArray& bankFile);
    bool viewerMissing(const QString& bankPath, const QByteArray& mem, const QByteArray& view);
    static bool nameTooLong(const ListenRow& row);
    bool failTable();
    bool createTable();
    QString builtPath() const;
    bool placeTable(bool filled);
    static bool writeRow(platform::dbf::TableWriter& table, const ListenRow& row);

    PlaylistContext m_context;
    MemorySongTypes& m_songTypes;
    std::unique_ptr<platform::dbf::Table> m_table;
    std::unique_ptr<platform::dbf::TableWriter> m_writer; // only while the rows go in
    bool m_built = false;
    QString m_builtFrom;
    // The playlist file's contents at the build, as a digest; empty when
    // there was no file to read.
    QByteArray m_builtFileDigest;
    int m_entryCount = 0;
    bool m_builtFromFile = false;
    int m_recNo = 0;
    int m_deletedCount = 0;
    bool m_editorLoading = false;

    // Per build: a bank named by many entries is read once.
    QHash<QByteArray, BankInfo> m_banks; // by the entry's SubDir/Bank as written
    QHash<QString, bool> m_viewerMissing;
};

} // namespace brenkolt::playlist
