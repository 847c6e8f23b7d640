#pragma once
// Input that reaches the user-interface thread as posted calls (the
// keyboard's MIDI) passes here. A wait that lets only the window system's
// events run (a timed note's) holds it: what arrives meanwhile is kept in
// arrival order and handled once the wait is over, at the next pass of the
// event loop, as keys and clicks are. Lives on the user-interface thread.

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

namespace brenkolt::foundation {

class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Runs the input now, or keeps it behind what is held: nothing overtakes
    // input that arrived before it.
    void deliver(std::function<void()> input);

    bool held() const { return m_depth > 0; }

    // Holds input from its making to its end; holds may nest.
    class Scope {
    public:
        explicit Scope(InputHold& hold);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        InputHold& m_hold;
    };

private:
    void release();
    void runWaiting();

    int m_depth = 0;
    std::deque<std::function<void()>> m_waiting;
    // The posted release goes to it; gone with the hold, it takes no call along.
    std::unique_ptr<QObject> m_receiver;
};

} // namespace brenkolt::foundation
