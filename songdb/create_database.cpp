// Create Database: the build of regs.dbf and regsi.dbf from the bank folders.

#include "songdb/create_database.h"

#include "foundation/busy_guard.h"
#include "foundation/device_config.h"
#include "foundation/settings.h"
#include "foundation/startup_steps.h"
#include "platform/codepage/umlauts.h"
#include "bank/bank_names_tags.h"
#include "bank/chunk_writers.h"
#include "bank/default_bank.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_writer.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_database_ui.h"
#include "songdb/fnr_midi_file.h"
#include "songdb/ordered_work.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace brenkolt::songdb {

using platform::dbf::OpenMode;
using platform::dbf::Table;
using platform::dbf::TableWriter;

namespace {

const QString kBusyName = QStringLiteral("Create Database");
constexpr int kFnrMode = 5;

foundation::UserMessage createQuestion(const char* key)
{
    return {QString::fromLatin1(key), {}, {}, {}, foundation::UserMessage::Kind::Question};
}

bool isUnset(const QString& folder)
{
    return !platform::isFolderSet(folder);
}

QString cleanedFolder(const QString& folder)
{
    return QDir::cleanPath(folder.trimmed());
}

// The files of a folder by their case-folded names, so that the per-row link
// look-ups need no file system call and ignore case as the keyboard does.
QSet<QString> folderFileNames(const QString& folder)
{
    QSet<QString> names;
    if (isUnset(folder))
        return names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        names.insert(it.fileName().toCaseFolded());
    }
    return names;
}

// The FNR link files below the Bank folder, by their path relative to it with
// exact case (the link is opened by its exact name). Most memories have no
// link, and a failed open per memory cost more than reading the bank.
QSet<QString> fnrLinkFiles(const QString& bankFolder)
{
    QSet<QString> files;
    const QString base = bankFolder.endsWith(QLatin1Char('/')) ? bankFolder : bankFolder + QLatin1Char('/');
    QDirIterator it(bankFolder, {QLatin1Char('*') + QLatin1String(kFnrSuffix)},
                    QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(base))
            files.insert(path.mid(base.size()));
    }
    return files;
}

QByteArray sixDigits(int number)
{
    return QByteArray::number(number).rightJustified(6, '0').right(6);
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// What a name field of `width` bytes keeps of a name, as the grid shows it.
QString keptInField(const QByteArray& bytes, int width)
{
    return QString::fromUtf8(bytes.left(platform::wholeCharactersWithin(bytes, width)));
}

// The rows of one new table: written in one pass (nothing of it is kept in
// memory) or appended to the open table row by row; the file comes out the
// same either way.
class NewTable {
public:
    NewTable(QString path, QList<platform::dbf::FieldDef> fields, bool onePass)
        : m_path(std::move(path)), m_fields(std::move(fields))
    {
        if (onePass)
            m_writer = std::make_unique<TableWriter>(m_path, m_fields);
        else
            m_table = std::make_unique<Table>(m_path);
    }
    bool open()
    {
        if (m_writer)
            return m_writer->open();
        return Table::createTable(m_path, m_fields, &m_error) && m_table->open(OpenMode::Exclusive);
    }
    int fieldIndex(const char* name) const
    {
        return m_writer ? m_writer->fieldIndex(name) : m_table->fieldIndex(name);
    }
    void newRow()
    {
        if (m_table)
            m_table->append();
    }
    void setValue(int field, QByteArrayView value)
    {
        if (m_writer)
            m_writer->setValue(field, value);
        else
            m_table->setValue(field, value);
    }
    bool post()
    {
        if (!(m_writer ? m_writer->post() : m_table->post()))
            return false;
        ++m_rows;
        return true;
    }
    // Puts the table in place (one pass) or closes it (row by row).
    bool finish()
    {
        if (m_writer)
            return m_writer->finish();
        m_table->close();
        return true;
    }
    // The fields a row's names go into, in the order their values come in.
    QList<int> fieldIndexes(const QList<const char*>& names) const
    {
        QList<int> fields;
        for (const char* name : names)
            fields << fieldIndex(name);
        return fields;
    }
    void setValues(const QList<int>& fields, const QList<bank::FieldValue>& values)
    {
        for (qsizetype i = 0; i < values.size() && i < fields.size(); ++i)
            setValue(fields.at(i), values.at(i).value);
    }
    int rowCount() const { return m_rows; }
    QString errorString() const
    {
        if (!m_error.isEmpty())
            return m_error;
        return m_writer ? m_writer->errorString() : m_table->errorString();
    }

private:
    QString m_path;
    QList<platform::dbf::FieldDef> m_fields;
    QString m_error;
    std::unique_ptr<TableWriter> m_writer;
    std::unique_ptr<Table> m_table;
    int m_rows = 0;
};

// The old tag files that exist, listed once: most banks have none, and a
// failed open for every bank showed in the time the readers took. Names
// outside the OldTag folder (of banks outside the Bank folder) are still tried.
class ListedOldTagFiles : public bank::OldTagFileSource {
public:
    ListedOldTagFiles(const bank::OldTagFileSource& names, const QString& bankFolder, const QString& oldTagFolder)
        : m_names(names)
    {
        const QString folder = QDir::cleanPath(oldTagFolder);
        if (isUnset(oldTagFolder) || isUnset(bankFolder) || !QFileInfo(folder).isAbsolute())
            return;
        m_banks = QDir::cleanPath(bankFolder) + QLatin1Char('/');
        m_prefix = folder + QLatin1Char('/');
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext())
            m_files.insert(QDir::cleanPath(it.next()));
    }
    QString GetOldTagFileName(const QString& BankFile) const override
    {
        if (!m_prefix.isEmpty() && m_files.isEmpty() && QDir::cleanPath(BankFile).startsWith(m_banks))
            return {};
        QString name = m_names.GetOldTagFileName(BankFile);
        if (!m_prefix.isEmpty() && name.startsWith(m_prefix) && !m_files.contains(name))
            return {};
        return name;
    }

private:
    const bank::OldTagFileSource& m_names;
    QString m_banks;
    QString m_prefix; // empty: nothing listed, every name is tried
    QSet<QString> m_files;
};

// The field numbers of one table, looked up once.
struct RegsFields {
    explicit RegsFields(const NewTable& t)
        : REG(t.fieldIndex("REG")), MEM(t.fieldIndex("MEM")), FNR(t.fieldIndex("FNR")), SNR(t.fieldIndex("SNR")),
          NR(t.fieldIndex("NR")), MK(t.fieldIndex("MK")), GEN1(t.fieldIndex("GEN1")), BSNR(t.fieldIndex("BSNR")),
          bankNames(t.fieldIndexes(bank::nameFieldsOf(bank::bankRowNameValues({}, {}, {}, {})))),
          memoryNames(t.fieldIndexes(bank::nameFieldsOf(bank::memoryRowNameValues({}, {}, {}, {}))))
    {
    }
    int REG, MEM, FNR, SNR, NR, MK, GEN1, BSNR;
    // The name fields, which bank_of_row fills.
    QList<int> bankNames, memoryNames;
};

// A file below the Bank folder as the log names banks: \Pop\Song@2.S835.mid
QString shownBelow(const QString& bankFolder, const QString& file)
{
    return QDir::cleanPath(file).mid(QDir::cleanPath(bankFolder).size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// The first of the files an end note names, one a line; the log names all.
QString namedInNote(const QStringList& shown)
{
    constexpr qsizetype kNamed = 10;
    QStringList names = shown.first(std::min(kNamed, shown.size()));
    if (shown.size() > kNamed)
        names << QStringLiteral("\u2026");
    return names.join(QLatin1Char('\n'));
}

// The end note on the FNR files that went back into the pool: the pool, the
// first of them as the Bank folder shows them, and the log that names all.
foundation::UserMessage fnrFilesToPoolNote(const FnrOrphans& orphans, const QString& bankFolder,
                                           const QString& logPath)
{
    QStringList names;
    for (const FnrOrphans::Moved& moved : orphans.movedToPool)
        names << shownBelow(bankFolder, moved.from);
    return foundation::UserMessage::note(QStringLiteral("2468"),
                                         QDir::toNativeSeparators(QFileInfo(orphans.movedToPool.first().to).path()),
                                         namedInNote(names), QDir::toNativeSeparators(logPath));
}

} // namespace

QString folderLimitAlert(const QString& modelName, const QString& subDir, int count)
{
    if (subDir == QLatin1String(kForeignFolder))
        return {};
    static const QStringList small = {QStringLiteral("Tyros 1"), QStringLiteral("PSR-S700"),
                                      QStringLiteral("PSR-S900"), QStringLiteral("PSR-S710"),
                                      QStringLiteral("PSR-S910")};
    static const QStringList medium = {QStringLiteral("Tyros 2"),  QStringLiteral("Tyros 3"),
                                       QStringLiteral("Tyros 4"),  QStringLiteral("Tyros 5"),
                                       QStringLiteral("PSR-S950"), QStringLiteral("PSR-S770"),
                                       QStringLiteral("PSR-S775"), QStringLiteral("PSR-S970"),
                                       QStringLiteral("PSR-S975")};
    if (count > 250 && small.contains(modelName))
        return QStringLiteral("2279");
    if (count >= 500 && medium.contains(modelName))
        return QStringLiteral("2280");
    if (count > 2500 && isNewFormatSetupModel(modelName))
        return QStringLiteral("2282");
    return {};
}

bool isNewFormatSetupModel(const QString& modelName)
{
    static const QStringList models = {QStringLiteral("Genos 1"),   QStringLiteral("Genos 2"),
                                       QStringLiteral("PSR-SX700"), QStringLiteral("PSR-SX900"),
                                       QStringLiteral("PSR-SX720"), QStringLiteral("PSR-SX920")};
    return models.contains(modelName);
}

QByteArray BuildTagField(const std::array<QString, 5>& tagText)
{
    int last = -1;
    for (int i = 0; i < 5; ++i)
        if (!tagText[size_t(i)].isEmpty())
            last = i;
    if (last < 0)
        return {};
    QByteArray field = ";";
    for (int i = 0; i <= last; ++i)
        field += utf8(tagText[size_t(i)]) + ';';
    return field;
}

bool iconDotMissing(const QString& path)
{
    const qsizetype n = path.size();
    if (n < 9)
        return false;
    const auto fromEnd = [&](int k) { return path.at(n - k); };
    const QChar kind = fromEnd(8);
    const bool icon = fromEnd(5).isDigit() && fromEnd(6).isDigit() && fromEnd(7).isDigit()
                      && (kind == QLatin1Char('S') || kind == QLatin1Char('T') || kind == QLatin1Char('s')
                          || kind == QLatin1Char('t'));
    return icon && fromEnd(9) != QLatin1Char('.');
}

namespace {

bool banksInSubFolders(const QStringList& bankFiles, const QString& BankFolder, bool foreignIncluded)
{
    const QString base = cleanedFolder(BankFolder) + QLatin1Char('/');
    for (const QString& file : bankFiles) {
        const QString relative = QDir::cleanPath(file).mid(base.size());
        const qsizetype slash = relative.indexOf(QLatin1Char('/'));
        if (slash < 0)
            continue;
        if (!foreignIncluded && relative.left(slash).contains(QLatin1String(kForeignFolder)))
            continue;
        return true;
    }
    return false;
}

} // namespace

bool HasBanksInSubFolders(const QString& BankFolder, bool foreignIncluded)
{
    return banksInSubFolders(platform::listFilesRecursive(BankFolder, QStringLiteral("*.rgt"), true), BankFolder,
                             foreignIncluded);
}

bool FindNestedBankFolder(QString& NestedFolder, const QString& BankFolder)
{
    const QString base = cleanedFolder(BankFolder);
    QStringList folders;
    QDirIterator it(base, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << QDir::cleanPath(it.next());
    folders.sort();
    bool flat = true;
    for (const QString& folder : std::as_const(folders)) {
        if (QFileInfo(folder).path() != base) {
            flat = false;
            NestedFolder = folder;
        }
    }
    return flat;
}

CreateDatabase::CreateDatabase(foundation::Settings& settings, QString programDir, CreateDatabaseFlags& flags,
                               CreateDatabaseHost& host, CreateDatabaseUi& ui, PlaylistCheckAccess& playlists,
                               foundation::EventPump& pump)
    : m_settings(settings), m_programDir(std::move(programDir)), m_flags(flags), m_host(host), m_ui(ui),
      m_playlists(playlists), m_pump(pump)
{
}

bool CreateDatabase::letEventsRun()
{
    if (m_stoppedByExit)
        return false;
    if (m_tuning.pumpIntervalMs <= 0 || !m_pumpClock.isValid() || m_pumpClock.elapsed() >= m_tuning.pumpIntervalMs) {
        m_pumpClock.start();
        m_pump.runPending();
    }
    if (m_pump.exitRequested())
        m_stoppedByExit = true;
    return !m_stoppedByExit;
}

CreateDatabase::Outcome CreateDatabase::refuse(const foundation::UserMessage& message)
{
    if (m_log.isOpen())
        m_log.close();
    removeBuildFiles();
    m_ui.setProgressVisible(false);
    if (!message.isEmpty())
        m_ui.show(message);
    m_host.unlockMainWindow(m_flags);
    foundation::releaseBusyName(m_flags.ActiveFunctionName, kBusyName);
    m_host.setLongJobRunning(false);
    m_flags.SyncOrCreateActive = false;
    return Outcome::Refused;
}

CreateDatabase::Outcome CreateDatabase::fail(const QString& reason)
{
    refuse(foundation::UserMessage::alert(QStringLiteral("2498"), reason));
    return Outcome::Failed;
}

void CreateDatabase::createFolders()
{
    const foundation::SetupValues& c = m_settings.setup;
    for (const QString* folder : {&c.dbFolder, &c.bankFolder, &c.midiFolder, &c.audioFolder, &c.styleFolder, &c.mpadFolder, &c.textFolder, &c.pdfFolder,
                                  &c.musicFinderFolder, &c.docFolder, &c.playlistFolder}) {
        if (platform::isFolderSet(*folder))
            QDir().mkpath(folder->trimmed());
    }
    for (const char* sub : {"MidiPagePool", "YMS", "YMS/Bank", "YMS/Scripts", "NPS", "NPS/Scripts", "NPS/Bank",
                            "WorkSt", "WorkSt/MFC10", "WorkSt/Picture", "WorkSt/Mpad", "WorkSt/Style",
                            "WorkSt/Voice", "WorkSt/DefaultBank", "WorkSt/Tag", "WorkSt/Info", "WorkSt/MIDI"})
        QDir().mkpath(m_programDir + QLatin1String(sub));
}

bool CreateDatabase::chooseDefaultBank(const QString& modelName)
{
    if (!platform::resolveCaseInsensitive(bank::defaultBankPath(m_programDir)).isEmpty())
        return true;
    if (m_flags.CompletingStoppedChange || !m_ui.askYesNo(createQuestion("2434")))
        return true;
    const int type = m_settings.setup.keyboardType;
    m_ui.show(foundation::UserMessage::note(QStringLiteral("2227"), modelName));
    const QString source = m_ui.chooseDefaultBankSource(m_bankFolder);
    if (source.isEmpty() || !QFileInfo::exists(source))
        return true;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        m_ui.show(foundation::UserMessage::note(QStringLiteral("2228"), source));
        return true;
    }
    const QByteArray head = file.read(11);
    const quint8 variant = head.size() > 6 ? quint8(head.at(6)) : 0;
    const quint8 code = head.size() > 7 ? quint8(head.at(7)) : 0;
    // The model code each Setup keyboard type accepts (Tyros 5 has two).
    static const std::array<quint8, 22> kCodes = {0xC7, 0x89, 0xBF, 0xE0, 0xA4, 0xC6, 0x88, 0xBE,
                                                  0xDF, 0xA2, 0xD9, 0x75, 0x12, 0xC1, 0x0B, 0x42,
                                                  0xB1, 0xAD, 0xAC, 0xB9, 0xC2, 0xC1};
    bool accepted = false;
    if (head.size() > 7 && type >= 0 && type < 22) {
        accepted = code == kCodes[size_t(type)];
        if (type == 14)
            accepted = code == 0x0B || code == 0xB8;
        if (type == 21)
            accepted = code == 0xC1 && variant == 0x0F;
    }
    if (!accepted) {
        m_ui.show(foundation::UserMessage::alert(QStringLiteral("2269")));
        return true;
    }
    const int memories = (code == 0x42 || code == 0xB9) ? 10 : 8;
    const foundation::UserMessage built = bank::BuildDefaultBank(
        source, memories, m_programDir, [this](const foundation::UserMessage& question) { return m_ui.askYesNo(question); });
    if (!built.isEmpty())
        m_ui.show(built);
    return true;
}

bool CreateDatabase::listBanks(QStringList bankFiles, QString* directFile)
{
    const bool foreign = m_settings.setup.foreign;
    const QString base = cleanedFolder(m_bankFolder) + QLatin1Char('/');
    m_banks = std::move(bankFiles);
    for (qsizetype i = m_banks.size() - 1; i >= 0; --i) {
        // Only the part below the Bank folder decides, so a Bank folder that
        // itself lies in a folder named like these still lists its banks.
        const QString relative = QDir::cleanPath(m_banks.at(i)).mid(base.size());
        if (relative.contains(QLatin1String(kDeletedFolder))
            || (!foreign && relative.contains(QLatin1String(kForeignFolder)))) {
            m_banks.removeAt(i);
            continue;
        }
        if (!relative.contains(QLatin1Char('/'))) {
            *directFile = relative;
            m_banks.clear();
            return false;
        }
    }
    return true;
}

void CreateDatabase::checkFolderLimit(const QString& subDir, int count, const QString& modelName)
{
    const QString alert = folderLimitAlert(modelName, subDir, count);
    if (alert.isEmpty() || m_warnBankName.isEmpty())
        return;
    m_ui.show(foundation::UserMessage::alert(alert, subDir));
    m_ui.addLimitLine(QStringLiteral("Bank: ") + subDir + QStringLiteral(" >> ") + QString::number(count));
    m_limitWarned = true;
    m_warnBankName.clear();
}

void CreateDatabase::removeBuildFiles()
{
    if (m_dbFolder.isEmpty())
        return;
    for (const char* name : {kRegsFileName, kRegsiFileName})
        QFile::remove(m_dbFolder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(kBuildSuffix));
}

bool CreateDatabase::replaceWithDefaultBank(const QString& path, const QString& subDir, const QString& bankFile)
{
    if (!bank::BankHoldsNoMemory(path))
        return false;
    // The bank steps aside into a folder beside the log, keeping its
    // sub-folder; an earlier backup of the same name is never overwritten.
    const QString folder = QDir::cleanPath(m_dbFolder + QStringLiteral("/ReplacedBanks/") + subDir);
    QString backup = folder + QLatin1Char('/') + bankFile;
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = folder + QLatin1Char('/') + QString::number(n) + QLatin1Char('_') + bankFile;
    if (!QDir().mkpath(folder) || !QFile::rename(path, backup))
        return false;
    if (!m_host.CreateBankFromDefault(path)) {
        QFile::rename(backup, path);
        return false;
    }
    m_log.line(CreateDbLog::emptyBankReplacedLine(subDir, bankFile, backup));
    return true;
}

bool CreateDatabase::swapTables(QString* reason)
{
    m_host.releaseSongTables();
    return ReplaceSongTables(m_dbFolder, reason);
}

CreateDatabase::Outcome CreateDatabase::run()
{
    m_host.setLongJobRunning(false);
    if (!m_flags.ActiveFunctionName.isEmpty() && !m_flags.RebuildDatabaseOnExit) {
        m_ui.show(foundation::busyAlert(m_flags.ActiveFunctionName));
        return Outcome::Refused;
    }
    // A device that is not connected is not rebuilt on its bare mount point,
    // and its absence is not mistaken for a bank folder without banks.
    if (const QString missing = foundation::missingDeviceFolder(m_settings); !missing.isEmpty()) {
        m_ui.show(foundation::UserMessage::alert(QStringLiteral("1154"), missing));
        return Outcome::Refused;
    }
    createFolders();
    m_host.clearFilterAndTags();
    m_tagList.clear();
    m_flags.ActiveFunctionName = kBusyName;
    const bool quiet = m_flags.Form9Visible || m_flags.Form11Visible || m_flags.ImportRebuildDatabase
                       || m_flags.CreateDbFromBankCheck || m_flags.RenamedFilesPending
                       || m_flags.CompletingStoppedChange;
    if (!quiet && !m_ui.askYesNo(createQuestion("2425")))
        return refuse({});

    m_host.setLongJobRunning(true);
    m_flags.Form9Visible = false;
    m_flags.Form11Visible = false;
    m_host.prepareMainWindow(m_flags);
    m_fnrCounter = 0;
    m_fnrOrphans = {};
    m_ui.setCurrentText(QStringLiteral(" "));
    m_host.reloadSettings();

    const QString modelName = bank::GetWorkstationModelName(m_settings.setup.keyboardType);
    if (modelName == QLatin1String("unknown!") || modelName == QLatin1String("Set in setup!"))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2268")));

    m_bankFolder = cleanedFolder(m_settings.setup.bankFolder);
    chooseDefaultBank(modelName);

    const QString logPath = cleanedFolder(m_settings.setup.dbFolder) + QLatin1Char('/') + QLatin1String(kCreateDbLogName);
    if (isUnset(m_settings.setup.dbFolder) || !m_log.open(logPath)) {
        m_ui.showWarningNote(QStringLiteral("Error open log file ") + logPath
                             + (m_log.errorString().isEmpty() ? QString() : QStringLiteral(": ") + m_log.errorString()));
        return refuse({});
    }
    const foundation::SetupValues& c = m_settings.setup;
    if (isUnset(c.bankFolder))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2271")));
    if (isUnset(c.dbFolder))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2272")));
    if (isUnset(c.docFolder))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2273")));
    if (isUnset(c.pdfFolder))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2274")));
    // One walk of the Bank folder serves the checks, the build and the FNR
    // link check: each walk cost about a sixth of reading all the banks.
    QStringList bankFiles;
    m_midiFiles.clear();
    // The same walk finds what a killed write of a bank left beside it: the
    // program's own temporary, never a bank, it goes (unless a running write
    // holds it).
    const QString masks = QStringLiteral("*.rgt;*.mid;") + QLatin1String(platform::kSaveLeftoverMask);
    for (QString& file : platform::listFilesRecursive(m_bankFolder, masks, true)) {
        if (file.endsWith(QLatin1String(".rgt"), Qt::CaseInsensitive))
            bankFiles.append(std::move(file));
        else if (file.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive))
            m_midiFiles.append(std::move(file));
        else
            platform::removeSaveLeftover(file);
    }
    // A name an older system wrote (not UTF-8) no listing shows and no path
    // opens: such a bank is named, never left out without a word.
    m_notUtf8Names.clear();
    const QString listedBase = m_bankFolder + QLatin1Char('/');
    for (const QString& name : platform::listNotUtf8Names(m_bankFolder, QStringLiteral("*.rgt"), true)) {
        const QString relative = name.mid(listedBase.size());
        if (relative.contains(QLatin1String(kDeletedFolder))
            || (!c.foreign && relative.contains(QLatin1String(kForeignFolder))))
            continue;
        m_notUtf8Names << shownBelow(m_bankFolder, name);
        m_log.line(CreateDbLog::notUtf8NameLine(m_notUtf8Names.last()));
    }
    if (!banksInSubFolders(bankFiles, m_bankFolder, c.foreign))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2275"), c.bankFolder));
    QString nested;
    if (!FindNestedBankFolder(nested, m_bankFolder)) {
        m_flags.CreateDbFromBankCheck = false;
        m_flags.RenamedFilesPending = false;
        return refuse(foundation::UserMessage::alert(QStringLiteral("2277"), nested));
    }

    foundation::CreateOldTagDirs(m_settings);
    m_settings.setup.dbFolder = m_settings.setup.dbFolder.trimmed();
    m_dbFolder = cleanedFolder(m_settings.setup.dbFolder);
    m_flags.SyncOrCreateActive = true;

    m_ui.setCurrentText(QStringLiteral("Create the database"));
    if (!letEventsRun())
        return refuse({});
    QString directFile;
    if (!listBanks(std::move(bankFiles), &directFile))
        return refuse(foundation::UserMessage::alert(QStringLiteral("2278"), directFile, c.bankFolder));
    m_ui.setProgressVisible(true);
    m_ui.setStepLabel(QStringLiteral("Read file: "));
    m_ui.setProgressMaximum(int(m_banks.size()) - 1);
    if (m_banks.isEmpty())
        return refuse(foundation::UserMessage::alert(QStringLiteral("2437")));

    if (!buildTables())
        return m_stoppedByExit ? refuse({}) : Outcome::Failed;
    m_errorCount = m_log.ErrorCount();
    if (!m_log.close())
        m_ui.showWarningNote(QStringLiteral("Error writing log file ") + logPath + QStringLiteral(": ")
                             + m_log.errorString());
    if (QString reason; !swapTables(&reason))
        return fail(reason);
    // The tables now list the banks as they are on disk.
    clearSongTablesStale(m_dbFolder);
    m_settings.FnrCounter = m_fnrCounter;

    m_ui.setCurrentText({});
    if (m_errorCount > 0)
        m_ui.show(foundation::UserMessage::alert(QStringLiteral("2283"), logPath));
    if (!m_fnrOrphans.movedToPool.isEmpty())
        m_ui.show(fnrFilesToPoolNote(m_fnrOrphans, m_bankFolder, logPath));
    if (!m_notUtf8Names.isEmpty())
        m_ui.show(foundation::UserMessage::note(QStringLiteral("2469"), namedInNote(m_notUtf8Names),
                                                QDir::toNativeSeparators(logPath)));
    m_ui.setProgressVisible(false);
    const bool asked = m_flags.ImportRebuildDatabase || m_flags.CreateDbFromBankCheck || m_flags.RenamedFilesPending
                       || m_flags.CompletingStoppedChange;
    if (!asked && m_ui.askYesNo(createQuestion("2426"))) {
        if (!CheckPlaylistsAfterBuild(m_playlists, m_bankFolder, m_ui, &m_pacedPump) && m_settings.setup.beep)
            m_ui.beep();
    }
    m_flags.CreateDbFromBankCheck = false;
    m_flags.RenamedFilesPending = false;
    m_flags.ImportRebuildDatabase = false;
    m_flags.CompletingStoppedChange = false;
    if (m_limitWarned)
        m_ui.show(foundation::UserMessage::alert(QStringLiteral("2284")));
    m_host.writeSettings();
    m_host.SaveTagList(m_tagList);
    foundation::releaseBusyName(m_flags.ActiveFunctionName, kBusyName);
    QFile marker(m_programDir + QLatin1String(foundation::kRestartMarker));
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
    // The lock ends with the build: a restart that does not come (the exit
    // refused, or a program kept running) must not leave every button off.
    m_host.unlockMainWindow(m_flags);
    m_host.runExit();
    return Outcome::Completed;
}

bool CreateDatabase::buildTables()
{
    const foundation::SetupValues& c = m_settings.setup;
    const QString regsPath = m_dbFolder + QLatin1Char('/') + QLatin1String(kRegsFileName) + QLatin1String(kBuildSuffix);
    const QString regsiPath = m_dbFolder + QLatin1Char('/') + QLatin1String(kRegsiFileName) + QLatin1String(kBuildSuffix);
    // The tables are new files beside the old ones that nobody else reads
    // yet: they need no row-by-row write-through.
    NewTable regs(regsPath, regsFields(), m_tuning.bulkWrites);
    NewTable regsi(regsiPath, regsiFields(), m_tuning.bulkWrites);
    if (!regs.open() || !regsi.open()) {
        fail(regs.errorString() + regsi.errorString());
        return false;
    }
    const RegsFields r(regs);
    const int iREG = regsi.fieldIndex("REG"), iNR = regsi.fieldIndex("NR"), iSNR = regsi.fieldIndex("SNR");
    const QList<int> iNames = regsi.fieldIndexes(bank::nameFieldsOf(bank::bankRowNameValues({}, {}, {}, {})));

    const QString modelName = bank::GetWorkstationModelName(c.keyboardType);
    const QString pdfFolder = cleanedFolder(c.pdfFolder);
    const QSet<QString> pdfFiles = folderFileNames(pdfFolder);
    const QSet<QString> docFiles = folderFileNames(cleanedFolder(c.docFolder));
    // Empty folders are common and need no case folding per memory.
    const auto inPdf = [&](const QString& name) { return !pdfFiles.isEmpty() && pdfFiles.contains(name.toCaseFolded()); };
    const auto inDoc = [&](const QString& name) { return !docFiles.isEmpty() && docFiles.contains(name.toCaseFolded()); };
    const QString docExt = m_settings.DocumentExtension;
    const bool simplyFileMode = QFileInfo::exists(m_programDir + QStringLiteral("SimplyFile.txt"));
    const int channel = c.fnrChannel;

    const OldTagFiles oldTagNames(m_bankFolder, oldTagFolder(m_settings));
    const ListedOldTagFiles oldTags(oldTagNames, m_bankFolder, oldTagFolder(m_settings));

    const QString base = m_bankFolder + QLatin1Char('/');

    // What a bank gives without touching the build's state: its names, its
    // tag words and its FNR link numbers. Read on worker threads; everything
    // that depends on the banks before it (tag numbers, the FNR counter, log,
    // progress, rows) stays in bank order below.
    struct MemoryRow {
        QByteArray name; // up to its first dot
        QByteArray droppedTail; // the end of a name cut inside a character
        bool special = false;
        QByteArray pdf, txt;
        int fnr = kNoFnrNumber;
    };
    struct ReadBank {
        QString bankFile, subDir;
        bank::BankNamesScan names;
        int bankFnr = kNoFnrNumber;
        QList<MemoryRow> memories;
    };
    // A memory's row values that depend on nothing but its name and the
    // folders' files.
    const auto memoryRow = [&](const bank::MemoryNameEntry& entry) {
        MemoryRow row;
        QByteArray name = entry.name;
        while (name.startsWith(' '))
            name.remove(0, 1);
        // The table holds UTF-8: a name that is UTF-8 by the code page the
        // bank's model keeps is taken as it stands, any other is converted.
        // A UTF-8 name cut inside its last character loses the broken end.
        if (platform::isUtf8Text(name, entry.kept))
            row.droppedTail = name.right(platform::utf8CutTail(name, entry.kept));
        name = bank::ConvertNameEncoding(name, true, entry.kept);
        row.special = name.contains("NewRegist") || name.contains("CallPages");
        const qsizetype dot = name.indexOf('.');
        if (dot >= 0)
            name.truncate(dot);
        row.pdf = "Not set";
        row.txt = "Not set";
        if (name != "NewRegist" && (!pdfFiles.isEmpty() || !docFiles.isEmpty())) {
            QString n = platform::fromUtf8OrCp1252(name).trimmed();
            n = n.section(QLatin1Char('+'), 0, 0).section(QLatin1Char('.'), 0, 0);
            if (inPdf(n + QStringLiteral(".pdf")))
                row.pdf = utf8(n + QStringLiteral(".pdf"));
            else if (inPdf(n + QStringLiteral(".bok")))
                row.pdf = utf8(n + QStringLiteral(".bok"));
            if (inDoc(n + QLatin1Char('.') + docExt))
                row.txt = utf8(n + QLatin1Char('.') + docExt);
        }
        row.name = name;
        return row;
    };
    const QStringList banks = m_banks;
    const QString bankFolder = m_bankFolder;
    const QSet<QString> fnrFiles = fnrLinkFiles(bankFolder);
    const auto readFnr = [&](const QString& subDir, const QString& bankFile, int memory, int& highest) {
        if (fnrFiles.isEmpty() || !fnrFiles.contains(subDir + QLatin1Char('/') + fnrLinkFileName(bankFile, memory)))
            return kNoFnrNumber;
        return ReadFnrMidiNumber(bankFolder, subDir, bankFile, kFnrMode, memory, channel, highest);
    };
    const auto readBank = [&banks, &base, &modelName, &oldTags, &memoryRow, &readFnr](qsizetype index) {
        ReadBank read;
        const QString& path = banks.at(index);
        const QString relative = QDir::cleanPath(path).mid(base.size());
        const QFileInfo relativeInfo(relative);
        read.bankFile = relativeInfo.fileName();
        read.subDir = relativeInfo.path();
        const QString& bankFile = read.bankFile;
        const QString& subDir = read.subDir;
        read.names = bank::ScanBankNamesAndTags(path, true, modelName, &oldTags);
        int highest = 0;
        read.bankFnr = readFnr(subDir, bankFile, 0, highest);
        for (const bank::MemoryNameEntry& entry : read.names.result.memoryNames) {
            MemoryRow row = memoryRow(entry);
            row.fnr = readFnr(subDir, bankFile, entry.number, highest);
            read.memories << row;
        }
        return read;
    };
    const int threads = m_tuning.threads > 0 ? m_tuning.threads : OrderedWork<ReadBank>::defaultThreads();
    OrderedWork<ReadBank> reader(banks.size(), threads, readBank);
    const auto countFnr = [this](int number) {
        if (number != kNoFnrNumber && number > m_fnrCounter)
            m_fnrCounter = number;
    };

    int SongCounter = 0;
    int FolderCount = 0;
    QString PreviousSubDir;
    QSet<QString> foldersLogged;
    bool tableError = false;
    const auto post = [&](NewTable& t) {
        if (!t.post())
            tableError = true;
    };

    for (qsizetype index = 0; index < m_banks.size() && !tableError; ++index) {
        if (!letEventsRun())
            break;
        const QString& path = m_banks.at(index);
        ReadBank read = reader.take(index);
        const QString& bankFile = read.bankFile;
        const QString& subDir = read.subDir;
        m_ui.setCurrentText(QLatin1Char('\\') + subDir + QLatin1Char('\\') + bankFile);
        const int bankSnr = ++SongCounter;

        if (iconDotMissing(path))
            m_log.line(CreateDbLog::wrongIconLine(subDir, bankFile));
        const QString linkBase = bankLinkBase(bankFile);

        if (subDir != PreviousSubDir) {
            checkFolderLimit(PreviousSubDir, FolderCount, modelName);
            FolderCount = 1;
        } else {
            ++FolderCount;
            if (subDir != QLatin1String(kForeignFolder))
                m_warnBankName = bankFile;
        }

        const bank::BankNamesAndTags names = bank::NumberScannedTags(std::move(read.names), &m_tagList, false);
        const QByteArray bsnr = sixDigits(bankSnr);
        const QByteArray subDirBytes = utf8(subDir);
        const QByteArray bankBytes = utf8(bankFile);
        const QByteArray nr = QByteArray::number(FolderCount);
        const int bankFnr = read.bankFnr;
        countFnr(bankFnr);
        bool BankHasFnr = bankFnr != kNoFnrNumber;

        QString pdf = QStringLiteral("Not set");
        const QString book = linkBase + QStringLiteral("bok");
        const QString pdfName = linkBase + QStringLiteral("pdf");
        if (inPdf(book))
            pdf = book;
        else if (inPdf(pdfName))
            pdf = pdfName;
        else if (simplyFileMode) {
            const QString simply = linkBase.chopped(linkBase.endsWith(QLatin1Char('.')) ? 1 : 0)
                                   + QStringLiteral("..pdf");
            if (inPdf(simply))
                pdf = simply;
        }
        const QString txtName = linkBase + docExt;
        const QString txt = inDoc(txtName) ? txtName : QStringLiteral("Not set");

        // A folder's name is the folder's problem: said once, not again for
        // each of its banks.
        if (!foldersLogged.contains(subDir)) {
            foldersLogged.insert(subDir);
            if (subDir.size() >= 21)
                m_log.line(CreateDbLog::subDirTooLongLine(subDir));
            else if (subDirBytes.size() > kSubDirWidth)
                m_log.line(CreateDbLog::subDirTooLongForFieldLine(subDir, int(subDirBytes.size()),
                                                                   keptInField(subDirBytes, kSubDirWidth)));
        }
        const qsizetype firstDot = bankFile.indexOf(QLatin1Char('.'));
        const int nameLength = int(firstDot < 0 ? bankFile.size() : firstDot);
        if (nameLength >= 39)
            m_log.line(CreateDbLog::bankNameTooLongLine(nameLength, subDir, bankFile));
        // The table keeps what fits and a key of each cut name, which tells
        // the row's bank from others that agree up to the cut (bankOfRow);
        // the log says what the grid shows.
        if (bankBytes.size() > kBankWidth)
            m_log.line(CreateDbLog::bankFileTooLongForFieldLine(int(bankBytes.size()),
                                                                keptInField(bankBytes, kBankWidth), subDir, bankFile));

        if (!names.complete)
            m_log.line(CreateDbLog::incompleteBankLine(subDir, bankFile));
        for (int memory : names.unreadMemories)
            m_log.line(CreateDbLog::unreadMemoryLine(memory, subDir, bankFile));
        QByteArray mk = " ";
        if (names.memoryNames.isEmpty()) {
            // Memories that could not be read are still the user's work: only
            // a bank without any memory makes way for the default bank.
            const bool unread = !names.unreadMemories.isEmpty();
            if (unread || !replaceWithDefaultBank(path, subDir, bankFile)) {
                mk = "*";
                if (!unread)
                    m_log.line(CreateDbLog::noMemoryLine(subDir, bankFile));
            }
        }

        const QList<bank::FieldValue> bankNames = bank::bankRowNameValues(subDir, bankFile, pdf, txt);
        regsi.newRow();
        regsi.setValue(iREG, kRegBank);
        regsi.setValues(iNames, bankNames);
        regsi.setValue(iNR, nr);
        regsi.setValue(iSNR, bsnr);
        post(regsi);

        regs.newRow();
        regs.setValue(r.REG, kRegBank);
        regs.setValue(r.MEM, names.memoryNames.isEmpty() ? QByteArray("1")
                                                      : QByteArray::number(names.memoryNames.first().number));
        regs.setValues(r.bankNames, bankNames);
        regs.setValue(r.FNR, BankHasFnr ? QByteArray::number(bankFnr) : QByteArray());
        regs.setValue(r.SNR, QByteArray::number(bankSnr));
        regs.setValue(r.NR, nr);
        regs.setValue(r.MK, mk);
        regs.setValue(r.GEN1, BuildTagField(names.TagText));
        regs.setValue(r.BSNR, bsnr);
        post(regs);
        PreviousSubDir = subDir;
        m_ui.setProgressPosition(int(index));

        for (qsizetype m = 0; m < names.memoryNames.size(); ++m) {
            const bank::MemoryNameEntry& entry = names.memoryNames.at(m);
            const MemoryRow& row = read.memories.at(m);
            if (!letEventsRun())
                break;
            const QByteArray& name = row.name;
            if (name.size() > kBankWidth)
                m_log.line(CreateDbLog::memoryNameTooLongForFieldLine(entry.number, int(name.size()),
                                                                      keptInField(name, kBankWidth), subDir, bankFile));
            if (!row.droppedTail.isEmpty())
                m_log.line(CreateDbLog::cutNameLine(entry.number, QString::fromLatin1(row.droppedTail.toHex(' ').toUpper()),
                                                    subDir, bankFile));

            QByteArray fnr;
            const int memFnr = row.fnr;
            countFnr(memFnr);
            if (memFnr != kNoFnrNumber)
                fnr = QByteArray::number(memFnr);
            if (BankHasFnr) {
                fnr = " -----";
                BankHasFnr = false;
            }

            regs.newRow();
            regs.setValue(r.REG, row.special ? kRegNewRegist : kRegMemory);
            regs.setValue(r.MEM, QByteArray::number(entry.number));
            regs.setValues(r.memoryNames, bank::memoryRowNameValues(subDir, name, row.pdf, row.txt));
            regs.setValue(r.FNR, fnr);
            regs.setValue(r.SNR, QByteArray::number(++SongCounter));
            regs.setValue(r.NR, nr);
            regs.setValue(r.BSNR, bsnr);
            post(regs);
        }
    }
    if (m_stoppedByExit)
        return false; // the caller refuses: the build files go, the old tables stay
    if (tableError) {
        fail(regs.errorString() + regsi.errorString());
        return false;
    }
    if (!regs.finish() || !regsi.finish()) {
        fail(regs.errorString() + regsi.errorString());
        return false;
    }
    // The last folder has no follower to trigger its check.
    checkFolderLimit(PreviousSubDir, FolderCount, modelName);

    const bool newFormat = isNewFormatSetupModel(modelName);
    const bool quiet = m_flags.ImportRebuildDatabase || m_flags.CreateDbFromBankCheck || m_flags.RenamedFilesPending
                       || m_flags.CompletingStoppedChange;
    if (newFormat || (!quiet && m_ui.askYesNo(createQuestion("2435"))))
        runOldTagFilePass(oldTagFolder(m_settings), m_bankFolder, m_banks, c.foreign);
    const FnrLinkCheckPlaces places{m_bankFolder, m_programDir + QLatin1String(kMidiPagePool), c.fnrChannel, c.foreign,
                                    m_settings.LanguageToggleCaption == QLatin1String("German")};
    m_fnrOrphans = runFnrLinkCheck(regsPath, regs.rowCount(), m_midiFiles, places, m_ui, &m_pacedPump);
    // A moved file is nothing for the user to mend: the log and the end note
    // name it, and the "problems" alert does not count it.
    for (const FnrOrphans::Moved& moved : std::as_const(m_fnrOrphans.movedToPool))
        m_log.info(CreateDbLog::fnrFileToPoolLine(shownBelow(m_bankFolder, moved.from), QDir::toNativeSeparators(moved.to)));
    // One whose number the pool holds already is left; two files of one
    // number are for the user to sort out.
    for (const FnrOrphans::Left& left : std::as_const(m_fnrOrphans.left))
        m_log.line(CreateDbLog::fnrFileLeftLine(shownBelow(m_bankFolder, left.file), left.reason));
    // A pool file's number is in use: no new file may get it.
    m_fnrCounter = std::max(m_fnrCounter, m_fnrOrphans.highestNumber);
    return true;
}

} // namespace brenkolt::songdb
