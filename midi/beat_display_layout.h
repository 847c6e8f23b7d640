#pragma once
// Where the beat display's marks stand for a time signature, how large the
// window is and what its caption says: pure arithmetic, so that the window
// only places what this returns.

#include <QList>
#include <QString>

namespace brenkolt::midi {

inline constexpr int kBeatMarkCount = 12;

struct BeatMarkPlace {
    int mark = 0; // 1 to 12
    int x = 0;
    int y = 0;
    friend bool operator==(const BeatMarkPlace&, const BeatMarkPlace&) = default;
};

struct BeatDisplayLayout {
    int width = 0; // 0: no width of its own ("Off")
    int height = 0;
    QList<BeatMarkPlace> marks; // the marks that exist, in mark order
    QString caption;            // empty: none
    int displayCode = 0;        // the code shown (12/8 is 11)
    int layoutCode = 0;         // the code the marks are laid out for
};

// Code: the time-signature code (1 "Off", 2 to 9, 10, 11, 12; codes above 12
// are laid out as 12/8). Width: 0 for the default layout. With eighths a
// quarter-note signature is laid out for twice its code, in the default
// layout too, so every mark the clock lights exists.
BeatDisplayLayout LayoutBeatDisplay(int code, int width, bool eighths, bool head);

// Whether mark 1 to 12 exists for the code the marks are laid out for.
bool BeatMarkExists(int mark, int layoutCode, bool eighths);

} // namespace brenkolt::midi
