// Keys of the on-screen keyboard and what they type.

#include "songdb/on_screen_keyboard.h"

namespace brenkolt::songdb {

QStringList onScreenKeyboardKeys(QChar mode, bool capitals)
{
    QStringList keys{QString()};
    if (mode == kLettersLayout) {
        keys << QStringLiteral("Shift") << QStringLiteral("Space") << QStringLiteral("Del") << QStringLiteral("*");
        for (char letter = 'a'; letter <= 'z'; ++letter)
            keys << QString(QLatin1Char(capitals ? char(letter - 'a' + 'A') : letter));
    } else {
        keys << QStringLiteral("Del");
    }
    for (char digit = '0'; digit <= '9'; ++digit)
        keys << QString(QLatin1Char(digit));
    return keys;
}

OnScreenKeyOutcome pressOnScreenKey(const QString& key, const QString& editText, bool jumpBox, bool capitals)
{
    OnScreenKeyOutcome out;
    QString text = editText;
    bool anywhere = text.size() > 1 && text.startsWith(QLatin1Char('*'));
    text.remove(QLatin1Char('*'));

    if (key == QLatin1String("Shift")) {
        out.writeText = false;
        out.rebuild = true;
        out.rebuildCapitals = !capitals;
        out.text = editText;
        return out;
    }
    if (key == QLatin1String("Del")) {
        if (text.isEmpty())
            anywhere = false;
        else
            text.chop(1);
        // An emptied filter starts the next name with a capital again.
        if (text.isEmpty() && !jumpBox) {
            out.rebuild = true;
            out.rebuildCapitals = true;
        }
    } else {
        out.reapplyFilter = true;
        if (key == QLatin1String("Space"))
            text += QLatin1Char(' ');
        else if (key == QLatin1String("*"))
            text.prepend(QLatin1Char('*'));
        else
            text += key;
        // A name begins with a capital and goes on in small letters.
        if (key.size() == 1 && key.at(0).isLetter() && key.at(0).isUpper()) {
            out.rebuild = true;
            out.rebuildCapitals = false;
        }
    }

    if (jumpBox)
        out.text = text;
    else if (anywhere)
        out.text = QLatin1Char('*') + text + QLatin1Char('*');
    else
        out.text = text + QLatin1Char('*');
    return out;
}

} // namespace brenkolt::songdb
