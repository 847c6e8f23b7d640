// The help picture window.

#include "app/ui/tform23.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace brenkolt::app::ui {

// Paints one picture scaled to fit and gives it a window to stand in. loadPicture decodes a file
// and hands the image to the child widget, whose setter schedules a repaint. The paint handler
// asks pictureRect for the place each time, so a resize only has to give the child its new
// geometry.
HelpPicture::HelpPicture(QWidget* parent) : QWidget(parent) {}

void HelpPicture::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

QRect HelpPicture::pictureRect() const
{
    if (m_picture.isNull())
        return {};
    // A 1000 by 500 picture in a 600 by 600 widget becomes 600 by 300 and starts at (0, 150).
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void HelpPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), m_picture);
}

TForm23::TForm23(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Brenkolt-Help"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(971, 662);
    Image1 = new HelpPicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
}

void TForm23::FormCreate(const QWidget& mainWindow)
{
    move(mainWindow.x() + mainWindow.width() / 3, y());
}

bool TForm23::loadPicture(const QString& path)
{
    // The old picture goes first, so both early returns below leave the window empty.
    clearPicture();
    const QFileInfo info(path);
    // The limit is tested on the file, before anything is decoded.
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        return false;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    Image1->setPicture(picture);
    return true;
}

void TForm23::clearPicture()
{
    Image1->setPicture(QImage());
}

void TForm23::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
}

} // namespace brenkolt::app::ui
