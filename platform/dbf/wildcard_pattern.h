#pragma once
// The "*" patterns of table filters, compiled once so that scanning a large
// table compares bytes without re-reading the pattern for every record.

#include <QByteArray>

#include <string>

#include <string_view>
#include <vector>

namespace brenkolt::platform::dbf {

// A case-sensitive byte pattern in which "*" matches any run of bytes (also none).
class WildcardPattern {
public:
    WildcardPattern() = default;
    explicit WildcardPattern(const QByteArray& pattern);

    bool matches(std::string_view value) const;

private:
    std::string m_exact;               // the pattern when it holds no "*"
    std::vector<std::string> m_parts;  // the runs between the stars
    bool m_hasStar = false;
    bool m_anchoredStart = false;
    bool m_anchoredEnd = false;
};

} // namespace brenkolt::platform::dbf
