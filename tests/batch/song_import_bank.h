#pragma once
// The bank the song import tests link songs into: memories "One" and "Two"
// with a style item, then an empty third one.

#include "tests/support/bank_builder.h"

namespace brenkolt::test {

inline QByteArray songImportBank()
{
    const QByteArray style = bankItem(28, QByteArray::fromHex("0000000000"));
    return BankBuilder().memory({bankNameItem("One"), style}).memory({bankNameItem("Two"), style}).memory().build();
}

} // namespace brenkolt::test
