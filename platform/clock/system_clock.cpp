// The real clock behind the Clock interface.

#include "platform/clock/clock.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

namespace brenkolt::platform {

namespace {

// Puts Qt's timers and elapsed time behind the Clock interface, through one shared clock that
// hands out a separate timer at each request. Ticks and single shots arrive through the event
// loop, while a sleep holds the calling thread.
class QtTimer final : public Timer {
public:
    QtTimer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock {
public:
    SystemClock() { m_elapsed.start(); }
    qint64 nowMs() const override { return m_elapsed.elapsed(); }
    void sleepMs(int ms) override
    {
        if (ms <= 0)
            return;
        // The end is fixed once and compared with the elapsed time after each nap, so an inexact
        // nap can't shorten the wait.
        const qint64 end = nowMs() + ms;
        while (nowMs() < end)
            QThread::msleep(1);
    }
    std::unique_ptr<Timer> createTimer() override { return std::make_unique<QtTimer>(); }
    void singleShot(int ms, std::function<void()> callback) override
    {
        QTimer::singleShot(ms, std::move(callback));
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

Clock& systemClock()
{
    // Built at the first call, so nowMs counts from then and not from the program's start.
    static SystemClock clock;
    return clock;
}

} // namespace brenkolt::platform
