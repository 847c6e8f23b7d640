// The bank analyser on old- and new-format banks built in code: the lists'
// lines, the per-memory tables, the memory filter, the model alerts and the
// missing file.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "bank/registration_panels.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;

// Any value other than silver would do here: the colour checks only need to tell the configured
// list colour from the one that marks an unsupported list.
constexpr quint32 kStyleColour = 0xFFD5AE;
// The colour a list takes when the bank's model does not support it. A user's own list colour must
// never equal it, which ViewAndColourSettings checks.
constexpr quint32 kSilver = 0xC0C0C0;

// Spells item bytes as digit pairs. Adjacent literals are joined before the call, so a long item
// can be split to set one byte apart, as with the 48 that ends item 10. Text appended with +
// follows the decoded bytes as it is.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Builds the catalogues on first use and shares them between all tests. Being static, they outlive
// each fixture, so the analyser can go on using them for its whole life.
const Catalogues& catalogues()
{
    static const Catalogues c = Catalogues::builtIn();
    return c;
}

// An old-format bank with two filled memories and six empty ones. The expected values of several
// tests are read straight from these bytes, so a changed digit here shifts results in tests
// further down. Many tests also analyse it first, to have a filled state that the next run must
// clear, keep or replace.
QByteArray tyrosBank()
{
    BankBuilder b = BankBuilder::tyros();
    // Memory 1 names a style twice: by number in the first two bytes of item 7 (003c, 8BeatBallad)
    // and by path in item 9. Both become lines, the numbered one first. The text link holds the
    // single byte FC, which is no valid UTF-8 and so must come out as the Windows-1252 letter.
    b.memory({bankNameItem("Song One"),
              bankTextItem(5, "D:/MIDI/Rock/abc.mid"),
              bankItem(7, hex("003c7f0000003637010901000000000101")),
              bankItem(8, hex("640000")),
              bankTextItem(9, "E:/STYLE/Pop/Cool.sty"),
              bankItem(10, hex("007f7f00000000000000" "48")),
              bankItem(11, hex("7f000000000064007f")),
              bankItem(13, hex("7f000000000000")),
              bankItem(19, hex("00000001000050007f")),
              bankItem(28, hex("0000000000")),
              bankItem(30, hex("007f00000000000000000000" "02")),
              bankItem(36, hex("0000500000000000")),
              bankItem(38, hex("7f0000")),
              bankItem(41, hex("0000012c0078")),
              bankTextItem(57, "D:/TEXT/Lyrics/s\xfcng.txt"),
              bankTextItem(58, "D:/AUDIO/x.wav"),
              bankItem(65, hex("460000000500")),
              bankTextItem(68, "D:/VOICE/My/left.vrm"),
              bankItem(71, hex("4700000006")),
              bankItem(78, hex("7f"))});
    // Item 7 starts with ffff, which means no style, so this memory adds no style line. Its other
    // bytes still count: byte 6 is 0x30 for the first split point and byte 8 gives fingering type
    // 2.
    b.memory({bankNameItem("Two"), bankTextItem(5, "D:/MIDI/x.mid"),
              bankItem(7, hex("ffff0110000030310208000100000000" "00")), bankItem(28, hex("0000000000"))});
    // Memories 3 to 8 carry no items. They must stay unmarked in AnalyzedMemories, and memory 3
    // shows what the tables hold for an empty memory.
    for (int i = 3; i <= 8; ++i)
        b.memory();
    return b.build();
}

// A new-format bank with two memories that differ in their song. Memory 1 links a song without an
// extension, once in item 100 and once in item 101, so it appears in both the MIDI and the audio
// list. Memory 2 links a .mid file, which moves the source of its volume and tempo to items 4 and
// 41.
QByteArray genosBank()
{
    return BankBuilder::genos()
        .memory({bankNameItem("Genos Song"),
                 bankItem(4, hex("6400") + "D:/MIDI/a.mid"),
                 bankItem(7, hex("01077f0000003637010901000000000101")),
                 bankItem(36, hex("000050000000000000000000000000000000" "0000")),
                 bankItem(41, hex("0000010a0082")),
                 bankTextItem(100, "D:/SONG/New Song"),
                 bankTextItem(101, "D:/SONG/New Song"),
                 bankItem(102, hex("5a000100040000000000500000006400")),
                 bankTextItem(120, "D:/LOOPER/x.clp"),
                 bankTextItem(219, "D:/MIDISET/y.mst")})
        .memory({bankNameItem("Hit"),
                 bankItem(4, hex("4d0000")),
                 bankItem(41, hex("000000780078")),
                 bankTextItem(100, "D:/SONG/h\xc3\xa9t.mid"),
                 bankItem(102, hex("32000000000000000000000000000000"))})
        .build();
}

// Runs the analyser against a private set of folders. The bank itself goes into the base class's
// m_dir, while the linked files live in m_home, so a bank file can never be mistaken for a link's
// target. One analyser serves the whole test, which lets a test check what a second run resets and
// what it leaves alone.
class Analyzer : public test::BankFiles {
protected:
    Analyzer() : m_analyzer(catalogues())
    {
        // The folders have to exist before their paths are handed over, and m_home is ready by now
        // because members are constructed before this body runs.
        settings.MidiFolder = folder(QStringLiteral("midi"));
        settings.AudioFolder = folder(QStringLiteral("audio"));
        settings.StyleFolder = folder(QStringLiteral("style"));
        settings.MultiPadFolder = folder(QStringLiteral("mpad"));
        settings.TextFolder = folder(QStringLiteral("text"));
        // Unlike the link folders, the program folder is given with a trailing slash. The built-in
        // styles and pads are looked up below it, in WorkSt.
        settings.ProgramDir = m_home.path() + QLatin1Char('/');
        settings.ColorStyleWindow = kStyleColour;
    }

    QString folder(const QString& name) const
    {
        QDir(m_home.path()).mkpath(name);
        return m_home.filePath(name);
    }
    // Puts a one-byte file where a link should lead. Only its presence matters to LinkFileFound,
    // not what it holds. The parent folders are made first, so a test can name a nested path
    // directly.
    void touch(const QString& relative) const
    {
        const QString file = m_home.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        test::writeFileBytes(file, "x");
    }
    // Memory 0 analyses the whole bank, any other number limits the run to that memory. Each call
    // writes to the same default file name, so a later bank takes the place of the earlier one.
    AnalysisRun analyze(const QByteArray& bank, int memory = 0)
    {
        return m_analyzer.AnalyzeBankFile(put(bank), memory, settings);
    }
    // Returns a reference into the analyser, not a snapshot: a reference taken before a second
    // analyze() shows the second run's results. OldFormatBankPerMemoryTables depends on this.
    const BankAnalysis& state() const { return m_analyzer.state(); }
    const AnalysisLists& lists() const { return m_analyzer.state().lists; }

    QTemporaryDir m_home;
    AnalyzerSettings settings;
    BankAnalyzer m_analyzer;
};

TEST_F(Analyzer, OldFormatBankListsAndFound)
{
    // The link reads D:/MIDI/Rock/abc.mid, so it is found only if letter case is ignored and the
    // configured MIDI folder stands for the link's D:/MIDI. NewFormatBank covers the other
    // placement, with the link's first folder kept below the configured one.
    touch(QStringLiteral("midi/rock/ABC.MID"));
    touch(QStringLiteral("style/Pop/Cool.sty"));
    // Styles and pads known only by number have no path in the bank. They are found by their
    // catalogue name below WorkSt, here in the subfolder Ballads.
    touch(QStringLiteral("WorkSt/Style/Ballads/8BeatBallad.sty"));
    touch(QStringLiteral("WorkSt/Mpad/HipHop2.pd2"));

    const AnalysisRun run = analyze(tyrosBank());

    EXPECT_TRUE(run.ran);
    EXPECT_TRUE(run.message.isEmpty());
    EXPECT_TRUE(run.scanCompleted);
    EXPECT_EQ(lists().midiLinks, (QStringList{"1 D:/MIDI/Rock/abc.mid", "2 D:/MIDI/x.mid"}));
    EXPECT_EQ(lists().styleLinks, (QStringList{"1 8BeatBallad [Ballad]", "1 E:/STYLE/Pop/Cool.sty "}));
    // The Tyros 1 has no audio list: its colour is silver and item 58 adds nothing.
    EXPECT_EQ(lists().audioLinks, QStringList());
    EXPECT_EQ(lists().textLinks, QStringList{QStringLiteral("1 D:/TEXT/Lyrics/s\u00fcng.txt")});
    EXPECT_EQ(lists().multiPadLinks, QStringList{"1 HipHop2 (alink)"});
    // The character after the memory number tells whether the part is on: a space for the left
    // voice, whose item 19 starts with 00, and a star for right voice 1, whose item 11 starts with
    // 7f.
    EXPECT_EQ(lists().voicesLeft, QStringList{"1 User:(D:left.vrm)"});
    EXPECT_EQ(lists().voicesRight1, QStringList{"1*GrandPiano [Gm&XgPiano]"});
    for (const QStringList* l : {&lists().voicesRight2, &lists().voicesRight3, &lists().chordLooperLinks, &lists().midiSettingLinks})
        EXPECT_TRUE(l->isEmpty());

    EXPECT_TRUE(state().LinkFileFound(1, 1));
    EXPECT_FALSE(state().LinkFileFound(1, 2));
    EXPECT_TRUE(state().LinkFileFound(3, 1));
    EXPECT_TRUE(state().LinkFileFound(3, 2));
    EXPECT_TRUE(state().LinkFileFound(4, 1));
    EXPECT_FALSE(state().LinkFileFound(5, 1));
    // The MIDI list has only two lines, so a line number past its end must give false.
    EXPECT_FALSE(state().LinkFileFound(1, 11));

    EXPECT_EQ(state().BankModelName, QStringLiteral("Tyros 1"));
    EXPECT_EQ(state().LookupModelName, QStringLiteral("Tyros 1"));
    EXPECT_EQ(run.memoryGroupCaption, QStringLiteral("Memory Tyros 1"));
    EXPECT_EQ(run.midiListCaption, QStringLiteral("External MIDI file"));
    EXPECT_EQ(run.audioListCaption, QStringLiteral("External audio file"));
    EXPECT_EQ(state().savedAudioListCaption, QStringLiteral("External audio not available"));
    EXPECT_EQ(run.midiListColour, kStyleColour);
    EXPECT_EQ(run.audioListColour, kSilver);
    EXPECT_EQ(state().SavedAudioListColor, kSilver);
    EXPECT_EQ(run.extensionEnabled, false);
    EXPECT_TRUE(run.hideSideList);
    // The style window colour is handed back only when the analyser had to change it. An empty
    // value means the configured colour stands.
    EXPECT_FALSE(run.ColorStyleWindow.has_value());
}

// Memory 10's lines carry two digits before the part mark; a user voice keeps
// both, so the line still names its memory when clicked.
TEST_F(Analyzer, AUserVoiceOfMemoryTenKeepsItsNumberAndMark)
{
    // Nine empty memories push the filled one to number 10, the first with two digits. Item 19
    // starts with 7F, so the mark is a star and the line begins with "10*", leaving no blank
    // between number and voice.
    BankBuilder bank = BankBuilder::genos().withTagBlock();
    for (int m = 1; m < 10; ++m)
        bank.memory();
    bank.memory({bankNameItem("Ten"), bankItem(19, QByteArray::fromHex("7F636363000064000000")),
                 bankTextItem(68, "D:/Voices/left.vrm")});
    analyze(bank.build());
    EXPECT_EQ(lists().voicesLeft, QStringList{"10*User:(D:left.vrm)"});
    EXPECT_EQ(memoryOfListLine(lists().voicesLeft.value(0)), 10);
}

TEST_F(Analyzer, OldFormatBankPerMemoryTables)
{
    analyze(tyrosBank());
    const BankAnalysis& s = state();
    // Memories count from 1, so index 0 stays false. Comparing the whole array also proves that
    // none of the empty memories 3 to 8 was marked.
    std::array<bool, 13> marked{};
    marked[1] = marked[2] = true;
    EXPECT_EQ(s.AnalyzedMemories, marked);

    EXPECT_EQ(s.MemoryAcmpState[1], 0x7F);
    EXPECT_EQ(s.MemoryAcmpState[2], 1);
    EXPECT_EQ(s.MemoryAcmpState[3], 1);
    // One row per property, one column per memory from 1 to 3. The first row follows byte 3 of
    // item 7: 00 gives Intro_1 and 10 gives Fill-In-A. The second follows byte 9: 09 gives Main_B
    // and 08 gives Main_A. The empty third memory leaves blank texts.
    const std::array<std::array<const char*, 3>, 5> styleTable = {{{"Intro_1", "Fill-In-A", ""},
                                                                   {"Main_B", "Main_A", ""},
                                                                   {"On", "Off", ""},
                                                                   {"120", "", ""},
                                                                   {"Off", "On", ""}}};
    for (size_t row = 0; row < 5; ++row) {
        for (size_t m = 1; m <= 3; ++m)
            EXPECT_EQ(s.MemoryStyleTable[row][m], QString::fromLatin1(styleTable[row][m - 1])) << row << "/" << m;
    }
    // The first two split points are bytes 6 and 7 of item 7, 0x36 = 54 and 0x37 = 55. The third
    // is the last byte of item 10, 0x48 = 72.
    EXPECT_EQ(s.MemorySplitPoints[0][1], 54);
    EXPECT_EQ(s.MemorySplitPoints[1][1], 55);
    EXPECT_EQ(s.MemorySplitPoints[2][1], 72);
    EXPECT_EQ(s.MemorySplitPoints[0][2], 0x30);
    EXPECT_EQ(s.MemoryFingeringType[1], 1);
    EXPECT_EQ(s.MemoryFingeringType[2], 2);
    EXPECT_EQ(s.MemoryBassFlags[0][1], 1);
    EXPECT_EQ(s.MemoryBassFlags[1][1], 1);

    // Row 6 tells two candidates apart: on this model it is 0x47 = 71 from item 71, not 0x46 = 70
    // from item 65.
    const std::array<int, 9> bytes = {80, 100, 0, 0, 0, 100, 71, 80, 0};
    for (size_t row = 0; row < 9; ++row)
        EXPECT_EQ(s.MemoryByteParams[row][1], bytes[row]) << "byte row " << row;
    // Each row holds four values, one per part, so a value that slipped to a neighbouring part
    // fails the comparison even where the row's total stays the same.
    const std::array<PartBytes, 6> parts = {{{127, 0, 0, 0},
                                             {127, 127, 127, 127},
                                             {127, 127, 127, 127},
                                             {127, 0, 0, 127},
                                             {127, 0, 0, 0},
                                             {0, 0, 0, 0}}};
    for (size_t row = 0; row < 6; ++row)
        EXPECT_EQ(s.MemoryPartParams[row][1], parts[row]) << "part row " << row;

    // Old-format banks count the tempo's high bit as 255.
    EXPECT_EQ(s.MemorySongTempo[0][1], 299);
    // Item 41 holds 01 2c for the song tempo, so the 299 above is 255 + 44 and not 300. The last
    // value, 6, is the final byte of item 71; item 65 would have given 5.
    EXPECT_EQ(s.MemorySongTempo[1][1], 0);
    EXPECT_EQ(s.MemorySongTempo[2][1], 6);
    EXPECT_EQ(s.MemoryPartOnFlags[0][1], QLatin1Char(' '));
    EXPECT_EQ(s.MemoryPartOnFlags[1][1], QLatin1Char('*'));
    EXPECT_EQ(s.MemoryPartOnFlags[1][2], QLatin1Char(' '));
    EXPECT_EQ(s.MemoryEnsembleState[1], 0x7F);
    EXPECT_EQ(s.MemoryPartItemCount[1], (PartBytes{0, 0, 1, 0}));

    // A second analysis of the same bank starts from the reset state.
    analyze(tyrosBank());
    // The count grows while items are scanned, so it would read 2 here if the first run's value
    // had been carried over. The list size guards against doubled lines in the same way.
    EXPECT_EQ(s.MemoryPartItemCount[1], (PartBytes{0, 0, 1, 0}));
    EXPECT_EQ(s.lists.midiLinks.size(), 2);
}

TEST_F(Analyzer, NewFormatBank)
{
    // Both files keep the link's own first folder below the MIDI folder: D:/MIDI/a.mid is looked
    // for as midi/MIDI/a.mid. The path of that file stands in item 4, although its list line only
    // reads "1 Midi".
    touch(QStringLiteral("midi/MIDI/a.mid"));
    touch(QString::fromUtf8("midi/SONG/h\xc3\xa9t.mid"));

    const AnalysisRun run = analyze(genosBank());

    EXPECT_TRUE(run.message.isEmpty());
    // An extensionless song is shown with the kind of file it leads to: "(.MID)" in the Song A
    // list and ">> .MID" in the Song B list.
    EXPECT_EQ(lists().midiLinks, (QStringList{QStringLiteral("1 Midi"), QStringLiteral("1 D:/SONG/New Song (.MID)"),
                                             QStringLiteral("2 D:/SONG/h\u00e9t.mid")}));
    EXPECT_EQ(lists().audioLinks, QStringList{"1 D:/SONG/New Song  >> .MID"});
    EXPECT_EQ(lists().styleLinks, QStringList{"1 TopChartCountry [Country]"});
    EXPECT_EQ(lists().multiPadLinks, QStringList{"1 PowerKit1 [Legacy/Drum] "});
    EXPECT_EQ(lists().chordLooperLinks, QStringList{"1 D:/LOOPER/x.clp"});
    EXPECT_EQ(lists().midiSettingLinks, QStringList{"1 D:/MIDISET/y.mst"});
    EXPECT_TRUE(state().LinkFileFound(1, 1));
    EXPECT_FALSE(state().LinkFileFound(1, 2));
    EXPECT_TRUE(state().LinkFileFound(1, 3));

    const BankAnalysis& s = state();
    EXPECT_EQ(s.MemoryStyleTable[3][1], QStringLiteral("130"));
    // Memory 1 takes its song values from item 102: volume A is 0x5a = 90, volume B is 0x50 = 80,
    // tempo A is 1 * 256 + 4 = 260 and tempo B is 0x64 = 100.
    EXPECT_EQ(s.MemoryByteParams[4][1], 90);
    EXPECT_EQ(s.MemoryByteParams[6][1], 80);
    EXPECT_EQ(s.MemoryByteParams[7][1], 0x50);
    // Song A of memory 2 is a MIDI file: its volume comes from item 4 and,
    // on a Genos bank, its tempo from item 41.
    EXPECT_EQ(s.MemoryByteParams[4][2], 77);
    // Item 41 of memory 1 does hold 01 0a, but its Song A is not a .mid link, so the MIDI tempo
    // stays 0. Memory 2 has such a link and gets 0x78 = 120.
    EXPECT_EQ(s.MemorySongTempo[0][1], 0);
    EXPECT_EQ(s.MemorySongTempo[1][1], 260);
    EXPECT_EQ(s.MemorySongTempo[2][1], 100);
    EXPECT_EQ(s.MemorySongTempo[0][2], 120);

    EXPECT_EQ(run.memoryGroupCaption, QStringLiteral("Memory Genos 1"));
    EXPECT_EQ(run.midiListCaption, QStringLiteral("Song A"));
    EXPECT_EQ(run.audioListCaption, QStringLiteral("Song B"));
    EXPECT_EQ(run.extensionEnabled, true);
    EXPECT_TRUE(run.hideSideList);
}

// A link text is read by its own bytes: UTF-8 where it decodes as UTF-8 (also
// without an umlaut), Windows-1252 otherwise, whatever the bank's model.
TEST_F(Analyzer, LinkTextsAreReadByTheirOwnEncoding)
{
    struct Case {
        BankBuilder builder;
        quint8 songItem; // the old banks' MIDI item, the new banks' song
        QByteArray link;
    };
    // All four cases must end in this one text. In the Windows-1252 versions, 92 is a lone
    // continuation byte and E9 is followed by a full stop, so neither decodes as UTF-8 and the
    // fallback applies.
    const QString shown = QStringLiteral("1 D:/MIDI/Rock \u2019n\u2019 Roll & Caf\u00E9.mid");
    const Case cases[] = {
        {BankBuilder::tyros(), 5, "D:/MIDI/Rock \xE2\x80\x99n\xE2\x80\x99 Roll & Caf\xC3\xA9.mid"},
        {BankBuilder::tyros(), 5, "D:/MIDI/Rock \x92n\x92 Roll & Caf\xE9.mid"},
        {BankBuilder::genos(), 100, "D:/MIDI/Rock \xE2\x80\x99n\xE2\x80\x99 Roll & Caf\xC3\xA9.mid"},
        {BankBuilder::genos(), 100, "D:/MIDI/Rock \x92n\x92 Roll & Caf\xE9.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toHex(' ').constData());
        BankBuilder b = c.builder;
        b.memory({bankNameItem("Song"), bankTextItem(c.songItem, c.link)});
        analyze(b.build());
        EXPECT_EQ(lists().midiLinks, QStringList{shown});
    }
}

// Bytes that decode as UTF-8 to letters Windows-1252 lacks are the ANSI they
// were written as in a bank whose model keeps Windows-1252 ("CAFÉ’S" is
// C9 92, not "ɒ"), and UTF-8 in a bank that keeps UTF-8.
TEST_F(Analyzer, ABanksCodePageWeighsTextsThatDecodeEitherWay)
{
    // Both pairs are valid UTF-8, so decoding alone cannot settle the matter. C9 92 gives 9 * 64 +
    // 18 = 594, which is U+0252, and C9 85 gives 581, U+0245. In Windows-1252 the same bytes are
    // an accented E followed by an apostrophe or an ellipsis.
    const QByteArray link = "D:/MIDI/CAF\xC9\x92S & OL\xC9\x85.mid";
    struct Case {
        BankBuilder builder;
        quint8 songItem;
        QString shown;
    };
    const Case cases[] = {
        {BankBuilder::tyros(), 5, QStringLiteral("1 D:/MIDI/CAF\u00C9\u2019S & OL\u00C9\u2026.mid")},
        {BankBuilder::genos(), 100, QStringLiteral("1 D:/MIDI/CAF\u0252S & OL\u0245.mid")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.songItem);
        BankBuilder b = c.builder;
        b.memory({bankNameItem("Song"), bankTextItem(c.songItem, link)});
        analyze(b.build());
        EXPECT_EQ(lists().midiLinks, QStringList{c.shown});
    }
}

TEST_F(Analyzer, TempoAndSongVolumesFollowTheBankFormat)
{
    // Every possible source holds a different number, so each result betrays the item it came
    // from: volumes 40 (item 4), 65 (item 65), 71 (item 71), 60 and 61 (item 102), and closing
    // tempo bytes 7, 8 and 9 from items 65, 71 and 102.
    const QList<QByteArray> items = {bankNameItem("T"),
                                     bankItem(4, hex("280000")),
                                     bankItem(41, hex("0000012c0000")),
                                     bankItem(65, hex("410000000700")),
                                     bankItem(71, hex("4700000008")),
                                     bankItem(102, hex("3c000100020000000000" "3d0000000900"))};
    struct Case {
        BankBuilder builder;
        int row4, row6, tempo0, tempo1, tempo2;
    };
    // Four models, four mixes of sources. Code 172 reads its songs from item 102 yet still fills
    // the MIDI tempo from item 41, while Genos leaves that at 0 because no .mid song is linked.
    // Apart from Tyros, the high byte counts 256, so 01 2c is 300.
    const QList<Case> cases = {
        {BankBuilder::tyros(), 40, 71, 299, 0, 8},
        {BankBuilder(0, 172).withTagBlock(), 60, 61, 300, 258, 9},
        {BankBuilder(0, 177).withTagBlock(), 40, 65, 300, 0, 7},
        {BankBuilder::genos(), 60, 61, 0, 258, 9},
    };
    for (const Case& c : cases) {
        // Adding a memory changes the builder, so the const case is copied first.
        Case copy = c;
        analyze(copy.builder.memory(items).build());
        const BankAnalysis& s = state();
        SCOPED_TRACE(s.BankModelName.toStdString());
        EXPECT_EQ(s.MemoryByteParams[4][1], c.row4);
        EXPECT_EQ(s.MemoryByteParams[6][1], c.row6);
        EXPECT_EQ(s.MemorySongTempo[0][1], c.tempo0);
        EXPECT_EQ(s.MemorySongTempo[1][1], c.tempo1);
        EXPECT_EQ(s.MemorySongTempo[2][1], c.tempo2);
    }
}

TEST_F(Analyzer, MemoryFilterLimitsListsMarksAndTheTempoText)
{
    BankBuilder b = BankBuilder::tyros();
    for (char n = '1'; n <= '3'; ++n) {
        // The three memories differ only in what the loop digit feeds: the name, the link, byte 3
        // of item 7 (Intro_1 to Intro_3) and the style tempo in item 41 (10, 20, 30). QByteArray
        // has to wrap the first literal, since adding a char to a plain literal would move the
        // pointer instead of joining text.
        b.memory({bankNameItem(QByteArray("M") + n), bankTextItem(5, QByteArray("D:/MIDI/m") + n + ".mid"),
                  bankItem(7, hex("003c7f") + char(n - '1') + hex("0000363701090100000000" "0101")),
                  bankItem(11, hex("7f000000000064007f")), bankItem(28, hex("0000000000")),
                  bankItem(41, hex("00000000") + char(0) + char((n - '0') * 10))});
    }
    analyze(b.build(), 2);

    EXPECT_EQ(lists().midiLinks, QStringList{"2 D:/MIDI/m2.mid"});
    EXPECT_EQ(lists().styleLinks, QStringList{"2 8BeatBallad [Ballad]"});
    EXPECT_EQ(lists().voicesRight1, QStringList{"2*GrandPiano [Gm&XgPiano]"});
    const BankAnalysis& s = state();
    EXPECT_FALSE(s.AnalyzedMemories[1]);
    EXPECT_TRUE(s.AnalyzedMemories[2]);
    EXPECT_FALSE(s.AnalyzedMemories[3]);
    // Right voice 1 is on in all three memories, so the blank for memory 1 comes from the filter
    // and not from the bank. The tempo text below is blank for the same reason.
    EXPECT_EQ(s.MemoryPartOnFlags[1][1], QLatin1Char(' '));
    EXPECT_EQ(s.MemoryPartOnFlags[1][2], QLatin1Char('*'));
    EXPECT_EQ(s.MemoryStyleTable[3][1], QString());
    EXPECT_EQ(s.MemoryStyleTable[3][2], QStringLiteral("20"));
    // The other tables hold every memory.
    EXPECT_EQ(s.MemoryStyleTable[0][1], QStringLiteral("Intro_1"));
    EXPECT_EQ(s.MemoryStyleTable[0][3], QStringLiteral("Intro_3"));
    EXPECT_EQ(s.MemoryByteParams[1][3], 100);
}

TEST_F(Analyzer, ModelsWithoutACatalogueColumnRaiseTheAlertAndListNothing)
{
    struct Case {
        quint8 variant, code;
        QString name;
        std::optional<QString> midiCaption;
        std::optional<quint32> colour;
    };
    // Two models are listed as unsupported, with silver as their colour. PSR-3000 raises the same
    // alert but keeps the normal caption and colour. For the last two codes the run sets neither,
    // and an empty optional tells the caller so.
    const QList<Case> cases = {
        {0, 12, QStringLiteral("PSR-670"), QStringLiteral("unsupported"), kSilver},
        {0, 163, QStringLiteral("CVP-609"), QStringLiteral("unsupported"), kSilver},
        {0, 32, QStringLiteral("PSR-3000"), QStringLiteral("External MIDI file"), kStyleColour},
        {0, 193, QString(), std::nullopt, std::nullopt},
        {0, 5, QStringLiteral("unknown"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Fills the lists before each case. Without this, the later check for empty lists would
        // pass even if the alert path never cleared them.
        analyze(tyrosBank());
        ASSERT_FALSE(lists().midiLinks.isEmpty());
        const AnalysisRun run =
            analyze(BankBuilder(c.variant, c.code).memory({bankNameItem("X"), bankTextItem(5, "D:/a.mid")}).build());
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(run.message.key, QStringLiteral("2281"));
        EXPECT_EQ(run.message.p1, c.name);
        EXPECT_EQ(run.message.kind, foundation::UserMessage::Kind::Alert);
        EXPECT_EQ(state().BankModelName, c.name);
        EXPECT_TRUE(lists().midiLinks.isEmpty());
        EXPECT_EQ(run.midiListCaption, c.midiCaption);
        EXPECT_EQ(run.midiListColour, c.colour);
        EXPECT_FALSE(run.memoryGroupCaption.has_value());
        EXPECT_FALSE(run.scanCompleted);
    }
}

TEST_F(Analyzer, MissingFileGivesATimedNoteAndEmptyLists)
{
    analyze(tyrosBank());
    const QString missing = path(QStringLiteral("GONE.RGT"));
    // Calls the analyser directly, because analyze() would create the file first. path() only
    // forms a name.
    const AnalysisRun run = m_analyzer.AnalyzeBankFile(missing, 0, settings);
    EXPECT_EQ(run.message.key, QStringLiteral("2382"));
    EXPECT_EQ(run.message.p1, missing);
    EXPECT_EQ(run.message.kind, foundation::UserMessage::Kind::TimedNote);
    EXPECT_EQ(run.timedMs, 2000);
    EXPECT_TRUE(lists().midiLinks.isEmpty());
    EXPECT_FALSE(state().AnalyzedMemories[1]);
    // The lists and marks are cleared, but the model name of the last bank that was read stays.
    EXPECT_EQ(state().BankModelName, QStringLiteral("Tyros 1"));
}

TEST_F(Analyzer, OldFormatBankWithATenthMemoryStopsThere)
{
    // Ten memories in a format that stops after eight or nine would look alike from the outside,
    // so the tenth carries a link of its own: its absence from the text list shows that the scan
    // ended before it, while the line of memory 1 is kept.
    BankBuilder b = BankBuilder::tyros();
    b.memory({bankNameItem("One"), bankTextItem(57, "D:/T/one.txt")});
    for (int i = 2; i <= 9; ++i)
        b.memory();
    b.memory({bankNameItem("Ten"), bankTextItem(57, "D:/T/ten.txt")});
    const QString file = put(b.build());
    const AnalysisRun run = m_analyzer.AnalyzeBankFile(file, 0, settings);
    EXPECT_EQ(run.message.key, QStringLiteral("2207"));
    EXPECT_EQ(run.message.p1, QStringLiteral("Tyros 1"));
    EXPECT_EQ(run.message.p2, file);
    EXPECT_EQ(run.message.kind, foundation::UserMessage::Kind::Note);
    EXPECT_EQ(lists().textLinks, QStringList{"1 D:/T/one.txt"});
    EXPECT_FALSE(run.scanCompleted);

    // A Genos bank holds ten memories.
    BankBuilder g = BankBuilder::genos();
    for (int i = 1; i <= 9; ++i)
        g.memory();
    g.memory({bankNameItem("Ten"), bankTextItem(57, "D:/T/ten.txt")});
    EXPECT_TRUE(analyze(g.build()).message.isEmpty());
    EXPECT_EQ(lists().textLinks, QStringList{"10 D:/T/ten.txt"});
}

TEST_F(Analyzer, CompactLayoutKeepsTheAnalyserFromRunning)
{
    analyze(tyrosBank());
    // In this layout the file is still read, as sequenceRead shows, but the analysis is left out.
    // The state therefore goes on describing the Tyros bank analysed before, with its two MIDI
    // lines.
    settings.CompactLayout = true;
    const AnalysisRun run = analyze(genosBank());
    EXPECT_FALSE(run.ran);
    EXPECT_TRUE(run.sequenceRead);
    EXPECT_FALSE(run.memoryGroupCaption.has_value());
    EXPECT_EQ(state().BankModelName, QStringLiteral("Tyros 1"));
    EXPECT_EQ(lists().midiLinks.size(), 2);
}

TEST_F(Analyzer, ViewAndColourSettings)
{
    // The voice view changes only the captions on display. Those of the song lists go to the saved
    // captions, so they are at hand when the view changes back.
    settings.VoiceView = true;
    // Picks the one colour the lists reserve. The analyser answers with the nearest shade, C0C0BF,
    // and reports it through run.ColorStyleWindow as well as using it for the list.
    settings.ColorStyleWindow = kSilver;
    const AnalysisRun run = analyze(genosBank());
    EXPECT_EQ(run.midiListCaption, QStringLiteral("Voice Left"));
    EXPECT_EQ(run.audioListCaption, QStringLiteral("Voice right 1"));
    EXPECT_EQ(state().savedMidiListCaption, QStringLiteral("Song A"));
    EXPECT_EQ(state().savedAudioListCaption, QStringLiteral("Song B"));
    // Silver stays the mark of unsupported lists.
    EXPECT_EQ(run.ColorStyleWindow, 0xC0C0BFu);
    EXPECT_EQ(run.midiListColour, 0xC0C0BFu);
    EXPECT_EQ(state().SavedMidiListColor, 0xC0C0BFu);
}

// Files that are no whole bank get a message instead of blank lists, and a
// file above the largest bank is not read at all.
TEST_F(Analyzer, TooSmallCutOrOversizedFilesAreReported)
{
    struct Case {
        QByteArray bytes;
        QString key;
        QString p2;
    };
    // The first three cases are an empty file, ten bytes of filler and a bank that lost its last
    // six bytes; each reports its actual size in p2. The last is a whole bank padded with FF to
    // 400001 bytes, so only its size can be the reason for the refusal.
    const Case cases[] = {
        {QByteArray(), QStringLiteral("2383"), QStringLiteral("0")},
        {QByteArray(10, 'x'), QStringLiteral("2383"), QStringLiteral("10")},
        {tyrosBank().chopped(6), QStringLiteral("2383"), QString::number(tyrosBank().size() - 6)},
        {tyrosBank() + QByteArray(400001 - tyrosBank().size(), char(0xFF)), QStringLiteral("2491"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        const AnalysisRun run = analyze(c.bytes);
        EXPECT_EQ(run.message.key, c.key);
        EXPECT_EQ(run.message.p2, c.p2);
        EXPECT_EQ(run.message.kind, foundation::UserMessage::Kind::Alert);
    }
    // A good bank straight after the refusals must be read normally, so a rejected file leaves
    // nothing behind that blocks the next run.
    EXPECT_TRUE(analyze(tyrosBank()).message.isEmpty());
}

TEST_F(Analyzer, ItemEdgeCases)
{
    const QByteArray pad8 = bankItem(36, hex("0000500000000000"));
    // The leading ffff names no style, but the section bytes remain valid: 18 gives Break and 0b
    // gives Main_D. A memory without a style line can therefore still have entries in the style
    // table.
    const QByteArray noStyle = bankItem(7, hex("ffff7f1800000000000b01000000000000"));
    // Two characters are too short to be a link, so the item is passed over without a list line.
    const QByteArray shortLink = bankTextItem(57, "AB");
    analyze(BankBuilder::tyros().memory({bankNameItem("A"), noStyle, pad8, shortLink}).build());
    EXPECT_EQ(lists().multiPadLinks, QStringList{"1 HipHop2 "});
    EXPECT_TRUE(lists().styleLinks.isEmpty());
    EXPECT_TRUE(lists().textLinks.isEmpty());
    EXPECT_EQ(state().MemoryStyleTable[0][1], QStringLiteral("Break"));
    EXPECT_EQ(state().MemoryStyleTable[1][1], QStringLiteral("Main_D"));
    EXPECT_EQ(state().MemoryStyleTable[2][1], QStringLiteral("On"));

    // On a new-format bank the same item is named by its bytes 8 and 9.
    analyze(BankBuilder::genos().memory({bankNameItem("A"), pad8}).build());
    EXPECT_EQ(lists().multiPadLinks, QStringList{"1 PowerKit1 [Legacy/Drum] "});
}

} // namespace
} // namespace brenkolt::bank
