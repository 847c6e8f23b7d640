// The hold on posted input during a wait that runs window events alone.

#include "foundation/input_hold.h"

#include <QMetaObject>

namespace brenkolt::foundation {

InputHold::InputHold() : m_receiver(std::make_unique<QObject>()) {}

InputHold::~InputHold() = default;

void InputHold::deliver(std::function<void()> input)
{
    if (held() || !m_waiting.empty()) {
        m_waiting.push_back(std::move(input));
        return;
    }
    input();
}

InputHold::Scope::Scope(InputHold& hold) : m_hold(hold)
{
    ++m_hold.m_depth;
}

InputHold::Scope::~Scope()
{
    m_hold.release();
}

// The held input does not run inside the caller of the wait, which goes on
// as if the wait had been the only thing that happened (Record On sets the
// recording up after its note); it runs when events are handled next.
void InputHold::release()
{
    if (--m_depth > 0 || m_waiting.empty())
        return;
    QMetaObject::invokeMethod(m_receiver.get(), [this] { runWaiting(); }, Qt::QueuedConnection);
}

// A held input that starts another wait leaves the rest to that wait's release.
void InputHold::runWaiting()
{
    while (!held() && !m_waiting.empty()) {
        std::function<void()> input = std::move(m_waiting.front());
        m_waiting.pop_front();
        input();
    }
}

} // namespace brenkolt::foundation
