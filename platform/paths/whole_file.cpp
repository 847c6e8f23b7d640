#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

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

// The name Qt gives a temporary file beside its target: the target's name, a
// dot and six letters.
constexpr qsizetype kLeftoverSuffix = 7;

bool isLeftoverSuffix(QStringView suffix)
{
    if (suffix.size() != kLeftoverSuffix || suffix.front() != QLatin1Char('.'))
        return false;
    return std::all_of(suffix.begin() + 1, suffix.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

} // namespace

int removeWholeFileLeftovers(const QStringList& targets)
{
    QHash<QString, QSet<QString>> namesByFolder;
    for (const QString& target : targets) {
        const QFileInfo info(target);
        namesByFolder[info.absolutePath()].insert(info.fileName());
    }
    int removed = 0;
    for (auto it = namesByFolder.cbegin(); it != namesByFolder.cend(); ++it) {
        const QDir folder(it.key());
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QStringView name(entry);
            if (name.size() <= kLeftoverSuffix || !isLeftoverSuffix(name.last(kLeftoverSuffix))
                || !it.value().contains(name.chopped(kLeftoverSuffix).toString()))
                continue;
            if (QFile::remove(folder.filePath(entry)))
                ++removed;
        }
    }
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
    auto file = std::make_unique<QSaveFile>(path);
    m_failed = false;
    m_error.clear();
    m_fileError = QFileDevice::NoError;
    // Unbuffered, so that a short write is seen at the write that fell short.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered | extraMode)) {
        failed(*file);
        return false;
    }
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
    m_failed = true;
    m_fileError = m_file->error() != QFileDevice::NoError ? m_file->error() : QFileDevice::WriteError;
    // A short write leaves Qt without a reason of its own; the system's is in errno.
    if (code != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
        m_error = QString::fromLocal8Bit(std::strerror(code));
    else
        m_error = qtReason.isEmpty() ? QStringLiteral("the file could not be written completely") : qtReason;
    return false;
}

bool WholeFileWriter::commit()
{
    if (!m_file)
        return true; // nothing begun, nothing lost
    bool done = !m_failed;
    if (m_failed)
        m_file->cancelWriting();
    else if (!m_file->commit()) {
        failed(*m_file);
        done = false;
    }
    m_file.reset();
    m_failed = false;
    return done;
}

void WholeFileWriter::failed(const QSaveFile& file)
{
    m_error = file.errorString();
    m_fileError = file.error();
}

void WholeFileWriter::cancel()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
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
