// The hint delay lives in the application's style, which Qt asks before every
// hint.

#include "foundation/ui/hint_display.h"

#include "foundation/ui/program_style.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

namespace brenkolt::foundation::ui {

HintDisplay::HintDisplay()
{
    ProgramStyle::installed();
    qApp->installEventFilter(this);
}

HintDisplay::~HintDisplay() = default;

void HintDisplay::apply(int hintSeconds)
{
    m_on = hintSeconds != 0;
    ProgramStyle::installed().setHintDelayMs(hintSeconds * 1000);
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor::fromRgb(kHintColourRgb));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(palette);
    if (!m_on)
        QToolTip::hideText();
}

void HintDisplay::setOn(bool on)
{
    m_on = on;
    if (!m_on)
        QToolTip::hideText();
}

int HintDisplay::delayMs() const
{
    return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
}

bool HintDisplay::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    // A hint is read, never clicked: it lies over the controls beside the one
    // it explains, and a click there (a box ticked in passing) belongs to the
    // control beneath. The hint goes and the click is handed on.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
        || type == QEvent::MouseButtonDblClick) {
        auto* hint = static_cast<QWidget*>(watched);
        if (hint->windowType() != Qt::ToolTip)
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        hint->hide();
        QWidget* beneath = QApplication::widgetAt(click->globalPosition().toPoint());
        if (beneath && beneath->windowType() != Qt::ToolTip) {
            const QPointF at = click->globalPosition();
            QMouseEvent handedOn(type, beneath->mapFromGlobal(at), beneath->window()->mapFromGlobal(at), at,
                                 click->button(), click->buttons(), click->modifiers());
            QApplication::sendEvent(beneath, &handedOn);
        }
        return true;
    }
    if (event->type() != QEvent::ToolTip)
        return false;
    if (!m_on)
        return true;
    // Qt's own time grows with the text; a hint here stays five seconds.
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTipDuration() < 0)
        widget->setToolTipDuration(kShownMs);
    return false;
}

void showHint(QWidget* control, const QString& key, const QString& text)
{
    control->setProperty(kHintKeyProperty, key);
    control->setToolTip(text);
}

} // namespace brenkolt::foundation::ui
