#pragma once
// Virtual time for tests: nothing happens until advance() moves the clock, and
// a blocking sleep simply moves it forward.

#include "platform/clock/clock.h"

#include <map>
#include <vector>

namespace brenkolt::platform {

class VirtualClock final : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;

    qint64 nowMs() const override { return m_now; }
    void sleepMs(int ms) override;
    std::unique_ptr<Timer> createTimer() override;
    void singleShot(int ms, std::function<void()> callback) override;

    // Moves time forward, firing every timer and single shot that falls due, in
    // time order (equal times in the order they were scheduled).
    void advance(qint64 ms);
    qint64 totalSlept() const { return m_slept; }

private:
    friend class VirtualTimer;
    struct Entry {
        qint64 due;
        quint64 seq;
        std::function<void()> callback;
        void* owner; // the timer that scheduled it, null for single shots
    };
    quint64 schedule(qint64 due, std::function<void()> callback, void* owner);
    void cancelOwner(void* owner);

    qint64 m_now = 0;
    qint64 m_slept = 0;
    quint64 m_seq = 0;
    std::vector<Entry> m_entries;
};

} // namespace brenkolt::platform
