// Process start and end through QProcess and /proc.

#include "platform/desktop/process_registry.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <sys/types.h>

namespace brenkolt::platform {

namespace {

// Fields of /proc/<pid>/stat after the command name, which may hold blanks
// and parentheses itself; field 3 (state) is the first of them.
QList<QByteArray> statFieldsAfterName(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    return stat.mid(close + 1).simplified().split(' ');
}

} // namespace

QByteArray ProcessRegistry::startTimeOf(qint64 pid)
{
    const QList<QByteArray> fields = statFieldsAfterName(pid);
    // State is field 3, start time field 22 of the whole line.
    constexpr qsizetype kStartTime = 22 - 3;
    return fields.size() > kStartTime ? fields.at(kStartTime) : QByteArray();
}

bool ProcessRegistry::stillRuns(const Started& started)
{
    const QList<QByteArray> fields = statFieldsAfterName(started.info.pid);
    if (fields.isEmpty() || fields.at(0) == "Z" || fields.at(0) == "X")
        return false;
    return startTimeOf(started.info.pid) == started.startTime;
}

qint64 ProcessRegistry::start(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0)
        return 0;
    remember(pid, program);
    return pid;
}

bool ProcessRegistry::remember(qint64 pid, const QString& program)
{
    const Started started{{pid, program}, startTimeOf(pid)};
    if (started.startTime.isEmpty())
        return false;
    m_started.append(started);
    return true;
}

QList<ProcessInfo> ProcessRegistry::running()
{
    m_started.removeIf([](const Started& started) { return !stillRuns(started); });
    QList<ProcessInfo> result;
    for (const Started& started : m_started)
        result.append(started.info);
    return result;
}

bool ProcessRegistry::terminate(qint64 pid)
{
    for (const Started& started : m_started) {
        if (started.info.pid == pid && stillRuns(started))
            return ::kill(m_wholeGroups ? -static_cast<pid_t>(pid) : static_cast<pid_t>(pid), SIGTERM) == 0;
    }
    return false;
}

} // namespace brenkolt::platform
