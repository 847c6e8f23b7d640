// Reading and writing the number of the configuration in use.

#include "foundation/last_config.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(programDir + QLatin1String(kLastConfigFileName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = QByteArray::number(number) + "\r\n";
    if (file.write(text) != text.size())
        return false;
    return file.commit();
}

} // namespace brenkolt::foundation
