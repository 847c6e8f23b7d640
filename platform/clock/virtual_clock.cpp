// Virtual time for tests.

#include "platform/clock/virtual_clock.h"

#include <algorithm>

namespace brenkolt::platform {

// Simulates time with one list of pending entries, which timers and single shots fill and only
// advance() runs. A timer puts itself in as the owner of its entry, so that stopping, restarting
// or destroying it can remove that entry. Callbacks run inside advance() and may schedule, cancel
// or sleep.
class VirtualTimer final : public Timer {
public:
    explicit VirtualTimer(VirtualClock& clock) : m_clock(clock) {}
    // The entry's callback holds a pointer to this timer, so it must go with it; the clock must
    // therefore outlive its timers.
    ~VirtualTimer() override { m_clock.cancelOwner(this); }
    void setInterval(int ms) override { m_interval = std::max(0, ms); }
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    void start() override
    {
        // A restart drops the pending tick, so a timer has at most one entry and counts its
        // interval anew.
        m_clock.cancelOwner(this);
        m_active = true;
        arm();
    }
    void stop() override
    {
        m_active = false;
        m_clock.cancelOwner(this);
    }
    bool isActive() const override { return m_active; }

private:
    void arm()
    {
        m_clock.schedule(m_clock.nowMs() + m_interval, [this] { tick(); }, this);
    }
    void tick()
    {
        // The state is settled before the callback runs, so a stop() or start() made there has the
        // last word. The next tick counts from the current time, so ticks missed during a sleep
        // don't pile up.
        if (m_singleShot)
            m_active = false;
        else
            arm();
        fire();
    }

    VirtualClock& m_clock;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
};

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() = default;

void VirtualClock::sleepMs(int ms)
{
    if (ms <= 0)
        return;
    // Entries that fall due during the sleep stay in the list until advance() runs.
    m_now += ms;
    m_slept += ms;
}

std::unique_ptr<Timer> VirtualClock::createTimer()
{
    return std::make_unique<VirtualTimer>(*this);
}

void VirtualClock::singleShot(int ms, std::function<void()> callback)
{
    schedule(m_now + std::max(0, ms), std::move(callback), nullptr);
}

quint64 VirtualClock::schedule(qint64 due, std::function<void()> callback, void* owner)
{
    m_entries.push_back({due, ++m_seq, std::move(callback), owner});
    return m_seq;
}

void VirtualClock::cancelOwner(void* owner)
{
    std::erase_if(m_entries, [owner](const Entry& e) { return e.owner == owner; });
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 end = m_now + std::max<qint64>(0, ms);
    for (;;) {
        auto next = std::min_element(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (next == m_entries.end() || next->due > end)
            break;
        // The entry leaves the list before its callback runs, because the callback may change the
        // list and invalidate the iterator.
        Entry entry = std::move(*next);
        m_entries.erase(next);
        // Time never runs back: if a callback at 10 sleeps 50, an entry due at 20 runs at 60.
        m_now = std::max(m_now, entry.due);
        entry.callback();
    }
    m_now = std::max(m_now, end);
}

} // namespace brenkolt::platform
