#pragma once
// The one road by which a bank reaches the disk: every rewrite of a bank goes
// through here, so that no bank is ever written truncated, without its end
// marker, or half-written.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::bank {

class BankImage;

// What became of a bank edit; the writers show nothing, callers report.
enum class BankEdit {
    Written,
    Unchanged,   // nothing to do, or the memory or item asked for is missing
    NotRead,     // the bank did not open
    TooLarge,    // the bank on disk is larger than a bank may be
    DoesNotFit,  // the change would push the bank past its image
    NoEndMarker, // the walk over the bytes to write arrives at no "FEnd"
    WriteFailed,
    Exists,      // a new bank would replace an existing file
};

// Any outcome but a write or nothing to do: the bank stayed as it was.
inline bool isFailure(BankEdit edit)
{
    return edit != BankEdit::Written && edit != BankEdit::Unchanged;
}

enum class BankWriteMode { Replace, CreateNew };

// Writes the first `length` bytes of data to path through a temporary file
// renamed over the target. Refuses a length beyond the image or above the
// largest bank, and bytes without an end marker. A failed write puts the
// system's reason into *reason when it is given.
BankEdit WriteBankBytes(const QString& path, const QByteArray& data, qint64 length,
                        BankWriteMode mode = BankWriteMode::Replace, QString* reason = nullptr);

// Reads a bank that is to be rewritten; false, with the reason in failure, when
// it does not open, is larger than a bank may be or holds no end marker.
bool ReadBankForEdit(BankImage& image, const QString& path, BankEdit& failure);

// Writes `Count` bytes of the image back over the file it was read from;
// refuses an image that did not take the whole file.
BankEdit WriteBankImage(const BankImage& image);

// The alert a caller shows for a refused or failed write, with the system's
// reason of a failed write when it is known; empty for the outcomes that are
// not failures or that the bank routines leave silent.
foundation::UserMessage bankEditMessage(BankEdit edit, const QString& bankFile, const QString& reason = {});

} // namespace brenkolt::bank
