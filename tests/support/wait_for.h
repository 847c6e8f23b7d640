#pragma once
// Waiting for an event: Qt's events run until the condition holds or the
// limit is up. The limit is what a busy two-core machine meets; the
// condition, never the time, is the proof.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

namespace brenkolt::test {

inline bool waitFor(const std::function<bool()>& condition, int ms)
{
    // The events first: a condition read before them may still read the
    // screen as it was before the step that is waited for. Between two looks
    // the wait sleeps until an event comes or the next tick: a wait that spun
    // took a whole core's share from the program under test, the window
    // manager and the X server, which on a busy two-core machine made every
    // step it waited on seem to come late.
    QDeadlineTimer deadline(ms);
    QTimer tick;
    tick.start(10);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (condition())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

} // namespace brenkolt::test
