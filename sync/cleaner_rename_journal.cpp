// The journal of the file-name cleaner's bank renames and the completion of a
// run, at its end or at the next start.

#include "sync/cleaner_rename_journal.h"

#include "foundation/captions.h"
#include "foundation/settings.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"
#include "songdb/bank_base_name.h"
#include "songdb/create_database.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_tables.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brenkolt::sync {

namespace {

constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;

bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString titleOf(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

bool folderUsable(const QString& folder)
{
    return platform::isFolderSet(folder) && !foundation::isUnsetText(folder) && QFileInfo(folder).isDir();
}

// The folder of a bank below the bank folder ("Pop"), empty for one outside it.
QString subFolderOf(const QString& bankFolder, const QString& path)
{
    const QString folder = QDir::cleanPath(bankFolder.trimmed());
    const QString parent = QFileInfo(QDir::cleanPath(path)).path();
    return platform::isFolderSet(folder) && parent.startsWith(folder + QLatin1Char('/')) ? parent.mid(folder.size() + 1)
                                                                                         : QString();
}

// The changes on disk of one completion, and the stop a test may inject
// before any of them; once stopped, nothing more is changed.
class CompletionWrites {
public:
    explicit CompletionWrites(const CleanerStopAt& stopAt) : m_stopAt(stopAt) {}
    bool killed()
    {
        m_stopped = m_stopped || (m_stopAt && m_stopAt(CleanerRenameStep::BeforeWrite));
        return m_stopped;
    }
    bool stopped() const { return m_stopped; }

private:
    const CleanerStopAt& m_stopAt;
    bool m_stopped = false;
};

// Moves a file that follows a bank to its new name. A file already under the
// new name (a case change done before a stop) is left as it is.
bool moveFollower(const QString& file, const QString& moved, CompletionWrites& writes)
{
    if (file == moved)
        return true;
    return !writes.killed() && platform::renameNoReplace(file, moved) == platform::RenameResult::Ok;
}

// The bank's note file goes with it, as the navigator's rename takes it: the
// note of "Song.S917.RGT" in sub-folder Pop is InfoFile/Pop/Song.rtf.
void moveNoteFile(const foundation::Settings& settings, const CleanerBankRename& rename, CompletionWrites& writes)
{
    const QString infoFolder = settings.setup.infoFolder.trimmed();
    const QString bankFolder = QDir::cleanPath(settings.setup.bankFolder.trimmed());
    if (!folderUsable(infoFolder) || !platform::isFolderSet(bankFolder))
        return;
    const QString oldBase = songdb::BankBaseName(QFileInfo(rename.oldPath).fileName());
    const QString newBase = songdb::BankBaseName(QFileInfo(rename.newPath).fileName());
    if (oldBase == newBase || newBase.isEmpty())
        return;
    const QString folder =
        QDir::cleanPath(infoFolder + QLatin1Char('/') + subFolderOf(bankFolder, rename.oldPath)) + QLatin1Char('/');
    const QString note = platform::resolveCaseInsensitive(folder + oldBase + QStringLiteral(".rtf"));
    if (note.isEmpty())
        return;
    moveFollower(note, QFileInfo(note).path() + QLatin1Char('/') + newBase + QStringLiteral(".rtf"), writes);
}

// The score (PDF folder) and text file (Doc folder) are linked to a bank by
// its name when the database is built, so they take the bank's new name, or
// the bank would be linked to the score of the bank that takes its old name
// next. Where another bank still carries the old name, the file stays its.
// Returns the files that could not follow.
QStringList carryScoreAndText(const foundation::Settings& settings, const CleanerBankRename& rename,
                              const QSet<QString>& keptLinks, CompletionWrites& writes)
{
    const QString oldLink = songdb::bankLinkBase(QFileInfo(rename.oldPath).fileName());
    const QString newLink = songdb::bankLinkBase(QFileInfo(rename.newPath).fileName());
    // The links ignore case.
    if (oldLink.compare(newLink, Qt::CaseInsensitive) == 0)
        return {};
    const QList<std::pair<QString, QStringList>> kinds = {
        {settings.setup.pdfFolder.trimmed(), {QStringLiteral("pdf"), QStringLiteral("bok")}},
        {settings.setup.docFolder.trimmed(), {settings.DocumentExtension}},
    };
    QStringList left;
    for (const auto& [folder, extensions] : kinds) {
        if (!folderUsable(folder))
            continue;
        const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
        for (const QString& ext : extensions) {
            const QString old = platform::resolveCaseInsensitive(base + oldLink + ext);
            if (old.isEmpty())
                continue;
            if (keptLinks.contains(oldLink.toCaseFolded()) || !moveFollower(old, base + newLink + ext, writes))
                left.append(old);
            if (writes.stopped())
                return {};
        }
    }
    return left;
}

// A bank's script, its copy sorted into a letter folder and the original a
// screen conversion kept are found by the bank's base name, in one folder for
// the banks of every sub-folder: they take the new name, or the player's
// script would stay behind under a name no bank loads. Where another bank
// still carries the old name they stay its; the loader ignores case, so a
// change of case leaves them. Returns the script files that could not follow.
QStringList carryScripts(const QString& programDir, const CleanerBankRename& rename, const QSet<QString>& keptBases,
                         CompletionWrites& writes)
{
    const QString oldBase = songdb::BankBaseName(QFileInfo(rename.oldPath).fileName());
    const QString newBase = songdb::BankBaseName(QFileInfo(rename.newPath).fileName());
    if (!platform::isFolderSet(programDir) || newBase.isEmpty() || oldBase.compare(newBase, Qt::CaseInsensitive) == 0)
        return {};
    const QString oldName = oldBase + QStringLiteral(".yms");
    if (keptBases.contains(oldBase.toCaseFolded()))
        return songdb::bankScriptFiles(programDir, oldName);
    const songdb::BankScriptsRenamed renamed = songdb::renameBankScripts(
        programDir, oldName, newBase + QStringLiteral(".yms"), [&writes] { return writes.killed(); });
    return renamed.left;
}

// The banks of the bank folder as the completion finds them: the links the
// banks outside the run keep, and which renamed bank had a twin beside it,
// spelled alike but for case, when it was renamed.
class BankFolderState {
public:
    BankFolderState(const QString& bankFolder, const QList<CleanerBankRename>& renames)
    {
        QSet<QString> renamedTo;
        for (const CleanerBankRename& r : renames)
            if (r.state == CleanerRenameState::Done)
                renamedTo.insert(QDir::cleanPath(r.newPath));
        if (folderUsable(bankFolder)) {
            for (const QString& bank : platform::listFilesRecursive(bankFolder, QStringLiteral("*.rgt"), true)) {
                if (renamedTo.contains(QDir::cleanPath(bank)))
                    continue;
                m_keptLinks.insert(songdb::bankLinkBase(QFileInfo(bank).fileName()).toCaseFolded());
                m_keptBases.insert(songdb::BankBaseName(QFileInfo(bank).fileName()).toCaseFolded());
            }
        }
        // The folders as they were before the run, then each rename in turn;
        // the names of a folder by their case-folded form.
        QHash<QString, QHash<QString, QStringList>> folders;
        const auto namesIn = [&folders](const QString& path) -> QStringList& {
            const QFileInfo info(path);
            auto folder = folders.find(info.path());
            if (folder == folders.end()) {
                folder = folders.insert(info.path(), {});
                for (const QString& name : QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
                    (*folder)[name.toCaseFolded()].append(name);
            }
            return (*folder)[info.fileName().toCaseFolded()];
        };
        const auto move = [&namesIn](const QString& from, const QString& to) {
            namesIn(from).removeAll(QFileInfo(from).fileName());
            namesIn(to).append(QFileInfo(to).fileName());
        };
        for (const CleanerBankRename& r : renames)
            namesIn(r.oldPath);
        // Undone from the last, a rename whose files did not yet follow it
        // finds its bank under its new name and none under its old one; one
        // that does not is no rename the disk has seen.
        for (qsizetype i = renames.size() - 1; i >= 0; --i) {
            const CleanerBankRename& r = renames.at(i);
            if (r.state != CleanerRenameState::Done)
                continue;
            if (!r.filesCarried
                && (!namesIn(r.newPath).contains(QFileInfo(r.newPath).fileName())
                    || namesIn(r.oldPath).contains(QFileInfo(r.oldPath).fileName())))
                m_unseen = i;
            move(r.newPath, r.oldPath);
        }
        for (const CleanerBankRename& r : renames) {
            const QString oldName = QFileInfo(r.oldPath).fileName();
            bool twin = false;
            for (const QString& name : std::as_const(namesIn(r.oldPath)))
                twin = twin || name != oldName;
            m_twin.append(twin);
            if (r.state == CleanerRenameState::Done)
                move(r.oldPath, r.newPath);
        }
    }
    const QSet<QString>& keptLinks() const { return m_keptLinks; }
    // The base names the banks outside the run keep, which name their scripts.
    const QSet<QString>& keptBases() const { return m_keptBases; }
    bool hadTwin(qsizetype index) const { return m_twin.value(index); }
    // The first rename noted as done that the banks on disk do not show, -1
    // when there is none.
    qsizetype unseen() const { return m_unseen; }

private:
    QSet<QString> m_keptLinks;
    QSet<QString> m_keptBases;
    QList<bool> m_twin;
    qsizetype m_unseen = -1;
};

// The exact spelling counts: on a stick that ignores case both names of a
// case-only rename are "present".
bool presentAsSpelled(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    return QDir(info.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System).contains(info.fileName());
}

constexpr QByteArrayView kJournalHeader = "brenkolt cleaner journal 2";
constexpr QByteArrayView kJournalEnd = "end";
// Steps of the completion, after those of the run: "files\t<index>" once a
// rename's note, score, text and script files moved, "playlist\t<SHA-1>\t<name>"
// before a playlist is replaced by that content.
constexpr QByteArrayView kFilesStep = "files";
// "refused\t<the rename's text, percent-encoded>" for a line of the list
// refused before the run began, written with the journal.
constexpr QByteArrayView kRefusedStep = "refused";
// "skipped\t<the bank's path, percent-encoded>" for a bank the scan set aside
// for its FNR links, written with the journal.
constexpr QByteArrayView kSkippedStep = "skipped";
constexpr QByteArrayView kPlaylistStep = "playlist";
// "playlists" once the playlists the completion reaches are fixed, followed
// by "wait\t<name>" for each of them; "waiting\t<SHA-1 or ->\t<name>" for a
// playlist left waiting with the content it held then.
constexpr QByteArrayView kPlaylistsFixed = "playlists";
constexpr QByteArrayView kWaitStep = "wait";
constexpr QByteArrayView kWaitingStep = "waiting";
constexpr QByteArrayView kUnreadContent = "-";

// The longest file name every file system the banks live on takes, in UTF-8.
constexpr qsizetype kMaxFileNameBytes = 255;

// Whether a journal's path names a file a file system can hold: UTF-8 as
// the program writes it, no control character (NUL above all), and a file
// name of a length the file systems take. A new name never holds a "\",
// which the cleaner refuses as a folder separator.
bool plainEntryPath(const QByteArray& path, bool newName)
{
    if (QString::fromUtf8(path).toUtf8() != path)
        return false;
    for (char c : path)
        if (quint8(c) < 0x20)
            return false;
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    return !name.isEmpty() && name != "." && name != ".." && name.size() <= kMaxFileNameBytes
           && !(newName && name.contains('\\'));
}

// A journal's path as a message can show it: control characters marked, a
// very long one cut.
QString shownEntryPath(const QByteArray& path)
{
    constexpr qsizetype kShown = 120;
    QString text = QString::fromUtf8(path.left(kShown * 4));
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QChar::ReplacementCharacter;
    if (text.size() > kShown || path.size() > kShown * 4)
        text = text.left(kShown) + QChar(0x2026);
    return QDir::toNativeSeparators(text);
}

const QList<std::pair<CleanerRenameState, QByteArrayView>> kStates = {
    {CleanerRenameState::Planned, "planned"},
    {CleanerRenameState::Started, "started"},
    {CleanerRenameState::Done, "done"},
    {CleanerRenameState::Failed, "failed"},
    {CleanerRenameState::Left, "left"},
};

QByteArray stateWord(CleanerRenameState state)
{
    for (const auto& [s, word] : kStates)
        if (s == state)
            return word.toByteArray();
    return {};
}

bool stateOf(const QByteArray& word, CleanerRenameState& state)
{
    for (const auto& [s, w] : kStates) {
        if (w == word) {
            state = s;
            return true;
        }
    }
    return false;
}

QString bankFolderOf(const QString& bankFolder)
{
    return QDir::cleanPath(bankFolder.trimmed());
}

QByteArray relativePath(const QString& bankFolder, const QString& path)
{
    const QString folder = bankFolderOf(bankFolder);
    const QString clean = QDir::cleanPath(path);
    if (platform::isFolderSet(folder) && clean.startsWith(folder + QLatin1Char('/')))
        return clean.mid(folder.size() + 1).toUtf8();
    return clean.toUtf8();
}

// Journals of an older program hold full paths and no states; those renames
// are judged on disk.
QString fullPath(const QString& bankFolder, const QByteArray& stored)
{
    const QString path = QString::fromUtf8(stored);
    if (QDir::isAbsolutePath(path) || (path.size() > 1 && path.at(1) == QLatin1Char(':')))
        return path;
    return bankFolderOf(bankFolder) + QLatin1Char('/') + path;
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

CleanerRenameJournal readCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder)
{
    CleanerRenameJournal journal;
    QFile file(cleanerRenameJournalPath(dbFolder));
    if (file.size() > kMaxJournalBytes || !file.open(QIODevice::ReadOnly)) {
        journal.problemKey = QStringLiteral("15236");
        return journal;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        journal.problemKey = QStringLiteral("15236");
        return journal;
    }
    if (bytes.trimmed().isEmpty()) {
        journal.problemKey = QStringLiteral("15233");
        return journal;
    }
    const bool current = bytes.startsWith(kJournalHeader.toByteArray());
    const bool older = bytes.startsWith("bank\t");
    if (!current && !older) {
        journal.problemKey = QStringLiteral("15234");
        return journal;
    }
    // The renames end with "end"; the steps of the run follow, one a line,
    // the last perhaps cut by the kill while it was appended.
    QList<QByteArray> lines = linesOf(bytes);
    QList<QByteArray> steps;
    if (current) {
        const qsizetype end = lines.indexOf(kJournalEnd.toByteArray());
        if (end < 0) {
            journal.problemKey = QStringLiteral("15235");
            return journal;
        }
        steps = lines.mid(end + 1);
        steps.removeLast();
        lines = lines.mid(1, end - 1);
    } else if (!lines.back().isEmpty()) {
        journal.problemKey = QStringLiteral("15235");
        return journal;
    } else {
        lines.removeLast();
    }
    const auto garbled = [&journal] {
        journal.problemKey = QStringLiteral("15234");
        journal.renames.clear();
        return journal;
    };
    for (const QByteArray& line : std::as_const(lines)) {
        const QList<QByteArray> parts = line.split('\t');
        CleanerBankRename rename;
        rename.state = CleanerRenameState::Started;
        const bool shape = current ? parts.size() == 4 && stateOf(parts[3], rename.state) : parts.size() == 3;
        if (!shape || parts[0] != "bank" || parts[1].isEmpty() || parts[2].isEmpty())
            return garbled();
        // An entry naming what no file can be called is damaged, whatever
        // state it notes: it is kept and named, never acted on.
        if (!plainEntryPath(parts[1], false) || !plainEntryPath(parts[2], true)) {
            journal.problemKey = QStringLiteral("15246");
            journal.problemDetail = shownEntryPath(parts[1]) + QStringLiteral(" >> ") + shownEntryPath(parts[2]);
            journal.renames.clear();
            return journal;
        }
        rename.oldPath = fullPath(bankFolder, parts[1]);
        rename.newPath = fullPath(bankFolder, parts[2]);
        journal.renames.append(rename);
    }
    for (const QByteArray& line : std::as_const(steps)) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() >= 3 && parts[0] == kPlaylistStep && !parts[1].isEmpty()) {
            journal.playlists.insert(QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2)), parts[1]);
            continue;
        }
        if (parts.size() == 2 && parts[0] == kRefusedStep) {
            journal.refused.append(QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])));
            continue;
        }
        if (parts.size() == 2 && parts[0] == kSkippedStep) {
            journal.skipped.append(QString::fromUtf8(QByteArray::fromPercentEncoding(parts[1])));
            continue;
        }
        if (line == kPlaylistsFixed) {
            journal.playlistsFixed = true;
            continue;
        }
        if (parts.size() >= 3 && parts[0] == kWaitingStep && !parts[1].isEmpty()) {
            const QString name = QString::fromUtf8(line.mid(parts[0].size() + parts[1].size() + 2));
            journal.waiting.append(name);
            journal.waitingContent.insert(name, parts[1]);
            continue;
        }
        if (parts.size() >= 2 && parts[0] == kWaitStep) {
            journal.waiting.append(QString::fromUtf8(line.mid(kWaitStep.size() + 1)));
            continue;
        }
        const bool files = parts.size() == 2 && parts[0] == kFilesStep;
        CleanerRenameState state = CleanerRenameState::Planned;
        bool number = false;
        const qsizetype index = parts.size() == 2 ? parts[1].toLongLong(&number) : -1;
        if (!number || index < 0 || index >= journal.renames.size() || (!files && !stateOf(parts[0], state)))
            return garbled();
        if (files)
            journal.renames[index].filesCarried = true;
        else
            journal.renames[index].state = state;
    }
    // The cleaner renames a bank within its folder, below the Bank folder; an
    // entry that leads anywhere else ("../", another absolute path) is no
    // rename of it and moves nothing.
    const QString bankRoot = bankFolderOf(bankFolder);
    for (const CleanerBankRename& r : std::as_const(journal.renames)) {
        const QString from = QDir::cleanPath(r.oldPath);
        const QString to = QDir::cleanPath(r.newPath);
        if (!platform::isFolderSet(bankRoot) || from == bankRoot || to == bankRoot
            || !platform::isInsideFolder(from, bankRoot) || !platform::isInsideFolder(to, bankRoot)
            || QFileInfo(from).path() != QFileInfo(to).path()) {
            journal.problemKey = QStringLiteral("15245");
            journal.problemDetail = QDir::toNativeSeparators(r.oldPath) + QStringLiteral(" >> ")
                                    + QDir::toNativeSeparators(r.newPath);
            journal.renames.clear();
            return journal;
        }
    }
    return journal;
}

QString cleanerRenameJournalPath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kCleanerRenameJournalName);
}

namespace {

QString owedRenameNotePath(const QString& dbFolder)
{
    return QDir::cleanPath(dbFolder.trimmed()) + QLatin1Char('/') + QLatin1String(kOwedRenameNoteName);
}

// The key, the first and the third argument a line each, then the list.
QString writeOwedRenameNote(const QString& dbFolder, const foundation::UserMessage& note)
{
    const QByteArray bytes = note.key.toUtf8() + '\n' + note.p1.toUtf8() + '\n' + note.p3.toUtf8() + '\n'
                             + note.p2.toUtf8();
    return platform::writeWholeFile(owedRenameNotePath(dbFolder), bytes);
}

// What a stopped run owes, as the note says it; empty when none is owed.
foundation::UserMessage readOwedRenameNote(const QString& dbFolder)
{
    QFile file(owedRenameNotePath(dbFolder));
    constexpr qint64 kMaxNoteBytes = 4 * 1024 * 1024;
    if (file.size() > kMaxNoteBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> parts = file.readAll().split('\n');
    if (parts.size() < 4)
        return {};
    foundation::UserMessage note = foundation::UserMessage::alert(
        QString::fromUtf8(parts.at(0)), QString::fromUtf8(parts.at(1)),
        QString::fromUtf8(parts.mid(3).join('\n')), QString::fromUtf8(parts.at(2)));
    return isOwedRenameNote(note) ? note : foundation::UserMessage{};
}

} // namespace

bool isOwedRenameNote(const foundation::UserMessage& message)
{
    return message.key == QLatin1String("15249") || message.key == QLatin1String("15256")
           || message.key == QLatin1String("15257") || message.key == QLatin1String("15258")
           || message.key == QLatin1String("15259");
}

void owedRenameNoteShown(const QString& dbFolder)
{
    if (platform::isFolderSet(dbFolder.trimmed()))
        QFile::remove(owedRenameNotePath(dbFolder));
}

QString writeCleanerRenameJournal(const QString& dbFolder, const QString& bankFolder,
                                  const CleanerRenameJournal& journal, const JournalWriter& write)
{
    QByteArray bytes = kJournalHeader.toByteArray() + '\n';
    for (const CleanerBankRename& r : journal.renames)
        bytes += "bank\t" + relativePath(bankFolder, r.oldPath) + '\t' + relativePath(bankFolder, r.newPath) + '\t'
                 + stateWord(r.state) + '\n';
    bytes += kJournalEnd.toByteArray() + '\n';
    for (const QString& refused : journal.refused)
        bytes += kRefusedStep.toByteArray() + '\t' + refused.toUtf8().toPercentEncoding() + '\n';
    for (const QString& skipped : journal.skipped)
        bytes += kSkippedStep.toByteArray() + '\t' + skipped.toUtf8().toPercentEncoding() + '\n';
    for (qsizetype i = 0; i < journal.renames.size(); ++i)
        if (journal.renames.at(i).filesCarried)
            bytes += kFilesStep.toByteArray() + '\t' + QByteArray::number(i) + '\n';
    for (auto it = journal.playlists.cbegin(); it != journal.playlists.cend(); ++it)
        bytes += kPlaylistStep.toByteArray() + '\t' + it.value() + '\t' + it.key().toUtf8() + '\n';
    if (journal.playlistsFixed) {
        bytes += kPlaylistsFixed.toByteArray() + '\n';
        for (const QString& name : journal.waiting) {
            const auto content = journal.waitingContent.constFind(name);
            bytes += content == journal.waitingContent.cend()
                         ? kWaitStep.toByteArray() + '\t' + name.toUtf8() + '\n'
                         : kWaitingStep.toByteArray() + '\t' + *content + '\t' + name.toUtf8() + '\n';
        }
    }
    const QString path = cleanerRenameJournalPath(dbFolder);
    return write ? write(path, bytes) : platform::writeWholeFile(path, bytes);
}

namespace {

QString appendJournalLine(const QString& dbFolder, const QByteArray& line)
{
    QFile file(cleanerRenameJournalPath(dbFolder));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size())
        return file.errorString();
    return {};
}

QByteArray contentHash(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
}

QString playlistFilePath(const playlist::PlaylistContext& context, const QString& name)
{
    return playlist::playlistPathFor(context, name);
}

// What a waiting playlist holds now, as the journal notes it; "-" when it
// cannot be read.
QByteArray playlistContentHash(const playlist::PlaylistContext& context, const QString& name)
{
    QFile file(playlistFilePath(context, name));
    if (file.size() > playlist::kMaxPlaylistFileBytes || !file.open(QIODevice::ReadOnly))
        return kUnreadContent.toByteArray();
    const QByteArray content = file.readAll();
    return file.error() == QFileDevice::NoError ? contentHash(content) : kUnreadContent.toByteArray();
}

// Renames as a message lists them: every one, a line each, last in the
// text, so that a window too small for them all counts the rest it leaves
// out by its lines.
QString listedRenames(const QStringList& renames)
{
    return renames.join(QLatin1Char('\n'));
}

QString renameText(const CleanerBankRename& r)
{
    return QDir::toNativeSeparators(r.oldPath) + QStringLiteral(" >> ") + QFileInfo(r.newPath).fileName();
}

} // namespace

QString appendCleanerRenameStep(const QString& dbFolder, qsizetype index, CleanerRenameState state)
{
    return appendJournalLine(dbFolder, stateWord(state) + '\t' + QByteArray::number(index) + '\n');
}

QString caseRenameStep(const QString& newPath)
{
    return newPath + QLatin1Char('-');
}

bool caseOnlyRename(const CleanerBankRename& rename)
{
    return rename.oldPath != rename.newPath && rename.oldPath.compare(rename.newPath, Qt::CaseInsensitive) == 0;
}

// Whether a rename happened, by its journal state; the one in hand at a
// stop is judged on disk: renames never replace, so before it the old name
// was there and the new one was not. A case-only rename caught between its
// steps takes its new name, or its old one when the new is taken.
bool settle(const CleanerBankRename& r, QStringList& unfinished)
{
    switch (r.state) {
    case CleanerRenameState::Done:
        return true;
    case CleanerRenameState::Planned:
    case CleanerRenameState::Failed:
    case CleanerRenameState::Left:
        return false;
    case CleanerRenameState::Started:
        break;
    }
    const QString between = caseRenameStep(r.newPath);
    if (caseOnlyRename(r) && present(between) && !presentAsSpelled(r.oldPath) && !presentAsSpelled(r.newPath)) {
        if (platform::renameNoReplace(between, r.newPath) == platform::RenameResult::Ok)
            return true;
        if (platform::renameNoReplace(between, r.oldPath) != platform::RenameResult::Ok)
            unfinished.append(QDir::toNativeSeparators(between));
        return false;
    }
    if (presentAsSpelled(r.newPath) && !presentAsSpelled(r.oldPath))
        return true;
    if (!present(r.oldPath))
        unfinished.append(QDir::toNativeSeparators(r.oldPath));
    return false;
}

namespace {

// The renames a run refused and the banks its scan set aside, a line each,
// marked.
QStringList refusedAndSkipped(const CleanerRenameCompletion& done)
{
    QStringList lines;
    for (const QString& refused : done.refused)
        lines << foundation::caption("%1 (refused)").arg(refused);
    for (const QString& skipped : done.skipped)
        lines << foundation::caption("%1 (set aside: it links FNR MIDI files)").arg(skipped);
    return lines;
}

// What a stopped run owes the player: how many renames it carried out and
// which it did not, each part only where it has any. Where it refused any,
// or its scan set any bank aside, the note counts every rename it planned
// and marks the refused and set-aside ones, so that none of the list goes
// unsaid.
foundation::UserMessage stoppedRunNote(const CleanerRenameCompletion& done)
{
    const QString carried = QString::number(done.carried.size());
    if (!done.refused.isEmpty() || !done.skipped.isEmpty()) {
        return foundation::UserMessage::alert(QStringLiteral("15258"), QString::number(done.planned),
                                              listedRenames(done.notCarriedOut + refusedAndSkipped(done)), carried);
    }
    const QString left = QString::number(done.notCarriedOut.size());
    if (done.notCarriedOut.isEmpty())
        return done.carried.isEmpty() ? foundation::UserMessage{}
                                      : foundation::UserMessage::alert(QStringLiteral("15256"), carried);
    if (done.carried.isEmpty())
        return foundation::UserMessage::alert(QStringLiteral("15257"), left, listedRenames(done.notCarriedOut));
    return foundation::UserMessage::alert(QStringLiteral("15249"), carried, listedRenames(done.notCarriedOut), left);
}

// What a run that ended owes the player where it refused a rename or its
// scan set a bank aside: how many it carried out of those planned, and
// which were not carried out, each named. Nothing when all went well.
foundation::UserMessage endedRunNote(const CleanerRenameCompletion& done)
{
    if (done.refused.isEmpty() && done.skipped.isEmpty())
        return {};
    return foundation::UserMessage::alert(QStringLiteral("15259"), QString::number(done.planned),
                                          listedRenames(done.notCarriedOut + refusedAndSkipped(done)),
                                          QString::number(done.carried.size()));
}

} // namespace

CleanerRenameCompletion completeCleanerRenames(const playlist::PlaylistContext& context,
                                               const CleanerRenameJournal& journal, const JournalWriter& write,
                                               const CleanerStopAt& stopAt, CompletionOf of)
{
    CleanerRenameCompletion done;
    CompletionWrites writes(stopAt);
    const auto stop = [&done] {
        done.stopped = true;
        return done;
    };
    CleanerRenameJournal settled = journal;
    // The banks set aside were listed as well: the notes count them with
    // the renames planned.
    done.planned = int(journal.renames.size() + journal.refused.size() + journal.skipped.size());
    for (CleanerBankRename& r : settled.renames) {
        if (r.state == CleanerRenameState::Started && writes.killed())
            return stop();
        // The run noted it refused before the stop: a rename no stop left.
        if (r.state == CleanerRenameState::Failed) {
            done.refused.append(renameText(r));
            continue;
        }
        const bool planned = r.state == CleanerRenameState::Planned;
        const bool inHand = planned || r.state == CleanerRenameState::Started;
        if (r.state == CleanerRenameState::Left) {
            done.notCarriedOut.append(renameText(r));
            continue;
        }
        r.state = settle(r, done.unfinished) ? CleanerRenameState::Done : CleanerRenameState::Failed;
        // A rename the run never came to, or that the stop caught before it
        // renamed anything, is said, so that the user can run it again (one
        // whose bank is under neither name is said as such).
        if (inHand && r.state == CleanerRenameState::Failed && (planned || present(r.oldPath))) {
            r.state = CleanerRenameState::Left;
            done.notCarriedOut.append(renameText(r));
        }
    }
    done.refused += journal.refused;
    done.skipped = journal.skipped;
    // A completion that ended leaves its playlists waiting with what they held.
    done.runInterrupted = journal.waitingContent.isEmpty();
    // What is done is noted before the next step, so that a later start does
    // nothing twice; the settled states are written first, which also proves
    // the folder writable. A rename the disk does not show is acted on by no
    // step: the journal stays for the user to look at.
    const QString dbFolder = QDir::toNativeSeparators(QDir::cleanPath(context.dbFolder().trimmed()));
    const auto kept = [&done, &dbFolder] {
        done.journalKept = foundation::UserMessage::alert(QStringLiteral("15237"), dbFolder);
        return done;
    };
    const BankFolderState banks(context.bankFolder(), settled.renames);
    if (banks.unseen() >= 0) {
        const CleanerBankRename& r = settled.renames.at(banks.unseen());
        done.journalKept = foundation::UserMessage::alert(
            QStringLiteral("15246"), QDir::toNativeSeparators(cleanerRenameJournalPath(context.dbFolder())),
            QDir::toNativeSeparators(r.oldPath) + QStringLiteral(" >> ") + QDir::toNativeSeparators(r.newPath));
        return done;
    }
    if (writes.killed())
        return stop();
    if (!writeCleanerRenameJournal(context.dbFolder(), context.bankFolder(), settled, write).isEmpty())
        return kept();
    // A bank renamed leaves the song tables naming it as it was until they
    // are built anew: the first completion of a run marks them so before
    // the journal can go (a journal of an older program finds no mark yet).
    // A run whose completion ended once had its tables built after it.
    const bool anyDone = std::any_of(settled.renames.cbegin(), settled.renames.cend(),
                                     [](const CleanerBankRename& r) { return r.state == CleanerRenameState::Done; });
    if (done.runInterrupted && anyDone && !songdb::songTablesMarkedStale(context.dbFolder())) {
        if (writes.killed())
            return stop();
        if (!songdb::markSongTablesStale(context.dbFolder()).isEmpty())
            return kept();
    }
    for (qsizetype i = 0; i < settled.renames.size(); ++i) {
        CleanerBankRename& r = settled.renames[i];
        if (r.state != CleanerRenameState::Done)
            continue;
        const QString oldFile = QFileInfo(r.oldPath).fileName();
        const QString newFile = QFileInfo(r.newPath).fileName();
        done.carried.append({oldFile, titleOf(oldFile), newFile, titleOf(newFile),
                             subFolderOf(context.bankFolder(), r.oldPath), banks.hadTwin(i)});
        if (r.filesCarried)
            continue;
        moveNoteFile(context.settings, r, writes);
        const QStringList left = writes.stopped() ? QStringList()
                                                  : carryScoreAndText(context.settings, r, banks.keptLinks(), writes);
        const QStringList scriptsLeft =
            writes.stopped() ? QStringList() : carryScripts(context.programDir, r, banks.keptBases(), writes);
        if (writes.stopped() || writes.killed())
            return stop();
        if (!left.isEmpty() || !scriptsLeft.isEmpty())
            ++done.unmatchedBanks;
        const auto bankAndFile = [&r](const QString& file) {
            return QDir::toNativeSeparators(r.newPath) + QStringLiteral(" >> ") + QDir::toNativeSeparators(file);
        };
        for (const QString& file : left)
            done.unmatched.append(bankAndFile(file));
        for (const QString& file : scriptsLeft)
            done.unmatchedScripts.append(bankAndFile(file));
        if (!appendJournalLine(context.dbFolder(), kFilesStep.toByteArray() + '\t' + QByteArray::number(i) + '\n')
                 .isEmpty())
            return kept();
        r.filesCarried = true;
    }
    QStringList unwritten;
    QStringList passedOver;
    if (!done.carried.isEmpty()) {
        bool journalFailed = false;
        playlist::PlaylistRunSteps steps;
        // The playlists of the folder as the completion first comes to them
        // are the ones it reaches, now and at every later start; the set is
        // noted before the first of them is written.
        steps.reach = [&](QStringList& names) {
            names.removeAll(QLatin1String(playlist::kNewListItem));
            names.removeAll(QLatin1String(playlist::kCancelItem));
            if (settled.playlistsFixed) {
                const QSet<QString> waiting(settled.waiting.cbegin(), settled.waiting.cend());
                names.removeIf([&waiting](const QString& name) { return !waiting.contains(name); });
                // A waiting playlist removed, renamed, or changed or replaced
                // since holds lines the renames were not made for (or none):
                // it is named, never renamed blind. What a completion stopped
                // before gave it is no change.
                for (const QString& name : std::as_const(settled.waiting)) {
                    const auto content = settled.waitingContent.constFind(name);
                    if (content == settled.waitingContent.cend())
                        continue;
                    const QByteArray now = names.contains(name) ? playlistContentHash(context, name) : QByteArray();
                    if (now.isEmpty() || now == kUnreadContent
                        || (now != *content && settled.playlists.value(name) != now)) {
                        names.removeAll(name);
                        passedOver.append(name);
                    }
                }
                return true;
            }
            settled.playlistsFixed = true;
            settled.waiting = names;
            journalFailed = writes.killed()
                            || !writeCleanerRenameJournal(context.dbFolder(), context.bankFolder(), settled, write)
                                    .isEmpty();
            return !journalFailed;
        };
        steps.written = [&settled](const QString& name, const QByteArray& content) {
            const auto found = settled.playlists.constFind(name);
            return found != settled.playlists.cend() && *found == contentHash(content);
        };
        steps.replacing = [&](const QString& name, const QByteArray& renamed) {
            if (journalFailed || writes.killed())
                return false;
            const QByteArray line = kPlaylistStep.toByteArray() + '\t' + contentHash(renamed) + '\t' + name.toUtf8() + '\n';
            journalFailed = !appendJournalLine(context.dbFolder(), line).isEmpty();
            return !journalFailed && !writes.killed();
        };
        QStringList names;
        unwritten = playlist::RenameInPlaylists(context, names, done.carried, &steps);
        if (writes.stopped())
            return stop();
        if (journalFailed)
            return kept();
    }
    if (!passedOver.isEmpty()) {
        QStringList renames;
        for (const CleanerBankRename& r : std::as_const(settled.renames))
            if (r.state == CleanerRenameState::Done)
                renames.append(renameText(r));
        done.playlistsPassedOver = foundation::UserMessage::alert(
            QStringLiteral("15248"), QDir::toNativeSeparators(QDir::cleanPath(context.playlistFolder())),
            passedOver.join(QStringLiteral(", ")), listedRenames(renames));
    }
    // The journal is about to stop naming what the stopped run left undone
    // (its renames settled, or the journal gone): the note it owes goes on
    // disk first.
    // A run's own completion owes the same where it refused or set aside
    // any: the note on disk outlives a stop before the run's end note.
    if (done.runInterrupted) {
        const foundation::UserMessage note = of == CompletionOf::StoppedRun ? stoppedRunNote(done) : endedRunNote(done);
        if (!note.isEmpty()) {
            if (writes.killed())
                return stop();
            if (!writeOwedRenameNote(context.dbFolder(), note).isEmpty())
                return kept();
            if (of == CompletionOf::Run)
                done.endNote = note;
        }
    }
    if (!unwritten.isEmpty()) {
        // Only the playlists not written wait; the written ones, changed or
        // not, are done with. Each keeps what it holds now, so that a
        // playlist changed or replaced before the next completion is named
        // rather than renamed.
        settled.waiting = unwritten;
        // What the stopped run left undone is said with this completion; the
        // next one does not say it again.
        for (CleanerBankRename& r : settled.renames)
            if (r.state == CleanerRenameState::Left)
                r.state = CleanerRenameState::Failed;
        settled.waitingContent.clear();
        for (const QString& name : std::as_const(unwritten))
            settled.waitingContent.insert(name, playlistContentHash(context, name));
        settled.playlists.clear();
        if (writes.killed())
            return stop();
        if (!writeCleanerRenameJournal(context.dbFolder(), context.bankFolder(), settled, write).isEmpty())
            return kept();
        done.playlistsKept = foundation::UserMessage::alert(
            QStringLiteral("15238"), QDir::toNativeSeparators(QDir::cleanPath(context.playlistFolder())),
            unwritten.join(QLatin1Char('\n')));
        return done;
    }
    const QString path = cleanerRenameJournalPath(context.dbFolder());
    if (writes.killed())
        return stop();
    if (!QFile::remove(path) && QFileInfo::exists(path))
        done.journalKept = foundation::UserMessage::alert(QStringLiteral("15237"), dbFolder);
    return done;
}

CleanerRepair RepairCleanerRename(const playlist::PlaylistContext& context, const JournalWriter& write,
                                  const CleanerStopAt& stopAt)
{
    CleanerRepair repair;
    if (!platform::isFolderSet(context.dbFolder().trimmed()))
        return repair;
    const QString path = cleanerRenameJournalPath(context.dbFolder());
    CleanerRenameCompletion done;
    if (QFileInfo::exists(path)) {
        const CleanerRenameJournal journal = readCleanerRenameJournal(context.dbFolder(), context.bankFolder());
        if (!journal.problemKey.isEmpty()) {
            repair.said.append(foundation::UserMessage::alert(journal.problemKey, QDir::toNativeSeparators(path),
                                                              journal.problemDetail));
            return repair;
        }
        done = completeCleanerRenames(context, journal, write, stopAt, CompletionOf::StoppedRun);
        if (done.stopped)
            return repair;
        if (!done.journalKept.isEmpty()) {
            repair.said.append(done.journalKept);
            return repair;
        }
        // Banks under neither name are said once, as their renames are
        // settled now; a playlist still waiting is said again at the next
        // start.
        if (!done.unfinished.isEmpty())
            repair.said.append(
                foundation::UserMessage::alert(QStringLiteral("15231"), done.unfinished.join(QLatin1Char('\n'))));
    }
    // The stopped run's renames are settled: the song tables are built anew
    // from the banks on disk where it renamed any, and the renames it never
    // carried out are said until a note has shown them, so that the list
    // can be run again.
    const foundation::UserMessage owed = readOwedRenameNote(context.dbFolder());
    if (!owed.isEmpty()) {
        repair.said.append(owed);
        // 15258 names the renames carried out in its third argument; the
        // end note of a run that ended (15259) leaves the tables to the mark.
        repair.songTablesStale = owed.key == QLatin1String("15258")   ? owed.p3 != QLatin1String("0")
                                 : owed.key == QLatin1String("15259") ? false
                                                                      : owed.key != QLatin1String("15257");
    }
    for (const foundation::UserMessage& message : {done.playlistsPassedOver, done.playlistsKept})
        if (!message.isEmpty())
            repair.said.append(message);
    return repair;
}

bool WaitingCleanerRenames::meets(const QString& bankFile) const
{
    if (!waiting)
        return false;
    if (unknown)
        return true;
    return std::any_of(banks.cbegin(), banks.cend(), [&bankFile](const QString& bank) {
        return bank.compare(bankFile, Qt::CaseInsensitive) == 0;
    });
}

WaitingCleanerRenames completeWaitingCleanerRenames(const playlist::PlaylistContext& context,
                                                    const JournalWriter& write, const CleanerStopAt& stopAt)
{
    WaitingCleanerRenames left;
    left.said = RepairCleanerRename(context, write, stopAt).said;
    if (!platform::isFolderSet(context.dbFolder().trimmed())
        || !QFileInfo::exists(cleanerRenameJournalPath(context.dbFolder())))
        return left;
    left.waiting = true;
    const CleanerRenameJournal journal = readCleanerRenameJournal(context.dbFolder(), context.bankFolder());
    left.unknown = !journal.problemKey.isEmpty() || journal.renames.isEmpty();
    for (const CleanerBankRename& r : journal.renames)
        left.banks << QFileInfo(r.oldPath).fileName() << QFileInfo(r.newPath).fileName();
    // A journal that cannot be read whole is never acted on, so it renames
    // no line a writer adds.
    left.everyPlaylist = journal.problemKey.isEmpty() && !journal.playlistsFixed;
    if (journal.problemKey.isEmpty() && journal.playlistsFixed)
        left.playlists = journal.waiting;
    return left;
}

bool WaitingCleanerRenames::waitsFor(const QString& playlistName) const
{
    if (!waiting)
        return false;
    return everyPlaylist || std::any_of(playlists.cbegin(), playlists.cend(), [&playlistName](const QString& name) {
               return name.compare(playlistName, Qt::CaseInsensitive) == 0;
           });
}

bool tellRepairMessage(const playlist::PlaylistContext& context, const foundation::UserMessage& message)
{
    const bool answer = playlist::tell(context.messages, message);
    if (isOwedRenameNote(message))
        owedRenameNoteShown(context.dbFolder());
    return answer;
}

bool playlistMayBeWritten(const playlist::PlaylistContext& context, const QString& playlistPath)
{
    if (!platform::isFolderSet(context.dbFolder().trimmed())
        || !QFileInfo::exists(cleanerRenameJournalPath(context.dbFolder())))
        return true;
    const WaitingCleanerRenames earlier = completeWaitingCleanerRenames(context);
    // The journal reaches the playlists of the playlist folder only.
    const QFileInfo file(playlistPath);
    QString name = file.fileName();
    if (name.endsWith(QLatin1String(playlist::kPlaylistExtension), Qt::CaseInsensitive))
        name.chop(int(qstrlen(playlist::kPlaylistExtension)));
    const bool waits = QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QFileInfo(context.playlistFolder()).absoluteFilePath())
                       && earlier.waitsFor(name);
    // What the completion did is said; that other playlists still wait is
    // said by the start and where it stops a change, not at every entry added.
    for (const foundation::UserMessage& message : earlier.said)
        if (waits || message.key != QLatin1String("15238"))
            tellRepairMessage(context, message);
    if (!waits)
        return true;
    playlist::tell(context.messages, foundation::UserMessage::alert(QStringLiteral("15250"), name));
    return false;
}

} // namespace brenkolt::sync
