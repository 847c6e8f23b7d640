// The overlay text window of the script player's hints.

#include "script/ui/overlay_text_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace brenkolt::script::ui {

namespace {

// The overlay's colour, yellow ($00FFFF as the settings write colours).
const QColor kOverlayColour(255, 255, 0);

} // namespace

OverlayTextWindow::~OverlayTextWindow()
{
    closeOverlay();
}

int OverlayTextWindow::textWidth(const QString& text) const
{
    return QFontMetrics(QApplication::font("QLabel")).horizontalAdvance(text);
}

void OverlayTextWindow::showOverlay(const OverlayTextShape& shape)
{
    closeOverlay();
    // A tool window that never takes the focus, so the viewer keeps the keys.
    auto* form = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                          | Qt::WindowDoesNotAcceptFocus);
    form->setObjectName(QStringLiteral("OverlayForm"));
    form->setAttribute(Qt::WA_ShowWithoutActivating);
    form->setWindowTitle(shape.Caption);
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, kOverlayColour);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
    form->setGeometry(shape.Left, shape.Top, shape.Width, shape.Height);

    m_label = new QLabel(shape.Text, form);
    m_label->setObjectName(QStringLiteral("OverlayLabel"));
    m_label->adjustSize();
    m_label->move(shape.LabelLeft, shape.LabelTop);
    m_form = form;
    if (shape.shown)
        form->show();
}

void OverlayTextWindow::closeOverlay()
{
    m_label = nullptr;
    delete m_form.data();
    m_form = nullptr;
}

} // namespace brenkolt::script::ui
