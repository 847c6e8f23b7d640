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
    // Detached, so that viewers and players outlive the program as they did
    // on the original platform; 0 when the program could not be started.
    qint64 start(const QString& program, const QStringList& arguments);
    // Started processes that still run (finished ones are forgotten).
    QList<ProcessInfo> running();
    // Sends the end request (SIGTERM) to a running process of ours.
    bool terminate(qint64 pid);

private:
    struct Started {
        ProcessInfo info;
        QByteArray startTime; // from /proc/<pid>/stat, tells a reused id apart
    };
    static QByteArray startTimeOf(qint64 pid);
    static bool stillRuns(const Started& started);
    QList<Started> m_started;
};

} // namespace brenkolt::platform
