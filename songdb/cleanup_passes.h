#pragma once
// The passes that bring tag files, FNR links and playlists into line with a
// freshly built song table: files that no bank or row claims any more are
// removed, playlist entries that lost their bank are moved or dropped.

#include "bank/old_tag_file_source.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brenkolt::foundation {
class EventPump;
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

class CreateDatabaseUi;

inline constexpr const char* kForeignFolder = "_FOREIGN_";
inline constexpr const char* kDeletedFolder = "DELETED";

// Setup's Info folder with every "InfoFile" replaced by "OldTag".
QString oldTagFolder(const foundation::Settings& settings);

// Old-format banks keep their tags in <OldTag folder>/<SubDir>/<base>.txt.
class OldTagFiles : public bank::OldTagFileSource {
public:
    OldTagFiles(QString bankFolder, QString oldTagFolder);
    QString GetOldTagFileName(const QString& BankFile) const override;

private:
    QString m_bankFolder;
    QString m_oldTagFolder;
};

// The sub-folders a build leaves out: DELETED always, _FOREIGN_ unless Setup's
// "Foreign" includes it. Their files belong to banks the build did not see, so
// no pass may take them for orphans.
bool isExcludedSubDir(const QString& subDir, bool foreignIncluded);

// Deletes the *.txt files below the OldTag folder that belong to none of the
// built banks (full paths below bankFolder). Files in excluded sub-folders
// stay. Returns the files deleted.
QStringList runOldTagFilePass(const QString& oldTagFolder, const QString& bankFolder,
                              const QStringList& bankPaths, bool foreignIncluded);

// Where the FNR link check looks and where unclaimed FNR files go.
struct FnrLinkCheckPlaces {
    QString bankFolder;
    QString poolFolder; // <program folder>/MidiPagePool
    int channel = 1;    // Setup's FNR channel: the files the build could read
    bool foreignIncluded = false;
    bool germanText = false;
};

// What became of the link files that no row claims.
struct FnrOrphans {
    struct Moved {
        QString from; // the link file below the Bank folder
        QString to;   // the pool file "<n>.S835.mid"
    };
    QList<Moved> movedToPool;
    // FNR files left where they were, each with the reason: the pool holds a
    // file of its number, the pool cannot be written (the system's reason),
    // or the file is a link, which moved would point nowhere.
    struct Left {
        QString file;
        QString reason;
    };
    QList<Left> left;
    // The highest number moved into the pool; 0 when none.
    int highestNumber = 0;
    bool isEmpty() const { return movedToPool.isEmpty() && left.isEmpty(); }
};

// The FNR link check on the new regs.dbf (open for writing): a memory row whose
// FNR file is missing loses its FNR. Then each FNR link file
// ("<name>@<m>.S835.mid") in the included sub-folders that no row claims and
// that is an FNR file of the channel goes back into the pool under its number,
// as an unlink would put it; nothing is deleted. Any other file of that name
// (a MIDI file of the user's, an FNR file of another channel that a bank may
// still link) stays where it is, as do other MIDI files, the files of bank
// rows and the file of a first memory whose row carries " -----".
FnrOrphans runFnrLinkCheck(platform::dbf::Table& regs, const FnrLinkCheckPlaces& places, CreateDatabaseUi& ui,
                           foundation::EventPump* pump = nullptr);
// The same on the table at regsPath (rowCount rows), given the MIDI files
// below the Bank folder as platform::listFilesRecursive() lists them; the
// table is read only when there are any.
FnrOrphans runFnrLinkCheck(const QString& regsPath, int rowCount, const QStringList& midiFiles,
                           const FnrLinkCheckPlaces& places, CreateDatabaseUi& ui,
                           foundation::EventPump* pump = nullptr);

// The playlists as the check walks them, one after the other in listen.dbf.
class PlaylistCheckAccess {
public:
    virtual ~PlaylistCheckAccess() = default;
    // The names the playlist chooser lists (with "+ New list").
    virtual QStringList FillPlaylistNames() = 0;
    // listen.dbf rebuilt from the playlist and open; null when it could not be made.
    virtual platform::dbf::Table* BuildListenTable(const QString& Name) = 0;
    virtual void ExportPlaylistToTsv(const QString& Name, platform::dbf::Table& table) = 0;
    virtual void closeListenTable() = 0;
};

// Compares every playlist with the bank files: an entry whose bank moved to
// another sub-folder follows it; one whose memory or bank is gone is deleted
// after question 2422 (asked once). True when nothing was found bad.
// The pump, when given, lets events run between the steps of these passes.
bool CheckPlaylistsAfterBuild(PlaylistCheckAccess& playlists, const QString& bankFolder, CreateDatabaseUi& ui,
                              foundation::EventPump* pump = nullptr);

} // namespace brenkolt::songdb
