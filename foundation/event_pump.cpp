// The program's event pump: the only place that runs Qt's pending events.

#include "foundation/event_pump.h"

#include <QCoreApplication>

namespace brenkolt::foundation {

void QtEventPump::runPending()
{
    QCoreApplication::processEvents();
}

void QtEventPump::runWindowEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
}

} // namespace brenkolt::foundation
