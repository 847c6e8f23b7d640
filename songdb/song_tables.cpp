// Field lists and helpers of the song tables.

#include "songdb/song_tables.h"

#include "foundation/startup_steps.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/dbf/dbf_header.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace brenkolt::songdb {

using platform::dbf::FieldDef;

// Trailing spaces are cut from a copy before comparing, since a fixed-width character field may
// arrive padded to its full width. Only trailing spaces are forgiven: a leading space, another
// case or an empty field gives Other.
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
    // The position in this list is the column number that columnField looks up, and
    // CheckRegsDbfHeader relies on BSNR staying twelfth. Inserting or moving a field ahead of BSNR
    // breaks both, so new fields belong at the end.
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
    // In the dBASE 7 layout, 48-byte field descriptors follow a 68-byte head, so byte 596 = 68 +
    // 11 * 48 is where the twelfth descriptor and its name begin. In regsFields that is BSNR,
    // hence 'B' and 'S'. The size is compared first so that at() never reads past a short file.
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
    // Also the path for likeBytes that are empty or plain ASCII, as these show no encoding to
    // keep. A row holding "Caf" plus the single byte E9 is not valid UTF-8 and goes the other way,
    // so its new name again stores the letter in one byte.
    return text.toUtf8();
}

// Works with forward slashes throughout and converts once at the end. The folder may come with or
// without its closing slash, and an empty subDir adds no second one.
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
    // -1 means no width was chosen here. TXT and FNR keep it unless the keyboard type below sets
    // them.
    widths.fill(-1);
    widths[colREG] = w.GridWidthReg;
    widths[colMem] = w.GridWidthMem;
    widths[colBank] = w.GridWidthBank;
    widths[colSubDir] = w.GridWidthSubDir;
    widths[colPDF] = w.GridWidthPdf;
    widths[colSNR] = w.GridWidthSnr;
    // Everything from colMK to the end gets width 0, so a column appended after it gets 0 too
    // without a change here.
    for (int c = colMK; c < kRegsColumnCount; ++c)
        widths[size_t(c)] = 0;
    // PSR-S775, PSR-S975 and Tyros 2 onwards store text links; the others keep
    // the default TXT width.
    if (keyboardType == -1) {
        // Type -1 sets FNR only and leaves TXT at -1. Types 4, 9 and 11 upwards set both, while
        // type 10, for example, sets neither.
        widths[colFNR] = w.GridWidthFnr;
    } else if (keyboardType == 4 || keyboardType == 9 || keyboardType > 10) {
        widths[colTXT] = w.GridWidthTxt;
        widths[colFNR] = w.GridWidthFnr;
    }
    return widths;
}

QByteArray columnField(int column)
{
    // Built once on the first call and then shared. A column outside the list gives an empty name,
    // not an error.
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
    // The order is a contract with RepairSongTableSwap. Both old tables step aside before a new
    // one moves in, and regs.dbf comes last in each half, so an index in place while regs.dbf
    // still waits marks a first build that was cut short.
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
        // A failure stops at once and undoes nothing. The files stay where the finished steps put
        // them, which is the state RepairSongTableSwap reads.
        if (!renameOver(from, to)) {
            if (reason)
                *reason = to + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    // The old pair goes only after every rename has succeeded, because a remaining old file is how
    // the repair recognises a swap that was begun.
    for (const char* name : {kRegsiFileName, kRegsFileName})
        QFile::remove(songTablePath(dbFolder, name, kSongTableOldSuffix));
    return true;
}

namespace {

bool present(const QString& path)
{
    return QFileInfo::exists(path);
}

// A table file whose header is sound and whose rows are all there, as a
// whole write leaves it; regs.dbf is also of this program's kind.
bool wholeTable(const QString& path, const char* name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray first = file.read(32);
    const int length = platform::dbf::DbfHeader::headerLengthOf(first);
    if (length < 32)
        return false;
    // Reading continues after the first 32 bytes, so header holds the full length those bytes
    // announce. The file size goes to parse along with it.
    const QByteArray header = first + file.read(length - first.size());
    QString error;
    if (!platform::dbf::DbfHeader::parse(header, file.size(), &error))
        return false;
    // The index skips the kind check: regsiFields has only eleven fields, so it has no twelfth
    // descriptor to find.
    return qstrcmp(name, kRegsFileName) != 0 || CheckRegsDbfHeader(path);
}

} // namespace

// Finishes or reverses a swap that ReplaceSongTables did not complete. It goes forward when both
// new tables are whole, else back when both old ones can be identified, and otherwise answers
// Left.
SongTableSwapRepair RepairSongTableSwap(const QString& dbFolder)
{
    if (dbFolder.isEmpty())
        return SongTableSwapRepair::None;
    const auto path = [&dbFolder](const char* name, const char* suffix = "") {
        return songTablePath(dbFolder, name, suffix);
    };
    const std::array<const char*, 2> names = {kRegsiFileName, kRegsFileName};
    bool begun = false;
    for (const char* name : names)
        begun = begun || present(path(name, kSongTableOldSuffix));
    // A first build has no old pair to step aside: its swap shows only once
    // the index is in place and regs.dbf still waits.
    begun = begun
            || (!present(path(kRegsFileName)) && present(path(kRegsFileName, kSongTableBuildSuffix))
                && present(path(kRegsiFileName)) && !present(path(kRegsiFileName, kSongTableBuildSuffix)));
    if (!begun)
        return SongTableSwapRepair::None;
    // The new pair: each built file still waiting, or the one already moved in.
    bool newWhole = true;
    for (const char* name : names) {
        const QString built = path(name, kSongTableBuildSuffix);
        // After a stop at the third step, the index has no built file left and is checked under
        // its final name, while regs.dbf is checked as the built file. Both must pass, so a new
        // table is never paired with an old one here.
        newWhole = newWhole && wholeTable(present(built) ? built : path(name), name);
    }
    if (newWhole) {
        for (const char* name : names) {
            const QString built = path(name, kSongTableBuildSuffix);
            if (present(built) && !renameOver(built, path(name)))
                return SongTableSwapRepair::Left;
        }
        for (const char* name : names)
            QFile::remove(path(name, kSongTableOldSuffix));
        return SongTableSwapRepair::Completed;
    }
    // The old pair: each table stepped aside, or the one not yet moved.
    for (const char* name : names) {
        const QString old = path(name, kSongTableOldSuffix);
        // A table without an old copy counts as the old one only while its built file still waits
        // beside it. Without that file, the table in place may already be the new one. Both names
        // are checked before anything is renamed.
        if (!present(old) && !(present(path(name)) && present(path(name, kSongTableBuildSuffix))))
            return SongTableSwapRepair::Left;
    }
    for (const char* name : names) {
        const QString old = path(name, kSongTableOldSuffix);
        if (present(old) && !renameOver(old, path(name)))
            return SongTableSwapRepair::Left;
    }
    // The built files go last, since the check above needs them to tell an old table from a new
    // one.
    for (const char* name : names)
        QFile::remove(path(name, kSongTableBuildSuffix));
    return SongTableSwapRepair::PutBack;
}

foundation::UserMessage songTableSwapRepairMessage(SongTableSwapRepair repair, const QString& dbFolder)
{
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(dbFolder));
    switch (repair) {
    case SongTableSwapRepair::Completed: return foundation::UserMessage::note(QStringLiteral("2485"), folder);
    case SongTableSwapRepair::PutBack: return foundation::UserMessage::note(QStringLiteral("2486"), folder);
    case SongTableSwapRepair::None:
    case SongTableSwapRepair::Left: break;
    }
    // None and Left give a default message, so an unrepaired swap is not announced from here.
    return {};
}

QString songTablesStalePath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kSongTablesStaleName);
}

QString markSongTablesStale(const QString& dbFolder)
{
    // An existing marker is left untouched and gives an empty result. Only the file's existence is
    // tested, never its text.
    if (songTablesMarkedStale(dbFolder))
        return {};
    return platform::writeWholeFile(songTablesStalePath(dbFolder),
                                    "The song tables do not yet follow the banks on disk.\n");
}

bool songTablesMarkedStale(const QString& dbFolder)
{
    // The blank check comes first because songTablesStalePath would turn a blank folder into a
    // path at the root.
    return !dbFolder.trimmed().isEmpty() && QFileInfo::exists(songTablesStalePath(dbFolder));
}

void clearSongTablesStale(const QString& dbFolder)
{
    if (!dbFolder.trimmed().isEmpty())
        QFile::remove(songTablesStalePath(dbFolder));
}

} // namespace brenkolt::songdb
