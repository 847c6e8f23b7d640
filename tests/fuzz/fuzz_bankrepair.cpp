// The repair of Check Bank File measured against the sound bank a damage was
// made from. The input describes a sound bank (model, memories, items whose
// texts hold "FEnd", "FEnd" 00 00, "BHd", "GPm", whole items, empty memory
// blocks, "ÿ" and zero bytes) and one or two damages: a memory's or an
// item's length field set to any value, a cut anywhere, the end marker cut.
// The bank is laid out here byte by byte, and every position is known from
// the layout, never from a walk of the program's. Nothing generated is
// skipped: the repair must give back the sound bank byte for byte, or keep
// the damaged one as it is; where the bytes hold a second reading it keeps it
// and says so. A "repaired" bank that differs from the sound one is a finding.

#include "bank/bank_format.h"
#include "foundation/settings.h"
#include "songdb/bank_check.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/support/bank_damage.h"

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

using test::BankPart;
using test::BankReadings;

struct SoundBank {
    QByteArray bytes;
    QList<BankPart> memories;
    QList<BankPart> items;
};

// A text of the tokens that a walk by markers takes for structure, in the
// bank's encoding, so that the sound bank checks clean.
QByteArray textOf(Input& in, bool utf8)
{
    static const QByteArray tokens[] = {"FEnd", QByteArray("FEnd\0\0", 6), "BHd", QByteArray("BHd\0\0\0", 6), "GPm",
                                        "GPmd", QByteArray("GPm\x05\0\x03xyz", 9), "Song", " ", "&", "I:/MIDI/"};
    QByteArray text;
    const int parts = in.below(8);
    for (int i = 0; i < parts; ++i) {
        switch (in.below(6)) {
        case 0: text += utf8 ? QByteArray("\xC3\xBF") : QByteArray("\xFF"); break; // "ÿ"
        case 1: text += utf8 ? QByteArray("\xC3\xA4") : QByteArray("\xE4"); break; // "ä"
        case 2: text += char(in.below(4));                                          // 00 .. 03
            break;
        case 3: text += char(0x20 + in.below(95)); break;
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
    const int memories = model.memories;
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
            bank.items.append({at, b.size(), m});
        }
        putU16(b, start + 4, quint16(b.size() - start - 6));
        bank.memories.append({start, b.size(), m});
    }
    b += QByteArray("FEnd\0\0", 6);
    const quint32 length = quint32(b.size());
    for (int i = 0; i < 4; ++i)
        b[16 + i] = char(length >> (24 - 8 * i));
    return bank;
}

bool checks(const QString& file, const QByteArray& bytes)
{
    static const foundation::Settings settings;
    require(fuzz::writeFile(file, bytes));
    CountingView view;
    songdb::BankCheck check(settings, view);
    return check.CheckBankFile(file);
}

struct Damage {
    QByteArray bytes;
    BankReadings readings = BankReadings::Open;
};

// One damage to the sound bank: a length field set to any value, or a cut.
Damage damage(Input& in, const SoundBank& sound)
{
    Damage d{sound.bytes};
    switch (in.below(3)) {
    case 0: { // an item's length field
        const BankPart& item = sound.items.at(in.below(int(sound.items.size())));
        const quint16 field = in.word();
        putU16(d.bytes, item.pos + 4, field);
        d.readings = test::fieldFaultReadings(sound.bytes, sound.memories, sound.items, item, true, field);
        break;
    }
    case 1: { // a memory's length field
        const BankPart& block = sound.memories.at(in.below(int(sound.memories.size())));
        const quint16 field = in.word();
        putU16(d.bytes, block.pos + 4, field);
        d.readings = test::fieldFaultReadings(sound.bytes, sound.memories, sound.items, block, false, field);
        break;
    }
    default: { // the end marker cut, or a cut anywhere
        const qint64 size = in.below(2) == 0 ? sound.bytes.size() - 1 - in.below(6)
                                             : qint64(in.word()) % sound.bytes.size();
        d.bytes.truncate(size);
        d.readings = test::cutReadings(sound.bytes, size);
        break;
    }
    }
    return d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const SoundBank sound = soundBank(in);
    static const foundation::Settings settings;
    const QString file = fuzz::inputFile(nullptr, 0, QStringLiteral("BANK.RGT"));
    // The generator makes sound banks only.
    require(checks(file, sound.bytes));

    Damage d = damage(in, sound);
    // A second damage, on the same bytes where both fit.
    QList<QByteArray> alone;
    if (in.below(2) == 0) {
        const Damage second = damage(in, sound);
        alone = {d.bytes, second.bytes};
        const qint64 common = std::min(d.bytes.size(), second.bytes.size());
        QByteArray both = d.bytes.left(common);
        for (qint64 p = 0; p < common; ++p) {
            if (second.bytes.at(p) != sound.bytes.at(p))
                both[p] = second.bytes.at(p);
        }
        d = {both, BankReadings::Open};
    }
    if (d.bytes == sound.bytes)
        return 0;

    require(fuzz::writeFile(file, d.bytes));
    CountingView view;
    songdb::BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    const bool passed = repairing.CheckBankFile(file);
    const QByteArray after = fuzz::fileBytes(file);
    const bool written = after != d.bytes;
    require(written == (repairing.repairedBanks() == QStringList{file}));
    if (passed)
        require(!written);
    if (d.readings == BankReadings::One)
        require(after == sound.bytes);
    if (d.readings == BankReadings::Two) {
        require(!written);
        // Said, or a bank whose lengths all lead right that no repair would
        // change (its log line tells what the check found).
        const bool said = !repairing.keptBanks().isEmpty() && view.alerts > 0;
        require(passed || said || repairing.repairableBanks().isEmpty());
    }
    if (!written || after == sound.bytes)
        return 0;
    // Of two damages, one alone may make a bank that checks clean, which no
    // reader can tell: the repair of the other gives that bank. Anything
    // else is a third bank.
    const QByteArray repaired = after;
    require(std::any_of(alone.begin(), alone.end(),
                        [&](const QByteArray& bytes) { return bytes == repaired && checks(file, bytes); }));
    return 0;
}
