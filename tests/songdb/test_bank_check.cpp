// The bank check: every report line on banks built to show it, the repairs
// that make a bank check clean, and the run over the song table with its log.

#include "songdb/bank_check.h"

#include "bank/bank_format.h"
#include "tests/songdb/songdb_fixture.h"
#include "tests/support/bank_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/real_header_bank.h"

#include <QFile>
#include <QMap>

#include <functional>

namespace brenkolt::songdb::test {
namespace {

using brenkolt::test::BankBuilder;
using brenkolt::test::bankItem;
using brenkolt::test::bankNameItem;
using brenkolt::test::bankTextItem;
using brenkolt::test::memoryPos;
using brenkolt::test::readFileBytes;
using brenkolt::test::writeFileBytes;

QString hex4(qint64 v)
{
    return QString::number(v, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

BankBuilder named(BankBuilder b, int memories, const QByteArray& first = "Song")
{
    b.memory({bankNameItem(first), bankTextItem(5, "Song.mid")});
    for (int m = 2; m <= memories; ++m)
        b.memory(bankNameItem("M" + QByteArray::number(m)));
    return b;
}

QByteArray tyros(int memories = 8) { return named(BankBuilder::tyros(), memories).build(); }
QByteArray genos(int memories = 10) { return named(BankBuilder::genos(), memories).build(); }

class RecordingCheckView final : public BankCheckView {
public:
    void alert(const foundation::UserMessage& m) override { alerts << m.key + QLatin1Char(':') + m.p1; }
    void startProgress(int maximum) override { progressMaximum = maximum; }
    void setProgress(int position) override { positions << position; }
    void showCurrentBank(const QString& text) override { current << text; }
    void analyseForPanels(const QString& path) override { analysed << path; }

    QStringList alerts;
    QStringList analysed;
    int progressMaximum = -1;
    QList<int> positions;
    QStringList current;
};

class BankCheckTest : public SongDbTest {
protected:
    QString bankFile(const QByteArray& bytes, const QString& name = QStringLiteral("Test.S917.RGT"))
    {
        const QString file = path(QStringLiteral("Bank/Pop/") + name);
        QDir().mkpath(path("Bank/Pop"));
        writeFileBytes(file, bytes);
        return file;
    }
    // Checks a bank (the lines after the model line), repairs it as the
    // repair run does, and checks the result clean; `repaired` empty: the
    // bank passes and stays as it is.
    void expectCheckAndRepair(const QByteArray& bank, const QStringList& lines, const QByteArray& repaired)
    {
        bool ok = false;
        EXPECT_EQ(check(bankFile(bank), &ok), lines);
        EXPECT_EQ(ok, lines.isEmpty());
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        repairing.CheckBankFile(path("Bank/Pop/Test.S917.RGT"));
        EXPECT_EQ(readFileBytes(path("Bank/Pop/Test.S917.RGT")), repaired.isEmpty() ? bank : repaired);
        EXPECT_EQ(check(path("Bank/Pop/Test.S917.RGT"), &ok), QStringList());
    }
    // The lines after the first (path and model).
    QStringList check(const QString& file, bool* ok = nullptr)
    {
        BankCheck checker(settings, view);
        const bool passed = checker.CheckBankFile(file);
        if (ok)
            *ok = passed;
        return checker.reportLines().mid(1);
    }

    RecordingCheckView view;
};

TEST_F(BankCheckTest, ACleanBankPassesWithItsModelLine)
{
    const QString file = bankFile(tyros());
    BankCheck checker(settings, view);
    EXPECT_TRUE(checker.CheckBankFile(file));
    EXPECT_EQ(checker.reportLines(), QStringList{file + QStringLiteral(" (Tyros 1)")});
    // A PSR-SX bank has 8 memories and a tag block; that is right for it.
    EXPECT_TRUE(checker.CheckBankFile(bankFile(named(BankBuilder(0, 0xAC).withTagBlock(), 8).build())));
    EXPECT_TRUE(checker.CheckBankFile(bankFile(genos())));
    EXPECT_TRUE(view.alerts.isEmpty());
}

TEST_F(BankCheckTest, EveryReportLine)
{
    struct Case {
        const char* name;
        std::function<QByteArray()> bank;
        std::function<QStringList(const QByteArray&)> lines;
    };
    const auto withLengthField = [](QByteArray b, quint32 v) {
        bank::writeFileLengthField(b, v);
        return b;
    };
    const Case cases[] = {
        {"length field differs",
         [&] {
             QByteArray b = tyros();
             b.append(QByteArray(0x20, '\xFF'));
             return withLengthField(b, quint32(b.size() - 0x20));
         },
         [](const QByteArray& b) {
             return QStringList{QStringLiteral("   -Error bank size read: ") + hex4(b.size()) + QStringLiteral("  bank size: ")
                                + hex4(b.size() - 0x20) + QStringLiteral(" False")};
         }},
        {"block length field differs",
         [] {
             QByteArray b = tyros();
             bank::writeU16(b, memoryPos(b, 2) + 4, bank::readU16(b, memoryPos(b, 2) + 4) + 3);
             return b;
         },
         [](const QByteArray&) {
             const QByteArray o = tyros();
             const qint64 begin = memoryPos(o, 2), end = memoryPos(o, 3);
             return QStringList{QStringLiteral("   -Error block size memory: 2 Block begin: $") + hex4(begin)
                                + QStringLiteral(" End: $") + hex4(end) + QStringLiteral(" Size: $")
                                + hex4(end - begin - 6 + 3) + QStringLiteral(" (") + hex4(end - begin - 6)
                                + QStringLiteral(") False")};
         }},
        {"item length field differs",
         [] {
             QByteArray b = tyros();
             bank::writeU16(b, memoryPos(b, 1) + 6 + 4, 2);
             return b;
         },
         [](const QByteArray& b) {
             const qint64 item = memoryPos(b, 1) + 6;
             return QStringList{QStringLiteral("   -Memory 1 Error: $01    Begin: $") + hex4(item) + QStringLiteral(" End: $")
                                + hex4(item + 10) + QStringLiteral(" Size: $0002 ($0004)  (Memory title)  False")};
         }},
        {"a MIDI item's length",
         [] {
             QByteArray b = tyros();
             bank::writeU16(b, memoryPos(b, 1) + 16 + 4, 1);
             return b;
         },
         [](const QByteArray& b) {
             const qint64 item = memoryPos(b, 1) + 16;
             return QStringList{QStringLiteral("   -Memory 1 Error: $05    Begin: $") + hex4(item) + QStringLiteral(" End: $")
                                + hex4(memoryPos(b, 2)) + QStringLiteral(" Size: $0001 ($000A) (Midi)  False")};
         }},
        {"items out of order",
         [] {
             BankBuilder b = BankBuilder::tyros();
             b.memory({bankTextItem(5, "A.mid"), bankNameItem("Late")});
             for (int m = 2; m <= 8; ++m)
                 b.memory(bankNameItem("M"));
             return b.build();
         },
         [](const QByteArray&) {
             return QStringList{QStringLiteral("   -Memory 1 Gpm $01   previous Gpm: $05 > Gpm: $01 no correction.")};
         }},
        {"a memory without a name",
         [] {
             BankBuilder b = BankBuilder::tyros();
             for (int m = 1; m <= 8; ++m)
                 b.memory(m == 3 ? bankTextItem(5, "Only.mid") : bankNameItem("M"));
             return b.build();
         },
         [](const QByteArray&) { return QStringList{QStringLiteral("   -Error 01 Memory: 3 Not found")}; }},
        {"UTF-8 in an old bank", [] { return named(BankBuilder::tyros(), 8, "\xC3\x84rger").build(); },
         [](const QByteArray&) {
             return QStringList{QStringLiteral("   -Error: $01  Memory: 1 Incorrect string encoding  (is UTF) >> ")
                                + QString::fromUtf8("\xC3\x84rger")};
         }},
        {"ANSI in a new bank", [] { return named(BankBuilder::genos(), 10, "\xC4rger").build(); },
         [](const QByteArray&) {
             return QStringList{QStringLiteral("   -Error: $01  Memory: 1 Incorrect string encoding  (no UTF) >> ")
                                + QString::fromUtf8("\xC3\x84rger")};
         }},
        {"a ninth memory", [] { return tyros(9); },
         [](const QByteArray&) { return QStringList{QStringLiteral("   -Error max Memory number: 8 found: 9")}; }},
        {"a tag block in a Tyros bank", [] { return named(BankBuilder::tyros().withTagBlock(), 8).build(); },
         [](const QByteArray&) { return QStringList{QStringLiteral("   -Genos block 02 found in a non genos file. False")}; }},
        {"no tag block in a Genos bank", [] { return named(BankBuilder(0, 66), 10).build(); },
         [](const QByteArray&) { return QStringList{QStringLiteral("   -Genos block 02 not found in genos file. False")}; }},
        {"a Genos bank of eight memories", [] { return genos(8); },
         [](const QByteArray&) {
             return QStringList{QStringLiteral("   -Error 01 Memory: 9 Not found"),
                                QStringLiteral("   -Error 01 Memory: 10 Not found")};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.bank();
        bool ok = true;
        EXPECT_EQ(check(bankFile(bytes), &ok), c.lines(bytes));
        EXPECT_FALSE(ok);
        // The check alone never writes.
        EXPECT_EQ(readFileBytes(path("Bank/Pop/Test.S917.RGT")), bytes);
    }
    EXPECT_TRUE(view.alerts.isEmpty());
}

TEST_F(BankCheckTest, DamagedTinyAndOversizedBanksAreReportedAndNeverWritten)
{
    const QString tiny = bankFile("RGT\x01", QStringLiteral("Tiny.S917.RGT"));
    QByteArray large = tyros();
    large.append(QByteArray(bank::kMaxBankSize + 1 - large.size(), '\xFF'));
    const QString big = bankFile(large, QStringLiteral("Big.S917.RGT"));
    BankCheck checker(settings, view);
    checker.RepairBanks = true;

    EXPECT_FALSE(checker.CheckBankFile(tiny));
    EXPECT_EQ(checker.reportLines(),
              QStringList{QStringLiteral("   -Error File ") + tiny + QStringLiteral(" is too badly damaged. False")});
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2245:") + tiny});

    EXPECT_FALSE(checker.CheckBankFile(big));
    EXPECT_EQ(checker.reportLines(), QStringList({big + QStringLiteral(" (Tyros 1)"),
                                                  QStringLiteral("   -Error  the bank is larger than the maximum size.")}));

    view.alerts.clear();
    EXPECT_FALSE(checker.CheckBankFile(path("Bank/Pop/Missing.S917.RGT")));
    EXPECT_TRUE(checker.reportLines().isEmpty());
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2228:") + path("Bank/Pop/Missing.S917.RGT")});

    EXPECT_EQ(readFileBytes(tiny), QByteArray("RGT\x01"));
    EXPECT_EQ(readFileBytes(big), large);
    EXPECT_FALSE(checker.repairsMade());
}

TEST_F(BankCheckTest, AnUnreadableBankIsTooDamaged)
{
    const QString file = bankFile(tyros());
    QFile::setPermissions(file, QFileDevice::Permissions());
    if (QFile(file).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "permissions do not stop this user";
    const QStringList lines = check(file);
    EXPECT_EQ(lines, QStringList{QStringLiteral("   -Error File ") + file + QStringLiteral(" is too badly damaged. False")});
}

TEST_F(BankCheckTest, EachRepairLeavesABankThatChecksClean)
{
    struct Case {
        const char* name;
        std::function<QByteArray()> bank;
    };
    const Case cases[] = {
        {"length field",
         [] {
             QByteArray b = tyros();
             bank::writeFileLengthField(b, quint32(b.size() + 10));
             return b;
         }},
        {"block length",
         [] {
             QByteArray b = tyros();
             bank::writeU16(b, memoryPos(b, 4) + 4, 1);
             return b;
         }},
        {"the length of an item alone in its memory",
         [] {
             QByteArray b = tyros();
             bank::writeU16(b, memoryPos(b, 2) + 6 + 4, 1);
             return b;
         }},
        {"UTF-8 in an old bank", [] { return named(BankBuilder::tyros(), 8, "\xC3\x84rger").build(); }},
        {"ANSI in a new bank", [] { return named(BankBuilder::genos(), 10, "\xC4rger").build(); }},
        {"two empty memories beyond a Tyros bank's eight", [] { return named(BankBuilder::tyros(), 8).memory().memory().build(); }},
        {"a tag block in a Tyros bank", [] { return named(BankBuilder::tyros().withTagBlock(), 8).build(); }},
        {"no tag block in a Genos bank", [] { return named(BankBuilder(0, 66), 10).build(); }},
        {"a Genos bank of eight memories", [] { return genos(8); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = bankFile(c.bank());
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        EXPECT_FALSE(repairing.CheckBankFile(file));
        EXPECT_TRUE(repairing.repairsMade());
        bool ok = false;
        EXPECT_EQ(check(file, &ok), QStringList());
        EXPECT_TRUE(ok);
        EXPECT_EQ(brenkolt::test::bankLengthErrors(readFileBytes(file)), QString());
    }
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
}

// Whether a text is UTF-8 is told by whether it decodes as UTF-8, not by the
// umlauts' lead byte C3: the right quote is E2 80 99.
TEST_F(BankCheckTest, ATextIsJudgedUtf8ByDecodingAndTheRepairKeepsWhatDecodes)
{
    const QByteArray quotes = "Rock \xE2\x80\x99n\xE2\x80\x99 Roll";
    const QByteArray ansiQuotes = "Rock \x92n\x92 Roll";
    const auto bankWith = [](BankBuilder b, int memories, const QByteArray& second) {
        b.memory({bankNameItem("Intro"), bankTextItem(5, "Intro.mid")});
        b.memory({bankNameItem(second), bankTextItem(5, "Song & " + second + ".mid")});
        for (int m = 3; m <= memories; ++m)
            b.memory(bankNameItem("M" + QByteArray::number(m)));
        return b.build();
    };
    const BankBuilder genos2 = BankBuilder(0, 0xB9).withTagBlock();
    struct Case {
        const char* name;
        QByteArray bank;
        QStringList lines;     // after the model line
        QByteArray repaired;   // the bank after a repair run; empty: it passes
    };
    const QString head2 = QStringLiteral("   -Error: $01  Memory: 2 Incorrect string encoding  ");
    const QString head5 = QStringLiteral("   -Error: $05  Memory: 2 Incorrect string encoding  ");
    const Case cases[] = {
        {"UTF-8 quotes in a Genos 2 bank", bankWith(genos2, 10, quotes), {}, {}},
        {"UTF-8 umlauts in a Genos 2 bank", bankWith(genos2, 10, "Gr\xC3\xBC\xC3\x9F Gott"), {}, {}},
        {"ANSI quotes in a Genos 2 bank", bankWith(genos2, 10, ansiQuotes),
         {head2 + QStringLiteral("(no UTF) >> ") + QString::fromUtf8(quotes),
          head5 + QStringLiteral("(no UTF) >> Song & ") + QString::fromUtf8(quotes) + QStringLiteral(".mid")},
         bankWith(genos2, 10, quotes)},
        {"UTF-8 quotes in a Tyros bank", bankWith(BankBuilder::tyros(), 8, quotes),
         {head2 + QStringLiteral("(is UTF) >> ") + QString::fromUtf8(quotes),
          head5 + QStringLiteral("(is UTF) >> Song & ") + QString::fromUtf8(quotes) + QStringLiteral(".mid")},
         bankWith(BankBuilder::tyros(), 8, ansiQuotes)},
        {"ANSI quotes in a Tyros bank", bankWith(BankBuilder::tyros(), 8, ansiQuotes), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCheckAndRepair(c.bank, c.lines, c.repaired);
    }
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
}

// The bank's model keeps its texts in one code page, and the check weighs a
// text by it: an ANSI name of a Tyros 4 bank that decodes as UTF-8 ("CAFÉ’S",
// 43 41 46 C9 92 53) is ANSI and passes; a UTF-8 name cut inside its last
// character is UTF-8 with a broken tail, which the repair drops without
// recoding a letter. The repair never writes a "?".
TEST_F(BankCheckTest, ATextIsWeighedByItsBanksCodePageAndACutTailIsDropped)
{
    const auto bankWith = [](BankBuilder b, int memories, const QByteArray& second) {
        b.memory({bankNameItem("Intro"), bankTextItem(5, "Intro.mid")});
        b.memory(bankNameItem(second));
        for (int m = 3; m <= memories; ++m)
            b.memory(bankNameItem("M" + QByteArray::number(m)));
        return b.build();
    };
    const BankBuilder tyros4(0, 0xC1);
    const BankBuilder genos2 = BankBuilder(0, 0xB9).withTagBlock();
    const QByteArray cutGenos = "Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e \xC3"; // "Schöne Grüße Ä" cut inside the Ä
    const QString head = QStringLiteral("   -Error: $01  Memory: 2 Incorrect string encoding  ");
    const QString dropped = QStringLiteral(" -- cut inside its last character, dropped: C3");
    struct Case {
        const char* name;
        QByteArray bank;
        QStringList lines;
        QByteArray repaired; // empty: it passes
    };
    const Case cases[] = {
        {"ANSI CAFÉ’S in a Tyros 4 bank", bankWith(tyros4, 8, "CAF\xC9\x92S"), {}, {}},
        {"ANSI OLÉ… in a Tyros 4 bank", bankWith(tyros4, 8, "OL\xC9\x85"), {}, {}},
        {"a cut UTF-8 name in a Genos 2 bank", bankWith(genos2, 10, cutGenos),
         {head + QString::fromUtf8("(cut UTF) >> Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e ") + dropped},
         bankWith(genos2, 10, "Sch\xC3\xB6ne Gr\xC3\xBC\xC3\x9F" "e ")},
        {"a cut UTF-8 name in a Tyros 4 bank", bankWith(tyros4, 8, "Gr\xC3\xBC\xC3\x9F \xC3"),
         {head + QString::fromUtf8("(is UTF) >> Gr\xC3\xBC\xC3\x9F ") + dropped}, bankWith(tyros4, 8, "Gr\xFC\xDF ")},
        // The cut falls after plain ASCII: the repair drops the tail and
        // writes no Windows-1252 reading of it into the bank.
        {"Preis 10 cut inside the euro sign in a Genos 2 bank", bankWith(genos2, 10, "Preis 10 \xE2\x82"),
         {head + QStringLiteral("(cut UTF) >> Preis 10  -- cut inside its last character, dropped: E2 82")},
         bankWith(genos2, 10, "Preis 10 ")},
        {"Keys cut inside an emoji in a Genos 2 bank", bankWith(genos2, 10, "Keys \xF0\x9F\x8E"),
         {head + QStringLiteral("(cut UTF) >> Keys  -- cut inside its last character, dropped: F0 9F 8E")},
         bankWith(genos2, 10, "Keys ")},
        {"Schone Grusse cut inside a letter in a Genos 2 bank", bankWith(genos2, 10, "Schone Grusse \xC3"),
         {head + QStringLiteral("(cut UTF) >> Schone Grusse ") + dropped}, bankWith(genos2, 10, "Schone Grusse ")},
        // An ANSI word's last letter is no cut: it is recoded whole.
        {"ANSI Gruß in a Genos 2 bank", bankWith(genos2, 10, "Gru\xDF"),
         {head + QString::fromUtf8("(no UTF) >> Gruß")}, bankWith(genos2, 10, "Gru\xC3\x9F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCheckAndRepair(c.bank, c.lines, c.repaired);
        const QByteArray after = readFileBytes(path("Bank/Pop/Test.S917.RGT"));
        EXPECT_FALSE(after.contains("CAF?") || after.contains("OL?"));
    }
}

// A Genos bank of ten memories under the header a keyboard writes; each
// memory holds a name and a song link unless `memories` gives its items.
QByteArray genosTen(const QMap<int, QByteArray>& memories = {})
{
    QList<QByteArray> payloads;
    for (int m = 1; m <= 10; ++m) {
        const QByteArray n = QByteArray::number(m);
        payloads << memories.value(m, bankNameItem("Song " + n) + bankTextItem(100, "I:/SONG/Song " + n + ".mid"));
    }
    return brenkolt::test::rgstGenosBank(payloads);
}

const QByteArray kFEndLink = bankNameItem("Road") + bankTextItem(100, "I:/SONG/FEnd of the Road.mid");

// A bank is read by its length fields: a link holding "FEnd" is text, in
// whichever memory it stands, and a repair of a wrong length field leaves it
// whole. Each damaged bank is repaired to the sound one, byte for byte.
TEST_F(BankCheckTest, ABankIsReadByItsLengthsSoAnEndMarkerInALinkIsText)
{
    for (int m : {10, 2, 3}) {
        SCOPED_TRACE(m);
        const QByteArray sound = genosTen({{m, kFEndLink}});
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        EXPECT_TRUE(repairing.CheckBankFile(bankFile(sound)));
        EXPECT_EQ(repairing.reportLines().size(), 1) << qPrintable(repairing.reportLines().join('\n'));
        EXPECT_EQ(readFileBytes(path("Bank/Pop/Test.S917.RGT")), sound);
        EXPECT_TRUE(repairing.repairedBanks().isEmpty());
    }

    const QByteArray sound = genosTen({{10, kFEndLink}});
    const qint64 ninth = memoryPos(sound, 9), tenth = memoryPos(sound, 10);
    const qint64 link = tenth + 6 + bankNameItem("Road").size();
    struct Case {
        const char* name;
        qint64 field; // the 16-bit field set wrong, or -1 for the file length
        QString line;
        // The bytes read as well with the name before the link swallowing it:
        // kept and said.
        bool kept = false;
    };
    const Case cases[] = {
        {"the file length", -1,
         QStringLiteral("   -Error bank size read: ") + hex4(sound.size()) + QStringLiteral("  bank size: ")
             + hex4(sound.size() + 40) + QStringLiteral(" False")},
        {"memory 9's length", ninth + 4,
         QStringLiteral("   -Error block size memory: 9 Block begin: $") + hex4(ninth) + QStringLiteral(" End: $")
             + hex4(tenth) + QStringLiteral(" Size: $0002 (") + hex4(tenth - ninth - 6) + QStringLiteral(") False")},
        {"memory 10's length", tenth + 4,
         QStringLiteral("   -Error block size memory: 10 Block begin: $") + hex4(tenth) + QStringLiteral(" End: $")
             + hex4(sound.size() - 6) + QStringLiteral(" Size: $0002 (") + hex4(sound.size() - 12 - tenth)
             + QStringLiteral(") False")},
        {"the link's length", link + 4,
         QStringLiteral("   -Memory 10 Error: $64    Begin: $") + hex4(link) + QStringLiteral(" End: $")
             + hex4(sound.size() - 6) + QStringLiteral(" Size: $0002 ($") + hex4(sound.size() - 12 - link)
             + QStringLiteral(") (Midi/Audio)  False"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.alerts.clear();
        QByteArray damaged = sound;
        if (c.field < 0)
            bank::writeFileLengthField(damaged, quint32(sound.size() + 40));
        else
            bank::writeU16(damaged, c.field, 2);
        if (!c.kept) {
            expectCheckAndRepair(damaged, {c.line}, sound);
            EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
            continue;
        }
        const QString file = bankFile(damaged);
        EXPECT_EQ(check(file), QStringList{c.line});
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        repairing.CheckBankFile(file);
        EXPECT_EQ(readFileBytes(file), damaged);
        EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});
    }
}

// A repair writes the bank up to the end marker the walk arrives at, with
// that length in its header, so that a second repair finds nothing to do. A
// "FEnd" reached only past a wrong length field, with bytes after it, is text
// of a bank that has no end marker: cutting the bank there would cut the link
// holding it, so the bank is kept as it was and the repair says so.
TEST_F(BankCheckTest, ARepairWritesTheBankToItsEndMarkerOrKeepsABankWithoutOne)
{
    const QByteArray ansi = bankNameItem("Tr\xE4ume");
    const QString line = QStringLiteral("   -Error: $01  Memory: 6 Incorrect string encoding  (no UTF) >> ")
                         + QString::fromUtf8("Tr\xC3\xA4ume");
    QByteArray trailed = genosTen({{6, ansi}}) + QByteArray(10, char(0xFF));
    bank::writeFileLengthField(trailed, quint32(trailed.size()));
    expectCheckAndRepair(trailed, {line}, genosTen({{6, bankNameItem("Tr\xC3\xA4ume")}}));
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));

    QByteArray noEnd = genosTen({{6, ansi}, {10, kFEndLink}});
    bank::writeU16(noEnd, memoryPos(noEnd, 10) + 4, 0x2E);
    noEnd.replace(noEnd.size() - 6, 4, "FUnd");
    const QString file = bankFile(noEnd);
    BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    EXPECT_FALSE(repairing.CheckBankFile(file));
    EXPECT_TRUE(repairing.reportLines().contains(line)) << qPrintable(repairing.reportLines().join('\n'));
    EXPECT_EQ(readFileBytes(file), noEnd);
    EXPECT_TRUE(repairing.repairedBanks().isEmpty());
    EXPECT_EQ(repairing.keptBanks(), QStringList{file});
    EXPECT_TRUE(repairing.repairableBanks().isEmpty());
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});
}

// A text holding "FEnd" and "BHd" in an item whose length field is wrong.
// Alone in its memory, the item ends where the memory ends, never at a marker
// inside its text, and the repair gives back the sound bank byte for byte.
// Beside other items the bytes read as well with the item before it
// swallowing it, or with it swallowing the items after it, each with one
// wrong length; and a "GPm" in its text may be an item it swallowed: the bank
// is kept as it is and the repair says so.
TEST_F(BankCheckTest, AWrongItemLengthIsMendedOnlyWhereNoOtherItemCouldHoldIt)
{
    const QByteArray plain("FEnd\xC3\xA4" "BHd\0Song", 14);
    const QByteArray marked("FEnd\xC3\xA4GPm\x01" "BHd\0Song", 18);
    const auto item = [](quint8 id, const QByteArray& text) {
        return id == 1 ? bankNameItem(text) : bankTextItem(id, text);
    };
    const QByteArray style = bankItem(28, QByteArray(5, '\0'));
    struct Case {
        const char* name;
        int memory;
        quint8 id;      // the item whose length is wrong
        QByteArray before; // the items before it in the memory
        QByteArray after;  // and after it
        bool mended = false;
        bool withGPm = true;
    };
    const Case cases[] = {
        {"a name alone", 2, 1, {}, {}, true, false},
        {"a name alone in the last memory", 10, 1, {}, {}, true, false},
        {"a name alone holding \"GPm\"", 2, 1, {}, {}},
        {"a name followed by items", 2, 1, {}, style + bankTextItem(100, "I:/SONG/A.mid"), false, false},
        {"song A followed by song B", 2, 100, bankNameItem("Two"), bankTextItem(101, "I:/SONG/B.wav")},
        {"song A last", 2, 100, bankNameItem("Two") + style, {}, false, false},
        {"song B last", 2, 101, bankNameItem("Two") + bankTextItem(100, "I:/SONG/A.mid"), {}},
        {"a style link followed by a text", 2, 9, bankNameItem("Two"), bankTextItem(57, "I:/TEXT/Words.txt")},
        {"a style link last", 2, 9, bankNameItem("Two"), {}},
        {"a text followed by song A", 2, 57, bankNameItem("Two"), bankTextItem(100, "I:/SONG/A.mid")},
        {"a text last in the last memory", 10, 57, bankNameItem("Ten"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.alerts.clear();
        QByteArray sound = genosTen({{c.memory, c.before + item(c.id, c.withGPm ? marked : plain) + c.after}});
        sound[bank::kModelPos] = char(185); // Genos 2
        const qint64 at = memoryPos(sound, c.memory) + 6 + c.before.size();
        ASSERT_EQ(sound.mid(at, 4), QByteArray("GPm") + char(c.id));
        QByteArray damaged = sound;
        bank::writeU16(damaged, at + 4, 0xFFF0);

        const QString file = bankFile(damaged);
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        EXPECT_FALSE(repairing.CheckBankFile(file));
        if (c.mended) {
            EXPECT_EQ(readFileBytes(file), sound);
            EXPECT_EQ(repairing.repairedBanks(), QStringList{file});
            EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
            bool ok = false;
            EXPECT_EQ(check(file, &ok), QStringList());
        } else {
            EXPECT_EQ(readFileBytes(file), damaged);
            EXPECT_TRUE(repairing.repairedBanks().isEmpty());
            EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});
        }
    }
}

// The damages that a repair by the first reading that fits wrote as a third
// bank, neither the sound one nor the damaged one. Where the bytes prove the
// sound bank it comes back; where they hold a second reading, or may be cut
// short, the bank is kept byte for byte and the repair says so.
TEST_F(BankCheckTest, ADamageWithASecondReadingIsKeptAndOneWithOneReadingComesBack)
{
    const QByteArray link = bankTextItem(100, "I:/SONG/Song.mid");
    struct Case {
        const char* name;
        QByteArray sound;
        std::function<QByteArray(const QByteArray&)> damage;
        bool comesBack;
    };
    const auto field = [](int memory, qint64 offset, quint16 value) {
        return [=](const QByteArray& sound) {
            QByteArray b = sound;
            bank::writeU16(b, memoryPos(sound, memory) + offset, value);
            return b;
        };
    };
    const Case cases[] = {
        {"a name's length wrong, a whole item inside its text",
         genosTen({{2, bankNameItem(QByteArray("Ab GPm\x05\0\x03xyz", 12)) + link}}), field(2, 6 + 4, 20), false},
        {"a name's length leading onto \"GPm\" in its own text",
         genosTen({{2, bankNameItem("Ab GPm Song") + link}}), field(2, 6 + 4, 3), false},
        {"a memory's length wrong, its last text ending in a block header",
         genosTen({{4, bankNameItem("Four") + bankTextItem(57, QByteArray("Verse BHd\0\0\0", 12))}}),
         field(4, 4, 7), true},
        {"a bank cut right after a text's \"FEnd\" 00 00",
         genosTen({{6, bankNameItem("Six") + bankTextItem(100, QByteArray("I:/SONG/FEnd\0\0.mid", 18))}}),
         [](const QByteArray& sound) { return sound.left(sound.indexOf(QByteArray("FEnd\0\0", 6)) + 6); }, false},
        {"a memory's length leading onto \"FEnd\" in a later link", genosTen({{3, kFEndLink}}),
         [](const QByteArray& sound) {
             QByteArray b = sound;
             const qint64 first = memoryPos(sound, 1);
             bank::writeU16(b, first + 4, quint16(sound.indexOf("FEnd of") - first - 6));
             return b;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.alerts.clear();
        bool sound = false;
        ASSERT_EQ(check(bankFile(c.sound), &sound), QStringList());
        const QByteArray damaged = c.damage(c.sound);
        const QString file = bankFile(damaged);
        BankCheck repairing(settings, view);
        repairing.RepairBanks = true;
        EXPECT_FALSE(repairing.CheckBankFile(file));
        if (c.comesBack) {
            // Told as the wrong length it is, not as memories not found.
            EXPECT_TRUE(repairing.reportLines().at(1).startsWith(QStringLiteral("   -Error block size memory:")))
                << qPrintable(repairing.reportLines().join('\n'));
            EXPECT_EQ(readFileBytes(file), c.sound);
            EXPECT_EQ(repairing.repairedBanks(), QStringList{file});
            EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
        } else {
            EXPECT_EQ(readFileBytes(file), damaged);
            EXPECT_TRUE(repairing.repairedBanks().isEmpty());
            EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});
        }
    }
}

// A PSR-SX720 bank cut by the last five bytes of its end marker, whose last
// text ends in "FEnd&" and holds a "BHd" that opens like an empty memory: no
// chain of blocks leads to an end marker that ends the file, so neither the
// text's "FEnd" nor its "BHd" is taken for the bank's; the repair keeps the
// bank as it is and says so.
TEST_F(BankCheckTest, ACutBankWhoseTextEndsInFEndIsKeptAndSaid)
{
    BankBuilder sx(0, 194);
    sx.withTagBlock();
    for (int m = 1; m <= 7; ++m)
        sx.memory({bankNameItem("M" + QByteArray::number(m)), bankTextItem(100, "I:/SONG/S.mid")});
    sx.memory({bankNameItem("Acht"), bankTextItem(57, QByteArray("Refrain BHd\0\0\0GPm\x01 und FEnd&", 28))});
    const QByteArray sound = sx.build();
    ASSERT_TRUE(sound.endsWith(QByteArray("FEnd&FEnd\0\0", 11)));
    const QByteArray cut = sound.left(sound.size() - 5);

    const QString file = bankFile(cut);
    BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    EXPECT_FALSE(repairing.CheckBankFile(file));
    EXPECT_EQ(readFileBytes(file), cut);
    EXPECT_TRUE(repairing.repairedBanks().isEmpty());
    EXPECT_EQ(repairing.keptBanks(), QStringList{file});
    EXPECT_TRUE(repairing.repairableBanks().isEmpty());
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});
}

// A memory that holds a registration but no name item gets an empty name
// item (shown as "NoName") in front of its items; nothing is added beside it,
// and a second repair finds nothing to do. A memory the bank lacks is
// appended empty.
TEST_F(BankCheckTest, AMemoryWithoutANameGetsAnEmptyNameInPlaceAndIsNeverDoubled)
{
    const QByteArray link = bankTextItem(100, "I:/SONG/Only.mid");
    const QByteArray noName = bankItem(1, {});
    struct Case {
        const char* name;
        QByteArray bank;
        QStringList lines;
        QByteArray repaired;
    };
    const Case cases[] = {
        {"memory 9", genosTen({{9, link}}), {QStringLiteral("   -Error 01 Memory: 9 Not found")},
         genosTen({{9, noName + link}})},
        {"memory 10", genosTen({{10, link}}), {QStringLiteral("   -Error 01 Memory: 10 Not found")},
         genosTen({{10, noName + link}})},
        {"memory 3", genosTen({{3, link}}), {QStringLiteral("   -Error 01 Memory: 3 Not found")},
         genosTen({{3, noName + link}})},
        {"an item with a smaller id stays first", genosTen({{9, bankItem(0, "x") + link}}),
         {QStringLiteral("   -Error 01 Memory: 9 Not found")}, genosTen({{9, bankItem(0, "x") + noName + link}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectCheckAndRepair(c.bank, c.lines, c.repaired);
        EXPECT_LT(memoryPos(readFileBytes(path("Bank/Pop/Test.S917.RGT")), 11), 0);
        BankCheck again(settings, view);
        again.RepairBanks = true;
        EXPECT_TRUE(again.CheckBankFile(path("Bank/Pop/Test.S917.RGT")));
        EXPECT_EQ(readFileBytes(path("Bank/Pop/Test.S917.RGT")), c.repaired);
    }
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
}

// Memory blocks beyond the model's ten: empty ones (as an earlier repair
// appended them) go; one holding a registration stays, and the player is
// told. Memory 10 is never the one taken away.
TEST_F(BankCheckTest, MemoriesBeyondTheModelsGoOnlyWhenEmpty)
{
    const QByteArray ten = genosTen();
    QByteArray eleven = ten;
    eleven.insert(eleven.size() - 6, QByteArray("BHd\0\0\0", 6));
    bank::writeFileLengthField(eleven, quint32(eleven.size()));
    expectCheckAndRepair(eleven, {QStringLiteral("   -Error max Memory number: 10 found: 11")}, ten);
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));

    QByteArray held = ten;
    const QByteArray extra = QByteArray("BHd\0\0\x0B", 6) + bankNameItem("Extra");
    held.insert(held.size() - 6, extra);
    bank::writeFileLengthField(held, quint32(held.size()));
    const QString file = bankFile(held);
    BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    EXPECT_FALSE(repairing.CheckBankFile(file));
    EXPECT_EQ(readFileBytes(file), held);
    EXPECT_FALSE(repairing.repairsMade());
    EXPECT_TRUE(repairing.repairableBanks().isEmpty());
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2484:") + file});
}

// An item whose six header bytes the block's end cuts has no length field of
// its own: bytes 4 and 5 would be the next block's "BH". Read by the lengths,
// the name before it holds its five bytes; but a text ending in an item's
// header may as well be a cut item, so the repair changes nothing, memory 4
// stays where it is, and the player is told.
TEST_F(BankCheckTest, AnItemCutByItsBlocksEndLeavesTheNextBlockWhole)
{
    const QByteArray cut = genosTen({{3, bankNameItem("Three") + QByteArray("GPm\x64\0", 5)}});
    const qint64 name = memoryPos(cut, 3) + 6;
    const QString file = bankFile(cut);
    BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    EXPECT_FALSE(repairing.CheckBankFile(file));
    EXPECT_EQ(repairing.reportLines().mid(1),
              QStringList{QStringLiteral("   -Memory 3 Error: $01    Begin: $") + hex4(name) + QStringLiteral(" End: $")
                          + hex4(name + 16) + QStringLiteral(" Size: $0005 ($000A)  (Memory title)  False")});
    EXPECT_EQ(readFileBytes(file), cut);
    EXPECT_TRUE(repairing.repairableBanks().isEmpty());
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2483:") + file});

    // Nor is a block added after it: the missing tenth memory would give the
    // cut item of the ninth another id.
    QList<QByteArray> nine;
    for (int m = 1; m <= 8; ++m)
        nine << bankNameItem("Song " + QByteArray::number(m));
    nine << bankNameItem("Song 9") + QByteArray("GPm");
    const QByteArray lastCut = brenkolt::test::rgstGenosBank(nine);
    BankCheck again(settings, view);
    again.RepairBanks = true;
    EXPECT_FALSE(again.CheckBankFile(bankFile(lastCut)));
    EXPECT_TRUE(again.reportLines().contains(QStringLiteral("   -Error 01 Memory: 10 Not found")))
        << qPrintable(again.reportLines().join('\n'));
    EXPECT_EQ(readFileBytes(file), lastCut);
    EXPECT_TRUE(again.repairableBanks().isEmpty());
}

// FF fills an item up at its end; inside a text it is the letter "ÿ" of
// Windows-1252, which a repair to UTF-8 keeps.
TEST_F(BankCheckTest, TheEncodingRepairKeepsAnFFInsideATextAndDropsOnlyTheFillAtItsEnd)
{
    const QByteArray ansi = "Tr\xE4ume \xFF Ende";
    const QByteArray utf8 = "Tr\xC3\xA4ume \xC3\xBF Ende";
    const QString line = QStringLiteral("   -Error: $01  Memory: 2 Incorrect string encoding  (no UTF) >> ")
                         + QString::fromUtf8(utf8);
    expectCheckAndRepair(genosTen({{2, bankNameItem(ansi)}}), {line}, genosTen({{2, bankNameItem(utf8)}}));
    expectCheckAndRepair(genosTen({{2, bankNameItem(ansi + "\xFF\xFF")}}),
                         {line + QString::fromUtf8("\xC3\xBF\xC3\xBF")}, genosTen({{2, bankNameItem(utf8)}}));
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
}

TEST_F(BankCheckTest, AFailedWriteIsReportedAndNothingCountsAsRepaired)
{
    QByteArray bytes = tyros();
    bank::writeFileLengthField(bytes, quint32(bytes.size() + 10));
    const QString file = bankFile(bytes);
    BankCheck repairing(settings, view);
    repairing.RepairBanks = true;
    {
        brenkolt::test::FileSizeLimit full(64);
        EXPECT_FALSE(repairing.CheckBankFile(file));
    }
    EXPECT_FALSE(repairing.repairsMade());
    ASSERT_EQ(view.alerts.size(), 1);
    EXPECT_TRUE(view.alerts.first().endsWith(file)) << qPrintable(view.alerts.first());
    EXPECT_EQ(readFileBytes(file), bytes);
}

TEST(CheckBankSubDir, TakesTheFolderOfTheFilterLine)
{
    EXPECT_EQ(checkBankSubDir(QStringLiteral("Bank=\"*\" and SubDir=\"*\"")), QStringLiteral("*"));
    EXPECT_EQ(checkBankSubDir(QStringLiteral("Bank=\"*\" and SubDir=\"Rock\"")), QStringLiteral("Rock\\*"));
    EXPECT_EQ(checkBankSubDir(QStringLiteral("Bank=\"*Love*\" and SubDir=\"Ro*\"")), QStringLiteral("Ro*"));
}

class BankCheckRunTest : public BankCheckTest {
protected:
    void SetUp() override
    {
        BankCheckTest::SetUp();
        brenkolt::test::SongTableBuilder b;
        b.bank("Pop", "Good.S917.RGT", {"Song"});
        b.bank("Rock", "Bad.S917.RGT", {"Song"});
        b.bank("Rock", "Fine.S917.RGT", {"Song"});
        b.bank("_FOREIGN_", "Other.S917.RGT", {"Song"});
        open(b);
        QByteArray bad = tyros();
        bank::writeFileLengthField(bad, 5);
        writeFileBytes(path("Bank/Pop/Good.S917.RGT"), tyros());
        writeFileBytes(path("Bank/Rock/Bad.S917.RGT"), bad);
        writeFileBytes(path("Bank/Rock/Fine.S917.RGT"), tyros());
        writeFileBytes(path("Bank/_FOREIGN_/Other.S917.RGT"), bad);
    }
    BankCheck::RunOutcome run(const QString& pattern, bool foreign = false, QStringList* checked = nullptr)
    {
        BankCheck checker(settings, view);
        const BankCheck::RunOutcome outcome = checker.CheckBankFiles(regs(), pattern, foreign);
        if (checked)
            *checked = view.current.filter(QStringLiteral(".RGT"), Qt::CaseInsensitive);
        log = checker.logLines();
        return outcome;
    }
    QByteArray logFile() { return readFileBytes(path("Db/BankCheck.log")); }

    QStringList log;
};

TEST_F(BankCheckRunTest, ChecksTheFoldersThePatternNamesLastRowFirst)
{
    struct Case {
        const char* pattern;
        bool foreign;
        BankCheck::RunOutcome outcome;
        QStringList checked;
    };
    const Case cases[] = {
        {"*", false, BankCheck::RunOutcome::Failed,
         {"\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT", "\\Pop\\Good.S917.RGT"}},
        {"*", true, BankCheck::RunOutcome::Failed,
         {"\\_FOREIGN_\\Other.S917.RGT", "\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT", "\\Pop\\Good.S917.RGT"}},
        {"Pop\\*", false, BankCheck::RunOutcome::AllPassed, {"\\Pop\\Good.S917.RGT"}},
        {"Ro*", false, BankCheck::RunOutcome::Failed, {"\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT"}},
        {"Jazz\\*", false, BankCheck::RunOutcome::NothingChecked, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        view.current.clear();
        view.analysed.clear();
        QStringList checked;
        EXPECT_EQ(run(QString::fromLatin1(c.pattern), c.foreign, &checked), c.outcome);
        EXPECT_EQ(checked, c.checked);
        // Each checked bank, and only those, is analysed for the panels first.
        ASSERT_EQ(view.analysed.size(), c.checked.size());
        for (int i = 0; i < checked.size(); ++i)
            EXPECT_TRUE(QString(view.analysed.at(i)).replace(u'\\', u'/').endsWith(
                QString(checked.at(i)).replace(u'\\', u'/')));
    }
    EXPECT_EQ(view.progressMaximum, 8);
    // The bar counts the rows done, so that it ends full.
    EXPECT_EQ(view.positions.mid(0, 8), QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

// Banks copied into a folder since the last Create Database are not in the
// song table; the check was asked for the folder, so they are checked too,
// after the table's banks. DELETED folders never are.
TEST_F(BankCheckRunTest, BanksOfTheFolderThatTheTableDoesNotListAreCheckedToo)
{
    const QByteArray cut = brenkolt::test::rgstGenosBank().left(700);
    for (const char* folder : {"Bank/Jazz", "Bank/DELETED"})
        QDir().mkpath(path(QLatin1String(folder)));
    writeFileBytes(path("Bank/Rock/Caf\u00E9 & Bar.S917.RGT"), cut);
    writeFileBytes(path("Bank/Jazz/S\u00FC\u00DFe T\u00F6ne.S917.rgt"), tyros());
    writeFileBytes(path("Bank/DELETED/Gone.S917.RGT"), cut);
    writeFileBytes(path("Bank/_FOREIGN_/New.S917.RGT"), cut);
    writeFileBytes(path("Bank/Rock/notes.txt"), "not a bank");
    struct Case {
        const char* pattern;
        bool foreign;
        BankCheck::RunOutcome outcome;
        QStringList checked;
    };
    const QString cafe = QStringLiteral("\\Rock\\Caf\u00E9 & Bar.S917.RGT");
    const QString jazz = QStringLiteral("\\Jazz\\S\u00FC\u00DFe T\u00F6ne.S917.rgt");
    const Case cases[] = {
        {"*", false, BankCheck::RunOutcome::Failed,
         {"\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT", "\\Pop\\Good.S917.RGT", jazz, cafe}},
        {"*", true, BankCheck::RunOutcome::Failed,
         {"\\_FOREIGN_\\Other.S917.RGT", "\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT", "\\Pop\\Good.S917.RGT", jazz,
          cafe, "\\_FOREIGN_\\New.S917.RGT"}},
        {"Jazz\\*", false, BankCheck::RunOutcome::AllPassed, {jazz}},
        {"Ro*", false, BankCheck::RunOutcome::Failed, {"\\Rock\\Fine.S917.RGT", "\\Rock\\Bad.S917.RGT", cafe}},
        {"Pop\\*", false, BankCheck::RunOutcome::AllPassed, {"\\Pop\\Good.S917.RGT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        view.current.clear();
        view.positions.clear();
        QStringList checked;
        EXPECT_EQ(run(QString::fromLatin1(c.pattern), c.foreign, &checked), c.outcome);
        EXPECT_EQ(checked, c.checked);
        // Every row and every bank found beside them is a step; the bar ends full.
        ASSERT_FALSE(view.positions.isEmpty());
        EXPECT_EQ(view.positions.last(), view.progressMaximum);
    }
    // The cut bank is in the log, so the repair run reaches it.
    EXPECT_TRUE(run(QStringLiteral("Ro*")) == BankCheck::RunOutcome::Failed);
    EXPECT_TRUE(log.contains(QDir::toNativeSeparators(path("Bank/Rock/Caf\u00E9 & Bar.S917.RGT")) + QStringLiteral(" (Genos 1)")))
        << qPrintable(log.join('\n'));
}

TEST_F(BankCheckRunTest, TheLogHoldsTheFailedBanksOnly)
{
    EXPECT_EQ(run(QStringLiteral("*")), BankCheck::RunOutcome::Failed);
    const QString bad = QDir::toNativeSeparators(path("Bank/Rock/Bad.S917.RGT"));
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.first(), bad + QStringLiteral(" (Tyros 1)"));
    EXPECT_TRUE(log.at(1).startsWith(QStringLiteral("   -Error bank size read: ")));
    EXPECT_EQ(logFile(), (log.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());

    // A run where all pass leaves the log empty.
    EXPECT_EQ(run(QStringLiteral("Pop\\*")), BankCheck::RunOutcome::AllPassed);
    EXPECT_EQ(logFile(), QByteArray());
}

TEST_F(BankCheckRunTest, FindsABankWhateverTheCaseOfItsExtension)
{
    QFile::rename(path("Bank/Pop/Good.S917.RGT"), path("Bank/Pop/Good.S917.rgt"));
    EXPECT_EQ(run(QStringLiteral("Pop\\*")), BankCheck::RunOutcome::AllPassed);
    EXPECT_TRUE(view.alerts.isEmpty());
}

TEST_F(BankCheckRunTest, AnUnsetOrUnwritableDbFolderStopsTheRun)
{
    settings.setup.dbFolder = QStringLiteral(">>");
    EXPECT_EQ(run(QStringLiteral("*")), BankCheck::RunOutcome::Stopped);
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2246:")});

    view.alerts.clear();
    settings.setup.dbFolder = path("Nowhere");
    EXPECT_EQ(run(QStringLiteral("*")), BankCheck::RunOutcome::Stopped);
    EXPECT_EQ(view.alerts, QStringList{QStringLiteral("2247:") + QDir::toNativeSeparators(path("Nowhere"))});
    EXPECT_TRUE(view.current.isEmpty());
}

// A row whose names the table had to cut leads the check to the real bank,
// which is checked once, not reported as a file that cannot be opened.
TEST_F(BankCheckTest, ARowWithCutNamesIsCheckedAtItsRealBank)
{
    const QByteArray folder = "Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e";
    const QByteArray file = "Rote Rosen, rote Lippen, roter Wein & Medley Zugaben\xE2\x80\xA6.RGT";
    brenkolt::test::SongTableBuilder b;
    b.bank(folder, file, {"Song"});
    open(b);
    const QString real = path(QStringLiteral("Bank/") + QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(file));
    QDir().mkpath(QFileInfo(real).path());
    QByteArray bad = tyros();
    bank::writeFileLengthField(bad, 5);
    writeFileBytes(real, bad);
    BankCheck checker(settings, view);
    EXPECT_EQ(checker.CheckBankFiles(regs(), QStringLiteral("*"), false), BankCheck::RunOutcome::Failed);
    EXPECT_TRUE(view.alerts.isEmpty()) << qPrintable(view.alerts.join('\n'));
    EXPECT_EQ(view.analysed, QStringList{QDir::toNativeSeparators(real)});
    ASSERT_FALSE(checker.logLines().isEmpty());
    EXPECT_EQ(checker.logLines().first(), QDir::toNativeSeparators(real) + QStringLiteral(" (Tyros 1)"));
}

// A bank whose only fault no repair mends is not offered for repair.
TEST_F(BankCheckRunTest, OnlyBanksARepairWouldChangeCountAsRepairable)
{
    BankBuilder b = BankBuilder::tyros();
    b.memory({bankTextItem(5, "A.mid"), bankNameItem("Late")});
    for (int m = 2; m <= 8; ++m)
        b.memory(bankNameItem("M"));
    const QByteArray unordered = b.build();
    writeFileBytes(path("Bank/Rock/Bad.S917.RGT"), unordered);
    BankCheck checker(settings, view);
    EXPECT_EQ(checker.CheckBankFiles(regs(), QStringLiteral("Rock\\*"), false), BankCheck::RunOutcome::Failed);
    EXPECT_TRUE(checker.logLines().last().endsWith(QStringLiteral("no correction.")));
    EXPECT_TRUE(checker.repairableBanks().isEmpty());

    QByteArray bad = tyros();
    bank::writeFileLengthField(bad, 5);
    writeFileBytes(path("Bank/Rock/Fine.S917.RGT"), bad);
    EXPECT_EQ(checker.CheckBankFiles(regs(), QStringLiteral("Rock\\*"), false), BankCheck::RunOutcome::Failed);
    EXPECT_EQ(checker.repairableBanks(), QStringList{QDir::toNativeSeparators(path("Bank/Rock/Fine.S917.RGT"))});
    EXPECT_EQ(readFileBytes(path("Bank/Rock/Bad.S917.RGT")), unordered);
}

TEST_F(BankCheckRunTest, ARepairRunWritesTheBadBanks)
{
    BankCheck checker(settings, view);
    checker.RepairBanks = true;
    EXPECT_EQ(checker.CheckBankFiles(regs(), QStringLiteral("*"), false), BankCheck::RunOutcome::Failed);
    EXPECT_TRUE(checker.repairsMade());
    EXPECT_EQ(readFileBytes(path("Bank/Rock/Bad.S917.RGT")), tyros());
    checker.RepairBanks = false;
    EXPECT_EQ(checker.CheckBankFiles(regs(), QStringLiteral("*"), false), BankCheck::RunOutcome::AllPassed);
}

} // namespace
} // namespace brenkolt::songdb::test
