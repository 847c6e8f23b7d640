/*
 * Marks are kept by physical record number while block ends and jump targets are SNR values, so
 * the walks here move the table's current record and read the number from it. markBlock and
 * priorRecordNumber set the record they started from again once they have moved.
 * jumpToRecordNumber also swaps the table's filter for the length of one search. The other
 * functions work out labels, tree matches and cell colours without moving the table.
 */
#include "musicfinder/record_marks.h"

#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"

namespace brenkolt::musicfinder {

using platform::dbf::Filter;
using platform::dbf::LocateOption;
using platform::dbf::Table;

void RowMarks::setMarked(int recNo, bool marked)
{
    if (marked)
        m_marks.insert(recNo);
    else
        m_marks.erase(recNo);
}

QString selectedLabel(int count)
{
    return QStringLiteral("Selected: %1").arg(count);
}

bool currentNumber(const Table& table, int& number)
{
    bool ok = false;
    const int value = QString::fromLatin1(table.value(fieldNumber)).trimmed().toInt(&ok);
    // An empty or non-numeric field leaves ok false, and the caller's number then keeps its old
    // value.
    if (ok)
        number = value;
    return ok;
}

// With blockStart 5 and current number 8, records 5, 6 and 7 are marked and 8 ends the walk; with
// blockStart 8 and current number 5 it goes back over 8, 7 and 6.
bool markBlock(Table& table, RowMarks& marks, int blockStart, bool mark)
{
    int cur = 0;
    if (table.recordCount() == 0 || !currentNumber(table, cur) || cur == blockStart)
        return true;
    const int clicked = table.RecNo();
    table.Locate(kNumberTag, QByteArray::number(blockStart), LocateOption::CaseInsensitive);
    const bool forward = blockStart < cur;
    bool numeric = true;
    for (;;) {
        int snr = 0;
        if (!currentNumber(table, snr)) {
            numeric = false;
            break;
        }
        if (forward ? snr >= cur : snr <= cur)
            break;
        marks.setMarked(table.RecNo(), mark);
        if (!(forward ? table.next() : table.prior()))
            break;
    }
    table.setRecNo(clicked);
    return numeric;
}

QString priorRecordNumber(Table& table)
{
    if (table.recordCount() == 0)
        return {};
    const int rec = table.RecNo();
    QString shown = QString::fromLatin1(table.value(fieldNumber)).trimmed();
    if (table.rowOf(rec) > 0 && table.prior()) {
        const QString prior = QString::fromLatin1(table.value(fieldNumber)).trimmed();
        if (prior != shown)
            shown = prior;
    }
    table.setRecNo(rec);
    return shown;
}

JumpResult jumpToRecordNumber(Table& table, const QString& typed)
{
    const QString number = typed.trimmed();
    bool ok = false;
    number.toLongLong(&ok);
    if (!ok || !table.isOpen())
        return JumpResult::NotANumber;
    const Filter saved = table.filter();
    table.setFiltered(false);
    table.setFilter(Filter::fromClauses({}));
    table.setFiltered(true);
    table.first();
    table.Locate(kNumberTag, number.toLatin1());
    // The field is read back and compared as text, so typing 007 does not count as finding a
    // record numbered 7.
    const bool found = QString::fromLatin1(table.value(fieldNumber)).trimmed() == number;
    const int at = table.RecNo();
    table.setFiltered(false);
    table.setFilter(saved);
    table.setFiltered(true);
    // The found record stays current when the filter lets it through.
    if (found && table.rowOf(at) >= 0)
        table.setRecNo(at);
    // Found says that the record exists, even when the restored filter hides it and the table was
    // not put on it.
    return found ? JumpResult::Found : JumpResult::NotFound;
}

QString recordCounts(const Table& table)
{
    return QStringLiteral("%1/%2").arg(table.recordCount()).arg(table.physicalRecordCount());
}

QList<int> findTreeNodes(const QStringList& captionsInWalkOrder, const QString& pattern)
{
    QList<int> found;
    if (pattern.size() <= 1 || !pattern.endsWith(QLatin1Char('*')))
        return found;
    // The pattern "*wal*" becomes WAL and matches "Slow Waltz"; "**" leaves an empty key, which
    // every caption contains, so all nodes are returned.
    QString key = pattern.mid(1);
    key.remove(QLatin1Char('*'));
    key = key.toUpper();
    for (int i = 0; i < captionsInWalkOrder.size(); ++i) {
        if (captionsInWalkOrder.at(i).toUpper().contains(key))
            found.append(i);
    }
    return found;
}

FinderCellPaint finderCellPaint(bool selected, bool highlightedRow, const foundation::ColourScheme& colours)
{
    FinderCellPaint paint;
    if (selected) {
        paint.fillColour = colours.ColorTableSelBackg;
        paint.fontColour = colours.ColorTableSelFont;
        paint.fill = true;
    } else {
        paint.fill = true;
        paint.fillColour = colours.ColorTablesMusicFind;
        paint.fontColour = colours.ColorTableFont;
    }
    paint.frame = colours.ColorTableGridLines;
    // Independent of the selection: a highlighted row gets its bands over either fill.
    if (highlightedRow)
        paint.selBands = colours.ColorTableSelFrame;
    return paint;
}

} // namespace brenkolt::musicfinder
