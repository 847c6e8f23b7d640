#include "platform/paths/whole_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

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

} // namespace brenkolt::platform
