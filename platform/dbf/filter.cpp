// A small hand-written parser: the grammar is tiny, and a quoted pattern may
// itself contain " and ", so splitting the text on it would be wrong.

#include "platform/dbf/filter.h"

namespace brenkolt::platform::dbf {

namespace {

// The carriage return and the line feed count as blanks too, so a filter text may run over several
// lines.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isIdentChar(char c)
{
    // Digits are accepted in front as well, and clause() makes no difference for the first
    // character, so a field name may begin with one.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

class Parser {
public:
    // Keeps a reference to the text, which must outlive the parser; Filter::parse() uses the
    // parser up within a single expression.
    explicit Parser(const QByteArray& text) : m_text(text) {}

    std::optional<QList<FilterClause>> run(QString* error)
    {
        QList<FilterClause> clauses;
        skipBlanks();
        // Blank text gives an empty list, which differs from the nullopt of a failure. The end is
        // accepted here and after a clause, so a text ending in "and " goes on into clause() and
        // fails there for want of a field name.
        if (atEnd())
            return clauses;
        while (true) {
            if (!clause(clauses))
                return failed(error);
            // Comparing the positions shows whether a blank stood before "and": A="x"and B="y" is
            // refused, although a closing quote alone would mark the end of the clause.
            const qsizetype beforeBlanks = m_pos;
            skipBlanks();
            if (atEnd())
                return clauses;
            if (m_pos == beforeBlanks || !keywordAnd()) {
                m_error = QStringLiteral("\"and\" expected at position %1").arg(m_pos + 1);
                return failed(error);
            }
            const qsizetype afterAnd = m_pos;
            skipBlanks();
            if (m_pos == afterAnd) {
                m_error = QStringLiteral("a blank is missing after \"and\" at position %1").arg(m_pos + 1);
                return failed(error);
            }
        }
    }

private:
    std::nullopt_t failed(QString* error)
    {
        if (error)
            *error = QStringLiteral("invalid filter \"%1\": %2").arg(QString::fromLatin1(m_text), m_error);
        return std::nullopt;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    bool keywordAnd()
    {
        if (m_pos + 3 > m_text.size())
            return false;
        if (m_text.mid(m_pos, 3).toLower() != "and")
            return false;
        // A letter, digit or underscore right behind makes it a longer word, so "android" is not
        // taken for "and".
        if (m_pos + 3 < m_text.size() && isIdentChar(m_text[m_pos + 3]))
            return false;
        m_pos += 3;
        return true;
    }

    bool quoted(QByteArray* out)
    {
        if (atEnd() || m_text[m_pos] != '"') {
            m_error = QStringLiteral("a pattern in double quotes expected at position %1").arg(m_pos + 1);
            return false;
        }
        // The next double quote ends the pattern. There is no escape for one, so a pattern holding
        // a quote can be passed through fromClauses() but not as text.
        const qsizetype close = m_text.indexOf('"', m_pos + 1);
        if (close < 0) {
            m_error = QStringLiteral("the pattern at position %1 has no closing quote").arg(m_pos + 1);
            return false;
        }
        *out = m_text.mid(m_pos + 1, close - m_pos - 1);
        m_pos = close + 1;
        return true;
    }

    bool clause(QList<FilterClause>& clauses)
    {
        if (!atEnd() && m_text[m_pos] == '"') {
            QByteArray pattern;
            const qsizetype at = m_pos;
            if (!quoted(&pattern))
                return false;
            // A run of stars such as "**" is accepted like "*". An empty pattern is refused here,
            // while after a field name it is allowed.
            if (pattern.isEmpty() || pattern.count('*') != pattern.size()) {
                m_error = QStringLiteral("a bare pattern at position %1 can only be \"*\"").arg(at + 1);
                return false;
            }
            return true; // passes every record: adds no condition
        }
        const qsizetype start = m_pos;
        while (!atEnd() && isIdentChar(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start) {
            m_error = QStringLiteral("a field name expected at position %1").arg(start + 1);
            return false;
        }
        FilterClause c;
        c.field = m_text.mid(start, m_pos - start);
        skipBlanks();
        if (m_text.mid(m_pos, 2) == "<>") {
            c.notEqual = true;
            m_pos += 2;
        } else if (!atEnd() && m_text[m_pos] == '=') {
            ++m_pos;
        } else {
            m_error = QStringLiteral("\"=\" or \"<>\" expected after %1").arg(QString::fromLatin1(c.field));
            return false;
        }
        skipBlanks();
        if (!quoted(&c.pattern))
            return false;
        clauses.append(c);
        return true;
    }

    const QByteArray& m_text;
    qsizetype m_pos = 0;
    QString m_error;
};

} // namespace

std::optional<Filter> Filter::parse(const QByteArray& text, QString* error)
{
    auto clauses = Parser(text).run(error);
    if (!clauses)
        return std::nullopt;
    Filter f;
    f.m_clauses = std::move(*clauses);
    // The text is kept as it was given. The defaulted comparison includes it, so two filters with
    // equal clauses but different spacing are not equal.
    f.m_text = text;
    return f;
}

Filter Filter::fromClauses(QList<FilterClause> clauses)
{
    Filter f;
    QByteArrayList parts;
    // This text is for reading and is not parsed again, so a double quote inside a pattern leaves
    // the clauses as they are. The loop has to run before the clauses are moved away.
    for (const FilterClause& c : clauses)
        parts.append(c.field + (c.notEqual ? "<>\"" : "=\"") + c.pattern + '"');
    f.m_text = parts.join(" and ");
    f.m_clauses = std::move(clauses);
    return f;
}

} // namespace brenkolt::platform::dbf
