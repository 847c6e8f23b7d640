// Case-insensitive names, non-replacing renames and ordered listings on a
// case-sensitive file system.

#include "platform/paths/file_names.h"

#include "platform/codepage/codepage.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace brenkolt::platform {

namespace {

bool sameIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool nameLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QChar folded(QChar c)
{
    return c.toCaseFolded();
}

bool matchesOneMask(const QString& name, const QString& mask)
{
    if (mask == QLatin1String("*") || mask == QLatin1String("*.*"))
        return true;
    // Greedy match with one backtrack point for the last "*" seen.
    qsizetype n = 0;
    qsizetype m = 0;
    qsizetype starMask = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        // A "*" of the mask is always the wildcard, also where the name
        // holds a "*" itself ("*x.mid").
        if (m < mask.size() && mask.at(m) == QLatin1Char('*')) {
            starMask = m++;
            starName = n;
        } else if (m < mask.size() && (mask.at(m) == QLatin1Char('?') || folded(mask.at(m)) == folded(name.at(n)))) {
            ++n;
            ++m;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask.at(m) == QLatin1Char('*'))
        ++m;
    return m == mask.size();
}

QStringList sortedEntries(const QString& folder, QDir::Filters filters)
{
    QStringList names = QDir(folder).entryList(filters | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end(), nameLess);
    return names;
}

void listInto(const QString& folder, const QString& masks, bool recursive, QSet<QString>& visited,
              QStringList& out)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);
    for (const QString& name : sortedEntries(folder, QDir::Files)) {
        if (matchesMask(name, masks))
            out.append(folder + name);
    }
    if (!recursive)
        return;
    for (const QString& name : sortedEntries(folder, QDir::Dirs))
        listInto(folder + name + QLatin1Char('/'), masks, recursive, visited, out);
}

bool existsOrLink(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

enum class MoveOutcome { Ok, Exists, Failed };

MoveOutcome moveNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return MoveOutcome::Ok;
    if (errno == EEXIST)
        return MoveOutcome::Exists;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return MoveOutcome::Failed;
    // File systems without the atomic form: check, then rename.
    if (existsOrLink(to))
        return MoveOutcome::Exists;
    return std::rename(source.constData(), target.constData()) == 0 ? MoveOutcome::Ok : MoveOutcome::Failed;
}

} // namespace

bool matchesMask(const QString& name, const QString& masks)
{
    const QStringList parts = masks.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(),
                       [&](const QString& mask) { return matchesOneMask(name, mask.trimmed()); });
}

namespace {

// The path with every leading level that exists in some letter case spelled
// as it exists, followed by the levels from the first missing one on as
// given. resolved gets the number of levels found; respelled whether any was
// found in another spelling.
struct SpelledPath {
    QString path;
    qsizetype resolved = 0;
    qsizetype levels = 0;
    bool respelled = false;
};

SpelledPath spellAsExisting(const QString& path)
{
    SpelledPath out;
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    out.levels = parts.size();
    QString current = QDir::isAbsolutePath(path) ? QStringLiteral("/") : QString();
    bool missing = false;
    for (const QString& part : parts) {
        QString found = part;
        if (!missing && !existsOrLink(current + part)) {
            const QStringList names =
                sortedEntries(current.isEmpty() ? QStringLiteral(".") : current, QDir::AllEntries | QDir::System);
            const auto it = std::find_if(names.begin(), names.end(),
                                         [&](const QString& name) { return sameIgnoringCase(name, part); });
            missing = it == names.end();
            if (!missing) {
                found = *it;
                out.respelled = true;
            }
        }
        if (!missing)
            ++out.resolved;
        current += found + QLatin1Char('/');
    }
    current.chop(1);
    out.path = current;
    return out;
}

} // namespace

QString resolveCaseInsensitive(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (existsOrLink(path))
        return path;
    const SpelledPath spelled = spellAsExisting(path);
    return spelled.resolved == spelled.levels ? spelled.path : QString();
}

namespace {

QString& renameJournalFolder()
{
    static QString folder;
    return folder;
}

constexpr QLatin1String kHiddenRenamePrefix(".brk-rename-");
constexpr QLatin1String kRenameEntrySuffix(".rename");

// One entry per case change in flight: folder, old, hidden and new name, one
// a line. Written whole before the first step. Empty when no journal folder
// is set (no entries are kept); nullopt when it cannot be written, and the
// rename must not begin, as a kill between its steps would leave the file
// under its hidden name with nothing to put it back.
std::optional<QString> writeRenameEntry(const QString& id, const QString& folder, const QString& from,
                                        const QString& hidden, const QString& to)
{
    const QString journal = renameJournalFolder();
    if (journal.isEmpty())
        return QString();
    if (!QDir().mkpath(journal))
        return std::nullopt;
    const QString entry = journal + QLatin1Char('/') + id + kRenameEntrySuffix;
    const QByteArray bytes = (folder + QLatin1Char('\n') + from + QLatin1Char('\n') + hidden + QLatin1Char('\n') + to
                              + QLatin1Char('\n'))
                                 .toUtf8();
    if (!writeWholeFile(entry, bytes).isEmpty())
        return std::nullopt;
    return entry;
}

// A single name in a folder: no separator, no step up, nothing empty.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool isHiddenRenameName(const QString& name)
{
    if (name.size() != kHiddenRenamePrefix.size() + 32 || !name.startsWith(kHiddenRenamePrefix))
        return false;
    return std::all_of(name.begin() + kHiddenRenamePrefix.size(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

bool insideAnyOf(const QString& folder, const QStringList& roots)
{
    return std::any_of(roots.begin(), roots.end(), [&folder](const QString& root) {
        return hasDrive(root.trimmed()) && isInsideFolder(folder, root);
    });
}

// The four lines of an entry as renameNoReplace writes them; nothing when the
// entry is damaged (a line more or less, bytes that are no UTF-8, a NUL, a
// hidden name not of the program's form, a folder that is not absolute).
std::optional<QStringList> renameEntryLines(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes || text.contains(QChar(0)))
        return std::nullopt;
    QStringList lines = text.split(QLatin1Char('\n'));
    // An entry copied through an editor may end its lines with CR LF.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.size() != 5 || !lines.at(4).isEmpty() || !QDir::isAbsolutePath(lines.at(0)) || !isPlainName(lines.at(1))
        || !isHiddenRenameName(lines.at(2)) || !isPlainName(lines.at(3)))
        return std::nullopt;
    lines.removeLast();
    return lines;
}

void removeRenameEntry(const QString& entry)
{
    if (!entry.isEmpty())
        QFile::remove(entry);
}

} // namespace

void setRenameJournalFolder(const QString& folder)
{
    renameJournalFolder() = folder;
}

RenameResult renameNoReplace(const QString& from, const QString& to, const std::function<bool()>& stopBetween)
{
    if (from.isEmpty() || to.isEmpty() || !existsOrLink(from))
        return RenameResult::SourceMissing;
    const QFileInfo source(from);
    const QFileInfo target(to);
    const QString targetFolder = target.absolutePath();
    const bool sameFolder = source.absolutePath() == targetFolder;
    bool caseChangeOnly = false;
    for (const QString& name : sortedEntries(targetFolder, QDir::AllEntries | QDir::System)) {
        if (!sameIgnoringCase(name, target.fileName()))
            continue;
        if (sameFolder && name == source.fileName() && name != target.fileName())
            caseChangeOnly = true;
        else
            return RenameResult::TargetExists;
    }
    if (!caseChangeOnly) {
        switch (moveNoReplace(from, to)) {
        case MoveOutcome::Ok:
            return RenameResult::Ok;
        case MoveOutcome::Exists:
            return RenameResult::TargetExists;
        case MoveOutcome::Failed:
            return RenameResult::Failed;
        }
    }
    // A change of case only: through a unique name, so that file systems that
    // ignore case (the FAT stick) see two distinct renames.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString hiddenName = kHiddenRenamePrefix + id;
    const QString temporary = targetFolder + QLatin1Char('/') + hiddenName;
    const std::optional<QString> written =
        writeRenameEntry(id, targetFolder, source.fileName(), hiddenName, target.fileName());
    if (!written)
        return RenameResult::Failed;
    const QString& entry = *written;
    if (moveNoReplace(from, temporary) != MoveOutcome::Ok) {
        removeRenameEntry(entry);
        return RenameResult::Failed;
    }
    if (stopBetween && stopBetween())
        return RenameResult::Failed;
    const bool placed = moveNoReplace(temporary, to) == MoveOutcome::Ok;
    if (!placed && moveNoReplace(temporary, from) != MoveOutcome::Ok)
        return RenameResult::Failed; // the entry stays: the next start puts it back
    removeRenameEntry(entry);
    return placed ? RenameResult::Ok : RenameResult::Failed;
}

InterruptedRenames finishInterruptedRenames(const QStringList& allowedFolders)
{
    InterruptedRenames outcome;
    const QString journal = renameJournalFolder();
    if (journal.isEmpty())
        return outcome;
    const QDir dir(journal);
    for (const QString& name : dir.entryList({QLatin1Char('*') + kRenameEntrySuffix}, QDir::Files, QDir::Name)) {
        const QString entry = dir.filePath(name);
        QFile file(entry);
        // Entries are written whole (writeWholeFile): one that cannot be
        // read, is damaged or points elsewhere was not written by a rename
        // of this program as it stands. It is kept and named, never acted on
        // and never dropped unseen.
        const std::optional<QStringList> read =
            file.open(QIODevice::ReadOnly) ? renameEntryLines(file.readAll()) : std::nullopt;
        file.close();
        // Only a file of one of the program's folders, under its own names
        // in the folder the entry names, is moved.
        if (!read || !insideAnyOf(read->at(0), allowedFolders)) {
            outcome.refused.append(QDir::toNativeSeparators(QDir::cleanPath(entry)));
            continue;
        }
        const QStringList& lines = *read;
        const QString folder = lines.at(0) + QLatin1Char('/');
        const QString hidden = folder + lines.at(2);
        // A stick not plugged in now: its entry waits.
        if (!QFileInfo(lines.at(0)).isDir())
            continue;
        if (existsOrLink(hidden)) {
            // The old name differs from the new in case only: when another
            // file took the one, it took the other too.
            if (renameNoReplace(hidden, folder + lines.at(3)) != RenameResult::Ok) {
                outcome.taken.append(QDir::toNativeSeparators(hidden));
                continue;
            }
        }
        QFile::remove(entry);
    }
    return outcome;
}

namespace {

bool sameContents(const QString& a, const QString& b)
{
    QFile left(a);
    QFile right(b);
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
        return false;
    constexpr qint64 kChunk = 1 << 16;
    while (!left.atEnd()) {
        const QByteArray l = left.read(kChunk);
        if (l.isEmpty() || l != right.read(kChunk))
            return false;
    }
    return right.atEnd();
}

} // namespace

RenameResult moveFileNoReplace(const QString& from, const QString& to, const RenameFunction& rename)
{
    const RenameResult renamed = rename ? rename(from, to) : renameNoReplace(from, to);
    if (renamed != RenameResult::Failed)
        return renamed;
    const QFileInfo source(from);
    if (!source.isFile())
        return RenameResult::Failed;
    if (!resolveCaseInsensitive(to).isEmpty())
        return RenameResult::TargetExists;
    const QString copy = QFileInfo(to).absolutePath() + QStringLiteral("/.brk-move-")
        + QUuid::createUuid().toString(QUuid::Id128);
    if (!QFile::copy(from, copy)) {
        QFile::remove(copy);
        return RenameResult::Failed;
    }
    if (!sameContents(from, copy)) {
        QFile::remove(copy);
        return RenameResult::Failed;
    }
    const RenameResult placed = renameNoReplace(copy, to);
    if (placed != RenameResult::Ok) {
        QFile::remove(copy);
        return placed == RenameResult::TargetExists ? placed : RenameResult::Failed;
    }
    if (!QFile::remove(from)) {
        QFile::remove(to);
        return RenameResult::Failed;
    }
    return RenameResult::Ok;
}

namespace {

// A folder as the listings walk it: ending in "/".
QString listedFolder(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QStringList listFilesRecursive(const QString& folder, const QString& masks, bool recursive)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    QSet<QString> visited;
    listInto(listedFolder(folder), masks, recursive, visited, out);
    return out;
}

namespace {

// `raw` and `shown` name one folder: its bytes, and its path as the user
// reads it. Below a folder whose name is not UTF-8 nothing can be opened by
// its path, so every matching file there is listed.
void listNotUtf8Into(const QByteArray& raw, const QString& shown, bool inside, const QString& masks, bool recursive,
                     QSet<QByteArray>& visited, QStringList& out)
{
    char* real = ::realpath(raw.constData(), nullptr);
    if (!real)
        return;
    const QByteArray canonical(real);
    std::free(real);
    if (visited.contains(canonical))
        return;
    visited.insert(canonical);
    DIR* dir = ::opendir(raw.constData());
    if (!dir)
        return;
    QStringList found;
    struct Below {
        QString shown;
        QByteArray raw;
        bool inside;
    };
    QList<Below> below;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // The entry's kind from the listing; a link or an unknown kind is asked.
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isDir = ::stat((raw + name).constData(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        const bool utf8 = !hasHighBytes(name) || isValidUtf8(name);
        // Read as the Windows code page an older system wrote it in.
        const QString shownName = utf8 ? QString::fromUtf8(name) : fromCp1252(name);
        if (isDir) {
            if (recursive)
                below.append({shown + shownName + QLatin1Char('/'), raw + name + '/', inside || !utf8});
        } else if ((inside || !utf8) && matchesMask(shownName, masks)) {
            found << shown + shownName;
        }
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), nameLess);
    out << found;
    std::sort(below.begin(), below.end(), [](const Below& a, const Below& b) { return nameLess(a.shown, b.shown); });
    for (const Below& sub : std::as_const(below))
        listNotUtf8Into(sub.raw, sub.shown, sub.inside, masks, recursive, visited, out);
}

} // namespace

QStringList listNotUtf8Names(const QString& folder, const QString& masks, bool recursive)
{
    QStringList out;
    if (folder.isEmpty())
        return out;
    const QString start = listedFolder(folder);
    QSet<QByteArray> visited;
    listNotUtf8Into(QFile::encodeName(start), start, false, masks, recursive, visited, out);
    return out;
}

bool fatCanHoldName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || forbidden.contains(c))
            return false;
    }
    return !name.endsWith(QLatin1Char('.')) && !name.endsWith(QLatin1Char(' '));
}

bool existsAnyCase(const QString& path)
{
    return !resolveCaseInsensitive(path).isEmpty();
}

QString existingAnyCase(const QString& path)
{
    if (path.isEmpty() || existsOrLink(path))
        return path;
    // Of a path that does not exist whole, each level that exists takes its
    // existing spelling and the missing rest stays as asked for, so that a
    // folder made for it lands beside its existing parents, not as a twin.
    const SpelledPath spelled = spellAsExisting(path);
    return spelled.respelled ? spelled.path : path;
}

QString bankNamePart(const QString& bankFileName)
{
    QString name = bankFileName.trimmed();
    if (const qsizetype extension = name.lastIndexOf(QLatin1Char('.')); extension >= 0)
        name.truncate(extension);
    static const QRegularExpression icon(QStringLiteral("\\.[STst]\\d{3}$"));
    name.remove(icon);
    return name;
}

QString fileNameWithSuffix(const QString& typed, const QString& suffix)
{
    if (typed.endsWith(suffix, Qt::CaseInsensitive))
        return typed;
    return typed + suffix;
}

} // namespace brenkolt::platform
