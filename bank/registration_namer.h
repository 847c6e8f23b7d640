#pragma once
// Renaming a registration memory inside its bank, with the rules for the two
// reserved names and for a five-character name suffix.

#include "foundation/user_message.h"
#include "bank/bank_writer.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace brenkolt::bank {

// Answers a yes/no question; a window asks the user through the message
// service, tests answer from a script.
using AskYesNoFn = std::function<bool(const foundation::UserMessage& question)>;

// Owns the state the renames share: the suffix last seen and the two flags
// callers set around single calls.
class RegistrationNamer {
public:
    explicit RegistrationNamer(AskYesNoFn askYesNo = {});

    // MemoryText is the memory number as text ("0" means memory 1; empty does
    // nothing). NewName is UTF-8 text; on an old-format bank it is stored in
    // ISO 8859-1. Without a question callback, question 2414 answers No.
    BankEdit SetRegistrationName(const QString& BankFile, const QString& MemoryText,
                                 const QByteArray& NewName);

    // The suffix (".S123") of the name last replaced, in the bank's bytes.
    const QByteArray& NameSuffix() const { return m_nameSuffix; }

    bool ConfirmRegistrationRename = true;
    bool ForceNewRegistName = false;

private:
    AskYesNoFn m_askYesNo;
    QByteArray m_nameSuffix;
};

} // namespace brenkolt::bank
