// Line model of the script table and the chord list.

#include "script/script_table.h"

namespace brenkolt::script {

// Keeps the memo as a list of lines and turns edits into changed() signals. An edit alters m_lines
// first and then calls notify(), directly or through notifyInserted(), so a slot sees the finished
// table. Between beginUpdate() and endUpdate(), notify() only merges changes into m_batchChange,
// and the outermost endUpdate() emits the result.
ScriptTable::ScriptTable(QObject* parent) : QObject(parent) {}

QString ScriptTable::line(int index) const
{
    return index >= 0 && index < m_lines.size() ? m_lines.at(index) : QString();
}

int ScriptTable::lineOfPosition(qsizetype position) const
{
    qsizetype start = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        const qsizetype end = start + m_lines.at(i).size();
        if (position <= end)
            return i;
        start = end + 1;
    }
    return m_lines.isEmpty() ? 0 : int(m_lines.size()) - 1;
}

qsizetype ScriptTable::positionOfLine(int index) const
{
    qsizetype position = 0;
    for (int i = 0; i < index && i < m_lines.size(); ++i)
        position += m_lines.at(i).size() + 1;
    return position;
}

void ScriptTable::setLines(const QStringList& lines)
{
    m_lines = lines;
    notify();
}

void ScriptTable::setText(const QString& text)
{
    // Splitting an empty string would give one empty line instead of an empty table.
    if (text.isEmpty()) {
        clear();
        return;
    }
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_lines = normalised.split(QLatin1Char('\n'));
    notify();
}

void ScriptTable::append(const QString& line)
{
    m_lines.append(line);
    notifyInserted(int(m_lines.size()) - 1, 1);
}

void ScriptTable::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const int first = int(m_lines.size());
    m_lines.append(lines);
    notifyInserted(first, int(lines.size()));
}

void ScriptTable::setLine(int index, const QString& text)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines[index] = text;
    notify();
}

void ScriptTable::insertLine(int index, const QString& text)
{
    const int at = qBound(0, index, int(m_lines.size()));
    m_lines.insert(at, text);
    notifyInserted(at, 1);
}

void ScriptTable::deleteLine(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    notify();
}

void ScriptTable::clear()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    notify();
}

void ScriptTable::beginUpdate()
{
    ++m_updateDepth;
}

void ScriptTable::endUpdate()
{
    // An endUpdate() without a begin leaves the depth at 0. The state is settled before the
    // signal, so a slot may edit the table or open a new batch.
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_pending) {
        m_pending = false;
        m_lastChange = m_batchChange;
        emit changed();
    }
}

void ScriptTable::notifyInserted(int index, int count)
{
    notify({ScriptTableChange::Kind::Inserted, index, count});
}

void ScriptTable::notify(ScriptTableChange change)
{
    if (m_updateDepth > 0) {
        using Kind = ScriptTableChange::Kind;
        // Insertions merge only when the next starts where the run ends: 2 lines at 5, then 1 at
        // 7, become 3 at 5. After any other mix the batch is Whole and stays so, since this test
        // needs Inserted.
        const bool extends = m_pending && m_batchChange.kind == Kind::Inserted && change.kind == Kind::Inserted
            && change.index == m_batchChange.index + m_batchChange.count;
        if (!m_pending)
            m_batchChange = change;
        else if (extends)
            m_batchChange.count += change.count;
        else
            m_batchChange = {};
        m_pending = true;
        return;
    }
    m_lastChange = change;
    emit changed();
}

} // namespace brenkolt::script
