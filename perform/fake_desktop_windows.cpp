// The recording fake of the desktop's windows, and the windowless session.

#include "perform/fake_desktop_windows.h"

#include <algorithm>

namespace brenkolt::perform {

QList<TopLevelWindow> FakeDesktopWindows::topLevelWindows()
{
    ++m_windowListReads;
    return m_windows;
}

QString FakeDesktopWindows::windowTitle(WindowId window)
{
    for (const TopLevelWindow& w : m_windows) {
        if (w.id == window)
            return w.title;
    }
    return {};
}

DesktopWindows::WindowId FakeDesktopWindows::findWindowByTitle(const QString& title)
{
    m_calls.append(QStringLiteral("findWindowByTitle ") + title);
    ++m_windowListReads;
    return platform::windowWithTitle(m_windows, title);
}

QRect FakeDesktopWindows::windowRect(WindowId window)
{
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        if (m_windows.at(i).id == window)
            return m_rects.at(i);
    }
    return {};
}

bool FakeDesktopWindows::activateWindow(WindowId window)
{
    m_calls.append(QStringLiteral("activate %1").arg(window));
    for (TopLevelWindow& w : m_windows) {
        if (w.id == window) {
            w.visible = true;
            m_foreground = window;
            return true;
        }
    }
    return false;
}

bool FakeDesktopWindows::hideWindow(WindowId window)
{
    m_calls.append(QStringLiteral("hide %1").arg(window));
    for (TopLevelWindow& w : m_windows) {
        if (w.id == window) {
            w.visible = false;
            return true;
        }
    }
    return false;
}

bool FakeDesktopWindows::postKey(WindowId window, int qtKey)
{
    m_calls.append(QStringLiteral("postKey %1 0x%2").arg(window).arg(qtKey, 0, 16));
    return std::any_of(m_windows.cbegin(), m_windows.cend(),
                       [window](const TopLevelWindow& w) { return w.id == window; });
}

bool FakeDesktopWindows::startKeyboardHook(std::function<void(const HookKeyEvent&)> handler)
{
    if (!m_hooksUnavailable.isEmpty())
        return false;
    m_calls.append(QStringLiteral("startKeyboardHook"));
    m_keyHandler = std::move(handler);
    return true;
}

void FakeDesktopWindows::stopKeyboardHook()
{
    m_calls.append(QStringLiteral("stopKeyboardHook"));
    m_keyHandler = nullptr;
}

bool FakeDesktopWindows::startMouseHook(std::function<void(const HookMouseEvent&)> handler)
{
    if (!m_hooksUnavailable.isEmpty())
        return false;
    m_calls.append(QStringLiteral("startMouseHook"));
    m_mouseHandler = std::move(handler);
    return true;
}

void FakeDesktopWindows::stopMouseHook()
{
    m_calls.append(QStringLiteral("stopMouseHook"));
    m_mouseHandler = nullptr;
}

DesktopWindows::WindowId FakeDesktopWindows::addWindow(const QString& title, bool visible, QRect rect)
{
    const WindowId id = m_nextId++;
    m_windows.append({id, title, visible});
    m_rects.append(rect);
    return id;
}

void FakeDesktopWindows::removeWindow(WindowId window)
{
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        if (m_windows.at(i).id == window) {
            m_windows.removeAt(i);
            m_rects.removeAt(i);
            return;
        }
    }
}

void FakeDesktopWindows::setTitle(WindowId window, const QString& title)
{
    for (TopLevelWindow& w : m_windows) {
        if (w.id == window)
            w.title = title;
    }
}

void FakeDesktopWindows::pressKey(const HookKeyEvent& event)
{
    if (!m_keyHandler)
        return;
    // The key goes to the window in front, as the desktop tells.
    HookKeyEvent pressed = event;
    if (pressed.focus == 0)
        pressed.focus = m_foreground;
    m_keyHandler(pressed);
}

bool FakeDesktopWindows::pressKeyOnOwnWindow(const HookKeyEvent& event)
{
    if (!m_windowKeyHandler)
        return false;
    if (m_actedOn && samePress(*m_actedOn, event)) {
        m_actedOn.reset();
        return true;
    }
    if (m_holdTakenKeys)
        m_heldKeys.append({m_windowKeyHandler, event});
    else
        m_windowKeyHandler(event);
    return true;
}

void FakeDesktopWindows::handOverHeldKeys()
{
    for (const auto& [handler, event] : std::exchange(m_heldKeys, {}))
        handler(event);
}

void FakeDesktopWindows::mouseEvent(const HookMouseEvent& event)
{
    if (m_mouseHandler)
        m_mouseHandler(event);
    else if (m_buttonWatch)
        m_buttonWatch(event);
}

bool FakeDesktopWindows::isVisible(WindowId window) const
{
    for (const TopLevelWindow& w : m_windows) {
        if (w.id == window)
            return w.visible;
    }
    return false;
}

QString NoDesktopWindows::hooksUnavailable() const
{
    return QStringLiteral("Display mode needs an X11 desktop: keys, mouse buttons and the viewers' windows "
                          "cannot be reached in this session.");
}

} // namespace brenkolt::perform
