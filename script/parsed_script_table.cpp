// Per-line cache of parsed script lines.

#include "script/parsed_script_table.h"

#include "script/script_table.h"

#include <QHash>

namespace brenkolt::script {

// Hands out parsed script lines by index, parsing a line when it is first read and keeping the
// result while its text lives on in the table. The table's changed signal only sets m_stale; the
// next call of line() or quietLine() then runs refresh(), which carries finished parses over to
// lines of equal text. An index outside the table gets the parse of an empty line, so callers
// never receive null.
ParsedScriptTable::ParsedScriptTable(const ScriptTable& table)
    : m_table(table), m_empty(std::make_shared<const ParsedScriptLine>(parseScriptLine(QString()))),
      m_emptyQuiet(std::make_shared<const QuietScriptLine>(parseQuietScriptLine(QString())))
{
    m_tableChanged = QObject::connect(&table, &ScriptTable::changed, [this] { m_stale = true; });
}

ParsedScriptTable::~ParsedScriptTable()
{
    // The connected lambda holds this object's address, so the link must end before a table that
    // lives longer signals again.
    QObject::disconnect(m_tableChanged);
}

std::shared_ptr<const ParsedScriptLine> ParsedScriptTable::line(int index)
{
    if (m_stale)
        refresh();
    if (index < 0 || index >= int(m_lines.size()))
        return m_empty;
    std::shared_ptr<const ParsedScriptLine>& whole = m_lines[std::size_t(index)].whole;
    if (!whole) {
        whole = std::make_shared<const ParsedScriptLine>(parseScriptLine(m_table.line(index)));
        ++m_parses;
    }
    return whole;
}

std::shared_ptr<const QuietScriptLine> ParsedScriptTable::quietLine(int index)
{
    if (m_stale)
        refresh();
    if (index < 0 || index >= int(m_lines.size()))
        return m_emptyQuiet;
    Slot& slot = m_lines[std::size_t(index)];
    if (!slot.quiet) {
        // A full parse already holds all four quiet fields, so they are copied instead of parsing
        // the text again.
        if (slot.whole)
            slot.quiet = std::make_shared<const QuietScriptLine>(QuietScriptLine{
                slot.whole->source, slot.whole->hasStar, slot.whole->jumpPassText, slot.whole->quietStep});
        else
            slot.quiet = std::make_shared<const QuietScriptLine>(parseQuietScriptLine(m_table.line(index)));
    }
    return slot.quiet;
}

// A parse depends on the line's text only, so lines that moved or were
// copied keep theirs; the rest are parsed again when next read.
void ParsedScriptTable::refresh()
{
    m_stale = false;
    QHash<QString, Slot> kept;
    for (const Slot& slot : m_lines) {
        if (!slot.whole && !slot.quiet)
            continue;
        // Slots of equal text are merged, so a full parse from one and a quiet parse from another
        // serve every copy.
        Slot& same = kept[slot.whole ? slot.whole->source : slot.quiet->source];
        if (!same.whole)
            same.whole = slot.whole;
        if (!same.quiet)
            same.quiet = slot.quiet;
    }
    const QStringList& lines = m_table.lines();
    m_lines.assign(std::size_t(lines.size()), Slot{});
    for (qsizetype i = 0; i < lines.size(); ++i)
        m_lines[std::size_t(i)] = kept.value(lines.at(i));
}

} // namespace brenkolt::script
