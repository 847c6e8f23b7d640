// Scroll panels, and the one watch that hands the wheel over their value
// boxes to the panel.

#include "foundation/ui/scroll_panel.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace brenkolt::foundation::ui {

namespace {

constexpr const char* kPanelMark = "brkWheelScrollsPanel";

// The spin or combo box a wheel event reached: the box itself, or its edit
// field (a spin box's, an editable combo box's). A combo box whose list is
// open gets no wheel: its list, a window of its own, takes it.
QWidget* valueBoxOf(QWidget* widget)
{
    for (QWidget* w : {widget, widget ? widget->parentWidget() : nullptr}) {
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w))
            return w;
    }
    return nullptr;
}

QScrollArea* panelOf(QWidget* box)
{
    for (QWidget* w = box->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area->property(kPanelMark).toBool() ? area : nullptr;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Watches the wheel events of the whole program once; acts only on those over
// a value box inside a scroll panel.
class WheelScrollsPanel final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !watched->isWidgetType())
            return false;
        QWidget* box = valueBoxOf(static_cast<QWidget*>(watched));
        QScrollArea* panel = box ? panelOf(box) : nullptr;
        if (!panel)
            return false;
        QCoreApplication::sendEvent(panel->viewport(), event);
        return true;
    }
};

void watchWheelOverPanels()
{
    static QPointer<WheelScrollsPanel> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new WheelScrollsPanel(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
}

} // namespace

QScrollArea* makeScrollPanel(QWidget* parent, const char* name)
{
    auto* panel = new QScrollArea(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setWidgetResizable(true);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setProperty(kPanelMark, true);
    watchWheelOverPanels();
    return panel;
}

} // namespace brenkolt::foundation::ui
