#pragma once
// Creating registration content rather than moving it: a new bank copied from
// the default bank, and a blank memory filled into an empty one.

#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::batch {

// The import window's mode as the blank-memory insertion reads it, so that
// this logic needs no window.
class ImportWindowMode {
public:
    virtual ~ImportWindowMode() = default;
    // The mode "FNR-MIDI" is selected.
    virtual bool FnrMidiSelected() const = 0;
};

// Copies WorkSt/DefaultBank/<defaultBankFileName> of the program folder to
// TargetPath. An existing file is replaced only when it is a bank without any
// memory; anything else is left alone (2495). False when nothing was written.
bool CreateBankFromDefault(const QString& TargetPath, const QString& DefaultBankFileName,
                           foundation::UserMessage* why = nullptr);

// Puts a new memory named "NewRegist" (or "CallPages" when ForceNewRegist is
// false and the import window is in its FNR-MIDI mode) in place of the empty
// memory TargetMemory, with the basic setting items of SourceMemory. Sets
// ImportRebuildDatabase when it wrote the bank. False when the bank was not
// written: unreadable, too large, no such target, a target that is not empty,
// or no room; `why` then says which.
bool InsertBlankMemory(const QString& BankPath, int SourceMemory, int TargetMemory, bool ForceNewRegist,
                       const ImportWindowMode* importMode, bool& ImportRebuildDatabase,
                       foundation::UserMessage* why = nullptr);

// True when both numbers are valid for the bank, differ, the source memory holds
// a name item and the target memory holds none.
bool CanInsertMemory(const QString& BankPath, int SourceMemory, int TargetMemory);

} // namespace brenkolt::batch
