// Field lists and helpers of the song tables.

#include "songdb/song_tables.h"

#include "foundation/startup_steps.h"
#include "platform/codepage/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brenkolt::songdb {

using platform::dbf::FieldDef;

RowKind rowKindOf(const QByteArray& reg)
{
    QByteArray r = reg;
    while (r.endsWith(' '))
        r.chop(1);
    if (r == kRegBank)
        return RowKind::Bank;
    if (r == kRegMemory)
        return RowKind::Memory;
    if (r == kRegNewRegist)
        return RowKind::NewRegist;
    return RowKind::Other;
}

QList<FieldDef> regsFields()
{
    return {FieldDef::character("REG", 5),         FieldDef::character("Mem", 2),
            FieldDef::character("Bank", kBankWidth, true), FieldDef::character("SubDir", kSubDirWidth),
            FieldDef::character("PDF", 54),        FieldDef::character("TXT", 54),
            FieldDef::character("FNR", 6),         FieldDef::character("SNR", 6),
            FieldDef::character("NR", 4),          FieldDef::character("MK", 1),
            FieldDef::character("GEN1", 30),       FieldDef::character("BSNR", 6),
            FieldDef::character("BankExt", kBankWidth, true), FieldDef::character("SubDirExt", kSubDirWidth),
            FieldDef::character(bank::kSubDirKeyField, bank::kNameKeyWidth),
            FieldDef::character(bank::kBankKeyField, bank::kNameKeyWidth)};
}

QList<FieldDef> regsiFields()
{
    return {FieldDef::character("REG", 5),          FieldDef::character("Bank", kBankWidth, true),
            FieldDef::character("BankExt", kBankWidth, true), FieldDef::character("SubDir", kSubDirWidth, true),
            FieldDef::character("NR", 3),           FieldDef::character("PDF", 54),
            FieldDef::character("TXT", 54),         FieldDef::character("SNR", 6),
            FieldDef::character("SubDirExt", kSubDirWidth, true),
            FieldDef::character(bank::kSubDirKeyField, bank::kNameKeyWidth),
            FieldDef::character(bank::kBankKeyField, bank::kNameKeyWidth)};
}

bool CheckRegsDbfHeader(const QString& Path)
{
    constexpr qint64 kHeaderBytes = 608;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kHeaderBytes);
    return head.size() == kHeaderBytes && head.at(596) == 'B' && head.at(597) == 'S';
}

QString fieldText(const QByteArray& bytes)
{
    return platform::fromUtf8OrCp1252(bytes);
}

QByteArray textField(const QString& text, const QByteArray& likeBytes)
{
    // Keep the encoding the row already uses, so a renamed name stays comparable
    // with the names written by Create Database.
    if (platform::hasHighBytes(likeBytes) && !platform::isUtf8Text(likeBytes))
        return platform::toCp1252(text);
    return text.toUtf8();
}

QString joinPath(const QString& folder, const QString& subDir, const QString& name)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!subDir.isEmpty())
        path += subDir + QLatin1Char('/');
    return QDir::toNativeSeparators(path + name);
}

std::array<int, kRegsColumnCount> gridColumnWidths(const foundation::GridWidths& w, int keyboardType)
{
    std::array<int, kRegsColumnCount> widths{};
    widths.fill(-1);
    widths[colREG] = w.GridWidthReg;
    widths[colMem] = w.GridWidthMem;
    widths[colBank] = w.GridWidthBank;
    widths[colSubDir] = w.GridWidthSubDir;
    widths[colPDF] = w.GridWidthPdf;
    widths[colSNR] = w.GridWidthSnr;
    for (int c = colMK; c < kRegsColumnCount; ++c)
        widths[size_t(c)] = 0;
    // PSR-S775, PSR-S975 and Tyros 2 onwards store text links; the others keep
    // the default TXT width.
    if (keyboardType == -1) {
        widths[colFNR] = w.GridWidthFnr;
    } else if (keyboardType == 4 || keyboardType == 9 || keyboardType > 10) {
        widths[colTXT] = w.GridWidthTxt;
        widths[colFNR] = w.GridWidthFnr;
    }
    return widths;
}

QByteArray columnField(int column)
{
    static const QList<FieldDef> fields = regsFields();
    if (column < 0 || column >= fields.size())
        return {};
    return fields.at(column).name.toUpper();
}

namespace {

QString songTablePath(const QString& dbFolder, const char* name, const char* suffix = "")
{
    return dbFolder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(suffix);
}

bool renameOver(const QString& from, const QString& to)
{
    // rename() replaces an existing target in one step.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QList<std::pair<QString, QString>> songTableSwapSteps(const QString& dbFolder)
{
    QList<std::pair<QString, QString>> steps;
    for (const char* name : {kRegsiFileName, kRegsFileName})
        steps.append({songTablePath(dbFolder, name), songTablePath(dbFolder, name, kSongTableOldSuffix)});
    for (const char* name : {kRegsiFileName, kRegsFileName})
        steps.append({songTablePath(dbFolder, name, kSongTableBuildSuffix), songTablePath(dbFolder, name)});
    return steps;
}

bool ReplaceSongTables(const QString& dbFolder, QString* reason)
{
    for (const auto& [from, to] : songTableSwapSteps(dbFolder)) {
        // A first build has no old table to move aside.
        if (to.endsWith(QLatin1String(kSongTableOldSuffix)) && !QFile::exists(from))
            continue;
        if (!renameOver(from, to)) {
            if (reason)
                *reason = to + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    for (const char* name : {kRegsiFileName, kRegsFileName})
        QFile::remove(songTablePath(dbFolder, name, kSongTableOldSuffix));
    return true;
}

bool RepairSongTableSwap(const QString& dbFolder)
{
    if (dbFolder.isEmpty())
        return false;
    bool begun = false;
    for (const char* name : {kRegsiFileName, kRegsFileName})
        begun = begun || QFile::exists(songTablePath(dbFolder, name, kSongTableOldSuffix));
    if (!begun)
        return false;
    for (const char* name : {kRegsiFileName, kRegsFileName}) {
        const QString built = songTablePath(dbFolder, name, kSongTableBuildSuffix);
        if (QFile::exists(built) && !renameOver(built, songTablePath(dbFolder, name)))
            return false;
    }
    // A table neither built nor in place (its build was removed by hand)
    // takes its old file back rather than leaving none.
    for (const char* name : {kRegsiFileName, kRegsFileName}) {
        const QString old = songTablePath(dbFolder, name, kSongTableOldSuffix);
        if (QFile::exists(old) && !QFile::exists(songTablePath(dbFolder, name)))
            renameOver(old, songTablePath(dbFolder, name));
    }
    for (const char* name : {kRegsiFileName, kRegsFileName})
        QFile::remove(songTablePath(dbFolder, name, kSongTableOldSuffix));
    return true;
}

} // namespace brenkolt::songdb
