// The program's picture, drawn at each size so that it stays sharp.

#include "app/ui/program_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace brenkolt::app::ui {

namespace {

QPixmap drawnAt(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    // The main window's own blue.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x03, 0xA5, 0xFC));
    p.drawRoundedRect(QRectF(0, 0, size, size), 3 * unit, 3 * unit);

    // Five white keys with three black ones, across the lower half.
    const QRectF keys(2 * unit, 9 * unit, 12 * unit, 5 * unit);
    p.setBrush(Qt::white);
    p.drawRect(keys);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), qMax<qreal>(1, unit / 2)));
    const qreal white = keys.width() / 5;
    for (int i = 1; i < 5; ++i)
        p.drawLine(QPointF(keys.left() + i * white, keys.top()), QPointF(keys.left() + i * white, keys.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    for (int i : {1, 2, 4})
        p.drawRect(QRectF(keys.left() + i * white - white / 3, keys.top(), 2 * white / 3, keys.height() * 0.6));

    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(6, int(8 * unit)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, size, 9 * unit), Qt::AlignCenter, QStringLiteral("B"));
    return picture;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(drawnAt(size));
    return icon;
}

} // namespace brenkolt::app::ui
