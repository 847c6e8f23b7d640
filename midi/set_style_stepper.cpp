// The Set Style window's stepping, kept out of the window so that it runs on
// virtual time in tests.

#include "midi/set_style_stepper.h"

#include "foundation/wait.h"

namespace brenkolt::midi {

QString StyleSelectText(int number)
{
    return QStringLiteral("F043730151050003040000")
        + QStringLiteral("%1").arg(number & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper() + QStringLiteral("F7");
}

bool StyleNumberSendable(int number)
{
    return number >= 0 && (number / 256) < 0x80 && (number % 256) < 0x80;
}

SetStyleStepper::SetStyleStepper(platform::Clock& clock) : m_clock(clock), m_timer(clock.createTimer())
{
    m_timer->setCallback([this] { step(); });
}

SetStyleStepper::~SetStyleStepper() = default;

void SetStyleStepper::start()
{
    m_skipReported = false;
    m_timer->setInterval(m_values.secondsPerStep * 1000);
    m_timer->start();
}

void SetStyleStepper::stop()
{
    m_timer->stop();
}

bool SetStyleStepper::running() const
{
    return m_timer->isActive();
}

void SetStyleStepper::step()
{
    const auto send = [this](const QString& text) {
        if (m_send)
            m_send(text, false);
    };
    const int number = m_values.nextNumber;
    if (StyleNumberSendable(number)) {
        send(StyleSelectText(number));
        foundation::WaitMs(kStyleFollowUpDelayMs, m_clock);
        if (m_values.sendFollowUp1)
            send(kStyleFollowUp1);
        if (m_values.sendFollowUp2)
            send(kStyleFollowUp2);
    } else if (!m_skipReported) {
        // A data byte of 80 hex or more would end the message early on the
        // keyboard's side; such a number is passed over, once said.
        m_skipReported = true;
        if (m_report)
            m_report(foundation::UserMessage::note(QLatin1String(kStyleSkippedKey), QString::number(number)));
    }

    m_values.nextNumber = number + 1;
    if (m_numberChanged)
        m_numberChanged(m_values.nextNumber);
    if (m_values.nextNumber >= m_values.stopNumber)
        m_timer->stop();
    if (m_bringToFront)
        m_bringToFront();
}

} // namespace brenkolt::midi
