// Putting the built-in help picture into the program folder.

#include "perform/call_pages_picture.h"

#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

// Gives the picture's one path, which InstallCallPagesPicture uses to look for a file, create the
// folder and write the built-in copy.
QString callPagesPicturePath(const QString& programDir)
{
    return programDir + QStringLiteral("WorkSt/Picture/mouse.jpg");
}

bool InstallCallPagesPicture(const QString& programDir)
{
    const QString path = callPagesPicturePath(programDir);
    if (QFileInfo::exists(path))
        return true;
    QFile builtIn(QStringLiteral(":/brenkolt/perform/mouse.jpg"));
    if (!builtIn.open(QIODevice::ReadOnly))
        return false;
    // mkpath also succeeds when the folder already exists, so only a real failure stops here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return platform::writeWholeFile(path, builtIn.readAll()).isEmpty();
}

} // namespace brenkolt::perform
