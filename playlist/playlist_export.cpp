// The playlist exporter.

#include "playlist/playlist_export.h"

#include "playlist/listen_table.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_format.h"
#include "playlist/playlist_lists.h"

#include <algorithm>
#include <vector>

namespace brenkolt::playlist {

// Writes the rows of an open playlist table to a tab-separated file through the shared channel in
// the context. The live rows are gathered by record number and checked for an unknown memory, then
// sorted, and only then is the channel opened, so answering No leaves both file and channel
// untouched. For each row with a bank, keyboardFilePath and registFromMem supply two of the
// columns and formatPlaylistLine joins the four. The channel has to be closed beforehand, because
// it refuses a second open.
QByteArray registFromMem(const QByteArray& Mem, const QByteArray& BF)
{
    const QByteArray mem = Mem.trimmed();
    if (BF == "*" || mem == "0" || mem == "?")
        return QByteArrayLiteral("OFF");
    bool ok = false;
    const int n = mem.toInt(&ok);
    if (!ok)
        return QByteArrayLiteral("OFF");
    // The table counts memories from 1 and the file from 0: "5" gives "4", "1" gives "0", and a
    // negative number is held at "0".
    return QByteArray::number(n <= 0 ? 0 : n - 1);
}

bool ExportPlaylistToTsv(const QString& Name, platform::dbf::Table& Dbf3, const PlaylistContext& context)
{
    const QString path = playlistPathFor(context, Name);
    // A table that is not open has no rows to give; writing would empty the file.
    if (!Dbf3.isOpen()) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("4208"), path));
        return false;
    }
    Dbf3.setIndexName(QStringLiteral("SNR"));

    // Walked by record number, so that a filter the window set hides nothing.
    std::vector<int> records;
    bool unknownMemory = false;
    for (int rec = 1; rec <= Dbf3.physicalRecordCount(); ++rec) {
        if (Dbf3.isDeleted(rec))
            continue;
        records.push_back(rec);
        const QByteArray mem = Dbf3.recordValue(rec, lfMem).trimmed();
        if (mem == "?" || mem == "0")
            unknownMemory = true;
    }
    if (unknownMemory && !tell(context.messages, question(QStringLiteral("4214"))))
        return false;
    // Stable, so rows with equal SNR values keep their record order.
    std::stable_sort(records.begin(), records.end(),
                     [&](int a, int b) { return Dbf3.recordValue(a, lfSNR) < Dbf3.recordValue(b, lfSNR); });

    PlaylistFile& channel = context.file;
    if (!channel.OpenPlaylistFile(path, QLatin1Char('W'))) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("4208"), path));
        return false;
    }
    channel.writeLine(playlistHeaderLine());
    for (int rec : records) {
        const QByteArray bank = Dbf3.recordValue(rec, lfBank);
        if (bank.trimmed().isEmpty())
            continue;
        PlaylistEntry entry;
        entry.TITLE = Dbf3.recordValue(rec, lfTitle);
        // WORKDIR "I:\Bank", SubDir "Pop" and bank "Song.RGT" give I:/Bank/Pop/Song.RGT.
        entry.FILEPATH = keyboardFilePath(Dbf3.recordValue(rec, lfWORKDIR), Dbf3.recordValue(rec, lfSubDir), bank);
        entry.REGIST = registFromMem(Dbf3.recordValue(rec, lfMem), Dbf3.recordValue(rec, lfBF));
        entry.OPENVIEWER = Dbf3.recordValue(rec, lfView);
        channel.writeLine(formatPlaylistLine(entry));
    }
    // The new content takes the playlist's name only in this call.
    if (!channel.ClosePlaylistFile()) {
        tell(context.messages, foundation::UserMessage::alert(QStringLiteral("4208"), path));
        return false;
    }
    return true;
}

} // namespace brenkolt::playlist
