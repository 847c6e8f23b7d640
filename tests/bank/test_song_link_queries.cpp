// Song types and viewer links per memory, FNR memories, the MIDI tempo and
// the song values written into memories, on files built in code.

#include "bank/song_link_queries.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>

#include <algorithm>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;
using test::writeFileBytes;

class SongLinkQueries : public test::BankFiles {};

TEST_F(SongLinkQueries, SongTypesAndViewerLinksPerMemory)
{
    const QByteArray name = bankNameItem("Reg");
    // Memories 1 to 7 each mix the links differently, with file endings in varying case, since the
    // kind of a song must not depend on upper or lower case. Memory 8 is queried below without
    // having been added here.
    BankBuilder genos(0, 185);
    genos.memory({name, bankTextItem(100, "E:/A/x.mp3"), bankTextItem(101, "E:/B/y.mid")})
        .memory({name, bankTextItem(100, "E:/S/Song@2.S835.mid")})
        .memory({name, bankTextItem(57, "E:/T/lyrics.TxT"), bankTextItem(100, "E:/a.Mid")})
        .memory({name, bankTextItem(101, "E:/x.WaV")})
        .memory({name, bankTextItem(100, "E:/x.KAR"), bankTextItem(101, "E:/y.kar")})
        .memory({name, bankTextItem(100, "E:/x.wav"), bankTextItem(101, "E:/x.mp3")})
        .memory({name, bankTextItem(100, "E:/S/Song@7.s835.MID"), bankTextItem(101, "E:/z.mid")});
    const QString file = put(genos.build());
    const QString tyros = put(BankBuilder::tyros().memory({name, bankTextItem(5, "D:/x.mid")}).build(),
                              QStringLiteral("OLD.RGT"));

    struct Case {
        QString bank;
        const char* memory;
        const char* kind;
        const char* types;
        const char* note; // empty: the viewer stays on
    };
    // In a type the first letter is the link, A for item 100 and B for item 101, and the second
    // the kind, A for audio and M for MIDI. Memory 1 has an mp3 in 100 and a mid in 101, so
    // "AA,BM". Asked for TXT, the MIDI song drops out and "AA" is left. Links ending in .S835.mid
    // count as neither, so memory 7 reports just "BM".
    const QList<Case> cases = {
        {file, "1", "MID", "AA,BM", ""},
        {file, "1", "TXT", "AA", "2201"},
        {file, "2", "MID", "", "2202"},
        {file, "3", "TXT", "", ""},
        {file, "3", "MID", "AM", ""},
        {file, "4", "MID", "BA", "2202"},
        {file, "5", "MID", "AM,BM", ""},
        {file, "6", "", "AA,BA", ""},
        {file, "7", "MID", "BM", ""},
        {file, "8", "MID", "", "2202"},
        {tyros, "1", "MID", "", ""},
        {m_dir.filePath(QStringLiteral("missing.RGT")), "1", "TXT", "", "2201"},
    };
    for (const Case& c : cases) {
        const MemorySongTypesAnswer got =
            GetMemorySongTypes(c.bank, QLatin1String(c.memory), QLatin1String(c.kind));
        const std::string what = std::string(c.memory) + " " + c.kind;
        EXPECT_EQ(got.types, QLatin1String(c.types)) << what;
        // The viewer is off exactly when a note explains why: 2201 in the TXT cases without a text
        // link, 2202 in the MID cases without a MIDI song. The bank that links its song through
        // item 5 gets neither types nor a note.
        EXPECT_EQ(got.viewerOff, *c.note != 0) << what;
        EXPECT_EQ(got.note.key, QLatin1String(c.note)) << what;
        if (*c.note) {
            EXPECT_EQ(got.note.p1, QLatin1String(c.memory)) << what;
        }
    }
}

TEST_F(SongLinkQueries, FnrMemoriesAreFlaggedByTheirLinks)
{
    const QByteArray name = bankNameItem("Reg");
    BankBuilder b = BankBuilder::genos();
    b.memory({name, bankTextItem(100, "E:/x.mid")})
        .memory({name, bankTextItem(100, "E:/S/Song@2.S835.mid")})
        .memory({name})
        .memory({name})
        .memory({name, bankTextItem(100, "E:/S/Song@5.S835.MID")});
    PerMemory<bool> flags{};
    // Every flag starts out true, so the check below also proves that the call clears the flags of
    // memories without such a link, including 6 to 10, which were not added.
    flags.fill(true);
    EXPECT_TRUE(FindS835Memories(put(b.build()), flags));
    for (int m = 1; m <= 10; ++m)
        EXPECT_EQ(flags[size_t(m)], m == 2 || m == 5) << m;

    // The letters S835 in a link are not enough: E:/S835.txt must not be flagged. The flags still
    // hold the hits of the first call, so the count of 0 shows that they are reset, entry 0
    // included.
    EXPECT_FALSE(FindS835Memories(put(BankBuilder::genos().memory({name, bankTextItem(100, "E:/S835.txt")}).build(),
                                      QStringLiteral("NONE.RGT")),
                                  flags));
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 0);
    EXPECT_FALSE(FindS835Memories(m_dir.filePath(QStringLiteral("missing.RGT")), flags));
}

// Wraps events in a minimal standard MIDI file: a header for format 0 with one track and 480 ticks
// per quarter note, then one track chunk. The end-of-track event is appended first, because the
// chunk length has to include it.
QByteArray midiFile(const QByteArray& events)
{
    QByteArray track = events + QByteArray::fromHex("00ff2f00");
    QByteArray length(4, '\0');
    const quint32 n = quint32(track.size());
    // Chunk lengths are big-endian. A single 7-byte tempo event plus the 4-byte end of track makes
    // 11, stored as 00 00 00 0B.
    for (int k = 0; k < 4; ++k)
        length[k] = char(n >> (24 - 8 * k));
    return QByteArray::fromHex("4d546864000000060000000101e0") + "MTrk" + length + track;
}

TEST_F(SongLinkQueries, MidiTempoFromTheFirstBytes)
{
    // A tempo event is FF 51 03 followed by the microseconds per quarter note in three bytes:
    // 07A120 is 500,000, and 60,000,000 / 500,000 = 120 bpm. In the same way 0927C0 is 600,000 for
    // 100 bpm and 030D40 is 200,000 for 300 bpm.
    const QByteArray t120 = QByteArray::fromHex("00ff510307a120");
    const QByteArray t100 = QByteArray::fromHex("00ff51030927c0");
    const QByteArray t300 = QByteArray::fromHex("00ff5103030d40");
    const QByteArray sig = QByteArray::fromHex("00ff580404021808");
    struct Case {
        const char* name;
        QByteArray bytes;
        int tempo;
    };
    // The walk ends once it has seen both a time signature and a tempo. With the signature in
    // front, the first tempo stands and gives 120; without one the walk goes on and the later
    // tempo gives 100. A tempo of 0, a tempo cut off after two of its three bytes and one behind
    // 2,000 other bytes all give 0.
    const QList<Case> cases = {
        {"tempo", midiFile(t120), 120},
        {"time signature first", midiFile(sig + t120), 120},
        {"300 bpm", midiFile(t300), 300},
        {"no tempo", midiFile(sig), 0},
        {"tempo value 0", midiFile(QByteArray::fromHex("00ff5103000000")), 0},
        {"a later tempo replaces an earlier one", midiFile(t120 + t100), 100},
        {"both seen: the walk stops", midiFile(sig + t120 + t100), 120},
        {"cut inside the tempo", QByteArray::fromHex("4d546864ff510307a1"), 0},
        {"tempo past 2000 bytes", midiFile(QByteArray(2000, '\0') + t120), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(midiTempoFromBytes(c.bytes), c.tempo) << c.name;
        // The same bytes go through a file as well, so both entry points must agree, also on empty
        // input.
        EXPECT_EQ(GetMidiFileTempo(put(c.bytes, QStringLiteral("song.mid"))), c.tempo) << c.name;
    }
    EXPECT_EQ(GetMidiFileTempo(m_dir.filePath(QStringLiteral("missing.mid"))), 0);
}

// Builds the bank twice over, once as input and once as the expected result. The second memory has
// its own item 4 filled with 0x33, which shows up any write that strays out of memory 1.
QByteArray valuesBank(const QByteArray& item4, const QByteArray& item41, const QByteArray& item71,
                      const QByteArray& item102)
{
    return BankBuilder::tyros()
        .memory({bankNameItem("Reg"), bankItem(4, item4), bankItem(41, item41), bankItem(71, item71),
                 bankItem(102, item102)})
        .memory({bankNameItem("Two"), bankItem(4, QByteArray(18, '\x33'))})
        .build();
}

TEST_F(SongLinkQueries, SongValuesGoIntoTheirItems)
{
    const QByteArray i4 = QByteArray::fromHex("64") + QByteArray(17, '\x02');
    // Bytes 2 and 3 hold the tempo, high byte first: 0078 is 120. A tempo of 300 is 012C, so the
    // expected item has 1 at byte 2 and 2C at byte 3.
    const QByteArray i41 = QByteArray::fromHex("000000780064");
    const QByteArray i71 = QByteArray(10, '\0');
    const QByteArray i102 = QByteArray(21, '\x40');
    // Takes the bytes by value, so the starting items stay unchanged for the other cases.
    const auto with = [](QByteArray bytes, int at, char value) {
        bytes[at] = value;
        return bytes;
    };
    QDir().mkpath(m_dir.filePath(QStringLiteral("Songs")));
    // The song lies in the local folder, while the link passed below points to E:/Keyboard. The
    // tempo can therefore be found only by looking for the link's file name in the given folder.
    writeFileBytes(m_dir.filePath(QStringLiteral("Songs/fast.mid")), midiFile(QByteArray::fromHex("00ff5103030d40")));
    const QString songs = m_dir.filePath(QStringLiteral("Songs"));

    struct Case {
        const char* name;
        quint8 id;
        ImportVolume volume;
        QString folder;
        QByteArray expected;
    };
    // The volume of item 4 is written only while it is shown, but the audio volume goes into item
    // 71 either way, together with 100 at byte 4. Ids 100 and 101 both write to item 102, at byte
    // 0 for song A and byte 10 for song B, and the value is 100 rather than the 90 passed in. The
    // last case names a folder without the song, so no tempo is found.
    const QList<Case> cases = {
        {"volume while shown", 4, {90, true}, {}, valuesBank(with(i4, 0, 90), i41, i71, i102)},
        {"volume while hidden", 4, {90, false}, {}, valuesBank(i4, i41, i71, i102)},
        {"audio volume", 71, {90, false}, {}, valuesBank(i4, i41, with(with(i71, 0, 90), 4, 100), i102)},
        {"song A", 100, {90, true}, {}, valuesBank(i4, i41, i71, with(i102, 0, 100))},
        {"song B", 101, {90, true}, {}, valuesBank(i4, i41, i71, with(i102, 10, 100))},
        {"tempo 300", 41, {}, songs, valuesBank(i4, with(with(i41, 2, 1), 3, 0x2C), i71, i102)},
        {"tempo, folder with separator", 41, {}, songs + QLatin1Char('/'),
         valuesBank(i4, with(with(i41, 2, 1), 3, 0x2C), i71, i102)},
        {"no tempo: item 41 stays", 41, {}, m_dir.path(), valuesBank(i4, i41, i71, i102)},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh bank, and comparing the whole file catches changes outside
        // the item concerned.
        const QString file = put(valuesBank(i4, i41, i71, i102));
        SetBankItemValue(file, QStringLiteral("E:/Keyboard/fast.mid"), c.folder, 1, c.id, c.volume);
        EXPECT_EQ(readFileBytes(file), c.expected) << c.name;
    }
}

} // namespace
} // namespace brenkolt::bank
