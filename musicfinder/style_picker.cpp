/*
 * Builds the picker's display lines in one pass over the catalogue, asking for each row's group on
 * the chosen model, and holds the fixed list of model names.
 */
#include "musicfinder/style_picker.h"

namespace brenkolt::musicfinder {

QStringList pickerStyleLines(const bank::StyleCatalogue& catalogue, ModelCode model, const QString& modelText,
                             const QString& nameContains)
{
    const QString wanted = nameContains.toUpper();
    QStringList lines;
    const int column = catalogueColumn(model);
    // For column 0 groupOf answers with the general group, so without this return an unknown model
    // would be listed as having styles.
    if (column == 0)
        return lines;
    for (int n = 1; n <= bank::StyleCatalogue::kRows; ++n) {
        const bank::StyleRow& row = catalogue.row(n);
        const quint8 group = bank::StyleCatalogue::groupOf(row, column);
        // Group 0 means that the model does not have the style.
        if (group == 0 || row.name.isEmpty())
            continue;
        // The search ignores case: "bal" is compared as BAL and keeps "8BeatBallad".
        if (!wanted.isEmpty() && !row.name.toUpper().contains(wanted))
            continue;
        lines << row.name.trimmed() + QStringLiteral("  (") + bank::StyleCategoryName(group) + QStringLiteral(")   [")
                     + modelText + QLatin1Char(']');
    }
    return lines;
}

const QStringList& pickerModelNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList names = {
        QStringLiteral("Tyros1"),   QStringLiteral("Tyros2"),   QStringLiteral("Tyros3"),
        QStringLiteral("Tyros4"),   QStringLiteral("Tyros5"),   QStringLiteral("Genos1"),
        QStringLiteral("PSRS700"),  QStringLiteral("PSRS710"),  QStringLiteral("PSRS750"),
        QStringLiteral("PSRS770"),  QStringLiteral("PSRS775"),  QStringLiteral("PSRS900"),
        QStringLiteral("PSRS910"),  QStringLiteral("PSRS950"),  QStringLiteral("PSRS970"),
        QStringLiteral("PSRS975"),  QStringLiteral("PSRSX700"), QStringLiteral("PSRSX900"),
        QStringLiteral("Genos2"),   QStringLiteral("PSRSX720"), QStringLiteral("PSRSX920")};
    return names;
}

} // namespace brenkolt::musicfinder
