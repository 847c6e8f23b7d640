// Registration names: reserved names, suffix rule and the in-place rewrite.

#include "bank/registration_namer.h"

#include "bank/bank_image.h"
#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"
#include "platform/codepage/codepage.h"

namespace brenkolt::bank {

// Changes the name of one registration memory in a bank file and reports the outcome as a
// BankEdit. SetRegistrationName loads the bank into an image, finds the memory's name item,
// applies the reserved-name rule, carries over the old suffix and then replaces the name bytes and
// their length field. An exit before the final WriteBankImage call saves nothing. The two public
// flags are read on every call and keep their setting, so a caller that changes one for a single
// rename has to set it back.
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
    const BankWalk walked = image.walk();
    const WalkedPart block = walkedMemory(walked, memory);
    const WalkedPart nameItem = walkedItem(image.data(), block, 1);
    if (nameItem.pos < 0)
        return BankEdit::Unchanged;
    const qint64 oldLength = nameItem.actualLength();
    const QByteArray oldName = image.data().mid(qsizetype(nameItem.pos + 6), qsizetype(oldLength));

    static const QByteArray kCallPages("CallPages");
    static const QByteArray kNewRegist("NewRegist");
    // Both reserved names are compared exactly and with their suffix, so an old name
    // "NewRegist.S123" does not count as NewRegist here.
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
        // The dot is part of the suffix: "Piano.S123" gives ".S123" with size 5, while "Ver.2"
        // gives ".2" and is discarded.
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
    if (n > 0xFFFF || !image.replaceAt(nameItem.pos + 6, oldLength, name))
        return BankEdit::DoesNotFit;
    writeU16(image.data(), nameItem.pos + 4, quint16(n));
    // walked and block still describe the bank before the edit, so the change goes in as a signed
    // difference: 10 bytes replaced by 14 give 4.
    if (!image.followMemoryChange(walked, block, n - oldLength))
        return BankEdit::DoesNotFit;
    return WriteBankImage(image);
}

} // namespace brenkolt::bank
