#include "platform/paths/whole_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brenkolt::platform {

QString writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int code = errno;
        const QString qtReason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        file.cancelWriting();
        if (code != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
            return QString::fromLocal8Bit(std::strerror(code));
        return qtReason.isEmpty() ? QStringLiteral("the file could not be written completely") : qtReason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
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
