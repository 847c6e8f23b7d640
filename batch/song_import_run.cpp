#include "batch/song_import_run.h"

#include "bank/bank_of_row.h"

#include "bank/bank_format.h"
#include "bank/chunk_writers.h"
#include "bank/song_link_queries.h"
#include "batch/bank_buffer.h"
#include "platform/codepage/codepage.h"
#include "platform/codepage/umlauts.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <exception>

namespace brenkolt::batch {

SongImporter::SongImporter(platform::dbf::Table& songTable, bank::BankAnalyzer& analyzer,
                           bank::AnalyzerSettings analysis, SongImportMainWindow& main, SongLinkServices services)
    : m_table(songTable), m_analyzer(analyzer), m_analysis(std::move(analysis)), m_main(main),
      m_services(std::move(services))
{
    m_analysis.CompactLayout = false; // the link lists are what the rules read
}

QString SongImporter::field(const char* name) const
{
    return platform::fromUtf8OrCp1252(m_table.value(name)).trimmed();
}

void SongImporter::analyze(const QString& bankPath)
{
    try {
        m_analyzer.AnalyzeBankFile(bankPath, 0, m_analysis);
    } catch (const std::exception&) {
        m_analyzer.state() = {}; // an unreadable bank offers no memory to link into
    }
}

namespace {

QByteArray bankBytes(const QString& bankPath)
{
    QFile file(bankPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(bank::kMaxBankSize + 1);
}

} // namespace

void SongImporter::ImportSongsForBank(const SongImportSettings& s)
{
    const bool bankRow = field("REG") == QLatin1String("BF");
    const bool skipFnr = !field("FNR").isEmpty() && s.mode == SongImportMode::FnrMidi && s.oneFnrPerBank;
    if (!bankRow)
        return;
    bool numbered = false;
    const int snr = field("SNR").toInt(&numbered, 10);
    if (!numbered) {
        // A damaged row is passed over and named; the other banks still get linked.
        const bank::RowBank named = bank::bankOfRow(s.bankFolder, m_table);
        unnumberedBanks << (named.known() ? named.subDir + QLatin1Char('/') + named.bank
                                          : named.storedSubDir + QLatin1Char('/') + named.storedBank);
        return;
    }
    const auto progress = [&] {
        m_main.runPending();
        m_main.setProgress(snr);
    };
    if (skipFnr) {
        progress();
        return;
    }
    // The table keeps long names cut: the songs are looked for under the
    // real folder and bank names and linked into the real file; a bank the
    // table cannot tell is left alone and said at the end.
    const bank::RowBank real = bank::bankOfRow(s.bankFolder, m_table);
    if (!real.known()) {
        if (untoldBank.isEmpty())
            untoldBank = bank::unknownBankMessage(real);
        progress();
        return;
    }
    const QString subDir = real.subDir;
    const QString bankName = real.bank;
    const QString bankPath = QDir::fromNativeSeparators(real.path);
    m_main.showCurrentBank(QLatin1Char('\\') + subDir + QLatin1Char('\\') + bankName);
    // A run killed while it wrote a bank left its temporary beside it.
    const QString bankDir = QFileInfo(bankPath).path();
    if (!m_sweptFolders.contains(bankDir)) {
        m_sweptFolders.insert(bankDir);
        platform::removeSaveLeftovers(bankDir);
    }
    if (!QFileInfo(bankPath).isFile())
        return;
    analyze(bankPath);
    m_main.setMemoryCaption(QStringLiteral("Memory ") + m_analyzer.state().BankModelName);
    m_main.runPending();

    const ImportNameParts parts = importNameParts(bankName);
    QString LinkText;
    QString SongDir;
    switch (s.mode) {
    case SongImportMode::FnrMidi:
        CreateDatabaseAtEnd = true;
        LinkText = fnrLinkText(parts.Base, m_memory, m_autoMemory);
        SongDir = s.bankFolder + QLatin1Char('/') + subDir + QLatin1Char('/');
        break;
    case SongImportMode::SongMidi:
    case SongImportMode::SongMp3: {
        CreateDatabaseAtEnd = false;
        const bool midi = s.mode == SongImportMode::SongMidi;
        const QString folder = (midi ? s.midiFolder : s.audioFolder) + QLatin1Char('/') + subDir;
        SongDir = folder + QLatin1Char('/');
        const QString keyboard = midi ? s.keyboardMidiFolder : s.keyboardAudioFolder;
        if (isDifferentSongFile(s.differentFile))
            LinkText = keyboardLinkText(keyboard, subDir, QFileInfo(s.differentFile).fileName());
        else
            LinkText = keyboardLinkText(keyboard, subDir, findSongFile(s.mode, m_songFolders, folder, parts));
        break;
    }
    }

    if (songLinkFileName(LinkText).trimmed().isEmpty()) {
        // No song of the bank's name: nothing can be linked, and the end of
        // the run names the bank.
        tally.songsNotFound << subDir + QLatin1Char('/') + bankName;
        progress();
        return;
    }

    analyze(bankPath);
    bank::BankAnalysis state = m_analyzer.state();
    bool Skip = m_memory > 8 && !state.BankModelName.contains(QLatin1String("Genos"));
    bool Linked = false;
    if (!state.BankModelName.contains(s.setupModelName) && !s.allWorkstations) {
        progress();
        return;
    }
    const SongLinkBank linkBank{s.mode, state.BankModelName};
    const SongSlotFamily family = songSlotFamily(state.BankModelName);
    std::array<bool, 13> memories = state.AnalyzedMemories;
    bool present = memories[static_cast<std::size_t>(m_memory)];
    bool placeFnrFile = CreateDatabaseAtEnd;
    // Whether the bank changed is read from the file: the writers may refuse
    // or find nothing to do, and a run that wrote nothing rebuilds nothing.
    // A bank no writer is called for is not read again.
    const bool mayWrite = !Skip && (present || s.insertMissing);
    const QByteArray before = mayWrite ? bankBytes(bankPath) : QByteArray();
    if (!Skip && s.insertMissing && !present) {
        Linked = InsertMemoryAndLinkSong(m_services, linkBank, bankPath, LinkText, SongDir, m_memory, memories,
                                         ImportRebuildDatabase);
        if (family != SongSlotFamily::Other) {
            // A Genos or PSR-SX memory is inserted with empty song items and no
            // link: the slot rules below give it the song, as they do for a
            // memory the bank had.
            // The insertion placed the FNR file already.
            placeFnrFile = placeFnrFile && !Linked;
            analyze(bankPath);
            state = m_analyzer.state();
            Linked = false;
        }
        // The insertion counts the memory as there, also when the bank held a
        // block of that number the analysis does not list (one without its
        // settings item): the slot rules then give it the song items it lacks.
        present = memories[static_cast<std::size_t>(m_memory)];
    }
    if (!Skip && present && !Linked) {
        SlotMarkers markers;
        SongSlotOptions options;
        options.overwrite = s.overwrite;
        options.playerA = s.playerA;
        options.playerB = s.playerB;
        options.playersEnabled = s.playersEnabled;
        options.recordFnrEmpty = field("FNR").isEmpty();
        std::vector<int> slotIds;
        if (family != SongSlotFamily::Other) {
            markSlotsFromLinks(markers, state.lists.audioLinks + state.lists.midiLinks, m_memory, true);
            m_main.showMemoryGroup();
            slotIds = songSlotCandidates(family, s.mode, LinkText, markers, options);
        } else {
            markSlotsFromLinks(markers, state.lists.midiLinks, m_memory, false);
            SlotMarkers audio;
            markSlotsFromLinks(audio, state.lists.audioLinks, m_memory, false);
            markers.B = audio.B;
            slotIds = songSlotCandidates(family, s.mode, LinkText, markers, options);
        }
        for (int kind : slotIds) {
            if (Linked)
                break;
            Linked = LinkSongIntoMemory(m_services, linkBank, bankPath, LinkText, SongDir, m_memory, kind,
                                        placeFnrFile);
        }
    }
    if (mayWrite && bankBytes(bankPath) != before)
        tally.banksWritten = true;
    if (Linked) {
        ++tally.banksLinked;
    } else if (!Skip && s.insertMissing && !bank::MemoryInUse(bankPath, m_memory)) {
        tally.memoryUnused << subDir + QLatin1Char('/') + bankName;
    } else if (!memoryLinksSong(state.lists.midiLinks + state.lists.audioLinks, m_memory, LinkText)) {
        // The song is there, yet the memory took no link: the user learns
        // which banks, as a count of nought says nothing about why.
        tally.notLinked << subDir + QLatin1Char('/') + bankName;
    }
    analyze(bankPath);
    progress();
}

SongImporter::WalkResult SongImporter::Walk(const SongImportSettings& s)
{
    const bool songMode = s.mode != SongImportMode::FnrMidi;
    if (songMode && (s.mode == SongImportMode::SongMidi ? s.keyboardMidiFolder : s.keyboardAudioFolder).isEmpty())
        return WalkResult::NoKeyboardFolder;
    CreateDatabaseAtEnd = false;
    m_main.setLongJobRunning(true);
    ImportIdle = false;
    m_memory = s.memorySpin <= 0 ? 1 : s.memorySpin;
    m_autoMemory = s.memorySpin <= 0;
    m_songFolders = {};
    m_sweptFolders.clear();
    tally = {};

    const QByteArray savedFilter = m_table.filterText();
    const bool wasFiltered = m_table.isFiltered();
    m_table.setFiltered(false);
    m_main.startProgress(m_table.recordCount());
    const int savedRecord = m_table.RecNo();

    const QString scope = s.scope.trimmed();
    const QString scopeName = QFileInfo(QString(scope).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    const bool oneBank = scopeName.toUpper().contains(QLatin1String(".RGT"));
    QString oneFolder;
    if (oneBank) {
        const QString folderPart = QString(scope).replace(QLatin1Char('\\'), QLatin1Char('/')).section(
            QLatin1Char('/'), 0, -2);
        oneFolder = folderPart.section(QLatin1Char('/'), -1);
    }

    bool stopped = false;
    for (bool more = m_table.last(); more && !m_table.isEmpty(); more = m_table.prior()) {
        if (ImportIdle) {
            stopped = true;
            break;
        }
        m_main.setMemoryCaption(QStringLiteral("Memory"));
        const int row = m_table.RecNo();
        // A folder or bank is meant by its real name or by what the table
        // keeps of it.
        if (oneBank) {
            if (field("REG") == QLatin1String("BF") && bank::rowMeantBy(m_table, row, oneFolder, scopeName))
                ImportSongsForBank(s);
        } else if (!bank::rowMeantBy(m_table, row, QStringLiteral("_FOREIGN_"), {})
                   && (scope == QLatin1String("*") || bank::rowMeantBy(m_table, row, scope, {}))) {
            ImportSongsForBank(s);
        }
        m_table.setRecNo(row);
    }
    if (oneBank)
        m_table.setRecNo(savedRecord);
    m_table.setFilterText(savedFilter);
    static_cast<void>(wasFiltered);
    m_table.setFiltered(true); // the run always ends with the song table filtered
    m_main.setLongJobRunning(false);
    m_main.showCurrentBank({});
    ImportIdle = true;
    return stopped ? WalkResult::Stopped : WalkResult::Done;
}

} // namespace brenkolt::batch

namespace brenkolt::batch {

QString songBaseName(const QString& songPath) { return QFileInfo(songPath).completeBaseName(); }

QStringList keepSongsOfScope(const QStringList& songs, const QString& SongFolder, const QString& Scope)
{
    if (Scope.trimmed() == QLatin1String("*"))
        return songs;
    const QString wanted = QDir::cleanPath(SongFolder + QLatin1Char('/') + Scope);
    QStringList kept;
    for (const QString& song : songs) {
        if (QDir::cleanPath(QFileInfo(song).path()) == wanted)
            kept << song;
    }
    return kept;
}

QStringList songsDirectlyIn(const QStringList& songs, const QString& Folder)
{
    const QString folder = QDir::cleanPath(Folder).toUpper();
    QStringList found;
    for (const QString& song : songs) {
        if (QDir::cleanPath(QFileInfo(song).path()).toUpper() == folder)
            found << song;
    }
    return found;
}

QStringList songNamesTooLong(const QStringList& songs)
{
    QStringList found;
    for (const QString& song : songs) {
        QString name = songBaseName(song);
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            name = name.left(dot + 1);
        if (name.size() > 38)
            found << song;
    }
    return found;
}

QStringList songsWithoutTempo(const QStringList& songs)
{
    QStringList found;
    for (const QString& song : songs) {
        if (bank::GetMidiFileTempo(song) == 0)
            found << song;
    }
    return found;
}

QStringList songsInBankFolders(const QStringList& songs)
{
    QStringList found;
    for (const QString& song : songs) {
        if (song.toUpper().contains(QLatin1String(".RGT")))
            found << song;
    }
    return found;
}

namespace {
QString songImportKeyOf(const QString& name)
{
    return (platform::bankNamePart(name) + QLatin1Char('.')).toUpper();
}
} // namespace

// The names in a bank folder, in capitals, each folder listed once: a song
// folder of a thousand songs would otherwise list its bank folder once per
// song.
bool SongBankFolderNames::holds(const QString& folder, const QString& name)
{
    auto found = m_names.find(folder);
    if (found == m_names.end()) {
        QSet<QString> names;
        for (const QString& entry :
             QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            names.insert(entry.toUpper());
        found = m_names.insert(folder, names);
    }
    return found->contains(name.toUpper());
}

void SongBankFolderNames::add(const QString& folder, const QString& name)
{
    holds(folder, name);
    m_names[folder].insert(name.toUpper());
}

std::vector<NewSongBank> songsWithoutBank(const QStringList& songs, const QStringList& bankColumn,
                                          const QString& BankFolder)
{
    QSet<QString> keys;
    for (const QString& bankName : bankColumn)
        keys.insert(songImportKeyOf(bankName.trimmed()));
    SongBankFolderNames onDisk;
    std::vector<NewSongBank> out;
    for (qsizetype i = songs.size() - 1; i >= 0; --i) {
        NewSongBank b;
        b.songPath = songs.at(i);
        b.bank = songBaseName(b.songPath) + QStringLiteral(".rgt");
        b.subDir = QFileInfo(QFileInfo(b.songPath).path()).fileName();
        const QString key = songImportKeyOf(b.bank);
        if (keys.contains(key))
            continue;
        if (onDisk.holds(BankFolder + QLatin1Char('/') + b.subDir, b.bank))
            continue;
        keys.insert(key); // two songs of one name part get one bank
        out.push_back(b);
    }
    return out;
}

bool appendSongBankRecord(platform::dbf::Table& table, const NewSongBank& b)
{
    // The new row's own record number, as Create Database numbers its rows.
    const QByteArray snr = QByteArray::number(table.physicalRecordCount() + 1);
    if (!table.append())
        return false;
    const QByteArray bsnr = (QByteArray("000000") + snr.trimmed()).right(6);
    const std::pair<const char*, QByteArray> values[] = {{"MEM", "1"}, {"NR", "0"},       {"REG", "BF"},
                                                         {"MK", " "},  {"GEN1", ";;;;;;"}, {"SNR", snr},
                                                         {"BSNR", bsnr}};
    for (const auto& [name, value] : values)
        table.setValue(name, value);
    // The names as the table keeps them, cut at a whole character beside the
    // keys of the whole names.
    const QString notSet = QString::fromLatin1(bank::kLinkNotSet);
    bank::setBankRowNames(table, b.subDir, b.bank);
    bank::setLinkOfRow(table, bank::LinkField::Score, notSet);
    bank::setLinkOfRow(table, bank::LinkField::Text, notSet);
    return table.post();
}

} // namespace brenkolt::batch

namespace brenkolt::batch {

QStringList bankColumnOf(const platform::dbf::Table& table)
{
    QStringList column;
    const int count = table.physicalRecordCount();
    column.reserve(count);
    for (int recNo = 1; recNo <= count; ++recNo) {
        if (!table.isDeleted(recNo))
            column << bank::registrationNameOfRow(table, recNo);
    }
    return column;
}

CreateSongBanksResult CreateSongBanks(platform::dbf::Table& table, const std::vector<NewSongBank>& banks,
                                      const QString& BankFolder, const QString& DefaultBankPath, int memorySpin,
                                      const std::function<void(const QString& bankPath, int target)>& moveMemory,
                                      QStringList* created)
{
    if (banks.empty())
        return CreateSongBanksResult::Done;
    QFile source(DefaultBankPath);
    if (!QFileInfo(DefaultBankPath).isFile() || !source.open(QIODevice::ReadOnly))
        return CreateSongBanksResult::NoDefaultBank;
    const QByteArray bytes = source.read(bank::kMaxBankSize + 1);
    if (bytes.size() > bank::kMaxBankSize || !walkEndsAtEndMarker(bytes, bytes.size()))
        return CreateSongBanksResult::NoDefaultBank;
    SongBankFolderNames onDisk;
    for (const NewSongBank& b : banks) {
        const QString folder = BankFolder + QLatin1Char('/') + b.subDir;
        const QString target = folder + QLatin1Char('/') + b.bank;
        if (onDisk.holds(folder, b.bank))
            continue;
        if (!QDir().mkpath(folder))
            continue;
        // The copy is written beside the bank under a name of its own and
        // then renamed, which refuses a file that appeared meanwhile; only
        // then does the table learn of the bank.
        const QString temporary =
            folder + QStringLiteral("/.brk-new-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp");
        QFile copy(temporary);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const bool written = copy.write(bytes) == bytes.size() && copy.flush();
        copy.close();
        if (!written || !QFile::rename(temporary, target)) {
            QFile::remove(temporary);
            continue;
        }
        onDisk.add(folder, b.bank);
        appendSongBankRecord(table, b);
        if (created)
            *created << target;
        if (memorySpin > 1 && moveMemory)
            moveMemory(target, memorySpin);
    }
    return CreateSongBanksResult::Done;
}

} // namespace brenkolt::batch
