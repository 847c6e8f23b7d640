// Song links between the keyboard families and drive letters of link paths,
// byte-exact on built banks.

#include "batch/convert_links.h"
#include "batch/convert_tables.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::batch {
namespace {

using test::bankItem;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;

const QByteArray kSongName = bankNameItem("Song");

// Payload of 'size' bytes with the given payload bytes (counted from 1) set.
QByteArray payload(int size, std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray p(size, '\0');
    for (const auto& [k, value] : bytes)
        p[k - 1] = char(value);
    return p;
}

QByteArray songParams(std::initializer_list<std::pair<int, int>> bytes)
{
    QByteArray p = QByteArray::fromHex(DefaultSongParams().toLatin1());
    for (const auto& [k, value] : bytes)
        p[k - 1] = char(value);
    return p;
}

const QByteArray kVolume4 = bankItem(4, payload(18, {{1, 0x55}, {5, 0x77}}));
const QByteArray kMidi5 = bankTextItem(5, "I:/Songs/Tune.mid");
const QByteArray kAudio58 = bankTextItem(58, "I:/Audio/Intro.wav");
const QByteArray kAudio64 = bankTextItem(64, "I:/Audio/Intro.wav");
const QByteArray kVolume65 = bankItem(65, payload(10, {{1, 0x50}, {5, 0x33}}));
const QByteArray kVolume71 = bankItem(71, payload(10, {{1, 0x50}, {5, 0x33}}));

class ConvertLinksTest : public ::testing::Test {
protected:
    // Loads the bank, runs the operation, fixes the memory lengths (the run's
    // final pass) and returns the used bytes with the file length written.
    QByteArray edited(const QByteArray& bank, int memories, const std::function<void(ConvertBank&)>& edit)
    {
        const QString source = m_dir.filePath(QStringLiteral("SRC.RGT"));
        test::writeFileBytes(source, bank);
        ConvertBank c;
        EXPECT_TRUE(c.LoadBankFile(source));
        edit(c);
        for (int m = 1; m <= memories; ++m)
            c.FixRegistrationLength(m, memories);
        const QString out = m_dir.filePath(QStringLiteral("OUT.RGT"));
        EXPECT_TRUE(c.SaveConvertedBank(out));
        const QByteArray bytes = test::readFileBytes(out);
        QFile::remove(out);
        // The operations themselves write no file.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SRC.RGT")});
        EXPECT_TRUE(c.takeMessages().isEmpty());
        return bytes;
    }

    static QByteArray oneMemory(const QList<QByteArray>& items)
    {
        return BankBuilder::tyros().memory(items).memory({kSongName}).build();
    }

    QTemporaryDir m_dir;
};

TEST_F(ConvertLinksTest, AudioLinkToSongItems)
{
    const QByteArray link58 = kAudio58.mid(6);
    const QByteArray link64 = kAudio64.mid(6);
    const QByteArray ownParams = bankItem(102, payload(21, {{1, 1}, {2, 2}, {5, 5}, {11, 11}, {21, 21}}));
    const struct {
        const char* what;
        int from, to;
        QList<QByteArray> before, after;
    } cases[] = {
        // PSR-S910 to Genos 2: item 102 made, volume bytes 1 and 5 from item 71.
        {"58/71 to Genos 2", 8, 23, {kSongName, kVolume4, kAudio58, kVolume71},
         {kSongName, kVolume4, kVolume71, bankItem(100, link58), bankItem(102, songParams({{1, 0x50}, {5, 0x33}}))}},
        // An item 102 already there keeps all but the two bytes written.
        {"58/71 to Genos 2, item 102 present", 8, 23, {kSongName, kAudio58, kVolume71, ownParams},
         {kSongName, kVolume71, bankItem(100, link58),
          bankItem(102, payload(21, {{1, 0x50}, {2, 2}, {5, 0x33}, {11, 11}, {21, 21}}))}},
        // PSR-S970 to PSR-SX900: audio in song B, values at bytes 11 and 15.
        {"64/65 to PSR-SX900", 10, 22, {kSongName, kAudio64, kVolume65},
         {kSongName, kVolume65, bankItem(101, link64), bankItem(102, songParams({{11, 0x50}, {15, 0x33}}))}},
        // Genos 2 to PSR-S910: item 71 made from zeros, filled from item 102.
        {"Genos 2 to 58/71", 23, 8,
         {kSongName, bankItem(100, link58), bankItem(102, songParams({{1, 0x41}, {5, 0x42}}))},
         {kSongName, kAudio58, bankItem(71, payload(10, {{1, 0x41}, {5, 0x42}})),
          bankItem(102, songParams({{1, 0x41}, {5, 0x42}}))}},
        // Genos 1 with audio in song B: the link is taken from item 101.
        {"Genos 1 song B to 64/65", 18, 10,
         {kSongName, bankTextItem(100, "I:/Songs/Tune.mid"), bankItem(101, link64),
          bankItem(102, songParams({{1, 0x21}, {5, 0x22}}))},
         {kSongName, kAudio64, bankItem(65, payload(10, {{1, 0x21}, {5, 0x22}})), bankTextItem(100, "I:/Songs/Tune.mid"),
          bankItem(102, songParams({{1, 0x21}, {5, 0x22}}))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRunState state;
        EXPECT_EQ(edited(oneMemory(c.before), 2,
                         [&](ConvertBank& bank) { ConvertSongLink(bank, state, 1, c.from, c.to, 'A'); }),
                  oneMemory(c.after));
        EXPECT_TRUE(state.AudioLinkDone);
        EXPECT_FALSE(state.MidiLinkDone);
    }
}

TEST_F(ConvertLinksTest, MidiLinkToSongItemsAndBack)
{
    const QByteArray link = kMidi5.mid(6);
    const struct {
        const char* what;
        int from, to;
        QList<QByteArray> before, after;
    } cases[] = {
        // Tyros 4 to PSR-SX700: item 5 becomes song A, the volume stays in item
        // 4 and its payload byte 5 is cleared.
        {"Tyros 4 to PSR-SX700", 15, 21, {kSongName, kVolume4, kMidi5},
         {kSongName, bankItem(4, payload(18, {{1, 0x55}})), bankItem(100, link), bankItem(102, songParams({}))}},
        // Tyros 4 to Genos 2: song B, volume to byte 11, byte 15 cleared.
        {"Tyros 4 to Genos 2", 15, 23, {kSongName, kVolume4, kMidi5},
         {kSongName, kVolume4, bankItem(101, link), bankItem(102, songParams({{11, 0x55}, {15, 0}}))}},
        {"PSR-SX700 back to Tyros 4", 21, 15,
         {kSongName, kVolume4, bankItem(100, link), bankItem(102, songParams({}))},
         {kSongName, kVolume4, kMidi5, bankItem(102, songParams({}))}},
        {"Genos 2 back to PSR-S910", 23, 8,
         {kSongName, kVolume4, bankItem(101, link), bankItem(102, songParams({{11, 0x66}}))},
         {kSongName, bankItem(4, payload(18, {{1, 0x66}, {5, 0x77}})), kMidi5, bankItem(102, songParams({{11, 0x66}}))}},
        // Genos 1 keeps MIDI in item 4's volume; a MIDI song A is found there.
        {"Genos 1 song A to Tyros 4", 18, 15,
         {kSongName, kVolume4, bankItem(100, link), bankTextItem(101, "I:/Audio/Intro.wav")},
         {kSongName, kVolume4, kMidi5, bankTextItem(101, "I:/Audio/Intro.wav")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRunState state;
        EXPECT_EQ(edited(oneMemory(c.before), 2,
                         [&](ConvertBank& bank) { ConvertSongLink(bank, state, 1, c.from, c.to, 'M'); }),
                  oneMemory(c.after));
        EXPECT_TRUE(state.MidiLinkDone);
        EXPECT_FALSE(state.AudioLinkDone);
    }
}

TEST_F(ConvertLinksTest, MissingItemsNeverStopAConversion)
{
    const QByteArray link = kMidi5.mid(6);
    const struct {
        const char* what;
        int from, to;
        char kind;
        QList<QByteArray> before, after;
        bool audioDone, midiDone;
    } cases[] = {
        // No item 71: the link stays in item 58, item 102 is made all the same.
        {"audio without its volume item", 8, 23, 'A', {kSongName, kAudio58},
         {kSongName, kAudio58, bankItem(102, songParams({}))}, false, false},
        // No item 4: nothing written, the link still moves.
        {"MIDI without a volume item", 15, 21, 'M', {kSongName, kMidi5},
         {kSongName, bankItem(100, link), bankItem(102, songParams({}))}, false, true},
        // No item 5: nothing moves, and the link counts as done.
        {"MIDI without a link", 15, 21, 'M', {kSongName, kVolume4},
         {kSongName, bankItem(4, payload(18, {{1, 0x55}})), bankItem(102, songParams({}))}, false, true},
        // Song items without a link of the kind: nothing at all.
        {"no audio song item", 23, 8, 'A', {kSongName, bankTextItem(100, "I:/Songs/Tune.mid")},
         {kSongName, bankTextItem(100, "I:/Songs/Tune.mid")}, false, false},
        // A "--" field (PSR-S700 keeps no audio link) is never acted on.
        {"no audio place", 2, 23, 'A', {kSongName, kAudio58, kVolume71}, {kSongName, kAudio58, kVolume71}, false, false},
        {"same row", 8, 8, 'A', {kSongName, kAudio58, kVolume71}, {kSongName, kAudio58, kVolume71}, false, false},
        {"other kind", 8, 23, 'X', {kSongName, kAudio58, kVolume71}, {kSongName, kAudio58, kVolume71}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkRunState state;
        EXPECT_EQ(edited(oneMemory(c.before), 2,
                         [&](ConvertBank& bank) { ConvertSongLink(bank, state, 1, c.from, c.to, c.kind); }),
                  oneMemory(c.after));
        EXPECT_EQ(state.AudioLinkDone, c.audioDone);
        EXPECT_EQ(state.MidiLinkDone, c.midiDone);
    }
}

TEST_F(ConvertLinksTest, SwapExchangesSongsAndTheirValues)
{
    QByteArray params(21, '\0');
    for (int k = 0; k < 21; ++k)
        params[k] = char(k + 1);
    QByteArray swapped = params.mid(10, 10) + params.left(10) + params.right(1);
    const QByteArray audio = bankTextItem(100, "I:/Audio/Intro.wav").mid(6);
    const QByteArray midi = bankTextItem(101, "I:/Songs/Long/Tune.mid").mid(6);
    const QByteArray before = oneMemory({kSongName, kVolume4, bankItem(100, audio), bankItem(101, midi), bankItem(102, params)});
    const QByteArray after = oneMemory({kSongName, kVolume4, bankItem(100, midi), bankItem(101, audio), bankItem(102, swapped)});
    QString kinds;
    EXPECT_EQ(edited(before, 2,
                     [&](ConvertBank& bank) {
                         SwapSongLinks(bank, 1);
                         kinds = bank.SongLinkKinds;
                     }),
              after);
    EXPECT_EQ(kinds, QStringLiteral("MA"));
    // Swapping twice gives the bank back.
    EXPECT_EQ(edited(before, 2,
                     [](ConvertBank& bank) {
                         SwapSongLinks(bank, 1);
                         SwapSongLinks(bank, 1);
                     }),
              before);
}

TEST_F(ConvertLinksTest, PsrSx600BothWays)
{
    const QByteArray midi = kMidi5.mid(6);
    const QByteArray audio = kAudio64.mid(6);
    // Source: MIDI from item 5 into song A, audio from item 64 into song B
    // with item 65's values at bytes 11 and 15.
    {
        LinkRunState state;
        EXPECT_EQ(edited(oneMemory({kSongName, kVolume4, kMidi5, kAudio64, kVolume65}), 2,
                         [&](ConvertBank& bank) { ConvertSX600SourceLinks(bank, state, 1); }),
                  oneMemory({kSongName, bankItem(4, payload(18, {{1, 0x55}})), kVolume65, bankItem(100, midi),
                             bankItem(101, audio), bankItem(102, songParams({{11, 0x50}, {15, 0x33}}))}));
        EXPECT_TRUE(state.MidiLinkDone);
        EXPECT_TRUE(state.AudioLinkDone);
    }
    // A link the run has converted already is left alone.
    {
        LinkRunState state;
        state.MidiLinkDone = true;
        EXPECT_EQ(edited(oneMemory({kSongName, kVolume4, kMidi5, kAudio64, kVolume65}), 2,
                         [&](ConvertBank& bank) { ConvertSX600SourceLinks(bank, state, 1); }),
                  oneMemory({kSongName, kVolume4, kMidi5, kVolume65, bankItem(101, audio),
                             bankItem(102, songParams({{11, 0x50}, {15, 0x33}}))}));
    }
    // Target: the third right-hand voice's items go, song A back to item 5,
    // song B back to item 64 with item 65 made from bytes 11 and 15.
    {
        LinkRunState state;
        const QByteArray params = songParams({{1, 0x61}, {11, 0x62}, {15, 0x63}});
        EXPECT_EQ(edited(oneMemory({kSongName, kVolume4, bankItem(23, "r3"), bankItem(25, "r3"), bankItem(69, "x"),
                                    bankItem(100, midi), bankItem(101, audio), bankItem(102, params)}),
                         2, [&](ConvertBank& bank) { ConvertSX600TargetLinks(bank, state, 1); }),
                  oneMemory({kSongName, kVolume4, kMidi5, kAudio64, bankItem(65, payload(10, {{1, 0x62}, {5, 0x63}})),
                             bankItem(102, params)}));
        EXPECT_TRUE(state.MidiLinkDone);
        EXPECT_TRUE(state.AudioLinkDone);
    }
}

// A bank whose paths stand in link items, one memory, and a filler item so
// that the last path lies well inside the scanned range.
QByteArray pathBank(const QList<QByteArray>& paths)
{
    QList<QByteArray> items{kSongName};
    quint8 id = 5;
    for (const QByteArray& path : paths)
        items.append(bankTextItem(id++, path));
    // Bytes that look like a path but have no letter before ":/" are data.
    items.append(bankItem(40, QByteArray("\x00\x05:/x", 5) + QByteArray(30, '\x01')));
    return BankBuilder::tyros().memory(items).build();
}

TEST_F(ConvertLinksTest, DriveLetters)
{
    // The letters of: audio, lower-case c, expansion on E, on D, on C, expansion on I.
    const auto paths = [](const char letters[7]) {
        return QList<QByteArray>{
            QByteArray(1, letters[0]) + ":/Audio/Intro.wav", QByteArray(1, letters[1]) + ":/Styles/Pop.sty",
            QByteArray(1, letters[2]) + ":/expansion/Pack.vce", QByteArray(1, letters[3]) + ":/Internal/S.mid",
            QByteArray(1, letters[4]) + ":/User/Song.mid", QByteArray(1, letters[5]) + ":/EXPANSION/W.vce"};
    };
    const char* original = "IcEDCI";
    const struct {
        const char* choice;
        int from, to;
        char mode;
        const char* letters;
    } cases[] = {
        {"K: USB3", 10, 23, '*', "KKEDKI"},   // PSR-S970 to Genos 2
        {"E: HD0", 10, 23, '*', "IcEDCI"},    // E only between Tyros models
        {"E: HD0", 15, 16, '*', "EEEDEI"},
        {"* None", 16, 22, 'T', "IICDIC"},    // from a Tyros: I, expansions on C
        {"I:  USB1 -C", 23, 16, 'G', "IcEDCE"},  // to a Tyros: expansions on E, C kept
        {"J: USB2 -C", 10, 15, 'G', "JcEDCE"},
        {"* None", 10, 23, 0, "IcEDCI"},      // no letter, no Tyros: nothing
        {"* None", 10, 15, 'G', "IcEDCE"},
        {"K: USB3", 15, 15, '*', "KKEDKI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + std::to_string(c.from) + " to " + std::to_string(c.to));
        char mode = 1;
        EXPECT_EQ(edited(pathBank(paths(original)), 1,
                         [&](ConvertBank& bank) {
                             LinkDriveState drives = LinkDriveChoice(QString::fromLatin1(c.choice), c.to);
                             mode = ChooseLinkDriveMode(bank, drives, c.from, c.to);
                         }),
                  pathBank(paths(c.letters)));
        EXPECT_EQ(mode, c.mode);
    }

    const LinkDriveState none = LinkDriveChoice(QStringLiteral("* None"), 23);
    EXPECT_TRUE(none.letter.isNull());
    EXPECT_FALSE(none.keepC);
    const LinkDriveState keep = LinkDriveChoice(QStringLiteral("I:  USB1 -C"), 16);
    EXPECT_EQ(keep.letter, QLatin1Char('I'));
    EXPECT_TRUE(keep.keepC);
}

TEST_F(ConvertLinksTest, DriveLettersOfATinyBankAndExpansionTest)
{
    const QString source = m_dir.filePath(QStringLiteral("TINY.RGT"));
    const QByteArray tiny = QByteArray(20, 'x') + QByteArray("\x00I:/", 4);
    test::writeFileBytes(source, tiny);
    ConvertBank bank;
    ASSERT_TRUE(bank.LoadBankFile(source));
    LinkDriveState drives = LinkDriveChoice(QStringLiteral("K: USB3"), 23);
    ChangeLinkDrives(bank, drives, 'T');
    EXPECT_EQ(bank.ConvertBankBuffer().left(tiny.size()), tiny);
    EXPECT_TRUE(drives.expansionLetter.isNull());

    const QByteArray image = QByteArray("\x00I:/ExPaNsIoN/a", 15);
    EXPECT_TRUE(IsExpansionLink(image, 0));
    EXPECT_FALSE(IsExpansionLink(QByteArray("\x00I:/EXPANSIO", 12), 0));
    EXPECT_FALSE(IsExpansionLink(QByteArray("\x00I:/EXPANSIONS", 14), 0));
    EXPECT_FALSE(IsExpansionLink(image, -1));
}

} // namespace
} // namespace brenkolt::batch
