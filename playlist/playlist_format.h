#pragma once
// The playlist file format in one place: the workstation reads these files, so
// every writer and reader of the program follows the same header, columns and
// line-end rules.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace brenkolt::playlist {

inline constexpr int kMaxPlaylistEntries = 2500;
// Far above 2,500 entries of the longest lines the keyboard writes.
inline constexpr qint64 kMaxPlaylistFileBytes = 4 * 1024 * 1024;
inline constexpr const char* kPlaylistExtension = ".tsv";
// The last item of every list of playlists, and the choice that stops a walk.
inline constexpr const char* kNewListItem = "+ New list";
inline constexpr const char* kCancelItem = "- Cancel";

// "TITLE\tFILEPATH\tREGIST\tOPENVIEWER", without a line end.
QByteArray playlistHeaderLine();

// One playlist keeps one line end: the one its first line ends in, LF for a
// playlist that has none yet (a new one). Every writer of playlist files
// follows it, whether it appends, rewrites or sorts; readers accept LF, CR LF
// and the CR alone that old Mac editors write.
enum class LineEnd { Lf, CrLf, Cr };
inline constexpr LineEnd kNewPlaylistLineEnd = LineEnd::Lf;
QByteArrayView lineEndBytes(LineEnd end);
LineEnd lineEndOf(QByteArrayView content);
// The content with each of its line ends, LF, CR LF or CR, made `end`.
QByteArray withLineEnd(QByteArrayView content, LineEnd end);

// One entry as its four columns are stored: the program's strings are UTF-8,
// so the columns stay bytes and pass through unchanged.
struct PlaylistEntry {
    QByteArray TITLE;
    QByteArray FILEPATH;
    QByteArray REGIST;
    QByteArray OPENVIEWER;

    friend bool operator==(const PlaylistEntry&, const PlaylistEntry&) = default;
};

// The header is the file's first line when it begins with "TITLE" and a TAB
// (a UTF-8 byte-order mark before it is passed over) and its second column
// names no file on a drive. No other line is one, whatever it holds:
// "MAIN TITLE\tI:/Bank/Pop/MAIN TITLE.RGT\t0\tOFF" is an entry, so is
// "TITLE\tI:/Bank/Pop/Blue Moon.RGT\t0\tOFF" on the first line of a list
// without a header, and so is any line after the first. Every reader and
// writer asks here, with PlaylistLineReader::onFirstLine.
bool isPlaylistHeaderLine(QByteArrayView line, bool firstLine);
// Where the line at `pos` ends (its length stops there) and where the next
// one begins: at LF, CR LF or a CR alone; a last line without an end counts.
struct LineSpan {
    qsizetype end;
    qsizetype next;
};
LineSpan lineSpanAt(QByteArrayView content, qsizetype pos);
// A line the readers pass over: the header, a blank line, or one without ':'
// (it cannot name a drive).
bool isSkippedPlaylistLine(QByteArrayView line, bool firstLine);
// Cuts the columns at the first three TABs: OPENVIEWER is the rest of the
// line, missing columns are empty. The columns stay as written.
PlaylistEntry splitPlaylistColumns(QByteArrayView line);
// splitPlaylistColumns with FILEPATH normalised, as the readers take it.
PlaylistEntry splitPlaylistLine(QByteArrayView line);
// A FILEPATH holding "\" gets "/" for every "\" and then "/" for every "//";
// one without "\" is left as it is.
QByteArray normalizeFilePath(QByteArray filePath);
// Every line of a file's content without its line end, as PlaylistLineReader
// walks them.
QList<QByteArray> playlistLines(QByteArrayView content);
// A last line without its end gets one (LF; the writer then gives the whole
// content the playlist's own line end), so that an appended entry does not
// join it.
void endLastLine(QByteArray& content);
// Every entry of a file's content, by the reading rules.
QList<PlaylistEntry> readPlaylistEntries(const QByteArray& content);
// The columns joined by TABs, without a line end.
QByteArray formatPlaylistLine(const PlaylistEntry& entry);

// Walks the lines of a file's content: each ends at LF, CR LF or a CR alone
// (the line end is not part of the line); a last line without one counts too.
class PlaylistLineReader {
public:
    explicit PlaylistLineReader(QByteArrayView content) : m_content(content) {}
    // The reader keeps a view: bytes that end with the statement would be
    // read after they are gone.
    explicit PlaylistLineReader(QByteArray&&) = delete;
    bool next(QByteArrayView& line);
    bool atEnd() const { return m_pos >= m_content.size(); }
    // Whether the line `next` gave last is the file's first.
    bool onFirstLine() const { return m_lineStart == 0; }

private:
    QByteArrayView m_content;
    qsizetype m_pos = 0;
    qsizetype m_lineStart = -1;
};

// The FILEPATH of a bank on the keyboard's drive, built the same way by every
// writer (the Playlist window, Add to playlist, the builder, the conversion of
// old lists): the folder with "/" for "\", then "/" + SubDir + "/" + bank
// file, never with a "//" (a folder "I:/" or "I://Bank" gives "I:/Pop/..." or
// "I:/Bank/Pop/..."); an empty SubDir is left out. The names pass as bytes.
QByteArray keyboardFilePath(QByteArrayView folder, QByteArrayView subDir, QByteArrayView bankFile);

// The parts of a normalised FILEPATH as the playlist table keeps them, for
// I:/Bank/Pop/Song.RGT: Bank "Song.RGT", SubDir "Pop", WORKDIR "I:/Bank".
struct FilePathParts {
    QByteArray Bank;
    QByteArray SubDir;
    QByteArray WORKDIR;
};
FilePathParts splitFilePath(QByteArrayView filePath);

// A line the readers do not pass over but that names no bank file (blanks in
// place of TABs, a title alone, a drive in the wrong column), or a header
// line carrying more columns than the header (entries glued to it by a line
// end the readers do not know): it cannot be saved back as it was, so the
// loader reports it.
bool isUnreadablePlaylistLine(QByteArrayView line, bool firstLine);

} // namespace brenkolt::playlist
