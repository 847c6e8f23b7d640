/*
 * Turns what is typed or picked in the record editor into the text its fields hold. Titles are
 * rewritten one rule at a time until no rule applies, and the caret is placed afterwards. The
 * pickers hand out fixed lists whose items carry blanks or underscores for display, and the picked
 * functions strip these again. A style item is split at its brackets into name and model, then
 * looked up through the finder for its number and group. Nothing here keeps state between calls
 * apart from the constant lists.
 */
#include "musicfinder/edit_pickers.h"

#include "bank/keyboard_models.h"

namespace brenkolt::musicfinder {

namespace {

// Where the caret goes after a rule: behind the whole text, or one place left of where it was.
enum class CaretRule { End, OneBack };

// One rule, the first that applies; false when none does.
bool normaliseOnce(QString& text, CaretRule& caretRule)
{
    // A blank at the very end is left alone, since there is no letter after it yet; "my " stays
    // until the next character is typed.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank >= 0 && blank < text.size() - 1) {
        text.remove(blank, 1);
        // The index now points at the character that followed the blank, and the check above
        // guarantees there is one. Of two blanks in a row the second moves here and goes in the
        // next round.
        text[blank] = text[blank].toUpper();
        caretRule = CaretRule::End;
        return true;
    }
    // Testing that the capital differs is what ends the caller's loop; without it a single "A"
    // would count as a change forever.
    if (text.size() == 1 && text[0].toUpper() != text[0]) {
        text[0] = text[0].toUpper();
        caretRule = CaretRule::End;
        return true;
    }
    for (QChar gone : {QLatin1Char('\''), QLatin1Char('_')}) {
        const qsizetype at = text.indexOf(gone);
        if (at >= 0) {
            text.remove(at, 1);
            caretRule = CaretRule::End;
            return true;
        }
    }
    const qsizetype quote = text.indexOf(QLatin1Char('"'));
    // A quote is removed only when no earlier rule applies, so the caret steps back one place just
    // for texts where the quote was the first thing to fix.
    if (quote >= 0) {
        text.remove(quote, 1);
        caretRule = CaretRule::OneBack;
        return true;
    }
    return false;
}

QString withoutFirst(const QString& text, QChar c)
{
    QString out = text;
    const qsizetype at = out.indexOf(c);
    if (at >= 0)
        out.remove(at, 1);
    return out;
}

} // namespace

TitleNormalisation normaliseTitle(const QString& text, int caret)
{
    TitleNormalisation out{text, caret, false};
    // The rule that applied first places the caret: it does so after every
    // change its own one set off has run.
    CaretRule first = CaretRule::End;
    CaretRule rule = CaretRule::End;
    // Ends because each rule either shortens the text or capitalises a lone letter once.
    while (normaliseOnce(out.text, rule)) {
        if (!out.changed)
            first = rule;
        out.changed = true;
    }
    // For 'ab"c' with the caret at 3, right behind the quote, the text becomes "abc" and the caret
    // 2. The bounds keep it inside the shortened text.
    if (out.changed)
        out.caret = first == CaretRule::End ? int(out.text.size()) : qBound(0, caret - 1, int(out.text.size()));
    return out;
}

int pickerWidth(PickerKind kind)
{
    switch (kind) {
    case PickerKind::Workstation: return 300;
    case PickerKind::Intro: return 270;
    case PickerKind::Main: return 170;
    case PickerKind::Style:
    case PickerKind::None: break;
    }
    return 416;
}

const QStringList& workstationPickerItems()
{
    static const QStringList items = {
        QStringLiteral("Genos_2"),   QStringLiteral("Genos_1"),   QStringLiteral("Tyros_5"),
        QStringLiteral("Tyros_4"),   QStringLiteral("Tyros_3"),   QStringLiteral("Tyros_2"),
        QStringLiteral("Tyros_1"),   QStringLiteral("PSR_S975"),  QStringLiteral("PSR_S970"),
        QStringLiteral("PSR_S950"),  QStringLiteral("PSR_S910"),  QStringLiteral("PSR_S900"),
        QStringLiteral("PSR_S775"),  QStringLiteral("PSR_S770"),  QStringLiteral("PSR_S750"),
        QStringLiteral("PSR_S710"),  QStringLiteral("PSR_S700"),  QStringLiteral("PSR_SX700"),
        QStringLiteral("PSR_SX900")};
    return items;
}

const QStringList& introPickerItems()
{
    static const QStringList items = {
        QStringLiteral("Off"),       QStringLiteral("Intro_1"),   QStringLiteral("Intro_2"),
        QStringLiteral("Intro_3"),   QStringLiteral("Main_A"),    QStringLiteral("Main_B"),
        QStringLiteral("Main_C"),    QStringLiteral("Main_D"),    QStringLiteral("Fill-In-A"),
        QStringLiteral("Fill-In-B"), QStringLiteral("Fill-In-C"), QStringLiteral("Fill-In-D"),
        QStringLiteral("Ending_1"),  QStringLiteral("Ending_2"),  QStringLiteral("Ending_3"),
        QStringLiteral("Break")};
    return items;
}

const QStringList& mainPickerItems()
{
    // The leading blank belongs to the list item only; pickedMain takes it off before the value is
    // used.
    static const QStringList items = {
        QStringLiteral(" Off"),       QStringLiteral(" Main_A"),    QStringLiteral(" Main_B"),
        QStringLiteral(" Main_C"),    QStringLiteral(" Main_D"),    QStringLiteral(" Fill-In-A"),
        QStringLiteral(" Fill-In-B"), QStringLiteral(" Fill-In-C"), QStringLiteral(" Fill-In-D")};
    return items;
}

QString pickedMain(const QString& item)
{
    qsizetype start = 0;
    while (start < item.size() && item[start] == QLatin1Char(' '))
        ++start;
    return item.mid(start);
}

QString pickedWorkstation(const QString& item)
{
    // Only the first underscore goes, which is enough as each item of the list has one:
    // "PSR_SX900" gives "PSRSX900".
    return withoutFirst(item, QLatin1Char('_'));
}

StylePick pickStyle(const QString& item, const CatalogueStyleFinder& finder)
{
    StylePick pick;
    const qsizetype open = item.indexOf(QLatin1Char('['));
    const qsizetype close = item.indexOf(QLatin1Char(']'), open + 1);
    // A bracket that is never closed takes the rest of the item, because a length of -1 means up
    // to the end. The model text is held to 20 characters.
    if (open >= 0)
        pick.workstation = item.mid(open + 1, close > open ? close - open - 1 : -1).left(20);
    pick.model = bank::NormalizeModelName(pick.workstation);
    pick.style = open >= 0 ? item.left(open) : item;
    // For an unknown model the finder is not asked; style keeps the text before the bracket, and
    // code and group stay empty.
    if (pick.model == 0)
        return pick;
    const QString name = item.section(QLatin1Char('('), 0, 0).trimmed();
    const QString answer = finder.FindStyleForModel(name, ModelCode(pick.model));
    if (answer.isEmpty()) {
        // The list is built from the catalogue, so the look-up finds its own
        // rows; should it not, the bare name is kept and no number is made up.
        pick.style = name;
        return pick;
    }
    // The answer is number, name and group parted by "*": "12345*SlowRock*Ballad" fills all three.
    // The group takes everything after the second "*", further ones included.
    pick.code = answer.section(QLatin1Char('*'), 0, 0);
    pick.style = answer.section(QLatin1Char('*'), 1, 1);
    pick.group = answer.section(QLatin1Char('*'), 2);
    return pick;
}

int findStyleItem(const QStringList& items, const QString& search)
{
    const QString wanted = search.toUpper();
    for (int n = 0; n < int(items.size()); ++n) {
        // Text from the bracket on is left out, so typing a model name does not hit every style of
        // that model. An empty search matches the first item.
        if (items[n].section(QLatin1Char('['), 0, 0).toUpper().contains(wanted))
            return n;
    }
    return -1;
}

} // namespace brenkolt::musicfinder
