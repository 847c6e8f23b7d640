#pragma once
// Viewers and players started from a program and its arguments, without a
// shell, each as the leader of its own process group, so that ending one ends
// what it spawned too and never reaches a process the program did not start.

#include "platform/desktop/process_registry.h"

#include <QList>

namespace brenkolt::platform::x11 {

// The process groups this program started.
class ProcessGroups : public ProcessRegistry {
public:
    ProcessGroups() : ProcessRegistry(true) {}
    // Detached (the program does not wait for it); 0 when it could not be started.
    qint64 start(const QString& program, const QStringList& arguments);
};

} // namespace brenkolt::platform::x11
