// The content tool's engine on banks built from the layout: deleting groups,
// neutralising a style, the song items, and the scan with its log.

#include "bank/bank_format.h"
#include "bank/content_engine.h"
#include "bank/content_log.h"
#include "bank/content_selection_run.h"
#include "tests/bank/bank_test_files.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;

// One item of every group a memory can hold, keyed by id.
QMap<int, QByteArray> everyGroupItems()
{
    // The map yields its keys in ascending order, so the joined items lie in a memory in id order
    // however the lines here are arranged.
    QMap<int, QByteArray> items;
    items[1] = bankNameItem("Song");
    items[3] = bankTextItem(3, "SONG.MID");
    items[7] = bankItem(7, QByteArray::fromHex("00120304"));
    items[8] = bankItem(8, QByteArray::fromHex("0102"));
    items[9] = bankTextItem(9, "Ballad");
    items[10] = bankItem(10, QByteArray(20, '\x05'));
    items[11] = bankItem(11, QByteArray::fromHex("00000070"));
    // The items 11 and 19 have the same shape but a different last byte, and they belong to
    // different groups: Voice takes 11, while Style and VoiceLeftOnly take 19.
    items[19] = bankItem(19, QByteArray::fromHex("00000030"));
    items[36] = bankTextItem(36, "PAD.PAD");
    items[38] = bankItem(38, QByteArray::fromHex("01"));
    items[39] = bankItem(39, QByteArray::fromHex("40"));
    items[40] = bankItem(40, QByteArray::fromHex("0000"));
    items[41] = bankItem(41, QByteArray::fromHex("0078"));
    items[42] = bankItem(42, QByteArray::fromHex("03"));
    items[43] = bankItem(43, QByteArray::fromHex("02"));
    items[47] = bankItem(47, QByteArray::fromHex("00"));
    items[57] = bankTextItem(57, "LYRICS.TXT");
    items[58] = bankTextItem(58, "AUDIO.WAV");
    items[59] = bankItem(59, QByteArray::fromHex("0101"));
    items[103] = bankItem(103, QByteArray::fromHex("0a"));
    items[118] = bankItem(118, QByteArray::fromHex("0b"));
    items[119] = bankItem(119, QByteArray::fromHex("0c"));
    items[167] = bankItem(167, QByteArray::fromHex("0d"));
    items[219] = bankTextItem(219, "MIDI SETTING");
    return items;
}

// Joins the items in id order and leaves out the given ids. An empty list gives the full memory,
// so one function builds both the input and the expected bank.
QByteArray itemsWithout(const QMap<int, QByteArray>& items, const QList<int>& removed)
{
    QByteArray bytes;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!removed.contains(it.key()))
            bytes += it.value();
    }
    return bytes;
}

class ContentEngineTest : public test::BankFiles {
protected:
    // beginRun has to come first: it tells the engine the kind of run, the options and the log
    // that ProcessBankFile then works with. The second argument of ProcessBankFile is true for
    // deletions and false for scans, which must not write.
    ContentFileOutcome run(ContentRun kind, const ContentToolOptions& options, const QString& file)
    {
        engine.beginRun(kind, options, log);
        return engine.ProcessBankFile(1, kind == ContentRun::Delete, file);
    }
    // Memory 0 means that the run covers each memory of the bank; any other number limits it to
    // that one.
    ContentFileOutcome deleteGroups(const ContentGroups& groups, const QString& file, int memory = 0)
    {
        ContentToolOptions options;
        options.groups = groups;
        options.targetMemory = memory;
        return run(ContentRun::Delete, options, file);
    }

    ContentEngine engine;
    ContentLogLines log;
};

struct GroupCase {
    ContentBox box;
    QList<int> removed;
    // The name the engine writes to the log, or null for a group whose deletion leaves no log
    // line.
    const char* logName;
};

TEST_F(ContentEngineTest, DeletingAGroupRemovesItsItemsFromEveryMemoryWithEveryLengthRight)
{
    // The log names the group an item belongs to, not the box that was ticked: VoiceLeftOnly
    // removes item 19 and is logged as Style, KeybHarmony removes 167 and is logged as Live
    // Control. The names are compared letter for letter with what the engine writes.
    const QList<GroupCase> cases = {
        {ContentBox::MidiSong, {3}, "MIDI Song"},
        {ContentBox::Style, {7, 8, 9, 19}, "Style"},
        {ContentBox::Voice, {10, 11}, "Voice"},
        {ContentBox::MultiPad, {36}, "Multi Pad"},
        {ContentBox::AudioSong, {58}, "Audio Song"},
        {ContentBox::Harmony, {38}, "Harmony"},
        {ContentBox::Tempo, {41}, "Tempo"},
        {ContentBox::FootPedal, {42}, "Food Pedal"},
        {ContentBox::Text, {57}, "Text"},
        {ContentBox::Slider, {59}, "Slider"},
        {ContentBox::Transpose, {39}, "Transpose"},
        {ContentBox::ScaleTune, {40}, "Scal"},
        {ContentBox::VhMic, {43}, "VH/Mic"},
        {ContentBox::LineOut, {47}, "Line Out"},
        {ContentBox::ChordLooper, {119}, "Chord Looper"},
        {ContentBox::LiveControl, {103, 167}, "Live Control"},
        {ContentBox::AssignButton, {118}, "Assign Button"},
        {ContentBox::MidiSetting, {219}, nullptr},
        {ContentBox::KeybHarmony, {167}, "Live Control"},
        {ContentBox::VoiceLeftOnly, {19}, "Style"},
        {ContentBox::StyleOnly, {7, 8, 9}, "Style"},
    };
    const auto items = everyGroupItems();
    for (const GroupCase& c : cases) {
        // Both memories hold the full set, so a deletion that stops after the first memory, or
        // takes a neighbour's item, shows up in the bytes.
        const QString file = put(BankBuilder::tyros().memory(itemsWithout(items, {})).memory(itemsWithout(items, {})).build());
        // The log belongs to the fixture and would otherwise still hold the lines of the case
        // before.
        log.lines.clear();
        const ContentFileOutcome outcome = deleteGroups({c.box}, file);
        EXPECT_EQ(outcome.saved, BankEdit::Written) << int(c.box);
        EXPECT_TRUE(outcome.messages.isEmpty()) << int(c.box);
        const QByteArray expected = BankBuilder::tyros()
                                        .memory(itemsWithout(items, c.removed))
                                        .memory(itemsWithout(items, c.removed))
                                        .build();
        const QByteArray got = readFileBytes(file);
        EXPECT_EQ(got, expected) << int(c.box);
        EXPECT_EQ(bankLengthErrors(got), QString()) << int(c.box);
        QStringList lines;
        // One line is expected for each memory, however many items went: Style removes four items
        // and LiveControl two, and each is logged once per memory.
        if (c.logName) {
            for (int m : {1, 2})
                lines << QStringLiteral("Deleted: BANK.RGT  Memory:%1   %2").arg(m).arg(QLatin1String(c.logName));
        }
        EXPECT_EQ(log.lines, lines) << int(c.box);
    }
}

TEST_F(ContentEngineTest, TargetMemoryLimitsTheDeletionAndEveryProcessedBankIsSaved)
{
    const auto items = everyGroupItems();
    const QByteArray all = itemsWithout(items, {});
    const QString file = put(BankBuilder::tyros().memory(all).memory(all).memory(all).build());
    // Three equal memories with the middle one as the target show that neither the memory in front
    // nor the one behind is touched.
    deleteGroups({ContentBox::Tempo}, file, 2);
    EXPECT_EQ(readFileBytes(file),
              BankBuilder::tyros().memory(all).memory(itemsWithout(items, {41})).memory(all).build());

    // Nothing of the group in the bank: it is written all the same, unchanged.
    const QByteArray plain = BankBuilder::tyros().memory(itemsWithout(items, {41})).build();
    const QString other = put(plain, QStringLiteral("OTHER.RGT"));
    EXPECT_EQ(deleteGroups({ContentBox::Tempo}, other).saved, BankEdit::Written);
    EXPECT_EQ(readFileBytes(other), plain);
}

TEST_F(ContentEngineTest, ReplaceStyleNeutralisesTheStyleAndAddsAMissingText)
{
    const QByteArray name = bankNameItem("Song");
    const QByteArray tempo = bankItem(41, QByteArray::fromHex("0078"));
    // Memory 1 has a style text in item 9 and memory 2 has none, so the first tests the
    // replacement and the second the insertion.
    const QString file = put(BankBuilder::tyros()
                                 .memory({name, bankItem(7, QByteArray::fromHex("00120304")),
                                          bankItem(8, QByteArray::fromHex("0102")),
                                          bankItem(9, QByteArray::fromHex("5152") + "Ballad"), tempo})
                                 .memory({name, bankItem(7, QByteArray::fromHex("0012")),
                                          bankItem(8, QByteArray::fromHex("0102")), tempo})
                                 .build());
    EXPECT_EQ(deleteGroups({ContentBox::ReplaceStyle}, file).saved, BankEdit::Written);
    // The first two bytes of item 7 become FF FF and the rest, here 03 04, stays. Item 8 is kept.
    // In item 9 the two leading bytes 51 52 stay and the text becomes a single dot, so its data
    // shrinks from 8 bytes to 3. The added item 9 has two zero bytes in front of the dot and goes
    // between the items 8 and 41.
    const QByteArray expected = BankBuilder::tyros()
                                    .memory({name, bankItem(7, QByteArray::fromHex("ffff0304")),
                                             bankItem(8, QByteArray::fromHex("0102")),
                                             bankItem(9, QByteArray::fromHex("5152") + "."), tempo})
                                    .memory({name, bankItem(7, QByteArray::fromHex("ffff")),
                                             bankItem(8, QByteArray::fromHex("0102")),
                                             QByteArray::fromHex("47506d090003000" "02e"), tempo})
                                    .build();
    EXPECT_EQ(readFileBytes(file), expected);
    // Neutralising a style is logged as a deletion, although the style items remain in the memory.
    EXPECT_EQ(log.lines, QStringList({QStringLiteral("Deleted: BANK.RGT  Memory:1   Style"),
                                      QStringLiteral("Deleted: BANK.RGT  Memory:2   Style")}));
}

// One combination of bank model and ticked boxes, with the ids that have to disappear. The name
// appears in the failure message.
struct SongCase {
    const char* name;
    BankBuilder builder;
    ContentGroups boxes;
    QList<int> removed;
};

TEST_F(ContentEngineTest, SongBoxesDeleteTheSongItemsOfTheirOwnKindOfBank)
{
    // 100 an audio song, 101 a MIDI song, 102 the per-song values.
    QMap<int, QByteArray> items;
    // The file extensions matter in the items 100 and 101: a .wav and a .Mid, the latter in mixed
    // case, which must still be taken for a MIDI file.
    items[1] = bankNameItem("Song");
    items[3] = bankTextItem(3, "OLD.MID");
    items[4] = bankItem(4, QByteArray::fromHex("01"));
    items[5] = bankTextItem(5, "OLD2.MID");
    items[100] = bankTextItem(100, "D:/AUDIO/TAKE.wav");
    items[101] = bankTextItem(101, "D:/MIDI/SONG.Mid");
    items[102] = bankItem(102, QByteArray::fromHex("0102"));
    // On a Genos or SX bank the items 3, 4 and 5 go with the Genos/SX MIDI box, and the plain
    // MidiSong box does nothing on the Genos. On a Tyros bank the plain box takes them and the
    // Genos/SX box takes just 101. Item 102 stays as long as 100 or 101 is left, so it goes only
    // in the case with both boxes.
    const QList<SongCase> cases = {
        {"Genos, Genos/SX audio", BankBuilder::genos(), {ContentBox::AudioSongGenosSX}, {100}},
        {"Genos, Genos/SX MIDI", BankBuilder::genos(), {ContentBox::MidiSongGenosSX}, {3, 4, 5, 101}},
        {"Genos, both", BankBuilder::genos(), {ContentBox::MidiSongGenosSX, ContentBox::AudioSongGenosSX},
         {3, 4, 5, 100, 101, 102}},
        {"Genos, Tyros box", BankBuilder::genos(), {ContentBox::MidiSong}, {}},
        {"SX, Genos/SX MIDI", BankBuilder(0, 172), {ContentBox::MidiSongGenosSX}, {3, 4, 5, 101}},
        {"Tyros, Tyros box", BankBuilder::tyros(), {ContentBox::MidiSong}, {3, 4, 5}},
        {"Tyros, Genos/SX MIDI", BankBuilder::tyros(), {ContentBox::MidiSongGenosSX}, {101}},
    };
    for (const SongCase& c : cases) {
        // The case is const and memory() changes the builder it is called on, so each bank starts
        // from a fresh copy.
        const QString file = put(BankBuilder(c.builder).memory(itemsWithout(items, {})).build());
        deleteGroups(c.boxes, file);
        EXPECT_EQ(readFileBytes(file), BankBuilder(c.builder).memory(itemsWithout(items, c.removed)).build())
            << c.name;
    }
}

TEST_F(ContentEngineTest, PerSongValuesGoOnlyWithTheLastSongItem)
{
    // Deleting audio songs where item 100 is a MIDI file keeps 100 and 102.
    const QByteArray name = bankNameItem("Song");
    // What item 100 holds is decided by the extension of its file, not by its id, so the audio box
    // must leave this one alone. As nothing is deleted, the log stays empty too.
    const QByteArray midi100 = bankTextItem(100, "D:/MIDI/A.MID");
    const QByteArray values = bankItem(102, QByteArray::fromHex("0102"));
    const QByteArray kept = BankBuilder::genos().memory({name, midi100, values}).build();
    const QString file = put(kept);
    deleteGroups({ContentBox::AudioSongGenosSX}, file);
    EXPECT_EQ(readFileBytes(file), kept);
    EXPECT_TRUE(log.lines.isEmpty());

    // Audio in 100, MIDI in 101: deleting audio leaves 101 and the values.
    const QByteArray midi101 = bankTextItem(101, "D:/MIDI/B.KAR");
    const QString second = put(BankBuilder::genos()
                                   .memory({name, bankTextItem(100, "D:/A/B.MP3"), midi101, values})
                                   .build(),
                               QStringLiteral("SECOND.RGT"));
    log.lines.clear();
    deleteGroups({ContentBox::AudioSongGenosSX}, second);
    EXPECT_EQ(readFileBytes(second), BankBuilder::genos().memory({name, midi101, values}).build());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("Deleted: SECOND.RGT  Memory:1   Audio Song Genos/SX")});
}

TEST_F(ContentEngineTest, ItemSixtyFiveIsNoAudioSongOnAnSXBank)
{
    const QByteArray name = bankNameItem("Song");
    const QByteArray item65 = bankItem(65, QByteArray::fromHex("0001"));
    // The same item is tried on two models: the SX bank must keep it and log nothing, the Tyros
    // bank loses it as an audio song.
    const QByteArray sx = BankBuilder(0, 172).memory({name, item65}).build();
    const QString sxFile = put(sx);
    deleteGroups({ContentBox::AudioSong}, sxFile);
    EXPECT_EQ(readFileBytes(sxFile), sx);
    EXPECT_TRUE(log.lines.isEmpty());

    const QString tyrosFile = put(BankBuilder::tyros().memory({name, item65}).build(), QStringLiteral("T.RGT"));
    deleteGroups({ContentBox::AudioSong}, tyrosFile);
    EXPECT_EQ(readFileBytes(tyrosFile), BankBuilder::tyros().memory({name}).build());
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("Deleted: T.RGT  Memory:1   Audio Song")});

    ContentToolOptions options;
    // The scan has to agree with the deletion. If it reported an audio song here, the user would
    // be offered a group that a deletion then leaves in place.
    run(ContentRun::Scan, options, sxFile);
    EXPECT_FALSE(engine.foundGroups().has(ContentBox::AudioSong));
}

TEST_F(ContentEngineTest, ScanReturnsExactlyTheGroupsPresentAndWritesNothing)
{
    // Style and multi pad are each spread over several items of this memory, 7, 8, 9 and 19 for
    // the one and 36 and 37 for the other, yet each may give a single log line.
    const QByteArray memory1 = bankNameItem("One") + bankItem(7, QByteArray::fromHex("0012"))
                               + bankItem(8, QByteArray::fromHex("01")) + bankTextItem(9, "Ballad")
                               + bankItem(19, QByteArray::fromHex("00000030")) + bankTextItem(36, "A.PAD")
                               + bankTextItem(37, "B.PAD") + bankItem(41, QByteArray::fromHex("0078"));
    // Item 13 and the per-song values in 102 add no log line of their own to those for voice,
    // audio and MIDI.
    const QByteArray memory2 = bankNameItem("Two") + bankItem(11, QByteArray::fromHex("00000070"))
                               + bankItem(13, QByteArray::fromHex("01")) + bankTextItem(100, "X.WAV")
                               + bankTextItem(101, "Y.MID") + bankItem(102, QByteArray::fromHex("01"));
    const QByteArray bank = BankBuilder::genos().memory(memory1).memory(memory2).memory(bankNameItem("Three")).build();
    const QString file = put(bank);
    const QDateTime before = QFileInfo(file).lastModified();

    ContentToolOptions options;
    const ContentFileOutcome outcome = run(ContentRun::Scan, options, file);
    EXPECT_FALSE(outcome.saveDue);
    EXPECT_EQ(readFileBytes(file), bank);
    // Writing the same bytes again would pass the comparison above, so the file time is checked as
    // well.
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
    // Found groups can outnumber log lines: the voice items also set the import boxes,
    // ImportVoiceLeft in memory 1 and ImportVoiceR1 in memory 2, and these have no line in the
    // log.
    const ContentGroups expected{ContentBox::Style,           ContentBox::MultiPad,         ContentBox::Tempo,
                                 ContentBox::ImportVoiceLeft, ContentBox::Voice,            ContentBox::ImportVoiceR1,
                                 ContentBox::AudioSongGenosSX, ContentBox::MidiSongGenosSX};
    EXPECT_EQ(engine.foundGroups().boxes(), expected.boxes());
    EXPECT_EQ(log.lines, QStringList({
                             QStringLiteral("Found: BANK.RGT  Memory:1   Style"),
                             QStringLiteral("Found: BANK.RGT  Memory:1   Multi Pad"),
                             QStringLiteral("Found: BANK.RGT  Memory:1   Tempo"),
                             QStringLiteral("Found: BANK.RGT  Memory:2   Voice"),
                             QStringLiteral("Found: BANK.RGT  Memory:2   Audio Song Genos/SX"),
                             QStringLiteral("Found: BANK.RGT  Memory:2   MIDI Song Genos/SX"),
                         }));

    // A second bank logs its memories afresh; the same memory of two banks
    // gives one line each.
    const QString copy = put(bank, QStringLiteral("COPY.RGT"));
    log.lines.clear();
    options.targetMemory = 1;
    // A single beginRun serves both files, because what the engine remembers from one bank to the
    // next is under test. The target memory limits a scan just as it limits a deletion.
    engine.beginRun(ContentRun::Scan, options, log);
    engine.ProcessBankFile(1, false, file);
    engine.ProcessBankFile(1, false, copy);
    EXPECT_EQ(log.lines, QStringList({
                             QStringLiteral("Found: BANK.RGT  Memory:1   Style"),
                             QStringLiteral("Found: BANK.RGT  Memory:1   Multi Pad"),
                             QStringLiteral("Found: BANK.RGT  Memory:1   Tempo"),
                             QStringLiteral("Found: COPY.RGT  Memory:1   Style"),
                             QStringLiteral("Found: COPY.RGT  Memory:1   Multi Pad"),
                             QStringLiteral("Found: COPY.RGT  Memory:1   Tempo"),
                         }));
    // No line may equal the one directly in front of it; the same group may come back once another
    // bank's name stands in the line.
    for (qsizetype i = 1; i < log.lines.size(); ++i)
        EXPECT_NE(log.lines[i], log.lines[i - 1]);
}

TEST_F(ContentEngineTest, TheLogFileTakesTheLinesInUtf8AndComparesThemAsWritten)
{
    // Two banks of one name in two folders give equal lines; the second is
    // left out as any repeated line is. A name outside ASCII stays whole.
    const QByteArray tempoOnly = BankBuilder::tyros().memory(bankNameItem("T") + bankItem(41, QByteArray::fromHex("0078"))).build();
    // The folders have to exist before put can place the banks in them.
    QDir(m_dir.path()).mkpath(QStringLiteral("A"));
    QDir(m_dir.path()).mkpath(QStringLiteral("B"));
    const QString first = put(tempoOnly, QStringLiteral("A/Lied \u00e4\u00f6.RGT"));
    const QString second = put(tempoOnly, QStringLiteral("B/Lied \u00e4\u00f6.RGT"));
    // A third bank with another name shows that logging goes on after a line was left out.
    const QString other = put(tempoOnly, QStringLiteral("B/Other.RGT"));

    ContentLogFile file;
    ASSERT_TRUE(file.open(path(QLatin1String(kContentLogName))));
    engine.beginRun(ContentRun::Scan, ContentToolOptions{}, file);
    for (const QString& bank : {first, second, other})
        engine.ProcessBankFile(1, false, bank);
    EXPECT_EQ(engine.LastLogLine(), QStringLiteral("Found: Other.RGT  Memory:1   Tempo"));
    // The log is closed before it is read, so that buffered lines have reached the disk.
    ASSERT_TRUE(file.close());
    // The log names the file without its folder, which is why A and B give the same text. In UTF-8
    // the two umlauts are C3 A4 and C3 B6.
    EXPECT_EQ(readFileBytes(path(QLatin1String(kContentLogName))),
              QByteArray("Found: Lied \xc3\xa4\xc3\xb6.RGT  Memory:1   Tempo\n"
                         "Found: Other.RGT  Memory:1   Tempo\n"));
}

TEST_F(ContentEngineTest, ABufferWithoutEndMarkerIsNeverWritten)
{
    // The tempo item is there to be found, so the refusal comes from the absent end marker and not
    // from a lack of work.
    const QByteArray cut = BankBuilder::tyros().memory(everyGroupItems().value(41) + bankNameItem("A")).withoutEnd().build();
    const QString file = put(cut);
    const ContentFileOutcome outcome = deleteGroups({ContentBox::Tempo}, file);
    EXPECT_EQ(outcome.saved, BankEdit::NoEndMarker);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].key, QStringLiteral("2493"));
    EXPECT_EQ(readFileBytes(file), cut);
    // A bank that could not be saved must not leave lines that claim a deletion.
    EXPECT_EQ(log.lines.filter(QRegularExpression(QStringLiteral("^Deleted: "))), QStringList());

    const QString missing = path(QStringLiteral("MISSING.RGT"));
    const ContentFileOutcome unread = deleteGroups({ContentBox::Tempo}, missing);
    EXPECT_EQ(unread.saved, BankEdit::NotRead);
    ASSERT_EQ(unread.messages.size(), 1);
    EXPECT_EQ(unread.messages[0].key, QStringLiteral("2289"));
    // The failed run must not create the file it could not read.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ContentEngineTest, AChangeThatWouldPassTheLargestBankLeavesTheFileUnchanged)
{
    // Eight memories filled close to 400,000 bytes; the dot text adds nine.
    auto build = [](int lastFill) {
        BankBuilder b = BankBuilder::tyros();
        for (int m = 1; m <= 7; ++m)
            b.memory({bankNameItem("M"), bankItem(57, QByteArray(49000, 'x'))});
        b.memory({bankNameItem("M"), bankItem(7, QByteArray::fromHex("0012")), bankItem(8, QByteArray::fromHex("01")),
                  bankItem(57, QByteArray(lastFill, 'x'))});
        return b.build();
    };
    // An empty filler already has its item header, so each filler byte adds exactly one byte to
    // the bank. The difference to the limit minus 4 is therefore the filler length for a bank 4
    // bytes under the limit.
    const int base = int(build(0).size());
    const QByteArray large = build(int(kMaxBankSize) - 4 - base);
    ASSERT_EQ(large.size(), kMaxBankSize - 4);
    const QString file = put(large);
    // Limited to memory 8, the one with the style. Its new text needs 9 bytes where 4 are free.
    const ContentFileOutcome outcome = deleteGroups({ContentBox::ReplaceStyle}, file, 8);
    EXPECT_EQ(outcome.saved, BankEdit::DoesNotFit);
    ASSERT_EQ(outcome.messages.size(), 1);
    EXPECT_EQ(outcome.messages[0].key, QStringLiteral("2492"));
    EXPECT_EQ(readFileBytes(file), large);
    EXPECT_EQ(log.lines.filter(QRegularExpression(QStringLiteral("^Deleted: "))), QStringList())
        << log.lines.join('\n').toStdString();
    // The value() call gives an empty string for an empty log, where indexing would stop the test
    // program.
    EXPECT_EQ(log.lines.value(log.lines.size() - 1), QStringLiteral("Left unchanged: BANK.RGT"));
}

TEST_F(ContentEngineTest, AFolderRunSkipsForeignAndDeletedBanksButNeverAChosenOne)
{
    for (const char* folder : {"Pop", "_FOREIGN_", "DELETED"})
        QDir(m_dir.path()).mkpath(QLatin1String(folder));
    const QByteArray bank = BankBuilder::tyros().memory(bankNameItem("A")).build();
    // The banks differ in folder and in the case of their extension; the third call below has to
    // find .rgt as well as .RGT, and notes.txt must be in neither folder list.
    const QString pop = put(bank, QStringLiteral("Pop/A.RGT"));
    const QString foreign = put(bank, QStringLiteral("_FOREIGN_/B.rgt"));
    const QString deleted = put(bank, QStringLiteral("DELETED/C.RGT"));
    put("not a bank", QStringLiteral("Pop/notes.txt"));
    EXPECT_EQ(contentBankFiles(m_dir.path(), false), QStringList{pop});
    EXPECT_EQ(contentBankFiles(m_dir.path(), true).size(), 3);
    // A bank named directly is taken even from a folder that a folder run skips. Blanks around the
    // path are removed first.
    EXPECT_EQ(contentBankFiles(foreign, false), QStringList{foreign});
    EXPECT_EQ(contentBankFiles(QStringLiteral(" ") + deleted + QStringLiteral(" "), false), QStringList{deleted});
}

TEST_F(ContentEngineTest, ARunSkipsBanksOfTheLargestSizeAndEndsWithTheLogPath)
{
    // The two files lie on either side of the size test: exactly kMaxBankSize bytes are skipped,
    // one byte less is processed.
    const QString large = put(QByteArray(int(kMaxBankSize), 'x'), QStringLiteral("LARGE.RGT"));
    put(QByteArray(int(kMaxBankSize) - 1, 'x'), QStringLiteral("NEARLY.RGT"));
    ContentSelectionRun run;
    ContentToolOptions options;
    EXPECT_TRUE(run.start(ContentRun::Scan, options, m_dir.path(), false, m_dir.path()).isEmpty());
    ASSERT_EQ(run.files().size(), 2);
    // Index 0 is LARGE.RGT, as the list is expected in name order. The message carries the path,
    // the file's size and the limit, which are the same number here.
    const QList<foundation::UserMessage> skipped = run.processFile(0);
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_EQ(skipped[0].key, QStringLiteral("20204"));
    EXPECT_EQ(skipped[0].p1, QDir::toNativeSeparators(large));
    EXPECT_EQ(skipped[0].p2, QStringLiteral("400000"));
    EXPECT_EQ(skipped[0].p3, QStringLiteral("400000"));
    EXPECT_TRUE(run.processFile(1).isEmpty());
    const QList<foundation::UserMessage> messages = run.finish();
    ASSERT_EQ(messages.size(), 1);
    // Neither file held anything to list: the log and the note say so.
    EXPECT_EQ(messages[0].key, QStringLiteral("20219"));
    // The skipped file is counted too, in the message and in the log line.
    EXPECT_EQ(messages[0].p1, QStringLiteral("2"));
    EXPECT_EQ(messages[0].p2, QDir::toNativeSeparators(path(QStringLiteral("MemoryContents.log"))));
    EXPECT_EQ(readFileBytes(path(QStringLiteral("MemoryContents.log"))), QByteArray("Nothing found in 2 bank files.\n"));

    ContentSelectionRun refused;
    // Three reasons to refuse a start: nothing selected, a deletion without any group, and a log
    // folder that does not exist. The last needs a group to be set first, or the second reason
    // would answer again.
    EXPECT_EQ(refused.start(ContentRun::Scan, options, QString(), false, m_dir.path()).key, QStringLiteral("20209"));
    EXPECT_EQ(refused.start(ContentRun::Delete, options, m_dir.path(), false, m_dir.path()).key,
              QStringLiteral("20205"));
    options.groups.set(ContentBox::Tempo);
    EXPECT_EQ(refused.start(ContentRun::Delete, options, m_dir.path(), false, path(QStringLiteral("missing"))).key,
              QStringLiteral("20210"));
}

TEST_F(ContentEngineTest, ALogThatCannotBeWrittenIsReportedAndNoDoneNoteNamesIt)
{
    const QByteArray bank =
        BankBuilder::genos().memory(bankNameItem("One") + bankItem(41, QByteArray::fromHex("0078"))).build();
    put(bank);
    ContentSelectionRun run;
    ContentToolOptions options;
    ASSERT_TRUE(run.start(ContentRun::Scan, options, m_dir.path(), false, m_dir.path()).isEmpty());
    ASSERT_EQ(run.files().size(), 1);
    EXPECT_TRUE(run.processFile(0).isEmpty());
    // Declared outside the block so that the messages outlive the limit.
    QList<foundation::UserMessage> messages;
    {
        // The disk is full when the log's lines go out.
        test::FileSizeLimit full(1);
        messages = run.finish();
    }
    // Exactly one message: the error takes the place of the closing note. It names the log's path
    // and, in its second parameter, some text on the cause.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].key, QStringLiteral("20210"));
    EXPECT_EQ(messages[0].p1, QDir::toNativeSeparators(path(QStringLiteral("MemoryContents.log"))));
    EXPECT_FALSE(messages[0].p2.isEmpty());
}

TEST(ContentItemSets, IdListsAndModelTests)
{
    // The lists come out in ascending order, whatever the order of the boxes. With both song boxes
    // 102 is included, although neither box takes it while a song of the other kind remains.
    EXPECT_EQ(deleteIdList({ContentBox::StyleOnly, ContentBox::Tempo}), QList<quint8>({7, 8, 9, 41}));
    EXPECT_EQ(deleteIdList({ContentBox::MidiSongGenosSX, ContentBox::AudioSongGenosSX}),
              QList<quint8>({3, 4, 5, 100, 101, 102}));
    const QList<quint8> scan = scanIdList();
    EXPECT_TRUE(std::is_sorted(scan.begin(), scan.end()));
    EXPECT_TRUE(scan.contains(219));
    // Item 65 is on the scan list although it is no audio song on an SX bank; the test by model
    // below has to sort that out.
    EXPECT_TRUE(scan.contains(65));
    EXPECT_FALSE(scan.contains(30)); // effect blocks are no group of their own

    // The last argument is true for an SX bank, where 65 drops out of the audio songs.
    EXPECT_TRUE(IdInSet(AudioSongIds, 65, false));
    EXPECT_FALSE(IdInSet(AudioSongIds, 65, true));
    EXPECT_TRUE(IsTyrosGenosOrSXBank(0, 217));
    // The two header bytes count as a pair: 193 is accepted with 12 but not with 0. The narrower
    // Genos/SX test takes 193 with 15 and refuses it with 12.
    EXPECT_TRUE(IsTyrosGenosOrSXBank(12, 193));
    EXPECT_FALSE(IsTyrosGenosOrSXBank(0, 193));
    EXPECT_FALSE(IsTyrosGenosOrSXBank(0, 136));
    EXPECT_TRUE(IsGenosOrSXHeader(0, 66));
    EXPECT_TRUE(IsGenosOrSXHeader(15, 193));
    EXPECT_FALSE(IsGenosOrSXHeader(12, 193));
}

} // namespace
} // namespace brenkolt::bank
