#pragma once
// The script table's lines parsed once for the player: a run reads cached
// typed lines, and an edit of the table re-parses only the lines it changed.

#include "script/script_line_parser.h"

#include <QMetaObject>

#include <memory>
#include <vector>

namespace brenkolt::script {

class ScriptTable;

// Parses each table line on its first use and keeps the result until the
// line's text changes.
class ParsedScriptTable {
public:
    explicit ParsedScriptTable(const ScriptTable& table);
    ~ParsedScriptTable();
    ParsedScriptTable(const ParsedScriptTable&) = delete;
    ParsedScriptTable& operator=(const ParsedScriptTable&) = delete;

    // A shared result stays valid while the run that holds it edits the
    // table. An index outside the table reads as an empty line.
    std::shared_ptr<const ParsedScriptLine> line(int index);
    // How many lines have been parsed since construction.
    int parseCount() const { return m_parses; }

private:
    void refresh();

    const ScriptTable& m_table;
    std::vector<std::shared_ptr<const ParsedScriptLine>> m_lines;
    std::shared_ptr<const ParsedScriptLine> m_empty;
    bool m_stale = true;
    int m_parses = 0;
    QMetaObject::Connection m_tableChanged;
};

} // namespace brenkolt::script
