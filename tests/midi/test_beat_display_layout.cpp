// The beat display's layout: the width table, the marks that exist, the
// placing formula for a given width, and that every mark the clock lights
// is laid out.

#include "midi/beat_display_layout.h"

#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::midi::test {
namespace {

QList<int> markNumbers(const BeatDisplayLayout& layout)
{
    QList<int> marks;
    for (const BeatMarkPlace& place : layout.marks)
        marks << place.mark;
    return marks;
}

TEST(BeatDisplayLayoutTest, DefaultLayoutWidthsMarksAndCaptions)
{
    struct Case {
        int code;
        int width;
        QList<int> marks;
        const char* caption;
    };
    const Case cases[] = {
        {2, 65, {1, 3}, "2/4"},
        {3, 95, {1, 3, 5}, "3/4 1/1"},
        {4, 125, {1, 3, 5, 7}, "4/4 Takt 1/1"},
        {5, 155, {1, 3, 5, 7, 9}, "5/4 Takt 1/1"},
        {6, 105, {1, 2, 3, 4, 5, 6}, "6/8 Takt 1/1"},
        {7, 125, {1, 2, 3, 4, 5, 6, 7}, "7/8 Takt 1/1"},
        {8, 140, {1, 2, 3, 4, 5, 6, 7, 8}, "8/8 Takt 1/1"},
        {9, 155, {1, 2, 3, 4, 5, 6, 7, 8, 9}, "9/8 Takt 1/1"},
        {10, 170, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "10/8 Takt 1/1"},
        {11, 200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12/8 Takt 1/1"},
        {12, 200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12/8 Takt 1/1"},
        {1, 0, {1, 3, 5, 7}, ""}, // "Off"
        {13, 200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "12/8 Takt 1/1"},
    };
    for (const Case& c : cases) {
        const BeatDisplayLayout layout = LayoutBeatDisplay(c.code, 0, false, false);
        EXPECT_EQ(layout.width, c.width) << c.code;
        EXPECT_EQ(layout.height, 40);
        EXPECT_EQ(markNumbers(layout), c.marks) << c.code;
        EXPECT_EQ(layout.caption, QString::fromLatin1(c.caption)) << c.code;
        for (const BeatMarkPlace& place : layout.marks) {
            EXPECT_EQ(place.x, 10 + 15 * (place.mark - 1));
            EXPECT_EQ(place.y, place.mark % 2 == 1 ? 10 : 15);
        }
    }
    EXPECT_TRUE(LayoutBeatDisplay(0, 0, false, false).marks.isEmpty());
    EXPECT_TRUE(LayoutBeatDisplay(0, 200, false, false).marks.isEmpty());
}

TEST(BeatDisplayLayoutTest, EighthsDoubleAQuarterSignatureInBothLayouts)
{
    struct Case {
        int code;
        int layoutCode;
        int defaultWidth;
        int marks;
    };
    const Case cases[] = {{2, 4, 125, 4}, {3, 6, 105, 6}, {4, 8, 140, 8}, {5, 10, 170, 10}};
    for (const Case& c : cases) {
        QList<int> expected;
        for (int m = 1; m <= c.marks; ++m)
            expected << m;
        for (int width : {0, 300}) {
            const BeatDisplayLayout layout = LayoutBeatDisplay(c.code, width, true, false);
            EXPECT_EQ(layout.layoutCode, c.layoutCode);
            EXPECT_EQ(markNumbers(layout), expected) << c.code << " width " << width;
        }
        EXPECT_EQ(LayoutBeatDisplay(c.code, 0, true, false).width, c.defaultWidth);
        // The caption stays that of the signature.
        EXPECT_EQ(LayoutBeatDisplay(c.code, 0, true, false).caption,
                  LayoutBeatDisplay(c.code, 0, false, false).caption);
    }
    // Eighth signatures are not doubled.
    EXPECT_EQ(LayoutBeatDisplay(6, 0, true, false).layoutCode, 6);
}

TEST(BeatDisplayLayoutTest, AGivenWidthPlacesMarksByTheFormula)
{
    // 4/4 without eighths in 200 pixels: step 26, marks at k = 0, 2, 4, 6.
    BeatDisplayLayout layout = LayoutBeatDisplay(4, 200, false, false);
    EXPECT_EQ(layout.width, 200);
    EXPECT_EQ(layout.height, 28);
    EXPECT_EQ(layout.marks, (QList<BeatMarkPlace>{{1, 15, 2}, {3, 67, 2}, {5, 119, 2}, {7, 171, 2}}));

    // 6/8: step = trunc(200 / 7) = 28.
    layout = LayoutBeatDisplay(6, 200, false, false);
    EXPECT_EQ(layout.marks, (QList<BeatMarkPlace>{{1, 16, 2}, {2, 44, 7}, {3, 72, 2}, {4, 100, 7},
                                                  {5, 128, 2}, {6, 156, 7}}));

    // 12/8 with the head: h = 10, f = 1.5, step = trunc(240 / 12.5) = 19.
    layout = LayoutBeatDisplay(12, 250, false, true);
    ASSERT_EQ(layout.marks.size(), 12);
    EXPECT_EQ(layout.marks.first(), (BeatMarkPlace{1, 21, 2}));
    EXPECT_EQ(layout.marks.last(), (BeatMarkPlace{12, 230, 7}));

    // 4/4 with eighths and the head: the doubled code, h = 10, step = trunc(290 / 9) = 32.
    layout = LayoutBeatDisplay(4, 300, true, true);
    EXPECT_EQ(layout.marks.first(), (BeatMarkPlace{1, 29, 2}));
    EXPECT_EQ(layout.marks.last(), (BeatMarkPlace{8, 253, 7}));
}

// The clock lights mark s + 1 at step s (x/8), or the even steps (x/4, and
// every step with eighths): each such mark must be in the layout.
TEST(BeatDisplayLayoutTest, EveryMarkTheClockLightsExists)
{
    for (int code : {2, 3, 4, 5, 6, 7, 8, 9, 12}) {
        for (bool eighths : {false, true}) {
            for (int width : {0, 180}) {
                const QList<int> laidOut = markNumbers(LayoutBeatDisplay(code, width, eighths, false));
                const bool quarter = code <= 5;
                const int steps = quarter ? 2 * code : code;
                for (int s = 0; s < steps; ++s) {
                    if (quarter && s % 2 == 1 && !eighths)
                        continue;
                    EXPECT_TRUE(laidOut.contains(s + 1))
                        << "code " << code << " eighths " << eighths << " width " << width << " mark " << s + 1;
                }
            }
        }
    }
}

} // namespace
} // namespace brenkolt::midi::test
