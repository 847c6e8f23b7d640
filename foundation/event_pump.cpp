// The program's event pump: the only place that runs Qt's pending events.

#include "foundation/event_pump.h"

#include <QCoreApplication>

namespace brenkolt::foundation {

void QtEventPump::runPending()
{
    QCoreApplication::processEvents();
}

} // namespace brenkolt::foundation
