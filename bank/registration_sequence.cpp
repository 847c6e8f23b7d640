// Reading the registration sequence block.

#include "bank/registration_sequence.h"

#include "bank/bank_format.h"
#include "bank/bank_walk.h"

#include <QFile>

namespace brenkolt::bank {

namespace {

// Reads the registration sequence from the start of a bank and turns it into one-based step
// numbers and a display line. ShowRegistrationSequence loads the first bytes of the file and hands
// them to registrationSequenceFromBytes, which accepts the first block when its length fits. The
// 36 payload bytes are 35 steps, ended early by 0xFF, and a last byte with the end action. A file
// that cannot be opened and a bank without the block both return the default info.
constexpr qint64 kSequenceSearchBytes = 257;
constexpr int kSequenceLength = 36;
constexpr int kEndActionIndex = 36;

} // namespace

RegistrationSequenceInfo registrationSequenceFromBytes(const QByteArray& head)
{
    RegistrationSequenceInfo info;
    // The walk starts at the sequence block; one of another length is none.
    const BankWalk walked = walkBank(head, head.size());
    qint64 block = -1;
    if (!walked.blocks.isEmpty()) {
        const qint64 pos = walked.blocks.first().pos;
        // The payload must also lie completely inside head, because b() below indexes it
        // unchecked.
        if (readU16(head, pos + 4) == kSequenceLength && pos + 6 + kSequenceLength <= head.size())
            block = pos;
    }
    if (block < 0)
        return info;

    const auto b = [&](int i) { return quint8(head[qsizetype(block + 6 + i)]); };
    // An empty sequence clears the text, while a missing block keeps the default one.
    if (b(0) == 0xFF) {
        info.RegistrationSequenceText.clear();
        return info;
    }
    bool endMet = false;
    for (int i = 1; i <= kEndActionIndex; ++i) {
        const quint8 v = b(i - 1);
        if (!endMet) {
            // The end-action byte passes through here too: with all 35 steps
            // set it is listed as one more step.
            if (v != 0xFF) {
                // Steps are stored from 0 and shown from 1: bytes 0, 2, 1, 0xFF give "1,3,2,".
                info.RegistrationSequenceText += QString::number(v + 1) + QLatin1Char(',');
                info.RegistrationSequence[size_t(i)] = quint8(v + 1);
            } else {
                endMet = true;
            }
        }
        // The loop runs on after the first 0xFF so that this last byte is still reached.
        if (i == kEndActionIndex) {
            switch (v) {
            case 0:
                info.RegistrationSequenceText += QStringLiteral(" >> Stop");
                info.RegSequenceActive = true;
                break;
            case 1:
                info.RegistrationSequenceText += QStringLiteral(" >> Top");
                info.RegSequenceActive = true;
                break;
            case 2:
                info.RegistrationSequenceText += QStringLiteral(" >> Next");
                info.RegSequenceActive = true;
                break;
            case 0xFF:
                info.RegistrationSequenceText.clear();
                info.RegSequenceActive = false;
                break;
            default:
                break;
            }
        }
    }
    // No 0xFF in all 36 bytes: the text built so far is replaced, while the steps and the active
    // flag stay.
    if (!endMet) {
        info.RegistrationSequenceText = QStringLiteral("Reg. Sequ: Stop");
        info.showInStatusBar = true;
    }
    return info;
}

RegistrationSequenceInfo ShowRegistrationSequence(const QString& BankFile)
{
    QFile file(BankFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return registrationSequenceFromBytes(file.read(kSequenceSearchBytes));
}

} // namespace brenkolt::bank
