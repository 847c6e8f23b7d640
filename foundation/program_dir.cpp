// The program folder, overridable so that tests and ./run.sh never write into
// the build tree.

#include "foundation/program_dir.h"

#include <QCoreApplication>
#include <QDir>

namespace brenkolt::foundation {

QString GetProgramDir()
{
    QString dir = qEnvironmentVariable("BRENKOLT_HOME");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace brenkolt::foundation
