// The blocking wait on the injectable clock.

#include "foundation/wait.h"

#include <QCoreApplication>

namespace brenkolt::foundation {

void WaitMs(int ms, platform::Clock& clock)
{
    const qint64 start = clock.nowMs();
    // Elapsed time, not an end time, so that the wait never depends on the
    // clock's absolute value.
    do {
        if (QCoreApplication::closingDown())
            return;
        clock.sleepMs(1);
    } while (clock.nowMs() - start <= ms);
}

} // namespace brenkolt::foundation
