// Geometry and font rescaling of a control tree.

#include "app/ui/rescale_control_tree.h"

#include "foundation/service_routines.h"

#include <QFontMetrics>
#include <QList>
#include <QScreen>
#include <QWidget>

namespace brenkolt::app::ui {

namespace {

struct Designed {
    QWidget* widget;
    QRect geometry;
    int textHeight;
};

// Every control's designed values are taken before any is changed, because a
// parent's new font would otherwise reach its children before they are
// measured and scale them twice.
void collect(QWidget* control, QList<Designed>& out)
{
    out.append({control, control->geometry(), QFontMetrics(control->font()).boundingRect(QStringLiteral("Hg")).height()});
    for (QObject* child : control->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            collect(widget, out);
    }
}

void rescaleTree(QWidget* control, int design, int densityX, int densityY)
{
    QList<Designed> designed;
    collect(control, designed);
    for (const Designed& item : designed) {
        item.widget->setGeometry(foundation::scaleToDensity(item.geometry.x(), densityX, design),
                                 foundation::scaleToDensity(item.geometry.y(), densityY, design),
                                 foundation::scaleToDensity(item.geometry.width(), densityX, design),
                                 foundation::scaleToDensity(item.geometry.height(), densityY, design));
        QFont font = item.widget->font();
        font.setPixelSize(qMax(1, foundation::scaleToDensity(item.textHeight, densityY, design)));
        item.widget->setFont(font);
    }
}

} // namespace

void RescaleControlTree(QWidget* control, int designDensity)
{
    const QScreen* screen = control ? control->screen() : nullptr;
    if (!screen)
        return;
    RescaleControlTree(control, designDensity, qRound(screen->logicalDotsPerInchX()),
                       qRound(screen->logicalDotsPerInchY()));
}

void RescaleControlTree(QWidget* control, int designDensity, int screenDensityX, int screenDensityY)
{
    if (!control || designDensity <= 0)
        return;
    if (screenDensityX == designDensity && screenDensityY == designDensity)
        return;
    rescaleTree(control, designDensity, screenDensityX, screenDensityY);
}

} // namespace brenkolt::app::ui
