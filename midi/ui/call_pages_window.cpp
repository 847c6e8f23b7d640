// Building, showing and freeing the call-pages window.

#include "midi/ui/call_pages_window.h"

#include "foundation/language_texts.h"
#include "foundation/message_service.h"
#include "foundation/ui/screen_fit.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

namespace brenkolt::midi::ui {

namespace {

constexpr int kLineFontSize = 20;
constexpr int kHeadFontSize = 40;
constexpr int kFirstLineTop = 10;
// The window's height below the picture at the least.
constexpr int kRoomBelowPicture = 200;

// Sized to the text, as the window's labels always were: the lines are wider
// than their nominal 190 pixels at this font size.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int pointSize)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

CallPages::CallPages(foundation::MessageService& messages, const foundation::LanguageTexts& texts,
                     std::function<CallPagesInputs()> inputs)
    : m_messages(messages)
    , m_texts(texts)
    , m_inputs(std::move(inputs))
{
}

CallPages::~CallPages() = default;

void CallPages::ShowCallPages(bool Show)
{
    if (m_window) {
        m_window->show();
        if (!Show)
            m_window.reset();
        return;
    }
    if (!Show)
        return;
    build();
}

void CallPages::build()
{
    const CallPagesInputs inputs = m_inputs ? m_inputs() : CallPagesInputs{};
    m_window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    m_window->setObjectName(QStringLiteral("CallPagesWindow"));

    const bool namedBank = inputs.bankName != QLatin1String("NewRegist") && inputs.bankName != QLatin1String("CallPages");
    // Without a bank name of its own the title has no place holder left in it.
    QString title = m_texts.text(QStringLiteral("2446"));
    title.replace(QLatin1String("%%%"), namedBank ? inputs.bankName : QString());
    m_window->setWindowTitle(title.trimmed());

    QRect mainRect = inputs.mainWindow ? inputs.mainWindow->frameGeometry() : QRect(0, 0, 900, 600);
    const QSize size(static_cast<int>(mainRect.width() / 1.5), static_cast<int>(mainRect.height() / 1.5));
    m_window->resize(size);

    // The picture first: its lines follow it among the window's children.
    auto* picture = new QLabel(m_window.get());
    picture->setObjectName(QStringLiteral("Image1"));
    picture->move(1, 1);

    const QString lines[] = {
        QStringLiteral("1. Previous page (disabled)"),
        QStringLiteral("2. Next page (disabled)"),
        QStringLiteral("3. Press the mouse wheel or the ESC key = Exit display."),
        QStringLiteral("    Scroll the mouse wheel = display the music finder."),
        QStringLiteral("4. Extra 1 switch to next title "),
        QStringLiteral("5. Extra 2 switch to next title"),
        QStringLiteral("6. Assigned number pad functions 0-9"),
        QStringLiteral("7. Also note the function display"),
    };
    // Each line below the one before, as high as the font makes it, under the
    // picture; the window grows to hold them all.
    QList<QLabel*> texts;
    int top = kFirstLineTop;
    for (const QString& line : lines) {
        texts << makeLabel(m_window.get(), line, 20, top, kLineFontSize);
        top += texts.last()->height();
    }
    texts << makeLabel(m_window.get(), QStringLiteral("Choose a function"), 110, top + 10, kHeadFontSize);
    const int textHeight = texts.last()->geometry().bottom() + 10;
    const int below = std::max(textHeight, kRoomBelowPicture);

    // The whole window, frame and all, fits the screen the main window is on:
    // a picture too tall for it is shown smaller, never the lines cut off.
    const QScreen* screen = inputs.mainWindow ? inputs.mainWindow->screen() : QGuiApplication::primaryScreen();
    const QMargins frame = foundation::ui::kLargestWindowFrame;
    const QRect area = screen ? screen->availableGeometry() : QRect();
    int pictureHeight = 0;
    QPixmap pixmap(inputs.picturePath);
    if (pixmap.isNull()) {
        QString text = m_texts.text(QStringLiteral("2310"));
        if (!text.isEmpty() && !text.back().isSpace())
            text += QLatin1Char(' ');
        m_messages.ShowAlert(inputs.mainWindow, text + QDir::toNativeSeparators(inputs.picturePath));
    } else {
        if (area.isValid()) {
            const QSize room(area.width() - frame.left() - frame.right() - 2,
                             area.height() - frame.top() - frame.bottom() - below - 2);
            if (room.isValid() && (pixmap.width() > room.width() || pixmap.height() > room.height()))
                pixmap = pixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        picture->setPixmap(pixmap);
        picture->resize(pixmap.size());
        pictureHeight = pixmap.height();
        m_window->resize(pixmap.width(), pixmap.height() + kRoomBelowPicture);
    }
    int right = 0;
    for (QLabel* label : std::as_const(texts)) {
        label->move(label->x(), label->y() + pictureHeight);
        right = std::max(right, label->geometry().right());
    }
    m_window->resize(m_window->size().expandedTo(QSize(right + 20, pictureHeight + textHeight)));
    // Centred on the main window once its size is final, and kept inside the
    // screen with the frame the window manager will draw.
    // A window's position is its frame's: the frame it will get counts.
    const QSize whole = m_window->size().grownBy(frame);
    QRect placed(mainRect.center() - QPoint(whole.width() / 2, whole.height() / 2), whole);
    if (area.isValid())
        placed = foundation::ui::fitFrameInside(placed, area);
    m_window->resize(placed.size().shrunkBy(frame));
    m_window->move(placed.topLeft());

    picture->show();
    if (inputs.beatOn || (inputs.mainWindow && inputs.mainWindow->isVisible())) {
        m_window->show();
        m_window->activateWindow();
    }
}

} // namespace brenkolt::midi::ui
