// Song tables for tests, written through the table engine.

#include "tests/support/song_table_builder.h"

#include "bank/bank_of_row.h"
#include "platform/codepage/umlauts.h"
#include "platform/dbf/table.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace brenkolt::test {

using platform::dbf::FieldDef;
using platform::dbf::OpenMode;
using platform::dbf::Table;

// Collects banks in order and turns them into the two song tables or into empty bank files. The
// bank calls only fill m_banks and return the builder for chaining. write then creates both
// tables, opens them exclusively and goes through the banks once, deriving every number from
// running counters, so the order of the bank calls decides the result. A failure ends the write at
// once and leaves the rows already posted. songNumbersIn reads such a table back for comparison.
SongTableBuilder& SongTableBuilder::bank(SongBank bank)
{
    m_banks.append(std::move(bank));
    return *this;
}

SongTableBuilder& SongTableBuilder::bank(const QByteArray& subDir, const QByteArray& file, QList<QByteArray> memories)
{
    SongBank b;
    b.subDir = subDir;
    b.file = file;
    b.memories = std::move(memories);
    return bank(std::move(b));
}

SongTableBuilder& SongTableBuilder::keylessBank(const QByteArray& subDir, const QByteArray& file,
                                                QList<QByteArray> memories)
{
    // The bank has to be appended first, because the flag is then cleared on the last entry of the
    // list.
    bank(subDir, file, std::move(memories));
    m_banks.last().keys = false;
    return *this;
}

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Appends and posts one row; fields the caller does not list are not set here. The first refusal
// ends the row with the table's own error text.
bool appendRow(Table& t, const QList<QPair<const char*, QByteArray>>& values, QString* error)
{
    if (!t.append())
        return fail(error, t.errorString());
    for (const auto& [field, value] : values) {
        // A table without the key fields keeps no keys.
        const QByteArray name(field);
        if ((name == bank::kSubDirKeyField || name == bank::kBankKeyField) && t.fieldIndex(QLatin1String(field)) < 0)
            continue;
        if (!t.setValue(field, value))
            return fail(error, t.errorString());
    }
    return t.post() || fail(error, t.errorString());
}

} // namespace

bool SongTableBuilder::write(const QString& dbFolder, QString* error) const
{
    QDir().mkpath(dbFolder);
    const QString regsPath = QDir(dbFolder).filePath(QLatin1String(songdb::kRegsFileName));
    const QString regsiPath = QDir(dbFolder).filePath(QLatin1String(songdb::kRegsiFileName));
    // Filters a copy of the field list. appendRow later notices the absent key fields by itself,
    // so the row code below serves both layouts.
    const auto laidOut = [this](QList<platform::dbf::FieldDef> fields) {
        if (!m_keyFields)
            fields.removeIf([](const platform::dbf::FieldDef& f) {
                return f.name == bank::kSubDirKeyField || f.name == bank::kBankKeyField;
            });
        return fields;
    };
    if (!Table::createTable(regsPath, laidOut(songdb::regsFields()), error)
        || !Table::createTable(regsiPath, laidOut(songdb::regsiFields()), error))
        return false;
    Table regs(regsPath);
    Table regsi(regsiPath);
    if (!regs.open(OpenMode::Exclusive) || !regsi.open(OpenMode::Exclusive))
        return fail(error, regs.errorString() + regsi.errorString());

    // snr counts every song number given out, deleted banks included, while recNo counts the rows
    // really in regs.dbf. A deleted bank with two memories followed by a bank with one memory: snr
    // is 3 and recNo 0, so the second bank row gets SNR 4 and BSNR 000001, and its memory row gets
    // SNR 5 and BSNR 000004.
    int snr = 0;
    int recNo = 0;
    QHash<QByteArray, int> positions;
    for (const SongBank& b : m_banks) {
        // Counted before the deleted check, so a deleted bank still takes its place in the folder:
        // after one deleted bank the next bank of that folder has NR 2.
        const QByteArray nr = QByteArray::number(++positions[b.subDir]);
        if (b.deleted) {
            snr += 1 + int(b.memories.size());
            continue;
        }
        const QByteArray bsnr = QByteArray::number(recNo + 1).rightJustified(6, '0');
        const QByteArray memoryBsnr = QByteArray::number(snr + 1).rightJustified(6, '0');
        recNo += 1 + int(b.memories.size());
        const QByteArray subExt = platform::ReplaceUmlauts(b.subDir);
        const QByteArray bankExt = platform::ReplaceUmlauts(b.file);
        // Keys of the whole names, as Create Database keeps them where a
        // name is cut.
        const QByteArray subKey = b.keys ? bank::nameKey(songdb::fieldText(b.subDir), bank::kSubDirWidth) : QByteArray();
        const QByteArray bankKey = b.keys ? bank::nameKey(songdb::fieldText(b.file), bank::kBankWidth) : QByteArray();
        if (!appendRow(regs,
                       {{"REG", "BF"}, {"MEM", "1"}, {"BANK", b.file}, {"SUBDIR", b.subDir}, {"PDF", b.pdf},
                        {"TXT", b.txt}, {"SNR", QByteArray::number(++snr)}, {"NR", nr},
                        {"MK", b.memories.isEmpty() ? "*" : " "}, {"GEN1", b.gen1}, {"BSNR", bsnr},
                        {"BANKEXT", bankExt}, {"SUBDIREXT", subExt}, {"SUBDIRKEY", subKey}, {"BANKKEY", bankKey}},
                       error))
            return false;
        // One row for each bank and none for memories. SNR here is the six-digit record number of
        // the bank row in regs.dbf, not the running song number, and NR keeps its first three
        // characters only.
        if (!appendRow(regsi,
                       {{"REG", "BF"}, {"BANK", b.file}, {"BANKEXT", bankExt}, {"SUBDIR", b.subDir},
                        {"NR", nr.left(3)}, {"PDF", b.pdf}, {"TXT", b.txt}, {"SNR", bsnr},
                        {"SUBDIREXT", subExt}, {"SUBDIRKEY", subKey}, {"BANKKEY", bankKey}},
                       error))
            return false;
        for (int m = 0; m < b.memories.size(); ++m) {
            const QByteArray& raw = b.memories.at(m);
            // The name ends before the first dot, and a name without a dot stays whole:
            // "Intro.001" gives "Intro". The reserved words are looked for in the uncut name, so
            // one behind the dot counts too.
            const QByteArray name = raw.indexOf('.') < 0 ? raw : raw.left(raw.indexOf('.'));
            const bool reserved = raw.contains("NewRegist") || raw.contains("CallPages");
            if (!appendRow(regs,
                           {{"REG", reserved ? " MNN" : " MT"}, {"MEM", QByteArray::number(m + 1)},
                            {"BANK", name}, {"SUBDIR", b.subDir}, {"PDF", "Not set"}, {"TXT", "Not set"},
                            {"SNR", QByteArray::number(++snr)}, {"NR", nr}, {"BSNR", memoryBsnr},
                            {"BANKEXT", platform::ReplaceUmlauts(name)}, {"SUBDIREXT", subExt},
                            {"SUBDIRKEY", subKey}},
                           error))
                return false;
        }
    }
    return true;
}

bool SongTableBuilder::createBankFiles(const QString& bankFolder) const
{
    for (const SongBank& b : m_banks) {
        if (b.deleted)
            continue;
        const QString folder = QDir(bankFolder).filePath(songdb::fieldText(b.subDir));
        QDir().mkpath(folder);
        // Opening for writing creates the file, or empties one that is there, and the destructor
        // closes it. The first file that cannot be opened ends the loop, leaving the earlier ones
        // in place.
        QFile f(QDir(folder).filePath(songdb::fieldText(b.file)));
        if (!f.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

bool writeForeignDbf(const QString& path, QString* error)
{
    QList<FieldDef> fields = songdb::regsFields();
    // Only the name changes; the number of fields and their other properties stay those of
    // regs.dbf, so the field name alone tells the two apart.
    fields[songdb::colBSNR].name = "XSNR";
    return Table::createTable(path, fields, error);
}

QStringList songNumbersIn(const QString& dbFolder)
{
    QStringList numbers;
    platform::dbf::Table regs(dbFolder + QStringLiteral("/regs.dbf"));
    if (!regs.open())
        return numbers;
    const int snr = regs.fieldIndex("SNR");
    // Record numbers start at 1, and the loop runs over the physical count, so deleted records
    // come up too and are skipped one by one.
    for (int rec = 1; rec <= regs.physicalRecordCount(); ++rec) {
        if (!regs.isDeleted(rec))
            numbers << QString::fromLatin1(regs.recordValue(rec, snr)).trimmed();
    }
    return numbers;
}

} // namespace brenkolt::test
