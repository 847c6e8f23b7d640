/*
 * Turns title, workstation and group choices into filters for a table. MusicFinderFilter keeps one
 * clause for each, with "*" as the pattern that stands for all. Changing a pattern does not touch
 * the table; a Filter built from the clauses takes effect only when it is handed to applyFilter.
 * The filter from chooseGroup holds the group clause alone, apart from title and workstation.
 */
#include "musicfinder/music_finder_filter.h"

#include "platform/dbf/table.h"

namespace brenkolt::musicfinder {

using platform::dbf::Filter;
using platform::dbf::FilterClause;

namespace {
const QByteArray kAll = QByteArrayLiteral("*");

QByteArray clauseValue(const QString& text)
{
    // The table holds Latin-1 text; the clause value is matched byte for byte.
    return text.toLatin1();
}
} // namespace

TitlePatternEdit editTitlePattern(const QString& text, int caret, bool treeShown, bool aShift)
{
    QString t = text.trimmed();
    const qsizetype quote = t.indexOf(QLatin1Char('"'));
    // A quotation mark is taken out and the text returned at once, without the star rules below;
    // the caret moves back by one but not below 0.
    if (quote >= 0) {
        t.remove(quote, 1);
        return {true, t, caret > 0 ? caret - 1 : 0};
    }
    if (t.isEmpty())
        t = QStringLiteral("*");
    if (t == QLatin1String("*") && treeShown)
        t = QStringLiteral("**");
    const qsizetype star = t.indexOf(QLatin1Char('*'));
    // "Band" becomes "*Band*", while "Band*" and a lone "*" stay as they are. "*Band*" loses both
    // stars and gets them back.
    if (star != t.size() - 1) {
        if (star >= 0)
            t.remove(star, 1);
        const qsizetype second = t.indexOf(QLatin1Char('*'));
        if (second >= 0)
            t.remove(second, 1);
        t = QLatin1Char('*') + t + QLatin1Char('*');
    }
    if (t.size() == 2 && aShift)
        t = t.toUpper();
    return {false, t, t.isEmpty() ? 0 : int(t.size() - 1)};
}

bool MusicFinderFilter::titleIsAll() const
{
    return m_title.pattern == kAll;
}

bool MusicFinderFilter::workstationIsAll() const
{
    return m_workstation.pattern == kAll;
}

void MusicFinderFilter::reset()
{
    m_title.pattern = kAll;
    m_workstation.pattern = kAll;
    m_group.pattern = kAll;
}

void MusicFinderFilter::setTitlePattern(const QString& pattern)
{
    m_title.pattern = clauseValue(pattern);
}

void MusicFinderFilter::setWorkstation(const QString& entry)
{
    m_workstation.pattern = entry == QLatin1String(kAllModels) ? kAll : clauseValue(entry);
}

void MusicFinderFilter::resetGroup()
{
    m_group.pattern = kAll;
}

Filter MusicFinderFilter::titleAndWorkstation() const
{
    return Filter::fromClauses({m_title, m_workstation});
}

QString MusicFinderFilter::shownText() const
{
    return QString::fromLatin1(titleAndWorkstation().text());
}

Filter MusicFinderFilter::afterEditing() const
{
    // A clause on "*" is left out when the other one restricts; with both or neither at "*", both
    // clauses are kept.
    if (titleIsAll() && !workstationIsAll())
        return Filter::fromClauses({m_workstation});
    if (!titleIsAll() && workstationIsAll())
        return Filter::fromClauses({m_title});
    return titleAndWorkstation();
}

Filter MusicFinderFilter::workstationOnly() const
{
    return Filter::fromClauses({m_workstation});
}

Filter MusicFinderFilter::chooseGroup(int item)
{
    if (item == 1 || item == 2) {
        m_group.pattern = kGroupItems[item];
        return Filter::fromClauses({m_group});
    }
    m_group.pattern = kAll;
    return {};
}

QString MusicFinderFilter::groupShownText(int item) const
{
    QString text = QStringLiteral("Title=\"*\" and Workstation=\"*\"");
    if (item == 1 || item == 2)
        text += QStringLiteral(" and Group=\"%1\"").arg(QLatin1String(kGroupItems[item]));
    return text;
}

void applyFilter(platform::dbf::Table& table, const Filter& filter)
{
    // The filter is exchanged while filtering is off; first comes last, so that it goes by the new
    // filter.
    table.setFiltered(false);
    table.setFilter(filter);
    table.setFiltered(true);
    table.first();
}

} // namespace brenkolt::musicfinder
