// "Select Voice Part": a small choice window built for each use, placed from
// the measured size of its text at the script window's centre. It shares
// the one run-time selection slot with the bank export's choice window.

#include "script/ui/tform16.h"

#include "foundation/captions.h"
#include "foundation/message_layout.h"
#include "foundation/message_service.h"
#include "foundation/settings.h"
#include "foundation/ui/make_widget.h"
#include "platform/desktop/desktop.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace brenkolt::script::ui {

namespace {

// Settings colours are 0x00BBGGRR; a value with high bits set is no colour.
QColor voicePartColour(quint32 value)
{
    // The empty QColor is invalid, which callers test with isValid() to leave a widget's palette
    // as it was.
    if (value & 0xFF000000u)
        return {};
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void paintVoicePartText(QWidget* widget, quint32 textColour)
{
    const QColor colour = voicePartColour(textColour);
    if (!colour.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace

// Returns false only when the selection slot is already taken, with VoicePartChoice untouched.
// Otherwise it blocks until the window closes and returns true however that happened, so the
// result is read from VoicePartChoice.
bool TForm16::ShowVoicePartDialog(quint32 DialogColour, quint32 TextColour, quint8 InitialChoice,
                                  const QStringList& Captions)
{
    const bool beep = m_services.settings && m_services.settings->setup.beep;
    auto ring = [this, beep] {
        if (beep && m_services.desktop)
            m_services.desktop->beep();
    };
    // Without a message service a slot local to this call stands in, so the code below needs no
    // null checks.
    foundation::SelectionWindowSlot ownSlot;
    foundation::SelectionWindowSlot& slot = m_services.messages ? m_services.messages->selectionWindow() : ownSlot;
    if (slot.CheckBoxDialogForm()) {
        ring();
        return false;
    }
    auto window = std::make_unique<QDialog>(this);
    window->setObjectName(QStringLiteral("CheckBoxDialogForm"));
    slot.tryOpen(window.get());
    // Lets MessageButton1Click reach the window while the modal loop runs.
    m_voicePartWindow = window.get();

    auto* ok = widgets::make<QPushButton>(window.get(), "MessageButton1", foundation::caption(" OK "));
    auto* group = widgets::make<QGroupBox>(window.get(), "GroupBox", foundation::caption(" Select "));
    // Set before any click, so closing the window untouched keeps the initial choice. A number
    // with no button, such as 5 when four are shown, checks none and stays as the result.
    VoicePartChoice = InitialChoice;

    const QFontMetrics metrics(font());
    const QSize size = foundation::measureMessageText(
        QStringLiteral("            Select Voice Part         "),
        [&metrics](QChar c) { return QSize(metrics.horizontalAdvance(c), metrics.height()); });
    group->setGeometry(10, 5, 145, 150);
    paintVoicePartText(group, TextColour);

    // Entry i - 1 serves button i, so the order here fixes which number each button stores.
    void (TForm16::*const handlers[])(QObject*) = {&TForm16::Message1Checkb, &TForm16::Message2Checkb,
                                                  &TForm16::Message3Checkb, &TForm16::Message4Checkb,
                                                  &TForm16::Message5Checkb};
    // value() gives an empty string past the end of the list, so a short list is harmless: the
    // first four buttons are made regardless, and the fifth only with a caption.
    const int count = Captions.value(4).isEmpty() ? 4 : 5;
    for (int i = 1; i <= count; ++i) {
        auto* radio = new QRadioButton(foundation::caption(Captions.value(i - 1)), group);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i));
        // Buttons are 25 pixels apart, from 2 for the first to 102 for the fifth.
        radio->setGeometry(25, 2 + 25 * (i - 1), size.width(), size.height());
        paintVoicePartText(radio, TextColour);
        // setChecked() does not emit clicked, so no handler runs during setup.
        radio->setChecked(i == InitialChoice);
        const auto handler = handlers[i - 1];
        connect(radio, &QRadioButton::clicked, this, [this, handler, radio] { (this->*handler)(radio); });
    }

    const QColor background = voicePartColour(DialogColour);
    if (background.isValid()) {
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, background);
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
    window->setWindowTitle(foundation::caption("Select checkbox"));
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    const QRect area = frameGeometry();
    const int width = size.width() + 10;
    constexpr int kHeight = 200;
    // The script window's centre becomes the top-left corner of this window: a frame at left 100
    // and 800 wide puts it at 500.
    window->setGeometry(area.left() + area.width() / 2, area.top() + area.height() / 2, width, kHeight);
    window->setFixedSize(width, kHeight);
    const QSize button = ok->sizeHint();
    ok->setGeometry((width - button.width()) / 2, kHeight - 10 - button.height(), button.width(), button.height());
    connect(ok, &QPushButton::clicked, this, &TForm16::MessageButton1Click);
    ok->show();

    ring();
    // A runner set here replaces exec(). It must return only once the choice is finished, because
    // the window is destroyed right after.
    if (m_modalRunner)
        m_modalRunner(*window);
    else
        window->exec();

    // The pointer is cleared before the window is deleted, so it never dangles, and the slot is
    // freed last, once the window is gone.
    m_voicePartWindow = nullptr;
    window.reset();
    slot.close();
    return true;
}

void TForm16::voicePartChecked(QObject* Sender, quint8 Choice)
{
    auto* radio = qobject_cast<QRadioButton*>(Sender);
    // The button's state decides, not the click alone; a sender that is no radio button casts to
    // null and changes nothing.
    if (radio && radio->isChecked())
        VoicePartChoice = Choice;
}

void TForm16::Message1Checkb(QObject* Sender) { voicePartChecked(Sender, 1); }
void TForm16::Message2Checkb(QObject* Sender) { voicePartChecked(Sender, 2); }
void TForm16::Message3Checkb(QObject* Sender) { voicePartChecked(Sender, 3); }
void TForm16::Message4Checkb(QObject* Sender) { voicePartChecked(Sender, 4); }
void TForm16::Message5Checkb(QObject* Sender) { voicePartChecked(Sender, 5); }

void TForm16::MessageButton1Click()
{
    // The choice was stored at each click, so OK only ends the modal loop; ShowVoicePartDialog
    // then does the cleanup.
    if (m_voicePartWindow)
        m_voicePartWindow->accept();
}

} // namespace brenkolt::script::ui
