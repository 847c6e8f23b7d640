// Building, showing and freeing the call-pages window.

#include "midi/ui/call_pages_window.h"

#include "foundation/language_texts.h"
#include "foundation/message_service.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace brenkolt::midi::ui {

namespace {

constexpr int kLineFontSize = 20;
constexpr int kHeadFontSize = 40;
constexpr int kFirstLineTop = 10;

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
    m_window->move(mainRect.center() - QPoint(size.width() / 2, size.height() / 2));

    auto* picture = new QLabel(m_window.get());
    picture->setObjectName(QStringLiteral("Image1"));
    picture->move(1, 1);
    int pictureHeight = 0;
    const QPixmap pixmap(inputs.picturePath);
    if (pixmap.isNull()) {
        QString text = m_texts.text(QStringLiteral("2310"));
        if (!text.isEmpty() && !text.back().isSpace())
            text += QLatin1Char(' ');
        m_messages.ShowAlert(inputs.mainWindow, text + QDir::toNativeSeparators(inputs.picturePath));
    } else {
        picture->setPixmap(pixmap);
        picture->resize(pixmap.size());
        pictureHeight = pixmap.height();
        m_window->resize(pixmap.width(), pixmap.height() + 200);
    }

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
    // Each line below the one before, as high as the font makes it; the window
    // grows to hold them all.
    int top = pictureHeight + kFirstLineTop;
    int right = 0;
    for (const QString& line : lines) {
        const QLabel* label = makeLabel(m_window.get(), line, 20, top, kLineFontSize);
        top += label->height();
        right = std::max(right, label->geometry().right());
    }
    const QLabel* head = makeLabel(m_window.get(), QStringLiteral("Choose a function"), 110, top + 10, kHeadFontSize);
    right = std::max(right, head->geometry().right());
    m_window->resize(m_window->size().expandedTo(QSize(right + 20, head->geometry().bottom() + 10)));

    picture->show();
    if (inputs.beatOn || (inputs.mainWindow && inputs.mainWindow->isVisible())) {
        m_window->show();
        m_window->activateWindow();
    }
}

} // namespace brenkolt::midi::ui
