// Writes the starting inputs of every fuzz target, built in code like the
// test fixtures: brk_fuzz_seeds DIR fills DIR/<target>/.

#include "foundation/settings.h"
#include "foundation/settings_files.h"
#include "musicfinder/mfd_file.h"
#include "tests/support/bank_builder.h"
#include "tests/support/pad_file_builder.h"
#include "tests/support/real_header_bank.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

// Each file written is one starting input, and its name only tells it from the others in its
// folder. Most contents are built in memory and go through put, which makes the folder and
// replaces a file of the same name; the song tables come from files their builder writes. The road
// bank is used whole for the bank check and the converter and copied for the damaged variants, so
// it is itself never changed.
void put(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace brenkolt::test;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString bank = dir + QStringLiteral("/bank");
    put(bank, QStringLiteral("genos"),
        BankBuilder::genos().withTagBlock("Rock Ballad")
            .memory({bankNameItem("Intro"), bankTextItem(5, "D:/STYLE/a.sty"), bankItem(7, "abc")})
            .memory()
            .memory({bankNameItem("NewRegist")})
            .build());
    put(bank, QStringLiteral("tyros"), BankBuilder::tyros().memory({bankNameItem("Song")}).memory().build());

    // The bank check: Genos banks of ten memories under a keyboard's header,
    // sound and with the faults its repairs mend, and a Tyros bank.
    const QString check = dir + QStringLiteral("/bankcheck");
    // Memory "special" gets the given items; the others get a name and a link numbered alike, so
    // memory 3 holds "Song 3" and "I:/SONG/Song 3.mid".
    const auto genosTen = [](int special, const QByteArray& items) {
        QList<QByteArray> memories;
        for (int m = 1; m <= 10; ++m) {
            const QByteArray n = QByteArray::number(m);
            memories << (m == special ? items : bankNameItem("Song " + n) + bankTextItem(100, "I:/SONG/Song " + n + ".mid"));
        }
        return rgstGenosBank(memories);
    };
    // The file name "FEnd of the Road" spells the end marker's letters inside an item, so a plain
    // search for the marker stops there, too early.
    const QByteArray road = genosTen(10, bankNameItem("Road") + bankTextItem(100, "I:/SONG/FEnd of the Road.mid"));
    put(check, QStringLiteral("road"), road);
    QByteArray cutLength = road;
    cutLength[16 + 3] = char(cutLength.at(16 + 3) + 40);
    put(check, QStringLiteral("length"), cutLength);
    QByteArray blockField = road;
    blockField[memoryPos(road, 9) + 5] = 2;
    put(check, QStringLiteral("block"), blockField);
    put(check, QStringLiteral("noname"), genosTen(9, bankTextItem(100, "I:/SONG/Only.mid")));
    // E4 before "u" is a Latin-1 umlaut and not valid UTF-8, and FF never occurs in UTF-8, here
    // both inside and at the end of the name.
    put(check, QStringLiteral("ansi"), genosTen(2, bankNameItem("Tr\xE4ume \xFF Ende\xFF")));
    // Memory 10's length leads nowhere and the bank's only "FEnd" is in its
    // link; and a sound bank with bytes after its end marker.
    QByteArray noEnd = road;
    noEnd[memoryPos(road, 10) + 5] = 0x2E;
    // The marker's letters start six bytes before the end. Four letters replace four, so the bank
    // keeps its size.
    noEnd.replace(noEnd.size() - 6, 4, "FUnd");
    put(check, QStringLiteral("noend"), noEnd);
    put(check, QStringLiteral("trailed"), genosTen(6, bankNameItem("Tr\xE4ume")) + QByteArray(10, char(0xFF)));
    // Nine memories, the last ending in an item cut by the end marker.
    QList<QByteArray> nine;
    for (int m = 1; m <= 8; ++m)
        nine << bankNameItem("Song " + QByteArray::number(m));
    nine << bankNameItem("Song 9") + QByteArray("GPm");
    put(check, QStringLiteral("lastcut"), rgstGenosBank(nine));
    QByteArray eleven = road;
    // Goes in after memory 10 and before the end marker. The count 6 is needed because the first
    // zero byte would otherwise end the text after "BHd".
    eleven.insert(eleven.size() - 6, QByteArray("BHd\0\0\0", 6));
    put(check, QStringLiteral("eleven"), eleven);
    put(check, QStringLiteral("tyros"),
        BankBuilder::tyros().withTagBlock().memory({bankTextItem(5, "A.mid"), bankNameItem("\xC3\x84rger")}).memory().build());

    // The repair against the sound bank: each input describes a bank and one
    // damage; these pick each model, item texts of every token and each kind
    // of damage.
    const QString repair = dir + QStringLiteral("/bankrepair");
    // Each seed has its own start and step: seed 2 gives 74, 79, 84 and so on. The steps run from
    // 3 to 14 and 251 is prime, so no byte value comes twice within the 96 bytes of one input.
    for (int seed = 0; seed < 12; ++seed) {
        QByteArray description;
        for (int i = 0; i < 96; ++i)
            description += char((seed * 37 + i * (seed + 3)) % 251);
        put(repair, QStringLiteral("bank%1").arg(seed), description);
    }

    // The converter's edits: the same sound bank, one whose style text holds
    // "GPm" and "BHd", and a Tyros bank.
    const QString convert = dir + QStringLiteral("/convertbank");
    put(convert, QStringLiteral("road"), road);
    // The count 17 covers 11 bytes up to "BHd", the zero, the four of ".sty" and the literal's own
    // closing zero.
    put(convert, QStringLiteral("style"),
        genosTen(2, bankNameItem("Tr\xE4ume & Lieder") + bankTextItem(9, QByteArray("E:/GPmd BHd\0.sty", 17))
                        + bankTextItem(100, "I:/SONG/FEnd of the Road.mid")));
    put(convert, QStringLiteral("tyros"), BankBuilder::tyros().memory({bankNameItem("Song"), bankItem(2, "abcde")}).memory().build());

    // The builder writes table files instead of returning bytes, so they are made in a side
    // folder, copied without their extension, and the side folder is removed.
    SongTableBuilder songs;
    songs.bank("Pop", "Song.S917.RGT", {"Intro", "Verse"});
    songs.write(dir + QStringLiteral("/build-tables"));
    QFile::remove(dir + QStringLiteral("/dbf/regs"));
    QDir().mkpath(dir + QStringLiteral("/dbf"));
    QFile::copy(dir + QStringLiteral("/build-tables/regs.dbf"), dir + QStringLiteral("/dbf/regs"));
    QFile::copy(dir + QStringLiteral("/build-tables/regsi.dbf"), dir + QStringLiteral("/dbf/regsi"));
    QDir(dir + QStringLiteral("/build-tables")).removeRecursively();

    brenkolt::foundation::Settings settings;
    put(dir + QStringLiteral("/settings"), QStringLiteral("main"),
        brenkolt::foundation::encodeSettingsLines(brenkolt::foundation::mainSettingsLines(settings)));
    put(dir + QStringLiteral("/playlist"), QStringLiteral("live"),
        "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nSong\tI:/Bank/Pop/Song.RGT\t2\tOFF\r\nWhole\tI:\\Bank\\Pop\\B.RGT\tOFF\tTEXT\n");
    put(dir + QStringLiteral("/script"), QStringLiteral("song"),
        "00000: ~ 156 + 3/4\t;Beat size\n00001: $ 1, 8, 2 >2\n00002: # 100,200 <1 !! Chorus\n"
        "00003: -2 90 3C 7F\t;pass\n00004: &3\n00005: * 5 ;mark\n");
    put(dir + QStringLiteral("/midi"), QStringLiteral("sysex"),
        "F0 43 73 01 52 26 03 01 00 F7 90 3C 7F 80 3C 00 B0 00 00");
    // Three message lengths in a row: a ten-byte SysEx, two channel messages of three bytes and
    // the single byte FA (Start).
    put(dir + QStringLiteral("/midi"), QStringLiteral("raw"),
        QByteArray::fromHex("f04373015226030100f7903c7fb00000fa"));
    put(dir + QStringLiteral("/taglist"), QStringLiteral("tags"),
        "Rock\r\n\r\nSlow Rock\r\nTop 40\r\n\xC3\x84rger\r\nCaf\xE9\r\nTab\there\r\n");
    // The target hands each input to all three list readers, so each of these seeds has the form
    // of one list and is foreign text to the other two.
    put(dir + QStringLiteral("/scriptlists"), QStringLiteral("loops"), "*1;*5\r\n\r\n*17;*33\r\n");
    put(dir + QStringLiteral("/scriptlists"), QStringLiteral("mfc10"),
        "Name;Command;Keyboards\r\nFill In;F0 43 7E 00 10 7F F7;ALL\r\nBreak;F0 43 7E 00 11 7F F7;Genos\r\n");
    put(dir + QStringLiteral("/scriptlists"), QStringLiteral("harmony"),
        "H\r\nChordal;d;9;8;ON;ON\r\nVocoder;x;12;0;OFF;ON\r\n");
    put(dir + QStringLiteral("/rtf"), QStringLiteral("info"),
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red200\\green0\\blue0;}\n"
        "{\\*\\generator x;}{\\plain\\f0\\fs28\\b Verse}\\par\n{\\cf1 C Am \\'fc\\u8364?\\tab x\\line y}\\par}\n");

    QByteArray record(brenkolt::musicfinder::kMfdRecordSize, '\0');
    record[brenkolt::musicfinder::kMfdIndexAt + 1] = 1;
    record[brenkolt::musicfinder::kMfdStyleAt + 1] = 7;
    record[brenkolt::musicfinder::kMfdTempoAt] = char(120);
    // The count replaced equals the bytes put in, 11 for the title and 3 for the genre; otherwise
    // the record would change size and later fields would shift.
    record.replace(brenkolt::musicfinder::kMfdTitleAt, 11, "Sch\xF6n & Gut");
    record.replace(brenkolt::musicfinder::kMfdGenreAt, 3, "Pop");
    put(dir + QStringLiteral("/mfd"), QStringLiteral("tyros"),
        brenkolt::musicfinder::mfdHeader(0, 1) + record + brenkolt::musicfinder::mfdTrailer());
    put(dir + QStringLiteral("/csvprep"), QStringLiteral("list"),
        "Title;Style;Tempo;Workstation;Genre;Intro;Main;Info\r\nSch\xC3\xB6n;Pop Rock;120;Tyros 5;Pop;Intro 1;Main A;x\r\n"
        "Blue & Gold;8Beat;96;Genos;Rock;Off;Main B;\r\n");
    put(dir + QStringLiteral("/csvprep"), QStringLiteral("tabs"), "Title\tStyle\tTempo\nA\tB\t100\n");
    // The note's end comes after the delta time 83 60, which is 3 * 128 + 96 = 480 ticks: one
    // quarter note at the header's division 01E0.
    put(dir + QStringLiteral("/filescan"), QStringLiteral("midi"),
        QByteArray::fromHex("4d546864000000060000000101e04d54726b0000001900ff030454657374"
                            "00903c7f8360803c0000f0054372010af700ff2f00"));
    put(dir + QStringLiteral("/filescan"), QStringLiteral("style"),
        QByteArray("MThd") + QByteArray::fromHex("000000060000000101e0") + "SFF2OTS" + "MTrk"
            + QByteArray::fromHex("0000000c00ff03024f3100c0050000ff2f00"));
    put(dir + QStringLiteral("/voiceset"), QStringLiteral("old"),
        "-0000: *** OTS 1 ;Pop.sty\r\n00001: F0 43 10 4C 02 02 0C 7F F7\t;Eff Var Parameter\r\n"
        "00002: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion\r\n00003: F0 F0 43 10\r\n00004: C0 05\n"
        "00005: F0 43 10 4C 03 02 0C 7F F7\t;Eff Insertion\r\n");
    std::array<brenkolt::test::PadFilePad, 4> pads;
    pads[0] = {"Intro", "A001", "I:/Audio/Intro.wav"};
    // 16 bytes of path, a zero and the four of "tail" make 21, which gives the reader bytes behind
    // the path's end to keep.
    pads[2] = {"", "X003", QByteArray("I:/Audio/B\xE4r.wav\0tail", 21)};
    put(dir + QStringLiteral("/pd2"), QStringLiteral("pads"), brenkolt::test::padFileBytes(pads));
    // The literal is broken before "e" because a hex escape takes in every hex digit that follows:
    // \x9Fe would not be the byte 9F.
    put(dir + QStringLiteral("/namerules"), QStringLiteral("umlauts"), "Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e (Live) [Intro].S917.rgt");
    put(dir + QStringLiteral("/namerules"), QStringLiteral("marks"), "01 Rock & Roll!!! +2. it's_{x}~%.T123.rgt");
    // Ten names, below the 16 the target keeps. It also uses each name as a mask over all of them,
    // so those with "*" or "?" reach the matcher from both sides.
    put(dir + QStringLiteral("/synclists"), QStringLiteral("tree"),
        "Pop/Song.rgt\nPop/Song.RGT.a1b2c3\nPop/B\xC3\xA4r & Co.S835.mid\nRock/*x.mid\nRock/a?b.KAR\n"
        "Styles/Jazz.sty\n.brk-sync-probe-1\nPop/Name. \nL\xC3\xB6" "ffel.tsv\n*.*");
    return 0;
}
