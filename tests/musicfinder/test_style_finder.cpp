// Naming a style for a model from a written name: each step of the look-up
// decides one case of a small catalogue, and the bank routines' look-up by
// number reaches a style the model has under another name through it.

#include "bank/style_catalogue.h"
#include "musicfinder/style_finder.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder {
namespace {

using bank::StyleCatalogue;

// One catalogue line: row, variant, number, name, general group and the
// groups of the model codes that have the style.
QByteArray line(int row, int variant, const char* number, const char* name, int general,
                const std::map<int, int>& groups)
{
    QByteArray bytes;
    for (int column = 0; column < StyleCatalogue::kGroupBytes; ++column) {
        const int group = column == 0 ? general : (groups.count(column) ? groups.at(column) : 0);
        bytes += QByteArray::number(group) + (column + 1 < StyleCatalogue::kGroupBytes ? " " : "");
    }
    return QByteArray::number(row) + '\t' + QByteArray::number(variant) + '\t' + number + '\t' + name + '\t' + bytes
           + '\n';
}

// Model codes of the cases.
constexpr int T1 = 1, T2 = 2, T3 = 3, T4 = 4, T5 = 5, G1 = 6, S970 = 15, S975 = 16, SX700 = 17, SX900 = 18,
              SX720 = 20, SX920 = 21;

const StyleCatalogue& fixture()
{
    static const StyleCatalogue catalogue = [] {
        QByteArray data;
        // The rows the catalogue's own examples use.
        std::map<int, int> chart;
        for (int c : {T3, T4, T5, 8, 9, 10, 11, 12, 13, 14, S970, S975})
            chart[c] = 5;
        data += line(2, 1, "00263", "70sChartCntry", 5, chart);
        data += line(3, 2, "00263", "TopChartCountry", 5, {{G1, 5}, {SX700, 17}, {SX900, 17}});
        data += line(6, 1, "00371", "CoolBossa", 12, {{SX700, 12}, {SX900, 12}});
        data += line(7, 1, "00366", "CoolBossa", 12, {{T5, 12}, {S970, 12}, {S975, 13}});
        data += line(8, 2, "00366", "CoolBossaNova", 12, {{G1, 12}});
        data += line(9, 3, "00366", "ModCntryPop", 5, {{T1, 5}});
        // Variations numbered differently on different models.
        data += line(20, 1, "00100", "SoulBeat2", 18, {{T2, 18}});
        data += line(21, 1, "00101", "SoulBeat1", 18, {{T3, 18}});
        data += line(30, 1, "00300", "Bossa", 12, {{T4, 12}});
        // The same name in two spellings: the exact one wins over the earlier.
        data += line(40, 1, "00400", "MIXEDCASE", 16, {{T1, 16}});
        data += line(41, 1, "00401", "MixedCase", 20, {{T1, 20}});
        data += line(42, 1, "00402", "RocknRoll", 20, {{T2, 20}});
        // A style without a general group.
        data += line(50, 1, "00500", "NoGeneral", 0, {{T1, 5}});
        // A run whose second name is the one Genos 1 has.
        data += line(60, 1, "00600", "SwingA", 21, {{T1, 21}});
        data += line(61, 2, "00601", "SwingB", 11, {{G1, 11}});
        data += line(595, 1, "00060", "8BeatBallad", 1, {{T1, 1}});
        data += line(596, 1, "00061", "8BeatBallad2", 1, {{T2, 1}});
        data += line(597, 1, "00062", "8BeatBallad1", 1, {{T2, 1}});
        data += line(1788, 1, "06044", "FastCha-Cha", 28, {{SX720, 28}, {SX920, 28}});
        QStringList problems;
        StyleCatalogue c = StyleCatalogue::fromData(data, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return c;
    }();
    return catalogue;
}

TEST(StyleFinder, EachStepOfTheLookUpDecidesItsCase)
{
    const CatalogueStyleFinder finder(fixture());
    const struct {
        const char* what;
        const char* name;
        int model;
        const char* answer;
    } cases[] = {
        {"exact, blanks removed", "70s Chart Cntry", T3, "00263*70sChartCntry*Country"},
        {"exact before an earlier row in other letters", "MixedCase", T1, "00401*MixedCase*Rock"},
        {"apostrophes removed", "Rock'n'Roll", T2, "00402*RocknRoll*Rock"},
        {"upper case", "coolbossa", T5, "00366*CoolBossa*Latin"},
        {"upper case finds the earlier row", "mixedcase", T1, "00400*MIXEDCASE*Pop"},
        {"a row without the model is passed over", "CoolBossa", S975, "00366*CoolBossa*Latin&Ballroom"},
        {"3 tried as 2", "Soul Beat 3", T2, "00100*SoulBeat2*R&B"},
        {"3 tried as 2, then as 1", "SoulBeat3", T3, "00101*SoulBeat1*R&B"},
        {"2 tried as 1", "soulbeat2", T3, "00101*SoulBeat1*R&B"},
        {"3 tried without the digit", "8 Beat Ballad 3", T1, "00060*8BeatBallad*Ballad"},
        {"another digit dropped", "Bossa7", T4, "00300*Bossa*Latin"},
        {"run: the next name of the run", "70sChartCntry", G1, "00263*TopChartCountry*Country"},
        {"run: from the run's first row", "CoolBossaNova", T5, "00366*CoolBossa*Latin"},
        {"run after the digit is dropped", "CoolBossaNova5", T5, "00366*CoolBossa*Latin"},
        {"run: its second name", "SwingA", G1, "00601*SwingB*Jazz"},
        {"run: stops at the next run", "CoolBossa", G1, ""},
        {"run: stops at the end of the table", "FastCha-Cha", G1, ""},
        {"unknown name", "NoSuchStyle", T1, ""},
        {"model code 0 reads the general group", "CoolBossaNova", 0, "00366*CoolBossaNova*Latin"},
        {"model code 0 and no general group", "NoGeneral", 0, ""},
        {"the same style for a model", "NoGeneral", T1, "00500*NoGeneral*Country"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(finder.FindStyleForModel(QString::fromUtf8(c.name), ModelCode(c.model)), QString::fromUtf8(c.answer))
            << c.what << ": " << c.name << " for model " << c.model;
    }
}

TEST(StyleFinder, BlankNamesAnswerEmptyWithoutAScanAndNoCallMakesMoreThanSix)
{
    const CatalogueStyleFinder finder(fixture());
    EXPECT_EQ(finder.FindStyleForModel(QStringLiteral("   "), ModelCode(T1)), QString());
    EXPECT_EQ(finder.FindStyleForModel(QString(), ModelCode(T1)), QString());
    EXPECT_EQ(finder.scanCount(), 0);

    EXPECT_EQ(finder.FindStyleForModel(QStringLiteral("Nothing3"), ModelCode(T1)), QString());
    EXPECT_EQ(finder.scanCount(), 6);
    EXPECT_EQ(finder.FindStyleForModel(QStringLiteral("Nothing"), ModelCode(T1)), QString());
    EXPECT_EQ(finder.scanCount(), 6 + 3);
}

TEST(StyleFinder, ModelCodesComeFromTheModelNamesAndTheBankEntryTakesThem)
{
    EXPECT_EQ(modelCodeOf(QStringLiteral("Tyros5")), ModelCode(5));
    EXPECT_EQ(modelCodeOf(QStringLiteral("Genos1")), ModelCode(6));
    EXPECT_EQ(modelCodeOf(QStringLiteral("PSRSX900")), ModelCode(18));
    EXPECT_EQ(modelCodeOf(QStringLiteral("Not_set")), ModelCode::Unknown);

    const CatalogueStyleFinder finder(fixture());
    const bank::StyleFinder& asBank = finder;
    EXPECT_EQ(asBank.FindStyleForModel(QStringLiteral("70sChartCntry"), quint8(G1)),
              QStringLiteral("00263*TopChartCountry*Country"));
}

TEST(StyleFinder, LookUpByNumberNamesAStyleTheModelHasUnderAnotherName)
{
    const CatalogueStyleFinder finder(fixture());
    const StyleCatalogue& styles = fixture();
    // The number's row lacks the model; its name leads to the model's own.
    EXPECT_EQ(styles.FindStyleByNumberOrName(100, T3, &finder), QStringLiteral("SoulBeat1 [R&B]"));
    EXPECT_EQ(styles.FindStyleByNumberOrName(600, G1, &finder), QStringLiteral("SwingB [Jazz]"));
    // Found by number without asking by name.
    EXPECT_EQ(styles.FindStyleByNumberOrName(263, G1, &finder), QStringLiteral("TopChartCountry [Country]"));
    // Neither by number nor by name.
    EXPECT_EQ(styles.FindStyleByNumberOrName(371, G1, &finder), QStringLiteral("Not_found (CoolBossa)"));
}

} // namespace
} // namespace brenkolt::musicfinder
