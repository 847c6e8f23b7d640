// Changing and deleting playlist entries through the work file.

#include "playlist/playlist_change.h"

#include "playlist/playlist_builder.h"
#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace brenkolt::playlist {

namespace {

// Rewrites an existing playlist entry by entry, either changing its entries or deleting those that
// match the filters. Both functions read the whole file, collect the new text in memory, write it
// to a work file and rename that over the playlist, then sort it if chosen. Change leaves
// filtering and rebuilding of a line to PlaylistBuilder::BuildPlaylistLine, while delete applies
// its filters itself. The outcome's counts are made during the walk; its replaced and removed
// flags are set only once the file on disk has changed.
const QByteArray kAllFoldersBytes = QByteArrayLiteral("*:/*");

// Turns "\" into "/" and removes doubled separators.
QByteArray slashForm(QByteArray text)
{
    text.replace('\\', '/');
    // One pass can leave doubles behind: "a////b" becomes "a//b" and only then "a/b".
    while (text.contains("//"))
        text.replace("//", "/");
    return text;
}

// The memory number as the filters name it: "OFF", or the written REGIST plus one.
QByteArray memoryNumber(const QByteArray& regist)
{
    // A written "2" gives "3", the form MemoryFilter uses; "OFF" stays.
    const QByteArray r = regist.trimmed();
    bool number = false;
    const int n = r.toInt(&number);
    return number ? QByteArray::number(n + 1) : r;
}

bool isEntryLine(QByteArrayView line, bool firstLine)
{
    // Whether a line is the header can depend on its being the first, so the caller has to pass
    // that on.
    return !isPlaylistHeaderLine(line, firstLine) && !line.trimmed().isEmpty();
}

void sortAsChosen(const PlaylistJob& job, const QString& path)
{
    if (job.sortByTitle)
        SortPlaylistFile(path, QLatin1Char('T'));
    if (job.sortByDirectory)
        SortPlaylistFile(path, QLatin1Char('D'));
}

} // namespace

QString playlistWorkFile(const PlaylistContext& context)
{
    // The work file sits in the playlist folder because a rename does not work across file
    // systems.
    return joinFolder(context.playlistFolder(), QStringLiteral("Temp.txt"));
}

bool renameOver(const QString& from, const QString& to)
{
    // One rename replaces the target: there is no moment without a playlist.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool readPlaylistForEdit(const PlaylistContext& context, const QString& path, QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2303"), path,
                                                             QStringLiteral("OpenError"), file.errorString()));
        return false;
    }
    // Tested before readAll so that an oversized file is not loaded.
    if (file.size() > kMaxPlaylistFileBytes) {
        tell(context.messages,
             foundation::UserMessage::alert(QStringLiteral("4232"), path, QString::number(file.size())));
        return false;
    }
    content = file.readAll();
    // After a read error content may hold part of the file; callers must drop it when this returns
    // false.
    if (file.error() != QFileDevice::NoError) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2303"), path,
                                                             QStringLiteral("ReadError"), file.errorString()));
        return false;
    }
    return true;
}

QString computerBankPath(const QString& bankFolder, const FilePathParts& parts)
{
    // The entry's base folder on the keyboard is left out: SubDir "Pop" and Bank "A.rgt" are
    // looked for as "Pop/A.rgt" below bankFolder. cleanPath removes the doubled slash an empty
    // SubDir would leave.
    return QDir::cleanPath(bankFolder + QLatin1Char('/') + QString::fromUtf8(parts.SubDir) + QLatin1Char('/')
                           + QString::fromUtf8(parts.Bank));
}

bool replacePlaylistByWorkFile(const PlaylistContext& context, const QString& path, const QByteArray& content,
                               const RenameOver& rename)
{
    const QString work = playlistWorkFile(context);
    // The new text stays in the work file when it cannot be put in place, until
    // the next run writes the work file anew.
    if (!platform::writeWholeFile(work, content).isEmpty() || !rename(work, path)) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("16212"), context.playlistFolder()));
        return false;
    }
    return true;
}

PlaylistEditOutcome ChangePlaylistEntries(const PlaylistContext& context, PlaylistBuilder& builder,
                                          const PlaylistJob& job, const QString& playlistPath,
                                          const RenameOver& rename)
{
    PlaylistEditOutcome outcome;
    const QString path = existingOrSelf(playlistPath);
    QByteArray content;
    if (!readPlaylistForEdit(context, path, content))
        return outcome;

    QByteArray newBase;
    // Only a plain folder counts here; a base with a star is worked out per entry by
    // BuildPlaylistLine. "E:/BANKS" and "E:/BANKS/" both end up as "E:/BANKS/".
    if (!job.newBase.contains(QLatin1Char('*')) && !job.newBase.isEmpty())
        newBase = slashForm(job.newBase.toUtf8() + '/');
    const QString bankFolder = context.bankFolder();

    QByteArray out;
    PlaylistLineReader reader(content);
    QByteArrayView view;
    while (reader.next(view)) {
        QByteArray line = view.toByteArray();
        // The header and blank lines are carried over and not counted.
        if (!isEntryLine(line, reader.onFirstLine())) {
            out += line + '\n';
            continue;
        }
        const PlaylistEntry entry = splitPlaylistColumns(line);
        const QByteArray filePath = normalizeFilePath(entry.FILEPATH);
        const FilePathParts parts = splitFilePath(filePath);
        const QString bank = computerBankPath(bankFolder, parts);
        const bool bankMissing = !QFileInfo::exists(existingOrSelf(bank));
        // Comes before the filters, which are applied in BuildPlaylistLine, so a missing bank's
        // entry goes whether or not it matches them.
        if (job.deleteMissing && bankMissing) {
            ++outcome.deleted;
            continue;
        }
        ++outcome.entries;
        // A line that names no bank file cannot be rebuilt; it stays as it is.
        if (isUnreadablePlaylistLine(line, reader.onFirstLine())) {
            out += line + '\n';
            continue;
        }
        // The base folder changes in the lines that are not rebuilt as well.
        if (!newBase.isEmpty() && !parts.WORKDIR.isEmpty())
            line.replace(parts.WORKDIR + '/', newBase);
        // filePath still has the folder from before the replacement, so the directory filter is
        // tested against the old one. An entry that fails the filters comes back as line, with its
        // base already replaced.
        out += builder.BuildPlaylistLine(job, bankMissing ? bank : existingOrSelf(bank),
                                         QString::fromUtf8(filePath), line, entry.REGIST, entry.OPENVIEWER)
               + '\n';
    }

    // On failure replaced stays false, though the counts are already filled in.
    if (!replacePlaylistByWorkFile(context, path, withLineEnd(out, lineEndOf(content)), rename))
        return outcome;
    outcome.replaced = true;
    sortAsChosen(job, path);
    tell(context.messages, foundation::UserMessage::note(QStringLiteral("16202"), path));
    return outcome;
}

PlaylistEditOutcome DeletePlaylistEntries(const PlaylistContext& context, const PlaylistJob& job,
                                          const QString& playlistPath, const RenameOver& rename)
{
    PlaylistEditOutcome outcome;
    const QString path = existingOrSelf(playlistPath);
    QByteArray content;
    if (!readPlaylistForEdit(context, path, content))
        return outcome;

    QByteArray folder = job.directoryFilter.trimmed().toUtf8();
    const bool everyFolder = folder == kAllFoldersBytes;
    // Without its star, "*:/BANKS/" becomes ":/BANKS/", which is found in paths on whatever drive.
    if (folder.startsWith('*'))
        folder.remove(0, 1);
    // "E:/*" names every folder of drive E, as the change's filter reads it.
    const bool driveOnly = folder.size() == 4 && folder.endsWith(":/*");
    if (driveOnly)
        folder.chop(1);
    const QByteArray memoryFilter = job.MemoryFilter.toUtf8();
    const QByteArray viewFilter = job.OpenViewFilter.toUtf8();

    QByteArray out;
    PlaylistLineReader reader(content);
    QByteArrayView view;
    while (reader.next(view)) {
        const QByteArray line = view.toByteArray();
        if (isEntryLine(line, reader.onFirstLine())) {
            const PlaylistEntry entry = splitPlaylistColumns(line);
            const bool passes = (viewFilter == "*" || viewFilter == entry.OPENVIEWER.trimmed())
                                && (memoryFilter == "*" || memoryFilter == memoryNumber(entry.REGIST));
            const QByteArray filePath = normalizeFilePath(entry.FILEPATH);
            // Apart from the drive form, the filter may stand anywhere in the path, so deeper
            // folders match too. It must not be empty, as empty text is found in every path;
            // ValidatePlaylistSettings asks for a ":".
            const bool inFolder = driveOnly ? filePath.startsWith(folder) : filePath.contains(folder);
            // An entry goes only when viewer, memory and folder all match.
            if (passes && (everyFolder || inFolder)) {
                ++outcome.deleted;
                continue;
            }
            ++outcome.entries;
        }
        out += line + '\n';
    }

    // Also reached when the file held no entries to begin with; deleted is then 0.
    if (outcome.entries == 0) {
        // A header alone is no playlist: the file goes.
        if (!QFile::remove(path)) {
            tell(context.messages, foundation::UserMessage::alert(QStringLiteral("16226"), path));
            return outcome;
        }
        outcome.removed = true;
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("16211"), path));
    } else if (outcome.deleted > 0) {
        if (!replacePlaylistByWorkFile(context, path, withLineEnd(out, lineEndOf(content)), rename))
            return outcome;
        outcome.replaced = true;
        sortAsChosen(job, path);
    } else {
        // Nothing matched, so the file is not rewritten, but a chosen sort is still carried out.
        sortAsChosen(job, path);
    }
    // Failed writes and removals have returned by now, so the number told is what really left the
    // disk.
    if (outcome.deleted > 0)
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2906"),
                                                             QString::number(outcome.deleted)));
    return outcome;
}

} // namespace brenkolt::playlist
