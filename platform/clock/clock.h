#pragma once
// Time goes through this interface so that timers, timed notes and input blocks
// can be driven by virtual time in tests instead of by sleeping.

#include <QtGlobal>

#include <functional>
#include <memory>

namespace brenkolt::platform {

// A repeating or single-shot timer owned by its user; stopping or destroying it
// cancels any pending tick.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setCallback(std::function<void()> callback) { m_callback = std::move(callback); }

protected:
    void fire()
    {
        if (m_callback)
            m_callback();
    }

private:
    std::function<void()> m_callback;
};

// Monotonic milliseconds, blocking waits and timers.
class Clock {
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    // Blocks the calling thread for at least ms milliseconds without processing
    // events (the program's timed notes rely on that).
    virtual void sleepMs(int ms) = 0;
    virtual std::unique_ptr<Timer> createTimer() = 0;
    // Runs the callback once after ms milliseconds on the event loop.
    virtual void singleShot(int ms, std::function<void()> callback) = 0;
};

// The real clock: QElapsedTimer for time, QTimer for timers.
Clock& systemClock();

} // namespace brenkolt::platform
