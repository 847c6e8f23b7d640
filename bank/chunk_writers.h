#pragma once
// File-level edits of one bank: each reads the bank whole, changes one item or
// length of one memory, fixes the item, block and file lengths and writes the
// bank back through the bank writer. Memories count from 1.

#include "bank/bank_writer.h"
#include "platform/codepage/codepage.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace brenkolt::bank {

// The ten ids GetMemoryChunkSummary reports, in its order.
constexpr std::array<quint8, 10> SummaryItemIds = {3, 4, 5, 100, 101, 102, 41, 27, 58, 71};

// Indexed by the memory number 1 to 12 ([0] unused); 11 and 12 stay false.
using BankMemoryPresent = std::array<bool, 13>;

// Brings a name or link text into the encoding of the bank it goes into:
// ANSI (Windows-1252) bytes to UTF-8, or UTF-8 to Windows-1252. `from` is the
// code page the text's own place keeps (a bank of an older model keeps
// Windows-1252), which platform::isUtf8Text weighs. A UTF-8 text cut inside
// its last character loses the cut tail.
QByteArray ConvertNameEncoding(const QByteArray& Name, bool ToUtf8,
                               platform::KeptCodePage from = platform::KeptCodePage::Utf8);

// The complete item WriteTypedChunk inserts for an id (0 asks for the name item
// "CallPages"); empty for an id without a template.
QByteArray TypedItemTemplate(quint8 ItemId);

// Replaces the text of the first item ItemId of the memory; a text equal to the
// old one apart from letter case (a to z) leaves the file untouched.
BankEdit WriteTextChunk(const QString& BankFile, const QByteArray& Text, int Memory, quint8 ItemId);
// Inserts the template of ItemId before the memory's first item of a greater
// id. It does not look for an existing item of that id.
BankEdit WriteTypedChunk(const QString& BankFile, int Memory, quint8 ItemId);
// Removes the first item ItemId of the memory.
BankEdit DeleteMemoryItem(const QString& BankFile, int Memory, quint8 ItemId);
// Cuts the file after its last byte that is not 0xFF and sets the length field.
BankEdit FixBankLength(const QString& BankFile);

// Which of the first ten memories begin with their name item.
BankMemoryPresent ScanBankMemories(const QString& BankFile);
// The same, and nothing when the file cannot be opened or read: a caller that
// must tell a missing bank from an empty one need not ask the file system
// first.
std::optional<BankMemoryPresent> ScanReadableBankMemories(const QString& BankFile);
// A whole bank (with its end marker) none of whose memory blocks holds a
// byte: the only kind of bank that may be replaced by the default bank. A
// memory with a damaged name item still holds bytes and keeps its bank.
bool BankHoldsNoMemory(const QString& BankFile);
// Whether memory n of the bank file is in use (memoryInUse); false when the
// bank does not open or holds fewer memories.
bool MemoryInUse(const QString& BankFile, int Memory);
// Eleven characters, "*" or blank: the ids of SummaryItemIds, then whether the
// memory is still named "NewRegist"; "ERROR" first when the bank did not open.
QString GetMemoryChunkSummary(const QString& BankFile, int Memory);

} // namespace brenkolt::bank
