// The Music Finder window's rules apart from the window: the style picker's
// lines for a model over a small catalogue, and where the Playlist goes when
// it covers the window.

#include "musicfinder/style_picker.h"
#include "musicfinder/finder_layout.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <map>

namespace brenkolt::musicfinder {
namespace {

// One catalogue line: row, variant, number, name, general group and the
// groups of the model codes that have the style.
QByteArray pickerCatalogueLine(int row, const char* number, const char* name, const std::map<int, int>& groups)
{
    QByteArray bytes;
    for (int column = 0; column < bank::StyleCatalogue::kGroupBytes; ++column) {
        // Column 0 carries the general group, fixed at 5 here; a model missing from groups gets 0,
        // which means it lacks the style.
        const int group = column == 0 ? 5 : (groups.count(column) ? groups.at(column) : 0);
        bytes += QByteArray::number(group) + (column + 1 < bank::StyleCatalogue::kGroupBytes ? " " : "");
    }
    return QByteArray::number(row) + "\t1\t" + number + '\t' + name + '\t' + bytes + '\n';
}

TEST(PickerStyleLines, TheModelsStylesInCatalogueOrderWithTheirGroupOnThatModel)
{
    const int tyros5 = catalogueColumn(modelCodeOf(QStringLiteral("Tyros5")));
    const int genos1 = catalogueColumn(modelCodeOf(QStringLiteral("Genos1")));
    // Column 0 is taken by the general group, so a model placed there would lose its own group in
    // the lines below and the test would prove nothing.
    ASSERT_NE(tyros5, 0);
    ASSERT_NE(genos1, 0);
    QByteArray data;
    data += pickerCatalogueLine(3, "00300", "ZetaBeat", {{tyros5, 5}, {genos1, 6}});
    // Alpha has no Tyros5 group and must be missing from that model's lines. ZetaBeat has a
    // different group on each model, which shows that the line takes the group of the model asked
    // for.
    data += pickerCatalogueLine(1, "00100", "Alpha", {{genos1, 12}});
    data += pickerCatalogueLine(9, "00900", "MidBallad", {{tyros5, 16}});
    QStringList problems;
    const bank::StyleCatalogue catalogue = bank::StyleCatalogue::fromData(data, &problems);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    const QString g5 = bank::StyleCategoryName(5);
    const QString g16 = bank::StyleCategoryName(16);
    EXPECT_EQ(pickerStyleLines(catalogue, modelCodeOf(QStringLiteral("Tyros5")), QStringLiteral("Tyros5")),
              (QStringList{QStringLiteral("ZetaBeat  (") + g5 + QStringLiteral(")   [Tyros5]"),
                           QStringLiteral("MidBallad  (") + g16 + QStringLiteral(")   [Tyros5]")}));
    // ZetaBeat and Alpha have a Genos1 group, MidBallad has none.
    EXPECT_EQ(pickerStyleLines(catalogue, modelCodeOf(QStringLiteral("Genos1")), QStringLiteral("Genos1")).size(), 2);
    EXPECT_TRUE(pickerStyleLines(catalogue, ModelCode::Unknown, QStringLiteral("Workstation type")).isEmpty());
}

TEST(PickerStyleLines, EveryOfferedModelHasACatalogueColumn)
{
    EXPECT_EQ(pickerModelNames().size(), 21);
    // A model added to the picker needs a catalogue column as well; the failure text names the one
    // without.
    for (const QString& name : pickerModelNames())
        EXPECT_NE(catalogueColumn(modelCodeOf(name)), 0) << name.toStdString();
}

TEST(PlaylistPlaceBesideFinder, OnlyAPlaylistOverTheWindowMovesBesideIt)
{
    // QRect counts its edges inclusively: 100 + 1034 - 1 = 1133, and the bottom is 200 + 648 - 1 =
    // 847.
    const QRect finder(100, 200, 1034, 648); // right edge 1133
    struct Case {
        const char* what;
        QRect playlist;
        int monitorTop;
        // Empty when the Playlist stays where it is.
        std::optional<QPoint> expected;
    };
    // Each edge may stand out by up to 5 pixels and still count as covering: a bottom at 852
    // moves, one at 853 does not. A moved Playlist ends 50 pixels right of the window's edge, at
    // 1183, so a width of 400 puts its left at 784. Its top goes 50 pixels above the window, to
    // 150, but no higher than the monitor's top, hence 180 in the last case.
    const Case cases[] = {
        {"well inside", QRect(300, 300, 400, 300), 0, QPoint(1184 - 400, 150)},
        {"edges 5 pixels outside", QRect(95, 195, 1044, 658), 0, QPoint(1184 - 1044, 150)},
        {"left edge 6 pixels outside", QRect(94, 300, 400, 300), 0, std::nullopt},
        {"bottom 6 pixels below", QRect(300, 300, 400, 554), 0, std::nullopt},
        {"beside the window already", QRect(1140, 200, 400, 300), 0, std::nullopt},
        {"not above the monitor's top", QRect(300, 300, 400, 300), 180, QPoint(1184 - 400, 180)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playlistPlaceBesideFinder(c.playlist, finder, c.monitorTop), c.expected) << c.what;
}

} // namespace
} // namespace brenkolt::musicfinder
