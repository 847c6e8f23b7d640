// The "Audio link" window.

#include "midi/ui/tform5.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace brenkolt::midi::ui {

namespace {

// Builds a window of four numbered buttons, each beside a read-only field with a link, plus "Stop"
// and "Exit", and passes the clicks on to a MediaPlayer. setPlayer stores the player and hands it
// this window as its view; the view setters then fill the caption and links and show or hide the
// window. A click sends back the text its field holds at that moment, so the fields are the only
// store of the links here. Without a player, "Exit" resets the window itself.
template <typename T>
T* named(QWidget* parent, const char* name, const QString& text = {})
{
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setText(text);
    return control;
}

} // namespace

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QLatin1String(perform::kAudioLinkCaption));
    // Moves must arrive with no button held, or mouseMoveEvent would not raise the window on
    // hover.
    setMouseTracking(true);
    auto* layout = new QGridLayout(this);
    // Addresses of the members, so that the loop can fill them by row: i = 0 sets Button1,
    // captioned "1", and Edit1.
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4};
    QPushButton** buttons[] = {&Button1, &Button2, &Button3, &Button4};
    const char* editNames[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
    const char* buttonNames[] = {"Button1", "Button2", "Button3", "Button4"};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = named<QPushButton>(this, buttonNames[i], QString::number(i + 1));
        *edits[i] = named<QLineEdit>(this, editNames[i]);
        (*edits[i])->setReadOnly(true);
        (*edits[i])->setMinimumWidth(360);
        layout->addWidget(*buttons[i], i, 0);
        layout->addWidget(*edits[i], i, 1);
    }
    Button6 = named<QPushButton>(this, "Button6", QStringLiteral("Stop"));
    BitBtn1 = named<QPushButton>(this, "BitBtn1", QStringLiteral("Exit"));
    layout->addWidget(Button6, 4, 0);
    layout->addWidget(BitBtn1, 4, 1, Qt::AlignRight);

    // The connections come after the loop, because the button members are null until it has run.
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm5::Button4Click);
    connect(Button6, &QPushButton::clicked, this, &TForm5::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);
}

// The pointer is not owned, and null is allowed: every use tests it first.
void TForm5::setPlayer(perform::MediaPlayer* player)
{
    m_player = player;
    if (m_player)
        m_player->setAudioLinkView(this);
}

void TForm5::linkButtonClicked(const QLineEdit* edit)
{
    if (m_player)
        m_player->audioLinkButtonClicked(edit->text());
}

void TForm5::Button1Click()
{
    linkButtonClicked(Edit1);
}

void TForm5::Button2Click()
{
    linkButtonClicked(Edit2);
}

void TForm5::Button3Click()
{
    linkButtonClicked(Edit3);
}

void TForm5::Button4Click()
{
    linkButtonClicked(Edit4);
}

void TForm5::Button6Click()
{
    if (m_player)
        m_player->audioLinkStopClicked();
}

void TForm5::BitBtn1Click()
{
    // With a player, caption, links and hiding are left to it; the lines below serve only a window
    // without one.
    if (m_player) {
        m_player->audioLinkExitClicked();
        return;
    }
    setAudioLinkCaption(QLatin1String(perform::kAudioLinkCaption));
    setAudioLinks({});
    hide();
}

void TForm5::FormClose()
{
    if (m_player)
        m_player->audioLinkClosed();
    else
        setAudioLinks({});
}

void TForm5::FormCreate(const QRect& mainWindowMonitor)
{
    // The size must settle before the move, which centres by width() and height(). On a monitor
    // with left 1920 and width 1920, a window 500 wide lands at 1920 + 710 = 2630.
    adjustSize();
    move(mainWindowMonitor.left() + (mainWindowMonitor.width() - width()) / 2,
         mainWindowMonitor.top() + (mainWindowMonitor.height() - height()) / 2);
}

void TForm5::setAudioLinkCaption(const QString& caption)
{
    setWindowTitle(caption);
}

// An argument of {} is four empty strings and so clears every field.
void TForm5::setAudioLinks(const std::array<QString, 4>& links)
{
    Edit1->setText(links[0]);
    Edit2->setText(links[1]);
    Edit3->setText(links[2]);
    Edit4->setText(links[3]);
}

void TForm5::showAudioLinkWindow()
{
    show();
    // A window that is already visible but covered is not brought forward by show() alone.
    raise();
}

void TForm5::hideAudioLinkWindow()
{
    hide();
}

// The system's close runs "Exit" while it may; the window itself is never
// closed, only hidden.
void TForm5::closeEvent(QCloseEvent* event)
{
    if (BitBtn1->isEnabled())
        BitBtn1Click();
    // An accepted close would let Qt close the widget even while "Exit" is disabled.
    event->ignore();
}

void TForm5::leaveEvent(QEvent* event)
{
    // A caption set through the view lasts only until the pointer leaves the window.
    setAudioLinkCaption(QLatin1String(perform::kAudioLinkCaption));
    QWidget::leaveEvent(event);
}

void TForm5::mouseMoveEvent(QMouseEvent* event)
{
    raise();
    QWidget::mouseMoveEvent(event);
}

} // namespace brenkolt::midi::ui
