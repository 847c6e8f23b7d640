// The beat display's layout rules: the width table, which marks exist, and
// the placing formula for a given width.

#include "midi/beat_display_layout.h"

#include <cmath>
#include <functional>

namespace brenkolt::midi {

// Takes the layout code, already doubled for quarters with eighths. Without eighths, codes 2 to 5
// keep only the odd marks, one per beat: 3 gives 1, 3 and 5. With them 3/4 arrives as 6 and gives
// 1 to 6.
bool BeatMarkExists(int mark, int c, bool e)
{
    switch (mark) {
    case 1:
    case 3:
        return true;
    case 2:
    case 4:
        return c > 5 || e;
    case 5:
        return e ? c != 4 : c != 2;
    case 6:
        return c > 5;
    case 7:
        return e ? (c != 4 && c != 6) : (c != 2 && c != 3 && c != 6);
    case 8:
        return c > 7;
    case 9:
        return c > 4 && c != 6 && c != 7 && c != 8;
    case 10:
        return c > 9;
    case 11:
    case 12:
        return c > 10;
    default:
        return false;
    }
}

namespace {

// Fits the default spacing of 15 pixels a mark: code 4 without eighths has its last mark, 7, at x
// 100 in a width of 125.
int defaultWidth(int code)
{
    switch (code) {
    case 2: return 65;
    case 3: return 95;
    case 4: return 125;
    case 5: return 155;
    case 6: return 105;
    case 7: return 125;
    case 8: return 140;
    case 9: return 155;
    case 10: return 170;
    case 11: return 200;
    default: return 0;
    }
}

// Goes by the display code, so 3/4 laid out for eighths still reads 3/4.
QString captionFor(int displayCode)
{
    switch (displayCode) {
    case 2: return QStringLiteral("2/4");
    case 3: return QStringLiteral("3/4 1/1");
    case 4:
    case 5: return QStringLiteral("%1/4 Takt 1/1").arg(displayCode);
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return QStringLiteral("%1/8 Takt 1/1").arg(displayCode);
    case 11: return QStringLiteral("12/8 Takt 1/1");
    default: return {};
    }
}

} // namespace

BeatDisplayLayout LayoutBeatDisplay(int code, int width, bool eighths, bool head)
{
    const int given = code > 12 ? 12 : code;
    BeatDisplayLayout layout;
    if (given < 1)
        return layout;
    // From here 12 shares code 11; only f, taken from given, still tells them apart.
    layout.displayCode = given == 12 ? 11 : given;
    const bool quarter = layout.displayCode >= 2 && layout.displayCode <= 5;
    const bool doubled = eighths && quarter;
    layout.layoutCode = doubled ? 2 * layout.displayCode : layout.displayCode;
    layout.caption = captionFor(layout.displayCode);
    const int c = layout.layoutCode;

    // x of mark k (counted from 0) and the two rows of marks.
    std::function<int(int)> xOf;
    int oddY = 10;
    int evenY = 15;
    if (width > 0) {
        layout.width = width;
        layout.height = 28;
        oddY = 2;
        evenY = 7;
        const double f = given == 12 ? 1.5 : 1.0;
        // Beats alone use every second mark, hence 2 * c slots: width 200 and code 4 give step 26,
        // with marks 1, 3, 5 and 7 at 15, 67, 119 and 171. Doubled 2/4 also has code 4 but fills
        // marks 1 to 4, so it takes the other branch.
        if (c < 6 && !doubled) {
            const int step = int(std::trunc(double(width) / (2.0 * c) + f));
            xOf = [step](int k) { return int(std::trunc((k + 0.6) * step)); };
        } else {
            const int h = head ? 10 : 0;
            // Here f widens the divisor: for 12 at width 200 without head, 200 / 12.5 gives step
            // 16 and mark 12 at 185.
            const int step = int(std::trunc(double(width - h) / (c + f)));
            xOf = [step, h](int k) { return int(std::trunc(h + (k + 0.6) * step)); };
        }
    } else {
        layout.width = defaultWidth(c);
        layout.height = 40;
        xOf = [](int k) { return 10 + 15 * k; };
    }

    // x follows the mark's number, so a mark that does not exist leaves its slot empty.
    for (int mark = 1; mark <= kBeatMarkCount; ++mark) {
        if (!BeatMarkExists(mark, c, eighths))
            continue;
        layout.marks.append({mark, xOf(mark - 1), mark % 2 == 1 ? oddY : evenY});
    }
    return layout;
}

} // namespace brenkolt::midi
