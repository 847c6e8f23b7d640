#pragma once
// The song list of the current device configuration: regs.dbf (Dbf1, what the
// grid shows) and regsi.dbf (Dbf2, the way from any row to its bank file),
// opened from the configured Db folder, with the filter, the jumps and the
// remembered current record.

#include "bank/bank_of_row.h"
#include "foundation/user_message.h"
#include "songdb/song_filter.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace brenkolt::foundation {
struct Settings;
} // namespace brenkolt::foundation
namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::songdb {

// Owns the two table objects (null while a table is not open) and the filter
// parts; logic only: what must be told to the user comes back as a message.
class SongDatabase : public QObject {
    Q_OBJECT
public:
    explicit SongDatabase(foundation::Settings& settings, QObject* parent = nullptr);
    ~SongDatabase() override;

    platform::dbf::Table* Dbf1() const { return m_dbf1.get(); }
    platform::dbf::Table* Dbf2() const { return m_dbf2.get(); }
    bool songTableOpen() const; // Dbf1 exists and is open
    bool indexTableOpen() const;

    SongFilter& filter() { return m_filter; }
    const SongFilter& filter() const { return m_filter; }

    QString dbFolder() const;
    QString bankFolder() const;
    // The folders and extension the rows' document links name files in.
    brenkolt::bank::LinkFolders linkFolders() const;
    QString regsPath() const;
    bool regsExists() const;

    // Closes and reopens both tables from the Db folder, keeping their filters.
    // An empty message when regs.dbf is missing (nothing opened) or opened;
    // alert 2293 when the file is not a song table of this format, 2288 with
    // the path and the engine's reason when it cannot be opened.
    foundation::UserMessage OpenSongDatabase();
    // Closes both tables, so that their files can go (a device folder being
    // deleted); OpenSongDatabase opens them again, with the bank rows only.
    void CloseSongTables();

    // The regsi.dbf row of the current regs.dbf row's bank, found through the
    // row's BSNR; not found when no regsi.dbf row has that SNR, or when its
    // folder and position differ from the current row's (a BSNR left stale by
    // a bank delete). Neither table's cursor, filter or order is touched.
    struct BankRow {
        bool found = false;
        QByteArray subDir;
        QByteArray subDirExt;
        QByteArray bank;
        QByteArray bankExt;
        QByteArray pdf;
        QByteArray txt;
        QByteArray subDirKey;
        QByteArray bankKey;
    };
    BankRow bankOfCurrentRow();
    // The real folder and file of the current row's bank (bank::bankOfRow
    // over its regsi.dbf row); Missing with empty names when there is none.
    brenkolt::bank::RowBank bankFileOfCurrentRow();
    // Path of the bank file of the current regs.dbf row (bankOfCurrentRow);
    // from the replaced names with UseExt. Empty when the bank is not found.
    QString GetBankFilePath(bool UseExt);

    struct JumpOutcome {
        foundation::UserMessage message; // 2336 when the number does not exist
        bool resetJumpBox = false; // the jump box then reads "1"
        bool noSuchNumber = false; // no row has the number ("0" and a text included)
    };
    JumpOutcome GoToSongNumber(const QString& SongNo, bool mainWindowVisible);

    struct RestoreOutcome {
        foundation::UserMessage note; // timed note 2380, 2000 ms
        QString noteSuffix;    // the number, shown after the text
    };
    RestoreOutcome SaveRestoreCurrentRecord(bool Save);

    // Ends one suspension of Dbf1's control updates and re-reads it.
    void RefreshSongGrid();

    // The sub-folder names of regsi.dbf, once per run of adjacent rows.
    QStringList FillSubDirCombo();
    // A sub-folder as listed, and its name as regsi.dbf stores it.
    struct SubDirItem {
        QString text;
        QByteArray stored;
    };
    // The sub-folder list: "No Filter" (stored empty) followed by the names.
    QList<SubDirItem> subDirList();
    QStringList subDirListItems();

    // "JumpToDir": makes the first bank of the folder current. False (and the
    // grid stays where it is) when regsi.dbf has no row of that folder.
    bool JumpToDir(const QString& subDir);

    // Sets the filter with filtering left on.
    bool setFilter(const QByteArray& text);
    // Sets the filter and makes the first row that passes current.
    bool reapplyFilter(const QByteArray& text);

    // A value of the current regs.dbf row (trailing blanks removed).
    QByteArray value(const char* field) const;

    // Runs at every open, after the tables' own repairs, with what the user
    // is to be told of them (a swap of the tables completed or put back;
    // empty when nothing was stopped): other tools' unfinished work around
    // the banks (the file-name cleaner's renames) is completed before
    // anything reads the tables or playlists.
    using OpenRepair = std::function<void(const foundation::UserMessage& tablesRepaired)>;
    void setOpenRepair(OpenRepair repair) { m_openRepair = std::move(repair); }

signals:
    // Around OpenSongDatabase: views drop the old table objects before they go.
    void tablesAboutToChange();
    void tablesChanged();

private:
    std::unique_ptr<platform::dbf::Table> openTable(const QString& name, const QByteArray& filter,
                                                    QString* error = nullptr);
    QList<SubDirItem> subDirRuns();

    // regsi.dbf's record of a bank SNR; rebuilt when regsi's records changed.
    const QHash<QByteArray, int>& snrIndex();
    void forgetBankRows();

    foundation::Settings& m_settings;
    std::unique_ptr<platform::dbf::Table> m_dbf1;
    std::unique_ptr<platform::dbf::Table> m_dbf2;
    SongFilter m_filter;
    OpenRepair m_openRepair;
    QHash<QByteArray, int> m_snrIndex;
    quint64 m_snrIndexVersion = 0;
    bool m_snrIndexBuilt = false;
    // The last bank found, for the row and the records it was found for: a
    // performance asks for it more than once (documents, SysEx path).
    struct FoundBank {
        int regsRecNo = 0;
        quint64 regsVersion = 0;
        quint64 regsiVersion = 0;
        BankRow row;
    };
    std::optional<FoundBank> m_lastBank;
};

} // namespace brenkolt::songdb
