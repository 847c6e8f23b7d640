// The meaning of each key of the script window's tab rows.

#include "script/script_keypads.h"

namespace brenkolt::script {

namespace {

// Turns a tab index from the script window's keypad rows into typed text, a note, a section byte
// or a chooser key. Captions and meanings are tied by position: the caption lists, the tab
// constants and the lookup tables count from the same tab 0, so inserting a caption means shifting
// the others too. The functions keep no typing state; typeHexKey gets the text so far and returns
// the new one. A section tab takes two steps: sectionTabKey makes a normalized key and
// findChooserItem looks it up in the chooser's items.
constexpr int kFirstDigitTab = 2;
constexpr int kFirstLetterTab = 12;
// Tabs 12 to 17 are the letters A to F; this second blank ends that range, as kFirstLetterTab ends
// the digits.
constexpr int kBlankTab = 18;
constexpr int kDeleteTab = 22;

QString singleBlanks(QString text)
{
    // One replace pass can leave a pair behind: three blanks become two, so the search repeats
    // until no pair is left.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

} // namespace

bool isKeypadTextField(int field)
{
    return field == kCommandLineField || field == kConvertHexField || field == kConvertAsciiField;
}

bool isKeypadNumberField(int field)
{
    // The text fields 5 and 6 lie inside 1 to 14 and must be taken out; field 15 is already beyond
    // the range.
    return field >= 1 && field <= 14 && !isKeypadTextField(field);
}

const QStringList& hexKeypadCaptions()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. typeHexKey types the captions of tabs 19 to 21 as they stand, so changing one changes
    // the value entered.
    static const QStringList captions = {QString(),          QStringLiteral("_"),  QStringLiteral("0"),
                                         QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("3"),
                                         QStringLiteral("4"), QStringLiteral("5"),  QStringLiteral("6"),
                                         QStringLiteral("7"), QStringLiteral("8"),  QStringLiteral("9"),
                                         QStringLiteral("A"), QStringLiteral("B"),  QStringLiteral("C"),
                                         QStringLiteral("D"), QStringLiteral("E"),  QStringLiteral("F"),
                                         QStringLiteral("_"), QStringLiteral("50"), QStringLiteral("80"),
                                         QStringLiteral("100"), QStringLiteral("Del")};
    return captions;
}

const QStringList& sectionTabCaptions()
{
    static const QStringList captions = [] {
        QStringList c = {QString(),
                         QStringLiteral("Intro 1"),
                         QStringLiteral("Intro 2"),
                         QStringLiteral("Intro 3"),
                         QStringLiteral("Main A"),
                         QStringLiteral("Main B"),
                         QStringLiteral("Main C"),
                         QStringLiteral("Main D"),
                         QStringLiteral("Fill In A"),
                         QStringLiteral("Fill In  B"),
                         QStringLiteral("Fill In  C"),
                         QStringLiteral("Fill In  D"),
                         QStringLiteral("Ending 1")};
        // Memo 1 to Memo 10 fill tabs 13 to 22, which puts "Tab Off" at 23, the index kTabOffTab
        // names.
        for (int memory = 1; memory <= 10; ++memory)
            c << QStringLiteral("Memo  ") + QString::number(memory);
        c << QStringLiteral("Tab Off") << QStringLiteral("Ending 2") << QStringLiteral("Ending 3")
          << QStringLiteral("Break") << QStringLiteral("Fill Self");
        for (int pad = 1; pad <= 4; ++pad)
            c << QStringLiteral("M-Pad ") + QString::number(pad);
        // "+Half Bar" must stay at index 33 to match kHalfBarTab.
        c << QStringLiteral("M-Pad Stop") << QStringLiteral("+Half Bar");
        return c;
    }();
    return captions;
}

const QStringList& naturalNoteCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Exit"), QString(),               QStringLiteral(" C0 "), QStringLiteral(" D0 "),
        QStringLiteral(" E0  "), QStringLiteral(" F0 "), QStringLiteral(" G0 "), QStringLiteral(" A0 "),
        QStringLiteral(" B0 "), QStringLiteral(" C1 "),  QStringLiteral(" D1 "), QStringLiteral(" E1 "),
        QStringLiteral(" F1 "), QStringLiteral(" G1 "),  QStringLiteral(" A1 "), QStringLiteral(" B1 "),
        QStringLiteral("C2")};
    return captions;
}

const QStringList& accidentalNoteCaptions()
{
    // The empty captions at tabs 3, 7 and 10 stand where two natural notes have no key between
    // them; accidentalNoteKey tells them by their emptiness.
    static const QStringList captions = {
        QString(),                QStringLiteral("C#/Db0"), QStringLiteral("D#/Eb0"), QString(),
        QStringLiteral("F#/Gb0"), QStringLiteral("G#/Ab0"), QStringLiteral("A#/Bb0"), QString(),
        QStringLiteral("C#/Db1"), QStringLiteral("D#/Eb1"), QString(),                QStringLiteral("F#/Gb1"),
        QStringLiteral("G#/Ab1"), QStringLiteral("A#/Bb1")};
    return captions;
}

QString typeHexKey(int field, const QString& input, const QString& fieldText, int tab)
{
    const bool textField = isKeypadTextField(field);
    QString typed = input;
    // A text field goes on from its own current text, so input is ignored there.
    if (textField)
        typed = fieldText;
    else if (field >= 7 && field <= 14 && typed != QLatin1String("-"))
        // These fields take one digit, with a minus typed just before it.
        typed.clear();

    if (tab == 1) {
        // The command line, field 5, takes no minus; the convert fields 6 and 15 and the one-digit
        // fields 7 to 14 do.
        if (field >= kConvertHexField)
            typed += QLatin1Char('-');
    } else if (tab >= kFirstDigitTab && tab < kFirstLetterTab) {
        // Tab 2 gives "0" and tab 11 gives "9"; likewise tab 12 gives "A" below, but for text
        // fields only.
        typed += QChar(u'0' + (tab - kFirstDigitTab));
    } else if (tab >= kFirstLetterTab && tab < kBlankTab) {
        if (textField)
            typed += QChar(u'A' + (tab - kFirstLetterTab));
    } else if (tab == kBlankTab) {
        if (textField)
            typed += QLatin1Char(' ');
    } else if (tab > kBlankTab && tab < kDeleteTab) {
        // Tabs 19 to 21 replace the whole text with 50, 80 or 100, in a text field too.
        typed = hexKeypadCaptions().at(tab);
    } else if (tab == kDeleteTab) {
        // Chopping an empty text leaves it empty, so Del needs no check.
        typed.chop(1);
    }
    return typed;
}

NoteKey naturalNoteKey(int tab)
{
    // C0 is note 24; the natural notes of two octaves and C2.
    static const int kSteps[] = {0, 2, 4, 5, 7, 9, 11};
    // Tabs 0 and 1 are "Exit" and a blank; the empty name tells the caller that there is no note.
    if (tab < 2 || tab > 16)
        return {};
    const int index = tab - 2;
    // Seven natural notes make an octave of 12 semitones. Tab 10, " D1 ", has index 8: 24 + 12 * 1
    // + 2 = 38.
    const int note = 24 + 12 * (index / 7) + kSteps[index % 7];
    return {naturalNoteCaptions().at(tab).trimmed(), note};
}

NoteKey accidentalNoteKey(int tab)
{
    if (tab < 1 || tab >= accidentalNoteCaptions().size())
        return {};
    const QString caption = accidentalNoteCaptions().at(tab);
    if (caption.isEmpty())
        return {};
    // The flat's name; the tab's place counts the semitones from C#0.
    static const int kNotes[] = {0, 25, 27, 0, 30, 32, 34, 0, 37, 39, 0, 42, 44, 46};
    // "C#/Db0" on tab 1 yields "Db0" and note 25. The zeros in kNotes belong to the blank tabs,
    // which have returned by now.
    return {caption.mid(caption.indexOf(QLatin1Char('/')) + 1), kNotes[tab]};
}

int sectionTabByte(int tab)
{
    // Intro 1 writes byte 0, a real value, which is why -1 and not 0 means "no byte".
    static const int kBytes[] = {-1,   0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x0B, 0x10, 0x11, 0x12, 0x13, 0x20};
    if (tab >= 1 && tab <= 12)
        return kBytes[tab];
    switch (tab) {
    case 24:
        return 0x21;
    case 25:
        return 0x22;
    case 26:
        return 0x18;
    default:
        return -1;
    }
}

QString sectionTabKey(int tab)
{
    if (tab < 0 || tab >= sectionTabCaptions().size())
        return {};
    QString key = sectionTabCaptions().at(tab).toUpper();
    // The caption "Memo  1" has two blanks: the first goes with "MEMO ", the second stays, giving
    // "MEMORY 1".
    key.replace(QLatin1String("MEMO "), QLatin1String("MEMORY"));
    return singleBlanks(key);
}

int findChooserItem(const QStringList& items, const QString& key)
{
    // Every text contains the empty string, so without this check an empty key would pick the
    // first item.
    if (key.isEmpty())
        return -1;
    // An item is "n: name"; MEMORY 1 must not take the command of MEMORY 10.
    for (int i = 0; i < items.size(); ++i) {
        const QString& item = items.at(i);
        // With no ":" indexOf gives -1, and mid(0) compares the whole item. The key has to be in
        // upper case already, as sectionTabKey returns it.
        if (item.mid(item.indexOf(QLatin1Char(':')) + 1).trimmed().toUpper() == key)
            return i;
    }
    // The looser search runs only after no name was equal; in one loop "MEMORY 10" could win by
    // containing "MEMORY 1" if it came first.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).toUpper().contains(key))
            return i;
    }
    return -1;
}

} // namespace brenkolt::script
