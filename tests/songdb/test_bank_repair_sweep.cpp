// A sweep of damaged banks through Check Bank File's repair. Sound banks of
// four models, laid out here byte by byte, whose texts hold what a reader by
// markers takes for structure ("FEnd", "FEnd" 00 00, "BHd", "GPm", whole
// items, empty memory blocks, "ÿ" and "ä" in the bank's encoding), each
// damaged by one or two faults: a length field up or down, onto a marker, or
// past the end; a cut at each kind of boundary; the end marker chopped. The
// repair gives back the sound bank or keeps the damaged one byte for byte; it
// never writes a third bank.

#include "songdb/bank_check.h"

#include "tests/songdb/songdb_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/bank_damage.h"

#include <QHash>
#include <QSet>

#include <random>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::readFileBytes;
using brenkolt::test::writeFileBytes;

using brenkolt::test::BankPart;
using brenkolt::test::BankReadings;

struct SoundBank {
    const char* model;
    QByteArray bytes;
    QList<BankPart> memories;
    QList<BankPart> items;
    qint64 endMarker = 0;
};

void putU16(QByteArray& b, qint64 pos, quint16 value)
{
    b[pos] = char(value >> 8);
    b[pos + 1] = char(value & 0xFF);
}

QByteArray tricky(int k, bool utf8)
{
    const QByteArray ae = utf8 ? QByteArray("\xC3\xA4") : QByteArray("\xE4");
    const QByteArray ye = utf8 ? QByteArray("\xC3\xBF") : QByteArray("\xFF");
    const QByteArray texts[] = {
        "I:/SONG/FEnd of the Road.mid",
        QByteArray("Ab FEnd\0\0 xyz", 13),
        "BHd intro",
        "GPm",
        "Tr" + ae + "ume " + ye + " Ende",
        QByteArray("Ab GPm\x05\0\x03xyz", 12),          // a whole item at the text's end
        QByteArray("Refrain BHd\0\0\0 und mehr", 23),   // an empty memory block inside
        QByteArray("Song FEnd\0\0", 11),                 // ends in the end marker
        QByteArray("Verse BHd\0\0\0", 12),               // ends in an empty memory block
        QByteArray("Name GPm\x01\0\x02Hi", 13),          // a second name item at its end
        "FEnd",
        "Plain " + ae + ye,
    };
    return texts[k % int(std::size(texts))];
}

// One sound bank: every memory used but a few empty ones, texts taken in turn
// from the tricky ones, so that each stands in a name, in an item followed by
// others, in a memory's last item and in the bank's last.
SoundBank soundBank(const char* name, quint8 model, int memories, bool tagBlock, int turn)
{
    SoundBank bank{name, {}, {}, {}, 0};
    QByteArray& b = bank.bytes;
    b = QByteArray("RGST01") + char(0) + char(model) + QByteArray(14, '\0');
    b += QByteArray("BHd\x01\x00\x24", 6) + QByteArray(1, '\0') + QByteArray(35, char(0xFF));
    if (tagBlock)
        b += QByteArray("BHd\x02\x02\x00", 6) + QByteArray(512, '\0');
    static const quint8 ids[] = {1, 7, 9, 28, 57, 100, 101};
    int text = turn;
    for (int m = 0; m < memories; ++m) {
        const qint64 start = b.size();
        b += QByteArray("BHd\0\0\0", 6);
        const bool used = m == 0 || (m + turn) % 4 != 3;
        for (int i = 0; used && i < int(std::size(ids)); ++i) {
            const quint8 id = ids[i];
            if (id != 1 && ((m * 5 + turn + i) % 3 == 0))
                continue;
            QByteArray payload;
            if (id == 7 || id == 28)
                payload = QByteArray(id == 7 ? 17 : 5, '\0');
            else
                payload = (id == 1 ? QByteArray() : QByteArray(2, '\0')) + tricky(text++, tagBlock);
            const qint64 at = b.size();
            b += QByteArray("GPm") + char(id) + QByteArray(2, '\0') + payload;
            putU16(b, at + 4, quint16(payload.size()));
            bank.items.append({at, b.size(), m});
        }
        putU16(b, start + 4, quint16(b.size() - start - 6));
        bank.memories.append({start, b.size(), m});
    }
    bank.endMarker = b.size();
    b += QByteArray("FEnd\0\0", 6);
    const quint32 length = quint32(b.size());
    for (int i = 0; i < 4; ++i)
        b[16 + i] = char(length >> (24 - 8 * i));
    return bank;
}

struct Damage {
    QString name;
    QByteArray bytes;
    BankReadings readings = BankReadings::Open;
    // Of two faults, each alone: where one alone makes a bank whose lengths
    // all lead right and that checks clean, no reader can see it, and the
    // repair of the other gives that bank.
    QList<QByteArray> faultsAlone;
};

// A length field set to `value`, and what the sound bank tells of its readings.
Damage fieldFault(const SoundBank& s, const BankPart& part, bool item, quint16 value)
{
    Damage d{QStringLiteral("%1 field at %2 = %3").arg(item ? "item" : "memory").arg(part.pos).arg(value), s.bytes,
             brenkolt::test::fieldFaultReadings(s.bytes, s.memories, s.items, part, item, value), {}};
    putU16(d.bytes, part.pos + 4, value);
    return d;
}

QList<Damage> singleFaults(const SoundBank& s)
{
    QList<Damage> faults;
    QList<qint64> markers;
    for (const char* marker : {"GPm", "BHd", "FEn"}) {
        for (qint64 p = s.bytes.indexOf(marker); p >= 0; p = s.bytes.indexOf(marker, p + 1))
            markers << p;
    }
    const auto fields = [&](const QList<BankPart>& parts, bool item) {
        for (const BankPart& part : parts) {
            const int value = part.end - part.pos - 6;
            const qint64 lead = part.end;
            // Up and down, past the end, and onto every marker near the part.
            QSet<int> deltas{1, -2, 300, -300, 0xFFFF - value};
            for (qint64 m : markers) {
                if (m > part.pos && m - lead <= 40)
                    deltas << int(m - lead);
            }
            QList<int> sorted(deltas.begin(), deltas.end());
            std::sort(sorted.begin(), sorted.end());
            for (int delta : std::as_const(sorted)) {
                if (delta != 0 && value + delta >= 0 && value + delta <= 0xFFFF)
                    faults << fieldFault(s, part, item, quint16(value + delta));
            }
        }
    };
    fields(s.memories, false);
    fields(s.items, true);

    Damage length{QStringLiteral("file length"), s.bytes, BankReadings::One, {}};
    putU16(length.bytes, 18, brenkolt::test::bankU16(s.bytes, 18) + 40);
    faults << length;
    return faults;
}

QList<Damage> cuts(const SoundBank& s)
{
    QList<qint64> at;
    for (const BankPart& p : s.memories)
        at << p.pos << p.pos + 6;
    for (const BankPart& p : s.items)
        at << p.pos << p.pos + 6;
    for (int k = 1; k <= 6; ++k)
        at << s.bytes.size() - k;
    // Right after a text's "FEnd", and after its "FEnd" 00 00.
    for (qint64 p = s.bytes.indexOf("FEnd"); p >= 0 && p < s.endMarker; p = s.bytes.indexOf("FEnd", p + 1))
        at << p + 4 << p + 6;
    QList<Damage> result;
    for (qint64 n : std::as_const(at)) {
        result << Damage{QStringLiteral("cut at %1").arg(n), s.bytes.left(n), brenkolt::test::cutReadings(s.bytes, n), {}};
    }
    return result;
}

class RecordingView final : public BankCheckView {
public:
    void alert(const foundation::UserMessage& m) override { alerts << m.key; }
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString&) override {}
    void analyseForPanels(const QString&) override {}
    QStringList alerts;
};

class BankRepairSweep : public SongDbTest {
protected:
    // Repairs one damaged bank as the repair run does; the outcome as a
    // failure text, empty when it holds.
    QString repair(const QByteArray& sound, const Damage& d)
    {
        writeFileBytes(m_file, d.bytes);
        RecordingView view;
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        const bool passed = repairing.CheckBankFile(m_file);
        m_passed.insert(d.bytes, passed);
        const QByteArray after = readFileBytes(m_file);
        const bool unseen = std::any_of(d.faultsAlone.begin(), d.faultsAlone.end(),
                                        [&](const QByteArray& alone) { return after == alone && m_passed.value(alone); });
        if (after != sound && after != d.bytes && !unseen)
            return QStringLiteral("a third bank was written: ") + repairing.reportLines().join(QStringLiteral(" / "));
        if ((after != d.bytes) != (repairing.repairedBanks() == QStringList{m_file}))
            return QStringLiteral("listed as repaired: %1").arg(repairing.repairedBanks().size());
        if (d.readings == BankReadings::One && after != sound)
            return QStringLiteral("one reading, not given back: ") + repairing.reportLines().join(QStringLiteral(" / "));
        if (d.readings == BankReadings::Two && after != d.bytes)
            return QStringLiteral("two readings, written");
        // Kept and said; or the damage made a bank whose lengths all lead
        // right and no repair would change it (its log line tells what it
        // found).
        const bool said = repairing.keptBanks() == QStringList{m_file} && view.alerts.contains(QStringLiteral("2483"));
        if (d.readings == BankReadings::Two && !passed && !said && !repairing.repairableBanks().isEmpty())
            return QStringLiteral("two readings, kept without a word");
        return {};
    }

    QString m_file = path(QStringLiteral("Bank/Pop/SWEEP.RGT"));
    // Whether the check passed each damaged bank swept so far.
    QHash<QByteArray, bool> m_passed;
};

TEST_F(BankRepairSweep, NoDamageWritesAThirdBankAndOneReadingComesBackSound)
{
    QDir().mkpath(path("Bank/Pop"));
    struct Model {
        const char* name;
        quint8 code;
        int memories;
        bool tagBlock;
    };
    const Model models[] = {{"Genos 2", 185, 10, true}, {"Genos 1", 66, 10, true}, {"PSR-SX720", 194, 8, true},
                            {"Tyros 1", 217, 8, false}};
    std::mt19937 random(136);
    int repaired = 0;
    int kept = 0;
    for (const Model& model : models) {
        // Each model takes the tricky texts from another one on.
        const int turn = int(&model - models);
        const SoundBank sound = soundBank(model.name, model.code, model.memories, model.tagBlock, turn);
        {
            RecordingView view;
            BankCheck check(settings, view);
            writeFileBytes(m_file, sound.bytes);
            ASSERT_TRUE(check.CheckBankFile(m_file)) << model.name << qPrintable(check.reportLines().join('\n'));
        }
        const QList<Damage> fields = singleFaults(sound);
        const QList<Damage> cutBanks = cuts(sound);
        QList<Damage> damages = fields + cutBanks;
        // Two faults: a length field with another, or with a cut.
        const auto any = [&random](const QList<Damage>& list) -> const Damage& {
            return list.at(std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random));
        };
        for (int i = 0; i < 60; ++i) {
            const Damage& first = any(fields);
            const Damage& second = any(fields);
            Damage both{first.name + QStringLiteral(", ") + second.name, first.bytes, BankReadings::Open,
                        {first.bytes, second.bytes}};
            for (qsizetype p = 0; p < both.bytes.size(); ++p) {
                if (second.bytes.at(p) != sound.bytes.at(p))
                    both.bytes[p] = second.bytes.at(p);
            }
            damages << both;
            const Damage& cut = any(cutBanks);
            damages << Damage{first.name + QStringLiteral(", ") + cut.name, first.bytes.left(cut.bytes.size()),
                              BankReadings::Open, {}};
        }
        for (const Damage& d : std::as_const(damages)) {
            if (d.bytes == sound.bytes)
                continue;
            const QString failure = repair(sound.bytes, d);
            ASSERT_TRUE(failure.isEmpty()) << model.name << ": " << qPrintable(d.name) << ": " << qPrintable(failure);
            (readFileBytes(m_file) == sound.bytes ? repaired : kept)++;
        }
    }
    // The sweep reaches both outcomes.
    EXPECT_GT(repaired, 300);
    EXPECT_GT(kept, 1000);
}

} // namespace
} // namespace brenkolt::songdb::test
