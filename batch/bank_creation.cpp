// Default-bank copies and blank memories.

#include "batch/bank_creation.h"

#include "foundation/program_dir.h"
#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"
#include "batch/bank_buffer.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace brenkolt::batch {

using bank::BankEdit;
using bank::BankImage;

namespace {

// The basic setting items a blank memory takes over from its source.
constexpr std::array<quint8, 12> kCopiedItems = {0x02, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
                                                 0x20, 0x21, 0x22, 0x3C, 0x3D, 0x3E};

void report(foundation::UserMessage* why, BankEdit edit, const QString& file)
{
    if (why)
        *why = bank::bankEditMessage(edit, file);
}

// Memory n as the walk over the bank's blocks finds it; pos -1 when the bank
// has fewer.
bank::WalkedPart nthMemory(const BankImage& image, int n)
{
    return walkedMemory(image.data(), image.count(), n);
}

// The wanted items of a memory, each copied whole by its own length, so that
// marker bytes inside a payload cut nothing.
QByteArray copiedItems(const BankImage& image, const bank::WalkedPart& memory)
{
    QByteArray items;
    if (memory.pos < 0 || memory.end < 0)
        return items;
    const QByteArray& data = image.data();
    for (const bank::WalkedPart& item : bank::walkItems(data, memory)) {
        // An item whose length field leads nowhere would carry the damage
        // into the new memory.
        if (item.fieldRight && std::find(kCopiedItems.begin(), kCopiedItems.end(), item.kind) != kCopiedItems.end())
            items += data.mid(qsizetype(item.pos), qsizetype(item.end - item.pos));
    }
    return items;
}

} // namespace

bool CreateBankFromDefault(const QString& TargetPath, const QString& DefaultBankFileName,
                           foundation::UserMessage* why)
{
    if (DefaultBankFileName.isEmpty())
        return false;
    const QString source = foundation::GetProgramDir() + QStringLiteral("WorkSt/DefaultBank/") + DefaultBankFileName;
    if (!QFileInfo(source).isFile())
        return false;
    BankImage image;
    BankEdit edit = BankEdit::NotRead;
    if (!bank::ReadBankForEdit(image, source, edit)) {
        report(why, edit, source);
        return false;
    }
    // Create Database replaces banks that hold no memory; any other existing
    // file, a real bank or something foreign, is never overwritten.
    const bool replaceEmpty = QFileInfo::exists(TargetPath) && bank::BankHoldsNoMemory(TargetPath);
    edit = bank::WriteBankBytes(TargetPath, image.data(), image.count(),
                                replaceEmpty ? bank::BankWriteMode::Replace : bank::BankWriteMode::CreateNew);
    report(why, edit, edit == BankEdit::NoEndMarker ? source : TargetPath);
    return edit == BankEdit::Written;
}

bool InsertBlankMemory(const QString& BankPath, int SourceMemory, int TargetMemory, bool ForceNewRegist,
                       const ImportWindowMode* importMode, bool& ImportRebuildDatabase, foundation::UserMessage* why)
{
    const bool callPages = !ForceNewRegist && importMode && importMode->FnrMidiSelected();

    BankImage image;
    BankEdit edit = BankEdit::NotRead;
    if (!bank::ReadBankForEdit(image, BankPath, edit)) {
        if (why)
            *why = edit == BankEdit::NotRead ? foundation::UserMessage::alert(QStringLiteral("7800"), BankPath)
                                             : bank::bankEditMessage(edit, BankPath);
        return false;
    }

    // Only an empty block ("BHd" 00 00 00 with the next block or the end right
    // behind it) may be replaced; anything else would end up inside the new one.
    const bank::BankWalk walk = bank::walkBank(image.data(), image.count());
    const bank::WalkedPart targetMemory = bank::walkedMemory(walk, TargetMemory);
    const qint64 target = targetMemory.pos;
    const QString memory = QString::number(TargetMemory);
    if (target < 0) {
        if (why)
            *why = foundation::UserMessage::alert(QStringLiteral("7808"), memory, BankPath,
                                                  QString::number(walk.memories().size()));
        return false;
    }
    if (!targetMemory.fieldRight) {
        if (why)
            *why = foundation::UserMessage::alert(QStringLiteral("7810"), memory, BankPath);
        return false;
    }
    if (bank::readU16(image.data(), target + 4) != 0) {
        if (why)
            *why = foundation::UserMessage::alert(QStringLiteral("7809"), memory, BankPath);
        return false;
    }

    QByteArray block = QByteArray("BHd\0\0\0GPm\x01\x00\x09", 12)
                       + (callPages ? QByteArray("CallPages") : QByteArray("NewRegist"));
    block += copiedItems(image, nthMemory(image, SourceMemory));
    if (block.size() - 6 > 0xFFFF) {
        report(why, BankEdit::DoesNotFit, BankPath);
        return false;
    }
    bank::writeU16(block, 4, quint16(block.size() - 6));
    if (!image.replaceAt(target, 6, block)) {
        report(why, BankEdit::DoesNotFit, BankPath);
        return false;
    }

    qint64 length = image.count();
    while (length > 0 && image.at(length - 1) == 0xFF)
        --length;
    image.setCount(length);
    image.setFileLengthField(quint32(length));
    edit = bank::WriteBankImage(image);
    report(why, edit, BankPath);
    // Only a bank that changed sends the song tables to be built again.
    if (edit == BankEdit::Written)
        ImportRebuildDatabase = true;
    return edit == BankEdit::Written;
}

bool CanInsertMemory(const QString& BankPath, int SourceMemory, int TargetMemory)
{
    BankImage image;
    if (!image.read(BankPath))
        return false;
    // Both Genos models hold ten memories.
    const int memories = bank::MemoriesPerBank(image.variant(), image.model());
    if (SourceMemory < 1 || SourceMemory > memories || TargetMemory < 1 || TargetMemory > memories)
        return false;
    if (SourceMemory == TargetMemory)
        return false;

    // A memory the bank lacks is empty.
    const auto named = [&image](int m) { return bank::memoryInUse(image.data(), nthMemory(image, m)); };
    const bool sourceUsed = named(SourceMemory);
    const bool targetEmpty = !named(TargetMemory);
    return sourceUsed && targetEmpty;
}

} // namespace brenkolt::batch
