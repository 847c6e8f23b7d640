#pragma once
// Steps the keyboard through style numbers at a fixed pace, so that the
// monitor can record what the keyboard reports for each style.

#include "foundation/user_message.h"
#include "platform/clock/clock.h"

#include <QString>

#include <functional>
#include <memory>

namespace brenkolt::midi {

// The monitor window's "Get Style" box, whose change handler shows and hides
// the Set Style window. The monitor implements it; setGetStyle(false) unticks
// the box when the Set Style window is left.
class GetStyleBox {
public:
    virtual ~GetStyleBox() = default;
    virtual void setGetStyle(bool on) = 0;
};

inline constexpr int kStyleFollowUpDelayMs = 1000;
inline const QString kStyleFollowUp1 = QStringLiteral("F04373015109000000F7");
inline const QString kStyleFollowUp2 = QStringLiteral("F0437301510900020104F7");
inline constexpr const char* kStyleSkippedKey = "24002";

// "F043730151050003040000", the number as four hex digits, "F7".
QString StyleSelectText(int number);
// Both data bytes of the number stay below 80 hex.
bool StyleNumberSendable(int number);

// The Set Style window's settings as the step reads them.
struct SetStyleValues {
    int nextNumber = 0;        // Set Style: "Start Style number", 0 to 64000; advances by one per step
    int stopNumber = 20;       // Set Style: "Stop Style number", 0 to 12000
    int secondsPerStep = 5;    // Set Style: "Tact time in seconds", 3 to 20
    bool sendFollowUp1 = true; // Set Style: the first unlabelled box
    bool sendFollowUp2 = true; // Set Style: the second unlabelled box
};

// The stepping on a timer of the injected clock. Every text goes through the
// validating sender (SendHexString with CheckOnly false).
class SetStyleStepper {
public:
    using HexSender = std::function<bool(const QString& text, bool CheckOnly)>;

    explicit SetStyleStepper(platform::Clock& clock = platform::systemClock());
    ~SetStyleStepper();

    void setSender(HexSender sender) { m_send = std::move(sender); }
    // The next style number after each step, for the window to show.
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

    // "Start": one step per secondsPerStep seconds from now on.
    void start();
    // "Stop" and "Exit".
    void stop();
    bool running() const;

    // One step: select the next style, wait a second, send the follow-ups,
    // advance, and stop at the stop number.
    void step();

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
