#pragma once
// What the recording stand-ins took in, as the tests compare it: the command
// lines the fake desktop started and the bytes a loopback output was sent.

#include "midi/loopback_backend.h"
#include "platform/desktop/fake_desktop.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brenkolt::test {

// Each started program with its arguments, in the order they were started.
inline QStringList startedCommandLines(const platform::FakeDesktop& desktop)
{
    const QLatin1String start("startProcess ");
    QStringList out;
    for (const QString& call : desktop.calls())
        if (call.startsWith(start))
            out << call.mid(start.size());
    return out;
}

// Every message the output was sent, joined.
inline QByteArray sentBytes(const midi::MidiLoopbackBackend& backend, int output)
{
    QByteArray all;
    for (const QByteArray& message : backend.sent(output))
        all += message;
    return all;
}

} // namespace brenkolt::test
