// The shared playlist file channel.

#include "playlist/playlist_file.h"

#include "foundation/settings.h"
#include "platform/paths/paths.h"

#include <QFile>

namespace brenkolt::playlist {

namespace {

// Gives the program one channel for playlist files, which is either reading or writing, and turns
// its failures into messages. A read loads the file whole and hands out lines from that copy. A
// write passes the gate, the partly-read check and the backup step in that order, then goes to a
// temporary file that ClosePlaylistFile commits and discard drops. Marks set by
// keepOriginalOnRewrite and refuseRewrite outlast a close and steer later opens of the same file.
// A successful open must be followed by ClosePlaylistFile or discard before the next one.
QString fileErrorKind(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::ReadError: return QStringLiteral("ReadError");
    case QFileDevice::WriteError: return QStringLiteral("WriteError");
    case QFileDevice::FatalError: return QStringLiteral("FatalError");
    case QFileDevice::ResourceError: return QStringLiteral("ResourceError");
    case QFileDevice::OpenError: return QStringLiteral("OpenError");
    case QFileDevice::AbortError: return QStringLiteral("AbortError");
    case QFileDevice::TimeOutError: return QStringLiteral("TimeOutError");
    case QFileDevice::RemoveError: return QStringLiteral("RemoveError");
    case QFileDevice::RenameError: return QStringLiteral("RenameError");
    case QFileDevice::PositionError: return QStringLiteral("PositionError");
    case QFileDevice::ResizeError: return QStringLiteral("ResizeError");
    case QFileDevice::PermissionsError: return QStringLiteral("PermissionsError");
    case QFileDevice::CopyError: return QStringLiteral("CopyError");
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError: break;
    }
    return QStringLiteral("UnspecifiedError");
}

// The line end of a playlist on disk, by its first line; a header line is
// short, so a first line longer than this is no playlist's.
LineEnd lineEndOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kNewPlaylistLineEnd;
    // QFile::readLine stops at LF only, so a file with CR alone comes back as one piece of up to
    // 64 KB, in which lineEndOf finds the first CR. Opening without text mode keeps the CR of a CR
    // LF visible.
    return lineEndOf(file.readLine(64 * 1024));
}

} // namespace

PlaylistFile::PlaylistFile(MessageSink messages) : m_messages(std::move(messages)) {}

PlaylistFile::~PlaylistFile() = default;

void PlaylistFile::keepOriginalOnRewrite(const QString& FileName)
{
    // Stored under the same existingOrSelf result that OpenPlaylistFile uses for its target; the
    // name as given might not match there, and the mark would be missed.
    m_keepOriginal.insert(existingOrSelf(FileName));
}

void PlaylistFile::refuseRewrite(const QString& FileName)
{
    m_partlyRead.insert(existingOrSelf(FileName));
}

bool PlaylistFile::mayWrite(const QString& playlistPath)
{
    // What the gate itself writes while it carries renames is not asked again.
    if (!m_writeGate || m_inGate)
        return true;
    m_inGate = true;
    const bool may = m_writeGate(playlistPath);
    m_inGate = false;
    return may;
}

bool PlaylistFile::failOpen(const QString& name, const QString& kind, const QString& text)
{
    // Leaves m_open and the streams alone, so refusing a nested open does not disturb the file
    // already in use.
    m_error = text;
    tell(m_messages, foundation::UserMessage::alert(QStringLiteral("2303"), name, kind, text));
    return false;
}

bool PlaylistFile::OpenPlaylistFile(const QString& FileName, QChar Mode)
{
    if (m_open)
        return failOpen(FileName, QStringLiteral("OpenError"),
                        QStringLiteral("the playlist file %1 is still open").arg(m_fileName));
    // A computer path counts as set by this machine's rule (absolute), not by
    // holding a drive colon.
    if (FileName.contains(QLatin1String(foundation::kUnsetMark)) || !platform::hasDrive(FileName)) {
        m_error = QStringLiteral("folder not set");
        tell(m_messages, foundation::UserMessage::alert(QStringLiteral("2292"), FileName));
        return false;
    }
    // Cleared for this open; writeLine and ClosePlaylistFile set the text only while it is empty,
    // so the first write failure is the one kept.
    m_error.clear();
    if (Mode == QLatin1Char('W') || Mode == QLatin1Char('w')) {
        const QString target = existingOrSelf(FileName);
        if (!mayWrite(target)) {
            m_error = QStringLiteral("earlier renames wait for this playlist");
            return false;
        }
        // Tested before the backup step, so a refused rewrite leaves no .bak behind.
        if (m_partlyRead.contains(target))
            return failOpen(FileName, QStringLiteral("WriteError"),
                            QStringLiteral("the playlist was read only in part; saving it would lose the rest"));
        if (m_keepOriginal.contains(target)) {
            const QString backup = target + QStringLiteral(".bak");
            // The rewrite would drop the lines the loader reported; without
            // their copy beside it the file is not rewritten.
            if (QFile::exists(target) && !QFile::exists(backup) && !QFile::copy(target, backup))
                return failOpen(backup, QStringLiteral("WriteError"),
                                QStringLiteral("the original could not be kept as %1").arg(backup));
            // Reached when the copy was made, a backup was already there, or there was no file to
            // keep. Later rewrites then go ahead without another copy, so the backup holds the
            // state before the first of them.
            m_keepOriginal.remove(target);
        }
        if (!m_out.open(target))
            return failOpen(FileName, fileErrorKind(m_out.fileError()), m_out.errorString());
        // The writer fills a temporary file, so the target still has its old first line here. A
        // playlist in CR LF therefore stays in CR LF, and a missing file gives the LF of a new
        // one.
        m_lineEnd = lineEndOfFile(target);
    } else {
        QFile in(existingOrSelf(FileName));
        if (!in.open(QIODevice::ReadOnly))
            return failOpen(FileName, fileErrorKind(in.error()), in.errorString());
        // Even the longest playlist is far smaller; a bigger file is not
        // read whole into memory.
        if (in.size() > kMaxPlaylistFileBytes) {
            m_error = QStringLiteral("file too large");
            tell(m_messages, foundation::UserMessage::alert(QStringLiteral("4232"), FileName,
                                                            QString::number(in.size())));
            return false;
        }
        // A new read lifts the block on rewriting. A loader that again stops early has to call
        // refuseRewrite again.
        m_partlyRead.remove(in.fileName());
        m_content = in.readAll();
        if (in.error() != QFileDevice::NoError)
            return failOpen(FileName, fileErrorKind(in.error()), in.errorString());
        // The reader holds a view into m_content, which must stay unchanged for as long as the
        // reader lives.
        m_reader = std::make_unique<PlaylistLineReader>(m_content);
    }
    m_fileName = FileName;
    m_open = true;
    return true;
}

bool PlaylistFile::ClosePlaylistFile()
{
    bool ok = true;
    if (m_out.isOpen()) {
        ok = m_out.commit();
        // An earlier writeLine error is kept, as it is nearer to the cause than the failed commit.
        if (!ok && m_error.isEmpty())
            m_error = m_out.errorString();
    }
    // The reader goes before the bytes it looks at.
    m_reader.reset();
    m_content.clear();
    m_open = false;
    return ok;
}

void PlaylistFile::discard()
{
    // Has to come before the close, which would commit a writer that is still open.
    m_out.cancel();
    ClosePlaylistFile();
}

bool PlaylistFile::readLine(QByteArray& line)
{
    QByteArrayView view;
    if (!m_reader || !m_reader->next(view))
        return false;
    // Copied, so the line stays valid after the channel is closed.
    line = view.toByteArray();
    return true;
}

bool PlaylistFile::atEnd() const
{
    return !m_reader || m_reader->atEnd();
}

bool PlaylistFile::writeLine(QByteArrayView text)
{
    if (!m_out.isOpen())
        return false;
    // The line end is tried only if the text was accepted.
    if (m_out.write(text) && m_out.write(lineEndBytes(m_lineEnd)))
        return true;
    if (m_error.isEmpty())
        m_error = m_out.errorString();
    return false;
}

} // namespace brenkolt::playlist
