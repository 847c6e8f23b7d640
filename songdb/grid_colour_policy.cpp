// The colour rules of the song grid.

#include "songdb/grid_colour_policy.h"

#include "foundation/colour_scheme.h"

namespace brenkolt::songdb {

namespace {
// Decides a cell's paint from the view, row kind, column and cell state, and hands it back as a
// value without drawing. The tests run in order of strength: a selected cell returns first, then
// bank view, which ignores the row kind, so only memory view reaches the switch. The grid's
// background is picked separately from the same scheme.
constexpr quint32 kBlack = 0x000000;
}

CellPaint cellPaint(GridView view, RowKind kind, bool regColumn, CellState state, const foundation::ColourScheme& c)
{
    CellPaint p;
    // Set before the returns below, so a selected cell in the cursor's row carries both the
    // selection colours and the bars.
    if (state.currentRow)
        p.selBars = c.ColorTableSelFrame;
    if (state.selected) {
        p.fill = true;
        p.fillColour = c.ColorTableSelBackg;
        p.fontColour = c.ColorTableSelFont;
        // In memory view a selected cell keeps frame 0, so no rectangle is drawn around it.
        if (view == GridView::Banks)
            p.frame = c.ColorTableGridLines;
        return p;
    }
    if (view == GridView::Banks) {
        p.fill = true;
        p.fillColour = c.ColorTableDefault;
        p.fontColour = c.ColorTableFont;
        p.frame = c.ColorTableGridLines;
        return p;
    }
    p.fontColour = c.ColorTableFont;
    switch (kind) {
    case RowKind::Memory:
        p.fill = true;
        p.fillColour = regColumn ? c.ColorTablesCellMT : c.ColorTablesLineMT;
        p.frame = c.ColorTableGridLines;
        break;
    case RowKind::NewRegist:
        p.fill = true;
        p.fillColour = regColumn ? c.ColorTablesCellMNN : c.ColorTablesLineMNN;
        p.frame = c.ColorTableGridLines;
        break;
    case RowKind::Bank:
        // The bank row's fill covers the frame drawn before it, so it has none.
        p.fill = true;
        p.fillColour = regColumn ? c.ColorTablesCellBF : c.ColorTablesLineBF;
        p.fontColour = kBlack;
        p.memLine = c.ColorTableMemLine;
        break;
    case RowKind::Other:
        p.frame = c.ColorTableGridLines;
        break;
    }
    return p;
}

quint32 gridBackground(GridView view, const foundation::ColourScheme& c)
{
    return view == GridView::Memories ? c.ColorTablesLineBF : c.ColorTableFrame;
}

} // namespace brenkolt::songdb
