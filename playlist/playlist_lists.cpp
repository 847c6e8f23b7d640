// Playlist and script lists, the list conversion and the playlist search.

#include "playlist/playlist_lists.h"

#include "playlist/add_to_playlist.h"

#include "bank/chunk_writers.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_format.h"
#include "foundation/device_config.h"
#include "platform/paths/mount_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace brenkolt::playlist {

namespace {

// Supplies the lists of playlist and script names, maps a shown name back to its file, and filters
// the names by a search. Filling the playlist names first converts old .lst files, so fresh
// results appear in the same listing. The names made by FillPlaylistNames are what playlistPathFor
// takes, and the two must change together. Conversion and search both use the channel in the
// context, which has to be closed on entry and is closed again after each file.
const QString kSearchCaption = QStringLiteral("Search");
const QString kClearCaption = QStringLiteral("Clear");

// An old list line: fields 1 to 6 cut at the first six ";", field 7 the rest.
QList<QByteArray> splitListLine(QByteArrayView line)
{
    // The result has seven fields however short the line is, so callers may index 0 to 6
    // unchecked. "a;b" gives "a", "b" and five empty fields.
    QList<QByteArray> fields;
    qsizetype pos = 0;
    for (int i = 0; i < 6; ++i) {
        const qsizetype sep = line.indexOf(';', pos);
        if (sep < 0) {
            fields.append(line.sliced(pos).toByteArray());
            pos = line.size();
            continue;
        }
        fields.append(line.sliced(pos, sep - pos).toByteArray());
        pos = sep + 1;
    }
    fields.append(line.sliced(pos).toByteArray());
    return fields;
}

QString existingFile(const QString& path)
{
    if (QFileInfo(path).isFile())
        return path;
    const QString found = platform::resolveCaseInsensitive(path);
    // A folder of that name does not count; an empty result means that no file was found.
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// The memory a converted entry selects: the one read, or the lowest one that
// holds a registration when the one read holds none.
int correctedMemory(int memory, const bank::BankMemoryPresent& present)
{
    // The range test comes before the lookup, so a number outside 1 to 12 never indexes the table.
    const bool marked = memory >= 1 && memory <= 12 && present[size_t(memory)];
    if (marked)
        return memory;
    // With only memory 3 present, a 5 or a 0 becomes 3. If nothing is found among 1 to 10, the
    // number read is returned as it was.
    for (int m = 1; m <= 10; ++m) {
        if (present[size_t(m)])
            return m;
    }
    return memory;
}

// False when the new playlist could not be written; its alert was shown.
bool convertListFile(const QString& listPath, const QString& newPath, const QString& workstationFolder,
                     const PlaylistContext& context, QHash<QString, bank::BankMemoryPresent>& scans)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("2289"), listPath));
        // True lets the walk go on with the next list; only a new playlist that fails to be
        // written ends it.
        return true;
    }
    // Kept in a local because the line reader below only views these bytes. The list is closed at
    // once, as some systems refuse to rename an open file.
    const QByteArray content = list.readAll();
    list.close();

    PlaylistFile& channel = context.file;
    if (!channel.OpenPlaylistFile(newPath, QLatin1Char('W')))
        return false;
    channel.writeLine(playlistHeaderLine());
    const QString bankFolder = context.bankFolder();
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line)) {
        const QList<QByteArray> f = splitListLine(line);
        if (!platform::isFolderSet(bankFolder) || f[2].isEmpty() || f[4].isEmpty())
            continue;
        const QString bankPath = existingFile(
            joinFolder(bankFolder, QString::fromUtf8(f[2]) + QLatin1Char('/') + QString::fromUtf8(f[4])));
        // An entry whose bank is not found under the bank folder is left out of the new playlist.
        if (bankPath.isEmpty())
            continue;
        // The cache is shared by all lists of one run and keyed by the resolved path, so a bank
        // named in several entries is scanned once.
        auto scan = scans.constFind(bankPath);
        if (scan == scans.constEnd())
            scan = scans.insert(bankPath, bank::ScanBankMemories(bankPath));
        // Text that is not a number reads as 0, which correctedMemory replaces by the lowest
        // memory present.
        const int memory = correctedMemory(f[3].trimmed().toInt(), *scan);
        // A "*" selects the whole bank whatever the memory is; otherwise memory 5 is written as
        // "4", and 0 or less as "0".
        const QByteArray regist = f[5] == "*" ? QByteArrayLiteral("OFF") : QByteArray::number(memory <= 0 ? 0 : memory - 1);
        // The bank was looked up under this computer's bank folder, but the path written starts at
        // the workstation folder, where the playlist will be used. The first field of the old line
        // is not carried over.
        PlaylistEntry entry{f[1], keyboardFilePath(workstationFolder.toUtf8(), f[2], f[4]), regist, f[6]};
        channel.writeLine(formatPlaylistLine(entry));
    }
    // Taken before the close as a fallback text for the alert.
    const QString error = channel.errorString();
    if (!channel.ClosePlaylistFile()) {
        tell(context.messages,
             foundation::UserMessage::alert(QStringLiteral("2303"), newPath, QStringLiteral("WriteError"),
                                     channel.errorString().isEmpty() ? error : channel.errorString()));
        return false;
    }
    // "Gig.lst" becomes "Gig.Old", so that it is not converted again; an
    // existing Gig.Old is never replaced (the list then shows note 2203 at
    // the next fill, as its playlist exists).
    platform::renameNoReplace(listPath, listPath.chopped(3) + QStringLiteral("Old"));
    return true;
}

} // namespace

// The result names the .lst files found, not those converted: a problem with the work folder or a
// No to the question returns the same list. It is empty when the playlist folder is unset or
// missing, and then nothing is asked.
QStringList ConvertListFiles(const PlaylistContext& context)
{
    const QString playlistFolder = context.playlistFolder();
    if (!platform::isFolderSet(playlistFolder) || !QFileInfo(playlistFolder).isDir())
        return {};
    const QString db = context.dbFolder();
    const QStringList found =
        platform::isFolderSet(db) ? platform::listFilesRecursive(db, QStringLiteral("*.lst"), true) : QStringList();

    if (found.isEmpty())
        return found;
    // An unset or unplugged stick matters only when there is something to
    // convert; a user without old lists is not told about them.
    const foundation::PlaylistWorkFolder work = foundation::playlistBankFolder(
        context.settings, context.settings.WorkstationDriveLetter, context.programDir, platform::MountTable::system());
    const QString& workstationFolder = work.folder;
    if (!work.ok()) {
        tell(context.messages, work.problem());
        return found;
    }
    if (!tell(context.messages, question(QStringLiteral("2413"), db)))
        return found;
    QHash<QString, bank::BankMemoryPresent> scans;
    for (qsizetype i = found.size() - 1; i >= 0; --i) {
        const QString& listPath = found[i];
        if (!QFileInfo::exists(listPath))
            continue;
        // "Gig.lst" becomes "Gig.tsv" directly in the playlist folder, whatever subfolder the list
        // was in. Of two lists with the same name, the one found later is handled first; once it
        // is converted, the other gets the note.
        const QString newPath = joinFolder(playlistFolder, QFileInfo(listPath).fileName().chopped(3) + QStringLiteral("tsv"));
        // The second test catches a playlist whose name differs only in letter case.
        if (QFileInfo::exists(newPath) || !platform::resolveCaseInsensitive(newPath).isEmpty()) {
            tell(context.messages, foundation::UserMessage::note(QStringLiteral("2203"), newPath, db));
            continue;
        }
        // The lists not reached keep their .lst name, so the next run finds them again.
        if (!convertListFile(listPath, newPath, workstationFolder, context, scans))
            break;
    }
    return found;
}

namespace {

QStringList playlistFiles(const QString& folder)
{
    if (!platform::isFolderSet(folder))
        return {};
    return platform::listFilesRecursive(folder, QStringLiteral("*.tsv"), true);
}

QString playlistNameOf(const QString& path)
{
    // Four characters are ".tsv"; cutting by length works in any letter case.
    return QFileInfo(path).fileName().chopped(4);
}

} // namespace

void FillPlaylistNames(QStringList& list, const PlaylistContext& context)
{
    // Runs before the folder is listed, so that playlists converted now are included.
    ConvertListFiles(context);
    list.clear();
    const QString folder = context.playlistFolder();
    const QStringList files = playlistFiles(folder);
    // A name that lists in several folders (in any case, as a bare name is
    // looked up) is shown with its folders below the PList folder, so that
    // each entry names its own file and the player can tell them apart.
    QHash<QString, int> uses;
    // The counts must be complete before the first name is added, since a later file can make an
    // earlier name ambiguous. Rock/Gig.tsv and Jazz/gig.tsv are shown as "Rock/Gig" and
    // "Jazz/gig"; a lone Rock/Solo.tsv is shown as "Solo".
    for (const QString& path : files)
        ++uses[playlistNameOf(path).toCaseFolded()];
    const QDir base(folder);
    for (const QString& path : files) {
        const QString name = playlistNameOf(path);
        if (uses.value(name.toCaseFolded()) < 2) {
            list.append(name);
            continue;
        }
        // A duplicate lying directly in the folder still comes out as the bare name, and
        // playlistPathFor looks there first.
        const QString relative = QDir::fromNativeSeparators(base.relativeFilePath(path));
        list.append(relative.left(relative.size() - int(qstrlen(kPlaylistExtension))));
    }
    list.append(QLatin1String(kNewListItem));
}

QString playlistPathFor(const PlaylistContext& context, const QString& name)
{
    const QString folder = context.playlistFolder();
    // A name with folders, such as "Rock/Gig", is already resolved by this join.
    const QString inFolder = existingOrSelf(joinFolder(folder, name + QLatin1String(kPlaylistExtension)));
    // An empty name, or one leading out of the folder, is not searched for in the subfolders.
    if (QFileInfo(inFolder).isFile() || name.isEmpty() || playlistNameLeavesFolder(name))
        return inFolder;
    for (const QString& path : playlistFiles(folder)) {
        if (playlistNameOf(path) == name)
            return path;
    }
    // With no match this is the path at which a new playlist of that name would be created.
    return inFolder;
}

void FillScriptFileList(QStringList& list, const QString& programDir)
{
    list.clear();
    if (programDir.isEmpty())
        return;
    const QString folder = existingOrSelf(joinFolder(programDir, QStringLiteral("YMS/Bank")));
    // Only file names are kept, so scripts with the same name in two subfolders appear as two
    // equal entries.
    for (const QString& path : platform::listFilesRecursive(folder, QStringLiteral("*.yms"), true))
        list.append(QFileInfo(path).fileName());
}

void togglePlaylistSearch(QStringList& names, QString& searchTerm, QString& buttonCaption,
                          const PlaylistContext& context)
{
    // The caption is the only record of the state: "Clear" means that a search has narrowed the
    // list, so this press refills it.
    if (buttonCaption == kClearCaption) {
        names.clear();
        FillPlaylistNames(names, context);
        searchTerm.clear();
        buttonCaption = kSearchCaption;
        return;
    }
    buttonCaption = kClearCaption;
    const QString term = searchTerm.trimmed().toUpper();
    PlaylistFile& channel = context.file;
    // Walked from the end, so that removing an item does not shift those still to be visited.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const QString item = names[i];
        if (item == QLatin1String(kNewListItem))
            continue;
        const QString path = playlistPathFor(context, item.trimmed());
        // A playlist that cannot be opened stays in the list, as nothing is known about its
        // content; the channel has reported the failure.
        if (!channel.OpenPlaylistFile(path, QLatin1Char('R')))
            continue;
        // An empty term is found in no line.
        bool found = false;
        QByteArray line;
        // Whole lines are compared, header and paths included, so "regist" keeps a playlist that
        // has the header line.
        while (!found && !term.isEmpty() && channel.readLine(line))
            found = QString::fromUtf8(line).toUpper().contains(term);
        // Closed before the next round, whose open would otherwise be refused.
        channel.ClosePlaylistFile();
        if (!found)
            names.removeAt(i);
    }
}

} // namespace brenkolt::playlist
