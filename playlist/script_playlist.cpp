// Creating or extending a playlist from the YMS scripts of a folder: one entry
// per bank that owns a script and is not in the playlist yet. The walk lets
// pending events run after each entry, so that the window's Cancel stops it.

#include "playlist/script_playlist.h"

#include "bank/bank_of_row.h"
#include "platform/codepage/codepage.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_builder.h"
#include "playlist/playlist_format.h"

#include <QFile>
#include <QFileInfo>

namespace brenkolt::playlist {

namespace {

using platform::dbf::LocateOption;

constexpr platform::dbf::LocateOptions kStartsWithIgnoringCase{LocateOption::CaseInsensitive | LocateOption::PartialKey};

int entryCount(const QByteArray& content)
{
    int count = 0;
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!isSkippedPlaylistLine(line, reader.onFirstLine()))
            ++count;
    }
    return count;
}

} // namespace

QString scriptKey(const QString& scriptPath)
{
    QString name = QFileInfo(scriptPath).fileName().trimmed();
    name.chop(3);
    return name;
}

int PlaylistBuilder::CollectScriptBanks(const PlaylistJob& job, QByteArray& playlist, int entries)
{
    m_cancelRequested = false;
    int count = entries;
    platform::dbf::Table* banks = m_links.bankIndex ? m_links.bankIndex() : nullptr;
    if (banks && banks->isOpen()) {
        banks->setFilterText("Bank=\"*\" and SubDir=\"*\"");
        banks->setFiltered(true);
    }
    QStringList scripts = platform::listFilesRecursive(job.source, QStringLiteral("*.yms"), true);

    // The banks the playlist holds already leave the list.
    ListenTable* listen = m_links.listen;
    if (!scripts.isEmpty() && listen && listen->PlaylistEditorLoading()) {
        if (listen->built()) {
            platform::dbf::Table& inPlaylist = listen->Dbf3();
            for (qsizetype i = scripts.size() - 1; i >= 0; --i) {
                inPlaylist.first();
                if (inPlaylist.Locate(kListenBankField, scriptKey(scripts.at(i)).toUtf8(), kStartsWithIgnoringCase))
                    scripts.removeAt(i);
            }
        }
        releaseRunTable();
        closeWorkingNote();
    }
    if (!banks || !banks->isOpen())
        return count;

    const QString bankFolder = m_context.bankFolder();
    for (const QString& script : scripts) {
        // The limit holds for a playlist that was full before the walk too.
        if (m_cancelRequested || count >= kMaxPlaylistEntries)
            break;
        const QString key = scriptKey(script);
        banks->first();
        if (!bank::locateBankNameStart(*banks, key))
            continue;
        // The index keeps long names cut: the line names the real bank file.
        const bank::RowBank real = bank::bankOfRow(bankFolder, *banks);
        if (!real.known())
            continue;
        const QString bankPath = joinFolder(joinFolder(bankFolder, real.subDir), real.bank);
        if (!bankPath.contains(key))
            continue;
        playlist += BuildPlaylistLine(job, bankPath, QString()) + '\n';
        ++count;
        if (m_links.view)
            m_links.view->showScriptPlaylistCount(count);
        if (m_cancelRequested || count >= kMaxPlaylistEntries)
            break;
        letPendingEventsRun();
    }
    return count;
}

PlaylistRunOutcome PlaylistBuilder::scriptPlaylist(const PlaylistJob& job, const QString& path, bool exists)
{
    QByteArray content;
    if (exists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPlaylistFileBytes) {
            tell(foundation::UserMessage::alert(QStringLiteral("16226"), path));
            return {};
        }
        content = file.readAll();
    }
    // Old entries count toward the limit and the report, also when no script
    // is new.
    const int entries = entryCount(content);
    QByteArray out = exists ? content : playlistHeaderLine() + '\n';
    endLastLine(out);
    const int count = CollectScriptBanks(job, out, entries);
    if (out != content && !platform::writeWholeFile(path, withLineEnd(out, lineEndOf(content))).isEmpty()) {
        tell(foundation::UserMessage::alert(QStringLiteral("16226"), path));
        return {};
    }
    sort(job, path);
    report(path, count);
    return {count, false};
}

} // namespace brenkolt::playlist
