#include "foundation/ui/dialog_places.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

namespace brenkolt::foundation::ui {

QWidget* dialogOwner(const QDialog& dialog)
{
    QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (parent && parent->isVisible() && !parent->isMinimized())
        return parent;
    QWidget* active = QApplication::activeWindow();
    if (active && active != &dialog && active->isVisible())
        return active;
    return nullptr;
}

DialogsOverTheirOwner::DialogsOverTheirOwner(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

DialogsOverTheirOwner::~DialogsOverTheirOwner()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool DialogsOverTheirOwner::eventFilter(QObject* watched, QEvent* event)
{
    // Told before the dialog's own show handling, which would leave the place
    // to the window manager (an unplaced dialog is not an explicit position)
    // or take a hidden parent's.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || dialog->testAttribute(Qt::WA_Moved))
        return false;
    if (QWidget* owner = dialogOwner(*dialog)) {
        centreOnOwner(dialog, owner);
    } else if (const QScreen* screen = dialog->screen()) {
        // With no window of the program shown, the middle of the screen.
        const QRect area = screen->availableGeometry();
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    return false;
}

} // namespace brenkolt::foundation::ui
