// Opening the song tables and the operations on their cursor.

#include "songdb/song_database.h"

#include "foundation/settings.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "songdb/bank_import.h"
#include "songdb/bank_rename_journal.h"
#include "songdb/song_tables.h"

#include <QDir>

#include <algorithm>

namespace brenkolt::songdb {

using platform::dbf::LocateOption;
using platform::dbf::OpenMode;
using platform::dbf::Table;

SongDatabase::SongDatabase(foundation::Settings& settings, QObject* parent) : QObject(parent), m_settings(settings) {}

SongDatabase::~SongDatabase() = default;

// CloseSongTables keeps the Table object and just closes it, so a pointer alone does not prove
// that there is an open table.
bool SongDatabase::songTableOpen() const
{
    return m_dbf1 && m_dbf1->isOpen();
}

bool SongDatabase::indexTableOpen() const
{
    return m_dbf2 && m_dbf2->isOpen();
}

QString SongDatabase::dbFolder() const
{
    return m_settings.setup.dbFolder;
}

QString SongDatabase::bankFolder() const
{
    return m_settings.setup.bankFolder;
}

brenkolt::bank::LinkFolders SongDatabase::linkFolders() const
{
    return {m_settings.setup.pdfFolder, m_settings.setup.docFolder, m_settings.DocumentExtension};
}

// Gives the file's real spelling when it exists and the standard path otherwise, so the result is
// never proof of a file; regsExists() is.
QString SongDatabase::regsPath() const
{
    const QString path = joinPath(dbFolder(), {}, QLatin1String(kRegsFileName));
    const QString found = platform::resolveCaseInsensitive(path);
    return found.isEmpty() ? path : found;
}

bool SongDatabase::regsExists() const
{
    return !platform::resolveCaseInsensitive(joinPath(dbFolder(), {}, QLatin1String(kRegsFileName))).isEmpty();
}

// Gives ownership of an open, filtered table on its first matching row, or null with the reason in
// error if the caller passed one.
std::unique_ptr<Table> SongDatabase::openTable(const QString& path, const QByteArray& filter, QString* error)
{
    auto table = std::make_unique<Table>(path);
    if (!table->open(OpenMode::Shared)) {
        if (error)
            *error = table->errorString();
        return nullptr;
    }
    // The filter is on before first(), so the cursor starts on a row the filter shows.
    table->setFilterText(filter);
    table->setFiltered(true);
    table->first();
    return table;
}

// The Table objects survive, so pointers to them stay valid but closed. OpenSongDatabase later
// takes a closed song table as a sign to start with banks only.
void SongDatabase::CloseSongTables()
{
    emit tablesAboutToChange();
    if (m_dbf1)
        m_dbf1->close();
    if (m_dbf2)
        m_dbf2->close();
    emit tablesChanged();
}

// Drops both tables, repairs interrupted changes on disk, then opens afresh. An empty message
// means success, and also that there was no song table to open. Pointers from Dbf1() and Dbf2()
// taken earlier are invalid afterwards.
foundation::UserMessage SongDatabase::OpenSongDatabase()
{
    // Sent before the tables are destroyed, so that listeners can let go of them in time.
    emit tablesAboutToChange();
    // The cache is keyed by record numbers and data versions, and those of a new Table could
    // happen to equal the old ones.
    forgetBankRows();
    QByteArray keptRegs;
    QByteArray keptRegsi;
    if (m_dbf1) {
        // Open tables hand on their filters, a closed song table gives the banks-only filter, and
        // with no table, as at the first call, both filters are empty.
        if (m_dbf1->isOpen()) {
            keptRegs = m_dbf1->filterText();
            if (m_dbf2)
                keptRegsi = m_dbf2->filterText();
        } else {
            keptRegs = kRegBanksOnly;
        }
        m_dbf1.reset();
    }
    // Both tables are gone before the repairs below, which may replace the files.
    m_dbf2.reset();

    // A stop in the middle of a change of the pair (Create Database's swap,
    // an import, an index rebuild) must not leave tables from two changes.
    foundation::UserMessage tablesRepaired;
    if (!dbFolder().trimmed().isEmpty()) {
        const QString folder = QDir::cleanPath(dbFolder().trimmed());
        // A bank rename first: the pair it left beside the tables is its own.
        RepairBankRename(folder);
        tablesRepaired = songTableSwapRepairMessage(RepairSongTablePair(folder), folder);
    }
    // Called before the tables open, with the outcome of the pair's repair.
    if (m_openRepair)
        m_openRepair(tablesRepaired);
    foundation::UserMessage message;
    if (regsExists()) {
        const QString regs = regsPath();
        QString why;
        if (!CheckRegsDbfHeader(regs)) {
            // The assignment in the condition stores the table in m_dbf1 as it tests it; on
            // failure m_dbf1 is null and why holds the reason for the alert.
            message = foundation::UserMessage::alert(QStringLiteral("2293"));
        } else if (m_dbf1 = openTable(regs, keptRegs, &why); !m_dbf1) {
            // A song table of the right format that cannot be opened now (locked,
            // unreadable) is not to be mistaken for a foreign file.
            message = foundation::UserMessage::alert(QStringLiteral("2288"), QDir::toNativeSeparators(regs), why);
        } else {
            // These flags describe how this table stores its names and must be set anew on each
            // opening, since another table may store them differently.
            m_filter.namesInCp1252 = brenkolt::bank::holdsCp1252Names(*m_dbf1);
            m_filter.namesKeyed = brenkolt::bank::keepsNameKeys(*m_dbf1, bankFolder());
            const QString regsi =
                platform::resolveCaseInsensitive(joinPath(dbFolder(), {}, QLatin1String(kRegsiFileName)));
            // The bank table is optional: without it m_dbf2 stays null and methods that need it
            // stop at indexTableOpen().
            if (!regsi.isEmpty())
                m_dbf2 = openTable(regsi, keptRegsi);
        }
    }
    // Sent on failure too, so each tablesAboutToChange has its counterpart.
    emit tablesChanged();
    return message;
}

QByteArray SongDatabase::value(const char* field) const
{
    return m_dbf1 ? m_dbf1->value(field) : QByteArray();
}

void SongDatabase::forgetBankRows()
{
    m_snrIndex.clear();
    m_snrIndexBuilt = false;
    m_lastBank.reset();
}

// Maps a bank's SNR to its record number and is rebuilt when the table's data version has moved.
// m_dbf2 must not be null. The reference shows the new content after a rebuild, so do not keep it
// across table changes.
const QHash<QByteArray, int>& SongDatabase::snrIndex()
{
    const Table& regsi = *m_dbf2;
    if (m_snrIndexBuilt && m_snrIndexVersion == regsi.dataVersion())
        return m_snrIndex;
    m_snrIndex.clear();
    const int snr = regsi.fieldIndex("SNR");
    m_snrIndex.reserve(regsi.physicalRecordCount());
    // Walks physical records, numbered from 1, so rows hidden by the current filter are included
    // and the cursor does not move.
    for (int rec = 1; rec <= regsi.physicalRecordCount(); ++rec) {
        // The first row of a number counts, as a search from the top finds it.
        if (regsi.isDeleted(rec))
            continue;
        // The key is an owned copy, not a view into the table, and is not trimmed;
        // bankOfCurrentRow looks its BSNR up untrimmed as well.
        const QByteArray key = regsi.recordView(rec, snr).toByteArray();
        if (!m_snrIndex.contains(key))
            m_snrIndex.insert(key, rec);
    }
    m_snrIndexVersion = regsi.dataVersion();
    m_snrIndexBuilt = true;
    return m_snrIndex;
}

// Finds the bank table's row for the song table's current row and remembers the last answer, which
// spares repeated look-ups while the cursor and both tables stay unchanged.
SongDatabase::BankRow SongDatabase::bankOfCurrentRow()
{
    if (!songTableOpen() || !indexTableOpen())
        return {};
    const Table& regs = *m_dbf1;
    const Table& regsi = *m_dbf2;
    // A row being edited may carry other values than its record.
    const bool browsing = regs.state() == platform::dbf::TableState::Browse;
    // All three must match: the same record, and no change in either table since the answer was
    // stored.
    if (browsing && m_lastBank && m_lastBank->regsRecNo == regs.RecNo()
        && m_lastBank->regsVersion == regs.dataVersion() && m_lastBank->regsiVersion == regsi.dataVersion())
        return m_lastBank->row;

    BankRow bank;
    const QByteArray bsnr = regs.value("BSNR");
    // A number that is not in the index yields 0, which is no record number and so means not
    // found.
    const int rec = bsnr.isEmpty() ? 0 : snrIndex().value(bsnr);
    // After a bank was deleted a memory row's BSNR may name another bank's row;
    // only a row of the same folder and position is this row's bank.
    if (rec > 0
        && brenkolt::bank::storedFolderOfRow(regsi, rec).subDir == brenkolt::bank::storedFolderOfRow(regs).subDir
        && regsi.recordValue(rec, regsi.fieldIndex("NR")).trimmed() == regs.value("NR").trimmed().left(3)) {
        const brenkolt::bank::StoredNames n = brenkolt::bank::storedNamesOfRow(regsi, rec);
        bank = {true, n.subDir, n.subDirExt, n.bank, n.bankExt, n.pdf, n.txt, n.subDirKey, n.bankKey};
    }
    // A miss is stored as well, so a row without a bank is not searched again. Answers for a row
    // in edit are not kept.
    if (browsing)
        m_lastBank = FoundBank{regs.RecNo(), regs.dataVersion(), regsi.dataVersion(), bank};
    return bank;
}

// With UseExt the stored Ext names are joined as they are; otherwise bankOfRow works the path out
// from the names and their keys. Empty when the row has no bank.
QString SongDatabase::GetBankFilePath(bool UseExt)
{
    const BankRow bank = bankOfCurrentRow();
    if (!bank.found)
        return {};
    if (UseExt)
        return joinPath(bankFolder(), fieldText(bank.subDirExt), fieldText(bank.bankExt));
    return brenkolt::bank::bankOfRow(bankFolder(), bank.subDir, bank.bank, bank.subDirKey, bank.bankKey).path;
}

// Same look-up as GetBankFilePath(false), but it returns the whole result, so a caller can tell
// why a bank is not known.
brenkolt::bank::RowBank SongDatabase::bankFileOfCurrentRow()
{
    const BankRow bank = bankOfCurrentRow();
    if (!bank.found)
        return {};
    return brenkolt::bank::bankOfRow(bankFolder(), bank.subDir, bank.bank, bank.subDirKey, bank.bankKey);
}

// Searches in all song rows whatever the filter, then moves up to a row the current REG choice
// shows, and puts the filter back.
SongDatabase::JumpOutcome SongDatabase::GoToSongNumber(const QString& SongNo, bool mainWindowVisible)
{
    JumpOutcome out;
    if (!songTableOpen())
        return out;
    Table& t = *m_dbf1;
    const int saved = t.RecNo();
    t.DisableControls();
    const QByteArray keptFilter = t.filterText();
    const bool keptFiltered = t.isFiltered();
    t.first();
    // The SNR of the first row under the old filter is read before that filter is replaced; the
    // walk upwards below stops there at the latest if it meets it.
    const QByteArray topMark = t.value("SNR");
    t.setFilterText(kAllSongRows);
    t.setFiltered(true);

    bool whole = false;
    const qlonglong number = SongNo.toLongLong(&whole);
    // Covers text that is not a number: "12a" reports no such number and skips the search. Empty
    // text reports nothing.
    out.noSuchNumber = !SongNo.isEmpty();
    if (whole) {
        out.noSuchNumber = !t.Locate("SNR", SongNo.toLatin1());
        // An unknown positive number resets the box and returns to the old row. For 0 or a
        // negative one just noSuchNumber is set.
        if (out.noSuchNumber && number > 0) {
            out.resetJumpBox = true;
            if (mainWindowVisible)
                out.message = foundation::UserMessage::alert(QStringLiteral("2336"), SongNo);
            t.setRecNo(saved);
        }
        const QByteArray& reg = m_filter.RegCondition;
        // With banks only chosen, a found memory row is left upwards until a bank row comes, so
        // the cursor does not rest on a row the restored filter hides.
        while (true) {
            const RowKind kind = rowKindOf(t.value("REG"));
            if (reg == kRegAll || (reg == kRegBanksOnly && kind == RowKind::Bank)
                || (reg == kRegNamedMemories && (kind == RowKind::Memory || kind == RowKind::Bank))
                || t.value("SNR") == topMark)
                break;
            // A table whose first row is not a bank row ends the walk on that row.
            if (!t.prior())
                break;
        }
    }
    t.setFilterText(keptFilter);
    t.setFiltered(keptFiltered);
    t.EnableControls();
    return out;
}

// Saving stores the current SNR in the settings, cut to the length allowed there; restoring
// searches for it again. With no open table, saving leaves the old number.
SongDatabase::RestoreOutcome SongDatabase::SaveRestoreCurrentRecord(bool Save)
{
    RestoreOutcome out;
    if (Save) {
        if (songTableOpen())
            m_settings.CurrentSongNo = QString::fromLatin1(m_dbf1->value("SNR")).left(foundation::kCurrentSongNoMaxLength);
        return out;
    }
    // Opens the song table alone, with all rows and without the bank table, and leaves it open for
    // later use.
    if (!songTableOpen()) {
        if (!regsExists())
            return out;
        emit tablesAboutToChange();
        forgetBankRows();
        m_dbf1 = openTable(regsPath(), kAllSongRows);
        emit tablesChanged();
        if (!m_dbf1)
            return out;
    }
    Table& t = *m_dbf1;
    const QByteArray keptFilter = t.filterText();
    const bool keptFiltered = t.isFiltered();
    // The search runs with the filter on, so a saved song that the current filter hides counts as
    // not found.
    t.setFiltered(true);
    const QString number = m_settings.CurrentSongNo;
    if (!t.Locate("SNR", number.toLatin1(), LocateOption::CaseInsensitive)) {
        out.note = foundation::UserMessage::note(QStringLiteral("2380"), number);
        out.note.kind = foundation::UserMessage::Kind::TimedNote;
        out.noteSuffix = number;
        // The saved number is replaced by that of the row the cursor ends on, so the settings
        // follow the row now shown.
        t.next();
        m_settings.CurrentSongNo = QString::fromLatin1(t.value("SNR")).left(foundation::kCurrentSongNoMaxLength);
    }
    t.setFilterText(keptFilter);
    t.setFiltered(keptFiltered);
    return out;
}

void SongDatabase::RefreshSongGrid()
{
    if (!m_dbf1)
        return;
    if (m_dbf1->controlsDisabled())
        m_dbf1->EnableControls();
    m_dbf1->refresh();
}

QStringList SongDatabase::FillSubDirCombo()
{
    QStringList names;
    for (const SubDirItem& item : subDirRuns())
        names.append(item.text);
    return names;
}

// Lists the folders in row order and compares each name with the one before it: rows A, A, B, A
// give A, B, A.
QList<SongDatabase::SubDirItem> SongDatabase::subDirRuns()
{
    QList<SubDirItem> names;
    if (!indexTableOpen())
        return names;
    Table& regsi = *m_dbf2;
    // Without an index the rows come in file order, on which the runs depend.
    regsi.setIndexName({});
    regsi.DisableControls();
    regsi.setFiltered(false);
    // A single blank differs from an empty name, so an empty name in the first row is still
    // listed.
    QString previous = QStringLiteral(" ");
    if (regsi.first()) {
        do {
            // The list names the real folders: the table keeps long names
            // cut, and two folders may agree up to the cut.
            const QByteArray stored = brenkolt::bank::storedFolderOfRow(regsi).subDir;
            bool known = false;
            QString name = brenkolt::bank::subDirOfRow(bankFolder(), regsi, 0, &known);
            // A folder that cannot be found on disk appears under its stored name. The stored
            // bytes go along in each item, because the shown name may be longer.
            if (!known || name.isEmpty())
                name = fieldText(stored);
            if (name != previous)
                names.append({name, stored});
            previous = name;
        } while (regsi.next());
    }
    // The table is left unfiltered on its first row; the former filter state and position are not
    // kept.
    regsi.setFiltered(false);
    regsi.EnableControls();
    regsi.first();
    return names;
}

QList<SongDatabase::SubDirItem> SongDatabase::subDirList()
{
    // The entry for no filter comes first and stands alone when the song table is closed or shows
    // no rows.
    QList<SubDirItem> items{{QLatin1String(kNoFilterItem), {}}};
    if (!songTableOpen() || m_dbf1->isEmpty())
        return items;
    if (m_dbf2)
        m_dbf2->setFilterText({});
    items += subDirRuns();
    return items;
}

QStringList SongDatabase::subDirListItems()
{
    QStringList items;
    for (const SubDirItem& item : subDirList())
        items.append(item.text);
    return items;
}

// Finds the folder's row in the bank table and moves the song table's cursor there. The song table
// is not touched unless a usable number was found; the bank table keeps the filter set here.
bool SongDatabase::JumpToDir(const QString& subDir)
{
    const QString wanted = subDir.trimmed();
    if (!indexTableOpen() || !songTableOpen() || wanted.isEmpty())
        return false;
    Table& regsi = *m_dbf2;
    regsi.setFiltered(false);
    regsi.setFilterText("Bank=\"*\" and SubDir=\"*\"");
    regsi.setFiltered(true);
    // The list shows SUBDIR as stored, so it is compared with SUBDIR in the same
    // decoded form; SUBDIREXT would miss every folder name with an umlaut.
    bool found = false;
    if (regsi.first()) {
        do
            found = brenkolt::bank::rowInSubDir(bankFolder(), regsi, wanted);
        while (!found && regsi.next());
    }
    if (!found)
        return false;
    bool number = false;
    // A bank's SNR serves directly as the record number in the song table: 57 leads to record 57.
    const int recNo = regsi.value("SNR").trimmed().toInt(&number);
    if (!number)
        return false;
    m_dbf1->setRecNo(recNo);
    return true;
}

bool SongDatabase::setFilter(const QByteArray& text)
{
    return songTableOpen() && m_dbf1->setFilterText(text);
}

bool SongDatabase::reapplyFilter(const QByteArray& text)
{
    if (!songTableOpen())
        return false;
    Table& t = *m_dbf1;
    t.DisableControls();
    // The result of setting the text is returned, but the cursor is reset either way.
    const bool ok = t.setFilterText(text);
    // Switching the filter off and on again with first() each time puts the cursor on the first
    // matching row, wherever it stood before.
    t.setFiltered(false);
    t.first();
    t.setFiltered(true);
    t.first();
    t.EnableControls();
    return ok;
}

} // namespace brenkolt::songdb
