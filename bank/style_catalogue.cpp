// The style table, its group names and the look-ups by number.

#include "bank/style_catalogue.h"
#include "foundation/captions.h"

#include "bank/catalogue_file.h"

namespace brenkolt::bank {

namespace {

// Parses the style table into fixed row slots and answers look-ups by number with a text ready for
// display. fromData places each line by the row number it carries, so table order, not line order,
// decides which row of a repeated style number is met first. Both public look-ups turn the number
// into a five-digit key and scan with findByNumber; they differ in what they return when no row of
// that number has a group for the model column. Group bytes index StyleGroupNames, and a byte of 0
// means the model lacks the style.
const QString kStyleFile = QStringLiteral("styles.txt");

} // namespace

const QStringList& StyleGroupNames()
{
    // The group bytes of the table are indexes into this list, so its order is part of the data
    // format: moving an entry renames the group of every style that uses it.
    static const QStringList names = {
        QStringLiteral("Unsupported"),      QStringLiteral("Ballad"),
        QStringLiteral("Ballroom"),         QStringLiteral("BallRoomParty"),
        QStringLiteral("Classic&Events"),   QStringLiteral("Country"),
        QStringLiteral("Dance"),            QStringLiteral("Dance&R&B"),
        QStringLiteral("EasyListening"),    QStringLiteral("Entertainer"),
        QStringLiteral("Entertainment"),    QStringLiteral("Jazz"),
        QStringLiteral("Latin"),            QStringLiteral("Latin&Ballroom"),
        QStringLiteral("Movie&Show"),       QStringLiteral("Oldies"),
        QStringLiteral("Pop"),              QStringLiteral("Pop&Rock"),
        QStringLiteral("R&B"),              QStringLiteral("RetroPop"),
        QStringLiteral("Rock"),             QStringLiteral("Swing&Jazz"),
        QStringLiteral("Trad&Folk"),        QStringLiteral("World"),
        QStringLiteral("DJPhrase"),         QStringLiteral("R&B&Oldies"),
        // Cut to the 16 characters the table stores.
        QStringLiteral("Jazz&EasyListeni"), QStringLiteral("Country&Ballroom"),
        QStringLiteral("Latin&World"),
    };
    return names;
}

QString StyleCategoryName(int Index)
{
    if (Index < 0 || Index >= StyleGroupNames().size())
        return QStringLiteral("Not found");
    return StyleGroupNames()[Index];
}

bool isNotFoundAnswer(const QString& answer)
{
    // Tests for containment, because the answers carry the model name and the number after these
    // words.
    return answer.contains(QLatin1String("Not found")) || answer.contains(foundation::caption("Not found"));
}

// All rows exist from the start, so row n sits at index n - 1; a slot with an empty number is
// unfilled.
StyleCatalogue::StyleCatalogue() : m_rows(kRows) {}

StyleCatalogue StyleCatalogue::fromData(const QByteArray& content, QStringList* problems)
{
    StyleCatalogue catalogue;
    QStringList found;
    for (const CatalogueLine& line : readCatalogueLines(content)) {
        const QStringList& f = line.fields;
        if (f.size() != 5) {
            found << catalogueProblem(kStyleFile, line, QStringLiteral("expected 5 fields"));
            continue;
        }
        const int row = parseRowNumber(f[0], kRows);
        bool variantOk = false;
        const uint variant = f[1].toUInt(&variantOk);
        QList<quint8> bytes(kGroupBytes, 0);
        // The whole line is checked before its slot is touched, so a malformed line leaves no
        // half-filled row. Row 0 has to be refused because the index below is row - 1, and a
        // variant of 256 would wrap to 0 in its byte.
        if (row == 0 || !variantOk || variant > 255 || !isDigitField(f[2], 5, 5) || f[3].isEmpty()
            || f[3].size() > kNameLength || !parseCatalogueBytes(f[4], kGroupBytes, bytes)) {
            found << catalogueProblem(kStyleFile, line, QStringLiteral("malformed row"));
            continue;
        }
        StyleRow& target = catalogue.m_rows[row - 1];
        // A filled slot has a five-digit number, so this detects a repeated row; the first line
        // given for it stays.
        if (!target.number.isEmpty()) {
            found << catalogueProblem(kStyleFile, line, QStringLiteral("row %1 given twice").arg(row));
            continue;
        }
        target.variant = quint8(variant);
        target.number = f[2];
        target.name = f[3];
        for (int i = 0; i < kGroupBytes; ++i)
            target.groups[size_t(i)] = bytes[i];
    }
    // Appends, so problems already in the caller's list are kept.
    if (problems)
        *problems << found;
    return catalogue;
}

StyleCatalogue StyleCatalogue::builtIn(QStringList* problems)
{
    return fromData(readCatalogueResource(QStringLiteral(":/brenkolt/bank/catalogues/styles.txt")),
                    problems);
}

int StyleCatalogue::filledRows() const
{
    int n = 0;
    for (const StyleRow& r : m_rows)
        n += r.number.isEmpty() ? 0 : 1;
    return n;
}

quint8 StyleCatalogue::groupOf(const StyleRow& row, int Column)
{
    return (Column >= 0 && Column < kGroupBytes) ? row.groups[size_t(Column)] : 0;
}

QString StyleCatalogue::styleKey(quint16 StyleNo)
{
    // 263 becomes "00263". The largest quint16, 65535, has five digits, so the cut loses nothing.
    return QString::number(StyleNo).rightJustified(5, QLatin1Char('0')).right(5);
}

// Several rows may share a number. The first with a group for the column wins; rows passed before
// it leave their name in fallback, each replacing the last. An empty result means no match, since
// a match has at least its brackets.
QString StyleCatalogue::findByNumber(const QString& key, int Column, QString& fallback) const
{
    for (const StyleRow& r : m_rows) {
        if (r.number != key)
            continue;
        const quint8 group = groupOf(r, Column);
        if (group != 0)
            return r.name + QStringLiteral(" [") + StyleCategoryName(group) + QLatin1Char(']');
        fallback = r.name;
    }
    return {};
}

QString StyleCatalogue::FindStyleByNumber(quint16 StyleNo, int Column, const QString& LookupModelName) const
{
    const QString key = styleKey(StyleNo);
    QString fallback;
    const QString result = findByNumber(key, Column, fallback);
    if (!result.isEmpty())
        return result;
    // Shown in the analysis lists, in the program's language.
    const QString what = fallback.isEmpty() ? key : fallback + QLatin1Char(' ') + key;
    // The two-argument arg fills both places in one pass, so a "%1" inside a model or style name
    // is not replaced.
    return foundation::caption("Not found %1 (%2)").arg(LookupModelName, what);
}

QString StyleCatalogue::FindStyleByNumberOrName(quint16 StyleNo, int Column, const StyleFinder* finder) const
{
    const QString key = styleKey(StyleNo);
    QString fallback;
    const QString result = findByNumber(key, Column, fallback);
    if (!result.isEmpty())
        return result;
    // Asking by name needs a row that supplied one; column 0 is the general group and no model.
    if (!fallback.isEmpty() && Column != 0 && finder) {
        const QString answer = finder->FindStyleForModel(fallback, quint8(Column));
        if (answer.contains(QLatin1Char('*'))) {
            // "00263*Name*Ballad" splits into three parts and gives "Name [Ballad]"; value()
            // yields an empty text for a missing part.
            const QStringList parts = answer.split(QLatin1Char('*'));
            const QString name = parts.value(1);
            const QString group = parts.value(2);
            return name + QStringLiteral(" [") + group + QLatin1Char(']');
        }
    }
    return QStringLiteral("Not_found (") + fallback + QLatin1Char(')');
}

} // namespace brenkolt::bank
