#pragma once
// How a cell of the song grid is coloured, decided apart from any painting so
// that the rules (bank view, memory view, row kinds, selection) can be checked
// on their own and the painter keeps no state between cells.

#include "songdb/song_tables.h"

#include <QtGlobal>

namespace brenkolt::foundation {
struct ColourScheme;
} // namespace brenkolt::foundation

namespace brenkolt::songdb {

// Whether only bank rows are shown ("Memory on" released) or memory rows too.
enum class GridView { Banks, Memories };

struct CellState {
    bool selected = false;   // the current cell (selected or focused)
    bool currentRow = false; // the highlighted row of the cursor
};

// What to draw for one cell, colours as 0x00BBGGRR. A colour of 0 in frame,
// memLine and selBars means the line is not drawn.
struct CellPaint {
    bool fill = false;      // fill the cell with fillColour
    quint32 fillColour = 0;
    quint32 fontColour = 0;
    quint32 frame = 0;      // rectangle around the cell
    quint32 memLine = 0;    // separator above a bank row
    quint32 selBars = 0;    // bars above and below the current row
};

CellPaint cellPaint(GridView view, RowKind kind, bool regColumn, CellState state, const foundation::ColourScheme& colours);

// The grid's own background: bank rows' colour while memory rows are shown.
quint32 gridBackground(GridView view, const foundation::ColourScheme& colours);

} // namespace brenkolt::songdb
