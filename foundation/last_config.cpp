// Reading and writing the number of the configuration in use.

#include "foundation/last_config.h"

#include "platform/paths/whole_file.h"

#include <QFile>

namespace brenkolt::foundation {

int readLastConfig(const QString& programDir)
{
    QFile file(programDir + QLatin1String(kLastConfigFileName));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = file.readLine().trimmed();
    bool ok = false;
    const int number = line.toInt(&ok);
    return ok ? number : 0;
}

bool writeLastConfig(const QString& programDir, int number)
{
    return writeLastConfigOrSayWhy(programDir, number).isEmpty();
}

QString writeLastConfigOrSayWhy(const QString& programDir, int number)
{
    const QString path = programDir + QLatin1String(kLastConfigFileName);
    const QString reason = platform::writeWholeFile(path, QByteArray::number(number) + "\r\n");
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Directory or file no write access: ") + path + QLatin1Char('\n') + reason;
}

} // namespace brenkolt::foundation
