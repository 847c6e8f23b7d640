// The style look-up by name: a handful of linear scans of the catalogue, each
// one comparison of hashes per row; no index, the table is small and constant.

#include "musicfinder/style_finder.h"

#include "bank/keyboard_models.h"

#include <QHashFunctions>

#include <algorithm>

namespace brenkolt::musicfinder {

ModelCode modelCodeOf(const QString& modelName)
{
    return ModelCode(bank::NormalizeModelName(modelName));
}

CatalogueStyleFinder::CatalogueStyleFinder(const bank::StyleCatalogue& catalogue) : m_catalogue(catalogue)
{
    m_names.reserve(bank::StyleCatalogue::kRows);
    m_upperNames.reserve(bank::StyleCatalogue::kRows);
    for (int n = 1; n <= bank::StyleCatalogue::kRows; ++n) {
        const bank::StyleRow& row = catalogue.row(n);
        // A row the data does not hold has no number; it must match no name,
        // not even an empty one.
        const QString name = row.number.isEmpty() ? QString() : row.name.trimmed();
        m_names.push_back(name);
        m_upperNames.push_back(name.toUpper());
        m_nameHashes.push_back(qHash(m_names.back()));
        m_upperHashes.push_back(qHash(m_upperNames.back()));
    }
}

bool CatalogueStyleFinder::hasModel(int index, ModelCode model) const
{
    return bank::StyleCatalogue::groupOf(m_catalogue.row(index + 1), catalogueColumn(model)) != 0;
}

QString CatalogueStyleFinder::answer(int index, ModelCode model) const
{
    const bank::StyleRow& row = m_catalogue.row(index + 1);
    return row.number + QLatin1Char('*') + m_names[size_t(index)] + QLatin1Char('*')
           + bank::StyleCategoryName(bank::StyleCatalogue::groupOf(row, catalogueColumn(model)));
}

QString CatalogueStyleFinder::MatchStyleExact(const QString& Name, ModelCode model) const
{
    ++m_scans;
    if (Name.isEmpty())
        return {};
    const size_t hash = qHash(Name);
    for (int i = 0; i < int(m_names.size()); ++i) {
        // A row of that name without the model is passed over: a later row of
        // the same name may have it.
        if (m_nameHashes[size_t(i)] == hash && m_names[size_t(i)] == Name && hasModel(i, model))
            return answer(i, model);
    }
    return {};
}

QString CatalogueStyleFinder::MatchStyleIgnoreCase(const QString& UpperName, ModelCode model) const
{
    ++m_scans;
    if (UpperName.isEmpty())
        return {};
    const size_t hash = qHash(UpperName);
    for (int i = 0; i < int(m_upperNames.size()); ++i) {
        if (m_upperHashes[size_t(i)] == hash && m_upperNames[size_t(i)] == UpperName && hasModel(i, model))
            return answer(i, model);
    }
    return {};
}

QString CatalogueStyleFinder::MatchStyleInRun(const QString& UpperName, ModelCode model) const
{
    ++m_scans;
    if (UpperName.isEmpty())
        return {};
    const int rows = int(m_upperNames.size());
    const size_t hash = qHash(UpperName);
    int first = -1;
    for (int i = 0; i < rows; ++i) {
        if (m_upperHashes[size_t(i)] == hash && m_upperNames[size_t(i)] == UpperName) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return {};
    // Only the first row of the name counts, even when a later run of the same
    // name would have the model.
    const int variant = m_catalogue.row(first + 1).variant;
    const int start = variant > 1 ? std::max(0, first - variant + 1) : first;
    for (int i = start; i < rows; ++i) {
        if (i > start && m_catalogue.row(i + 1).variant == 1)
            return {};
        if (hasModel(i, model))
            return answer(i, model);
    }
    return {};
}

QString CatalogueStyleFinder::FindStyleForModel(const QString& Name, ModelCode model) const
{
    if (Name.trimmed().isEmpty())
        return {};
    QString cleaned = Name;
    cleaned.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    QString upper = cleaned.toUpper().trimmed();

    QString found = MatchStyleExact(cleaned, model);
    if (found.isEmpty())
        found = MatchStyleIgnoreCase(upper, model);
    if (!found.isEmpty())
        return found;

    const auto lastIs = [&upper](const char* characters) {
        return !upper.isEmpty() && QLatin1String(characters).contains(upper.back());
    };
    // Models number the variations of one style differently: "…3" on one is
    // "…2", "…1" or the bare name on another.
    if (lastIs("32")) {
        upper.back() = QLatin1Char('2');
        found = MatchStyleIgnoreCase(upper, model);
    }
    if (found.isEmpty() && lastIs("21")) {
        upper.back() = QLatin1Char('1');
        found = MatchStyleIgnoreCase(upper, model);
    }
    if (!found.isEmpty())
        return found;
    // One run search at most: with the digit dropped, or on the name itself.
    if (lastIs("0123456789")) {
        upper.chop(1);
        found = MatchStyleIgnoreCase(upper, model);
        if (found.isEmpty())
            found = MatchStyleInRun(upper, model);
        return found;
    }
    return MatchStyleInRun(upper, model);
}

QString CatalogueStyleFinder::FindStyleForModel(const QString& Name, quint8 Column) const
{
    return FindStyleForModel(Name, ModelCode(Column));
}

} // namespace brenkolt::musicfinder
