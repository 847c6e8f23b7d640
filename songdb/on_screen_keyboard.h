#pragma once
// The on-screen keyboard under the song grid, for stages where only a mouse or
// a touch screen is at hand: which keys each layout offers and what a key does
// to the text of the filter box or the jump box.

#include <QString>
#include <QStringList>

namespace brenkolt::songdb {

// 'S' is the full layout for the filter box; any other mode the digits for the jump box.
inline constexpr QChar kLettersLayout = QLatin1Char('S');
inline constexpr QChar kDigitsLayout = QLatin1Char('N');

// The tab captions of a layout. The first tab is empty: the selection rests
// there after every key, so the same key can be pressed twice.
QStringList onScreenKeyboardKeys(QChar mode, bool capitals);

// What a key did.
struct OnScreenKeyOutcome {
    // The edit's new text: the jump box's digits as typed; the filter box's
    // text with "*" after it, or around it for a search anywhere in the name.
    QString text;
    // Shift only switches the letters; nothing is typed or written.
    bool writeText = true;
    // The song filter is applied again (every key but Shift and Del).
    bool reapplyFilter = false;
    // The layout is rebuilt in this mode and case.
    bool rebuild = false;
    QChar rebuildMode = kLettersLayout;
    bool rebuildCapitals = false;
};

// Applies one key (a tab's caption) to the text the edit holds now; jumpBox
// says the keys type into the jump box, capitals that the letters are capitals.
OnScreenKeyOutcome pressOnScreenKey(const QString& key, const QString& editText, bool jumpBox, bool capitals);

} // namespace brenkolt::songdb
