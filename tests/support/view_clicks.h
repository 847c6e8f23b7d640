#pragma once
// Clicks on a cell of an item view as the mouse gives them. A double-click is
// press, release, double-click and release at the cell's centre, so that the
// first click makes the row current before the second acts on it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

#include <initializer_list>

namespace brenkolt::test {

inline void sendCellClicks(QAbstractItemView& view, const QModelIndex& index, std::initializer_list<QEvent::Type> types)
{
    const QPoint at = view.visualRect(index).center();
    QWidget* viewport = view.viewport();
    for (QEvent::Type type : types) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
}

inline void doubleClickCell(QAbstractItemView& view, const QModelIndex& index)
{
    sendCellClicks(view, index, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease});
}

// One click, as the mouse gives it.
inline void clickCell(QAbstractItemView& view, const QModelIndex& index)
{
    sendCellClicks(view, index, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

} // namespace brenkolt::test
