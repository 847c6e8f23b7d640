#pragma once
// The processes this program started, kept by id and start time so that
// ending "the viewer" can never reach another program's process of the same
// name, nor a later process that happens to reuse the id.

#include "platform/desktop/desktop.h"

#include <QList>

namespace brenkolt::platform {

// Starts detached processes and ends only those.
class ProcessRegistry {
public:
    // With wholeGroups, each process leads a group of its own and ending it
    // ends the group (what the viewer spawned as well).
    explicit ProcessRegistry(bool wholeGroups = false) : m_wholeGroups(wholeGroups) {}

    // Detached, so that viewers and players outlive the program as they did
    // on the original platform; 0 when the program could not be started.
    qint64 start(const QString& program, const QStringList& arguments);
    // Started processes that still run (finished ones are forgotten).
    QList<ProcessInfo> running();
    // Sends the end request (SIGTERM) to a running process (or group) of ours.
    bool terminate(qint64 pid);

protected:
    // Keeps a process started by other means; false when it is already gone.
    bool remember(qint64 pid, const QString& program);

private:
    struct Started {
        ProcessInfo info;
        QByteArray startTime; // from /proc/<pid>/stat, tells a reused id apart
    };
    static QByteArray startTimeOf(qint64 pid);
    static bool stillRuns(const Started& started);
    QList<Started> m_started;
    bool m_wholeGroups;
};

} // namespace brenkolt::platform
