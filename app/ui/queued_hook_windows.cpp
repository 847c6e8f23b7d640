// Hook events of the desktop layer, handed on as posted events.

#include "app/ui/queued_hook_windows.h"

#include <QMetaObject>

namespace brenkolt::app::ui {

QueuedHookWindows::QueuedHookWindows(platform::DesktopWindows& target, QObject* parent)
    : QObject(parent), m_target(target)
{
}

QueuedHookWindows::~QueuedHookWindows()
{
    // The target outlives us; a hook left installed would post to a dead object.
    if (m_keyHandler)
        m_target.stopKeyboardHook();
    if (m_mouseHandler)
        m_target.stopMouseHook();
}

bool QueuedHookWindows::startKeyboardHook(std::function<void(const platform::HookKeyEvent&)> handler)
{
    const quint64 generation = ++m_keyGeneration;
    m_keyHandler = std::move(handler);
    const bool started = m_target.startKeyboardHook([this, generation](const platform::HookKeyEvent& event) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, event] {
                if (generation == m_keyGeneration && m_keyHandler)
                    m_keyHandler(event);
            },
            Qt::QueuedConnection);
    });
    if (!started)
        m_keyHandler = nullptr;
    return started;
}

void QueuedHookWindows::stopKeyboardHook()
{
    ++m_keyGeneration;
    m_keyHandler = nullptr;
    m_target.stopKeyboardHook();
}

template <typename Event>
std::function<void(const Event&)> QueuedHookWindows::queued(std::function<void(const Event&)> handler)
{
    if (!handler)
        return {};
    return [this, handler = std::move(handler)](const Event& event) {
        QMetaObject::invokeMethod(this, [handler, event] { handler(event); }, Qt::QueuedConnection);
    };
}

void QueuedHookWindows::takeOwnWindowKeys(std::function<void(const platform::HookKeyEvent&)> handler,
                                          std::optional<platform::HookKeyEvent> actedOn)
{
    // Taken while the way back into display mode runs, such a key acts after
    // it, also when it is handed on after the taking has ended.
    m_target.takeOwnWindowKeys(queued(std::move(handler)), actedOn);
}

bool QueuedHookWindows::startMouseHook(std::function<void(const platform::HookMouseEvent&)> handler)
{
    const quint64 generation = ++m_mouseGeneration;
    m_mouseHandler = std::move(handler);
    const bool started = m_target.startMouseHook([this, generation](const platform::HookMouseEvent& event) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, event] {
                if (generation == m_mouseGeneration && m_mouseHandler)
                    m_mouseHandler(event);
            },
            Qt::QueuedConnection);
    });
    if (!started)
        m_mouseHandler = nullptr;
    return started;
}

void QueuedHookWindows::watchButtons(std::function<void(const platform::HookMouseEvent&)> handler)
{
    // In their turn with the keys and the hook's buttons.
    m_target.watchButtons(queued(std::move(handler)));
}

void QueuedHookWindows::stopMouseHook()
{
    ++m_mouseGeneration;
    m_mouseHandler = nullptr;
    m_target.stopMouseHook();
}

} // namespace brenkolt::app::ui
