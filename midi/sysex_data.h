#pragma once
// The receive record of one input device. SysEx reaches the handlers in pieces
// of at most one receive buffer, as the keyboard-side handlers were written for.

#include <QByteArray>

#include <functional>

namespace brenkolt::midi {

// Collects the bytes of one received SysEx and hands them on buffer by buffer.
class SysExData {
public:
    static constexpr qsizetype kDataBlockSize = 2048;

    // Hands the message to fire in consecutive pieces of at most
    // kDataBlockSize bytes; stops early when fire returns false. The stream is
    // cleared after each piece, so a handler must copy what it keeps.
    void DoSysExData(const QByteArray& received, const std::function<bool(const QByteArray&)>& fire);

    QByteArray SysExStream;
};

} // namespace brenkolt::midi
