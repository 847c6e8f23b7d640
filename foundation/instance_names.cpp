// The single-instance names in the runtime folder or a given one.

#include "foundation/instance_names.h"

#include <QDir>
#include <QStandardPaths>

namespace brenkolt::foundation {

InstanceNames InstanceNames::inFolder(const QString& folder)
{
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    return {base + QLatin1String(kIpcServerName), base + QLatin1String(kAppMutexName) + QStringLiteral(".lock")};
}

InstanceNames InstanceNames::perUser()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return inFolder(folder);
}

} // namespace brenkolt::foundation
