// The process test over /proc.

#include "perform/process_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

// Goes through the numeric directories below procRoot, resolves the executable of each process and
// stops at the first that matches the wanted name in upper case, passing over processes whose
// executable comes back empty.
QString executableOf(const QString& processDir)
{
    QString exe = QFile::symLinkTarget(processDir + QStringLiteral("/exe"));
    if (!exe.isEmpty())
        return exe;
    QFile cmdline(processDir + QStringLiteral("/cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = cmdline.readAll();
    // The arguments in cmdline are separated by NUL bytes, so "/usr/bin/foo\0-x\0" gives
    // "/usr/bin/foo".
    return QString::fromLocal8Bit(bytes.left(bytes.indexOf('\0')));
}

} // namespace

bool IsProcessRunning(const QString& ExeName, const QString& procRoot)
{
    const QString wanted = ExeName.toUpper();
    if (wanted.isEmpty())
        return false;
    const QDir proc(procRoot);
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        entry.toLongLong(&isPid);
        // /proc also holds directories such as "sys" that are no process.
        if (!isPid)
            continue;
        const QString exe = executableOf(proc.filePath(entry));
        if (exe.isEmpty())
            continue;
        if (QFileInfo(exe).fileName().toUpper() == wanted || exe.toUpper() == wanted)
            return true;
    }
    return false;
}

} // namespace brenkolt::perform
