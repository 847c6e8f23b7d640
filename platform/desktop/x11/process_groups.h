#pragma once
// Viewers and players started from a program and its arguments, without a
// shell, each as the leader of its own process group, so that ending one ends
// what it spawned too and never reaches a process the program did not start.

#include "platform/desktop/desktop.h"

#include <QList>

namespace brenkolt::platform::x11 {

// The process groups this program started.
class ProcessGroups {
public:
    // Detached (the program does not wait for it); 0 when it could not be started.
    qint64 start(const QString& program, const QStringList& arguments);
    QList<ProcessInfo> running();
    // Sends SIGTERM to the whole group of a process of ours that still runs.
    bool terminate(qint64 pid);

private:
    struct Started {
        ProcessInfo info;
        QByteArray startTime; // tells a reused id apart
    };
    static bool stillRuns(const Started& started);
    QList<Started> m_started;
};

} // namespace brenkolt::platform::x11
