#pragma once
// A double-click on a cell of an item view as the mouse gives it: press,
// release, double-click and release at the cell's centre, so that the first
// click makes the row current before the second acts on it.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

namespace brenkolt::test {

inline void doubleClickCell(QAbstractItemView& view, const QModelIndex& index)
{
    const QPoint at = view.visualRect(index).center();
    QWidget* viewport = view.viewport();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
}

} // namespace brenkolt::test
