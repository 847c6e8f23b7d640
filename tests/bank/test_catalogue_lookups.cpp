// The voice, multipad and style look-ups on the shipped rows and on small
// tables built in code, with their not-found forms.

#include "bank/catalogues.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::bank {
namespace {

// Gives n zeros with single spaces between them and none at either end, so that the result can
// follow a first value: "3 " and zeros(22) make the 23 category values of a voice row.
QByteArray zeros(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += i ? " 0" : "0";
    return b;
}

TEST(BuiltInCatalogues, LoadTheShippedRowsWithoutProblems)
{
    const Catalogues c = Catalogues::builtIn();
    // The loader drops a malformed row and notes it in problems, so an empty list and the row
    // counts below together show that no shipped row was lost. On failure the noted lines are
    // printed.
    EXPECT_TRUE(c.problems.isEmpty()) << c.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c.voices.filledRows(), 4);
    EXPECT_EQ(c.styles.filledRows(), 8);
    EXPECT_EQ(c.multiPads.filledRows(MultiPadTable::Tyros1), 1);
    EXPECT_EQ(c.multiPads.filledRows(MultiPadTable::Main), 2);
    EXPECT_EQ(VoiceCategories().size(), 123);
    EXPECT_EQ(MultiPadCategories().size(), 29);
    EXPECT_EQ(StyleGroupNames().size(), 29);
}

TEST(VoiceCatalogueLookups, NameAndCategoryByModelColumn)
{
    const VoiceCatalogue v = VoiceCatalogue::builtIn();
    struct Case {
        quint8 msb, lsb, program;
        int column;
        QString expected;
    };
    // The voice number has nine digits, three each for msb, lsb and program plus one: 127, 9 and
    // 82 give 127009083. Program 255 must read as 256 and not wrap round to 0. Column 0 belongs to
    // no model and ends in the not-found form, even for a number that has a row.
    const QList<Case> cases = {
        {0, 0, 0, 1, QStringLiteral("GrandPiano [Gm&XgPiano]")},
        {0, 0, 0, 16, QStringLiteral("GrandPiano [Gm&XgPiano]")},
        // The only row of that number has no Genos 1 category.
        {0, 0, 0, 6, QStringLiteral("NotFound >> 000000001")},
        {0, 121, 62, 19, QStringLiteral("PowerBrass [LegacyBrass]")},
        {127, 9, 82, 19, QStringLiteral("DirtyKit [DrumKit]")},
        {127, 9, 82, 21, QStringLiteral("NotFound >> 127009083")},
        // A row without categories exists on no model.
        {0, 0, 1, 1, QStringLiteral("NotFound >> 000000002")},
        {5, 6, 255, 1, QStringLiteral("NotFound >> 005006256")},
        {0, 0, 0, 0, QStringLiteral("NotFound >> 000000001")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(v.VoiceNameForPart(c.msb, c.lsb, c.program, c.column), c.expected) << c.expected.toStdString();
}

TEST(VoiceCatalogueLookups, FirstRowThatTheModelHasWins)
{
    // Rows 1 to 3 share one number. Row 1 has 0 in the first column, which means that the model
    // lacks it, so row 2 wins with category 3 and row 3 is ignored. Row 4 has category 200, beyond
    // the 123 names: the voice still counts as present but is shown without brackets.
    const QByteArray data = "1\t000000001\tNotOnOne\t0 " + zeros(22) + "\n"
                            "2\t000000001\tOnOne\t3 " + zeros(22) + "\n"
                            "3\t000000001\tAlsoOnOne\t4 " + zeros(22) + "\n"
                            "4\t000000005\tOddCategory\t200 " + zeros(22) + "\n";
    const VoiceCatalogue v = VoiceCatalogue::fromData(data);
    EXPECT_EQ(v.VoiceNameForPart(0, 0, 0, 1), QStringLiteral("OnOne [A.Guitar]"));
    EXPECT_EQ(v.VoiceNameForPart(0, 0, 4, 1), QStringLiteral("OddCategory"));
}

TEST(VoiceCatalogueLookups, ListVoicesOfModelNumbersTheModelsVoices)
{
    const VoiceCatalogue v = VoiceCatalogue::builtIn();
    const auto tyros = v.ListVoicesOfModel(1);
    EXPECT_EQ(tyros.voiceNames, QStringList{QStringLiteral("GrandPiano [Gm&XgPiano]    :1")});
    EXPECT_EQ(tyros.voiceNumbers, QStringList{QStringLiteral("1: 000000001")});
    // The count runs over the voices the model has, not over catalogue rows, and starts at 1 again
    // for each model. Both lists use the same count, so entry n of one belongs to entry n of the
    // other.
    const auto genos2 = v.ListVoicesOfModel(19);
    EXPECT_EQ(genos2.voiceNames, (QStringList{QStringLiteral("PowerBrass [LegacyBrass]    :1"),
                                             QStringLiteral("DirtyKit [DrumKit]    :2")}));
    EXPECT_EQ(genos2.voiceNumbers, (QStringList{QStringLiteral("1: 000121063"), QStringLiteral("2: 127009083")}));
    // A column for which no row has a category gives two empty lists, not a placeholder entry.
    EXPECT_TRUE(v.ListVoicesOfModel(22).voiceNames.isEmpty());
    EXPECT_TRUE(v.ListVoicesOfModel(22).voiceNumbers.isEmpty());
}

TEST(MultiPadLookups, ShippedRows)
{
    const MultiPadCatalogue p = MultiPadCatalogue::builtIn();
    // The argument counts from 0 while the message shows it plus one, so 79 reads as 80. For
    // 0xFFFF the text says 65536, which needs a sum wider than 16 bits.
    EXPECT_EQ(p.FindMultiPadByNumber(0), QStringLiteral("HipHop2"));
    EXPECT_EQ(p.FindMultiPadByNumber(79), QStringLiteral("NotFound >>80"));
    EXPECT_EQ(p.FindMultiPadByNumber(0xFFFF), QStringLiteral("NotFound >>65536"));
    // Rows the shipped data lacks read like rows outside the table.
    EXPECT_EQ(p.FindMultiPadByNumber(5), QStringLiteral("NotFound >>6"));

    // This look-up goes by msb and lsb, joined into a six-digit key: 1 and 2 give 001002 in the
    // not-found text. Whether a category follows the name depends on the column.
    EXPECT_EQ(p.FindMultiPadName(0, 0, 6), QStringLiteral("PowerKit1 [Legacy/Drum]"));
    EXPECT_EQ(p.FindMultiPadName(0, 0, 19), QStringLiteral("PowerKit1 [Legacy/Drum]"));
    // The main table names no category for the PSR-SX720 and SX920.
    EXPECT_EQ(p.FindMultiPadName(0, 0, 20), QStringLiteral("PowerKit1"));
    EXPECT_EQ(p.FindMultiPadName(0, 0, 1), QStringLiteral("PowerKit1"));
    EXPECT_EQ(p.FindMultiPadName(101, 19, 3), QStringLiteral("ElectroHouseDrum"));
    EXPECT_EQ(p.FindMultiPadName(1, 2, 6), QStringLiteral("Not found (001002)"));
}

TEST(MultiPadLookups, ModelTableFirstThenTheMainTableFromTheKeysStartRow)
{
    // Each line holds table, row, key, name and five category values. The same key stands in three
    // tables to show which one is asked first, and two keys stand twice in MAIN, on either side of
    // the row where the search for them begins.
    const QByteArray data = "GENOS1\t1\t005006\tGenosPad\t3 0 0 0 0\n"
                            "PSRSX720\t1\t005006\tSxPad\t0 0 0 9 10\n"
                            "MAIN\t1\t005006\tMainPad\t1 2 3 4 5\n"
                            "MAIN\t100\t101019\tTooEarly\t0 0 0 0 0\n"
                            "MAIN\t600\t101019\tFromRow570\t0 0 0 0 0\n"
                            "MAIN\t139\t020000\tBeforeStart\t0 0 0 0 0\n"
                            "MAIN\t140\t020000\tAtStart\t0 0 0 0 0\n"
                            "MAIN\t50\t000077\tSay \"Hi\"\t0 0 0 0 0\n";
    const MultiPadCatalogue p = MultiPadCatalogue::fromData(data);
    // Column 6 takes the name from the GENOS1 row although MAIN has the key too. Columns 20 and 21
    // share the PSRSX720 row and differ in the category value they read, 9 and 10.
    EXPECT_EQ(p.FindMultiPadName(5, 6, 6), QStringLiteral("GenosPad [VintageGuitar]"));
    EXPECT_EQ(p.FindMultiPadName(5, 6, 20), QStringLiteral("SxPad [DrumLoop]"));
    EXPECT_EQ(p.FindMultiPadName(5, 6, 21), QStringLiteral("SxPad [DrumShot]"));
    // Columns 10 and 4 end in the main table. A column without a category value there gets the
    // bare name.
    EXPECT_EQ(p.FindMultiPadName(5, 6, 10), QStringLiteral("MainPad [NylonGuitar]"));
    EXPECT_EQ(p.FindMultiPadName(5, 6, 4), QStringLiteral("MainPad"));
    // Key 101019 also stands in row 100, but the search for it starts further down and meets row
    // 600. For key 020000 the start is row 140, so row 139 is passed over.
    EXPECT_EQ(p.FindMultiPadName(101, 19, 1), QStringLiteral("FromRow570"));
    EXPECT_EQ(p.FindMultiPadName(20, 0, 1), QStringLiteral("AtStart"));
    EXPECT_EQ(p.FindMultiPadName(0, 7, 1), QStringLiteral("Not found (000007)"));
    // The inner look-up returns the name as stored; FindMultiPadName turns double quotes into
    // single ones.
    EXPECT_EQ(p.FindPadName(MultiPadTable::Main, 682, QStringLiteral("000077"), 1), QStringLiteral("Say \"Hi\""));
    EXPECT_EQ(p.FindMultiPadName(0, 77, 1), QStringLiteral("Say 'Hi'"));
}

// Stands in for the music finder: it returns the prepared answer and notes each question as
// name/column, so that a test can check what was asked and whether anything was asked.
class FakeFinder : public StyleFinder {
public:
    QString FindStyleForModel(const QString& Name, quint8 Column) const override
    {
        asked << QStringLiteral("%1/%2").arg(Name).arg(Column);
        return answer;
    }
    QString answer;
    // Mutable because the overridden look-up is const and still has to record its call.
    mutable QStringList asked;
};

TEST(StyleLookups, ByNumberPerModelColumn)
{
    const StyleCatalogue s = StyleCatalogue::builtIn();
    struct Case {
        quint16 number;
        int column;
        QString expected;
    };
    // Several rows can share a style number, and the column picks among them: 263 has one name in
    // column 3 and another in column 6. If the number is known but the model lacks it, the message
    // adds a name to the five-digit number; for an unknown number it shows the number alone.
    const QList<Case> cases = {
        {263, 3, QStringLiteral("70sChartCntry [Country]")},
        {263, 6, QStringLiteral("TopChartCountry [Country]")},
        {263, 17, QStringLiteral("TopChartCountry [Pop&Rock]")},
        {263, 1, QStringLiteral("Not found Tyros 1 (TopChartCountry 00263)")},
        {366, 16, QStringLiteral("CoolBossa [Latin&Ballroom]")},
        {366, 6, QStringLiteral("CoolBossaNova [Latin]")},
        {60, 1, QStringLiteral("8BeatBallad [Ballad]")},
        {6044, 21, QStringLiteral("FastCha-Cha [Latin&World]")},
        {9999, 1, QStringLiteral("Not found Tyros 1 (09999)")},
        {65535, 1, QStringLiteral("Not found Tyros 1 (65535)")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(s.FindStyleByNumber(c.number, c.column, QStringLiteral("Tyros 1")), c.expected)
            << c.expected.toStdString();
}

TEST(StyleLookups, ByNumberOrNameAsksTheMusicFinderForAStyleTheModelHasUnderAnotherName)
{
    const StyleCatalogue s = StyleCatalogue::builtIn();
    FakeFinder finder;
    // The finder answers with number, name and category parted by asterisks. The name and category
    // go into the result, the number does not.
    finder.answer = QStringLiteral("00371*CoolBossa*Latin");
    EXPECT_EQ(s.FindStyleByNumberOrName(366, 17, &finder), QStringLiteral("CoolBossa [Latin]"));
    // The fallback is the last row of the number that the model lacks.
    EXPECT_EQ(finder.asked, QStringList{QStringLiteral("ModCntryPop/17")});

    finder.answer.clear();
    EXPECT_EQ(s.FindStyleByNumberOrName(366, 17, &finder), QStringLiteral("Not_found (ModCntryPop)"));
    finder.asked.clear();
    // An unknown number leaves no name to ask for, so the finder is not called and the brackets
    // stay empty.
    EXPECT_EQ(s.FindStyleByNumberOrName(12345, 3, &finder), QStringLiteral("Not_found ()"));
    EXPECT_TRUE(finder.asked.isEmpty());
    // The table itself answers for column 5, so a null finder is no obstacle here.
    EXPECT_EQ(s.FindStyleByNumberOrName(366, 5, nullptr), QStringLiteral("CoolBossa [Latin]"));
}

TEST(StyleLookups, GroupNamesByIndex)
{
    // Valid indices run from 0 to 28 for the 29 names; 29 and -1 get the not-found text instead of
    // reading outside the list.
    EXPECT_EQ(StyleCategoryName(0), QStringLiteral("Unsupported"));
    EXPECT_EQ(StyleCategoryName(26), QStringLiteral("Jazz&EasyListeni"));
    EXPECT_EQ(StyleCategoryName(28), QStringLiteral("Latin&World"));
    EXPECT_EQ(StyleCategoryName(29), QStringLiteral("Not found"));
    EXPECT_EQ(StyleCategoryName(-1), QStringLiteral("Not found"));
}

TEST(CatalogueLoader, SkipsAndDescribesMalformedLinesAndKeepsTheRest)
{
    QStringList problems;
    // One good row and six bad ones: a repeated row number, a voice number that is too short, a
    // name of 27 characters, too few category values, a row beyond the table and a missing field.
    // The comment and the blank line cause no problem entry.
    const QByteArray voices = "# comment\n\n"
                              "1\t000000001\tGood\t1 " + zeros(22) + "\n"
                              "1\t000000001\tTwice\t1 " + zeros(22) + "\n"
                              "2\t12345\tShortNumber\t1 " + zeros(22) + "\n"
                              "3\t000000003\tAVoiceNameLongerThan22Chars\t1 " + zeros(22) + "\n"
                              "4\t000000004\tFewBytes\t1 2 3\n"
                              "3310\t000000005\tBeyondTable\t1 " + zeros(22) + "\n"
                              "5\t000000005\tMissingField\n";
    const VoiceCatalogue v = VoiceCatalogue::fromData(voices, &problems);
    EXPECT_EQ(v.filledRows(), 1);
    // The first row to claim a number stays; the repeated one is reported and does not overwrite
    // it.
    EXPECT_EQ(v.row(1).name, QStringLiteral("Good"));
    ASSERT_EQ(problems.size(), 6);
    EXPECT_EQ(problems[0], QStringLiteral("voices.txt line 4: row 1 given twice"));
    EXPECT_EQ(problems[5], QStringLiteral("voices.txt line 9: expected 4 fields"));

    problems.clear();
    // Both loaders append to the list they are given, two entries each, which makes four. The
    // clear above is needed because the list still held the six voice entries.
    StyleCatalogue::fromData("1\t1\t263\tShortNumber\t" + zeros(23) + "\n"
                             "2\tx\t00263\tBadVariant\t" + zeros(23) + "\n",
                             &problems);
    MultiPadCatalogue::fromData("NOSUCH\t1\t000000\tPad\t0 0 0 0 0\n"
                                "TYROS1\t80\t000000\tBeyondTable\t0 0 0 0 0\n",
                                &problems);
    EXPECT_EQ(problems.size(), 4);
}

} // namespace
} // namespace brenkolt::bank
