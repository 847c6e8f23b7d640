// Keys in rows: each row is filled with keys at their natural widths and then
// stretched to the control's width, as a multi-line tab control lays them out.

#include "foundation/ui/key_tab_rows.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>

namespace brenkolt::foundation::ui {

KeyTabRows::KeyTabRows(QWidget* parent) : QWidget(parent)
{
    // The filter box keeps the focus while the keys are pressed.
    setFocusPolicy(Qt::NoFocus);
}

int KeyTabRows::addTab(const QString& text)
{
    m_tabs.append(text);
    if (m_current < 0) {
        m_current = 0;
        emit currentChanged(0);
    }
    update();
    return count() - 1;
}

void KeyTabRows::removeTab(int index)
{
    if (index < 0 || index >= count())
        return;
    m_tabs.removeAt(index);
    if (index < m_current || m_current >= count())
        --m_current;
    update();
}

void KeyTabRows::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current)
        return;
    m_current = index;
    update();
    emit currentChanged(index);
}

QStyleOptionTab KeyTabRows::keyOption(int index, const QRect& rect) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.rect = rect;
    option.text = m_tabs.at(index);
    option.shape = QTabBar::RoundedNorth;
    option.position = QStyleOptionTab::Middle;
    if (index == m_current)
        option.state |= QStyle::State_Selected;
    return option;
}

int KeyTabRows::naturalWidth(int index) const
{
    // As a tab bar sizes its tabs: the caption's width, the room the style
    // keeps on both sides of a tab's text, and the style's own frame, so that
    // the style draws the whole caption inside the key.
    const QStyleOptionTab option = keyOption(index, {});
    const QSize text(fontMetrics().horizontalAdvance(option.text)
                         + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                     fontMetrics().height());
    return std::max(kMinKeyWidth, style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this).width());
}

QList<QList<int>> KeyTabRows::rows() const
{
    QList<QList<int>> rows;
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int w = naturalWidth(i);
        if (rows.isEmpty() || (used + w > width() && !rows.last().isEmpty())) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += w;
    }
    return rows;
}

int KeyTabRows::rowCount() const
{
    return int(rows().size());
}

QRect KeyTabRows::tabRect(int index) const
{
    const QList<QList<int>> all = rows();
    const int rowHeight = all.isEmpty() ? height() : height() / int(all.size());
    for (int r = 0; r < all.size(); ++r) {
        const QList<int>& row = all.at(r);
        if (!row.contains(index))
            continue;
        int natural = 0;
        for (int i : row)
            natural += naturalWidth(i);
        // The row's spare width is shared out in proportion, the last key
        // taking what rounding leaves.
        int x = 0;
        for (int i : row) {
            const int w = i == row.last() ? width() - x : naturalWidth(i) * width() / std::max(1, natural);
            if (i == index)
                return {x, r * rowHeight, w, rowHeight};
            x += w;
        }
    }
    return {};
}

int KeyTabRows::tabAt(const QPoint& pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

void KeyTabRows::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        painter.drawControl(QStyle::CE_TabBarTab, keyOption(i, tabRect(i)));
    }
}

void KeyTabRows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int index = tabAt(event->position().toPoint());
        if (index >= 0)
            setCurrentIndex(index);
    }
    QWidget::mousePressEvent(event);
}

} // namespace brenkolt::foundation::ui
