#pragma once
// Steps the keyboard through style numbers at a fixed pace, so that the
// monitor can record what the keyboard reports for each style.

#include "foundation/user_message.h"
#include "platform/clock/clock.h"

#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::midi {

// The monitor window's "Get Style" box (its CheckBox31), whose change handler
// shows and hides the Set Style window. The monitor implements it.
class GetStyleBox {
public:
    virtual ~GetStyleBox() = default;
    virtual void setCheckBox31(bool checked) = 0;
};

inline constexpr int kStyleFollowUpDelayMs = 1000;
inline const QString kStyleFollowUp1 = QStringLiteral("F04373015109000000F7");
inline const QString kStyleFollowUp2 = QStringLiteral("F0437301510900020104F7");
inline constexpr const char* kStyleSkippedKey = "24002";

// "F043730151050003040000", the number as four hex digits, "F7".
QString StyleSelectText(int number);
// Both data bytes of the number stay below 80 hex.
bool StyleNumberSendable(int number);

// The window's settings as the step reads them, named after its controls.
struct SetStyleValues {
    int SpinEdit1 = 0;     // the next style number, 0 to 64000
    int SpinEdit2 = 20;    // the stop number, 0 to 12000
    int SpinEdit4 = 5;     // seconds per step, 3 to 20
    bool CheckBox1 = true; // send the first follow-up
    bool CheckBox2 = true; // send the second follow-up
};

// The stepping on a timer of the injected clock. Every text goes through the
// validating sender (SendHexString with CheckOnly false).
class SetStyleStepper {
public:
    using HexSender = std::function<bool(const QString& text, bool CheckOnly)>;

    explicit SetStyleStepper(platform::Clock& clock = platform::systemClock());
    ~SetStyleStepper();

    void setSender(HexSender sender) { m_send = std::move(sender); }
    // SpinEdit1 after each step.
    void setNumberChanged(std::function<void(int)> handler) { m_numberChanged = std::move(handler); }
    // The end of each step brings the window to the front.
    void setBringToFront(std::function<void()> handler) { m_bringToFront = std::move(handler); }
    // The note that a number was skipped, once per run.
    void setMessageHandler(std::function<void(const foundation::UserMessage&)> handler)
    {
        m_report = std::move(handler);
    }

    SetStyleValues& values() { return m_values; }
    const SetStyleValues& values() const { return m_values; }

    // "Start": one step per SpinEdit4 seconds from now on.
    void start();
    // "Stop" and "Exit".
    void stop();
    bool running() const;

    // One step: select SpinEdit1's style, wait a second, send the follow-ups,
    // advance, and stop at the stop number.
    void Timer1Timer();

private:
    platform::Clock& m_clock;
    std::unique_ptr<platform::Timer> m_timer;
    SetStyleValues m_values;
    HexSender m_send;
    std::function<void(int)> m_numberChanged;
    std::function<void()> m_bringToFront;
    std::function<void(const foundation::UserMessage&)> m_report;
    bool m_skipReported = false;
};

} // namespace brenkolt::midi
