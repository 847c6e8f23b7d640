#pragma once
// Table filters in the text form the windows compose ('Bank="A*" and REG<>" MNN"')
// and as a list of clauses for values that come from files or the user, where a
// double quote inside a name must never change the expression.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace brenkolt::platform::dbf {

// One condition: the field's value (trailing blanks ignored) does or does not
// match the "*" pattern, compared case-sensitively.
struct FilterClause {
    QByteArray field;
    bool notEqual = false;
    QByteArray pattern;

    bool operator==(const FilterClause&) const = default;
};

// A conjunction of clauses; without clauses it passes every record.
//
// Grammar of the text form: clauses joined by "and" (any letter case) with
// blanks around it; a clause is a field name, "=" or "<>", and a pattern in
// double quotes; a bare quoted "*" passes every record. Empty text is no filter.
class Filter {
public:
    Filter() = default;

    static std::optional<Filter> parse(const QByteArray& text, QString* error = nullptr);
    static Filter fromClauses(QList<FilterClause> clauses);

    const QList<FilterClause>& clauses() const { return m_clauses; }
    // The text as it was parsed, or a readable rendering of structured clauses.
    const QByteArray& text() const { return m_text; }
    bool passesAll() const { return m_clauses.isEmpty(); }

    bool operator==(const Filter&) const = default;

private:
    QList<FilterClause> m_clauses;
    QByteArray m_text;
};

} // namespace brenkolt::platform::dbf
