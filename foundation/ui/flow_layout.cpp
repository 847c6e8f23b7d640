// Rows of controls: each control at its own size hint, a row as tall as its
// tallest control, the next row begun where the next control would pass the
// right edge.

#include "foundation/ui/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace brenkolt::foundation::ui {

// Lays controls out in rows that wrap at the right edge. Measuring and placing both run through
// arrange, so the height promised by heightForWidth matches what setGeometry does with the same
// width. The layout owns the items handed to addItem until takeAt gives them back to the caller.
FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(2, 2, 2, 2);
}

FlowLayout::~FlowLayout()
{
    // takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        // Items such as hidden widgets take neither width nor spacing; arrange skips them too, so
        // both agree.
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // QRect::right() is the last column inside, hence the + 1. With x from 2, a width of 100
        // and spacing 2, two controls of 49 end at 102 and share the row, while two of 50 would
        // reach 103 and wrap. The first test keeps a control wider than the row from leaving an
        // empty row above it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing();
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing();
        rowHeight = std::max(rowHeight, size.height());
    }
    // y already counts the top margin, so only the bottom one is added: two rows of 20 give 2 + 20
    // + 2 + 20 + 2 = 46.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}

} // namespace brenkolt::foundation::ui
