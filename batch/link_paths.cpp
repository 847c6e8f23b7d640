// "Change directory entries": path routines and the link rewrite run.

#include "batch/link_paths.h"

#include "bank/bank_of_row.h"

#include "bank/bank_analyzer.h"
#include "foundation/text_cuts.h"
#include "platform/dbf/table.h"

namespace brenkolt::batch {

namespace {

// The directory part of a path, with its trailing separator ("I:/SONGS/"
// of "I:/SONGS/Angel.mid"); a drive alone counts as a directory.
qsizetype linkNameStart(const QString& path)
{
    for (qsizetype i = path.size(); i > 0; --i) {
        const QChar c = path.at(i - 1);
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return i;
    }
    return 0;
}

QString linkDirectory(const QString& path)
{
    return path.left(linkNameStart(path));
}

QString linkFileName(const QString& path)
{
    return path.mid(linkNameStart(path));
}

// The drive's first three characters replaced wherever they occur, as the
// drive changes do it.
QString replaceDrive(QString text, const QString& with)
{
    const QString drive = text.left(3);
    if (!drive.isEmpty())
        text.replace(drive, with);
    return text;
}

struct LinkPass {
    int linkType;         // the check box's type number
    QChar test;           // 'M', 'A': song file; 'P', 'T', 'S', 'L': name test; 'V': voice; ' ': none
    QChar changeKind;
    QChar deleteKind;
    int folder;           // index into the workstation folders, -1 for none
    bool withoutBrackets; // built-in entries ("[") are not taken
};

// The thirteen passes in the order they run for a bank.
constexpr int kVoiceFolder = -2;
const std::array<LinkPass, kLinkPassCount + 1> kPasses = {{
    {},
    {1, QLatin1Char('M'), QLatin1Char('B'), QLatin1Char('M'), 0, false},
    {1, QLatin1Char('M'), QLatin1Char('B'), QLatin1Char('M'), 0, false},
    {2, QLatin1Char('A'), QLatin1Char('C'), QLatin1Char('A'), 1, false},
    {2, QLatin1Char('A'), QLatin1Char('C'), QLatin1Char('A'), 1, false},
    {3, QLatin1Char(' '), QLatin1Char('D'), QLatin1Char('S'), 2, true},
    {4, QLatin1Char('P'), QLatin1Char('E'), QLatin1Char('P'), 3, true},
    {5, QLatin1Char('T'), QLatin1Char('F'), QLatin1Char('T'), 4, true},
    {6, QLatin1Char('V'), QLatin1Char('V'), QLatin1Char('X'), kVoiceFolder, false},
    {7, QLatin1Char('V'), QLatin1Char('V'), QLatin1Char('X'), kVoiceFolder, false},
    {8, QLatin1Char('V'), QLatin1Char('V'), QLatin1Char('X'), kVoiceFolder, false},
    {9, QLatin1Char('V'), QLatin1Char('V'), QLatin1Char('X'), kVoiceFolder, false},
    {11, QLatin1Char('S'), QLatin1Char('J'), QLatin1Char('I'), -1, false},
    {10, QLatin1Char('L'), QLatin1Char('K'), QLatin1Char('G'), -1, false},
}};

bool isVoicePass(int pass)
{
    return pass >= 8 && pass <= 11;
}

// The file-name tests of the multipad, text, MIDI-setting and chord-looper
// passes; the song and voice passes test elsewhere.
bool passesNameTest(QChar test, const QString& fileName)
{
    const QString name = fileName.toUpper();
    switch (test.unicode()) {
    case 'P':
        return name.contains(QLatin1String(".PAD")) || name.contains(QLatin1String(".PD2"));
    case 'T':
        return name.contains(QLatin1String(".TXT"));
    case 'S':
        return name.contains(QLatin1String(".MIS"));
    case 'L':
        return name.contains(QLatin1String(".CLB"));
    default:
        return true;
    }
}

// A voice line of the analysis ("3*Piano  (I:/Voice/Piano.VRM)") in the
// form of the other lists: memory, blank, path. The analysis puts the voice
// file's path behind the voice's name as "  (path)", or in place of a voice
// it does not know as "User:(path)"; the path runs to the line's last ")", so
// that a voice name or a file name with brackets of its own ("Piano (Bright).VRM")
// keeps its path whole.
QString voiceText(const QString& line)
{
    qsizetype split = line.indexOf(QLatin1Char('*'));
    if (split < 0)
        split = line.indexOf(QLatin1Char(' '));
    const QString memory = split < 0 ? line.trimmed() : line.left(split).trimmed();
    const QString description = split < 0 ? QString() : line.mid(split + 1).trimmed();
    qsizetype from = -1;
    for (const QLatin1String opening : {QLatin1String("User:("), QLatin1String("  (")}) {
        if (const qsizetype at = description.indexOf(opening); at >= 0) {
            from = at + opening.size();
            break;
        }
    }
    if (from < 0) {
        const qsizetype open = description.indexOf(QLatin1Char('('));
        if (open < 0)
            return {};
        from = open + 1;
    }
    const qsizetype close = description.lastIndexOf(QLatin1Char(')'));
    const QString path = close < from ? description.mid(from) : description.mid(from, close - from);
    return memory + QLatin1Char(' ') + path;
}

} // namespace

QString StripTrailingSlash(const QString& text)
{
    if (text.contains(QLatin1Char('/')) && text.endsWith(QLatin1Char('/')))
        return text.left(text.size() - 1);
    return text;
}

QString LastPathFolder(const QString& path)
{
    if (!path.contains(QLatin1Char('/')))
        return {};
    QString text = path;
    text.remove(QStringLiteral("//"));
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? text : text.mid(slash + 1);
}

std::optional<QString> MoveUpOneFolder(QString path)
{
    if (!path.contains(QLatin1Char(':')))
        return std::nullopt;
    path += QLatin1Char('/');
    if (path.contains(QLatin1Char('*')))
        return std::nullopt;
    const QString folder = LastPathFolder(path);
    path.replace(QLatin1Char('/') + folder + QLatin1Char('/'), QString());
    path.replace(QStringLiteral("//"), QStringLiteral("/"));
    if (path.size() < 4)
        return std::nullopt;
    return path;
}

void RemoveDuplicateItems(QStringList& items)
{
    for (qsizetype i = items.size() - 1; i >= 1; --i)
        if (items.at(i) == items.at(i - 1))
            items.removeAt(i);
    for (qsizetype i = items.size() - 1; i >= 1; --i)
        if (items.at(i).trimmed().isEmpty())
            items.removeAt(i);
}

QString ForwardSlashes(const QString& text)
{
    QString slashed = text.trimmed();
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return slashed;
}

QString NormaliseOldDirectory(const QString& text)
{
    QString dir = text.isEmpty() ? QStringLiteral("*") : text;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!dir.contains(QLatin1Char(':')))
        dir.insert(1, QLatin1Char(':'));
    if (!dir.contains(QLatin1String(":/")) && dir.size() > 1)
        dir.insert(2, QLatin1Char('/'));
    dir[0] = dir.at(0).toUpper();
    return dir;
}

QString NormaliseNewDirectory(const QString& text)
{
    QString dir = NormaliseOldDirectory(text);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

int deviceIndex(const char* letters, QChar letter)
{
    const QChar upper = letter.toUpper();
    for (int i = 0; letters[i] != '\0'; ++i)
        if (upper == QLatin1Char(letters[i]))
            return i;
    return kNoDevice;
}

QString applyDeviceLetter(const char* letters, int count, const QString& text, int choice)
{
    QString result = text;
    if (result.contains(QLatin1Char(':')) && choice >= 1 && choice <= count)
        result.replace(0, 2, QLatin1Char(letters[choice - 1]) + QStringLiteral(":"));
    return result.trimmed();
}

} // namespace

int OldDeviceIndex(QChar letter)
{
    return deviceIndex(kOldDeviceLetters, letter);
}

int NewDeviceIndex(QChar letter)
{
    return deviceIndex(kNewDeviceLetters, letter);
}

QString ApplyOldDeviceLetter(const QString& text, int choice)
{
    return applyDeviceLetter(kOldDeviceLetters, int(sizeof kOldDeviceLetters) - 1, text, choice);
}

QString ApplyNewDeviceLetter(const QString& text, int choice)
{
    if (text.size() <= 1)
        return text;
    return applyDeviceLetter(kNewDeviceLetters, int(sizeof kNewDeviceLetters) - 1, text, choice);
}

std::optional<LinkTypeState> SelectLinkType(int kind, bool onlyNewDrive)
{
    if (onlyNewDrive)
        return std::nullopt;
    LinkTypeState state;
    if (kind > 9)
        state.subfoldersCleared = true;
    else
        state.subfoldersEnabled = true;
    state.voiceRootEnabled = kind >= 6 && kind <= 9;
    for (int type = 1; type <= kLinkTypeCount; ++type)
        state.checked[size_t(type)] = type == kind;
    return state;
}

bool IsSongFileOfKind(const QString& text, QChar kind)
{
    const QString upper = text.toUpper();
    if (kind == QLatin1Char('A'))
        return upper.contains(QLatin1String(".MP3")) || upper.contains(QLatin1String(".WAV"));
    if (kind == QLatin1Char('M'))
        return (upper.contains(QLatin1String(".MID")) || upper.contains(QLatin1String(".KAR")))
            && !upper.contains(QLatin1String("S835.MID"));
    return false;
}

std::optional<FolderMismatch> CheckOldDirAgainstFolders(const QString& oldDirectory,
                                                        const WorkstationFolders& folders,
                                                        const std::array<bool, 5>& ticked)
{
    QString dir = oldDirectory.trimmed();
    if (dir.size() < 4)
        return std::nullopt;
    dir = dir.mid(1).replace(QLatin1Char('\\'), QLatin1Char('/')).toUpper();
    static const std::array<const char*, 5> names = {"MIDI", "Audio", "Style", "MultiPad", "Text"};
    std::optional<size_t> failing;
    for (size_t i = 0; i < folders.size(); ++i) {
        QString form = folders.at(i).toUpper() + QLatin1Char('/');
        form.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (ticked.at(i) && !form.contains(dir))
            failing = i;
    }
    if (!failing)
        return std::nullopt;
    QString folder = folders.at(*failing);
    if (folder.size() > 1)
        folder.remove(0, 1);
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return FolderMismatch{QString::fromLatin1(names.at(*failing)), folder};
}

bool LinkPassRuns(int pass, const LinkRewriteOptions& options, const QString& bankModelName)
{
    if (pass < 1 || pass > kLinkPassCount || !options.linkTypes.at(size_t(kPasses.at(size_t(pass)).linkType)))
        return false;
    if (pass == 2)
        return bankModelName.contains(QLatin1String("Genos"));
    if (pass == 3)
        return bankModelName.contains(QLatin1String("Genos")) || bankModelName.contains(QLatin1String("-SX"));
    return true;
}

QStringList LinkPassTexts(int pass, const bank::AnalysisLists& lists)
{
    const QStringList* source = nullptr;
    switch (pass) {
    case 1:
    case 3: source = &lists.midiLinks; break;
    case 2:
    case 4: source = &lists.audioLinks; break;
    case 5: source = &lists.styleLinks; break;
    case 6: source = &lists.multiPadLinks; break;
    case 7: source = &lists.textLinks; break;
    case 8: source = &lists.voicesLeft; break;
    case 9: source = &lists.voicesRight1; break;
    case 10: source = &lists.voicesRight2; break;
    case 11: source = &lists.voicesRight3; break;
    case 12: source = &lists.midiSettingLinks; break;
    case 13: source = &lists.chordLooperLinks; break;
    default: return {};
    }
    const bool withoutBrackets = kPasses.at(size_t(pass)).withoutBrackets;
    QStringList texts;
    for (const QString& line : *source) {
        if (withoutBrackets && line.contains(QLatin1Char('[')))
            continue;
        // Whole, however long: a link cut to a length would lose its
        // extension or its name and never match the link in the bank.
        texts << (isVoicePass(pass) ? voiceText(line) : line);
    }
    return texts;
}

std::optional<LinkHandOver> DecideLinkHandOver(int pass, const QString& passText, const LinkRewriteOptions& options)
{
    if (pass < 1 || pass > kLinkPassCount)
        return std::nullopt;
    const LinkPass& rule = kPasses.at(size_t(pass));
    const bool voice = isVoicePass(pass);
    // Voice texts come as memory and path already (LinkPassTexts), for all
    // four parts alike.
    const QString& text = passText;

    // The match: an empty old directory stands for links without a folder.
    const QString search = options.oldLinkDir.toUpper();
    const bool matches = (!search.isEmpty() && text.toUpper().contains(search))
        || (search.isEmpty() && !text.contains(QLatin1Char(':')) && !text.contains(QLatin1Char('/')))
        || options.oldLinkDir == QLatin1String("*") || options.onlyNewDrive;
    if (!matches || text.trimmed().isEmpty())
        return std::nullopt;
    if (pass <= 4 && !IsSongFileOfKind(text, rule.test))
        return std::nullopt;

    // The memory number, then the path from the third character on.
    qsizetype memoryEnd = text.indexOf(QLatin1Char(' '));
    if (voice && text.contains(QLatin1Char('*')))
        memoryEnd = text.indexOf(QLatin1Char('*'));
    bool number = false;
    const int memory = memoryEnd < 0 ? 0 : text.left(memoryEnd).trimmed().toInt(&number);
    if (!number)
        return std::nullopt; // a line without a readable memory is skipped
    const QString path = text.mid(2).trimmed();
    const QString linkFolder = pass <= 11 ? StripTrailingSlash(linkDirectory(path)) : QString();

    QString oldDir = options.oldLinkDir;
    if ((pass == 1 || pass == 4) && !path.contains(QLatin1Char(':')))
        oldDir.clear();
    if (oldDir == QLatin1String("*"))
        oldDir = linkDirectory(path);
    LinkHandOver link;
    link.fileName = linkFileName(path);
    link.memory = memory;
    QString newDir = options.newLinkDir;
    if (options.onlyNewDrive) {
        oldDir = linkDirectory(path);
        newDir = replaceDrive(oldDir, options.newLinkDir.left(3));
    }
    if (options.expansionPack && newDir.toUpper().contains(QLatin1String("/EXPANSION/")))
        newDir = replaceDrive(newDir, options.expansionDrive + QStringLiteral(":/"));

    bool kindTest = true;
    if (voice)
        kindTest = oldDir.contains(QLatin1String(":/"));
    else if (pass >= 5)
        kindTest = passesNameTest(rule.test, link.fileName);
    QChar kind = QLatin1Char(' ');
    if (kindTest) {
        if (newDir == QLatin1String("***")) {
            newDir.clear();
            kind = rule.deleteKind;
        } else {
            kind = rule.changeKind;
        }
    }

    if (options.includingSubfolders && pass <= 11) {
        const bool deeper = voice ? !linkFolder.isEmpty()
                                  : linkFolder.size() > options.workstation.at(size_t(rule.folder)).size();
        if (deeper) {
            const QString name = LastPathFolder(linkFolder);
            newDir = StripTrailingSlash(newDir);
            if (!newDir.endsWith(name))
                newDir += QLatin1Char('/') + name;
            if (pass != 2 || linkFolder.contains(oldDir))
                oldDir = linkFolder;
        }
    }

    link.newDir = newDir;
    link.oldDir = oldDir;
    link.kind = kind;
    const bool differs = newDir != oldDir;
    if (options.expansionPack && !voice)
        return link;
    if (kind != QLatin1Char(' ') && differs && !oldDir.toUpper().contains(QLatin1String(":/EXPANSION/")))
        return link;
    if (options.expansionPack && voice && kind != QLatin1Char(' ') && differs)
        return link;
    return std::nullopt;
}

// --- the run -----------------------------------------------------------------------

LinkPathRewriter::LinkPathRewriter(platform::dbf::Table& songTable, bank::BankAnalyzer& analyzer,
                                   LinkRewriteMainWindow& main, SetMemoryFileLinkCall setMemoryFileLink)
    : m_table(songTable), m_analyzer(analyzer), m_main(main), m_setMemoryFileLink(std::move(setMemoryFileLink))
{
}

bool LinkPathRewriter::AdvanceToNextBankRow(const LinkRewriteOptions& options)
{
    if (m_rowsLeft > 0 && !m_table.bof()) {
        while (true) {
            m_table.prior();
            if (m_table.bof())
                break;
            --m_rowsLeft;
            bool candidate = bank::isBankRow(m_table);
            if (candidate && !options.onlyNewDrive && options.oldLinkDir != QLatin1String("*")
                && bank::realSubDirOfRow(options.bankFolder, m_table).toUpper() == options.oldLinkDir)
                candidate = false;
            if (candidate || m_main.exitRequested())
                break;
        }
    } else if (m_rowsLeft > 0) {
        --m_rowsLeft;
    }
    if (bank::isBankRow(m_table)) {
        const bank::RowBank real = bank::bankOfRow(options.bankFolder, m_table);
        m_main.showCurrentBank(QStringLiteral(".../") + real.subDir + QLatin1Char('/') + real.bank);
    }
    if (m_table.bof())
        m_rowsLeft = 0;
    return m_rowsLeft > 0;
}

int LinkPathRewriter::RewriteLinkPaths(const LinkRewriteOptions& options, const bank::AnalyzerSettings& analysis)
{
    m_linksWritten = 0;
    m_untold = {};
    m_main.setLongJobRunning(true);
    const QByteArray savedFilter = m_table.filterText();
    const bool wasFiltered = m_table.isFiltered();
    m_main.lockForRun();
    m_table.setFiltered(false);
    if (m_main.detailPanelsOpen())
        m_main.switchToCompactLayout();
    m_main.showStatusHelp();
    const int rows = m_table.recordCount();
    m_main.startProgress(rows);
    const bool savedCompact = m_main.compactLayout();
    m_main.setCompactLayout(false);
    bank::AnalyzerSettings settings = analysis;
    settings.CompactLayout = false;

    m_table.last();
    m_walkDone = false;
    m_rowsLeft = rows;
    AdvanceToNextBankRow(options);
    // The filter line names the chosen folder whole; the table may keep it cut.
    const QString subDir = foundation::filterSubFolder(m_main.filterText());

    while (!m_walkDone && !m_table.isEmpty()) {
        const int row = m_table.RecNo();
        if (bank::isBankRow(m_table) && !bank::rowInSubDir(options.bankFolder, m_table, QStringLiteral("_FOREIGN_"))
            && bank::rowInSubDir(options.bankFolder, m_table, subDir)) {
            // The table keeps long names cut: the links are read from the
            // real file, and a bank the table cannot tell is left alone.
            const bank::RowBank real = bank::bankOfRow(options.bankFolder, m_table);
            if (real.known())
                rewriteBank(QDir::fromNativeSeparators(real.path), options, settings);
            else if (m_untold.isEmpty())
                m_untold = bank::unknownBankMessage(real);
        }
        m_table.setRecNo(row);
        AdvanceToNextBankRow(options);
        if (m_rowsLeft == 0)
            m_walkDone = true;
        m_main.setProgress(m_rowsLeft);
        if (m_main.exitRequested())
            break;
    }

    m_main.showCurrentBank({});
    m_main.setCompactLayout(savedCompact);
    m_main.setProgress(0);
    m_table.setFilterText(savedFilter);
    m_table.setFiltered(wasFiltered);
    m_main.unlockAfterRun();
    m_main.setLongJobRunning(false);
    return m_linksWritten;
}

void LinkPathRewriter::rewriteBank(const QString& path, const LinkRewriteOptions& options,
                                   const bank::AnalyzerSettings& analysis)
{
    bank::AnalysisRun run;
    try {
        run = m_analyzer.AnalyzeBankFile(path, 0, analysis);
    } catch (const std::exception&) {
        return; // an unreadable bank gives nothing to hand over
    }
    m_main.showAnalysis(run);
    // The lists are taken before the first hand-over, which analyses the bank anew.
    const bank::BankAnalysis state = m_analyzer.state();
    for (int pass = 1; pass <= kLinkPassCount; ++pass) {
        if (!LinkPassRuns(pass, options, state.BankModelName))
            continue;
        const QStringList texts = LinkPassTexts(pass, state.lists);
        if (texts.isEmpty())
            continue;
        m_main.runPending();
        for (const QString& text : texts)
            if (const auto link = DecideLinkHandOver(pass, text, options); link && m_setMemoryFileLink(path, *link))
                ++m_linksWritten;
    }
}

} // namespace brenkolt::batch
