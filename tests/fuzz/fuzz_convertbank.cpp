// The converter's item edits on arbitrary banks. What they may never do:
// read or write outside the image; on a bank whose every length field is
// right, leave a length field wrong, lose or add a memory (but the one an
// append adds), or change a byte outside the item a parameter byte is set in.

#include "bank/bank_format.h"
#include "bank/bank_walk.h"
#include "batch/convert_bank.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace brenkolt;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every block and every item of every memory led to by its own length field,
// up to an end marker; the number of memories, -1 when the bank is not so.
int soundMemories(const QByteArray& image, qint64 used)
{
    const bank::BankWalk walk = bank::walkBank(image, used);
    if (walk.endMarker < 0 || walk.usedLength() != used)
        return -1;
    for (const bank::WalkedPart& block : walk.blocks) {
        if (!block.fieldRight)
            return -1;
        if (block.kind != bank::kMemoryBlock)
            continue;
        const QList<bank::WalkedPart> items = bank::walkItems(image, block);
        if (!std::all_of(items.begin(), items.end(), [](const bank::WalkedPart& i) { return i.fieldRight; })
            || (items.isEmpty() ? block.pos + 6 : items.last().end) != block.end)
            return -1;
    }
    return int(walk.memories().size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    batch::ConvertBank convert;
    if (!convert.LoadBankFile(fuzz::inputFile(data, size, QStringLiteral("convert.rgt"))))
        return 0;
    QByteArray& image = convert.ConvertBankBuffer();
    const int memories = soundMemories(image, convert.BankSize());
    const auto stillSound = [&](int expected) {
        if (memories >= 0)
            require(soundMemories(image, convert.BankSize()) == expected);
    };

    const int walked = int(bank::walkBank(image, convert.BankSize()).memories().size());
    for (int m = 1; m <= std::min(walked, 10) + 1; ++m) {
        // The index holds memory m's walked items, and only those, up to the
        // end the index finds (none in a bank without an end marker).
        const bool indexed = convert.IndexRegistrationGroups(m, true);
        const QByteArray before = image;
        const bank::WalkedPart memory = bank::walkedMemory(before, convert.BankSize(), m);
        QList<bank::WalkedPart> items;
        if (memory.pos >= 0 && memory.end >= 0)
            items = bank::walkItems(before, memory);
        require(indexed == !items.isEmpty());
        for (const bank::WalkedPart& item : items)
            require(std::any_of(items.begin(), items.end(), [&](const bank::WalkedPart& i) {
                return i.kind == item.kind && convert.ParamGroupPos[item.kind] == quint32(i.pos);
            }));
        // Only the bytes of memory m's name item may change.
        convert.SetParamByte(m, 1, 6, 'x', 0);
        const bank::WalkedPart name = batch::walkedItem(before, memory, 1);
        const qint64 from = name.pos < 0 ? image.size() : name.pos;
        const qint64 to = name.pos < 0 ? image.size() : name.end;
        require(QByteArrayView(image).first(from) == QByteArrayView(before).first(from)
                && QByteArrayView(image).sliced(to) == QByteArrayView(before).sliced(to));
        stillSound(memories);
    }
    convert.AppendEmptyRegistration();
    stillSound(memories + 1);
    convert.DeleteRegistration(1);
    stillSound(memories);
    convert.takeMessages();
    return 0;
}
