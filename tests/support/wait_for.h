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
    // The events first: a condition read before them may still read the
    // screen as it was before the step that is waited for.
    QDeadlineTimer deadline(ms);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (condition())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

} // namespace brenkolt::test
