// Sorting the bank scripts into their letter folders.

#include "perform/script_file_sorting.h"

#include "platform/paths/file_names.h"

#include <QDir>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

// The sub-folder of that name in any letter case, made when there is none;
// empty when it cannot be made.
QString letterFolder(const QString& folder, const QString& name)
{
    const QString existing = platform::resolveCaseInsensitive(folder + name);
    // A plain file that already has the folder's name gives an empty result, and the scripts of
    // that initial then stay where they are.
    if (!existing.isEmpty())
        return QFileInfo(existing).isDir() ? existing + QLatin1Char('/') : QString();
    return QDir().mkpath(folder + name) ? folder + name + QLatin1Char('/') : QString();
}

} // namespace

int SortScriptFiles(const QString& programDir)
{
    // programDir has to end in a slash, since "YMS/Bank" is appended to it directly.
    QString folder = platform::resolveCaseInsensitive(programDir + QLatin1String("YMS/Bank"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    folder += QLatin1Char('/');

    QString targets[27];
    for (int i = 0; i < 26; ++i)
        targets[i] = letterFolder(folder, QString(QLatin1Char(char('A' + i))));
    targets[26] = letterFolder(folder, QStringLiteral("0-9"));

    int moved = 0;
    for (const QString& path : platform::listFilesRecursive(folder, QStringLiteral("*.yms"), false)) {
        const QString name = QFileInfo(path).fileName();
        const QChar first = name.at(0).toUpper();
        QString target;
        // The letter's distance from 'A' is the index: "celine.yms" has the initial 'C' and goes
        // to targets[2], while "7up.yms" goes to targets[26]. An initial such as 'Ä' fits neither
        // range and leaves target empty.
        if (first >= QLatin1Char('A') && first <= QLatin1Char('Z'))
            target = targets[first.unicode() - 'A'];
        else if (first >= QLatin1Char('0') && first <= QLatin1Char('9'))
            target = targets[26];
        // The target is tested first, as an empty one would leave the bare file name as
        // destination. Only moves that report Ok are counted.
        if (!target.isEmpty() && platform::renameNoReplace(path, target + name) == platform::RenameResult::Ok)
            ++moved;
    }
    return moved;
}

} // namespace brenkolt::perform
