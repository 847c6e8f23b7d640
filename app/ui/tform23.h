#pragma once
// The help picture window ("Brenkolt-Help"): one picture of the help tree,
// stretched to the window with its proportions kept and centred.

#include <QImage>
#include <QWidget>

namespace brenkolt::app::ui {

// A picture that fills its area without distortion.
class HelpPicture : public QWidget {
    Q_OBJECT
public:
    explicit HelpPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Where the picture is drawn inside the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// Shows one help picture.
class TForm23 : public QWidget {
    Q_OBJECT
public:
    // Help pictures larger than this are not loaded.
    static constexpr qint64 kMaxPictureBytes = 32 * 1024 * 1024;

    explicit TForm23(QWidget* parent = nullptr);

    // Places the window a third of the main window's width to its right.
    void FormCreate(const QWidget& mainWindow);
    // Loads a JPEG picture; false, with the old picture gone, when it cannot be read.
    bool loadPicture(const QString& path);
    void clearPicture();
    void Image1Click() {}

    HelpPicture* Image1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace brenkolt::app::ui
