#pragma once
// The one text-file channel through which playlist files are opened: opened at
// most once at a time, refusing unset folders, and reporting failures itself.

#include "playlist/playlist_context.h"
#include "playlist/playlist_format.h"
#include "platform/paths/whole_file.h"

#include <QByteArray>
#include <QChar>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::playlist {

// The shared `PlaylistFile`: reads a playlist line by line, or writes one
// through a temporary file that takes the playlist's name only when closed.
class PlaylistFile {
public:
    explicit PlaylistFile(MessageSink messages = {});
    ~PlaylistFile();
    PlaylistFile(const PlaylistFile&) = delete;
    PlaylistFile& operator=(const PlaylistFile&) = delete;

    void setMessageSink(MessageSink messages) { m_messages = std::move(messages); }

    // Asked before anything changes a playlist file, and before a writer reads
    // what it will write back: a program part above the playlists (the
    // cleaner's journal of bank renames) may first carry earlier renames into
    // it, or refuse (false) while it cannot, having said why.
    using WriteGate = std::function<bool(const QString& playlistPath)>;
    void setWriteGate(WriteGate gate) { m_writeGate = std::move(gate); }
    bool mayWrite(const QString& playlistPath);

    // Mode 'W' writes (the old file stays until ClosePlaylistFile puts the new
    // one in place); any other mode reads from the start, finding the file
    // when only its letter case differs. A name holding ">>" or without a
    // drive (not absolute) gets alert 2292; a failed open gets alert 2303 with
    // the name, the error kind and the error text. Opening while the channel
    // is open is refused with 2303: the channel never nests.
    bool OpenPlaylistFile(const QString& FileName, QChar Mode);
    // Closes the channel. After writing, the new content replaces the file
    // now; false when that failed (the old file is then unchanged).
    bool ClosePlaylistFile();
    // Drops what was written; the old file stays as it was.
    void discard();

    bool isOpen() const { return m_open; }
    bool isWriting() const { return m_out.isOpen(); }
    QString fileName() const { return m_fileName; }
    QString errorString() const { return m_error; }

    // Reading: the next line without its line end; false at the end.
    bool readLine(QByteArray& line);
    bool atEnd() const;
    // Writing: the text followed by the line end of the file it replaces (LF
    // for a new one); false once a write failed.
    bool writeLine(QByteArrayView text);

    // The file held lines the loader could not read: its next rewrite first
    // keeps the original as "<file>.bak" (an older backup stays untouched).
    void keepOriginalOnRewrite(const QString& FileName);
    // The file was read only in part (more entries than a playlist may hold):
    // it is not rewritten until it is read whole again.
    void refuseRewrite(const QString& FileName);

private:
    bool failOpen(const QString& name, const QString& kind, const QString& text);

    MessageSink m_messages;
    WriteGate m_writeGate;
    bool m_inGate = false;
    bool m_open = false;
    QString m_fileName;
    QString m_error;
    QByteArray m_content;
    std::unique_ptr<PlaylistLineReader> m_reader;
    platform::WholeFileWriter m_out;
    LineEnd m_lineEnd = kNewPlaylistLineEnd;
    QSet<QString> m_keepOriginal;
    QSet<QString> m_partlyRead;
};

} // namespace brenkolt::playlist
