#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brenkolt::platform {

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    WholeFileWriter file;
    if (!file.open(path) || !file.write(bytes) || !file.commit())
        return file.errorString();
    return {};
}

QString renameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_UNIX
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
#else
    if ((QFile::exists(to) && !QFile::remove(to)) || !QFile::rename(from, to))
        return QStringLiteral("cannot be renamed");
#endif
    return {};
}

namespace {

constexpr QLatin1String kSavePrefix(".brk-save-");
constexpr QLatin1String kSaveSuffix(".tmp");
constexpr qsizetype kSaveIdLength = 32;

// The temporaries being written now, which a sweep of their folder must not
// take; and the folders swept since start.
struct SaveRegistry {
    QMutex mutex;
    QSet<QString> writing;
    QSet<QString> swept;
};

SaveRegistry& registry()
{
    static SaveRegistry r;
    return r;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

// A kill while a file was written leaves its temporary beside it; the first
// write into a folder after start takes what an earlier run left there, so
// that folders no tool sweeps (playlists, journals, settings) do not collect
// them.
void sweepOnce(const QString& folder)
{
    {
        SaveRegistry& r = registry();
        const QMutexLocker lock(&r.mutex);
        if (r.swept.contains(folder))
            return;
        r.swept.insert(folder);
    }
    removeSaveLeftovers(folder);
}

} // namespace

bool isSaveLeftover(const QString& fileName)
{
    if (fileName.size() != kSavePrefix.size() + kSaveIdLength + kSaveSuffix.size() || !fileName.startsWith(kSavePrefix)
        || !fileName.endsWith(kSaveSuffix))
        return false;
    const QStringView id = QStringView(fileName).sliced(kSavePrefix.size(), kSaveIdLength);
    return std::all_of(id.begin(), id.end(), isHexDigit);
}

int removeSaveLeftovers(const QString& folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name :
         dir.entryList({QLatin1String(kSaveLeftoverMask)}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (!isSaveLeftover(name))
            continue;
        const QString path = dir.filePath(name);
        {
            SaveRegistry& r = registry();
            const QMutexLocker lock(&r.mutex);
            if (r.writing.contains(path))
                continue;
        }
        if (QFile::remove(path))
            ++removed;
    }
    return removed;
}

int removeWholeFileLeftovers(const QStringList& targets)
{
    QSet<QString> folders;
    for (const QString& target : targets)
        folders.insert(QFileInfo(target).absolutePath());
    int removed = 0;
    for (const QString& folder : std::as_const(folders))
        removed += removeSaveLeftovers(folder);
    return removed;
}

WholeFileWriter::WholeFileWriter() = default;

WholeFileWriter::~WholeFileWriter()
{
    cancel();
}

bool WholeFileWriter::open(const QString& path, QIODevice::OpenMode extraMode)
{
    cancel();
    m_failed = false;
    m_error.clear();
    m_fileError = QFileDevice::NoError;
    QFileInfo target(path);
    // The file a link points to takes the new contents; the link stays a link.
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget());
    if (target.isDir()) {
        fail(QFileDevice::OpenError, QStringLiteral("Is a directory"));
        return false;
    }
    // A rename would replace a write-protected file all the same.
    if (target.exists() && !target.isWritable()) {
        fail(QFileDevice::WriteError, QStringLiteral("Existing file %1 is not writable").arg(target.filePath()));
        return false;
    }
    const QString folder = target.absolutePath();
    sweepOnce(folder);
    auto file = std::make_unique<QFile>(folder + QLatin1Char('/') + kSavePrefix
                                        + QUuid::createUuid().toString(QUuid::Id128) + kSaveSuffix);
    // Unbuffered, so that a short write is seen at the write that fell short.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered | extraMode)) {
        fail(file->error(), file->errorString());
        return false;
    }
    {
        SaveRegistry& r = registry();
        const QMutexLocker lock(&r.mutex);
        r.writing.insert(file->fileName());
    }
    if (target.exists())
        file->setPermissions(target.permissions());
    m_target = target.absoluteFilePath();
    m_file = std::move(file);
    return true;
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (!m_file || m_failed)
        return false;
    errno = 0;
    if (m_file->write(bytes.data(), bytes.size()) == bytes.size())
        return true;
    const int code = errno;
    const QString qtReason = m_file->error() != QFileDevice::NoError ? m_file->errorString() : QString();
    const QFileDevice::FileError kind = m_file->error() != QFileDevice::NoError ? m_file->error() : QFileDevice::WriteError;
    // A short write leaves Qt without a reason of its own; the system's is in errno.
    if (code != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
        fail(kind, QString::fromLocal8Bit(std::strerror(code)));
    else
        fail(kind, qtReason.isEmpty() ? QStringLiteral("the file could not be written completely") : qtReason);
    return false;
}

bool WholeFileWriter::writeAt(qint64 offset, QByteArrayView bytes)
{
    if (!m_file || m_failed)
        return false;
    const qint64 end = m_file->pos();
    if (!m_file->seek(offset)) {
        fail(QFileDevice::PositionError, m_file->errorString());
        return false;
    }
    if (!write(bytes))
        return false;
    if (!m_file->seek(end)) {
        fail(QFileDevice::PositionError, m_file->errorString());
        return false;
    }
    return true;
}

bool WholeFileWriter::commit()
{
    if (!m_file)
        return true; // nothing begun, nothing lost
    bool done = !m_failed;
    if (done) {
#ifdef Q_OS_UNIX
        // On the disk before the rename, so that a power cut leaves the old
        // file or the new one. A file system that cannot sync is no failure.
        ::fsync(m_file->handle());
#endif
        m_file->close();
        if (m_file->error() != QFileDevice::NoError) {
            fail(m_file->error(), m_file->errorString());
            done = false;
        } else if (const QString reason = renameOver(m_file->fileName(), m_target); !reason.isEmpty()) {
            fail(QFileDevice::RenameError, reason);
            done = false;
        }
    }
    if (done) {
        SaveRegistry& r = registry();
        const QMutexLocker lock(&r.mutex);
        r.writing.remove(m_file->fileName());
        m_file.reset();
    } else {
        dropTemporary();
    }
    m_failed = false;
    return done;
}

void WholeFileWriter::fail(QFileDevice::FileError kind, const QString& reason)
{
    m_failed = true;
    m_fileError = kind;
    m_error = reason;
}

void WholeFileWriter::dropTemporary()
{
    if (!m_file)
        return;
    m_file->close();
    QFile::remove(m_file->fileName());
    {
        SaveRegistry& r = registry();
        const QMutexLocker lock(&r.mutex);
        r.writing.remove(m_file->fileName());
    }
    m_file.reset();
}

void WholeFileWriter::cancel()
{
    dropTemporary();
}

bool readFileHead(const QString& path, qint64 limit, QByteArray* data, qint64* fileSize)
{
    data->clear();
    *fileSize = 0;
#ifdef Q_OS_UNIX
    // QFile asks for the size twice and allocates a device per file; over
    // thousands of banks that showed beside the reading itself.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return false;
    }
    *fileSize = info.st_size;
    data->resize(qsizetype(std::clamp<qint64>(info.st_size, 0, limit)));
    qsizetype got = 0;
    bool ok = true;
    while (got < data->size()) {
        const ssize_t n = ::read(fd, data->data() + got, size_t(data->size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    data->truncate(got);
    return ok;
#else
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *fileSize = file.size();
    data->resize(qsizetype(std::clamp<qint64>(*fileSize, 0, limit)));
    const qint64 got = file.read(data->data(), data->size());
    data->truncate(qsizetype(std::max<qint64>(got, 0)));
    return got >= 0;
#endif
}

} // namespace brenkolt::platform
