// The link writers on banks built from the layout: folder moves and cuts per
// link kind, the delete sets by model and format, the song item a link
// belongs to, linking a MIDI song with scripted answers, and the FNR file
// from the page pool or the template.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "bank/chunk_writers.h"
#include "bank/file_links.h"
#include "bank/fnr_midi_template.h"
#include "foundation/settings.h"
#include "tests/bank/bank_test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <deque>

namespace brenkolt::bank {
namespace {

using test::bankItem;
using test::bankLengthErrors;
using test::bankNameItem;
using test::bankTextItem;
using test::BankBuilder;
using test::readFileBytes;
using test::writeFileBytes;

const Catalogues& linkCatalogues()
{
    // Built once at the first call and kept until the program ends, so the reference stays valid
    // for the analyzer of every test.
    static const Catalogues c = Catalogues::builtIn();
    return c;
}

// A memory of items given by id: a text (a link) or raw payload bytes.
struct Item {
    quint8 id;
    QByteArray bytes;
    // True makes a link text of the bytes, false takes them as they are. Payloads written as
    // string literals must not contain a zero byte, because the conversion to QByteArray stops
    // there; such payloads are built with `fromHex` instead.
    bool text = true;
};

// Puts a name item in front, without which the memory would count as unused. The others keep the
// order given, so callers list them by rising number as a bank does.
QList<QByteArray> items(const QList<Item>& list)
{
    QList<QByteArray> out{bankNameItem("Reg")};
    for (const Item& item : list)
        out << (item.text ? bankTextItem(item.id, item.bytes) : bankItem(item.id, item.bytes));
    return out;
}

// Adds a second memory with a link of its own behind the one under test. Comparing the whole file
// then also proves that an edit did not reach into the neighbour. The builder is taken by value,
// since `memory` adds to it and callers use the same one again.
QByteArray oneMemoryBank(BankBuilder builder, const QList<Item>& list)
{
    return builder.memory(items(list)).memory({bankNameItem("Two"), bankTextItem(9, "E:/Old/Two.sty")}).build();
}

class FileLinksTest : public test::BankFiles {
protected:
    FileLinksTest()
    {
        // Bank paths such as "Pop/Song.RGT" are resolved against this folder. These values are set
        // after `links` was built, so they take effect only because `links` works on the fixture's
        // own settings.
        settings.setup.bankFolder = m_dir.path();
        settings.setup.setFnr = true;
        // Channel 3 shows up as the 2 in the status bytes of the FNR file checked near the end, as
        // MIDI counts channels from 0.
        settings.setup.fnrChannel = 3;
    }

    FileLinkServices services()
    {
        FileLinkServices s;
        s.compactLayout = [this] { return compact; };
        s.setCompactLayout = [this](bool on) { compact = on; };
        // Runs the real analysis, since the writers read the song lines it leaves in the analyzer.
        // The log notes the memory, and adds "compact" if the layout was compact at that moment,
        // so a test can see whether the flag was cleared in time.
        s.analyzeBankFile = [this](const QString& file, int memory) {
            AnalyzerSettings a;
            a.CompactLayout = compact;
            analyzer.AnalyzeBankFile(file, memory, a);
            analyses << QStringLiteral("%1%2").arg(memory).arg(compact ? QStringLiteral(" compact") : QString());
        };
        s.pathChosen = [this] { return pathChosen; };
        s.externalVoices = [this] { return voices; };
        s.importVolume = [this] { return volume; };
        // Answers like a user who has prepared the replies. Messages are noted with their key and,
        // if there is one, the first parameter; only questions take an answer from the queue, so a
        // plain alert does not use one up.
        s.tell = [this](const foundation::UserMessage& m) {
            told << (m.p1.isEmpty() ? m.key : m.key + QLatin1Char(':') + m.p1);
            if (m.kind != foundation::UserMessage::Kind::Question)
                return false;
            // A question nobody expected fails the test and counts as No, so nothing is
            // overwritten because of it.
            if (answers.empty()) {
                ADD_FAILURE() << "unexpected question " << m.key.toStdString();
                return false;
            }
            const bool yes = answers.front();
            answers.pop_front();
            return yes;
        };
        s.refreshSongGrid = [this] { ++refreshes; };
        s.currentSubDir = [this] { return subDir; };
        s.saveSettings = [this] { ++saves; };
        return s;
    }

    foundation::Settings settings;
    BankAnalyzer analyzer{linkCatalogues()};
    // `services()` runs before the members below have their values. That works because it only
    // stores functions that look at those members when they are called. The settings and the
    // analyzer have to stay above this line.
    FileLinks links{analyzer, settings, m_dir.path() + QStringLiteral("/Program/"), services()};

    // Starts as true, so a writer that clears the flag and forgets to restore it is noticed.
    bool compact = true;
    bool pathChosen = false;
    ExternalVoiceChoice voices;
    ImportVolume volume;
    // Replies to questions, used from the front: the first belongs to the first question.
    std::deque<bool> answers;
    QStringList told;
    QStringList analyses;
    int refreshes = 0;
    int saves = 0;
    QString subDir = QStringLiteral("Pop");
};

// ------------------------------------------------------------ folder moves

// Every link kind that moves a folder, on the items it names and no others.
TEST_F(FileLinksTest, EachRelinkKindMovesTheFolderOfItsItemsOnly)
{
    const QList<quint8> all = {5, 9, 37, 57, 58, 64, 66, 67, 68, 69, 120, 219};
    // The item number is part of the link: item 9 goes from "E:/Styles/Old/x9.ext" to
    // "F:/Styles/New/x9.ext". A link that ended up in the wrong item would show at once.
    const auto linkOf = [](quint8 id, bool moved) {
        return (moved ? QByteArray("F:/Styles/New/") : QByteArray("E:/Styles/Old/")) + "x" + QByteArray::number(id)
               + ".ext";
    };
    // Builds the bank before and after from the same list, so the two differ only in the folders
    // of the items in `moved`.
    const auto bankWith = [&](quint8 model, const QList<quint8>& moved) {
        QList<Item> list;
        for (quint8 id : all)
            list << Item{id, linkOf(id, moved.contains(id))};
        return oneMemoryBank(BankBuilder(0, model), list);
    };
    struct Case {
        QChar kind;
        quint8 model;
        ExternalVoiceChoice voices;
        QList<quint8> moved;
    };
    // Kind C depends on the model: item 58 for 193 and 11, item 64 for 190 and 162, and nothing
    // for 217. Kind V follows the ticked parts, the third one alone giving item 67. Kind Q is
    // unknown and must change nothing, even with all parts ticked.
    const QList<Case> cases = {
        {'B', 217, {}, {5}},
        {'C', 217, {}, {}},
        {'C', 193, {}, {58}},
        {'C', 11, {}, {58}},
        {'C', 190, {}, {64}},
        {'C', 162, {}, {64}},
        {'D', 217, {}, {9}},
        {'E', 217, {}, {37}},
        {'F', 217, {}, {57}},
        {'J', 217, {}, {219}},
        {'K', 217, {}, {120}},
        {'V', 217, {false, false, true, false}, {67}},
        {'V', 217, {true, true, true, true}, {68, 66, 67, 69}},
        {'Q', 217, {true, true, true, true}, {}},
    };
    for (const Case& c : cases) {
        const QString file = put(bankWith(c.model, {}));
        // Must be set before the call, because the writer asks for the choice through the service
        // while it runs.
        voices = c.voices;
        // The new folder has backslashes and no slash at its end. The link is written with forward
        // slashes and one slash before the file name.
        links.SetMemoryFileLink(file, QStringLiteral("F:\\Styles\\New"), QStringLiteral("E:/Styles/Old"),
                                QStringLiteral("x.ext"), 1, c.kind);
        const QByteArray got = readFileBytes(file);
        EXPECT_EQ(got, bankWith(c.model, c.moved)) << "kind " << c.kind.toLatin1() << " model " << int(c.model);
        EXPECT_EQ(bankLengthErrors(got), QString());
    }
}

TEST_F(FileLinksTest, RelinkComparesFoldersInEitherCaseAndLeavesOtherLinksAlone)
{
    struct Case {
        QByteArray link;
        QString oldDir;
        QString newDir;
        QByteArray expected;
    };
    // The old folder may have other letter case, blanks around it and a slash at its end: "
    // e:/styles/old/ " matches "E:/Styles/Old". A drive root such as "F:/" gets no second slash. A
    // link in another folder stays, and so does one without a file extension.
    const QList<Case> cases = {
        {"E:/Styles/Old/Pop.sty", "E:/Styles/Old", "F:\\Styles\\New", "F:/Styles/New/Pop.sty"},
        {"E:/Styles/Old/Pop.sty", "E:/Styles/Old", "F:/Styles/New/", "F:/Styles/New/Pop.sty"},
        {"E:/Styles/Old/Pop.sty", " e:/styles/old/ ", "F:/New", "F:/New/Pop.sty"},
        {"E:/Styles/Old/Pop.sty", "E:/Styles/Old", "F:/", "F:/Pop.sty"},
        {"E:/Other/Pop.sty", "E:/Styles/Old", "F:/New", "E:/Other/Pop.sty"},
        {"E:/Styles/Old/NoDot", "E:/Styles/Old", "F:/New", "E:/Styles/Old/NoDot"},
        {"Pop.sty", "", "F:/New", "F:/New/Pop.sty"},
    };
    for (const Case& c : cases) {
        const QString file = put(oneMemoryBank(BankBuilder::tyros(), {{9, c.link}}));
        RelinkItemDirectory(file, 1, 9, c.oldDir, c.newDir);
        EXPECT_EQ(readFileBytes(file), oneMemoryBank(BankBuilder::tyros(), {{9, c.expected}}))
            << c.link.constData() << " " << c.oldDir.toStdString();
    }
}

TEST_F(FileLinksTest, RelinkKeepsEachFormatsEncoding)
{
    // Tyros banks hold ISO 8859-1, so the umlauts are one byte, FC and E4. Both the part that is
    // kept and the folder that is added have to come out this way. The letters after the escapes
    // are no hex digits, otherwise the literals would have to be split.
    const QString file = put(oneMemoryBank(BankBuilder::tyros(), {{9, "E:/Old/M\xFCller.sty"}}));
    RelinkItemDirectory(file, 1, 9, QStringLiteral("E:/Old"), QStringLiteral("F:/N\u00E4he"));
    EXPECT_EQ(readFileBytes(file), oneMemoryBank(BankBuilder::tyros(), {{9, "F:/N\xE4he/M\xFCller.sty"}}));

    // The Genos bank holds the same names in UTF-8, two bytes for an umlaut, so the length of the
    // item has to be counted from the encoded text and not from its characters.
    const QString genos = put(oneMemoryBank(BankBuilder::genos(), {{9, "E:/Old/M\xC3\xBCller.sty"}}));
    RelinkItemDirectory(genos, 1, 9, QStringLiteral("E:/Old"), QStringLiteral("F:/N\u00E4he"));
    EXPECT_EQ(readFileBytes(genos),
              oneMemoryBank(BankBuilder::genos(), {{9, "F:/N\xC3\xA4he/M\xC3\xBCller.sty"}}));
}

TEST_F(FileLinksTest, StripCutsTheLinkBackToItsDriveRoot)
{
    struct Case {
        QByteArray link;
        QByteArray expected;
    };
    // The last forward slash marks the file name, and the root with the separator behind it stays
    // as written: "E:\\Styles\\Old/Pop.sty" becomes "E:\\Pop.sty". Links with backslashes only, or
    // without a drive, are left alone.
    const QList<Case> cases = {
        {"E:/Styles/Old/Pop.sty", "E:/Pop.sty"},
        {"E:\\Styles\\Old/Pop.sty", "E:\\Pop.sty"},
        {"E:/Pop.sty", "E:/Pop.sty"},
        {"Pop.sty", "Pop.sty"},
        {"E:\\Styles\\Pop.sty", "E:\\Styles\\Pop.sty"},
        {"USB1:/Styles/Old/Pop.sty", "USB1:/Pop.sty"},
        {"Styles/Old/Pop.sty", "Styles/Old/Pop.sty"},
    };
    for (const Case& c : cases) {
        const QString file = put(oneMemoryBank(BankBuilder::tyros(), {{9, c.link}}));
        // Through the kind "D" with no new folder, as callers cut links.
        links.SetMemoryFileLink(file, QString(), QStringLiteral("E:/Styles/Old"), QString(), 0, 'D');
        const QByteArray got = readFileBytes(file);
        EXPECT_EQ(got, oneMemoryBank(BankBuilder::tyros(), {{9, c.expected}})) << c.link.constData();
        EXPECT_EQ(bankLengthErrors(got), QString());
    }
    const QString file = put(oneMemoryBank(BankBuilder::tyros(), {{9, "E:/A/B/Pop.sty"}}));
    // Memory 1 has no item 57, and the bank ends after memory 2. Both calls find nothing to cut
    // and report the file as unchanged, which is also why the third call still finds the whole
    // link.
    EXPECT_EQ(StripLinkDirectory(file, QStringLiteral("1"), QStringLiteral("57")), BankEdit::Unchanged);
    EXPECT_EQ(StripLinkDirectory(file, QStringLiteral("3"), QStringLiteral("9")), BankEdit::Unchanged);
    EXPECT_EQ(StripLinkDirectory(file, QStringLiteral("1"), QStringLiteral("9")), BankEdit::Written);
    EXPECT_EQ(readFileBytes(file), oneMemoryBank(BankBuilder::tyros(), {{9, "E:/Pop.sty"}}));
}

// A bank a few bytes short of the largest a bank may be, with the link item
// given; every memory block stays within its 16-bit length.
QByteArray fullBank(const QByteArray& link, qint64 spare)
{
    // Item 200 is mere filling. Six memories of 60000 bytes carry most of the size, and the first
    // memory takes the rest, under 40000 bytes, so no block comes near the 65535 its length can
    // express.
    const auto build = [&](int fill) {
        BankBuilder b = BankBuilder::tyros();
        b.memory({bankNameItem("Reg"), bankTextItem(9, link), bankItem(200, QByteArray(fill, 'f'))});
        for (int m = 0; m < 6; ++m)
            b.memory({bankNameItem("Big"), bankItem(200, QByteArray(60000, 'b'))});
        return b.build();
    };
    // Measures the bank with no filling first. As one byte of filling makes the bank one byte
    // longer, the difference to 400000 minus `spare` is exactly the filling needed.
    const qint64 size = build(0).size();
    return build(int(400000 - spare - size));
}

TEST_F(FileLinksTest, ALinkThatDoesNotFitLeavesTheBankAsItWasAndIsReported)
{
    // The new folder has 23 characters and the old one 13, so the link would grow by 10 bytes
    // where only 4 are left.
    const QByteArray bank = fullBank("E:/Styles/Old/Pop.sty", 4);
    ASSERT_EQ(bank.size(), 400000 - 4);
    const QString file = put(bank);
    EXPECT_EQ(links.SetMemoryFileLink(file, QStringLiteral("F:/A much longer folder"), QStringLiteral("E:/Styles/Old"),
                                      QString(), 1, 'D'),
              BankEdit::DoesNotFit);
    // The old bytes must still be there in full: a link that does not fit is refused before
    // anything is written, and the message names the bank.
    EXPECT_EQ(readFileBytes(file), bank);
    EXPECT_EQ(told, QStringList{QStringLiteral("2492:") + file});
}

// ----------------------------------------------------------- delete sets

TEST_F(FileLinksTest, DeleteKindsRemoveTheirSetByModelAndFormat)
{
    // Holds more than any one kind removes, so items taken by mistake are found. The voice items
    // 11 to 13, for example, have to survive every case.
    const QList<quint8> all = {3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21, 23, 24, 25,
                               36, 37, 57, 58, 64, 65, 66, 67, 68, 69, 71, 119, 120, 219};
    const auto bankWithout = [&](quint8 model, const QList<quint8>& gone) {
        QList<Item> list;
        for (quint8 id : all) {
            // Item 5 needs a real link, because the song is deleted only where the name passed in
            // the call, x.mid, matches it. For the other items the bytes do not matter.
            if (!gone.contains(id))
                list << (id == 5 ? Item{5, "E:/Songs/x.mid"} : Item{id, "\x01\x02", false});
        }
        return oneMemoryBank(BankBuilder(0, model), list);
    };
    struct Case {
        QChar kind;
        quint8 model;
        ExternalVoiceChoice voices;
        QList<quint8> gone;
    };
    // Audio goes by model again: nothing for 217, items 58 and 71 for 136, items 64 and 65 for
    // 224. For kind X a ticked part takes three items and the voice link that belongs to them, so
    // the third part alone removes 15, 16, 17 and 67.
    const QList<Case> cases = {
        {'M', 217, {}, {3, 4, 5}},
        {'A', 217, {}, {}},
        {'A', 136, {}, {58, 71}},
        {'A', 224, {}, {64, 65}},
        {'G', 217, {}, {119, 120}},
        {'I', 217, {}, {219}},
        {'X', 217, {false, false, true, false}, {15, 16, 17, 67}},
        {'X', 217, {true, false, false, true}, {19, 20, 21, 68, 23, 24, 25, 69}},
        {'S', 217, {}, {7, 8, 9, 19, 20, 21, 66}},
        {'P', 217, {}, {36, 37}},
        {'T', 217, {}, {57}},
    };
    for (const Case& c : cases) {
        const QString file = put(bankWithout(c.model, {}));
        voices = c.voices;
        links.SetMemoryFileLink(file, QString(), QString(), QStringLiteral("x.mid"), 1, c.kind);
        const QByteArray got = readFileBytes(file);
        EXPECT_EQ(got, bankWithout(c.model, c.gone)) << "kind " << c.kind.toLatin1() << " model " << int(c.model);
        EXPECT_EQ(bankLengthErrors(got), QString());
    }
}

// Genos 2 (new format, not model 66): song A and B are items 100 and 101,
// found through the analyser's first song A and song B lines.
TEST_F(FileLinksTest, NewFormatDeletesTakeTheSongItemTheOldLinkBelongsTo)
{
    // The values that belong to the songs. They may go only when no song is left that needs them,
    // and a chosen "Path" can keep them too.
    const Item values{102, QByteArray(21, '\x64'), false};
    struct Case {
        const char* name;
        QByteArray songA;
        QByteArray songB;
        QChar kind;
        bool path;
        QList<quint8> gone;
    };
    // With song A alone, deleting it takes the values 102 along, unless "Path" is chosen. With
    // song B alone they go even though "Path" is chosen. If the other slot is still filled, they
    // stay. A MIDI deletion also takes item 5, an audio deletion does not.
    const QList<Case> cases = {
        {"song A, B empty", "E:/Old/Song.mid", {}, 'M', false, {100, 5, 102}},
        {"song A, B empty, Path chosen", "E:/Old/Song.mid", {}, 'M', true, {100, 5}},
        {"song B holds it", "E:/Old/Other.mp3", "E:/Old/Song.mid", 'M', false, {101, 5}},
        {"both hold it: B wins", "E:/Old/Song.mid", "E:/Old/Song.mid", 'M', false, {101, 5}},
        {"song B, A empty", {}, "E:/Old/Song.mid", 'M', true, {101, 5, 102}},
        {"audio in song B", "E:/Old/Else.mid", "E:/Old/Song.mid", 'A', false, {101}},
    };
    for (const Case& c : cases) {
        const auto bankWithout = [&](const QList<quint8>& gone) {
            QList<Item> list;
            if (!gone.contains(5))
                list << Item{5, "E:/Old/Song.mid"};
            if (!c.songA.isEmpty() && !gone.contains(100))
                list << Item{100, c.songA};
            if (!c.songB.isEmpty() && !gone.contains(101))
                list << Item{101, c.songB};
            if (!gone.contains(102))
                list << values;
            return oneMemoryBank(BankBuilder(0, 185).withTagBlock(), list);
        };
        const QString file = put(bankWithout({}));
        // Read through the service during the call, like the voice choice, and therefore set
        // first.
        pathChosen = c.path;
        links.SetMemoryFileLink(file, QString(), QString(), QStringLiteral("E:/Old/Song.mid"), 1, c.kind);
        EXPECT_EQ(readFileBytes(file), bankWithout(c.gone)) << c.name;
    }
}

// A Genos 2 memory whose song slots hold other songs than the one named: item
// 99 there is an insertion-effect block, and neither it nor the song group
// may go. The user is told, and the bank keeps every byte.
TEST_F(FileLinksTest, ASongDeletionThatFindsNoSlotDeletesNothingAndSaysSo)
{
    // 99 is also the number that `songLinkChoice` returns when no slot fits. Deleting whatever
    // item has the returned number would remove this block, which has nothing to do with songs.
    const Item effect{99, QByteArray::fromHex("00010203040506070809") + QByteArray(23, '\x40'), false};
    struct Case {
        const char* name;
        QChar kind;
        QByteArray songB;
    };
    const QList<Case> cases = {
        {"MIDI song, song B empty", 'M', {}},
        {"MIDI song, song B another file", 'M', "I:/AUDIO/Live.mp3"},
        {"audio song", 'A', "I:/AUDIO/Live.mp3"},
    };
    for (const Case& c : cases) {
        QList<Item> list = {{3, "\x01\x02", false}, {4, "\x64\x01", false}, effect,
                            {100, "I:/SONG/Ballade für Anna & Co.mid"}};
        // The slot is left out completely when it is empty, rather than written as an item without
        // text.
        if (!c.songB.isEmpty())
            list << Item{101, c.songB};
        list << Item{102, QByteArray(21, '\x64'), false};
        const QByteArray bank = oneMemoryBank(BankBuilder(0, 185).withTagBlock(), list);
        const QString file = put(bank);
        // The fixture serves the whole loop, so the messages of the case before have to go, or the
        // comparison below would see both.
        told.clear();
        EXPECT_EQ(links.SetMemoryFileLink(file, QString(), QString(), QStringLiteral("I:/SONG/Other.mid"), 1, c.kind),
                  BankEdit::Unchanged)
            << c.name;
        EXPECT_EQ(readFileBytes(file), bank) << c.name;
        // The message names the song without its folder.
        EXPECT_EQ(told, QStringList{QStringLiteral("2325:Other.mid")}) << c.name;
    }
}

// Taking one song link out never takes another song that only shares a part of
// its name or folder: the whole file name picks the slot, and its folder where
// both texts name one. A Genos 2 memory links song A as item 100, a Tyros
// memory (old format, in ISO 8859-1) its one MIDI song as item 5.
TEST_F(FileLinksTest, ASongLinkIsTakenOutOnlyWhereTheWholeFileMatches)
{
    struct Case {
        QByteArray song; // UTF-8
        const char* oldLink;
        bool taken;
    };
    // "My Song.mid" and "LongSong.mid" end in the name looked for but are other files, and an
    // equal name in another folder does not count either. Letter case and the kind of slash make
    // no difference. If one side has no folder, as in the last two cases, the names alone decide.
    const QList<Case> cases = {
        {"I:/MIDI/My Song.mid", "I:/SONG/Song.mid", false},
        {"I:/MIDI/Pop/LongSong.mid", "I:/SONG/Song.mid", false},
        {"I:/MIDI/Song.mid.old/x.mid", "I:/SONG/Song.mid", false},
        {"I:/MIDI/Song.mid", "I:/SONG/Song.mid", false},
        {"I:/SONG/Ballade für Anna & Co.mid", "Anna & Co.mid", false},
        {"I:/SONG/Song.mid", "I:/SONG/Song.mid", true},
        {"I:/SONG/Song.mid", "i:\\song\\SONG.MID", true},
        {"I:/SONG/Ballade für Anna & Co.mid", "Ballade für Anna & Co.mid", true},
        {"Liebe & Zärtlichkeit@2.S835.mid", "/home/me/Banks/Liebe & Zärtlichkeit@2.S835.mid", true},
    };
    for (const bool newFormat : {true, false}) {
        const BankBuilder builder = newFormat ? BankBuilder(0, 185).withTagBlock() : BankBuilder::tyros();
        for (const Case& c : cases) {
            // The table is in UTF-8. For the old format the song is turned into ISO 8859-1 first,
            // so that the umlauts are stored the way such a bank holds them.
            const QByteArray song = newFormat ? c.song : QString::fromUtf8(c.song).toLatin1();
            const QList<Item> list = newFormat ? QList<Item>{{3, "\x01\x02", false}, {4, "\x64\x01", false},
                                                             {100, song}, {102, QByteArray(21, '\x64'), false}}
                                               : QList<Item>{{3, "\x01\x02", false}, {4, "\x64\x01", false}, {5, song}};
            const QByteArray bank = oneMemoryBank(builder, list);
            const QString file = put(bank);
            told.clear();
            const BankEdit edit = links.SetMemoryFileLink(file, QString(), QString(), QString::fromUtf8(c.oldLink), 1,
                                                          QLatin1Char('M'));
            SCOPED_TRACE(std::string(newFormat ? "new format: " : "old format: ") + c.song.constData() + " | "
                         + c.oldLink);
            if (c.taken) {
                EXPECT_EQ(edit, BankEdit::Written);
                // Nothing but the name is left: with the song its companions 3 and 4 go, and in
                // the new format the values 102 too, as no other song is there.
                EXPECT_EQ(readFileBytes(file), oneMemoryBank(builder, {}));
            } else {
                EXPECT_EQ(edit, BankEdit::Unchanged);
                EXPECT_EQ(readFileBytes(file), bank);
                // One message per refused deletion, so the user learns that nothing was removed
                // but is not told twice.
                EXPECT_EQ(told.size(), 1);
            }
        }
    }
}

TEST_F(FileLinksTest, SongLinkChoiceFollowsTheFirstSongLines)
{
    struct Case {
        QStringList a;
        QStringList b;
        QString newDir;
        bool path;
        quint8 id;
        bool drop;
    };
    // A line of the analysis starts with the memory number, followed by the link.
    const QString song = QStringLiteral("1 E:/Old/Song.mid");
    // 100 and 101 name the slot of song A or B, and 99 means that none applies. That is also the
    // answer when the link already lies in the new folder, whatever its letter case or slashes,
    // and when the first line is no link: later lines are not searched.
    const QList<Case> cases = {
        {{song}, {}, {}, false, 100, true},
        {{song}, {}, {}, true, 100, false},
        {{song}, {QStringLiteral("1 E:/B.mp3")}, {}, false, 100, false},
        {{}, {song}, {}, true, 101, true},
        {{song}, {song}, {}, false, 101, false},
        {{song}, {}, QStringLiteral("E:/Old/"), false, 99, false},
        {{song}, {}, QStringLiteral("e:\\old"), false, 99, false},
        // A link below the new folder, or the drive it lies on, is still to move.
        {{song}, {}, QStringLiteral("E:/"), false, 100, true},
        {{song}, {}, QStringLiteral("E:/Ol"), false, 100, true},
        {{QStringLiteral("1 Midi"), song}, {}, {}, false, 99, false},
        {{}, {}, {}, false, 99, false},
    };
    for (const Case& c : cases) {
        AnalysisLists lists;
        lists.midiLinks = c.a;
        lists.audioLinks = c.b;
        const SongLinkChoice got = songLinkChoice(lists, QStringLiteral("Song.mid"), c.newDir, c.path);
        EXPECT_EQ(got.LinkId, c.id) << c.a.join(',').toStdString() << " | " << c.b.join(',').toStdString();
        EXPECT_EQ(got.DropSongValues, c.drop) << c.a.join(',').toStdString() << " | " << c.b.join(',').toStdString();
    }
    AnalysisLists lists;
    lists.midiLinks = {song};
    // A song line is there, but without a name to look for no slot may be chosen, or an arbitrary
    // song would be changed.
    EXPECT_EQ(songLinkChoice(lists, QString(), {}, false).LinkId, 99);
}

TEST_F(FileLinksTest, CompactLayoutIsClearedForTheAnalysesAndRestored)
{
    const QString file = put(oneMemoryBank(BankBuilder::tyros(), {{9, "E:/Old/Pop.sty"}}));
    links.SetMemoryFileLink(file, QStringLiteral("F:/"), QStringLiteral("E:/Old"), QString(), 0, 'D');
    // Memory 0 is analysed as memory 1 for the edit and as 0 afterwards. Neither entry says
    // "compact", so the flag was off both times although it was on before the call and is on again
    // below.
    EXPECT_EQ(analyses, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_TRUE(compact);

    compact = false;
    analyses.clear();
    // The unknown kind Z edits nothing, yet both analyses run. With the flag off from the start it
    // must stay off: the old value is restored, not simply set to true.
    links.SetMemoryFileLink(file, QStringLiteral("F:/"), QStringLiteral("E:/Old"), QString(), 2, 'Z');
    EXPECT_EQ(analyses, (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_FALSE(compact);
}

// ------------------------------------------------------------ MIDI songs

class LinkMidi : public FileLinksTest {
protected:
    QString putBank(const QByteArray& bytes)
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("Pop")));
        return put(bytes, QStringLiteral("Pop/Song.RGT"));
    }
    bool link(int memory = 1)
    {
        // The bank is named relative to the bank folder and with a backslash, the song with its
        // full path. Only the file name "New.mid" ends up in the bank.
        return links.LinkMidiToMemory(QStringLiteral("Pop\\Song.RGT"), QStringLiteral("/songs/New.mid"), memory);
    }
    // Takes the companion items from the same templates the code uses. The tests thus check which
    // items are added and where, not what the templates contain.
    static QByteArray t(quint8 id) { return TypedItemTemplate(id); }
};

TEST_F(LinkMidi, AFreeSlotTakesTheSongWithTheItemsItNeeds)
{
    struct Case {
        const char* name;
        quint8 model;
        QList<QByteArray> before;
        QList<QByteArray> after;
    };
    const QByteArray name = bankNameItem("Reg");
    const QByteArray audio = bankTextItem(101, "E:/Audio/x.mp3");
    // The new items are sorted in by number: 3, 4 and 41 come before the song slots and 102 after
    // them, each added only if missing. The old format has a single song, item 5, and gets no 102.
    const QList<Case> cases = {
        {"Genos with both songs empty: song B", 185, {name},
         {name, t(3), t(4), t(41), bankTextItem(101, "New.mid"), t(102)}},
        {"SX with song B audio: song A", 172, {name, audio},
         {name, t(3), t(4), t(41), bankTextItem(100, "New.mid"), audio, t(102)}},
        {"SX with both empty: song A", 172, {name},
         {name, t(3), t(4), t(41), bankTextItem(100, "New.mid"), t(102)}},
        {"Genos 1 also links item 5", 66, {name, audio},
         {name, t(3), t(4), bankTextItem(5, "New.mid"), t(41), bankTextItem(100, "New.mid"), audio, t(102)}},
        {"old format", 217, {name}, {name, t(3), t(4), bankTextItem(5, "New.mid"), t(41)}},
    };
    for (const Case& c : cases) {
        const auto bank = [&](const QList<QByteArray>& memory) {
            BankBuilder b(0, c.model);
            // New-format banks carry a tag block before their memories.
            if (c.model != 217)
                b.withTagBlock();
            return b.memory(memory).memory({bankNameItem("Two")}).build();
        };
        const QString file = putBank(bank(c.before));
        told.clear();
        EXPECT_TRUE(link()) << c.name;
        EXPECT_EQ(readFileBytes(file), bank(c.after)) << c.name;
        // An empty slot is filled without a question. No answers are queued, so a question would
        // fail the test anyway.
        EXPECT_TRUE(told.isEmpty()) << c.name << " " << told.join(',').toStdString();
        EXPECT_TRUE(compact) << c.name;
    }
    EXPECT_EQ(analyses.last(), QStringLiteral("0"));
}

TEST_F(LinkMidi, TakenSlotsAskBeforeAndFnrLinksAreNeverReplaced)
{
    const QByteArray name = bankNameItem("Reg");
    const QByteArray songA = bankTextItem(100, "E:/Songs/Old.mid");
    const QByteArray songB = bankTextItem(101, "E:/Songs/B.mid");
    const QByteArray values = t(102);

    // Genos 1: song B is offered first, then song A; the last Yes wins.
    QByteArray before = BankBuilder(0, 66).withTagBlock().memory({name, songA, songB, values}).build();
    QString file = putBank(before);
    // No for song B, then Yes for song A.
    answers = {false, true};
    EXPECT_TRUE(link());
    EXPECT_EQ(told, (QStringList{QStringLiteral("2431:1 E:/SONGS/B.MID"), QStringLiteral("2431:1 E:/SONGS/OLD.MID")}));
    // Song A now holds the new song and B is untouched. The values 102 were there already and are
    // kept, while 3, 4, 5 and 41 are added.
    EXPECT_EQ(readFileBytes(file), BankBuilder(0, 66).withTagBlock()
                                       .memory({name, t(3), t(4), bankTextItem(5, "New.mid"), t(41),
                                                bankTextItem(100, "New.mid"), songB, values})
                                       .build());

    // Both answered No: no slot.
    file = putBank(before);
    told.clear();
    answers = {false, false};
    EXPECT_FALSE(link());
    // The last message, after the two questions: no slot was left for the song.
    EXPECT_EQ(told.value(told.size() - 1), QStringLiteral("2327"));
    EXPECT_EQ(readFileBytes(file), before);

    // Song A is an FNR link: nothing is offered.
    before = BankBuilder(0, 66).withTagBlock().memory({name, bankTextItem(100, "E:/Songs/Song@1.S835.mid"), songB}).build();
    file = putBank(before);
    told.clear();
    // No answers are queued here, so a question about either slot would fail the test. Song B
    // holds an ordinary link and is still not offered.
    EXPECT_FALSE(link());
    EXPECT_EQ(told, QStringList{QStringLiteral("2327")});
    EXPECT_EQ(readFileBytes(file), before);
    // The compact layout has to be restored on the way out of a failed call as well.
    EXPECT_TRUE(compact);

    // Genos 2 with song A taken: only model 66 offers song A.
    before = BankBuilder(0, 185).withTagBlock().memory({name, songA}).build();
    file = putBank(before);
    told.clear();
    // Song B is empty here and is still not used. For this model the song went into B in the test
    // above, where A was empty too.
    EXPECT_FALSE(link());
    EXPECT_EQ(told, QStringList{QStringLiteral("2327")});
    EXPECT_EQ(readFileBytes(file), before);
}

TEST_F(LinkMidi, OldFormatAsksBeforeReplacingItsSong)
{
    const QByteArray name = bankNameItem("Reg");
    const QByteArray before = BankBuilder::tyros().memory({name, bankTextItem(5, "D:/Old.mid")}).build();
    QString file = putBank(before);
    answers = {false};
    EXPECT_FALSE(link());
    EXPECT_EQ(told, QStringList{QStringLiteral("2416")});
    EXPECT_EQ(readFileBytes(file), before);

    // The same file serves again, since the No above left it as it was. This time the song is
    // replaced in its place and the companions are added around it.
    answers = {true};
    EXPECT_TRUE(link());
    EXPECT_EQ(readFileBytes(file),
              BankBuilder::tyros().memory({name, t(3), t(4), bankTextItem(5, "New.mid"), t(41)}).build());
}

TEST_F(LinkMidi, NothingToDoOrNothingToReadOrNoRoom)
{
    settings.setup.setFnr = false;
    // With FNR links switched off the call counts as done, although the bank does not even exist
    // yet. The empty lists below show that it was not looked at.
    EXPECT_TRUE(link());
    EXPECT_TRUE(analyses.isEmpty());
    EXPECT_TRUE(told.isEmpty());

    settings.setup.setFnr = true;
    EXPECT_FALSE(link());
    // The message shows the full path with the backslash already turned into a slash.
    EXPECT_EQ(told, QStringList{QStringLiteral("2326:") + QDir::cleanPath(m_dir.filePath(QStringLiteral("Pop/Song.RGT")))});

    // The first item fits, the next does not: the first goes again.
    told.clear();
    const QByteArray full = fullBank("E:/x.sty", 20);
    const QString file = putBank(full);
    EXPECT_FALSE(link());
    EXPECT_EQ(readFileBytes(file), full);
    EXPECT_EQ(told, QStringList{QStringLiteral("2492:") + file});
    EXPECT_TRUE(compact);

    // An unused memory: the song items would make it a memory without a name.
    told.clear();
    // Memory 2 is there but unused. The call refuses it silently, so the False is the caller's
    // only sign.
    const QByteArray unused = BankBuilder::genos().memory({bankNameItem("One")}).memory().build();
    putBank(unused);
    EXPECT_FALSE(link(2));
    // `file` still names the right bank, because `putBank` writes to the same path each time.
    EXPECT_EQ(readFileBytes(file), unused);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(LinkMidi, BankNamesAreFoundInAnyLetterCase)
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("Pop")));
    // On disk the name is "SONG.rgt" while the link asks for "Song.RGT". On a file system that
    // tells the two apart, the folder has to be searched for the name.
    const QString file = put(BankBuilder::tyros().memory({bankNameItem("Reg")}).build(), QStringLiteral("Pop/SONG.rgt"));
    EXPECT_TRUE(link());
    // The name and the four items 3, 4, 5 and 41, so the song was linked in the file that was
    // found.
    EXPECT_EQ(test::memoryItems(readFileBytes(file), 1).size(), 5);
}

// ------------------------------------------------------------- FNR files

class FnrFiles : public FileLinksTest {
protected:
    // Lies below the program folder that the fixture gave to `links`.
    QString pool() const { return m_dir.path() + QStringLiteral("/Program/MidiPagePool/"); }
    QString target() const { return m_dir.path() + QStringLiteral("/Pop/Song@1.S835.mid"); }
    // Creates missing folders first, so a pool file may also lie in a subfolder.
    void putPool(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(pool() + relative).absolutePath());
        writeFileBytes(pool() + relative, bytes);
    }
};

TEST_F(FnrFiles, AnEmptyPoolGivesANewFileWithTheNextNumber)
{
    // The counter holds the last number used, so the file gets 201, which is 1 times 128 plus 73.
    // The number is split this way because a MIDI data byte holds only 7 bits.
    settings.FnrCounter = 200;
    // The test does not create the folder "Pop" itself, so the call has to do it before it can
    // write the file.
    ASSERT_TRUE(links.ProvideFnrMidiFile(target()));
    // Channel 3: control changes $B2, program changes $C2; 201 = 0, 1, 73.
    const QByteArray expected = QByteArray::fromHex("4d546864000000060000000107804d54726b00000019"
                                                    "00b20a23" "00b20a33" "00b20064" "002000"
                                                    "00c201" "00c249" "00ff2f00");
    EXPECT_EQ(readFileBytes(target()), expected);
    EXPECT_EQ(expected, FnrMidiBytes(201, 3));
    // The raised counter is saved at once, so the number is not given out a second time after a
    // restart.
    EXPECT_EQ(settings.FnrCounter, 201);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(QFileInfo(pool()).isDir());

    // An existing file is never overwritten, and no number is spent.
    writeFileBytes(target(), "mine");
    EXPECT_FALSE(links.ProvideFnrMidiFile(target()));
    EXPECT_EQ(readFileBytes(target()), QByteArray("mine"));
    EXPECT_EQ(settings.FnrCounter, 201);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(FnrFiles, TheCounterStopsWhereTheFileCanCarryNoLargerNumber)
{
    // The counter already stands at the largest number, and the next one would not fit into the
    // bytes of the file. The call reports this limit and neither writes a file nor saves.
    settings.FnrCounter = kFnrMaxNumber;
    EXPECT_FALSE(links.ProvideFnrMidiFile(target()));
    EXPECT_EQ(told, QStringList{QStringLiteral("2496:") + QString::number(kFnrMaxNumber)});
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_EQ(saves, 0);
}

TEST_F(FnrFiles, AFilledPoolGivesUpItsLastFile)
{
    putPool(QStringLiteral("7.S835.mid"), FnrMidiBytes(7, 1));
    // The pool is searched with its subfolders and in any letter case of the extension. This file
    // counts as the last one, behind the one at the top level.
    putPool(QStringLiteral("Old/9.S835.MID"), FnrMidiBytes(9, 1));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Pop")));
    // A file from the pool brings its own number, so the counter has to stay at 50 and nothing is
    // saved.
    settings.FnrCounter = 50;
    ASSERT_TRUE(links.ImportMidiPagePool(QStringLiteral("Pop/Song.RGT"), target(), 1));
    EXPECT_EQ(readFileBytes(target()), FnrMidiBytes(9, 1));
    // The file is moved, not copied: if it stayed in the pool, a second song could get the same
    // number.
    EXPECT_FALSE(QFileInfo::exists(pool() + QStringLiteral("Old/9.S835.MID")));
    EXPECT_TRUE(QFileInfo::exists(pool() + QStringLiteral("7.S835.mid")));
    EXPECT_EQ(settings.FnrCounter, 50);
    EXPECT_EQ(saves, 0);

    // The next target exists: the pool file stays, and the player is told.
    const QString taken = m_dir.path() + QStringLiteral("/Pop/Taken.S835.mid");
    writeFileBytes(taken, "mine");
    EXPECT_FALSE(links.ProvideFnrMidiFile(taken));
    EXPECT_EQ(readFileBytes(taken), QByteArray("mine"));
    EXPECT_TRUE(QFileInfo::exists(pool() + QStringLiteral("7.S835.mid")));
    // The message names the pool file that could not be used, which is still there for the next
    // song.
    EXPECT_EQ(told, QStringList{QStringLiteral("2328:") + pool() + QStringLiteral("7.S835.mid")});
    // Counted over both calls of this test.
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FnrFiles, APoolOnAnotherFileSystemStillGivesItsFile)
{
    // On Linux this folder is a file system in memory, so a file cannot reach the target by a
    // simple rename: it has to be copied and then removed from the pool.
    QTemporaryDir other(QStringLiteral("/dev/shm/brk-pool-XXXXXX"));
    if (!other.isValid())
        GTEST_SKIP() << "no second file system at /dev/shm";
    // A second object whose program folder, and so its pool, lies on the other file system. It
    // shares the fixture's services, so its messages arrive in the same list.
    FileLinks elsewhere(analyzer, settings, other.path() + QLatin1Char('/'), services());
    const QString poolFile = other.path() + QStringLiteral("/MidiPagePool/5.S835.mid");
    QDir().mkpath(QFileInfo(poolFile).absolutePath());
    writeFileBytes(poolFile, FnrMidiBytes(5, 2));
    QDir().mkpath(m_dir.filePath(QStringLiteral("Pop")));
    ASSERT_TRUE(elsewhere.ProvideFnrMidiFile(target()));
    EXPECT_EQ(readFileBytes(target()), FnrMidiBytes(5, 2));
    // The pool file has to be gone here as well, although copying and removing are separate steps
    // in this case.
    EXPECT_FALSE(QFileInfo::exists(poolFile));
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
} // namespace brenkolt::bank
