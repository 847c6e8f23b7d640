// Adding one bank to the song tables: copy, insertion place, row moves and
// the index rebuild.

#include "songdb/bank_import.h"

#include "bank/bank_format.h"
#include "bank/bank_of_row.h"
#include "bank/bank_names_tags.h"
#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"
#include "foundation/device_config.h"
#include "foundation/settings.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/paths/paths.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_database.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/tag_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

namespace brenkolt::songdb {

using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

constexpr int kNoteMs = 2000;
// A tag list longer than this is not the program's own file.
constexpr qint64 kMaxTagFileSize = 4 * 1024 * 1024;

foundation::UserMessage importQuestion(const char* key, QString p1 = {}, QString p2 = {})
{
    return {QString::fromLatin1(key), std::move(p1), std::move(p2), {}, foundation::UserMessage::Kind::Question};
}

QString clean(const QString& folder)
{
    return QDir::cleanPath(folder.trimmed());
}

// Number texts written into most rows of a large table: formatted on the
// stack, since an allocation per row cost more than the row's bytes.
class NumberText {
public:
    QByteArrayView decimal(int number)
    {
        const auto [end, ec] = std::to_chars(m_text, m_text + sizeof m_text, number);
        return ec == std::errc() ? QByteArrayView(m_text, end - m_text) : QByteArrayView();
    }
    // The last six digits, zero-padded.
    QByteArrayView sixDigits(int number)
    {
        const QByteArrayView digits = decimal(number);
        if (digits.size() >= 6)
            return digits.last(6);
        std::memmove(m_text + 6 - digits.size(), digits.data(), size_t(digits.size()));
        std::memset(m_text, '0', size_t(6 - digits.size()));
        return QByteArrayView(m_text, 6);
    }

private:
    char m_text[16] = {};
};

bool toNumber(QByteArrayView text, int* number)
{
    bool ok = false;
    *number = text.trimmed().toInt(&ok);
    return ok;
}

// The fields a moved row carries; SNR and BSNR belong to the place.
constexpr std::array<const char*, 6> kOwnFields = {"REG", "MEM", "NR", "MK", "FNR", "GEN1"};
std::array<const char*, kOwnFields.size() + brenkolt::bank::kNameFields.size()> copiedFields()
{
    std::array<const char*, kOwnFields.size() + brenkolt::bank::kNameFields.size()> fields{};
    std::copy(kOwnFields.begin(), kOwnFields.end(), fields.begin());
    std::copy(brenkolt::bank::kNameFields.begin(), brenkolt::bank::kNameFields.end(), fields.begin() + kOwnFields.size());
    return fields;
}
const auto kCopiedFields = copiedFields();

// False, with the reason, when Tag.txt exists but cannot be read: its tags
// must not be written over with the new ones alone.
bool readTagList(const QString& dbFolder, QStringList& list, QString* error)
{
    list.clear();
    QFile file(clean(dbFolder) + QStringLiteral("/Tag.txt"));
    if (!file.exists())
        return true;
    if (file.size() > kMaxTagFileSize || !file.open(QIODevice::ReadOnly)) {
        *error = QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ")
                 + (file.size() > kMaxTagFileSize ? QStringLiteral("too large for a tag list") : file.errorString());
        return false;
    }
    // Entry k is tag k: an empty line keeps its place, so that the numbers
    // of the tags after it stay as the song rows hold them.
    QByteArray bytes = file.readAll();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.isEmpty())
        return true;
    // An old list may hold Windows-1252 text; its letters are kept.
    for (const QByteArray& line : bytes.split('\n'))
        list << platform::fromUtf8OrCp1252(line.endsWith('\r') ? line.chopped(1) : line).trimmed();
    return true;
}

// Creates the index of regs' banks as a new file at built.
bool writeIndexTable(const Table& regs, const QList<int>& bankRows, const QString& built, QString* error)
{
    if (!Table::createTable(built, regsiFields(), error))
        return false;
    bool ok = true;
    {
        Table regsi(built);
        if (!regsi.open(OpenMode::Exclusive) || !regsi.beginBulkAppend()) {
            if (error)
                *error = regsi.errorString();
            return false;
        }
        // regsi.dbf field from regs.dbf field; REG is written apart.
        std::vector<std::pair<int, int>> fields{{regsi.fieldIndex("NR"), regs.fieldIndex("NR")},
                                                {regsi.fieldIndex("SNR"), regs.fieldIndex("BSNR")}};
        for (const char* name : brenkolt::bank::kNameFields)
            fields.emplace_back(regsi.fieldIndex(name), regs.fieldIndex(name));
        const int iREG = regsi.fieldIndex("REG");
        for (int rec : bankRows) {
            regsi.append();
            regsi.setValue(iREG, kRegBank);
            for (const auto& [to, from] : fields) {
                if (to >= 0 && from >= 0)
                    regsi.setValue(to, regs.recordView(rec, from));
            }
            if (!regsi.post()) {
                // A bank row without a folder or name cannot be indexed; it
                // is left out rather than losing the whole index.
                regsi.cancel();
            }
        }
        ok = regsi.finishBulkAppend();
        if (!ok && error)
            *error = regsi.errorString();
        regsi.close();
    }
    if (!ok)
        QFile::remove(built);
    return ok;
}

struct KeptFilters {
    QByteArray regs, regsi;
};

KeptFilters keepFilters(const SongDatabase& database)
{
    KeptFilters kept;
    if (database.songTableOpen())
        kept.regs = database.Dbf1()->filterText();
    if (database.indexTableOpen())
        kept.regsi = database.Dbf2()->filterText();
    return kept;
}

void restoreFilters(SongDatabase& database, const KeptFilters& kept)
{
    database.OpenSongDatabase();
    if (Table* regs = database.Dbf1()) {
        regs->setFilterText(kept.regs);
        regs->setFiltered(true);
        regs->first();
    }
    if (Table* regsi = database.Dbf2()) {
        regsi->setFilterText(kept.regsi);
        regsi->setFiltered(true);
        regsi->first();
    }
}

} // namespace

void RenumberBanksInSubDir(Table& table, char sign, const QByteArray& subDir, int fromRecNo)
{
    table.setFiltered(false);
    if (!table.setRecNo(fromRecNo))
        return;
    const QByteArray folder = subDir.trimmed();
    for (bool more = true; more && !table.eof(); more = table.next()) {
        if (!brenkolt::bank::rowKeeps(table, 0, QString::fromUtf8(folder), {}))
            break;
        bool number = false;
        const int nr = table.value("NR").trimmed().toInt(&number);
        if (!number)
            continue;
        table.edit();
        table.setValue("NR", QByteArray::number(sign == '+' ? nr + 1 : nr - 1));
        table.post();
    }
}

bool WriteBankIndexBeside(Table& regs, const QString& regsiBuiltPath, QString* error)
{
    const auto failed = [&regs, error] {
        if (error)
            *error = regs.errorString();
        return false;
    };
    // Appends still held are written first: the BSNRs go in as a bulk change.
    if (!regs.isBulkChanging() && (!regs.finishBulkAppend() || !regs.beginBulkChange()))
        return failed();
    regs.setFiltered(false);
    const int iSNR = regs.fieldIndex("SNR"), iBSNR = regs.fieldIndex("BSNR");
    QList<int> bankRows;
    NumberText text;
    QByteArrayView bsnr;
    for (int row = 0; row < regs.recordCount(); ++row) {
        const int rec = regs.recNoAt(row);
        // A bank row by its kind: its name may be cut before ".RGT".
        if (brenkolt::bank::isBankRow(regs, rec)) {
            int snr = 0;
            bsnr = text.sixDigits(toNumber(regs.recordView(rec, iSNR), &snr) && snr > 0 ? snr : rec);
            bankRows << rec;
        }
        // Rows above the first bank row belong to no bank.
        if (bsnr.isEmpty() || regs.recordView(rec, iBSNR) == bsnr)
            continue;
        if (!regs.setRecordValue(rec, iBSNR, bsnr))
            return failed();
    }
    if (!regs.finishBulkAppend())
        return failed();
    return writeIndexTable(regs, bankRows, regsiBuiltPath, error);
}

QString ChangeSongTablePair(const QString& dbFolder, const QString& regsPath,
                            const std::function<QString(Table& regs)>& change, const SongTablePairStop& stop)
{
    const QString folder = clean(dbFolder);
    const QString builtRegs = folder + QLatin1Char('/') + QLatin1String(kRegsFileName)
                              + QLatin1String(kSongTableBuildSuffix);
    const QString builtRegsi = folder + QLatin1Char('/') + QLatin1String(kRegsiFileName)
                               + QLatin1String(kSongTableBuildSuffix);
    const auto dropBuilt = [&] {
        QFile::remove(builtRegs);
        QFile::remove(builtRegsi);
    };
    QString error;
    {
        // The live tables are held while the pair is built, so that no other
        // program changes what is being copied; one that holds them now
        // makes the change wait for another time.
        Table live(regsPath);
        if (!live.open(OpenMode::Exclusive))
            return live.errorString();
        Table liveIndex(folder + QLatin1Char('/') + QLatin1String(kRegsiFileName));
        if (QFile::exists(liveIndex.filePath()) && !liveIndex.open(OpenMode::Exclusive))
            return liveIndex.errorString();
        dropBuilt();
        if (!QFile::copy(regsPath, builtRegs)) {
            dropBuilt();
            return QDir::toNativeSeparators(builtRegs) + QStringLiteral(": cannot be written");
        }
        {
            Table regs(builtRegs);
            if (!regs.open(OpenMode::Exclusive) || !regs.beginBulkChange()) {
                error = regs.errorString();
            } else {
                regs.setFiltered(false);
                error = change(regs);
                if (error.isEmpty() && !regs.finishBulkAppend())
                    error = regs.errorString();
                if (error.isEmpty() && stop && stop(SongTablePairStep::RegsWritten))
                    return QStringLiteral("stopped");
                if (error.isEmpty() && !WriteBankIndexBeside(regs, builtRegsi, &error) && error.isEmpty())
                    error = QStringLiteral("regsi.dbf cannot be written");
                if (error.isEmpty() && stop && stop(SongTablePairStep::IndexWritten))
                    return QStringLiteral("stopped");
            }
            // Whatever did not reach the file by now stays out of it.
            regs.closeDiscardingBulk();
        }
        if (!error.isEmpty()) {
            dropBuilt();
            return error;
        }
    }
    // Both new tables are whole: they take the old pair's place in the one
    // swap that the next open completes should it be stopped.
    if (!ReplaceSongTables(folder, &error)) {
        RepairSongTableSwap(folder);
        return error;
    }
    return {};
}

SongTableSwapRepair RepairSongTablePair(const QString& dbFolder)
{
    const QString folder = clean(dbFolder);
    if (folder.isEmpty() || folder == QLatin1String("."))
        return SongTableSwapRepair::None;
    // A swap that had begun is completed, or the old pair put back.
    if (const SongTableSwapRepair swap = RepairSongTableSwap(folder); swap != SongTableSwapRepair::None)
        return swap;
    const QString regs = folder + QLatin1Char('/') + QLatin1String(kRegsFileName);
    const QString builtRegs = regs + QLatin1String(kSongTableBuildSuffix);
    const QString builtRegsi = folder + QLatin1Char('/') + QLatin1String(kRegsiFileName)
                               + QLatin1String(kSongTableBuildSuffix);
    // A table built beside regs.dbf that has not begun to take its place
    // leaves the old pair whole; the next change writes over it.
    if (!QFile::exists(builtRegsi) || QFile::exists(builtRegs) || !QFile::exists(regs))
        return SongTableSwapRepair::None;
    // An index left alone beside the tables: regs.dbf may have changed
    // without it (an index rebuild stopped before its rename), so the index
    // is made again from regs.dbf, which every row of it comes from.
    ChangeSongTablePair(folder, regs, [](Table&) { return QString(); }, {});
    return SongTableSwapRepair::None;
}

QString RebuildBankIndexTable(SongDatabase& database)
{
    if (!database.regsExists())
        return QStringLiteral("regs.dbf is missing");
    const KeptFilters kept = keepFilters(database);
    database.CloseSongTables();
    const QString error =
        ChangeSongTablePair(database.dbFolder(), database.regsPath(), [](Table&) { return QString(); }, {});
    restoreFilters(database, kept);
    return error;
}

BankImport::BankImport(const foundation::Settings& settings, QString programDir, SongDatabase& database,
                       BankImportView& view)
    : m_settings(settings), m_programDir(std::move(programDir)), m_database(database), m_view(view)
{
}

BankImport::Outcome BankImport::run(const QString& filterDisplay)
{
    if (!m_database.songTableOpen()) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2257")));
        return Outcome::Refused;
    }
    if (filterDisplay != QLatin1String(kNoBankFilterDisplay)) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2441")));
        return Outcome::Refused;
    }
    if (!m_view.ask(importQuestion("2433")))
        return Outcome::Cancelled;
    m_view.quietNote(foundation::UserMessage::note(QStringLiteral("2439")), kNoteMs);
    const QString file = m_view.chooseBankFile(m_programDir).trimmed();
    if (file.isEmpty()) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2256")));
        return Outcome::Cancelled;
    }

    m_view.quietNote(foundation::UserMessage::note(QStringLiteral("2440")), kNoteMs);
    const QString bankFolder = clean(m_settings.setup.bankFolder);
    const QString folder = clean(m_view.chooseFolder(bankFolder));
    if (folder.isEmpty() || folder == QLatin1String("."))
        return Outcome::Cancelled;

    struct Busy {
        BankImportView& view;
        explicit Busy(BankImportView& v) : view(v) { view.showBusy(true); }
        ~Busy() { view.showBusy(false); }
    } busy(m_view);

    const QFileInfo folderInfo(folder);
    const QString parent = QDir::cleanPath(folderInfo.path());
    const QString subDir = folderInfo.fileName();
    if (!platform::isFolderSet(bankFolder) || parent.compare(bankFolder, Qt::CaseInsensitive) != 0 || subDir.isEmpty()) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2255")));
        return Outcome::Refused;
    }
    const QString bankName = QFileInfo(file).fileName();
    const QString target = folder + QLatin1Char('/') + bankName;
    if (QFileInfo::exists(target)) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2254")));
        return Outcome::Refused;
    }
    if (!QFile::copy(file, target)) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2253")));
        return Outcome::Refused;
    }
    const QString reason = insertBank(subDir, bankName);
    if (!reason.isEmpty()) {
        m_view.alert(foundation::UserMessage::alert(QStringLiteral("2458"), QDir::toNativeSeparators(target), reason));
        return Outcome::Failed;
    }
    return Outcome::Imported;
}

QString BankImport::insertBank(const QString& subDir, const QString& bankName)
{
    const QString bankFolder = clean(m_settings.setup.bankFolder);

    // The documents are found by the bank's name as Create Database finds them.
    const QString linkBase = bankLinkBase(bankName.trimmed());
    const auto existsIn = [](const QString& folder, const QString& name) {
        return platform::isFolderSet(folder) && QFileInfo::exists(clean(folder) + QLatin1Char('/') + name);
    };
    QString pdf = QStringLiteral("Not set");
    if (existsIn(m_settings.setup.pdfFolder, linkBase + QStringLiteral("bok")))
        pdf = linkBase + QStringLiteral("bok");
    else if (existsIn(m_settings.setup.pdfFolder, linkBase + QStringLiteral("pdf")))
        pdf = linkBase + QStringLiteral("pdf");
    const QString txtName = linkBase + m_settings.DocumentExtension;
    const QString txt = existsIn(m_settings.setup.docFolder, txtName) ? txtName : QStringLiteral("Not set");

    // The memory names and tags of the copied bank.
    const OldTagFiles oldTags(bankFolder, oldTagFolder(m_settings));
    QStringList tagList;
    if (QString unreadable; !readTagList(m_settings.setup.dbFolder, tagList, &unreadable))
        return unreadable;
    const qsizetype tagsBefore = tagList.size();
    bank::NamesAndTagsContext context;
    context.workstationModelName = bank::GetWorkstationModelName(m_settings.setup.keyboardType);
    context.tagList = &tagList;
    context.oldTags = &oldTags;
    // The list holds Tag.txt's lines as they stand, line n being tag n: a tag
    // is found by its whole text (which may hold blanks) and a new one is
    // appended as a line of its own.
    const bank::BankNamesAndTags names =
        bank::ReadBankNamesAndTags(joinPath(bankFolder, subDir, bankName), true, false, context);
    if (tagList.size() != tagsBefore) {
        // Rows must not carry tag numbers that Tag.txt does not hold.
        TagLists lists(m_settings.setup.dbFolder, QString());
        const foundation::UserMessage saved = lists.SaveTagLines(tagList);
        if (!saved.isEmpty())
            return saved.p1 + QStringLiteral(": ") + saved.p2;
    }
    const int rowCount = int(names.memoryNames.size()) + 1;

    const KeptFilters kept = keepFilters(m_database);
    m_database.CloseSongTables();
    // The rows go into a copy of regs.dbf; it and the index made from it
    // replace the pair in one swap.
    const auto insertRows = [&](Table& regs) -> QString {
        QString error;

        const int iNR = regs.fieldIndex("NR"), iSNR = regs.fieldIndex("SNR"), iBSNR = regs.fieldIndex("BSNR");

        // The folder's bank rows in table order, and the place the name order
        // gives the new bank among them.
        struct BankRow {
            int recNo;
            QString name;
            QByteArray nr;
        };
        QList<BankRow> rows;
        for (int row = 0; row < regs.recordCount(); ++row) {
            const int rec = regs.recNoAt(row);
            // The folder and the banks by their real names: the table may
            // keep both cut.
            if (brenkolt::bank::isBankRow(regs, rec) && brenkolt::bank::rowInSubDir(bankFolder, regs, subDir, rec))
                rows.append({rec, brenkolt::bank::bankOfRow(bankFolder, regs, rec).bank,
                             regs.recordValue(rec, iNR).trimmed()});
        }
        QStringList sorted;
        for (const BankRow& row : rows)
            sorted << row.name;
        sorted << bankName;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        qsizetype firstDifference = 0;
        while (firstDifference < rows.size() && sorted.at(firstDifference) == rows.at(firstDifference).name)
            ++firstDifference;

        int insertPosition = 0; // 0: after the last row of the table
        if (sorted.last() != bankName && firstDifference < rows.size()) {
            const BankRow& before = rows.at(firstDifference);
            insertPosition = before.recNo;
            m_newNr = before.nr;
            RenumberBanksInSubDir(regs, '+', subDir.toUtf8(), insertPosition);
        } else if (rows.isEmpty()) {
            m_newNr = "1";
        } else {
            bool number = false;
            const int last = rows.last().nr.toInt(&number);
            m_newNr = number ? QByteArray::number(last + 1) : rows.last().nr;
        }

        // Room for the new rows: the live rows from the insertion place on
        // move down by rowCount places; deleted rows keep their places.
        regs.setFiltered(false);
        const int liveBefore = regs.recordCount();
        const int firstIndex = insertPosition > 0 ? regs.rowOf(insertPosition) : liveBefore;
        for (int i = 0; i < rowCount && error.isEmpty(); ++i) {
            regs.append();
            regs.setValue(iSNR, QByteArray::number(regs.physicalRecordCount() + 1));
            if (!regs.post())
                error = regs.errorString();
        }
        std::array<int, kCopiedFields.size()> copied{};
        for (size_t f = 0; f < kCopiedFields.size(); ++f)
            copied[f] = regs.fieldIndex(kCopiedFields[f]);

        // The numbers every row from the insertion place on will carry, worked
        // out before the rows move, so that each moved row is written once.
        // Every row is numbered by its record number; a delete that left
        // higher numbers above would make those collide, so the count then
        // goes on from the row above and no song number is given twice. BSNR
        // is the song number of the bank row at or above the row; the new
        // bank row heads the new rows, so none of them looks further up.
        const int total = regs.recordCount();
        int lastSnr = 0;
        if (firstIndex > 0 && !toNumber(regs.recordView(regs.recNoAt(firstIndex - 1), iSNR), &lastSnr))
            lastSnr = regs.recNoAt(firstIndex - 1);
        std::vector<int> snrs, bsnrs;
        snrs.reserve(size_t(total - firstIndex));
        bsnrs.reserve(size_t(total - firstIndex));
        int bankSnr = 0;
        for (int index = firstIndex; index < total; ++index) {
            lastSnr = std::max(regs.recNoAt(index), lastSnr + 1);
            const bool bankRow = index == firstIndex
                                 || (index >= firstIndex + rowCount
                                     && brenkolt::bank::isBankRow(regs, regs.recNoAt(index - rowCount)));
            if (bankRow)
                bankSnr = lastSnr;
            snrs.push_back(lastSnr);
            bsnrs.push_back(bankSnr);
        }
        NumberText snrText, bsnrText;
        const auto snrOf = [&](int index) { return snrText.decimal(snrs[size_t(index - firstIndex)]); };
        const auto bsnrOf = [&](int index) { return bsnrText.sixDigits(bsnrs[size_t(index - firstIndex)]); };

        // Each row moves through the held rows, so that a move costs its bytes
        // and nothing more. A table of the song fields alone moves whole rows:
        // apart from SNR and BSNR, written next, every field is copied.
        const bool wholeRows = regs.fieldCount() == int(kCopiedFields.size()) + 2
                               && std::find(copied.begin(), copied.end(), -1) == copied.end();
        for (int index = liveBefore - 1; index >= firstIndex && error.isEmpty(); --index) {
            const int from = regs.recNoAt(index);
            const int to = regs.recNoAt(index + rowCount);
            bool ok = true;
            if (wholeRows)
                ok = regs.copyRecord(from, to);
            else
                for (int field : copied) {
                    // A table of an older build has no name keys.
                    if (field >= 0)
                        ok = ok && regs.setRecordValue(to, field, regs.recordView(from, field));
                }
            ok = ok && regs.setRecordValue(to, iSNR, snrOf(index + rowCount))
                 && regs.setRecordValue(to, iBSNR, bsnrOf(index + rowCount));
            if (!ok)
                error = regs.errorString();
        }

        foundation::CreateOldTagDirs(m_settings);
        const int bankRec = regs.recNoAt(firstIndex);
        m_insertedAt = bankRec;
        const QByteArray mem =
            names.memoryNames.isEmpty() ? QByteArray("1") : QByteArray::number(names.memoryNames.first().number);
        regs.setRecNo(bankRec);
        regs.edit();
        regs.setValue("REG", kRegBank);
        regs.setValue("MEM", mem);
        brenkolt::bank::setBankRowNames(regs, subDir, bankName.trimmed());
        brenkolt::bank::setLinkOfRow(regs, brenkolt::bank::LinkField::Score, pdf);
        brenkolt::bank::setLinkOfRow(regs, brenkolt::bank::LinkField::Text, txt);
        regs.setValue("FNR", "  ");
        regs.setValue(iSNR, snrOf(firstIndex));
        regs.setValue(iBSNR, bsnrOf(firstIndex));
        regs.setValue("NR", m_newNr);
        regs.setValue("GEN1", BuildTagField(names.TagText));
        regs.setValue("MK", names.memoryNames.isEmpty() ? "*" : " ");
        if (error.isEmpty() && !regs.post())
            error = regs.errorString();

        for (qsizetype m = 0; m < names.memoryNames.size() && error.isEmpty(); ++m) {
            const int rec = regs.recNoAt(firstIndex + 1 + int(m));
            QByteArray name = names.memoryNames.at(m).name.trimmed();
            // The table holds UTF-8, the bank its model's code page.
            name = bank::ConvertNameEncoding(name, true, names.memoryNames.at(m).kept);
            regs.setRecNo(rec);
            regs.edit();
            regs.setValue("MEM", QByteArray::number(names.memoryNames.at(m).number));
            brenkolt::bank::setMemoryRowNames(regs, subDir, name);
            regs.setValue("REG", name.contains("ewRegist") ? kRegNewRegist : kRegMemory);
            brenkolt::bank::setLinkOfRow(regs, brenkolt::bank::LinkField::Score, QLatin1String(brenkolt::bank::kLinkNotSet));
            brenkolt::bank::setLinkOfRow(regs, brenkolt::bank::LinkField::Text, QLatin1String(brenkolt::bank::kLinkNotSet));
            regs.setValue("FNR", "  ");
            regs.setValue(iSNR, snrOf(firstIndex + 1 + int(m)));
            regs.setValue(iBSNR, bsnrOf(firstIndex + 1 + int(m)));
            regs.setValue("NR", m_newNr);
            regs.setValue("MK", " ");
            regs.setValue("GEN1", "");
            if (!regs.post()) {
                error = regs.errorString();
                regs.cancel();
            }
        }

        return error;
    };
    bool stopped = false;
    const SongTablePairStop stop = [this, &stopped](SongTablePairStep step) {
        stopped = m_stop && m_stop(step);
        return stopped;
    };
    const QString error = ChangeSongTablePair(m_database.dbFolder(), m_database.regsPath(), insertRows, stop);
    // A stop stands for the end of the process: nothing after it happens.
    if (stopped)
        return error;
    restoreFilters(m_database, kept);
    return error;
}

} // namespace brenkolt::songdb
