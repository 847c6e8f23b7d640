// Walks the visible controls of a window into the containers the window
// fills itself; what Qt builds inside a list, an edit or a combo box is its
// own business and is not entered.

#include "tests/journey/sibling_overlaps.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

namespace brenkolt::test {
namespace {

bool isLeaf(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w)
        || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QToolBar*>(w)
        || (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w));
}

// An empty label without frame or background paints nothing: a place kept
// for a picture, which may lie under what shows.
bool paintsNothing(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().isEmpty() && label->pixmap().isNull() && !label->movie()
        && label->frameShape() == QFrame::NoFrame && !label->autoFillBackground();
}

void walk(const QWidget* parent, const QString& path, QStringList& faults)
{
    QList<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && !w->isHidden() && !paintsNothing(w) && !w->geometry().isEmpty())
            shown << w;
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QRect both = shown[i]->geometry() & shown[j]->geometry();
            if (!both.isEmpty())
                faults << QStringLiteral("%1: %2 and %3 overlap at %4,%5 %6x%7")
                              .arg(path, controlName(shown[i]), controlName(shown[j]))
                              .arg(both.x())
                              .arg(both.y())
                              .arg(both.width())
                              .arg(both.height());
        }
    }
    for (const QWidget* child : shown) {
        if (const auto* scroll = qobject_cast<const QScrollArea*>(child)) {
            if (scroll->widget())
                walk(scroll->widget(), path + QLatin1Char('/') + controlName(child), faults);
        } else if (!isLeaf(child)) {
            walk(child, path + QLatin1Char('/') + controlName(child), faults);
        }
    }
}

} // namespace

QString controlName(const QWidget* control)
{
    const QString name = control->objectName();
    return name.isEmpty() ? QString::fromLatin1(control->metaObject()->className()) : name;
}

QStringList siblingOverlaps(const QWidget* window)
{
    QStringList faults;
    walk(window, controlName(window), faults);
    return faults;
}

} // namespace brenkolt::test
