// Creating, appending and merging playlists from the bank folders. Every
// playlist is rewritten whole through a temporary file, so a failure never
// leaves half a set list.

#include "playlist/playlist_builder.h"

#include "bank/chunk_writers.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"
#include "platform/paths/whole_file.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_change.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_check.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_run_steps.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brenkolt::playlist {

namespace {

using Field = PlaylistJobField;

// Judges a job's settings, then creates, extends or merges playlist files, and hands checks,
// changes and deletes to their own functions. ValidatePlaylistSettings and checkExecute only look
// at the job; RunPlaylistFunction does not call them, so they belong before it. The run asks
// whether the target may be written and picks one function: create and append turn bank paths into
// lines through BuildPlaylistLine, merge copies lines as they are. Each builds its text in memory,
// writes it in one go, and only then sorts the file and reports. Memories count from 1 in a job,
// from 0 in the REGIST column.
const QString kAll = QStringLiteral("*:/*");

// Keyboard-side folders name a drive with ":"; computer paths are native.
bool keyboardDrive(const QString& text)
{
    return text.contains(QLatin1Char(':'));
}

bool computerPath(const QString& text)
{
    return platform::isFolderSet(text);
}

QString fileNamePart(const QString& path)
{
    // Both separators count because computer and keyboard paths pass through here. With neither
    // present the cut is -1, so the whole text is the name.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Keeps the closing separator: "E:/BANKS/A.rgt" gives "E:/BANKS/". Callers that step up a folder
// chop exactly one character and depend on this.
QString folderPart(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? QString() : path.left(cut + 1);
}

// The name of the folder that holds the file.
QString lastFolder(const QString& path)
{
    // "E:/BANKS/POP/A.rgt" becomes "E:/BANKS/POP/", then "E:/BANKS/POP", whose last part is "POP".
    // A path without a separator gives an empty name.
    QString folder = folderPart(path);
    folder.chop(1);
    return fileNamePart(folder);
}

// REGIST as the builder holds it (a memory 1 to 10, "OFF"), as it is written.
QByteArray writtenRegist(const QString& regist)
{
    // Memory "3" is written as "2"; text that is no number, such as "OFF", goes out as it stands.
    bool number = false;
    const int m = regist.trimmed().toInt(&number);
    if (number)
        return QByteArray::number(m - 1);
    return regist.toUtf8();
}

// The memory number (1 to 10) of a written REGIST ("2" is memory 3).
QString memoryOfRegist(const QByteArray& regist)
{
    // The reverse of writtenRegist, so that filters and titles can work with the numbers 1 to 10.
    bool number = false;
    const int r = regist.trimmed().toInt(&number);
    return number ? QString::number(r + 1) : QString::fromUtf8(regist.trimmed());
}

// The text after the first TAB up to the second, and the rest.
QByteArray swapFirstTwoFields(const QByteArray& line)
{
    // "Title, path, 2, OFF" becomes "path, title, 2, OFF" (TABs between). A second call restores
    // the line, which SortPlaylistFile relies on. A line without a TAB comes back unchanged.
    const qsizetype first = line.indexOf('\t');
    if (first < 0)
        return line;
    const qsizetype second = line.indexOf('\t', first + 1);
    const QByteArray a = line.left(first);
    const QByteArray b = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
    const QByteArray rest = second < 0 ? QByteArray() : line.mid(second);
    return b + '\t' + a + rest;
}

bool readWhole(const QString& path, QByteArray& content)
{
    // The size is tested before reading, so a file over the limit is never loaded. On false,
    // content keeps what it held.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPlaylistFileBytes)
        return false;
    content = file.readAll();
    return true;
}

} // namespace

QList<PlaylistJobField> ValidatePlaylistSettings(const PlaylistJob& job)
{
    QList<Field> red;
    // Adds a field once even when several tests refuse it, and keeps the order in which the tests
    // ran.
    const auto refuse = [&red](bool failed, Field field) {
        if (failed && !red.contains(field))
            red << field;
    };
    // "*" means no change, which has no meaning for a new entry: there is no old value to keep.
    // The cases that build new entries therefore refuse it, and an empty text too.
    const bool viewAll = job.OpenViewNew.isEmpty() || job.OpenViewNew == QLatin1String("*");
    const bool memoryAll = job.MemoryNew.isEmpty() || job.MemoryNew == QLatin1String("*");
    const bool newBaseRefused = !keyboardDrive(job.newBase) || job.newBase.contains(QLatin1Char('*'));
    switch (job.function) {
    case PlaylistFunction::Create:
    case PlaylistFunction::ScriptPlaylist:
        refuse(job.playlist.contains(QLatin1Char('?')), Field::Playlist);
        refuse(viewAll, Field::OpenViewNew);
        refuse(memoryAll, Field::MemoryNew);
        if (job.function == PlaylistFunction::Create)
            refuse(!computerPath(job.source) || job.source.toUpper().contains(QLatin1String(".TSV")), Field::Source);
        refuse(newBaseRefused, Field::NewBase);
        break;
    case PlaylistFunction::Append:
        // A merge copies finished lines, so only its two paths matter and the settings for new
        // entries are skipped.
        if (job.mergePicked()) {
            refuse(!computerPath(job.mergeTarget) || !computerPath(job.mergeSource), Field::Playlist);
            break;
        }
        refuse(viewAll, Field::OpenViewNew);
        refuse(memoryAll, Field::MemoryNew);
        refuse(!computerPath(job.source), Field::Source);
        refuse(newBaseRefused, Field::NewBase);
        refuse(!job.playlist.toUpper().contains(QLatin1String(".TSV")), Field::Playlist);
        break;
    case PlaylistFunction::Check:
        refuse(!keyboardDrive(job.directoryFilter), Field::DirectoryFilter);
        break;
    case PlaylistFunction::Change:
    case PlaylistFunction::Delete:
        refuse(!keyboardDrive(job.directoryFilter), Field::DirectoryFilter);
        refuse(job.settingTests && !job.playlist.toUpper().contains(QLatin1String(".TSV")), Field::Playlist);
        break;
    }
    return red;
}

ExecuteCheck checkExecute(const PlaylistJob& job)
{
    ExecuteCheck check;
    // The merge picker names its pair in the field instead of a path.
    const bool mergeText = job.playlist.contains(QLatin1String("append to"));
    // The merge text has to be let through by name, since it would not pass as a computer path.
    if (job.playlist.contains(QLatin1Char('?')) || (!computerPath(job.playlist) && !mergeText)) {
        check.red = {Field::Playlist};
        check.message = foundation::UserMessage::alert(QStringLiteral("16213"));
        return check;
    }
    // A change whose new values, base folder and directory filter all stand at their defaults,
    // with no sort chosen, would have nothing to do. One sort box is enough to get past this test.
    if (!job.mergeOffered && !job.sortByTitle && !job.sortByDirectory && job.function == PlaylistFunction::Change
        && job.MemoryNew == QLatin1String("*") && job.OpenViewNew == QLatin1String("*")
        && job.newBase.trimmed() == kAll && job.directoryFilter.trimmed() == kAll) {
        check.red = {Field::MemoryNew,   Field::NewDrive,       Field::OpenViewNew, Field::MemoryFilter,
                     Field::FilterDrive, Field::OpenViewFilter, Field::SortByTitle, Field::SortByDirectory,
                     Field::NewBase,     Field::DirectoryFilter, Field::NewSubDir};
        check.message = foundation::UserMessage::alert(QStringLiteral("16214"));
        return check;
    }
    // Refused settings come back as red fields with an empty message; ok() looks at both, so the
    // run is still held back.
    check.red = ValidatePlaylistSettings(job);
    if (!check.red.isEmpty())
        return check;
    // A viewer opens something linked to a memory. With the memory set to OFF, "SCORE" for
    // instance has nothing to show, so the viewer must be OFF too.
    if (job.MemoryNew == QLatin1String("OFF") && job.OpenViewNew != QLatin1String("OFF")) {
        check.red = {Field::OpenViewNew};
        check.message = foundation::UserMessage::alert(QStringLiteral("16215"));
    }
    return check;
}

bool SortPlaylistFile(const QString& Path, QChar Key)
{
    QByteArray content;
    if (!readWhole(Path, content))
        return false;
    // For 'D' the first two fields trade places, so one comparison of whole lines orders by
    // FILEPATH first and title second. Other keys compare the lines as they are.
    const bool byFolder = Key == QLatin1Char('D');
    QByteArray header = playlistHeaderLine();
    QList<QByteArray> items;
    const QList<QByteArray> lines = playlistLines(content);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // The file's own header is kept; the standard one set above serves files that have none.
        // Either way it stays out of the sort.
        if (isPlaylistHeaderLine(line, i == 0)) {
            header = line;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        items << (byFolder ? swapFirstTwoFields(line) : line);
    }
    // The stable sort leaves lines that differ only in case in their earlier order. The text is
    // decoded first so that case is ignored for letters outside ASCII as well.
    std::stable_sort(items.begin(), items.end(), [](const QByteArray& a, const QByteArray& b) {
        return QString::compare(QString::fromUtf8(a), QString::fromUtf8(b), Qt::CaseInsensitive) < 0;
    });
    QByteArray out = header + '\n';
    // Entries swapped for the sort are swapped back here; without this the file would hold its
    // columns in the wrong order.
    for (const QByteArray& item : items)
        out += (byFolder ? swapFirstTwoFields(item) : item) + '\n';
    return platform::writeWholeFile(Path, withLineEnd(out, lineEndOf(content))).isEmpty();
}

PlaylistBuilder::PlaylistBuilder(PlaylistContext context, MemorySongTypes& songTypes)
    : m_context(std::move(context)), m_songTypes(songTypes)
{
}

// The result is the answer to a question: merge deletes its source file only when this returns
// true.
bool PlaylistBuilder::tell(const foundation::UserMessage& message)
{
    // Only one message window is open at a time: the working note would
    // swallow the report.
    closeWorkingNote();
    return playlist::tell(m_context.messages, message);
}

QStringList PlaylistBuilder::bankList(const QString& source)
{
    // A source that names a bank is returned as a list of one without looking at the disk;
    // otherwise the folder is searched.
    if (source.toUpper().contains(QLatin1String(".RGT")))
        return {source};
    return platform::listFilesRecursive(source, QStringLiteral("*.rgt"), true);
}

// Works in a fixed order: filters, FILEPATH, memory, title, viewer. The title shows the memory and
// the viewer test asks about it, so both must come after the memory is settled. Columns that a "*"
// setting leaves alone come from regist and openViewer.
QByteArray PlaylistBuilder::BuildPlaylistLine(const PlaylistJob& job, const QString& BankPath,
                                              const QString& EntryPath, const QByteArray& currentLine,
                                              const QByteArray& regist, const QByteArray& openViewer)
{
    const QString subDir = lastFolder(BankPath);
    const QString bankFile = fileNamePart(BankPath);

    // The directory filter compares keyboard-side folders: "*:" any drive,
    // "E:/*" any folder of drive E.
    QString f = job.function == PlaylistFunction::Change || job.function == PlaylistFunction::Delete
                    ? job.directoryFilter.trimmed().toUpper()
                    : QString();
    // The entry's folder is upper-cased and given "/" like the filter, and ends in a slash, so the
    // comparison below is on the full folder text.
    QString d = folderPart(EntryPath).trimmed().toUpper();
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));
    bool passes = f.isEmpty() || f == kAll;
    if (!passes) {
        if (f.startsWith(QLatin1Char('*'))) {
            f.remove(0, 1);
            d.remove(0, 1);
        }
        if (f.size() > 3 && f.at(3) == QLatin1Char('*')) {
            f = f.left(1);
            d = d.left(1);
        }
        passes = f == d;
    }
    // The written REGIST is turned into the memory number before filtering: a MemoryFilter of "3"
    // has to meet an entry that holds "2".
    QString REGIST = memoryOfRegist(regist);
    QString OPENVIEWER = QString::fromUtf8(openViewer.trimmed());
    if (passes) {
        passes = (job.OpenViewFilter == QLatin1String("*") || job.OpenViewFilter == OPENVIEWER)
                 && (job.MemoryFilter == QLatin1String("*") || job.MemoryFilter == REGIST);
    }
    if (!passes)
        return currentLine;

    QString FILEPATH;
    if (job.function == PlaylistFunction::Create || job.function == PlaylistFunction::Append) {
        FILEPATH = QString::fromUtf8(keyboardFilePath(job.newBase.toUtf8(), subDir.toUtf8(), bankFile.toUtf8()));
    } else {
        // Steps up two levels to the base folder: "E:/BANKS/POP/A.rgt" gives "E:/BANKS/POP/", then
        // "E:/BANKS/", then "E:/BANKS".
        const QString entryFolder = folderPart(EntryPath);
        QString entryBase = entryFolder;
        entryBase.chop(1);
        entryBase = folderPart(entryBase);
        entryBase.chop(1);
        QString base = job.newBase;
        if (base == kAll)
            base = entryBase;
        else if (base.size() == 4 && base.mid(1) == QLatin1String(":/*"))
            base = base.left(1) + entryBase.mid(1);
        // newSubDir takes the place of the bank's own folder name, which is why the subfolder
        // argument is left empty in that case.
        FILEPATH = QString::fromUtf8(job.newSubDir.isEmpty()
                                         ? keyboardFilePath(base.toUtf8(), subDir.toUtf8(), bankFile.toUtf8())
                                         : keyboardFilePath((base + job.newSubDir).toUtf8(), {}, bankFile.toUtf8()));
    }

    // From here on REGIST and OPENVIEWER hold the new values; the filters above had to see the old
    // ones.
    if (job.MemoryNew != QLatin1String("*"))
        REGIST = job.MemoryNew;
    if (job.OpenViewNew != QLatin1String("*"))
        OPENVIEWER = job.OpenViewNew;
    if (job.settingTests && REGIST != QLatin1String("OFF")) {
        // The range test comes before the lookup, which is indexed by memory number. Text that is
        // no number turns into 0 and so also ends as OFF.
        const bank::BankMemoryPresent present = bank::ScanBankMemories(BankPath);
        const int m = REGIST.toInt();
        if (m < 1 || m > 10 || !present[size_t(m)])
            REGIST = QStringLiteral("OFF");
    }
    QString TITLE;
    // A change with the settings test on keeps the title the entry already has, up to the first
    // TAB.
    if (job.settingTests && job.function == PlaylistFunction::Change) {
        TITLE = QString::fromUtf8(currentLine.left(currentLine.indexOf('\t') < 0 ? currentLine.size()
                                                                                 : currentLine.indexOf('\t')));
    } else {
        // Otherwise the title is the file name up to its first dot, plus the memory: "Pop.rgt"
        // with memory 3 gives "Pop (3)", with OFF just "Pop".
        TITLE = bankFile.left(bankFile.indexOf(QLatin1Char('.')) < 0 ? bankFile.size()
                                                                     : bankFile.indexOf(QLatin1Char('.')));
        const QString r = REGIST.trimmed();
        if (r != QLatin1String("OFF") && !r.isEmpty())
            TITLE += QStringLiteral(" (") + REGIST + QLatin1Char(')');
    }
    // The viewer survives only if the memory has the matching link: TEXT asks for "TXT", SCORE and
    // LYRIC for "MID". The query answers through OPENVIEWER, and its return value is not needed.
    if (job.settingTests) {
        if (REGIST == QLatin1String("OFF") || REGIST == QLatin1String("*"))
            OPENVIEWER = QStringLiteral("OFF");
        else if (OPENVIEWER == QLatin1String("TEXT"))
            m_songTypes.GetMemorySongTypes(BankPath, REGIST, QStringLiteral("TXT"), QStringLiteral("0"), OPENVIEWER);
        else if (OPENVIEWER == QLatin1String("SCORE") || OPENVIEWER == QLatin1String("LYRIC"))
            m_songTypes.GetMemorySongTypes(BankPath, REGIST, QStringLiteral("MID"), QStringLiteral("0"), OPENVIEWER);
    }
    // The title and the REGIST column differ by one on purpose: "Pop (3)" stands beside a written
    // 2.
    return TITLE.toUtf8() + '\t' + FILEPATH.toUtf8() + '\t' + writtenRegist(REGIST) + '\t' + OPENVIEWER.toUtf8();
}

void PlaylistBuilder::sort(const PlaylistJob& job, const QString& path)
{
    // With both boxes on, the folder sort runs last and decides the order; its key already has the
    // title in second place.
    if (job.sortByTitle)
        SortPlaylistFile(path, QLatin1Char('T'));
    if (job.sortByDirectory)
        SortPlaylistFile(path, QLatin1Char('D'));
}

void PlaylistBuilder::report(const QString& path, int count)
{
    // A full playlist gets the note about the limit in place of the one with the path and count.
    if (count < kMaxPlaylistEntries)
        tell(foundation::UserMessage::note(QStringLiteral("16204"), path, QString::number(count)));
    else
        tell(foundation::UserMessage::note(QStringLiteral("16203")));
}

PlaylistRunOutcome PlaylistBuilder::RunPlaylistFunction(const PlaylistJob& job)
{
    // The working note of an existing playlist, and the table read for the
    // run, never outlive the run.
    struct RunEnd {
        PlaylistBuilder& builder;
        // Runs on every return below, after the result has been built, so no branch has to clean
        // up for itself.
        ~RunEnd()
        {
            builder.closeWorkingNote();
            if (!builder.m_runTookWindowsList)
                builder.releaseRunTable();
        }
    } runEnd{*this};
    const QString path = job.playlist;
    const bool exists = QFileInfo::exists(path);
    prepareRun(path, exists);
    // Create never overwrites: an existing file ends the run with a note and a count of 0.
    if (job.function == PlaylistFunction::Create && exists) {
        tell(foundation::UserMessage::note(QStringLiteral("16201"), path));
        return {};
    }
    // Renames an earlier cleaner run owes the playlist go in before the run
    // reads it; while they cannot, the run changes nothing.
    const bool writes = job.function != PlaylistFunction::Check;
    // In a merge the playlist field may hold the picker's text, so permission is asked for the
    // file that is really written.
    const QString written = job.function == PlaylistFunction::Append && job.mergePicked() ? job.mergeTarget : path;
    if (writes && !m_context.file.mayWrite(written))
        return {};
    removeWorkFile(m_context);
    // Tested ahead of the plain append, which needs path to exist; the picker's text need not name
    // a file.
    if (job.function == PlaylistFunction::Append && job.mergePicked()) {
        letPendingEventsRun();
        return merge(job);
    }
    if (job.function == PlaylistFunction::Create)
        return create(job, path);
    if (job.function == PlaylistFunction::Append && exists) {
        letPendingEventsRun();
        return appendBanks(job, path);
    }
    // Change, delete and check report through the message service directly;
    // the working note would swallow their reports.
    if (job.function == PlaylistFunction::Check || job.function == PlaylistFunction::Delete
        || job.function == PlaylistFunction::Change)
        closeWorkingNote();
    if (exists && job.function == PlaylistFunction::Check) {
        PlaylistRunOutcome outcome;
        outcome.checkReport = CheckPlaylist(m_context, m_songTypes, job, path).lines;
        return outcome;
    }
    if (exists && job.function == PlaylistFunction::Delete) {
        // An empty playlist is removed from disk, so the flag is passed on beside the count.
        const PlaylistEditOutcome edit = DeletePlaylistEntries(m_context, job, path);
        PlaylistRunOutcome outcome(edit.entries);
        outcome.playlistRemoved = edit.removed;
        return outcome;
    }
    if (exists && job.function == PlaylistFunction::Change)
        return ChangePlaylistEntries(m_context, *this, job, path).entries;
    if (job.function == PlaylistFunction::ScriptPlaylist)
        return scriptPlaylist(job, path, exists);
    // Append, change, delete and check arrive here when the playlist does not exist; the outcome
    // is empty.
    return {};
}

PlaylistRunOutcome PlaylistBuilder::create(const PlaylistJob& job, const QString& path)
{
    QStringList banks = bankList(job.source);
    // The names are looked for in the whole path, so a folder called that way shuts out the banks
    // below it.
    banks.erase(std::remove_if(banks.begin(), banks.end(),
                               [](const QString& p) {
                                   return p.toUpper().contains(QLatin1String("_FOREIGN_"))
                                          || p.contains(QLatin1String("DELETED"));
                               }),
                banks.end());
    QByteArray out = playlistHeaderLine() + '\n';
    int count = 0;
    // Walks the list from its end and stops at the limit, so when there are too many banks it is
    // the first ones listed that are left out.
    for (qsizetype i = banks.size() - 1; i >= 0 && count < kMaxPlaylistEntries; --i) {
        out += BuildPlaylistLine(job, banks.at(i), QString()) + '\n';
        ++count;
    }
    // writeWholeFile returns an error text; empty means success. Sorting works on the file, so it
    // has to wait for this.
    if (!platform::writeWholeFile(path, withLineEnd(out, kNewPlaylistLineEnd)).isEmpty()) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), path));
        return {};
    }
    sort(job, path);
    report(path, count);
    return {count, false};
}

PlaylistRunOutcome PlaylistBuilder::appendBanks(const PlaylistJob& job, const QString& path)
{
    QByteArray content;
    if (!readWhole(path, content)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), path));
        return {};
    }
    QStringList banks = bankList(job.source);
    // Counted before the removals below, so that a shorter list later shows that banks were left
    // out.
    const qsizetype listed = banks.size();
    // Brought into the written form, since it is compared with the raw REGIST column: memory 3 is
    // looked up as "2".
    const QByteArray registNew =
        job.MemoryNew == QLatin1String("OFF") || job.MemoryNew == QLatin1String("*") ? QByteArray("OFF")
                                                                                      : writtenRegist(job.MemoryNew);
    const auto excluded = [](const QString& p) {
        const QString upper = p.toUpper();
        return upper.contains(QLatin1String("_FOREIGN_")) || upper.contains(QLatin1String("DELETED"));
    };
    banks.erase(std::remove_if(banks.begin(), banks.end(), excluded), banks.end());
    // A bank is in the playlist when an entry of the same memory names its
    // folder and file (in any case); one set of those keys makes the
    // comparison of every entry with every bank a single pass over each.
    const auto bankKey = [](const QString& path) {
        QString p = path;
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Only the last folder and the file name count: "E:/BANKS/Pop/A.rgt" and
        // "C:\Data\pop\a.rgt" both give "/POP/A.RGT". This lets keyboard paths be compared with
        // computer paths.
        return (QLatin1Char('/') + lastFolder(p) + QLatin1Char('/') + fileNamePart(p)).toUpper();
    };
    QSet<QString> listedKeys;
    int entries = 0;
    const QList<QByteArray> lines = playlistLines(content);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        if (isPlaylistHeaderLine(line, i == 0))
            continue;
        ++entries;
        const PlaylistEntry entry = splitPlaylistColumns(line);
        // An entry of the same bank with another memory does not count, so one bank can be listed
        // once per memory.
        if (entry.REGIST == registNew)
            listedKeys.insert(bankKey(QString::fromUtf8(entry.FILEPATH)));
    }
    if (!listedKeys.isEmpty()) {
        banks.erase(std::remove_if(banks.begin(), banks.end(),
                                   [&](const QString& p) { return listedKeys.contains(bankKey(p)); }),
                    banks.end());
    }
    // The note gives the number appended: the list holds the banks alone (no
    // header line to take off), as many as the playlist has room for.
    const qsizetype appended = std::clamp<qsizetype>(kMaxPlaylistEntries - entries, 0, banks.size());
    if (banks.size() < listed && appended > 0)
        tell(foundation::UserMessage::note(QStringLiteral("16221"), QString::number(appended)));

    QByteArray out = content;
    // Without this, a last line that lacks its line end would run into the first new entry.
    endLastLine(out);
    int count = entries;
    // Takes the banks from the end of the list: with 8 banks and 5 to append, i runs from 7 down
    // to 3.
    for (qsizetype i = banks.size() - 1; i >= banks.size() - appended; --i) {
        out += BuildPlaylistLine(job, banks.at(i), QString()) + '\n';
        ++count;
    }
    // Nothing is written when the text did not change. The file's own line end is kept.
    if (out != content && !platform::writeWholeFile(path, withLineEnd(out, lineEndOf(content))).isEmpty()) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), path));
        return {};
    }
    sort(job, path);
    if (count >= kMaxPlaylistEntries)
        tell(foundation::UserMessage::note(QStringLiteral("16203")));
    else if (banks.isEmpty())
        tell(foundation::UserMessage::note(QStringLiteral("16205")));
    else
        report(path, count);
    return {count, false};
}

PlaylistRunOutcome PlaylistBuilder::merge(const PlaylistJob& job)
{
    PlaylistRunOutcome outcome;
    // Set before the first possible failure, so the window resets its merge pair however the merge
    // ends.
    outcome.mergeDone = true;
    QByteArray target;
    QByteArray source;
    // Both files are read before anything is written; a failure here leaves them as they were.
    if (!readWhole(job.mergeTarget, target)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), job.mergeTarget));
        return outcome;
    }
    if (!readWhole(job.mergeSource, source)) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), job.mergeSource));
        return outcome;
    }
    // The target's entries: its header, where it has one, is none of them.
    int count = 0;
    const QList<QByteArray> targetLines = playlistLines(target);
    for (qsizetype i = 0; i < targetLines.size(); ++i) {
        if (!targetLines.at(i).trimmed().isEmpty() && !isPlaylistHeaderLine(targetLines.at(i), i == 0))
            ++count;
    }
    QByteArray out = target;
    endLastLine(out);
    const QList<QByteArray> sourceLines = playlistLines(source);
    for (qsizetype i = 0; i < sourceLines.size(); ++i) {
        const QByteArray& line = sourceLines.at(i);
        // Stops once the playlist is full: with two places free, two source lines are taken.
        if (count > kMaxPlaylistEntries - 1)
            break;
        // The source's header must not land among the entries of the target.
        if (isPlaylistHeaderLine(line, i == 0))
            continue;
        out += line + '\n';
        ++count;
    }
    if (!platform::writeWholeFile(job.mergeTarget, withLineEnd(out, lineEndOf(target))).isEmpty()) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), job.mergeTarget));
        return outcome;
    }
    sort(job, job.mergeTarget);
    report(job.mergeTarget, count);
    // Asked only after the target has been written, so a failed write cannot cost the source file.
    if (tell(question(QStringLiteral("16223"), job.mergeSource)))
        QFile::remove(job.mergeSource);
    outcome.count = count;
    return outcome;
}

} // namespace brenkolt::playlist
