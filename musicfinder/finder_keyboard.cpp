/*
 * Supplies the captions of the on-screen keys and works out what a pressed key does to the title
 * pattern. The pattern is stripped of its "*" first, changed as plain text and then wrapped again.
 * No state is kept here: the caller passes in the case now shown and rebuilds the keys when the
 * outcome asks for it.
 */
#include "musicfinder/finder_keyboard.h"

namespace brenkolt::musicfinder {

QStringList finderKeyboardKeys(bool upper)
{
    QStringList keys{QStringLiteral("Shift"), QStringLiteral("Space"), QStringLiteral("Del"), QStringLiteral("*")};
    for (char c = 'A'; c <= 'Z'; ++c)
        keys << QString(QLatin1Char(upper ? c : char(c - 'A' + 'a')));
    for (char c = '0'; c <= '9'; ++c)
        keys << QString(QLatin1Char(c));
    return keys;
}

FinderKeyOutcome pressFinderKey(const QString& key, const QString& editText, bool upper)
{
    FinderKeyOutcome out;
    // A lone "*" is just the closing star of an empty pattern, hence the size test.
    const bool starred = editText.size() > 1 && editText.startsWith(QLatin1Char('*'));
    QString t = editText;
    t.remove(QLatin1Char('*'));
    out.typedText = t;
    out.editText = editText;

    if (key == QLatin1String("Shift")) {
        out.shiftOnly = true;
        // The caption tells the case that comes next, not the one now shown.
        out.caption = upper ? QStringLiteral("false") : QStringLiteral("true");
        out.rebuild = true;
        out.rebuildUpper = !upper;
        return out;
    }

    // The leading star is given back only if it was there: with "v" pressed, "lo*" becomes "lov*"
    // and "*lo*" becomes "*lov*".
    const auto wrap = [starred](const QString& text) {
        return starred ? QLatin1Char('*') + text + QLatin1Char('*') : text + QLatin1Char('*');
    };

    if (key == QLatin1String("Del")) {
        if (t.isEmpty()) {
            out.nothingToDelete = true;
            return out;
        }
        t.chop(1);
        // An emptied pattern brings the capitals back for the next first letter.
        if (t.isEmpty()) {
            out.rebuild = true;
            out.rebuildUpper = true;
        }
        out.deleted = true;
        out.typedText = t;
        out.editText = wrap(t);
        return out;
    }

    if (key == QLatin1String("*"))
        t = QLatin1Char('*') + t;
    else
        t += key == QLatin1String("Space") ? QStringLiteral(" ") : key;
    out.editText = wrap(t);
    // After a capital the keys change to small letters, so a title starts with one capital.
    if (!key.isEmpty() && key.at(0) >= QLatin1Char('A') && key.at(0) <= QLatin1Char('Z')) {
        out.rebuild = true;
        out.rebuildUpper = false;
    }
    return out;
}

} // namespace brenkolt::musicfinder
