#pragma once
// The blocking wait of the timed notes and of several tools; it goes through
// the clock so that tests move virtual time instead of sleeping.

#include "platform/clock/clock.h"

namespace brenkolt::foundation {

class EventPump;

// Blocks for at least ms milliseconds without processing events; stops early
// when the application is shutting down.
void WaitMs(int ms, platform::Clock& clock = platform::systemClock());

// Waits as long as WaitMs, while a window shown for that time goes on
// drawing itself: the pump's window events run every few milliseconds.
// Input posted meanwhile (the keyboard's MIDI) is held until the wait is over
// and handled at the next pass of the event loop.
void WaitMsDrawing(int ms, platform::Clock& clock, EventPump& pump);

} // namespace brenkolt::foundation
