// Preparing a list for "Load csv file": the separator, the usable header, the
// samples, the models the rows name and the first assignment of columns.

#include "musicfinder/csv_preparation.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace brenkolt::musicfinder {
namespace {

// Runs CSV texts through prepareCsvFile() and compares the returned CsvPreparation with what the
// list should give. The fixture's prepare() writes the text to list.csv in a temporary home and
// reads it back from there, so a loop of cases reuses one file name and relies on each write
// replacing the last. Column numbers in the results are places in items, where 0 is "None" and the
// first column is 1. Only the test of foundModelOf() works on single lines without a file.
class CsvPreparationTest : public ::testing::Test {
protected:
    CsvPreparation prepare(const QByteArray& content)
    {
        home.write(QStringLiteral("list.csv"), content);
        return prepareCsvFile(home.file(QStringLiteral("list.csv")));
    }

    brenkolt::test::TempHome home;
};

TEST_F(CsvPreparationTest, SeparatorAndUsableHeader)
{
    struct Case {
        QByteArray content;
        CsvPreparation::Status status;
        char separator;
    };
    // A semicolon wins over a tab when the header holds both, and a comma does not count as a
    // separator. A separator alone is not enough: "--;..;!!" is refused, as is an empty first
    // line, even with a good header below it.
    const Case cases[] = {
        {"Title;Style\r\nx;y\r\n", CsvPreparation::Status::Ready, ';'},
        {"Title\tStyle\r\nx\ty\r\n", CsvPreparation::Status::Ready, '\t'},
        {"Title\tStyle;Tempo\r\n", CsvPreparation::Status::Ready, ';'},
        {"--;..;!!\r\nx;y\r\n", CsvPreparation::Status::Unusable, ';'},
        {"Title,Style\r\n", CsvPreparation::Status::Unusable, '\0'},
        {"", CsvPreparation::Status::Unusable, '\0'},
        {"\r\nTitle;Style\r\n", CsvPreparation::Status::Unusable, '\0'},
    };
    for (const Case& c : cases) {
        const CsvPreparation prep = prepare(c.content);
        EXPECT_EQ(prep.status, c.status) << c.content.constData();
        // The separator is compared for Ready lists only, so the values in the Unusable rows are
        // never checked.
        if (c.status == CsvPreparation::Status::Ready) {
            EXPECT_EQ(prep.separator, c.separator) << c.content.constData();
        }
    }
    EXPECT_EQ(prepareCsvFile(home.file(QStringLiteral("missing.csv"))).status, CsvPreparation::Status::CannotOpen);
}

TEST_F(CsvPreparationTest, SamplesItemsAndAutomaticAssignment)
{
    const CsvPreparation prep = prepare("\"Titel\";Style;Title;Tempo;Hersteller;Section;Info;Workstation;Group;Intro;X\r\n"
                                        ";;;;;;;;;\r\n"
                                        "Song a;Pop;Other;120;Yam;Main A;some info;PSR-S975;;Intro1;\r\n"
                                        "Song b;Rock;;;;;;Tyros5/61;grp;;\r\n");
    ASSERT_EQ(prep.status, CsvPreparation::Status::Ready);
    // A last cell of one character is not listed.
    EXPECT_EQ(prep.items, (QStringList{"None", "Titel", "Style", "Title", "Tempo", "Hersteller", "Section", "Info",
                                       "Workstation", "Group", "Intro"}));
    EXPECT_EQ(prep.samples.size(), kCsvSampleCount);
    EXPECT_EQ(prep.samples[0], QStringLiteral("not used"));
    EXPECT_EQ(prep.samples[1], QStringLiteral("Song a"));
    // Samples are gathered per column across rows: "Song a" leaves Group empty, so the sample
    // comes from "Song b".
    EXPECT_EQ(prep.samples[9], QStringLiteral("grp"));
    EXPECT_EQ(prep.samples[11], QStringLiteral("not used"));
    EXPECT_EQ(prep.samples[20], QStringLiteral("not used"));
    // The later of "Titel" and "Title" wins.
    EXPECT_EQ(prep.title, 3);
    EXPECT_EQ(prep.style, 2);
    EXPECT_EQ(prep.tempo, 4);
    EXPECT_EQ(prep.manufacturer, 5);
    EXPECT_EQ(prep.main, 6);
    EXPECT_EQ(prep.info, 7);
    EXPECT_EQ(prep.workstation, 8);
    EXPECT_EQ(prep.group, 9);
    EXPECT_EQ(prep.intro, 10);
    EXPECT_EQ(prep.foundModels, (QStringList{"Found workstation", "PSR-S975", "TYROS5"}));
}

TEST_F(CsvPreparationTest, WithoutModelsTheModelMustBeSet)
{
    const CsvPreparation prep = prepare("Title;Style;Workstation\r\nx;y;z\r\n");
    EXPECT_FALSE(prep.modelsFound());
    // The header has a Workstation column at 3, but "z" names no model, so the choice falls on the
    // index after it, 4.
    EXPECT_EQ(prep.workstation, prep.setModelIndex());
    EXPECT_EQ(prep.setModelIndex(), 4);
    EXPECT_EQ(prep.info, 0);
}

// A list whose models stand in its last column names them too, and its
// Workstation column is chosen for them.
TEST_F(CsvPreparationTest, ModelsInTheLastColumnAreFound)
{
    // The second text ends without a line break, so the last cell must also be read at the end of
    // the file.
    for (const QByteArray& content : {QByteArray("Title;Style;Workstation\r\nx;y;Tyros 5\r\nz;y;PSR-S975\r\n"),
                                     QByteArray("Title\tStyle\tWorkstation\r\nx\ty\tTyros 5\r\nz\ty\tPSR-S975")}) {
        const CsvPreparation prep = prepare(content);
        // Not in file order: the Tyros row comes first in both texts. "Tyros 5" loses its space
        // and becomes upper case.
        EXPECT_EQ(prep.foundModels, (QStringList{"Found workstation", "PSR-S975", "TYROS5"})) << content.constData();
        EXPECT_EQ(prep.workstation, 3) << content.constData();
    }
}

TEST_F(CsvPreparationTest, ModelsNamedInRows)
{
    // The last case has no separator after the model and gives nothing here, although
    // prepareCsvFile() does find models in a last column.
    const std::pair<const char*, const char*> cases[] = {
        {"a;PSR-S975;b", "PSR-S975"}, {"a;PSR-9000;b", ""},  {"a;TYROS5/61;b", "TYROS5"}, {"a;Genos2;b", "GENOS2"},
        {"a;psr-s 970;b", "PSR-S970"}, {"a;PSR-E333;b", ""}, {"a;b;TYROS5", ""},
    };
    for (const auto& [line, model] : cases)
        EXPECT_EQ(foundModelOf(QLatin1String(line), ';'), QLatin1String(model)) << line;
}

} // namespace
} // namespace brenkolt::musicfinder
