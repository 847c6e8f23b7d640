// Registration names: reserved names, suffix rule and the in-place rewrite.

#include "bank/registration_namer.h"

#include "bank/bank_image.h"
#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"

namespace brenkolt::bank {

RegistrationNamer::RegistrationNamer(AskYesNoFn askYesNo)
    : m_askYesNo(std::move(askYesNo))
{
}

BankEdit RegistrationNamer::SetRegistrationName(const QString& BankFile, const QString& MemoryText,
                                                const QByteArray& NewName)
{
    if (MemoryText.isEmpty())
        return BankEdit::Unchanged;
    bool ok = false;
    int memory = MemoryText.trimmed().toInt(&ok);
    if (!ok)
        return BankEdit::Unchanged;
    if (memory == 0)
        memory = 1;

    BankImage image;
    BankEdit failure = BankEdit::NotRead;
    if (!ReadBankForEdit(image, BankFile, failure))
        return failure;
    const bool newFormat = IsNewFormatModel(image.variant(), image.model());
    const QByteArray& data = image.data();
    const qint64 count = image.count();

    const MemorySpan span = image.locateMemory(memory);
    if (!span.found())
        return BankEdit::Unchanged;
    const qint64 nameItem = image.findItem(span.start + 1, span.last(), 1);
    if (nameItem < 0)
        return BankEdit::Unchanged;

    // The name runs up to the next marker, whatever its length field says.
    qint64 nameLast = -1;
    for (qint64 i = nameItem + 1; i < count; ++i) {
        if (isItemAt(data, i, count) || isBlockAt(data, i, kMemoryBlock, count) || isEndAt(data, i, count)) {
            nameLast = i - 1;
            break;
        }
    }
    if (nameLast < nameItem + 5)
        return BankEdit::Unchanged;
    const QByteArray oldName = data.mid(qsizetype(nameItem + 6), qsizetype(nameLast - nameItem - 5));

    static const QByteArray kCallPages("CallPages");
    static const QByteArray kNewRegist("NewRegist");
    if (NewName == kCallPages && oldName != kNewRegist)
        return BankEdit::Unchanged;
    if (NewName == kNewRegist && oldName != kCallPages && !ForceNewRegistName)
        return BankEdit::Unchanged;

    QByteArray name = NewName;
    // Converted before the suffix joins it: the suffix is already in the
    // bank's own encoding and must not pass through the UTF-8 decoder.
    if (!newFormat)
        name = ConvertNameEncoding(name, false);

    const qsizetype dot = oldName.lastIndexOf('.');
    if (dot >= 0) {
        m_nameSuffix = oldName.mid(dot);
        if (m_nameSuffix.size() != 5) {
            m_nameSuffix.clear();
        } else {
            bool drop = false;
            if (ConfirmRegistrationRename) {
                const foundation::UserMessage question{QStringLiteral("2414"), BankFile, {}, {},
                                                foundation::UserMessage::Kind::Question};
                drop = m_askYesNo ? m_askYesNo(question) : false;
            }
            if (!drop)
                name += m_nameSuffix;
        }
    }

    const qint64 n = name.size();
    const qint64 oldLength = nameLast - nameItem - 5;
    const qint64 d = n - oldLength;
    if (n > 0xFFFF || !image.replaceAt(nameItem + 6, oldLength, name))
        return BankEdit::DoesNotFit;
    writeU16(image.data(), nameItem + 4, quint16(n));
    const qint64 blockLength = span.next + d - span.start - 6;
    if (blockLength < 0 || blockLength > 0xFFFF)
        return BankEdit::DoesNotFit;
    writeU16(image.data(), span.start + 4, quint16(blockLength));
    image.setFileLengthField(quint32(image.count()));
    return WriteBankImage(image);
}

} // namespace brenkolt::bank
