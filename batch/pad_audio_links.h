#pragma once
// The audio paths inside the keyboard's multipad files (*.PD2): listing them,
// and moving them to another directory or drive when the audio files moved.
// A multipad file is a small Standard MIDI File of one fixed layout; a file is
// rewritten only when it holds exactly that layout, so that nothing else it
// may hold is lost.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace brenkolt::batch {

inline constexpr int kPadCount = 4;
// No multipad file of the layout is longer: four paths of the longest length
// take 974 bytes.
inline constexpr qint64 kPadFileMaxBytes = 1001;
// The pad name's field; a path's event length byte must stay below 128.
inline constexpr int kPadNameMaxBytes = 50;
inline constexpr int kPadPathMaxBytes = 122;

// What a multipad file keeps from one rewrite to the next: every byte that is
// not the layout's fixed frame or a length. Bytes as stored: names up to their
// first zero byte, codes of four bytes, paths up to their first zero byte. A
// name or path field may hold more after that zero; the keyboard reads the
// name or path only, but the bytes are kept.
struct PadFileContent {
    std::array<QByteArray, kPadCount> names;
    std::array<QByteArray, kPadCount> codes;
    std::array<QByteArray, kPadCount> paths;
    std::array<QByteArray, kPadCount> pathTails; // from the first zero on; mostly empty
    // From the name's first zero on, without the zero padding at the field's
    // end; mostly empty.
    std::array<QByteArray, kPadCount> nameTails;
    // The bytes a file holds where the layout has values of its own (the
    // ticks, the first track's two texts, a path track's pad index and SysEx
    // values), in file order: [0] the head, [1] to [4] the pads' tracks. Empty
    // where the file holds the layout's values, and a built file then gets them.
    std::array<QList<QByteArray>, kPadCount + 1> layoutBytes;

    bool operator==(const PadFileContent&) const = default;
};

// The names, codes and paths of a file in the layout; nothing when its bytes
// are anything else (another file type, a file cut short, events beyond the
// layout).
std::optional<PadFileContent> ParsePadFile(const QByteArray& bytes);
// The file in the layout: an empty code gives "S809", a pad without a path
// field the empty pad track; a name field holds the name and its tail padded
// with zero bytes. Nothing when a name or a path field is longer than the
// layout holds. Parse(Build(c)) == c for every content a file gave.
std::optional<QByteArray> BuildPadFile(const PadFileContent& content);

// Every *.PD2 file (any letter case) in the folder and its sub-folders, in the
// order of the folder walk.
QStringList ListPadFiles(const QString& folder);

enum class PadFileFault {
    Unreadable,  // the file could not be opened or read
    TooLong,     // larger than any file of the layout
    NotInLayout, // the bytes are not the layout
    PathTooLong, // a new path over 122 bytes
    WriteFailed, // the new file could not be written; the old one stays
};

struct PadFileSkip {
    QString file;
    PadFileFault fault = PadFileFault::Unreadable;
    QString reason; // the system's reason of a failed write
};

// The window's choices a run reads.
struct PadAudioRewriteInput {
    QString folder;       // searched with its sub-folders (native path)
    QString oldDirectory; // the old directory edit ("*" for none chosen)
    QString newDirectory; // the new directory edit
    bool onlyNewDrive = false;
};

struct PadAudioRewriteResult {
    QStringList files;          // every *.PD2 file found
    QStringList paths;          // mode 'R': each file's non-empty paths, pad 1 first
    QList<PadFileSkip> skipped; // files not read or not rewritten, with the reason
    int rewritten = 0;
    // Mode 'D' without a drive in the new directory: nothing was written.
    bool noNewDrive = false;
};

// The message key that names a skipped file's fault; its text takes the
// system's reason of a failed write.
QString PadFileFaultKey(PadFileFault fault);

// Where the multipad folder's chooser starts: one folder above Setup's
// multipad folder, or that folder itself when nothing is above it.
QString PadFolderChooserStart(const QString& multipadFolder);
// A listed audio path's directory, up to and including its last "/" or "\";
// empty for a bare file name.
QString PadLinkDirectory(const QString& path);

// Mode 'R' lists the paths; 'W' puts the new directory in place of the old one
// in every path; 'D' gives every path under the old directory the root of the
// new directory's drive, keeping its file name. 'W' and 'D' rewrite a file of
// the layout only when one of its paths changes, through a temporary file
// renamed over the old one; a file whose paths all stay is left byte for byte.
// Umlauts are compared in their two-letter forms but written as single
// Windows-1252 bytes; a letter pair that was never an umlaut ("Israel") stays
// as it was, and a path with a letter Windows-1252 lacks stays UTF-8. Every run first removes the temporary files an earlier run left
// beside the multipad files when it was killed.
PadAudioRewriteResult RewritePadAudioLinks(QChar mode, const PadAudioRewriteInput& input);

} // namespace brenkolt::batch
