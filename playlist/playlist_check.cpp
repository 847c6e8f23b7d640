// The playlist check and its report.

#include "playlist/playlist_check.h"
#include "foundation/captions.h"

#include "bank/chunk_writers.h"
#include "platform/paths/whole_file.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_builder.h"
#include "playlist/playlist_change.h"
#include "playlist/playlist_format.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::playlist {

namespace {

// The memory number of a written REGIST ("2" is memory 3); "OFF" and anything
// that is not a number stay as they are.
QByteArray checkedMemoryNumber(const QByteArray& regist)
{
    // REGIST counts memories from 0 and the rest of the check counts from 1, so " 2 " comes back
    // as "3". Text that is no number, an empty field included, comes back trimmed and is judged by
    // the later tests.
    const QByteArray r = regist.trimmed();
    bool number = false;
    const int n = r.toInt(&number);
    return number ? QByteArray::number(n + 1) : r;
}

// "OFF" names no memory and passes before the bank is opened. For a number, the range test has to
// come before the lookup, because the number is used directly as an index: a REGIST of "-1"
// arrives here as 0 and one of "12" as 13, and both give false.
bool memoryHoldsRegistration(const QString& bank, const QByteArray& memory)
{
    if (memory == "OFF")
        return true;
    bool number = false;
    const int m = memory.toInt(&number);
    if (!number || m < 1 || m > 12)
        return false;
    return bank::ScanBankMemories(bank)[size_t(m)];
}

// The viewer keeps its value when the memory links what it opens; any value
// the keyboard does not test passes.
bool viewerHasItsLink(MemorySongTypes& songTypes, const QString& bank, const QByteArray& memory,
                      const QByteArray& viewer)
{
    QString kind;
    if (viewer == "TEXT")
        kind = QStringLiteral("TXT");
    else if (viewer == "SCORE" || viewer == "LYRIC")
        kind = QStringLiteral("MID");
    else
        return true;
    // The viewer goes in as the wish and may come back changed. The memory holds the link exactly
    // when the text is still the same afterwards.
    QString tested = QString::fromUtf8(viewer);
    songTypes.GetMemorySongTypes(bank, QString::fromUtf8(memory), kind, QStringLiteral("0"), tested);
    return tested == QString::fromUtf8(viewer);
}

} // namespace

QString playlistCheckReportPath(const QString& playlistFolder)
{
    return QDir::toNativeSeparators(joinFolder(playlistFolder, QStringLiteral("PlayListCheck.txt")));
}

PlaylistCheckReport CheckPlaylist(const PlaylistContext& context, MemorySongTypes& songTypes, const PlaylistJob& job,
                                  const QString& playlistPath)
{
    PlaylistCheckReport result;
    const QString reportPath = playlistCheckReportPath(context.playlistFolder());
    QList<QByteArray> report;
    // The report is read by the player: its words are in the program's language.
    report << (foundation::caption("PlayList check:") + QDir::toNativeSeparators(playlistPath)).toUtf8();
    report << foundation::caption("Filters set: Directory of workstations: %1, Memory: %2, OpenViewer: %3")
                  .arg(job.directoryFilter, job.MemoryFilter, job.OpenViewFilter)
                  .toUtf8();
    report << " ";
    // Three lines stand in the report at this point. The count is used at the end to place the
    // report's path inside the header.
    const qsizetype headerLines = report.size();

    QByteArray content;
    const bool read = readPlaylistForEdit(context, existingOrSelf(playlistPath), content);
    if (read) {
        const QByteArray memoryFilter = job.MemoryFilter.toUtf8();
        const QByteArray viewFilter = job.OpenViewFilter.toUtf8();
        const QString bankFolder = context.bankFolder();
        PlaylistLineReader reader(content);
        QByteArrayView view;
        while (reader.next(view)) {
            if (isPlaylistHeaderLine(view, reader.onFirstLine()) || view.trimmed().isEmpty())
                continue;
            // Counted before the filters are applied, so the total covers entries that are then
            // passed over. Header lines and blank lines never get this far.
            ++result.entries;
            const PlaylistEntry entry = splitPlaylistColumns(view);
            const QByteArray memory = checkedMemoryNumber(entry.REGIST);
            const QByteArray viewer = entry.OPENVIEWER.trimmed();
            // The memory filter is compared with the number counted from 1: a filter of "3" lets
            // through the entry whose REGIST is "2".
            if ((viewFilter != "*" && viewFilter != viewer) || (memoryFilter != "*" && memoryFilter != memory))
                continue;
            // Two spellings of the path are kept: the tests use the file as it is found on this
            // machine, the report names the path built from the entry.
            const QString bank = computerBankPath(bankFolder, splitFilePath(normalizeFilePath(entry.FILEPATH)));
            const QString found = existingOrSelf(bank);
            const bool bankPresent = QFileInfo(found).isFile();
            // The title is measured in decoded characters and without outer blanks, not in bytes:
            // 50 pass, 51 are a fault.
            const bool titleFits = QString::fromUtf8(entry.TITLE).trimmed().size() <= kMaxPlaylistTitle;
            const bool memoryPresent = memoryHoldsRegistration(found, memory);
            const bool viewerPasses = viewerHasItsLink(songTypes, found, memory, viewer);
            // The four tests have all run by now, so one entry can show several faults in its
            // error line while counting as a single error.
            if (bankPresent && titleFits && memoryPresent && viewerPasses)
                continue;
            ++result.errors;
            QByteArray error = foundation::caption(" -Error:").toUtf8();
            if (!bankPresent)
                error += " Bank=" + QDir::toNativeSeparators(bank).toUtf8();
            if (!memoryPresent)
                error += foundation::caption(" Memory=").toUtf8() + memory;
            if (!titleFits)
                error += foundation::caption(" Title too long. (Max 50)=").toUtf8() + entry.TITLE;
            if (!viewerPasses)
                error += " OpenView=" + viewer + '(' + memory + ')';
            report << entry.TITLE + ", " + entry.FILEPATH << error << QByteArray();
        }
        report << foundation::caption("Total entries: %1    Errors: %2")
                      .arg(result.entries)
                      .arg(result.errors)
                      .toUtf8();
    }

    QByteArray bytes;
    for (const QByteArray& line : std::as_const(report))
        bytes += line + "\r\n";
    const QString failure = platform::writeWholeFile(reportPath, bytes);
    // On a failed write the counts stay filled, but written stays false and lines stays empty.
    if (!failure.isEmpty()) {
        tell(context.messages,
             foundation::UserMessage::alert(QStringLiteral("2303"), reportPath, QStringLiteral("OpenError"), failure));
        return result;
    }
    result.written = true;
    for (qsizetype i = 0; i < report.size(); ++i) {
        // With three header lines this is index 2, the blank one: the path goes in after the
        // filter line and before that blank. These two extra lines are for the window and are not
        // in the file.
        if (i == headerLines - 1)
            result.lines << QStringLiteral(" ") << foundation::caption("Protocol file: ") + reportPath;
        result.lines << QString::fromUtf8(report.at(i));
    }
    return result;
}

} // namespace brenkolt::playlist
