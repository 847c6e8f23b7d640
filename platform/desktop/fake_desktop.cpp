// The recording fake desktop.

#include "platform/desktop/fake_desktop.h"
#include "platform/desktop/desktop_windows.h"

namespace brenkolt::platform {

// Plays the desktop in memory: requests such as raising a window or starting a program append a
// line to m_calls and are answered from windows, processes and screens held in the object. That
// state is filled through addWindow(), addForeignProcess(), the button setters and restack().
// Requests that can be refused are recorded before the outcome is decided, so a refused one shows
// in the record too.
void FakeDesktop::setPointerPos(QPoint pos)
{
    m_pointer = pos;
    m_calls.append(QStringLiteral("setPointerPos %1,%2").arg(pos.x()).arg(pos.y()));
}

bool FakeDesktop::pointerButtonPressed(PointerButton button)
{
    const int key = int(button);
    const bool pressed = m_buttonsDown.value(key) || m_buttonsPressed.value(key);
    // The query uses up the press mark, so a short press is seen once, while a button held down is
    // reported until it is set up again.
    m_buttonsPressed.remove(key);
    return pressed;
}

void FakeDesktop::setPointerButtonDown(PointerButton button, bool down)
{
    m_buttonsDown.insert(int(button), down);
}

void FakeDesktop::pressPointerButton(PointerButton button)
{
    m_buttonsPressed.insert(int(button), true);
}

void FakeDesktop::beep()
{
    ++m_beeps;
    m_calls.append(QStringLiteral("beep"));
}

Desktop::WindowId FakeDesktop::findWindowByTitle(const QString& title)
{
    m_calls.append(QStringLiteral("findWindowByTitle ") + title);
    QList<TopLevelWindow> windows;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it)
        windows.append({it.key(), it.value(), true});
    // The shared matching rule applies here too, so an exact title beats one that differs in case.
    return windowWithTitle(windows, title);
}

bool FakeDesktop::bringToFront(WindowId window)
{
    m_calls.append(QStringLiteral("bringToFront %1").arg(window));
    return m_windows.contains(window);
}

bool FakeDesktop::watchStacking(std::function<void()> changed)
{
    m_stackingWatch = std::move(changed);
    return true;
}

void FakeDesktop::restack(const QList<WindowId>& fromTop)
{
    // Stored before the watcher runs, so that a watcher asking for the order gets the new one.
    m_stacking = fromTop;
    if (m_stackingWatch)
        m_stackingWatch();
}

bool FakeDesktop::keepAbove(WindowId window)
{
    m_calls.append(QStringLiteral("keepAbove %1").arg(window));
    return true;
}

bool FakeDesktop::postKey(WindowId window, int key)
{
    // The key is recorded in hex: Qt::Key_A for window 1 reads "postKey 1 0x41".
    m_calls.append(QStringLiteral("postKey %1 0x%2").arg(window).arg(key, 0, 16));
    return m_windows.contains(window);
}

qint64 FakeDesktop::startProcess(const QString& program, const QStringList& arguments)
{
    m_calls.append(QStringLiteral("startProcess ") + (QStringList{program} + arguments).join(QLatin1Char(' ')));
    const qint64 pid = m_nextPid++;
    m_processes.append({{pid, program}, true, true});
    return pid;
}

QList<ProcessInfo> FakeDesktop::startedProcesses()
{
    QList<ProcessInfo> result;
    for (const FakeProcess& process : m_processes) {
        if (process.ours && process.running)
            result.append(process.info);
    }
    return result;
}

bool FakeDesktop::terminateProcess(qint64 pid)
{
    m_calls.append(QStringLiteral("terminateProcess %1").arg(pid));
    for (FakeProcess& process : m_processes) {
        if (process.info.pid != pid || !process.ours || !process.running)
            continue;
        // take() removes the mark, so a marked process refuses to end once and keeps running; the
        // next call ends it.
        if (m_failing.take(pid))
            return false;
        process.running = false;
        return true;
    }
    return false;
}

bool FakeDesktop::setScreenResolution(int width, int height, int frequency, bool fullScreen)
{
    m_calls.append(QStringLiteral("setScreenResolution %1x%2@%3%4")
                       .arg(width)
                       .arg(height)
                       .arg(frequency)
                       .arg(fullScreen ? QStringLiteral(" fullscreen") : QString()));
    const QSize wanted(width, height);
    if (m_screens.isEmpty() || !m_modeSwitchUnavailable.isEmpty() || !m_displayModes.contains(wanted))
        return false;
    // Only the first successful switch stores the size. Going from 1920x1080 to 800x600 and then
    // 640x480 still restores 1920x1080.
    if (!m_storedMode.isValid())
        m_storedMode = m_screens.first().geometry.size();
    m_screens.first().geometry.setSize(wanted);
    return true;
}

void FakeDesktop::restoreDisplayMode()
{
    m_calls.append(QStringLiteral("restoreDisplayMode"));
    if (m_screens.isEmpty() || !m_storedMode.isValid())
        return;
    m_screens.first().geometry.setSize(m_storedMode);
}

Desktop::WindowId FakeDesktop::addWindow(const QString& title)
{
    // Counting from 1 keeps 0 free for "no window".
    const WindowId id = static_cast<WindowId>(m_windows.size()) + 1;
    m_windows.insert(id, title);
    return id;
}

qint64 FakeDesktop::addForeignProcess(const QString& program)
{
    // Drawn from the same counter as startProcess(), so a pid names one process whichever way it
    // was added.
    const qint64 pid = m_nextPid++;
    m_processes.append({{pid, program}, false, true});
    return pid;
}

bool FakeDesktop::isRunning(qint64 pid) const
{
    // Looks at foreign processes as well, unlike startedProcesses(); an unknown pid counts as not
    // running.
    for (const FakeProcess& process : m_processes) {
        if (process.info.pid == pid)
            return process.running;
    }
    return false;
}

} // namespace brenkolt::platform
