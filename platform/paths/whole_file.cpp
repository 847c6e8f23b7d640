#include "platform/paths/whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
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

// The folders swept since start.
struct SaveRegistry {
    QMutex mutex;
    QSet<QString> swept;
};

// When this program started (its libraries are loaded then): a temporary
// last written before it cannot be one a running write of this program is
// making. File systems keep times as coarse as two seconds; the margin
// keeps a temporary begun just after the start from looking older.
const std::chrono::system_clock::time_point kProgramStart = std::chrono::system_clock::now();
constexpr std::chrono::seconds kTimeGrain(3);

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

// The most links a chain may pass before it counts as a loop, as the system
// counts them.
constexpr int kMaxLinks = 40;

// The file a chain of links ends at: each link's target is read as the
// system reads it, relative to the folder the link lies in (as the system
// reaches that folder), until a name is no link. Empty, and reason set, for a
// loop.
QString endOfLinks(const QString& path, QString* reason)
{
#ifdef Q_OS_UNIX
    QByteArray current = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int links = 0;; ++links) {
        const qsizetype cut = current.lastIndexOf('/');
        const QByteArray folder = cut <= 0 ? QByteArray("/") : current.left(cut);
        const QByteArray name = current.mid(cut + 1);
        char reached[PATH_MAX];
        if (::realpath(folder.constData(), reached) == nullptr) {
            if (errno != ELOOP)
                return QFile::decodeName(current); // a missing folder: the write says so
            *reason = QString::fromLocal8Bit(std::strerror(ELOOP));
            return {};
        }
        const QByteArray base = QByteArray(reached) == "/" ? QByteArray() : QByteArray(reached);
        current = base + '/' + name;
        struct stat info {};
        if (name.isEmpty() || name == "." || name == ".." || ::lstat(current.constData(), &info) != 0
            || !S_ISLNK(info.st_mode))
            return QFile::decodeName(current);
        if (links == kMaxLinks) {
            *reason = QString::fromLocal8Bit(std::strerror(ELOOP));
            return {};
        }
        char target[PATH_MAX];
        const ssize_t size = ::readlink(current.constData(), target, sizeof target);
        if (size <= 0 || size >= ssize_t(sizeof target))
            return QFile::decodeName(current);
        const QByteArray link(target, size);
        current = link.startsWith('/') ? link : base + '/' + link;
    }
#else
    Q_UNUSED(reason);
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
#endif
}

// How often a writer begins a new temporary when sweeps keep taking them.
constexpr int kMaxAttempts = 8;

// Takes the writer's lock on its new temporary, on a descriptor of its own
// that stays open until the temporary is renamed or dropped: a sweep of the
// folder leaves a locked temporary alone (removeSaveLeftover). A sweep may
// have taken the file between its creation and the lock: nothing then, and
// the writer begins another. -1 where the file system keeps no locks: a
// sweep there leaves what was written since the program started.
std::optional<int> lockTemporary(const QFile& file)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(file.fileName());
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? std::nullopt : std::optional<int>(-1);
    int locked = 0;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    struct stat held {};
    struct stat named {};
    struct stat written {};
    const bool same = ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0
        && ::fstat(file.handle(), &written) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino
        && held.st_dev == written.st_dev && held.st_ino == written.st_ino;
    if (!same || locked != 0)
        ::close(fd);
    if (!same)
        return std::nullopt;
    return locked == 0 ? fd : -1;
#else
    Q_UNUSED(file);
    return -1;
#endif
}

void releaseLock(int& fd)
{
#ifdef Q_OS_UNIX
    if (fd >= 0)
        ::close(fd);
#endif
    fd = -1;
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

bool removeSaveLeftover(const QString& path)
{
    if (!isSaveLeftover(QFileInfo(path).fileName()))
        return false;
#ifdef Q_OS_UNIX
    // A writer, of this process or another, holds a lock on its temporary
    // from its first byte to its rename. The lock is taken here before the
    // file goes and held while it goes, so that a writer that was about to
    // lock it finds it gone and begins another (see lockTemporary).
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const bool removed = ::unlink(name.constData()) == 0;
            ::close(fd);
            return removed;
        }
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK || code == EINTR)
            return false; // being written now
    }
    // A file system without locks (or a leftover that cannot be opened): only
    // what was last written before this program started goes.
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return false;
    const auto written = std::chrono::system_clock::from_time_t(info.st_mtime);
    if (written + kTimeGrain >= kProgramStart)
        return false;
    return ::unlink(name.constData()) == 0;
#else
    const QDateTime written = QFileInfo(path).lastModified();
    if (!written.isValid()
        || written.toSecsSinceEpoch() + kTimeGrain.count() >= std::chrono::system_clock::to_time_t(kProgramStart))
        return false;
    return QFile::remove(path);
#endif
}

int removeSaveLeftovers(const QString& folder)
{
    const QDir dir(folder);
    int removed = 0;
    for (const QString& name :
         dir.entryList({QLatin1String(kSaveLeftoverMask)}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (removeSaveLeftover(dir.filePath(name)))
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
    // The file a chain of links ends at takes the new contents; every link
    // stays a link.
    QString loop;
    const QString end = endOfLinks(path, &loop);
    if (end.isEmpty()) {
        fail(QFileDevice::OpenError, loop);
        return false;
    }
    const QFileInfo target(end);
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
    std::unique_ptr<QFile> file;
    for (int attempt = 1;; ++attempt) {
        file = std::make_unique<QFile>(folder + QLatin1Char('/') + kSavePrefix
                                       + QUuid::createUuid().toString(QUuid::Id128) + kSaveSuffix);
        // Unbuffered, so that a short write is seen at the write that fell short.
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered | extraMode)) {
            fail(file->error(), file->errorString());
            return false;
        }
        if (const std::optional<int> lock = lockTemporary(*file)) {
            m_lock = *lock;
            break;
        }
        file->close();
        if (attempt == kMaxAttempts) {
            fail(QFileDevice::OpenError, QStringLiteral("the temporary file was removed while it was made"));
            return false;
        }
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
        releaseLock(m_lock);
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
    // Removed before its lock goes, so that the name never stands unlocked
    // for a sweep to mistake.
    m_file->close();
    QFile::remove(m_file->fileName());
    releaseLock(m_lock);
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
