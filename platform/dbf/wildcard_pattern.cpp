// Star-only wildcards need no backtracking: the leading and trailing runs are
// anchored, the runs between them are found leftmost first.

#include "platform/dbf/wildcard_pattern.h"

#include <QList>

namespace brenkolt::platform::dbf {

WildcardPattern::WildcardPattern(const QByteArray& pattern)
{
    m_hasStar = pattern.contains('*');
    if (!m_hasStar) {
        m_exact = pattern.toStdString();
        return;
    }
    m_anchoredStart = !pattern.startsWith('*');
    m_anchoredEnd = !pattern.endsWith('*');
    for (const QByteArray& part : pattern.split('*'))
        m_parts.push_back(part.toStdString());
}

bool WildcardPattern::matches(std::string_view value) const
{
    if (!m_hasStar)
        return value == m_exact;
    size_t lo = 0;
    size_t hi = value.size();
    size_t first = 0;
    size_t last = m_parts.size(); // one past the last run to search freely
    if (m_anchoredStart) {
        const std::string& head = m_parts.front();
        if (value.substr(0, head.size()) != head)
            return false;
        lo = head.size();
        first = 1;
    }
    if (m_anchoredEnd) {
        const std::string& tail = m_parts.back();
        if (hi - lo < tail.size() || value.substr(hi - tail.size()) != tail)
            return false;
        hi -= tail.size();
        --last;
    }
    for (size_t i = first; i < last; ++i) {
        const std::string& part = m_parts[i];
        if (part.empty())
            continue;
        const size_t at = value.substr(0, hi).find(part, lo);
        if (at == std::string_view::npos)
            return false;
        lo = at + part.size();
    }
    return true;
}

} // namespace brenkolt::platform::dbf
