// Plain boxes through QMessageBox.

#include "app/ui/standard_boxes.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace brenkolt::app::ui {

namespace {

// Centred over its owner once its size is final: a box lays out its text
// only as it shows, a box of several lines wider than it measured before,
// which would stand left of the centre by half the difference.
class BoxOverOwner final : public QMessageBox {
public:
    BoxOverOwner(QMessageBox::Icon icon, const QString& title, const QString& text,
                 QMessageBox::StandardButtons buttons, QWidget* owner)
        : QMessageBox(icon, title, text, buttons, owner), m_owner(owner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        foundation::ui::centreOnOwner(this, m_owner);
    }

private:
    QPointer<QWidget> m_owner;
};

// The box goes over the window it speaks for, the active one. Over a shown
// window that stays on top (Setup, a tool window) the window set's stacking
// keeps it above too, as every dialog.
int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           QMessageBox::StandardButtons buttons, QWidget* speaksFor = nullptr)
{
    QWidget* owner = speaksFor && speaksFor->isVisible() ? speaksFor : QApplication::activeWindow();
    if (!owner || !owner->isVisible())
        owner = parent;
    BoxOverOwner box(icon, title, text, buttons, owner);
    box.setObjectName(QStringLiteral("StandardBox"));
    // Placed by the program over its owner: left to the window manager, a box
    // made to stay on top lands in the screen's corner, far from the window
    // whose run it reports on. Placed before it shows too, so that the
    // dialogs' own placing leaves it to this one.
    foundation::ui::centreOnOwner(&box, owner);
    return box.exec();
}

} // namespace

void StandardBoxes::ShowMessage(const QString& text)
{
    ShowBox(QCoreApplication::applicationName(), text);
}

void StandardBoxes::ShowMessageOver(QObject* owner, const QString& text)
{
    auto* window = qobject_cast<QWidget*>(owner);
    runBox(m_parent, QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok,
           window ? window->window() : nullptr);
}

void StandardBoxes::ShowBox(const QString& title, const QString& text)
{
    runBox(m_parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

bool StandardBoxes::Confirm(const QString& title, const QString& text)
{
    return runBox(m_parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace brenkolt::app::ui
