// The keyboard's *.mfd file: files written from a table compared with byte
// strings laid out by hand from the file's own tables, files built by hand
// read back field for field into the temporary CSV list, and the failures
// that must leave an earlier file whole.

#include "musicfinder/mfd_file.h"

#include "bank/style_catalogue.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"
#include "platform/paths/file_names.h"

#include "tests/musicfinder/finder_records.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace brenkolt::musicfinder {
namespace {

using musicfinder::test::FinderRecord;

// --- the layout, written out from the file's tables --------------------------

QByteArray word(int value)
{
    // High byte first: 366 becomes 01 6E.
    QByteArray b;
    b += char((value >> 8) & 0xFF);
    b += char(value & 0xFF);
    return b;
}

// A longer text loses its end and a shorter one is filled with zero bytes. A text of exactly the
// field's size gets no closing zero.
QByteArray zeroPadded(QByteArray text, int size)
{
    text = text.left(size);
    return text + QByteArray(size - text.size(), '\0');
}

// 36 bytes: format text at 0, model name at 16, two zero bytes, and the record count at 34. The
// count is the caller's word and is not compared with the records appended to it.
QByteArray headerBytes(const char* format, const char* model, int count)
{
    return zeroPadded(format, 16) + zeroPadded(model, 16) + QByteArray(2, '\0') + word(count);
}

// 92 bytes: index at 2, style number at 4, tempo at 8, title at 11, genre at 43 and sections at
// 91, with zeros between. The sections byte holds the intro in its high nibble and the main part
// in its low one: 0x26 is Intro_2 with Main_C, 0xA4 is Ending_3 with Main_A.
QByteArray recordBytes(int index, int style, int tempo, const QByteArray& title, int sections,
                       const QByteArray& genre = "ANY")
{
    return QByteArray(2, '\0') + word(index) + word(style) + QByteArray(2, '\0') + word(tempo) + QByteArray(1, '\0')
           + zeroPadded(title, 32) + zeroPadded(genre, 16) + QByteArray(32, '\0') + char(sections);
}

// The length is given because zero bytes stand inside the text; as a plain C string it would end
// after "FPhd".
const QByteArray kTrailerBytes("FPhd\0\0\0\0FPed", 12);

// --- a small catalogue ---------------------------------------------------------

QByteArray catalogueLine(int row, const char* number, const char* name, int general, const std::map<int, int>& groups)
{
    // The line's last field is a blank-separated list of group numbers: column 0 takes the general
    // group, column n the group for model code n. A code that is not in the map gets 0, and the
    // tests below expect such a style to be unknown on that model.
    QByteArray bytes;
    for (int column = 0; column < bank::StyleCatalogue::kGroupBytes; ++column) {
        const int group = column == 0 ? general : (groups.count(column) ? groups.at(column) : 0);
        bytes += QByteArray::number(group) + (column + 1 < bank::StyleCatalogue::kGroupBytes ? " " : "");
    }
    return QByteArray::number(row) + "\t1\t" + number + '\t' + name + '\t' + bytes + '\n';
}

// Model codes: 1 Tyros 1, 2 Tyros 2, 12 PSR-S900, 13 PSR-S910, 14 PSR-S950.
const bank::StyleCatalogue& mfdCatalogue()
{
    // Built on the first call and kept for the rest of the run, so the pointers and references the
    // tests take to it stay valid. Problems in the data show up in whichever test calls first.
    static const bank::StyleCatalogue catalogue = [] {
        QByteArray data;
        // Has no group in column 1, so this style is found for the writer's model index 12 but not
        // for index 0.
        data += catalogueLine(2, "00263", "70sChartCntry", 5, {{3, 5}, {4, 5}, {5, 5}, {14, 5}});
        data += catalogueLine(9, "00366", "ModCntryPop", 5, {{1, 5}, {2, 5}});
        data += catalogueLine(595, "00060", "8BeatBallad", 1, {{1, 1}, {12, 1}, {13, 1}});
        // 4660 is 0x1234: its two bytes differ, so a swapped order would show.
        data += catalogueLine(700, "04660", "BigStyleNo", 3, {{1, 3}});
        data += catalogueLine(701, "04661", "AVeryLongStyleNameToCut", 3, {{1, 3}});
        QStringList problems;
        bank::StyleCatalogue c = bank::StyleCatalogue::fromData(data, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return c;
    }();
    return catalogue;
}

// The table is constructed from settings before the constructor body fills in the folder, so it
// has to look the folder up when it opens. The member order matters too: settings must exist
// before the table that is initialised from it.
class MfdFileTest : public ::testing::Test {
protected:
    MfdFileTest() { settings.setup.musicFinderFolder = home.file(QStringLiteral("mfd")); }

    void openTable(const QList<FinderRecord>& records)
    {
        test::writeFinderTable(home.file(QStringLiteral("mfd")), records);
        ASSERT_TRUE(table.open().isEmpty());
    }

    QString out(const char* name = "out.mfd") const { return home.file(QString::fromLatin1(name)); }

    brenkolt::test::TempHome home;
    foundation::Settings settings;
    MusicFinderTable table{settings};
    CatalogueStyleFinder styles{mfdCatalogue()};
    RowMarks marks;
};

FinderRecord song(const char* title, const char* style, const char* tempo, const char* intro = "Off",
                  const char* main = "Main_A")
{
    FinderRecord r;
    r.title = title;
    r.style = style;
    r.tempo = tempo;
    r.intro = intro;
    r.main = main;
    return r;
}

TEST_F(MfdFileTest, WrittenFilesMatchTheLayoutByteForByte)
{
    const QByteArray title40 = "0123456789012345678901234567890123456789";
    const struct {
        const char* what;
        // An index into mfdModels(), not the catalogue's model code: index 12 goes with the styles
        // of code 14.
        int model;
        // In the fourth case A drops out for its tempo "abc", B for a style the catalogue lacks
        // and D for one this model lacks. C and E remain and get indexes 0 and 1 instead of their
        // places in the table. The blank before "Main_C" in the first case must not spoil the
        // match.
        QList<FinderRecord> rows;
        // Counted from 1, so {2, 5} keeps B and E; an empty list leaves the whole table to be
        // written.
        QList<int> marked; // record numbers
        QByteArray expected;
    } cases[] = {
        {"three rows for Tyros 1, sections as nibbles",
         0,
         {song("Alpha", "ModCntryPop", "120", "Intro_1", "Main_A"), song("Beta", "8BeatBallad", "96", "Intro_2", " Main_C"),
          song("Gamma", "BigStyleNo", "200", "Ending_3", "Main_A")},
         {},
         headerBytes("MDB-100-100-1000", "TYROS", 3) + recordBytes(0, 366, 120, "Alpha", 0x14)
             + recordBytes(1, 60, 96, "Beta", 0x26) + recordBytes(2, 4660, 200, "Gamma", 0xA4) + kTrailerBytes},
        {"PSR-S950: format digit 3, unknown sections give 0",
         12,
         {song("Song", "70s Chart Cntry", "110", "Fill-In-A", "Not_set")},
         {},
         headerBytes("MDB-100-100-3000", "PSR-S950", 1) + recordBytes(0, 263, 110, "Song", 0x00) + kTrailerBytes},
        {"Tyros 2: format digit 2 and its own name",
         1,
         {song("X", "ModCntryPop", "90", "Off", "Main_D")},
         {},
         headerBytes("MDB-100-100-2000", "TYROS 2", 1) + recordBytes(0, 366, 90, "X", 0x07) + kTrailerBytes},
        {"rows without a style on the model or a numeric tempo are left out, indexes stay consecutive",
         0,
         {song("A", "ModCntryPop", "abc"), song("B", "NoSuchStyle", "100"), song("C", "ModCntryPop", "100"),
          song("D", "70sChartCntry", "100"), song("E", "8BeatBallad", "80")},
         {},
         headerBytes("MDB-100-100-1000", "TYROS", 2) + recordBytes(0, 366, 100, "C", 0x04)
             + recordBytes(1, 60, 80, "E", 0x04) + kTrailerBytes},
        {"only the marked rows when rows are marked",
         0,
         {song("A", "ModCntryPop", "100"), song("B", "ModCntryPop", "101"), song("C", "ModCntryPop", "102"),
          song("D", "ModCntryPop", "103"), song("E", "ModCntryPop", "104")},
         {2, 5},
         headerBytes("MDB-100-100-1000", "TYROS", 2) + recordBytes(0, 366, 101, "B", 0x04)
             + recordBytes(1, 366, 104, "E", 0x04) + kTrailerBytes},
        {"a title keeps its first 32 bytes",
         0,
         {song(title40.constData(), "ModCntryPop", "100")},
         {},
         headerBytes("MDB-100-100-1000", "TYROS", 1) + recordBytes(0, 366, 100, title40.left(32), 0x04)
             + kTrailerBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table of the case before may still be open, and openTable writes a new one in the
        // same folder.
        table.close();
        openTable(c.rows);
        // Marks belong to the fixture, not to the table. Those of the {2, 5} case would otherwise
        // still be set for the one-row case after it.
        marks.clear();
        for (int recNo : c.marked)
            marks.setMarked(recNo, true);
        const MfdWriteOutcome outcome = WriteMfdFile(table.table(), marks, styles, c.model, out());
        ASSERT_TRUE(outcome.written);
        EXPECT_EQ(home.read(QStringLiteral("out.mfd")).toHex(' '), c.expected.toHex(' '));
        EXPECT_EQ(outcome.message.key, QStringLiteral("7224"));
        EXPECT_EQ(outcome.message.p1, QString::number(outcome.records));
        EXPECT_EQ(outcome.message.p2, QString::fromLatin1(mfdModels()[size_t(c.model)].listText));
        EXPECT_EQ(outcome.message.p3, out());
    }
}

TEST_F(MfdFileTest, AtMost2500RecordsWithTheCountInTheHeaderAndProgressEveryFourthRow)
{
    QList<FinderRecord> rows;
    for (int i = 0; i < 3000; ++i)
        rows << song(QByteArray("Song " + QByteArray::number(i)).constData(), "ModCntryPop", "100");
    openTable(rows);
    QList<int> progress;
    MfdWriteHooks hooks;
    hooks.progress = [&progress](int visited) { progress << visited; };
    const MfdWriteOutcome outcome = WriteMfdFile(table.table(), marks, styles, 0, out(), hooks);
    ASSERT_TRUE(outcome.written);
    EXPECT_EQ(outcome.records, 2500);
    const QByteArray file = home.read(QStringLiteral("out.mfd"));
    // 36 + 230000 + 12 = 230048 bytes, so the limit cuts records but not the trailer. The check is
    // fatal because the slices below depend on these offsets.
    ASSERT_EQ(file.size(), 36 + 2500 * 92 + 12);
    EXPECT_EQ(file.mid(34, 2).toHex(), "09c4");
    // Indexes start at 0: the last record carries 2499 and the title of row 2499, so the rows are
    // taken from the front.
    EXPECT_EQ(file.mid(36 + 2499 * 92, 92), recordBytes(2499, 366, 100, "Song 2499", 0x04));
    EXPECT_EQ(file.right(12), kTrailerBytes);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), 4);
    EXPECT_EQ(progress.last(), 2500);
    // 2500 rows reported at every fourth make 625 calls. Walking on through all 3000 would make
    // 750.
    EXPECT_EQ(progress.size(), 625);
}

TEST_F(MfdFileTest, AFailedWriteLeavesTheEarlierFileAsItWasAndNamesTheReason)
{
    QList<FinderRecord> rows;
    // The 2500 records that fit come to about 230 KB, so the write passes the 64 KB limit midway.
    for (int i = 0; i < 2600; ++i)
        rows << song("Song", "ModCntryPop", "100");
    openTable(rows);
    home.write(QStringLiteral("out.mfd"), "the earlier file");

    MfdWriteOutcome outcome;
    {
        const brenkolt::test::FileSizeLimit limit(64 * 1024);
        outcome = WriteMfdFile(table.table(), marks, styles, 0, out());
    }
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message.key, QStringLiteral("7750"));
    EXPECT_EQ(outcome.message.p1, out());
    EXPECT_FALSE(outcome.message.p2.isEmpty());
    EXPECT_EQ(home.read(QStringLiteral("out.mfd")), QByteArray("the earlier file"));

    // A file that cannot be made at all.
    const QString nowhere = home.file(QStringLiteral("missing/folder/out.mfd"));
    // The writer does not make the folder; this failure has a key of its own, apart from a write
    // that breaks off.
    outcome = WriteMfdFile(table.table(), marks, styles, 0, nowhere);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.message.key, QStringLiteral("7209"));
    EXPECT_EQ(outcome.message.p1, nowhere);
    EXPECT_FALSE(QFile::exists(nowhere));
}

// --- reading -------------------------------------------------------------------

class MfdReadTest : public ::testing::Test {
protected:
    MfdReadTest()
    {
        links.programDir = home.path();
        links.styles = &mfdCatalogue();
        links.askManufacturer = [this](const QString& caption, const QString& prompt, const QString& value) {
            asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + value;
            return answer;
        };
        links.show = [this](const foundation::UserMessage& m) { shown << m; };
    }

    bool convert(const QByteArray& bytes)
    {
        home.write(QStringLiteral("in.mfd"), bytes);
        return ConvertMfdToCsv(home.file(QStringLiteral("in.mfd")), links);
    }
    QList<QByteArray> tempLines() const
    {
        // Text ending in a line feed splits with one empty piece at the end, dropped here. Empty
        // text is that one piece alone and so gives no lines, which the cases expecting {} rely
        // on.
        QList<QByteArray> lines = home.read(QStringLiteral("MfD/MusicfinderTemp.csv")).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QByteArray& l : lines) {
            // Checked before the cut, because chop() removes the last byte whatever it is.
            EXPECT_TRUE(l.endsWith('\r'));
            l.chop(1);
        }
        return lines;
    }
    QStringList keysShown() const
    {
        QStringList keys;
        for (const foundation::UserMessage& m : shown)
            keys << m.key;
        return keys;
    }

    brenkolt::test::TempHome home;
    MfdReadLinks links;
    std::optional<QString> answer = QStringLiteral("Yamaha");
    QStringList asked;
    QList<foundation::UserMessage> shown;
};

// Eight names, while the record lines carry a ninth field holding one blank.
const QByteArray kTempHeader = "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur";

TEST_F(MfdReadTest, RecordsComeBackFieldForFieldForEachKnownModel)
{
    // In the last case the header says 5 but six records follow, and the sixth is the one
    // expected: reading goes by the bytes present, not by the count. Record 3 drops out because
    // style 263 has no group on this model.
    const struct {
        const char* what;
        QByteArray file;
        // In 0x4B the high nibble 4 reads Main A even in the intro's place, and the low nibble 11
        // lies past End 3, which is 10, so it reads Off. 0xA8 gives End 3 and End 1.
        QList<QByteArray> lines;
        const char* workstation;
    } cases[] = {
        {"TYROS: titles lose apostrophes, an out-of-range nibble reads Off, a cut answer keeps its group",
         headerBytes("MDB-100-100-1000", "TYROS", 4) + recordBytes(0, 366, 120, "Don't Stop", 0x14)
             + recordBytes(1, 60, 96, "Caf\xB4 Latte", 0x26) + recordBytes(2, 4660, 200, "Gamma", 0x4B)
             + recordBytes(3, 4661, 90, "Cut", 0xA8) + kTrailerBytes,
         {kTempHeader, "Dont Stop;ModCntryPop ;120;Country;Intro 1;Main A;Tyros1;Yamaha; ",
          "Caf Latte;8BeatBallad ;96;Ballad;Intro 2;Main C;Tyros1;Yamaha; ",
          "Gamma;BigStyleNo ;200;BallRoomParty;Main A;Off;Tyros1;Yamaha; ",
          "Cut;AVeryLongStyleNameToCut ;90;BallRoom;End 3;End 1;Tyros1;Yamaha; "},
         "Tyros1"},
        {"TYROS 2 becomes Tyros2",
         headerBytes("MDB-100-100-2000", "TYROS 2", 1) + recordBytes(0, 366, 100, "Song", 0x04) + kTrailerBytes,
         {kTempHeader, "Song;ModCntryPop ;100;Country;Off;Main A;Tyros2;Yamaha; "},
         "Tyros2"},
        {"PSR-S910 becomes PSRS910, and a file without its trailer reads the same",
         headerBytes("MDB-100-100-2000", "PSR-S910", 1) + recordBytes(0, 60, 88, "Ballad", 0x15),
         {kTempHeader, "Ballad;8BeatBallad ;88;Ballad;Intro 1;Main B;PSRS910;Yamaha; "},
         "PSRS910"},
        {"records left out: no title, a blank title, an unknown style, a path as title",
         headerBytes("MDB-100-100-1000", "TYROS", 5) + recordBytes(0, 366, 100, "", 0x04)
             + recordBytes(1, 366, 100, "   ", 0x04) + recordBytes(2, 12345, 100, "Unknown", 0x04)
             + recordBytes(3, 263, 100, "Not on Tyros 1", 0x04) + recordBytes(4, 366, 100, "C:/song", 0x04)
             + recordBytes(5, 366, 100, "Kept", 0x04) + kTrailerBytes,
         {kTempHeader, "Kept;ModCntryPop ;100;Country;Off;Main A;Tyros1;Yamaha; "},
         "Tyros1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        EXPECT_TRUE(convert(c.file));
        EXPECT_EQ(tempLines(), c.lines);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].key, QStringLiteral("7753"));
        EXPECT_EQ(shown[0].p1, QString::number(c.lines.size() - 1));
        EXPECT_EQ(shown[0].p2, QLatin1String(c.workstation));
        EXPECT_EQ(shown[0].p3, QDir::toNativeSeparators(home.file(QStringLiteral("MfD/MusicfinderTemp.csv"))));
    }
    // The list of questions is not cleared between cases, so its first entry is the first
    // conversion's. It ends in '|' because the preset value is empty.
    EXPECT_EQ(asked.first(), QStringLiteral("Manufacturer?|Please specify a manufacturer. Max 15 char!|"));
}

TEST_F(MfdReadTest, ShortForeignAndUnknownFilesAreReportedNeverReadPastTheirEnd)
{
    const QByteArray tyros = headerBytes("MDB-100-100-1000", "TYROS", 1);
    const struct {
        const char* what;
        QByteArray file;
        QStringList keys;
        // An unrecognised model leaves no header line either. With a known model the header line
        // is there, and the 50 of 92 record bytes yield no record.
        QList<QByteArray> lines;
    } cases[] = {
        {"an empty file", QByteArray(), {"7222", "7753"}, {}},
        {"20 bytes: no model name", tyros.left(20), {"7222", "7753"}, {}},
        {"an unknown model", headerBytes("MDB-100-100-1000", "GENOS", 1) + recordBytes(0, 366, 1, "X", 4),
         {"7222", "7753"}, {}},
        {"a header and half a record", tyros + recordBytes(0, 366, 100, "Half", 4).left(50), {"7753"}, {kTempHeader}},
        {"a text file", QByteArray(500, 'x'), {"7222", "7753"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        asked.clear();
        // The result is false because no record was converted, although 7753, which also closes a
        // good run, is shown.
        EXPECT_FALSE(convert(c.file));
        EXPECT_EQ(keysShown(), c.keys);
        EXPECT_EQ(asked.size(), 1); // the question comes even for a file it cannot read
        EXPECT_EQ(tempLines(), c.lines);
    }
    // The unknown model's note names what the file says it is.
    shown.clear();
    convert(headerBytes("MDB-100-100-1000", "GENOS", 0));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0].p1, QStringLiteral("MDB-100-100-1000"));
    EXPECT_EQ(shown[0].p2, QStringLiteral("GENOS"));
}

// A conversion that fails shows its failure alone, with the reason, and the
// list of the conversion before stays byte for byte: nothing claims that
// records were converted, and no empty list takes its place.
TEST_F(MfdReadTest, AFailedConversionSaysWhyAloneAndKeepsTheEarlierList)
{
    // 2000 list lines of 69 bytes make 138000 bytes, far above the 16 KB limit below, so the
    // full-disk case breaks off inside the list.
    QByteArray many = headerBytes("MDB-100-100-1000", "TYROS", 2000);
    for (int i = 0; i < 2000; ++i)
        many += recordBytes(i, 366, 120, "Song number", 0x14);
    many += kTrailerBytes;
    home.write(QStringLiteral("many.mfd"), many);
    QDir().mkpath(home.file(QStringLiteral("folder.mfd")));
    const QByteArray earlier = "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur\r\nearlier;x;1;g;Off;Off;Tyros1;M; \r\n";

    const struct {
        const char* what;
        QString file;
        std::function<void(const QString&)> arrange;
        const char* key;
        // These values fix the order of steps: the source and the list's place are tried before
        // the question, and the disk fills only after the answer.
        bool asked;
    } cases[] = {
        {"a file that is not there", home.file(QStringLiteral("none.mfd")), {}, "7752", false},
        {"a folder", home.file(QStringLiteral("folder.mfd")), {}, "7752", false},
        {"a list that cannot be written", home.file(QStringLiteral("many.mfd")),
         [](const QString& list) {
             QFile::remove(list);
             QDir().mkpath(list);
         },
         "7751", false},
        {"a full disk", home.file(QStringLiteral("many.mfd")), {}, "7751", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the folder that the third case puts in the list's place. Where a plain file
        // stands, the call does nothing.
        QDir(home.file(QStringLiteral("MfD/MusicfinderTemp.csv"))).removeRecursively();
        home.write(QStringLiteral("MfD/MusicfinderTemp.csv"), earlier);
        if (c.arrange)
            c.arrange(home.file(QStringLiteral("MfD/MusicfinderTemp.csv")));
        shown.clear();
        asked.clear();
        bool converted = true;
        {
            const brenkolt::test::FileSizeLimit limit(16 * 1024);
            converted = ConvertMfdToCsv(c.file, links);
        }
        EXPECT_FALSE(converted);
        // One message and no second: a 7753 beside it would claim converted records.
        ASSERT_EQ(keysShown(), QStringList{QLatin1String(c.key)});
        EXPECT_FALSE(shown[0].p2.isEmpty());
        EXPECT_EQ(asked.isEmpty(), !c.asked);
        // In the third case a folder stands here, so there is no content to compare.
        if (QFileInfo(home.file(QStringLiteral("MfD/MusicfinderTemp.csv"))).isFile()) {
            EXPECT_EQ(home.read(QStringLiteral("MfD/MusicfinderTemp.csv")), earlier);
        }
    }
    // The last case must have left the earlier list as a file. Once that is gone the folder must
    // hold no file, hidden ones included, so a half-written temporary would be noticed.
    EXPECT_TRUE(QFile::remove(home.file(QStringLiteral("MfD/MusicfinderTemp.csv"))));
    EXPECT_EQ(QDir(home.file(QStringLiteral("MfD"))).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(MfdReadTest, TheManufacturerIsMfdWhenCancelledAndCutTo15Characters)
{
    const QByteArray file =
        headerBytes("MDB-100-100-1000", "TYROS", 1) + recordBytes(0, 366, 100, "Song", 0x04) + kTrailerBytes;
    // Cancelling gives "Mfd", while an empty answer is an answer and stays empty.
    const struct {
        std::optional<QString> answer;
        QByteArray field;
    } cases[] = {
        {std::nullopt, "Mfd"},
        {QStringLiteral("12345678901234567890"), "123456789012345"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        answer = c.answer;
        EXPECT_TRUE(convert(file));
        const QList<QByteArray> lines = tempLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1].split(';').value(7), c.field);
    }
}

TEST_F(MfdFileTest, AWrittenFileReadsBackAsTheRowsItCameFrom)
{
    // The sections become 0x15 and 0x97 in the file and come back as the reader's labels, so
    // Ending_2 returns as "End 2" and not as the table's own value.
    openTable({song("Alpha", "ModCntryPop", "120", "Intro_1", "Main_B"),
               song("Beta", "8BeatBallad", "96", "Ending_2", "Main_D")});
    ASSERT_TRUE(WriteMfdFile(table.table(), marks, styles, 0, out()).written);
    MfdReadLinks links;
    links.programDir = home.path();
    links.styles = &mfdCatalogue();
    links.askManufacturer = [](const QString&, const QString&, const QString&) { return QStringLiteral("Me"); };
    ASSERT_TRUE(ConvertMfdToCsv(out(), links));
    // The table's folder "mfd" is the program's MfD folder in another case.
    ASSERT_EQ(mfdTempCsvPath(home.path()), home.file(QStringLiteral("mfd/MusicfinderTemp.csv")));
    // The file's records hold no group, so it comes from the catalogue: 5 reads Country, 1 reads
    // Ballad.
    EXPECT_EQ(home.read(QStringLiteral("mfd/MusicfinderTemp.csv")),
              kTempHeader + "\r\n" + "Alpha;ModCntryPop ;120;Country;Intro 1;Main B;Tyros1;Me; \r\n"
                  + "Beta;8BeatBallad ;96;Ballad;End 2;Main D;Tyros1;Me; \r\n");
}

// The keyboard lists only *.mfd files: a typed name gets the extension
// unless it has it already, in any case.
TEST(MfdFileName, ATypedNameEndsInMfd)
{
    // The ending counts only at the very end of the name: "SONGS.MFD" stays, while ".mfd.bak" and
    // ".csv" are kept and get ".mfd" behind them.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"/home/me/MfD/Abendliste", "/home/me/MfD/Abendliste.mfd"},
        {"/home/me/MfD/Songs.mfd", "/home/me/MfD/Songs.mfd"},
        {"/home/me/MfD/SONGS.MFD", "/home/me/MfD/SONGS.MFD"},
        {"/home/me/MfD/Rock & Roll.csv", "/home/me/MfD/Rock & Roll.csv.mfd"},
        {"/home/me/MfD/Grüße.mfd.bak", "/home/me/MfD/Grüße.mfd.bak.mfd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::fileNameWithSuffix(QString::fromUtf8(c.typed), QStringLiteral(".mfd")),
                  QString::fromUtf8(c.written))
            << c.typed;
}

} // namespace
} // namespace brenkolt::musicfinder
