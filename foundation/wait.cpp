// The blocking wait on the injectable clock.

#include "foundation/wait.h"

#include "foundation/event_pump.h"

#include <QCoreApplication>

#include <algorithm>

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

// The window manager asks a note to draw itself when it maps it and again
// whenever something uncovers it; answered within this time, the note never
// shows an empty or stale frame.
constexpr int kWindowEventSliceMs = 10;

void WaitMsDrawing(int ms, platform::Clock& clock, EventPump& pump)
{
    // MIDI from the keyboard arrives as posted calls, which window events
    // include: it is held until the wait is over, as keys and clicks are.
    const InputHold::Scope hold(pump.inputHold());
    const qint64 start = clock.nowMs();
    for (qint64 waited = 0; waited <= ms; waited = clock.nowMs() - start) {
        if (QCoreApplication::closingDown())
            return;
        pump.runWindowEvents();
        clock.sleepMs(int(std::min<qint64>(kWindowEventSliceMs, ms - waited + 1)));
    }
}

} // namespace brenkolt::foundation
