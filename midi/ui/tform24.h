#pragma once
// The "Set Style " window: steps the keyboard through style numbers while the
// monitor records what the keyboard reports for each.

#include "midi/set_style_stepper.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace brenkolt::foundation {
class MessageService;
} // namespace brenkolt::foundation

namespace brenkolt::midi::ui {

// Shows the stepping's settings and runs it; the monitor's "Get Style" box
// shows the window.
class TForm24 : public QWidget {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
    // With the clock the step's timer and its one-second wait run on.
    explicit TForm24(platform::Clock& clock, QWidget* parent = nullptr);

    // Where the texts go: the port layer's SendHexString.
    void setHexSender(SetStyleStepper::HexSender sender) { m_stepper.setSender(std::move(sender)); }
    void setGetStyleBox(GetStyleBox* box) { m_getStyleBox = box; }
    void setMessageService(foundation::MessageService* messages) { m_messages = messages; }

    SetStyleStepper& stepper() { return m_stepper; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    // "Start", "Stop", "Exit" and the step.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer1Timer();

private:
    void build();

    SetStyleStepper m_stepper;
    GetStyleBox* m_getStyleBox = nullptr;
    foundation::MessageService* m_messages = nullptr;
};

} // namespace brenkolt::midi::ui
