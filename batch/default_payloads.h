#pragma once
// Payload bytes the converter writes into new or grown items.

#include <QByteArray>

namespace brenkolt::batch {

// The 76 payload bytes of an item grown to 76; a grown item keeps its own
// bytes and takes the rest from here.
inline QByteArray DefaultPayload76()
{
    return QByteArray::fromHex("7f00004600036910000000000100" "4a004f0043004a")
           + QByteArray(22, '\0') + QByteArray(8, char(0xFF)) + QByteArray::fromHex("0046")
           + QByteArray(22, char(0xFF)) + QByteArray::fromHex("7f");
}

} // namespace brenkolt::batch
