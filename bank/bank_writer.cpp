// Writing banks whole and safely.

#include "bank/bank_writer.h"

#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/bank_walk.h"

#include "platform/paths/whole_file.h"

#include <QFileInfo>

namespace brenkolt::bank {

BankEdit WriteBankBytes(const QString& path, const QByteArray& data, qint64 length,
                        BankWriteMode mode, QString* reason)
{
    if (length > kMaxBankSize)
        return BankEdit::TooLarge;
    if (length <= 0 || length > data.size())
        return BankEdit::DoesNotFit;
    // A bank ends where the walk over its blocks arrives at its end marker;
    // "FEnd" anywhere else is text and makes no bank.
    if (!walkEndsAtEndMarker(data, length))
        return BankEdit::NoEndMarker;
    if (mode == BankWriteMode::CreateNew && QFileInfo::exists(path))
        return BankEdit::Exists;

    const QString error = platform::writeWholeFile(path, QByteArray::fromRawData(data.constData(), qsizetype(length)));
    if (error.isEmpty())
        return BankEdit::Written;
    if (reason)
        *reason = error;
    return BankEdit::WriteFailed;
}

bool ReadBankForEdit(BankImage& image, const QString& path, BankEdit& failure)
{
    if (!image.read(path)) {
        failure = BankEdit::NotRead;
        return false;
    }
    if (!image.complete()) {
        failure = BankEdit::TooLarge;
        return false;
    }
    // An empty, cut or foreign file has no memory to change; saying so beats
    // a change that silently does nothing.
    if (image.walk().endMarker < 0) {
        failure = BankEdit::NoEndMarker;
        return false;
    }
    return true;
}

BankEdit WriteBankImage(const BankImage& image)
{
    if (!image.isRead())
        return BankEdit::NotRead;
    if (!image.complete())
        return BankEdit::TooLarge;
    return WriteBankBytes(image.path(), image.data(), image.count());
}

foundation::UserMessage bankEditMessage(BankEdit edit, const QString& bankFile, const QString& reason)
{
    switch (edit) {
    case BankEdit::TooLarge:
        return foundation::UserMessage::alert(QStringLiteral("2491"), bankFile);
    case BankEdit::DoesNotFit:
        return foundation::UserMessage::alert(QStringLiteral("2492"), bankFile);
    case BankEdit::NoEndMarker:
        return foundation::UserMessage::alert(QStringLiteral("2493"), bankFile);
    case BankEdit::WriteFailed:
        if (!reason.isEmpty())
            return foundation::UserMessage::alert(QStringLiteral("2490"), bankFile, reason);
        return foundation::UserMessage::alert(QStringLiteral("2494"), bankFile);
    case BankEdit::Exists:
        return foundation::UserMessage::alert(QStringLiteral("2495"), bankFile);
    case BankEdit::Written:
    case BankEdit::Unchanged:
    case BankEdit::NotRead:
        break;
    }
    return {};
}

} // namespace brenkolt::bank
