// The navigator's Delete and Edit on the FNR column.

#include "songdb/fnr_links.h"

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "songdb/fnr_midi_file.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::songdb {

namespace {

using foundation::UserMessage;
using platform::dbf::Table;

const QByteArray kCallPages = "CallPages";
const QByteArray kNewRegist = "NewRegist";
// Memory 1's FNR while the bank row carries the number for it.
const QByteArray kBankFnrMark = " -----";

// The song filter is off while a link works on neighbouring rows, and comes
// back (with a refreshed grid) on every way out.
class FilterOff {
public:
    FilterOff(SongDatabase& database, Table& table) : m_database(database), m_table(table)
    {
        m_filtered = table.isFiltered();
        m_recNo = table.RecNo();
        table.setFiltered(false);
        table.setRecNo(m_recNo);
    }
    ~FilterOff()
    {
        const int recNo = m_table.RecNo();
        m_table.setFiltered(m_filtered);
        m_table.setRecNo(recNo);
        m_database.RefreshSongGrid();
    }
    FilterOff(const FilterOff&) = delete;
    FilterOff& operator=(const FilterOff&) = delete;

private:
    SongDatabase& m_database;
    Table& m_table;
    bool m_filtered = false;
    int m_recNo = 0;
};

bool isBankRow(const Table& t)
{
    return rowKindOf(t.value("REG")) == RowKind::Bank;
}

int memoryOfRow(const Table& t)
{
    return isBankRow(t) ? 0 : t.value("MEM").trimmed().toInt();
}

// "<name>@" as the file name begins: the bank name up to its first "+", or up
// to its first "." without one.
QString linkNameStem(const QString& bankFileName)
{
    const qsizetype plus = bankFileName.indexOf(QLatin1Char('+'));
    return bankFileName.left(plus >= 0 ? plus : bankFileName.indexOf(QLatin1Char('.'))) + QLatin1Char('@');
}

// The number a pool file's name carries ("42.S835.mid"), 0 when none.
int poolFileNumber(const QString& path)
{
    bool ok = false;
    const int n = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok && n >= 1 && n <= kFnrMaxNumber ? n : 0;
}

} // namespace

struct FnrLinks::BankOfRow {
    QString bankFile;   // full path
    QString bankName;   // file name of the bank
    QString subDir;
    QString linkedFile; // <Bank folder>/<SubDir>/<name>@<m>.S835.mid
    int memory = 0;
};

FnrLinks::FnrLinks(foundation::Settings& settings, QString programDir, SongDatabase& database,
                   FnrLinkServices services)
    : m_settings(settings), m_programDir(std::move(programDir)), m_database(database),
      m_services(std::move(services))
{
}

QString FnrLinks::poolFolder() const
{
    return QDir(m_programDir).filePath(QString::fromLatin1(kMidiPagePool));
}

bool FnrLinks::tell(const UserMessage& message)
{
    return m_services.tell && m_services.tell(message);
}

bool FnrLinks::move(const QString& from, const QString& to)
{
    return platform::moveFileNoReplace(from, to, m_rename) == platform::RenameResult::Ok;
}

bool FnrLinks::findBank(BankOfRow& bank)
{
    // The row's bank is found through BSNR and regsi.dbf, which keeps the
    // cursor of regs.dbf where it is.
    const brenkolt::bank::RowBank real = m_database.bankFileOfCurrentRow();
    if (real.path.isEmpty())
        return false;
    // The table keeps long names cut: a link is named after the real bank in
    // its real folder, or none is made.
    if (!real.known()) {
        tell(brenkolt::bank::unknownBankMessage(real));
        return false;
    }
    const Table& t = *m_database.Dbf1();
    bank.bankFile = real.path;
    bank.bankName = real.bank;
    bank.subDir = real.subDir;
    bank.memory = memoryOfRow(t);
    bank.linkedFile = joinPath(m_database.bankFolder(), bank.subDir, fnrLinkFileName(bank.bankName, bank.memory));
    return true;
}

void FnrLinks::renameRowToCallPages()
{
    Table& t = *m_database.Dbf1();
    if (bank::registrationNameOfRow(t) == QLatin1String(kNewRegist)) {
        bank::setNameOfRow(t, kCallPages);
        t.setValue("REG", kRegNewRegist);
    }
}

void FnrLinks::markMemoryOne(const QByteArray& fnr)
{
    Table& t = *m_database.Dbf1();
    const int bankRec = t.RecNo();
    if (t.next() && !t.eof() && !isBankRow(t) && t.value("MEM").trimmed() == "1") {
        t.edit();
        t.setValue("FNR", fnr);
        if (fnr.isEmpty()) {
            if (bank::registrationNameOfRow(t) == QLatin1String(kCallPages)) {
                bank::setNameOfRow(t, kNewRegist);
                t.setValue("REG", kRegNewRegist);
            }
        } else {
            renameRowToCallPages();
        }
        t.post();
    }
    t.setRecNo(bankRec);
}

void FnrLinks::DeleteOnFnrColumn()
{
    if (!m_database.songTableOpen())
        return;
    Table& t = *m_database.Dbf1();
    FilterOff filterOff(m_database, t);

    const QByteArray fnr = t.value("FNR").trimmed();
    if (t.value("MK").trimmed() == "*") {
        tell(UserMessage::alert(QStringLiteral("2334")));
        return;
    }
    if (fnr.isEmpty()) {
        tell(UserMessage::alert(QStringLiteral("2335")));
        return;
    }
    if (fnr.contains("---")) {
        tell(UserMessage::alert(QStringLiteral("2337")));
        return;
    }
    BankOfRow bank;
    if (!findBank(bank)) {
        tell(UserMessage::alert(QStringLiteral("2228"), bank::registrationNameOfRow(t)));
        return;
    }
    QDir().mkpath(poolFolder());

    QString movedTo;
    if (!QFileInfo::exists(bank.linkedFile)) {
        if (!tell({QStringLiteral("2419"), QDir::toNativeSeparators(bank.linkedFile), {}, {},
                   UserMessage::Kind::Question}))
            return;
    } else {
        const QString poolFile = QDir(poolFolder()).filePath(fnrPoolFileName(fnr.toInt()));
        if (!move(bank.linkedFile, poolFile)) {
            tell(UserMessage::alert(QStringLiteral("2338"), QDir::toNativeSeparators(bank.linkedFile),
                                    QDir::toNativeSeparators(poolFolder()), QString::fromLatin1(fnr)));
            return;
        }
        m_fnrMidiFileName = poolFile;
        movedTo = poolFile;
    }

    // A bank that cannot be written keeps its link, so its file goes back
    // beside it and the row keeps its number.
    // The linked file's folder is this machine's; the bank names the file on
    // the keyboard's drive, so its name alone picks the link.
    if (m_services.unlinkMidi
        && !m_services.unlinkMidi(bank.bankFile, QFileInfo(bank.linkedFile).fileName(), bank.memory)) {
        if (!movedTo.isEmpty() && move(movedTo, bank.linkedFile))
            m_fnrMidiFileName.clear();
        return;
    }
    if (m_services.setRegistrationName)
        m_services.setRegistrationName(bank.bankFile, bank.memory, kNewRegist);
    t.edit();
    t.setValue("FNR", QByteArray());
    if (bank::registrationNameOfRow(t) == QLatin1String(kCallPages)) {
        bank::setNameOfRow(t, kNewRegist);
        t.setValue("REG", kRegNewRegist);
    }
    t.post();
    if (bank.memory == 0)
        markMemoryOne(QByteArray());
}

void FnrLinks::EditOnFnrColumn()
{
    if (!m_database.songTableOpen())
        return;
    if (!m_settings.setup.setFnr) {
        tell(UserMessage::alert(QStringLiteral("2351")));
        return;
    }
    Table& t = *m_database.Dbf1();
    FilterOff filterOff(m_database, t);

    // The row's Bank text: the markers a run left ("Deleted") and the new
    // banks ("ZZ" and a number) are told by it.
    const QByteArray bankText = bank::registrationNameOfRow(t).toUtf8();
    if (t.value("MK").trimmed() == "*") {
        tell(UserMessage::alert(QStringLiteral("2334")));
        return;
    }
    if (bankText == "Deleted") {
        tell(UserMessage::alert(QStringLiteral("2340")));
        return;
    }
    if (bankText.size() > 2 && bankText.startsWith("ZZ")) {
        tell(UserMessage::alert(QStringLiteral("2341")));
        return;
    }
    const bool bankRow = isBankRow(t);
    QByteArray rowFnr = t.value("FNR").trimmed();
    if (bankRow) {
        // The FNR of a bank goes with memory 1, which must follow it.
        const int bankRec = t.RecNo();
        const bool memoryOne = t.next() && !t.eof() && !isBankRow(t) && t.value("MEM").trimmed() == "1" &&
                               bank::registrationNameOfRow(t) != QLatin1String("Deleted");
        const QByteArray memoryOneFnr = t.value("FNR").trimmed();
        t.setRecNo(bankRec);
        if (!memoryOne) {
            tell(UserMessage::alert(QStringLiteral("2342")));
            return;
        }
        rowFnr = memoryOneFnr;
    }

    BankOfRow bank;
    if (!findBank(bank)) {
        tell(UserMessage::alert(QStringLiteral("2228"), bank::registrationNameOfRow(t)));
        return;
    }
    const QString linkName = QFileInfo(bank.linkedFile).fileName();
    if (!rowFnr.isEmpty()) {
        tell(UserMessage::alert(QStringLiteral("2343")));
        return;
    }
    if (QFileInfo::exists(bank.linkedFile)) {
        tell(UserMessage::alert(QStringLiteral("2344"), QDir::toNativeSeparators(m_database.bankFolder()),
                                bank.subDir, linkName));
        return;
    }
    const QString stem = linkNameStem(bank.bankName);
    if (stem.size() > 39) {
        tell(UserMessage::alert(QStringLiteral("2345"), QString::number(stem.size() - 39)));
        return;
    }
    if (bank.memory <= 1) {
        // The bank row's own number: read from regs.dbf's bank row, found by
        // the bank's name in its folder.
        const int rec = t.RecNo();
        QByteArray bankRowFnr;
        if (bankRow) {
            bankRowFnr = t.value("FNR").trimmed();
        } else if (t.prior() && !t.bof() && isBankRow(t)) {
            bankRowFnr = t.value("FNR").trimmed();
        }
        t.setRecNo(rec);
        if (!bankRowFnr.isEmpty()) {
            tell(UserMessage::alert(QStringLiteral("2346"), bank.bankName + QLatin1Char('"')));
            return;
        }
    }
    if (!platform::isFolderSet(m_settings.setup.bankFolder)) {
        tell(UserMessage::alert(QStringLiteral("2350")));
        return;
    }
    QDir().mkpath(poolFolder());
    // Sorted, so that "the last file" is the same on every machine; only
    // numbered files can give a row its number.
    QStringList pool;
    for (const QString& file : platform::listFilesRecursive(poolFolder(), QStringLiteral("*.mid"), true)) {
        if (poolFileNumber(file) > 0)
            pool << file;
    }
    const QString bankInFolder = bank.subDir + QLatin1Char('\\') + bank.bankName;

    int number = 0;
    if (pool.isEmpty()) {
        QDir().mkpath(QFileInfo(bank.linkedFile).absolutePath());
        if (QFileInfo::exists(bank.linkedFile)) {
            tell(UserMessage::alert(QStringLiteral("2349"), QDir::toNativeSeparators(bank.linkedFile)));
            return;
        }
        number = m_settings.FnrCounter + 1;
        if (number > kFnrMaxNumber) {
            tell(UserMessage::alert(QStringLiteral("2496"), QString::number(kFnrMaxNumber)));
            return;
        }
        if (!platform::writeWholeFile(bank.linkedFile, FnrMidiBytes(number, m_settings.setup.fnrChannel)).isEmpty()) {
            tell(UserMessage::alert(QStringLiteral("2497"), QDir::toNativeSeparators(bank.linkedFile)));
            return;
        }
        m_settings.FnrCounter = number;
        if (m_services.linkMidi && !m_services.linkMidi(bankInFolder, bank.linkedFile, bank.memory)) {
            // The new number stays used: the file waits in the pool under it.
            move(bank.linkedFile, QDir(poolFolder()).filePath(fnrPoolFileName(number)));
            if (m_services.saveSettings)
                m_services.saveSettings();
            return;
        }
        if (bankText == kNewRegist && m_services.setRegistrationName)
            m_services.setRegistrationName(bank.bankFile, bank.memory, kCallPages);
        t.edit();
        t.setValue("FNR", QByteArray::number(number));
        renameRowToCallPages();
        t.post();
        if (m_services.saveSettings)
            m_services.saveSettings();
        return;
    }

    QString from = pool.last();
    if (!m_fnrMidiFileName.isEmpty() && QFileInfo::exists(m_fnrMidiFileName) && poolFileNumber(m_fnrMidiFileName) > 0)
        from = m_fnrMidiFileName;
    m_fnrMidiFileName.clear();
    if (!move(from, bank.linkedFile)) {
        tell(UserMessage::alert(QStringLiteral("2348"), QDir::toNativeSeparators(from),
                                QDir::toNativeSeparators(bank.linkedFile)));
        return;
    }
    number = poolFileNumber(from);
    if (m_services.linkMidi && !m_services.linkMidi(bankInFolder, bank.linkedFile, bank.memory)) {
        move(bank.linkedFile, from);
        return;
    }
    if (m_services.setRegistrationName)
        m_services.setRegistrationName(bank.bankFile, bank.memory, kCallPages);
    t.edit();
    t.setValue("FNR", QByteArray::number(number));
    renameRowToCallPages();
    t.post();
    if (bankRow)
        markMemoryOne(kBankFnrMark);
}

} // namespace brenkolt::songdb
