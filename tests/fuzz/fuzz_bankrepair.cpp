// The repair of Check Bank File measured against the sound bank a damage was
// made from. The input describes a sound bank (model, memories, items whose
// texts hold "FEnd", "BHd", "GPm", "ÿ" and zero bytes) and one damage: a
// memory's or an item's length field set wrong, or the end marker cut. The
// bank is laid out here byte by byte, and every position is known from the
// layout, never from a walk of the program's. The repair must give back the
// sound bank byte for byte, or keep the damaged one as it is and say so: a
// "repaired" bank that differs from the sound one is a finding.

#include "bank/bank_format.h"
#include "foundation/settings.h"
#include "songdb/bank_check.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace brenkolt;

class CountingView final : public songdb::BankCheckView {
public:
    void alert(const foundation::UserMessage&) override { ++alerts; }
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString&) override {}
    void analyseForPanels(const QString&) override {}
    int alerts = 0;
};

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads the input a byte at a time; zeros once it is used up.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    quint8 byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int below(int n) { return n <= 1 ? 0 : byte() % n; }
    quint16 word() { return quint16((byte() << 8) | byte()); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void putU16(QByteArray& bytes, qint64 pos, quint16 value)
{
    bytes[pos] = char(value >> 8);
    bytes[pos + 1] = char(value & 0xFF);
}
quint16 getU16(const QByteArray& bytes, qint64 pos)
{
    return quint16((quint8(bytes.at(pos)) << 8) | quint8(bytes.at(pos + 1)));
}

struct Span {
    qint64 pos;
    qint64 end;
};

struct SoundBank {
    QByteArray bytes;
    QList<Span> memories;
    QList<QPair<int, Span>> items; // memory index, item
    qint64 endMarker = 0;
};

// A text of the tokens that a walk by markers takes for structure.
QByteArray textOf(Input& in, bool utf8)
{
    static const QByteArray tokens[] = {"FEnd", "BHd", "GPm", "GPmd", "Song", " ", "&", "!", "I:/MIDI/"};
    QByteArray text;
    const int parts = in.below(8);
    for (int i = 0; i < parts; ++i) {
        switch (in.below(6)) {
        case 0: text += utf8 ? QByteArray("\xC3\xBF") : QByteArray("\xFF"); break; // "ÿ"
        case 1: text += utf8 ? QByteArray("\xC3\xA4") : QByteArray("\xE4"); break; // "ä"
        case 2: text += char(in.below(4)); break;                                   // 00 .. 03
        case 3: text += char(in.byte()); break;
        default: text += tokens[in.below(int(std::size(tokens)))]; break;
        }
    }
    return text;
}

SoundBank soundBank(Input& in)
{
    struct Model {
        quint8 code;
        int memories;
        bool tagBlock;
    };
    static const Model models[] = {{185, 10, true}, {194, 8, true}, {66, 10, true}, {217, 8, false}};
    const Model& model = models[in.below(int(std::size(models)))];
    const bool utf8 = model.tagBlock;
    SoundBank bank;
    QByteArray& b = bank.bytes;
    b = QByteArray("RGST01") + char(0) + char(model.code) + QByteArray(8, '\0') + QByteArray(4, '\0')
        + QByteArray(2, '\0');
    b += QByteArray("BHd\x01\x00\x24", 6) + QByteArray(1, '\0') + QByteArray(35, char(0xFF));
    if (model.tagBlock)
        b += QByteArray("BHd\x02\x02\x00", 6) + QByteArray(512, '\0');
    const int memories = 1 + in.below(model.memories);
    static const quint8 ids[] = {1, 7, 9, 28, 57, 100, 101};
    for (int m = 0; m < memories; ++m) {
        const qint64 start = b.size();
        b += QByteArray("BHd\0\0\0", 6);
        const bool used = m == 0 || in.below(5) != 0;
        for (quint8 id : ids) {
            if (!used || (id != 1 && in.below(2) == 0))
                continue;
            const qint64 at = b.size();
            QByteArray payload;
            if (id == 1)
                payload = textOf(in, utf8);
            else if (id == 7 || id == 28)
                payload = QByteArray(id == 7 ? 17 : 5, '\0');
            else
                payload = QByteArray(2, '\0') + textOf(in, utf8);
            b += QByteArray("GPm") + char(id) + QByteArray(2, '\0') + payload;
            putU16(b, at + 4, quint16(payload.size()));
            bank.items.append({m, {at, b.size()}});
        }
        putU16(b, start + 4, quint16(b.size() - start - 6));
        bank.memories.append({start, b.size()});
    }
    bank.endMarker = b.size();
    b += QByteArray("FEnd\0\0", 6);
    const quint32 length = quint32(b.size());
    for (int i = 0; i < 4; ++i)
        b[16 + i] = char(length >> (24 - 8 * i));
    return bank;
}

bool at(const QByteArray& bytes, qint64 pos, const char* marker)
{
    return pos >= 0 && pos + 3 <= bytes.size() && bytes.mid(pos, 3) == QByteArray(marker, 3);
}

// Whether items standing at pos lead by their own fields to exactly end.
bool itemsChain(const QByteArray& bytes, qint64 pos, qint64 end)
{
    while (pos < end) {
        if (pos + 6 > end || !at(bytes, pos, "GPm"))
            return false;
        pos += 6 + getU16(bytes, pos + 4);
    }
    return pos == end;
}

// Whether blocks standing at pos lead by their own fields to the end marker.
bool blocksChain(const QByteArray& bytes, qint64 pos, qint64 endMarker)
{
    while (pos < endMarker) {
        if (pos + 6 > endMarker || !at(bytes, pos, "BHd") || quint8(bytes.at(pos + 3)) > 2)
            return false;
        pos += 6 + getU16(bytes, pos + 4);
    }
    return pos == endMarker;
}

// A bank whose part holds, inside its own bytes, a marker from which the
// parts chain to the end reads as sound both ways when its field is wrong: the
// bytes cannot tell which bank they came from, so no repair can.
bool ambiguousItem(const QByteArray& bytes, Span item, qint64 memoryEnd)
{
    for (qint64 p = item.pos + 6; p < item.end; ++p) {
        if (at(bytes, p, "GPm") && itemsChain(bytes, p, memoryEnd))
            return true;
    }
    return false;
}
bool ambiguousBlock(const QByteArray& bytes, Span block, qint64 endMarker)
{
    for (qint64 p = block.pos + 6; p < block.end; ++p) {
        if (at(bytes, p, "BHd") && blocksChain(bytes, p, endMarker))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const SoundBank sound = soundBank(in);
    static const foundation::Settings settings;

    // Only a bank the check finds sound is a sound bank.
    const QString file = fuzz::inputFile(nullptr, 0, QStringLiteral("BANK.RGT"));
    require(fuzz::writeFile(file, sound.bytes));
    {
        CountingView view;
        songdb::BankCheck check(settings, view);
        if (!check.CheckBankFile(file))
            return 0;
    }

    QByteArray damaged = sound.bytes;
    switch (in.below(3)) {
    case 0: { // an item's length field
        if (sound.items.isEmpty())
            return 0;
        const auto& [m, item] = sound.items.at(in.below(int(sound.items.size())));
        const qint64 memoryEnd = sound.memories.at(m).end;
        const quint16 field = in.word();
        const qint64 leads = item.pos + 6 + field;
        // A field that leads to another item, or to the memory's end, reads
        // as a sound one.
        if (leads == item.end || leads == memoryEnd || (leads < memoryEnd && at(sound.bytes, leads, "GPm"))
            || ambiguousItem(sound.bytes, item, memoryEnd))
            return 0;
        putU16(damaged, item.pos + 4, field);
        break;
    }
    case 1: { // a memory's length field
        const Span block = sound.memories.at(in.below(int(sound.memories.size())));
        const quint16 field = in.word();
        const qint64 leads = block.pos + 6 + field;
        if (leads == block.end || at(sound.bytes, leads, "BHd") || at(sound.bytes, leads, "FEn")
            || ambiguousBlock(sound.bytes, block, sound.endMarker))
            return 0;
        putU16(damaged, block.pos + 4, field);
        break;
    }
    default: // the end marker cut
        damaged.chop(1 + in.below(6));
        break;
    }

    require(fuzz::writeFile(file, damaged));
    CountingView view;
    songdb::BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    require(!repairing.CheckBankFile(file));
    const QByteArray after = fuzz::fileBytes(file);
    if (after == sound.bytes) {
        require(repairing.repairedBanks() == QStringList{file});
        return 0;
    }
    // Not given back: kept as it was, and said.
    require(after == damaged);
    require(repairing.repairedBanks().isEmpty());
    require(view.alerts > 0);
    return 0;
}
