#pragma once
// The registration-sequence block of a bank turned into the one-line text the
// main window shows ("Reg. Sequ: 1,3,2, >> Next").

#include "bank/analysis_result.h"

#include <QByteArray>
#include <QString>

namespace brenkolt::bank {

// Reads at most the first 257 bytes of the bank; a bank without a sequence
// block there gives the bare "Reg. Sequ: " and no steps.
RegistrationSequenceInfo ShowRegistrationSequence(const QString& BankFile);
// The same from bytes already read.
RegistrationSequenceInfo registrationSequenceFromBytes(const QByteArray& head);

} // namespace brenkolt::bank
