// Default-bank copies and blank memories.

#include "batch/bank_creation.h"

#include "foundation/program_dir.h"
#include "bank/bank_format.h"
#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "bank/chunk_writers.h"
#include "bank/keyboard_models.h"

#include <QFileInfo>

#include <algorithm>
#include <array>

namespace brenkolt::batch {

using bank::BankEdit;
using bank::BankImage;
using bank::isAnyBlockAt;
using bank::isBlockAt;
using bank::isEndAt;
using bank::isItemAt;

namespace {

// The basic setting items a blank memory takes over from its source.
constexpr std::array<quint8, 12> kCopiedItems = {0x02, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
                                                 0x20, 0x21, 0x22, 0x3C, 0x3D, 0x3E};

void report(foundation::UserMessage* why, BankEdit edit, const QString& file)
{
    if (why)
        *why = bank::bankEditMessage(edit, file);
}

// Position of the n-th "BHd" 0, -1 when the bank has fewer. Items are stepped
// over by their lengths, so marker bytes inside a payload are not taken for a
// memory; an item running past the bank is scanned through instead.
qint64 nthMemoryHeader(const BankImage& image, int n)
{
    const QByteArray& data = image.data();
    const qint64 count = image.count();
    int seen = 0;
    qint64 i = 0;
    while (i < count) {
        if (isBlockAt(data, i, bank::kMemoryBlock, count)) {
            if (++seen == n)
                return i;
            i += 6;
        } else if (isItemAt(data, i, count) && i + 6 + bank::readU16(data, i + 4) <= count) {
            i += 6 + bank::readU16(data, i + 4);
        } else {
            ++i;
        }
    }
    return -1;
}

// The wanted items of the memory whose block starts at `header`, each copied
// whole by its own length, so that marker bytes inside a payload cut nothing.
QByteArray copiedItems(const BankImage& image, qint64 header)
{
    QByteArray items;
    if (header < 0)
        return items;
    const QByteArray& data = image.data();
    const qint64 count = image.count();
    qint64 i = header + 6;
    while (i < count) {
        if (isItemAt(data, i, count)) {
            const qint64 end = i + 6 + bank::readU16(data, i + 4);
            if (end > count)
                break;
            const quint8 id = bank::byteAt(data, i + 3);
            if (std::find(kCopiedItems.begin(), kCopiedItems.end(), id) != kCopiedItems.end())
                items += data.mid(qsizetype(i), qsizetype(end - i));
            i = end;
        } else if (isAnyBlockAt(data, i, count) || isEndAt(data, i, count)) {
            break;
        } else {
            ++i;
        }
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
        report(why, edit, BankPath);
        return false;
    }

    QByteArray block = QByteArray("BHd\0\0\0GPm\x01\x00\x09", 12)
                       + (callPages ? QByteArray("CallPages") : QByteArray("NewRegist"));
    block += copiedItems(image, nthMemoryHeader(image, SourceMemory));
    if (block.size() - 6 > 0xFFFF)
        return false;
    bank::writeU16(block, 4, quint16(block.size() - 6));

    // Only an empty block ("BHd" 00 00 00 with the next block or the end right
    // behind it) may be replaced; anything else would end up inside the new one.
    const qint64 target = nthMemoryHeader(image, TargetMemory);
    if (target < 0 || bank::readU16(image.data(), target + 4) != 0
        || !(isAnyBlockAt(image.data(), target + 6, image.count())
             || isEndAt(image.data(), target + 6, image.count())))
        return false;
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

    const QByteArray& data = image.data();
    const qint64 count = image.count();
    const int stop = std::max(SourceMemory, TargetMemory) + 1;
    int counter = 0;
    bool sourceUsed = false;
    bool targetEmpty = true;
    for (qint64 i = 0; i < count; ++i) {
        if (isBlockAt(data, i, bank::kMemoryBlock, count) || isEndAt(data, i, count)) {
            if (++counter == stop)
                break;
        }
        if (isItemAt(data, i, 1, count)) {
            if (counter == SourceMemory)
                sourceUsed = true;
            if (counter == TargetMemory)
                targetEmpty = false;
        }
    }
    return sourceUsed && targetEmpty;
}

} // namespace brenkolt::batch
