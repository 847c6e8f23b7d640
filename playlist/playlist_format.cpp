// The reading and writing rules of playlist files.

#include "playlist/playlist_format.h"

namespace brenkolt::playlist {

// Holds the byte-level rules for playlist text: where lines end, which lines count as entries, and
// how columns and paths are cut and joined. Line walking rests on lineSpanAt, through
// PlaylistLineReader or directly, so LF, CR LF and a lone CR are treated alike throughout. Reading
// goes from the reader through isSkippedPlaylistLine to splitPlaylistLine; writing goes through
// keyboardFilePath and formatPlaylistLine. The functions work on bytes and share no state, and the
// reader's position is the only thing carried between calls.
QByteArray playlistHeaderLine()
{
    return QByteArrayLiteral("TITLE\tFILEPATH\tREGIST\tOPENVIEWER");
}

QByteArrayView lineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::CrLf: return QByteArrayView("\r\n");
    case LineEnd::Cr: return QByteArrayView("\r");
    case LineEnd::Lf: break;
    }
    return QByteArrayView("\n");
}

LineSpan lineSpanAt(QByteArrayView content, qsizetype pos)
{
    // For "AB\r\nCD", position 0 gives end 2 and next 4; position 4 gives 6 and 6, where equal
    // values mean that no line end was found.
    for (qsizetype i = pos; i < content.size(); ++i) {
        if (content.at(i) == '\n')
            return {i, i + 1};
        // The bound is checked before looking for the LF, so a CR as the very last byte counts as
        // a line end of its own.
        if (content.at(i) == '\r')
            return {i, i + 1 < content.size() && content.at(i + 1) == '\n' ? i + 2 : i + 1};
    }
    return {content.size(), content.size()};
}

LineEnd lineEndOf(QByteArrayView content)
{
    const LineSpan first = lineSpanAt(content, 0);
    // Also covers empty content, and keeps the at() below within bounds.
    if (first.end == content.size())
        return kNewPlaylistLineEnd;
    if (content.at(first.end) == '\n')
        return LineEnd::Lf;
    return first.next - first.end == 2 ? LineEnd::CrLf : LineEnd::Cr;
}

QByteArray withLineEnd(QByteArrayView content, LineEnd end)
{
    const QByteArrayView ending = lineEndBytes(end);
    QByteArray out;
    // Turning LF into CR LF adds one byte a line, so the extra sixteenth is enough for lines
    // averaging 16 bytes or more: 1600 bytes reserve 1700. Shorter lines only cost a reallocation.
    out.reserve(content.size() + content.size() / 16);
    for (qsizetype pos = 0; pos < content.size();) {
        const LineSpan span = lineSpanAt(content, pos);
        out += content.sliced(pos, span.end - pos);
        // A last line without an end stays without one.
        if (span.next > span.end)
            out += ending;
        pos = span.next;
    }
    return out;
}

bool isPlaylistHeaderLine(QByteArrayView line, bool firstLine)
{
    if (!firstLine)
        return false;
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (line.startsWith(byteOrderMark))
        line = line.sliced(byteOrderMark.size());
    constexpr QByteArrayView title("TITLE\t");
    if (!line.startsWith(title))
        return false;
    // A bank named "TITLE" on the first line of a list without a header: its
    // second column names the bank on a drive, where the header's names a
    // column.
    const QByteArrayView second = line.sliced(title.size());
    // Only the second column decides. A colon further right leaves the line a header, and
    // isUnreadablePlaylistLine looks at that case.
    const qsizetype tab = second.indexOf('\t');
    return !(tab < 0 ? second : second.first(tab)).contains(':');
}

bool isSkippedPlaylistLine(QByteArrayView line, bool firstLine)
{
    // A plain header repeated further down is not taken as a header, but it holds no ':' and is
    // passed over all the same.
    return isPlaylistHeaderLine(line, firstLine) || line.trimmed().isEmpty() || !line.contains(':');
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
            // With "Song\tI:/Pop/Song.RGT" the second column takes the rest of the line, REGIST
            // stays empty, and OPENVIEWER is cut from the end as an empty view.
            pos = line.size();
            break;
        }
        *column = line.sliced(pos, tab - pos).toByteArray();
        pos = tab + 1;
    }
    // Further TABs stay inside OPENVIEWER, so formatPlaylistLine gives such a line back unchanged.
    // A line with fewer than three TABs comes back with three.
    entry.OPENVIEWER = line.sliced(pos).toByteArray();
    return entry;
}

PlaylistEntry splitPlaylistLine(QByteArrayView line)
{
    PlaylistEntry entry = splitPlaylistColumns(line);
    entry.FILEPATH = normalizeFilePath(entry.FILEPATH);
    return entry;
}

QList<QByteArray> playlistLines(QByteArrayView content)
{
    QList<QByteArray> lines;
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line))
        lines.append(line.toByteArray());
    return lines;
}

void endLastLine(QByteArray& content)
{
    // Empty content stays empty, so an appended first entry does not follow a blank line.
    if (!content.isEmpty() && !content.endsWith('\n') && !content.endsWith('\r'))
        content += '\n';
}

QList<PlaylistEntry> readPlaylistEntries(const QByteArray& content)
{
    QList<PlaylistEntry> entries;
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!isSkippedPlaylistLine(line, reader.onFirstLine()))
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
    // Content ending in a line end yields no extra empty line: "A\n" is one line, while "A\n\nB"
    // is three.
    if (m_pos >= m_content.size())
        return false;
    const LineSpan span = lineSpanAt(m_content, m_pos);
    line = m_content.sliced(m_pos, span.end - m_pos);
    m_lineStart = m_pos;
    m_pos = span.next;
    return true;
}

QByteArray keyboardFilePath(QByteArrayView folder, QByteArrayView subDir, QByteArrayView bankFile)
{
    QByteArray path = folder.toByteArray();
    path.replace('\\', '/');
    for (QByteArrayView part : {subDir, bankFile}) {
        if (part.isEmpty())
            continue;
        path += '/';
        path += part;
    }
    // Repeated because one pass does not look again at what it has written: "///" becomes "//"
    // first and "/" only in the second round.
    while (path.contains("//"))
        path.replace("//", "/");
    return path;
}

FilePathParts splitFilePath(QByteArrayView filePath)
{
    FilePathParts parts;
    const qsizetype lastSlash = filePath.lastIndexOf('/');
    // Without a slash lastSlash is -1, so the whole text becomes Bank and the other two parts stay
    // empty.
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

bool isUnreadablePlaylistLine(QByteArrayView line, bool firstLine)
{
    // The header has exactly three TABs; a fourth together with a ':' points to an entry joined to
    // it.
    if (isPlaylistHeaderLine(line, firstLine))
        return line.count('\t') > 3 && line.contains(':');
    if (line.trimmed().isEmpty())
        return false;
    const PlaylistEntry entry = splitPlaylistLine(line);
    const FilePathParts parts = splitFilePath(entry.FILEPATH);
    // At least one folder below the drive is needed. I:/Pop/Song.RGT splits into "I:", "Pop" and
    // "Song.RGT" and passes; I:/Song.RGT gives SubDir "I:" and an empty WORKDIR, so it is
    // reported.
    return !entry.FILEPATH.contains(':') || parts.Bank.isEmpty() || parts.SubDir.isEmpty()
           || parts.WORKDIR.isEmpty();
}

} // namespace brenkolt::playlist
