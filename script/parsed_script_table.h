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
    // The quiet walk's reading only, so that a first sort does not parse
    // what only a run needs; taken from the whole parse when there is one.
    std::shared_ptr<const QuietScriptLine> quietLine(int index);
    // How many lines have been parsed whole since construction.
    int parseCount() const { return m_parses; }

private:
    struct Slot {
        std::shared_ptr<const ParsedScriptLine> whole;
        std::shared_ptr<const QuietScriptLine> quiet;
    };

    void refresh();

    const ScriptTable& m_table;
    std::vector<Slot> m_lines;
    std::shared_ptr<const ParsedScriptLine> m_empty;
    std::shared_ptr<const QuietScriptLine> m_emptyQuiet;
    bool m_stale = true;
    int m_parses = 0;
    QMetaObject::Connection m_tableChanged;
};

} // namespace brenkolt::script
