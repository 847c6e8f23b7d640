#pragma once
// The default bank: a user's bank cut down to its first used memory, stripped
// of everything but the voice and effect items, renamed "NewRegist" and padded
// with empty memories. New banks are made from it.

#include "bank/registration_namer.h"
#include "foundation/user_message.h"

#include <QString>

namespace brenkolt::bank {

// The default bank's place below the program folder.
QString defaultBankPath(const QString& programDir);

// Derives WorkSt/DefaultBank/Default.S917.rgt (the folder is created when
// missing) from BankFile with Count memories in all. A source that does not
// open changes nothing and says nothing; a source without a used memory gives
// alert 2233; a failed write gives the bank writer's alert. A first memory
// whose name ends in a suffix (".S123") asks question 2414 through askYesNo,
// whether "NewRegist" goes without it.
foundation::UserMessage BuildDefaultBank(const QString& BankFile, int Count, const QString& programDir,
                                         AskYesNoFn askYesNo = {});

} // namespace brenkolt::bank
