// Plain boxes through QMessageBox.

#include "app/ui/standard_boxes.h"

#include "foundation/ui/window_places.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace brenkolt::app::ui {

namespace {

// A shown window that stays on top (Setup, a tool window) would cover a plain
// box behind it: the user sees a window that no longer answers. The box goes
// over the window it speaks for, the active one, and stays on top itself
// whenever such a window is shown.
int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
           QMessageBox::StandardButtons buttons, QWidget* speaksFor = nullptr)
{
    QWidget* owner = speaksFor && speaksFor->isVisible() ? speaksFor : QApplication::activeWindow();
    if (!owner || !owner->isVisible())
        owner = parent;
    bool onTopShown = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        onTopShown = onTopShown
                     || (window->isVisible() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QMessageBox box(icon, title, text, buttons, owner);
    box.setObjectName(QStringLiteral("StandardBox"));
    if (onTopShown)
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Placed by the program over its owner: left to the window manager, a box
    // made to stay on top lands in the screen's corner, far from the window
    // whose run it reports on.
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
