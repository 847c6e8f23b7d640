#pragma once
// The one way a long job or a window lets the events waiting meanwhile run
// (paints, clicks, timers), and where the job learns that Exit was asked for.
// main() makes the pump over Qt's event loop; tests hand in a fake that
// counts its calls or runs a scripted step.

#include "foundation/input_hold.h"

namespace brenkolt::foundation {

class EventPump {
public:
    virtual ~EventPump() = default;

    // Runs the events that are waiting now and returns.
    virtual void runPending() = 0;

    // Runs only what the window system waits for (paints, the window
    // manager's requests) and keeps keys, clicks, the desktop's hooks and
    // timer ticks for later: a note that holds the program for its time still
    // draws itself, and nothing the musician does meanwhile runs inside it.
    // Stand-ins that tell no events apart run everything.
    virtual void runWindowEvents() { runPending(); }

    // Input posted to this thread (the keyboard's MIDI), which Qt cannot
    // tell from the window system's calls, passes the hold: a wait through
    // runWindowEvents holds it (WaitMsDrawing).
    InputHold& inputHold() { return m_inputHold; }

    // Exit was asked for: every long loop stops at its next pump call. Set
    // once by the main window's "Exit" and never cleared; the program ends.
    bool exitRequested() const { return m_exitRequested; }
    void requestExit() { m_exitRequested = true; }

private:
    bool m_exitRequested = false;
    InputHold m_inputHold;
};

// The program's pump over Qt's event loop.
class QtEventPump : public EventPump {
public:
    void runPending() override;
    void runWindowEvents() override;
};

} // namespace brenkolt::foundation
