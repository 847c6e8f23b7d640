#pragma once
// The Music Finder grid's marked rows, the block marking with Ctrl, Shift
// and Alt, the number offered for a jump, the jump itself and the counts.

#include "foundation/colour_scheme.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <set>

namespace brenkolt::platform::dbf {
class Table;
}

namespace brenkolt::musicfinder {

// Marked rows by physical record number, so filters and orders keep them.
// The export reads them.
class RowMarks {
public:
    bool isMarked(int recNo) const { return m_marks.count(recNo) > 0; }
    void setMarked(int recNo, bool marked);
    void toggle(int recNo) { setMarked(recNo, !isMarked(recNo)); }
    void clear() { m_marks.clear(); }
    int count() const { return int(m_marks.size()); }
    const std::set<int>& recNos() const { return m_marks; }

private:
    std::set<int> m_marks;
};

// "Selected: n", the label beside "ClearAllSelection".
QString selectedLabel(int count);

// The current record's SNR as a number; false when it is not one.
bool currentNumber(const platform::dbf::Table& table, int& number);

// Ctrl+Shift (mark) or Ctrl+Alt (unmark) from the block's start to the
// current record: from the record numbered blockStart the table is walked
// towards the current number, each record before it marked or unmarked; the
// current record itself is the grid's own Ctrl+click. The table ends on the
// record it started from. False when the walk met a record whose number is
// not a number (the label is then left alone).
bool markBlock(platform::dbf::Table& table, RowMarks& marks, int blockStart, bool mark);

// The record number offered for a jump: the current record's SNR at the first
// row, else the SNR of the record above it. The position is kept.
QString priorRecordNumber(platform::dbf::Table& table);

enum class JumpResult { NotANumber, Found, NotFound };
// Jumps to the record whose SNR reads exactly as typed (trimmed), looking
// through every record, and puts the filter back afterwards.
JumpResult jumpToRecordNumber(platform::dbf::Table& table, const QString& typed);

// "passing/stored": the records the filter lets through and those in the file.
QString recordCounts(const platform::dbf::Table& table);

// The nodes whose caption holds the pattern's text (a pattern longer than one
// character ending in "*"; its first character and every "*" left out),
// compared in capitals; indexes into captions given in walk order.
QList<int> findTreeNodes(const QStringList& captionsInWalkOrder, const QString& pattern);

// How a grid cell is painted, colours as 0x00BBGGRR; 0 in frame or selBands
// means the line is not drawn.
struct FinderCellPaint {
    bool fill = false;
    quint32 fillColour = 0;
    quint32 fontColour = 0;
    quint32 frame = 0;
    quint32 selBands = 0;
};
FinderCellPaint finderCellPaint(bool selected, bool highlightedRow, const foundation::ColourScheme& colours);

} // namespace brenkolt::musicfinder
