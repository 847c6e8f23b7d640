// Choosing the beat display's time signature when a song is performed.

#include "perform/time_signature_choice.h"

namespace brenkolt::perform {

namespace {

// Settles the time signature from the bank name's mark, the script's size and the box, and returns
// the outcome as data without touching a window. ChooseTimeSignature first extracts the mark, then
// either chooses a signature or only compares the sources, depending on BeatOn and the box item.
// Box items and codes are different numbers for "12/8", so items are converted before they are
// compared with a script size.
constexpr int kFirstSignatureItem = 2;
constexpr int kTwelveEightItem = 10;
constexpr int kTwelveEightCode = 12;

} // namespace

const QStringList& timeSignatureItems()
{
    // The position in this list is the box's item number, so the order has to match the item
    // constants.
    static const QStringList items{
        QStringLiteral("Auto"), QStringLiteral("Off"), QStringLiteral("2/4"), QStringLiteral("3/4"),
        QStringLiteral("4/4"),  QStringLiteral("5/4"), QStringLiteral("6/8"), QStringLiteral("7/8"),
        QStringLiteral("8/8"),  QStringLiteral("9/8"), QStringLiteral("12/8")};
    return items;
}

int TimeSignatureCodeOfIndex(int index)
{
    if (index == kTwelveEightItem)
        return kTwelveEightCode;
    return index >= 0 && index < kTwelveEightItem ? index : -1;
}

QString BankTimeSignatureMark(const QString& Bank)
{
    const qsizetype plus = Bank.indexOf(QLatin1Char('+'));
    if (plus < 0)
        return {};
    // Two characters allow for "12"; with one digit the second is the dot, so "Song+4.RGT" first
    // gives "4." and then "4". A name ending in "+" gives an empty mark.
    QString mark = Bank.mid(plus + 1, 2);
    if (mark.size() == 2 && mark.contains(QLatin1Char('.')))
        mark = mark.left(mark.indexOf(QLatin1Char('.')));
    return mark;
}

TimeSignatureChoice ChooseTimeSignature(const TimeSignatureInputs& in)
{
    TimeSignatureChoice out;
    out.mark = BankTimeSignatureMark(in.Bank);
    out.timeSignatureItem = in.timeSignatureItem;
    const bool scriptSize = in.ScriptBeatSize != kScriptBeatSizeNone;
    const bool marked = !out.mark.isEmpty();

    if (in.BeatOn && in.timeSignatureItem == kTimeSignatureItemAuto) {
        if (scriptSize && marked && out.mark != QString::number(in.ScriptBeatSize))
            out.alert = QStringLiteral("2301");
        // Returns early with code 0, leaving the box item at "Auto" and timeSignatureChoosable
        // unset. An alert set just above is kept.
        if (out.mark == QLatin1String("1")) {
            out.BeatSignatureCode = 0;
            if (in.BeatDisplayShown)
                out.beatDisplay = BeatDisplayStep::Close;
            return out;
        }
        // Stays at 4/4 when the mark is missing or matches no item, such as "11".
        int chosen = kTimeSignatureItemFourFour;
        const QStringList& items = timeSignatureItems();
        for (int i = kFirstSignatureItem; i <= kTwelveEightItem; ++i) {
            // Compares the part before the slash, which differs for each signature, so at most one
            // item matches: "12" finds item 10.
            if (items.at(i).section(QLatin1Char('/'), 0, 0) == out.mark)
                chosen = i;
        }
        out.markIndex = chosen;
        // The script's size wins over the mark, yet markIndex still records the item the mark
        // chose.
        out.BeatSignatureCode = scriptSize ? in.ScriptBeatSize : TimeSignatureCodeOfIndex(chosen);
        if (in.BeatDisplayShown)
            out.beatDisplay = BeatDisplayStep::Reshow;
        out.timeSignatureItem = kTimeSignatureItemOff;
        out.timeSignatureChoosable = true;
        return out;
    }

    if (in.timeSignatureItem == kTimeSignatureItemOff)
        return out;
    // A box at "Auto" (or without a selection) names no signature to disagree
    // with, and "12/8" is the box's item 10 but the code 12: the box is
    // compared by its code, so a "+12" bank and a "~12" script agree with it.
    const int boxCode = in.timeSignatureItem >= kFirstSignatureItem ? TimeSignatureCodeOfIndex(in.timeSignatureItem) : -1;
    const QString boxText = boxCode >= 0 ? QString::number(boxCode) : QString();
    // Each later test overwrites the alert: with mark "3", script size 4 and the box at "2/4",
    // "2302" gives way to "2301" and finally to "2304".
    if (marked && !boxText.isEmpty() && out.mark != boxText)
        out.alert = QStringLiteral("2302");
    if (scriptSize && marked && out.mark != QString::number(in.ScriptBeatSize))
        out.alert = QStringLiteral("2301");
    if (scriptSize && boxCode >= 0 && boxCode != in.ScriptBeatSize)
        out.alert = QStringLiteral("2304");
    return out;
}

} // namespace brenkolt::perform
