#pragma once
// Waiting for an event: Qt's events run until the condition holds or the
// limit is up. The limit is what a busy two-core machine meets; the
// condition, never the time, is the proof.

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace brenkolt::test {

inline bool waitFor(const std::function<bool()>& condition, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace brenkolt::test
