// The reading and writing rules of playlist files.

#include "playlist/playlist_format.h"

namespace brenkolt::playlist {

QByteArray playlistHeaderLine()
{
    return QByteArrayLiteral("TITLE\tFILEPATH\tREGIST\tOPENVIEWER");
}

QByteArrayView lineEndBytes(LineEnd end)
{
    return end == LineEnd::CrLf ? QByteArrayView("\r\n") : QByteArrayView("\n");
}

LineEnd lineEndOf(QByteArrayView content)
{
    const qsizetype lf = content.indexOf('\n');
    if (lf < 0)
        return kNewPlaylistLineEnd;
    return lf > 0 && content.at(lf - 1) == '\r' ? LineEnd::CrLf : LineEnd::Lf;
}

QByteArray withLineEnd(QByteArrayView content, LineEnd end)
{
    const QByteArrayView ending = lineEndBytes(end);
    QByteArray out;
    out.reserve(content.size() + content.size() / 16);
    qsizetype pos = 0;
    for (qsizetype lf = content.indexOf('\n'); lf >= 0; lf = content.indexOf('\n', pos)) {
        const qsizetype stop = lf > pos && content.at(lf - 1) == '\r' ? lf - 1 : lf;
        out += content.sliced(pos, stop - pos);
        out += ending;
        pos = lf + 1;
    }
    out += content.sliced(pos);
    return out;
}

bool isPlaylistHeaderLine(QByteArrayView line)
{
    return line.contains(QByteArrayView("TITLE\t"));
}

bool isSkippedPlaylistLine(QByteArrayView line)
{
    return isPlaylistHeaderLine(line) || line.trimmed().isEmpty() || !line.contains(':');
}

QByteArray normalizeFilePath(QByteArray filePath)
{
    if (!filePath.contains('\\'))
        return filePath;
    filePath.replace('\\', '/');
    filePath.replace("//", "/");
    return filePath;
}

PlaylistEntry splitPlaylistColumns(QByteArrayView line)
{
    PlaylistEntry entry;
    QByteArray* columns[] = {&entry.TITLE, &entry.FILEPATH, &entry.REGIST};
    qsizetype pos = 0;
    for (QByteArray* column : columns) {
        const qsizetype tab = line.indexOf('\t', pos);
        if (tab < 0) {
            *column = line.sliced(pos).toByteArray();
            pos = line.size();
            break;
        }
        *column = line.sliced(pos, tab - pos).toByteArray();
        pos = tab + 1;
    }
    entry.OPENVIEWER = line.sliced(pos).toByteArray();
    return entry;
}

PlaylistEntry splitPlaylistLine(QByteArrayView line)
{
    PlaylistEntry entry = splitPlaylistColumns(line);
    entry.FILEPATH = normalizeFilePath(entry.FILEPATH);
    return entry;
}

QList<PlaylistEntry> readPlaylistEntries(const QByteArray& content)
{
    QList<PlaylistEntry> entries;
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!isSkippedPlaylistLine(line))
            entries.append(splitPlaylistLine(line));
    }
    return entries;
}

QByteArray formatPlaylistLine(const PlaylistEntry& entry)
{
    QByteArray line;
    line.reserve(entry.TITLE.size() + entry.FILEPATH.size() + entry.REGIST.size() + entry.OPENVIEWER.size() + 3);
    line += entry.TITLE;
    line += '\t';
    line += entry.FILEPATH;
    line += '\t';
    line += entry.REGIST;
    line += '\t';
    line += entry.OPENVIEWER;
    return line;
}

bool PlaylistLineReader::next(QByteArrayView& line)
{
    if (m_pos >= m_content.size())
        return false;
    qsizetype end = m_content.indexOf('\n', m_pos);
    const qsizetype next = end < 0 ? m_content.size() : end + 1;
    if (end < 0)
        end = m_content.size();
    if (end > m_pos && m_content[end - 1] == '\r')
        --end;
    line = m_content.sliced(m_pos, end - m_pos);
    m_pos = next;
    return true;
}

FilePathParts splitFilePath(QByteArrayView filePath)
{
    FilePathParts parts;
    const qsizetype lastSlash = filePath.lastIndexOf('/');
    parts.Bank = filePath.sliced(lastSlash + 1).toByteArray();
    const QByteArrayView folder = lastSlash < 0 ? QByteArrayView() : filePath.first(lastSlash);
    const qsizetype folderSlash = folder.lastIndexOf('/');
    parts.SubDir = folder.sliced(folderSlash + 1).toByteArray();
    // The folder without its last element, so that WORKDIR + "/" + SubDir gives
    // the folder back even when the workstation folder and the category share
    // a name: I:/Pop/Pop/Song.RGT keeps I:/Pop. Cutting at the first "/Pop"
    // instead would leave I: and export the entry as I:/Pop/Song.RGT, a bank
    // that is not the one the list named, so the entry would be lost.
    parts.WORKDIR = folderSlash < 0 ? QByteArray() : folder.first(folderSlash).toByteArray();
    return parts;
}

bool isUnreadablePlaylistLine(QByteArrayView line)
{
    if (isPlaylistHeaderLine(line) || line.trimmed().isEmpty())
        return false;
    const PlaylistEntry entry = splitPlaylistLine(line);
    const FilePathParts parts = splitFilePath(entry.FILEPATH);
    return !entry.FILEPATH.contains(':') || parts.Bank.isEmpty() || parts.SubDir.isEmpty()
           || parts.WORKDIR.isEmpty();
}

} // namespace brenkolt::playlist
