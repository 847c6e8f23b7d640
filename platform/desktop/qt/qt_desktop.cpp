// Screens, pointer and beep through Qt; processes through the registry.

#include "platform/desktop/qt/qt_desktop.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace brenkolt::platform {

QList<ScreenInfo> QtDesktop::screens() const
{
    QList<ScreenInfo> result;
    for (const QScreen* screen : QGuiApplication::screens())
        result.append({screen->geometry(), screen->availableGeometry()});
    return result;
}

QPoint QtDesktop::pointerPos() const
{
    return QCursor::pos();
}

void QtDesktop::setPointerPos(QPoint pos)
{
    QCursor::setPos(pos);
}

bool QtDesktop::pointerButtonPressed(PointerButton button)
{
    static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton,
                                               Qt::ForwardButton};
    return QGuiApplication::mouseButtons().testFlag(kButtons[int(button)]);
}

void QtDesktop::beep()
{
    QApplication::beep();
}

Desktop::WindowId QtDesktop::findWindowByTitle(const QString& title)
{
    return m_windows.findWindowByTitle(title);
}

bool QtDesktop::bringToFront(WindowId window)
{
    return m_windows.bringToFront(window);
}

bool QtDesktop::postKey(WindowId window, int key)
{
    return m_windows.postKey(window, key);
}

qint64 QtDesktop::startProcess(const QString& program, const QStringList& arguments)
{
    return m_processes.start(program, arguments);
}

QList<ProcessInfo> QtDesktop::startedProcesses()
{
    return m_processes.running();
}

bool QtDesktop::terminateProcess(qint64 pid)
{
    return m_processes.terminate(pid);
}

QString QtDesktop::displayModeSwitchUnavailable() const
{
    return QStringLiteral("This desktop session cannot switch the screen resolution. "
                          "Please change it in the system's display settings.");
}

bool QtDesktop::setScreenResolution(int, int, int, bool)
{
    return false;
}

void QtDesktop::restoreDisplayMode() {}

} // namespace brenkolt::platform
