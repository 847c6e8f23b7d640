#pragma once
// An event pump for tests: it counts its calls and runs a scripted step at
// each, standing in for the clicks and timer ticks that would arrive while a
// long job lets events run.

#include "foundation/event_pump.h"

#include <functional>

namespace brenkolt::test {

class FakeEventPump : public foundation::EventPump {
public:
    void runPending() override
    {
        ++calls;
        if (onRun)
            onRun();
    }

    int calls = 0;
    std::function<void()> onRun;
};

} // namespace brenkolt::test
