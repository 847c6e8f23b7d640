// The multipad file layout, read and written from one description, and the
// path rewrite over a folder of such files.

#include "batch/pad_audio_links.h"

#include "platform/codepage/codepage.h"
#include "platform/codepage/umlauts.h"
#include "platform/paths/file_names.h"
#include "platform/paths/whole_file.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace brenkolt::batch {

namespace {

// The pieces a multipad file is made of, in file order. Every event has a
// delta time of 0. Reading checks the fixed bytes and the lengths; the bytes
// marked as the layout's own may differ in a file read, and a rewrite puts the
// layout's values there.
enum class PadPiece {
    Fixed,       // these bytes, always
    LayoutValue, // these bytes are written; a file read may hold others
    TrackLength, // four bytes, big-endian: the bytes of the track that follow
    PadDigit,    // "1" .. "4"
    PadIndex,    // 0 .. 3 written; a file read may hold another byte
    Name,        // 50 bytes: the pad name padded with zero bytes
    Code,        // 4 bytes: the pad code
    PathLength,  // one byte: the path's length + 5, the sequencer event's length
    Path,        // the path's bytes
};

struct PadLayoutPiece {
    PadPiece piece;
    const char* hex = "";  // bytes as hex digits (blanks ignored)
    const char* text = ""; // then these characters
};

constexpr PadLayoutPiece kPadFileHead[] = {
    {PadPiece::Fixed, "", "MThd"},
    {PadPiece::Fixed, "00 00 00 06  00 01  00 05"}, // header length, format 1, five tracks
    {PadPiece::LayoutValue, "07 80"},               // 1920 ticks per quarter note
    {PadPiece::Fixed, "", "MTrk"},                  // track 1: names and codes
    {PadPiece::TrackLength},
    {PadPiece::Fixed, "00 FF 01 06"},
    {PadPiece::LayoutValue, "", "RP0000"},
    {PadPiece::Fixed, "00 FF 01 06"},
    {PadPiece::LayoutValue, "", "CM0000"},
};
constexpr PadLayoutPiece kPadNameEvent[] = {
    {PadPiece::Fixed, "00 FF 01 34", "N"}, {PadPiece::PadDigit}, {PadPiece::Name}};
constexpr PadLayoutPiece kPadCodeEvent[] = {
    {PadPiece::Fixed, "00 FF 01 06", "I"}, {PadPiece::PadDigit}, {PadPiece::Code}};
constexpr PadLayoutPiece kPadTrackEnd[] = {{PadPiece::Fixed, "00 FF 2F 00"}};
// One track per pad, pad 1 first.
constexpr PadLayoutPiece kPadTrackWithPath[] = {
    {PadPiece::Fixed, "", "MTrk"},
    {PadPiece::TrackLength},
    {PadPiece::Fixed, "00 FF 7F"},
    {PadPiece::PathLength},
    {PadPiece::Fixed, "43 73 0C 04"},
    {PadPiece::PadIndex},
    {PadPiece::Path},
    {PadPiece::Fixed, "00 F0 08"},
    {PadPiece::LayoutValue, "43 10 4C 10"},
    {PadPiece::PadIndex},
    {PadPiece::LayoutValue, "0B 7F"},
    {PadPiece::Fixed, "F7"},
    {PadPiece::Fixed, "00 F0 09"},
    {PadPiece::LayoutValue, "43 73 01 50 24"},
    {PadPiece::PadIndex},
    {PadPiece::LayoutValue, "00 00"},
    {PadPiece::Fixed, "F7"},
    {PadPiece::Fixed, "00 FF 2F 00"},
};
constexpr PadLayoutPiece kPadTrackWithoutPath[] = {
    {PadPiece::Fixed, "", "MTrk"}, {PadPiece::TrackLength}, {PadPiece::Fixed, "00 FF 2F 00"}};

constexpr int kPadCodeBytes = 4;
constexpr int kPathEventExtra = 5; // 43 73 0C 04 and the pad index
const QByteArray kEmptyPadCode = QByteArrayLiteral("S809");

QByteArray pieceBytes(const PadLayoutPiece& piece)
{
    return QByteArray::fromHex(piece.hex) + QByteArray(piece.text);
}

// The pieces' bytes, decoded once.
struct PadLayoutBytes {
    std::vector<QByteArray> head, name, code, trackEnd, withPath, withoutPath;
};

std::vector<QByteArray> decodedPieces(std::span<const PadLayoutPiece> pieces)
{
    std::vector<QByteArray> bytes;
    for (const PadLayoutPiece& piece : pieces)
        bytes.push_back(pieceBytes(piece));
    return bytes;
}

const PadLayoutBytes& padLayoutBytes()
{
    static const PadLayoutBytes bytes{decodedPieces(kPadFileHead),      decodedPieces(kPadNameEvent),
                                      decodedPieces(kPadCodeEvent),     decodedPieces(kPadTrackEnd),
                                      decodedPieces(kPadTrackWithPath), decodedPieces(kPadTrackWithoutPath)};
    return bytes;
}

QByteArray upToFirstZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// The values the layout writes into a part of the file where a file read may
// hold others, in file order.
QList<QByteArray> layoutValues(std::span<const PadLayoutPiece> pieces, const std::vector<QByteArray>& fixed, int pad)
{
    QList<QByteArray> values;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].piece == PadPiece::LayoutValue)
            values.append(fixed[i]);
        else if (pieces[i].piece == PadPiece::PadIndex)
            values.append(QByteArray(1, char(pad - 1)));
    }
    return values;
}

class PadFileReader {
public:
    explicit PadFileReader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool read(std::span<const PadLayoutPiece> pieces, const std::vector<QByteArray>& fixed, int pad,
              PadFileContent& content)
    {
        m_values.clear();
        for (size_t i = 0; i < pieces.size() && m_ok; ++i)
            readPiece(pieces[i], fixed[i], pad, content);
        // Only a file that differs from the layout carries its own values.
        if (m_ok && m_values != layoutValues(pieces, fixed, pad))
            content.layoutBytes.at(size_t(pad)) = m_values;
        return m_ok;
    }
    // The track's length field must count exactly the bytes read since.
    bool closeTrack()
    {
        m_ok = m_ok && m_pos - m_trackStart == m_trackLength;
        return m_ok;
    }
    bool startsWith(const QByteArray& bytes) const { return m_bytes.mid(m_pos, bytes.size()) == bytes; }
    bool atEnd() const { return m_pos == m_bytes.size(); }

private:
    QByteArray take(qsizetype count)
    {
        if (count < 0 || m_pos + count > m_bytes.size()) {
            m_ok = false;
            return {};
        }
        const QByteArray bytes = m_bytes.mid(m_pos, count);
        m_pos += count;
        return bytes;
    }

    void readPiece(const PadLayoutPiece& piece, const QByteArray& fixed, int pad, PadFileContent& content)
    {
        const size_t slot = size_t(pad - 1);
        switch (piece.piece) {
        case PadPiece::Fixed:
            m_ok = take(fixed.size()) == fixed && m_ok;
            break;
        case PadPiece::LayoutValue:
            m_values.append(take(fixed.size()));
            break;
        case PadPiece::TrackLength: {
            const QByteArray length = take(4);
            if (!m_ok)
                return;
            m_trackLength = (qint64(quint8(length[0])) << 24) | (quint8(length[1]) << 16)
                | (quint8(length[2]) << 8) | quint8(length[3]);
            m_trackStart = m_pos;
            break;
        }
        case PadPiece::PadDigit:
            m_ok = take(1) == QByteArray(1, char('0' + pad)) && m_ok;
            break;
        case PadPiece::PadIndex:
            m_values.append(take(1));
            break;
        case PadPiece::Name: {
            const QByteArray field = take(kPadNameMaxBytes);
            content.names.at(slot) = upToFirstZero(field);
            QByteArray tail = field.mid(content.names.at(slot).size());
            while (tail.endsWith('\0'))
                tail.chop(1);
            content.nameTails.at(slot) = tail;
            break;
        }
        case PadPiece::Code:
            content.codes.at(slot) = take(kPadCodeBytes);
            break;
        case PadPiece::PathLength: {
            // A length of 128 or more would be a longer number than one byte.
            const QByteArray length = take(1);
            const int value = m_ok ? quint8(length[0]) : 0;
            m_ok = m_ok && value >= kPathEventExtra && value < 0x80;
            m_pathBytes = value - kPathEventExtra;
            break;
        }
        case PadPiece::Path: {
            const QByteArray field = take(m_pathBytes);
            content.paths.at(slot) = upToFirstZero(field);
            content.pathTails.at(slot) = field.mid(content.paths.at(slot).size());
            break;
        }
        }
    }

    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
    qint64 m_trackStart = 0;
    qint64 m_trackLength = -1;
    int m_pathBytes = 0;
    bool m_ok = true;
    QList<QByteArray> m_values; // the layout values of the part being read
};

QByteArray pathField(const PadFileContent& content, size_t slot)
{
    return content.paths.at(slot) + content.pathTails.at(slot);
}

QByteArray nameField(const PadFileContent& content, size_t slot)
{
    return content.names.at(slot) + content.nameTails.at(slot);
}

// A pad with nothing in its path field gets the empty pad track.
bool hasPathField(const PadFileContent& content, size_t slot)
{
    return !pathField(content, slot).isEmpty();
}

class PadFileWriter {
public:
    void write(std::span<const PadLayoutPiece> pieces, const std::vector<QByteArray>& fixed, int pad,
               const PadFileContent& content)
    {
        // The file's own values where it had them for this very part.
        m_values = layoutValues(pieces, fixed, pad);
        const QList<QByteArray>& kept = content.layoutBytes.at(size_t(pad));
        if (kept.size() == m_values.size())
            m_values = kept;
        m_nextValue = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
            writePiece(pieces[i], fixed[i], pad, content);
    }
    void closeTrack()
    {
        const qint64 length = m_bytes.size() - (m_lengthAt + 4);
        for (int i = 0; i < 4; ++i)
            m_bytes[m_lengthAt + i] = char((length >> (8 * (3 - i))) & 0xFF);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    void writePiece(const PadLayoutPiece& piece, const QByteArray& fixed, int pad, const PadFileContent& content)
    {
        const size_t slot = size_t(pad - 1);
        switch (piece.piece) {
        case PadPiece::Fixed:
            m_bytes += fixed;
            break;
        case PadPiece::LayoutValue:
        case PadPiece::PadIndex:
            m_bytes += m_values.at(m_nextValue++);
            break;
        case PadPiece::TrackLength:
            m_lengthAt = m_bytes.size();
            m_bytes += QByteArray(4, '\0');
            break;
        case PadPiece::PadDigit:
            m_bytes += char('0' + pad);
            break;
        case PadPiece::Name:
            m_bytes += nameField(content, slot).leftJustified(kPadNameMaxBytes, '\0', true);
            break;
        case PadPiece::Code: {
            const QByteArray& code = content.codes.at(slot);
            m_bytes += code.isEmpty() ? kEmptyPadCode : code.leftJustified(kPadCodeBytes, ' ', true);
            break;
        }
        case PadPiece::PathLength:
            m_bytes += char(pathField(content, slot).size() + kPathEventExtra);
            break;
        case PadPiece::Path:
            m_bytes += pathField(content, slot);
            break;
        }
    }

    QByteArray m_bytes;
    qsizetype m_lengthAt = 0;
    QList<QByteArray> m_values;
    qsizetype m_nextValue = 0;
};

// --- the paths ------------------------------------------------------------------

// Paths and names may come as UTF-8, as Windows-1252 or as UTF-8 encoded twice;
// they are written back as Windows-1252, the form the keyboard reads. A text
// with a letter the code page has no byte for ("\u0141\u00F3d\u017A") stays UTF-8
// rather than lose that letter.
QByteArray padTextToCp1252(QByteArray bytes)
{
    for (int pass = 0; pass < 2 && platform::isUtf8Text(bytes); ++pass) {
        const QString text = platform::fromUtf8(bytes);
        const QByteArray single = platform::toCp1252(text);
        if (platform::fromCp1252(single) != text)
            break;
        bytes = single;
    }
    return bytes;
}

// A Windows-1252 text with its umlauts as letter pairs, and for every byte of
// that copy the byte of the text it came from, so that a match in the copy can
// be replaced in the text itself.
struct TransliteratedPath {
    QByteArray text;
    std::vector<qsizetype> source; // source[i]: the byte of the original that gave text[i]
};

TransliteratedPath transliterate(const QByteArray& cp1252)
{
    TransliteratedPath out;
    out.text.reserve(cp1252.size() + 8);
    out.source.reserve(size_t(cp1252.size()) + 8);
    for (qsizetype i = 0; i < cp1252.size(); ++i) {
        const char byte = cp1252.at(i);
        const QByteArray letters = quint8(byte) < 0x80 ? QByteArray(1, byte) : platform::ReplaceUmlauts(QByteArray(1, byte));
        for (char letter : letters) {
            out.text += letter;
            out.source.push_back(i);
        }
    }
    return out;
}

// A match must take whole umlauts: it may not start or end inside a letter pair.
bool wholeSourceBytes(const TransliteratedPath& path, qsizetype from, qsizetype length)
{
    const auto at = [&path](qsizetype i) { return path.source.at(size_t(i)); };
    const bool startOk = from == 0 || at(from - 1) != at(from);
    const qsizetype end = from + length;
    const bool endOk = end >= path.text.size() || at(end - 1) != at(end);
    return startOk && endOk;
}

// Every place the old prefix stands in the path, compared with umlauts as
// letter pairs, as [start, end) in the path's own bytes.
std::vector<std::pair<qsizetype, qsizetype>> prefixMatches(const QByteArray& path, const QByteArray& oldPrefix)
{
    std::vector<std::pair<qsizetype, qsizetype>> matches;
    if (oldPrefix.isEmpty())
        return matches;
    const TransliteratedPath copy = transliterate(path);
    const QByteArray needle = transliterate(oldPrefix).text;
    qsizetype from = 0;
    while ((from = copy.text.indexOf(needle, from)) >= 0) {
        if (wholeSourceBytes(copy, from, needle.size())) {
            matches.emplace_back(copy.source.at(size_t(from)), copy.source.at(size_t(from + needle.size() - 1)) + 1);
            from += needle.size();
        } else {
            ++from;
        }
    }
    return matches;
}

QByteArray encodedLike(const QString& text, bool utf8)
{
    return utf8 ? text.toUtf8() : platform::toCp1252(text);
}

// The directory prefix of an edit: its drive alone ("I:/") with "Only new
// drive" or for a directory with a wildcard, else the whole directory; it ends
// in "/".
QString directoryPrefix(const QString& edit, bool onlyNewDrive)
{
    QString prefix;
    if (onlyNewDrive)
        prefix = edit.size() > 2 ? edit.left(3) : QString();
    else
        prefix = edit.contains(QLatin1Char('*')) && edit.size() > 3 ? edit.left(3) : edit;
    prefix = prefix.trimmed();
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    return prefix;
}

QByteArray fileNameOf(const QByteArray& path)
{
    qsizetype cut = -1;
    for (char separator : {'/', '\\', ':'})
        cut = std::max(cut, path.lastIndexOf(separator));
    return path.mid(cut + 1);
}

QByteArray replacedPath(const QByteArray& path, const QByteArray& oldPrefix, const QByteArray& newPrefix)
{
    const auto matches = prefixMatches(path, oldPrefix);
    if (matches.empty())
        return path;
    QByteArray out;
    qsizetype from = 0;
    for (const auto& [start, end] : matches) {
        out += path.mid(from, start - from);
        out += newPrefix;
        from = end;
    }
    out += path.mid(from);
    return out;
}

bool hasDrive(const QString& directory)
{
    return directory.size() >= 3 && directory.at(0).isLetter() && directory.mid(1, 2) == QLatin1String(":/");
}

std::optional<PadFileSkip> readPadFile(const QString& file, PadFileContent& content)
{
    QByteArray bytes;
    qint64 size = 0;
    if (!platform::readFileHead(file, kPadFileMaxBytes + 1, &bytes, &size))
        return PadFileSkip{file, PadFileFault::Unreadable, {}};
    if (size > kPadFileMaxBytes)
        return PadFileSkip{file, PadFileFault::TooLong, {}};
    std::optional<PadFileContent> parsed = ParsePadFile(bytes);
    if (!parsed)
        return PadFileSkip{file, PadFileFault::NotInLayout, {}};
    content = std::move(*parsed);
    return std::nullopt;
}

} // namespace

std::optional<PadFileContent> ParsePadFile(const QByteArray& bytes)
{
    const PadLayoutBytes& layout = padLayoutBytes();
    PadFileContent content;
    PadFileReader reader(bytes);
    reader.read(kPadFileHead, layout.head, 0, content);
    for (int pad = 1; pad <= kPadCount; ++pad)
        reader.read(kPadNameEvent, layout.name, pad, content);
    for (int pad = 1; pad <= kPadCount; ++pad)
        reader.read(kPadCodeEvent, layout.code, pad, content);
    reader.read(kPadTrackEnd, layout.trackEnd, 0, content);
    if (!reader.closeTrack())
        return std::nullopt;
    // The empty pad track is told from the other by its end directly after the
    // track length.
    const QByteArray emptyTrackHead = layout.withoutPath.at(0) + QByteArray::fromHex("00000004");
    for (int pad = 1; pad <= kPadCount; ++pad) {
        const bool empty = reader.startsWith(emptyTrackHead);
        if (empty)
            reader.read(kPadTrackWithoutPath, layout.withoutPath, pad, content);
        else
            reader.read(kPadTrackWithPath, layout.withPath, pad, content);
        if (!reader.closeTrack())
            return std::nullopt;
    }
    if (!reader.atEnd())
        return std::nullopt;
    return content;
}

std::optional<QByteArray> BuildPadFile(const PadFileContent& content)
{
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (nameField(content, size_t(pad)).size() > kPadNameMaxBytes
            || pathField(content, size_t(pad)).size() > kPadPathMaxBytes)
            return std::nullopt;
    }
    const PadLayoutBytes& layout = padLayoutBytes();
    PadFileWriter writer;
    writer.write(kPadFileHead, layout.head, 0, content);
    for (int pad = 1; pad <= kPadCount; ++pad)
        writer.write(kPadNameEvent, layout.name, pad, content);
    for (int pad = 1; pad <= kPadCount; ++pad)
        writer.write(kPadCodeEvent, layout.code, pad, content);
    writer.write(kPadTrackEnd, layout.trackEnd, 0, content);
    writer.closeTrack();
    for (int pad = 1; pad <= kPadCount; ++pad) {
        if (hasPathField(content, size_t(pad - 1)))
            writer.write(kPadTrackWithPath, layout.withPath, pad, content);
        else
            writer.write(kPadTrackWithoutPath, layout.withoutPath, pad, content);
        writer.closeTrack();
    }
    return writer.bytes();
}

QStringList ListPadFiles(const QString& folder)
{
    return platform::listFilesRecursive(folder, QStringLiteral("*.PD2"), true);
}

QString PadFileFaultKey(PadFileFault fault)
{
    switch (fault) {
    case PadFileFault::Unreadable:
        return QStringLiteral("7902");
    case PadFileFault::TooLong:
        return QStringLiteral("7903");
    case PadFileFault::NotInLayout:
        return QStringLiteral("7904");
    case PadFileFault::PathTooLong:
        return QStringLiteral("7906");
    case PadFileFault::WriteFailed:
        return QStringLiteral("7907");
    }
    return {};
}

QString PadFolderChooserStart(const QString& multipadFolder)
{
    QString folder = multipadFolder;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const qsizetype last = folder.lastIndexOf(QLatin1Char('/'));
    const QString above = last < 0 ? QString() : folder.left(last);
    return above.contains(QLatin1Char('/')) ? above : multipadFolder;
}

QString PadLinkDirectory(const QString& path)
{
    const qsizetype last = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.left(last + 1);
}

PadAudioRewriteResult RewritePadAudioLinks(QChar mode, const PadAudioRewriteInput& input)
{
    PadAudioRewriteResult result;
    const bool dropDirectory = mode == QLatin1Char('D');
    const bool write = dropDirectory || mode == QLatin1Char('W');
    const QString newDirectory = input.newDirectory.trimmed();
    if (dropDirectory && !hasDrive(newDirectory)) {
        // The paths would get a root that is no drive.
        result.noNewDrive = true;
        return result;
    }
    result.files = ListPadFiles(input.folder);
    if (write)
        platform::removeWholeFileLeftovers(result.files);
    const QString oldPrefix = directoryPrefix(input.oldDirectory.trimmed(), input.onlyNewDrive);
    const QString newPrefix = directoryPrefix(newDirectory, input.onlyNewDrive);
    const QString newRoot = newDirectory.left(3);
    for (const QString& file : std::as_const(result.files)) {
        PadFileContent content;
        if (std::optional<PadFileSkip> skip = readPadFile(file, content)) {
            result.skipped << *skip;
            continue;
        }
        // Paths are compared as Windows-1252 without blanks around them, the
        // form the keyboard reads and a moved path is written in.
        std::array<QByteArray, kPadCount> readable;
        for (size_t pad = 0; pad < readable.size(); ++pad)
            readable[pad] = padTextToCp1252(content.paths[pad]).trimmed();
        if (!write) {
            for (const QByteArray& path : readable)
                if (!path.isEmpty())
                    result.paths << platform::fromUtf8OrCp1252(path);
            continue;
        }
        // Only a path that moves is written anew; every other byte of the
        // file, other pads' paths and all names included, stays as it was.
        bool moved = false;
        for (size_t pad = 0; pad < readable.size(); ++pad) {
            const QByteArray& path = readable[pad];
            // A path that is still UTF-8 once its umlauts were made single bytes:
            // its other letters ("Caf\u00E9") stay UTF-8, and the directories are
            // compared and put in in UTF-8 too, so that the path keeps one encoding.
            const bool utf8 = platform::isUtf8Text(path);
            QByteArray newPath = path;
            if (dropDirectory) {
                if (!prefixMatches(path, encodedLike(oldPrefix, utf8)).empty())
                    newPath = encodedLike(newRoot, utf8) + fileNameOf(path);
            } else {
                newPath = replacedPath(path, encodedLike(oldPrefix, utf8), encodedLike(newPrefix, utf8));
            }
            if (newPath != path) {
                content.paths[pad] = newPath;
                moved = true;
            }
        }
        // A file none of whose paths moved is not written at all.
        if (!moved)
            continue;
        const std::optional<QByteArray> bytes = BuildPadFile(content);
        if (!bytes) {
            // Names are kept as read, so only a moved path can outgrow its field.
            result.skipped << PadFileSkip{file, PadFileFault::PathTooLong, {}};
            continue;
        }
        const QString error = platform::writeWholeFile(file, *bytes);
        if (!error.isEmpty()) {
            result.skipped << PadFileSkip{file, PadFileFault::WriteFailed, error};
            continue;
        }
        ++result.rewritten;
    }
    return result;
}

} // namespace brenkolt::batch
