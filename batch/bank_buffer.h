#pragma once
// Operations on a bank image that the converter and the song database's bank
// check share: the used length, the extended header block, a memory's length
// field and the re-encoding of a text item. Each takes the image and, where it
// changes it, the used length; none reads or writes outside the image. All of
// them read the bank by its length fields (bank/bank_walk.h), never by
// searching for a marker that a text may hold.

#include "bank/bank_gap.h"
#include "bank/bank_walk.h"
#include "foundation/user_message.h"
#include "platform/codepage/codepage.h"

#include <QByteArray>
#include <QList>

namespace brenkolt::batch {

// The search-tag block of Genos-format banks: 6 header bytes, 512 payload bytes.
inline constexpr qint64 kTagBlockSize = 518;

// What the length searches report: message 22202 once per failed search, and
// `BankLengthError` set when a search found no "FEnd".
struct BankDiagnostics {
    QList<foundation::UserMessage> messages;
    bool BankLengthError = false;
};

// Used length: position of the "FEnd" the walk over the blocks arrives at,
// plus 6; 0 when it arrives at none (22202).
void GetBankLength(const QByteArray& image, quint32& length, BankDiagnostics* diagnostics = nullptr);

// Removes the tag block.
void RemoveExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics = nullptr);
// Inserts an empty tag block right after the registration sequence block.
void InsertExtendedBankHeader(QByteArray& image, quint32& length, BankDiagnostics* diagnostics = nullptr);

// Sets memory m's length field to the block's true length, as the walk finds
// it in the whole image, or below scanEnd when the caller knows that nothing
// but fill bytes lies beyond it.
void FixRegistrationLength(QByteArray& image, int m, qint64 scanEnd = -1);

// Re-encodes the text of item id of memory m to UTF-8 (toUtf8) or to the 8-bit
// form, and fixes the item, memory and file lengths. `from` is the code page
// the bank keeps its texts in now. A UTF-8 text cut inside its last character
// loses the cut tail (also when it is UTF-8 already); a recode to the 8-bit
// form never writes a "?": a text with a letter Windows-1252 lacks is left.
void RecodeRegistrationText(QByteArray& image, int m, quint8 id, quint32& length, bool toUtf8,
                            platform::KeptCodePage from, BankDiagnostics* diagnostics = nullptr);

// Writes value at the item's position + offset (offset 5 + k is payload byte
// k), and at the next position too unless repeat is 255; a position outside
// the item is left alone.
void SetParamByte(QByteArray& image, int m, quint8 id, qint64 scanLimit, int offset, quint8 value,
                  quint8 repeat);

// Memories, items and a whole bank as the walk over the length fields finds
// them.
using bank::walkedItem;
using bank::walkedMemory;
using bank::walkEndsAtEndMarker;

// The bounded moves live with the bank format, shared with the content tool.
using bank::closeGap;
using bank::openGap;

// The alert for an edit that would push a bank past its image.
foundation::UserMessage doesNotFitMessage();

} // namespace brenkolt::batch
