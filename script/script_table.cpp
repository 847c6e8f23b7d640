// Line model of the script table and the chord list.

#include "script/script_table.h"

namespace brenkolt::script {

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
    notify();
}

void ScriptTable::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    m_lines.append(lines);
    notify();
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
    m_lines.insert(qBound(0, index, int(m_lines.size())), text);
    notify();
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
    if (m_updateDepth > 0 && --m_updateDepth == 0 && m_pending) {
        m_pending = false;
        emit changed();
    }
}

void ScriptTable::notify()
{
    if (m_updateDepth > 0) {
        m_pending = true;
        return;
    }
    emit changed();
}

} // namespace brenkolt::script
