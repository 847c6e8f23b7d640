// The bank export's files: the rows made from an analysis, the link lists and
// the walk over a small regsi.dbf with a fake and with the real analyser.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "musicfinder/bank_export.h"
#include "musicfinder/export_choice.h"
#include "platform/dbf/table.h"
#include "songdb/song_filter.h"
#include "songdb/song_tables.h"
#include "bank/bank_of_row.h"
#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

using test::SongBank;
using test::SongTableBuilder;

// Checks the bank export from its smallest text rules up to a walk over a whole table. The first
// tests hand strings and lists straight to the row and line functions, and the choice test clicks
// the boxes in order to see which are refused. The BankWalk tests write a song table and bank
// files to a temporary folder, open regsi.dbf and let walkBanks() ask a reader about the banks the
// filter passes. FakeReader answers from a hash by file name; one test puts the real analyser in
// its place. build() has to run before walk(), as there is no table until then.
TEST(BankExportRows, TitlesAndStyles)
{
    // The title ends at the first dot, so "Abba.S917.RGT" gives "Abba". Blanks go and the letter
    // after them becomes a capital, while the very first letter keeps its case: "ab cd" gives
    // "abCd". A name that is all extension gives an empty title.
    const struct {
        const char* file;
        const char* title;
    } titles[] = {{"my  song.reg.RGT", "mySong"}, {"a.RGT", "a"}, {".RGT", ""}, {"Abba.S917.RGT", "Abba"},
                  {"ab cd.RGT", "abCd"}, {"Uebermorgen Blues.RGT", "UebermorgenBlues"}};
    for (const auto& c : titles)
        EXPECT_EQ(bankTitle(QString::fromUtf8(c.file)), QString::fromUtf8(c.title)) << c.file;

    // A style, unlike a title, starts with a capital, and the group in brackets is cut off. An
    // apostrophe starts a new word, a hyphen does not. "80s Pop" without its digits is "sPop": the
    // s does not become a capital for now being first. The umlaut literals are split because the b
    // after them would be read as part of the hex escape.
    const struct {
        const char* text;
        bool drop;
        const char* style;
    } styles[] = {{"Cool Pop [Pop&Rock]", false, "CoolPop"},
                  {"80s Pop", true, "sPop"},
                  {"80s Pop", false, "80sPop"},
                  {"rock'n roll, slow-beat", false, "RockNRollSlowbeat"},
                  {"\xc3\xbc" "ber alles", false, "\xc3\x9c" "berAlles"}};
    for (const auto& c : styles)
        EXPECT_EQ(musicFinderStyle(QString::fromUtf8(c.text), c.drop), QString::fromUtf8(c.style)) << c.text;
}

// "Export all bank files" over a table that keeps the long bank cut to 54
// bytes: the list names it by its real file name, with its score; two banks
// the table cannot tell apart get no line, and the export says so.
TEST(BankExportRows, LinkListNamesTheRealBankOfACutRow)
{
    QTemporaryDir dir;
    const QByteArray tanze = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    // 58 bytes in UTF-8 before the extension, so the name runs past the 54 that the field keeps.
    const QByteArray title = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte";
    test::SongBank longBank;
    longBank.subDir = tanze;
    longBank.file = title + ".RGT";
    longBank.pdf = title + ".pdf";
    test::SongTableBuilder tables;
    tables.bank(longBank);
    // These two names differ in the "r" after byte 58, well behind the cut, so their rows hold the
    // same stored name.
    tables.keylessBank("Pop", title + ".RGT");
    tables.keylessBank("Pop", title + "r.RGT");
    ASSERT_TRUE(tables.write(dir.filePath(QStringLiteral("Db"))));
    // The files must exist on disk, since the whole name can no longer be had from the cut field.
    ASSERT_TRUE(tables.createBankFiles(dir.filePath(QStringLiteral("Bank"))));
    platform::dbf::Table regsi(dir.filePath(QStringLiteral("Db/regsi.dbf")));
    ASSERT_TRUE(regsi.open());

    LinkListOptions all;
    all.allBanks = all.pdf = true;
    all.bankFolder = dir.filePath(QStringLiteral("Bank"));
    foundation::UserMessage untold;
    // One line for three banks: the long one is found and its Pdf is linked, hence "ok". The other
    // two are reported through the message instead.
    EXPECT_EQ(linkListLines(regsi, all, &untold),
              QStringList({linkListHeader(all), QString::fromUtf8(title) + QStringLiteral(".RGT;ok;")}));
    EXPECT_EQ(untold.key, QStringLiteral("20290"));
}

TEST(BankExportRows, MusicFinderRowFromTheFirstStyle)
{
    // The first index picks the kind, 0 for the intro, 1 for the main part and 3 for the tempo.
    // The second is the memory number, counted from 1.
    std::array<bank::PerMemory<QString>, 5> table{};
    table[0][1] = QStringLiteral("Intro_1");
    table[1][1] = QStringLiteral("Main_B");
    table[3][1] = QStringLiteral("120");
    table[0][10] = QStringLiteral("Intro_3");
    const QString caption = QStringLiteral("Memory Genos 2");

    // The leading 1 selects the memory whose cells are used, and the workstation is the caption
    // without "Memory ". The empty fields at the end fill the row up to the columns of the
    // heading.
    EXPECT_EQ(musicFinderRow(QStringLiteral("mySong"), QStringLiteral("1 Cool Pop [Pop&Rock]"), table, caption,
                             QStringLiteral("Yamaha"), false),
              QStringLiteral("mySong;CoolPop;120;Pop&Rock;Intro_1;Main_B;Genos 2;Yamaha;;;;;;"));
    // A two-digit memory number is read whole: 10 takes Intro_3, where reading just the 1 would
    // give Intro_1. Without brackets the group is empty, and a caption of "Memory" alone leaves
    // the workstation empty.
    EXPECT_EQ(musicFinderRow(QStringLiteral("t"), QStringLiteral("10 Slow (x)"), table, QStringLiteral("Memory"),
                             QStringLiteral("M"), false),
              QStringLiteral("t;Slow(x);;;Intro_3;;;M;;;;;;"));
    // Refused are a style linked by its path, entries without a number in front, a memory beyond
    // ten and an empty entry.
    for (const char* refused : {"1 E:/STYLE/Cool.sty", "Not on Genos", "11 Cool", "x Cool", ""})
        EXPECT_FALSE(musicFinderRow(QStringLiteral("t"), QString::fromUtf8(refused), table, caption,
                                    QStringLiteral("M"), false))
            << refused;

    // A bracket that is not closed still opens the group, which then runs to the end of the text.
    // The entry keeps its memory number.
    const FirstEntry first = takeFirstEntry(QStringLiteral("3 Beat [Pop (x)"));
    EXPECT_EQ(first.memory, 3);
    EXPECT_EQ(first.group, QStringLiteral("Pop (x)"));
    EXPECT_EQ(first.entry, QStringLiteral("3 Beat"));
}

TEST(BankExportRows, LinkListLines)
{
    LinkListOptions both;
    both.pdf = both.word = true;
    EXPECT_EQ(linkListHeader(both), QStringLiteral("Bank File; Missing Pdf; Missing Word; "));
    // A linked document leaves its field empty and a missing one is named by the file expected for
    // it, with "txt" as the default Word extension.
    EXPECT_EQ(linkListLine("Jazz.RGT", "Jazz.pdf", "Not set", both), QStringLiteral("Jazz.RGT;;Jazz.txt;"));
    // The expected documents take the name up to the first dot, while the bank keeps its whole
    // file name. The replace() changes the first field alone, as "Party.RGT" occurs just there.
    EXPECT_EQ(linkListLine("Party.S917.RGT", "Not set", "Not set", both),
              QStringLiteral("Party.RGT;Party.pdf;Party.txt;").replace("Party.RGT", "Party.S917.RGT"));
    // Nothing is missing, so there is no line at all; an empty result is not the same as an empty
    // line.
    EXPECT_FALSE(linkListLine("Rock.RGT", "Rock.pdf", "Rock.txt", both));
    // With both kinds ticked the file is named after Word.
    EXPECT_EQ(linkListFileName(both), QStringLiteral("WordLinkExport.csv"));

    LinkListOptions all = both;
    all.allBanks = true;
    all.wordExtension = QStringLiteral("doc");
    // Listing all banks turns the empty field of a linked document into "ok", and a bank with
    // nothing missing now gets its line too. The file name changes with it, whatever else is
    // ticked.
    EXPECT_EQ(linkListLine("Jazz.RGT", "Jazz.pdf", "Not set", all), QStringLiteral("Jazz.RGT;ok;Jazz.doc;"));
    EXPECT_EQ(linkListLine("Rock.RGT", "r.pdf", "r.txt", all), QStringLiteral("Rock.RGT;ok;ok;"));
    EXPECT_EQ(linkListFileName(all), QStringLiteral("AllBankFileExport.csv"));

    LinkListOptions onlyAll;
    onlyAll.allBanks = true;
    EXPECT_EQ(linkListHeader(onlyAll), QStringLiteral("Bank File; "));
    // With no document kind ticked the links are not looked at, so "Not set" leaves no trace in
    // the line.
    EXPECT_EQ(linkListLine("Rock.RGT", "Not set", "Not set", onlyAll), QStringLiteral("Rock.RGT;"));
    LinkListOptions pdf;
    pdf.pdf = true;
    EXPECT_EQ(linkListFileName(pdf), QStringLiteral("PdfLinkExport.csv"));
}

TEST(BankExportRows, ContentAndVoiceRows)
{
    // Blank entries are closed up and the rest filled to ten, so the entry for memory 4 stands at
    // index 1. Its number in the text still tells the memory. The eleventh entry is dropped.
    const QStringList work = workList({QString(), QStringLiteral("2 D:/MIDI/a.mid"), QString(),
                                       QStringLiteral("4 Song"), QStringLiteral("5 x"), QString(), QString(),
                                       QString(), QString(), QString(), QStringLiteral("11 beyond ten")});
    ASSERT_EQ(work.size(), 10);
    EXPECT_EQ(work.mid(0, 4), (QStringList{"2 D:/MIDI/a.mid", "4 Song", "5 x", QString()}));

    // The first flag keeps only entries with a slash, the second adds the column heading. The rows
    // open with an empty line that parts one bank from the next.
    EXPECT_EQ(contentRows("B/a.RGT", work, false, true),
              (QStringList{QString(), "B/a.RGT;Memory;", ";2 D:/MIDI/a.mid;", ";4 Song;", ";5 x;"}));
    EXPECT_EQ(contentRows("B/a.RGT", work, true, false), (QStringList{QString(), "B/a.RGT;", ";2 D:/MIDI/a.mid;"}));
    // With no entry left, the separating line and the bank's own line are left out as well.
    EXPECT_TRUE(contentRows("B/a.RGT", {"1 Song", "  "}, true, true).isEmpty());

    // A star marks a part that is switched into the list, and the star itself is dropped. In the
    // first memory "  Choir" has none, so the line reads "Strings ; Brass".
    bank::AnalysisLists lists;
    lists.voicesLeft = {"* Strings", "  Piano", "* Bass"};
    lists.voicesRight1 = {"  Choir", "* Sax", ""};
    lists.voicesRight2 = {"* Brass", "", "* Organ"};
    lists.voicesRight3 = {"", "", "* Flute"};
    const QStringList lines = voiceLines(lists);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(0), QStringLiteral("Strings ; Brass"));
    EXPECT_EQ(lines.at(1), QStringLiteral(" ; Sax"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Bass ; Organ ; Flute"));
    EXPECT_TRUE(lines.at(3).isEmpty());
    // The seven memories without a marked voice add no row, although lines still holds ten
    // entries.
    EXPECT_EQ(voiceRows("B/a.RGT", lines, false, true),
              (QStringList{QString(), "B/a.RGT;Left;Right 1;Right 2;Right 3;", "Strings ; Brass", " ; Sax",
                           "Bass ; Organ ; Flute"}));
    // No voice name here has a slash, so the slash choice empties the list and takes the bank's
    // line with it.
    EXPECT_TRUE(voiceRows("B/a.RGT", lines, true, true).isEmpty());
}

TEST(BankExportRows, DistinctKeepsOneOfEachAndDropsThePaths)
{
    // The same entry sits under different memories in the two banks: 2 and 1 for Beat, 1 and 3 for
    // the path. The number has to go before comparing, or both copies would stay. Bank lines are
    // recognised with .RGT and .rgt alike.
    const QStringList written = {"Export of the bank contents \"Style\"",
                                 "",
                                 "/b/One.RGT;Memory;",
                                 ";1 E:/STYLE/Cool.sty;",
                                 ";2 Beat [Pop];",
                                 "",
                                 "/b/Two.rgt;",
                                 ";1 Beat [Pop];",
                                 ";3 E:/STYLE/Cool.sty;",
                                 ";4 Alpha;",
                                 ";NoBlank;"};
    const DistinctList list = distinctLines(written);
    // The entries without a drive path sort apart from those with one; a
    // line without a blank stays whole.
    EXPECT_EQ(list.fileLines, (QStringList{"Export of the bank contents \"Style\";", ";NoBlank;;", "Alpha;",
                                           "Beat [Pop];", "E:/STYLE/Cool.sty;"}));
    // The shown list has no title and no closing semicolon; the file adds one to each entry, which
    // is why ";NoBlank;" has two at its end.
    EXPECT_EQ(list.shownLines, (QStringList{";NoBlank;", "Alpha", "Beat [Pop]", "E:/STYLE/Cool.sty"}));
}

TEST(BankExportRows, BankFilterLeavesOutTheRegistrationPart)
{
    // The cut takes the "and" before the registration part along, since a dangling one would spoil
    // the filter. The blank before it stays, and a filter made of that part alone becomes empty.
    EXPECT_EQ(bankFilterFor("Bank=\"A*\" and SubDir=\"*\""), QByteArray("Bank=\"A*\" and SubDir=\"*\""));
    EXPECT_EQ(bankFilterFor("Bank=\"*\" and REG=\"BF\""), QByteArray("Bank=\"*\" "));
    EXPECT_EQ(bankFilterFor("REG=\"BF\""), QByteArray());
}

TEST(ExportChoiceRules, BoxesExcludeEachOtherBothWays)
{
    ExportChoice choice;
    int asked = 0;
    // Counts the questions, so the test can tell a refused click from one that was asked and
    // agreed to.
    auto ask = [&asked] {
        ++asked;
        return true;
    };
    EXPECT_TRUE(choice.musicFinderBoxClicked(true, ask));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(choice.ExportCsvAnswer);
    // The return value is the state the box ends up in: false here, because the Music Finder box
    // is ticked and keeps the link boxes out.
    EXPECT_FALSE(choice.linkBoxClicked(LinkBox::AllBanks, true));
    EXPECT_FALSE(choice.ExportAllBankFiles);
    EXPECT_TRUE(choice.ExportMusicFinderCsv);
    EXPECT_FALSE(choice.musicFinderBoxClicked(false, ask));
    EXPECT_EQ(asked, 1); // unticking asks nothing
    // Unticking clears the box but leaves the answer given earlier.
    EXPECT_TRUE(choice.ExportCsvAnswer);

    // The link boxes do not exclude one another; Pdf and Word may both stand.
    EXPECT_TRUE(choice.linkBoxClicked(LinkBox::Pdf, true));
    EXPECT_TRUE(choice.linkBoxClicked(LinkBox::Word, true));
    // Refused before anything is asked, so the count stays at 1.
    EXPECT_FALSE(choice.musicFinderBoxClicked(true, ask));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(choice.ExportMusicFinderCsv);
    EXPECT_TRUE(choice.ExportPdfLinks && choice.ExportWordLinks);

    choice.kindChosen(QStringLiteral("Style"));
    // "Cancel" replaces the kind chosen before and is stored like a name, so contentKindChosen()
    // has to know it as no kind.
    choice.kindChosen(QStringLiteral("Cancel"));
    EXPECT_EQ(choice.ExportManufacturer, QStringLiteral("Cancel"));
    EXPECT_FALSE(choice.contentKindChosen());
    EXPECT_FALSE(choice.nothingChosen());
    // 25 characters go in and 20 are kept.
    choice.kindChosen(QStringLiteral("A name longer than twenty"));
    EXPECT_EQ(choice.ExportManufacturer.size(), 20);
    // Cancelling clears the boxes and the kind, but the answer survives this too.
    choice.cancel();
    EXPECT_TRUE(choice.nothingChosen());
    EXPECT_TRUE(choice.ExportManufacturer.isEmpty());
    EXPECT_TRUE(choice.ExportCsvAnswer);
}

// --- the walk ------------------------------------------------------------------

class FakeReader : public BankReader {
public:
    // Hands out a reference to the one stored state, so a result holds until the next read. A bank
    // that was not entered in the hash gives an empty analysis and no error.
    const bank::BankAnalysis& read(const QString& path, QString& caption) override
    {
        read_.append(QDir::fromNativeSeparators(path));
        // Looked up without the folder, so banks of the same file name in two folders would share
        // one analysis.
        m_state = banks.value(QFileInfo(path).fileName());
        caption = QStringLiteral("Memory Genos");
        return m_state;
    }
    QHash<QString, bank::BankAnalysis> banks; // by file name
    QStringList read_;

private:
    bank::BankAnalysis m_state;
};

// Puts the same entries into the style and the MIDI links, so one helper serves both kinds of
// export. The tempo is filled for memory 1 only.
bank::BankAnalysis styles(const QStringList& list)
{
    bank::BankAnalysis a;
    a.lists.styleLinks = list;
    a.lists.midiLinks = list;
    a.MemoryStyleTable[3][1] = QStringLiteral("96");
    return a;
}

class BankWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        settings.bankFolder = m_dir.filePath(QStringLiteral("Bank"));
        settings.programDir = m_dir.path() + QLatin1Char('/');
    }
    // Writes the table and the bank files and then opens the table. Tests that need special file
    // contents write them after this call.
    void build(const SongTableBuilder& builder)
    {
        QString error;
        ASSERT_TRUE(builder.write(m_dir.path(), &error)) << error.toStdString();
        ASSERT_TRUE(builder.createBankFiles(settings.bankFolder));
        regsi = std::make_unique<platform::dbf::Table>(m_dir.filePath(QStringLiteral("regsi.dbf")));
        ASSERT_TRUE(regsi->open());
    }
    // Runs the walk with hooks that record into the fixture. The lists are not cleared between two
    // walks, so a test that walks twice clears what it counts.
    ContentsWalk walk()
    {
        ContentsWalkHooks hooks;
        hooks.pump = [this] { ++pumped; };
        hooks.showBank = [this](const QString& text) { shown.append(QDir::fromNativeSeparators(text)); };
        hooks.progress = [this](int p) { progress.append(p); };
        return walkBanks(*regsi, reader, settings, hooks);
    }
    QString bankPath(const QString& sub, const QString& file) const
    {
        return songdb::joinPath(settings.bankFolder, sub, file);
    }

    // Declared before the table, so the table is closed before the folder is removed.
    QTemporaryDir m_dir;
    ContentsExportSettings settings;
    std::unique_ptr<platform::dbf::Table> regsi;
    FakeReader reader;
    int pumped = 0;
    QStringList shown;
    QList<int> progress;
};

TEST_F(BankWalk, MusicFinderListOfTheFilteredBanks)
{
    SongTableBuilder b;
    b.bank("Pop", "my  song.S917.RGT");
    b.bank("Pop", "\xc3\x9c" "ber Alles.RGT"); // the stored name is "Ueber Alles.RGT"
    b.bank("Rock", "Empty.RGT");
    b.bank("Rock", "Linked.RGT");
    build(b);
    // The first three entries are empty; the row comes from the first one that is filled.
    reader.banks["my  song.S917.RGT"] = styles({"", "", "", "1 Cool Pop [Pop&Rock]"});
    reader.banks[QString::fromUtf8("\xc3\x9c" "ber Alles.RGT")] = styles({"1 80s Pop"});
    // The first filled entry is a path and gives no row. The walk does not go on to "2 Beat", so
    // this bank is missing from the list, as is Empty.RGT, which has no entries.
    reader.banks["Linked.RGT"] = styles({"1 E:/STYLE/x.sty", "2 Beat"});
    // No kind is set in this test, and the walk then writes the Music Finder list with this
    // manufacturer.
    settings.manufacturer = QStringLiteral("Yamaha");
    settings.dropDigits = true;

    const ContentsWalk result = walk();

    EXPECT_TRUE(result.stoppedAt.isEmpty());
    EXPECT_EQ(result.lines,
              (QStringList{"Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;MP;L;R1;R2;R3",
                           "mySong;CoolPop;96;Pop&Rock;;;Genos;Yamaha;;;;;;",
                           "UeberAlles;sPop;96;;;;Genos;Yamaha;;;;;;"}));
    // The real name is analysed, not the transliterated one.
    EXPECT_TRUE(reader.read_.at(1).endsWith(QString::fromUtf8("Bank/Pop/\xc3\x9c" "ber Alles.RGT")));
    EXPECT_EQ(shown.first(), QStringLiteral("Bank/Pop/my  song.S917.RGT"));
    // Four banks report 2 to 5, one more than their place in the table.
    EXPECT_EQ(progress, (QList<int>{2, 3, 4, 5}));
    EXPECT_GE(pumped, 4);

    // Only the banks the filter lets through.
    regsi->setFilterText("SubDir=\"Rock\"");
    regsi->setFiltered(true);
    reader.read_.clear();
    // Both Rock banks are read, yet neither gives a row, which leaves the heading.
    EXPECT_EQ(walk().lines.size(), 1);
    EXPECT_EQ(reader.read_.size(), 2);
}

TEST_F(BankWalk, ContentsListWithTheSlashChoiceAndTheEmptyTable)
{
    SongTableBuilder b;
    b.bank("Pop", "One.RGT");
    b.bank("Pop", "Two.RGT");
    b.bank("Pop", "Three.RGT");
    build(b);
    reader.banks["One.RGT"] = styles({"1 Song"});
    reader.banks["Two.RGT"] = styles({"", "2 D:/MIDI/a.mid", "3 Song"});
    reader.banks["Three.RGT"] = styles({"1 D:/MIDI/b.mid"});
    settings.kind = QStringLiteral("MIDI-Song_A");
    settings.slashOnly = true;

    const ContentsWalk result = walk();
    // One.RGT has no entry with a slash and is left out. The "Memory" heading therefore goes to
    // Two.RGT, the first bank that writes rows and not the first one walked. Its "3 Song" is
    // dropped for the same reason.
    EXPECT_EQ(result.lines, (QStringList{"Export of the bank contents \"MIDI-Song_A\"", QString(),
                                         bankPath("Pop", "Two.RGT") + ";Memory;", ";2 D:/MIDI/a.mid;", QString(),
                                         bankPath("Pop", "Three.RGT") + ";", ";1 D:/MIDI/b.mid;"}));

    regsi->setFilterText("SubDir=\"None\"");
    regsi->setFiltered(true);
    EXPECT_EQ(walk().lines, QStringList{"Export of the bank contents \"MIDI-Song_A\""});
}

TEST_F(BankWalk, ABankWithoutANameStopsTheWalk)
{
    SongTableBuilder b;
    b.bank("Pop", "One.RGT");
    // Nothing stands before the extension, which the walk treats as a bank without a name.
    b.bank("Pop", ".RGT");
    b.bank("Pop", "Three.RGT");
    build(b);
    reader.banks["One.RGT"] = styles({"1 Beat"});
    reader.banks["Three.RGT"] = styles({"1 Beat"});
    settings.kind = QStringLiteral("Style");

    const ContentsWalk result = walk();
    EXPECT_EQ(result.stoppedAt, bankPath("Pop", ".RGT"));
    EXPECT_EQ(result.lines.size(), 4); // the title and the first bank's rows
    // The nameless bank is not analysed and the one after it is not reached; the rows gathered
    // before it are kept.
    EXPECT_EQ(reader.read_.size(), 1);
}

TEST_F(BankWalk, VoiceListReadsTheMarkedParts)
{
    SongTableBuilder b;
    b.bank("Pop", "One.RGT");
    b.bank("Pop", "Two.RGT");
    build(b);
    bank::BankAnalysis one;
    one.lists.voicesLeft = {"* Bass"};
    one.lists.voicesRight2 = {"* Organ"};
    reader.banks["One.RGT"] = one;
    bank::BankAnalysis two;
    // Memory 1 has no marked voice and gives no row, so the bank starts with memory 2. The column
    // heading went to the bank before it.
    two.lists.voicesRight1 = {"  Off", "* Sax"};
    reader.banks["Two.RGT"] = two;
    settings.kind = QStringLiteral("Voice");

    EXPECT_EQ(walk().lines, (QStringList{"Export of the bank contents \"Voice\"", QString(),
                                         bankPath("Pop", "One.RGT") + ";Left;Right 1;Right 2;Right 3;",
                                         "Bass ; Organ", QString(), bankPath("Pop", "Two.RGT") + ";", " ; Sax"}));
}

TEST_F(BankWalk, RealAnalyserFindsTheStylesOfBuiltBanks)
{
    SongTableBuilder b;
    b.bank("Pop", "Genos Song.RGT");
    build(b);
    using test::bankItem;
    using test::bankNameItem;
    test::BankBuilder builder = test::BankBuilder::tyros();
    builder.memory({bankNameItem("Song"), test::bankTextItem(5, "D:/MIDI/x.mid"),
                    bankItem(7, QByteArray::fromHex("ffff011000003031020800010000000000")),
                    bankItem(28, QByteArray::fromHex("0000000000"))});
    // Adds memories 2 to 8 without contents, so the bank has eight.
    for (int m = 2; m <= 8; ++m)
        builder.memory();
    const QByteArray bank = builder.build();
    // Written after build() has created the bank files, so that the analyser finds this content
    // under the path the table leads to.
    test::writeFileBytes(bankPath("Pop", "Genos Song.RGT"), bank);
    static const bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer(catalogues);
    AnalyzerBankReader real(analyzer, {});
    settings.kind = QStringLiteral("MIDI-Song_A");

    // Empty hooks are allowed: the walk must run with nobody listening.
    const ContentsWalk result = walkBanks(*regsi, real, settings, {});
    const QStringList midi = analyzer.state().lists.midiLinks;
    // An empty list would make the comparison below pass without a single entry.
    ASSERT_FALSE(midi.isEmpty());
    QStringList expected{"Export of the bank contents \"MIDI-Song_A\"", QString(),
                         bankPath("Pop", "Genos Song.RGT") + ";Memory;"};
    // The expected rows come from the analyser's own list, which ties the test to the walk and not
    // to the wording of the entries. The last check then makes sure that the song was really
    // found.
    for (const QString& entry : midi)
        expected.append(";" + entry + ";");
    EXPECT_EQ(result.lines, expected);
    EXPECT_TRUE(result.lines.join('\n').contains(QStringLiteral("1 D:/MIDI/x.mid")));
}

// The contents export walks the banks the song filter lets through: a folder
// chosen by its whole name gives its own banks only where two folders share
// the 20 bytes their field keeps, and each path names the bank whole, never
// by the transliterated name the filter compares.
TEST_F(BankWalk, ContentsListOfAChosenFolderHoldsItsOwnBanksByTheirWholeNames)
{
    const QString koeln = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln");
    const QString schoene = QString::fromUtf8("Sch\xc3\xb6" "ne Stunden.S917.RGT");
    SongTableBuilder b;
    // "Schlager & Volksmusik" is 21 bytes long, so the two folders differ first at byte 22, behind
    // the 20 that are kept. The field alone cannot part them.
    for (const char* file : {"Eins.S917.RGT", "Zwei.S917.RGT", "Drei.S917.RGT", "Vier.S917.RGT"})
        b.bank("Schlager & Volksmusik!", file);
    b.bank("Schlager & Volksmusik 2", "Anderes.S917.RGT");
    b.bank(koeln.toUtf8(), schoene.toUtf8());
    build(b);
    for (const QString& file : {QStringLiteral("Eins.S917.RGT"), QStringLiteral("Zwei.S917.RGT"),
                                QStringLiteral("Drei.S917.RGT"), QStringLiteral("Vier.S917.RGT"),
                                QStringLiteral("Anderes.S917.RGT"), schoene})
        reader.banks[file] = styles({"1 D:/MIDI/" + file + ".mid"});
    settings.kind = QStringLiteral("MIDI-Song_A");
    songdb::SongFilter songFilter;
    // Asked of the table itself, so that the filter compares names in the way this table stores
    // them.
    songFilter.namesKeyed = bank::keepsNameKeys(*regsi, settings.bankFolder);
    // Follows the path of the real export: the song filter's conditions are joined, the
    // registration part is cut off again and the rest is set on the table before the walk.
    const auto exported = [&](const QString& folder) {
        const QByteArray filter = songFilter.BankCondition + " and " + songFilter.subDirClause(folder) + " and "
                                  + songdb::kRegBanksOnly;
        EXPECT_TRUE(regsi->setFilterText(bankFilterFor(filter)));
        regsi->setFiltered(true);
        return fileBytes(walk().lines);
    };
    // Carries the "Memory" heading, so it describes the first bank of a list; the lists compared
    // whole hold a single bank.
    const auto contents = [&](const QString& folder, const QString& file) {
        return QStringList{QString(), bankPath(folder, file) + ";Memory;", ";1 D:/MIDI/" + file + ".mid;"};
    };
    const QString title = QStringLiteral("Export of the bank contents \"MIDI-Song_A\"");

    EXPECT_EQ(exported(QStringLiteral("Schlager & Volksmusik 2")),
              fileBytes(QStringList{title} + contents(QStringLiteral("Schlager & Volksmusik 2"),
                                                      QStringLiteral("Anderes.S917.RGT"))));
    const QByteArray bytes = exported(QStringLiteral("Schlager & Volksmusik!"));
    // Counts the folder with its slash, once in each bank's path; the entries below the paths name
    // files in another folder.
    EXPECT_EQ(bytes.count("Schlager & Volksmusik!/"), 4) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("Volksmusik 2")) << bytes.toStdString();

    EXPECT_EQ(exported(koeln), fileBytes(QStringList{title} + contents(koeln, schoene)));
    // The path in the list has to lead to a file that is really there, umlauts included.
    EXPECT_TRUE(QFileInfo::exists(bankPath(koeln, schoene)));
}

TEST(BankExportFiles, AnalysisPathPrefersTheRealName)
{
    QTemporaryDir dir;
    // A bank folder whose name reads like a transliteration keeps its letters.
    const QString folder = dir.filePath(QStringLiteral("Joe & Raoul"));
    QDir().mkpath(folder + QStringLiteral("/Sub"));
    // "Blues" would become "Blüs" if umlauts were put back into the whole path.
    const QString real = QString::fromUtf8("Blues \xc3\xbc.RGT");
    test::writeFileBytes(folder + QStringLiteral("/Sub/") + real, "x");
    // The real name exists on disk and wins, so the transliterated name in the last argument is
    // not used.
    EXPECT_EQ(QDir::fromNativeSeparators(analysisPath(folder, "Sub", real, "Blues ue.RGT")),
              folder + QStringLiteral("/Sub/") + real);
    // With the real name gone, the umlauts put back find a file that exists.
    const QString other = QString::fromUtf8("S\xc3\xa4nger.RGT");
    test::writeFileBytes(folder + QStringLiteral("/Sub/") + other, "x");
    EXPECT_EQ(QDir::fromNativeSeparators(analysisPath(folder, "Sub", "Gone.RGT", "Saenger.RGT")),
              folder + QStringLiteral("/Sub/") + other);
    // Each line ends in a carriage return and line feed, an empty last line too.
    EXPECT_EQ(fileBytes({"a;", ""}), QByteArray("a;\r\n\r\n"));
}

} // namespace
} // namespace brenkolt::musicfinder
