#pragma once
// The desktop of the running program as far as Qt already reaches it: screens,
// pointer, beep, and the processes it starts. Other programs' windows need the
// X11 layer; until it lands they go to a recording fake.

#include "platform/desktop/desktop.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/desktop/process_registry.h"

namespace brenkolt::platform {

// Desktop backed by Qt Gui for screens, pointer and beep.
class QtDesktop final : public Desktop {
public:
    QList<ScreenInfo> screens() const override;
    QPoint pointerPos() const override;
    void setPointerPos(QPoint pos) override;
    // Qt sees the buttons only while the pointer is over the program's windows.
    bool pointerButtonPressed(PointerButton button) override;
    void beep() override;

    WindowId findWindowByTitle(const QString& title) override;
    bool bringToFront(WindowId window) override;
    bool postKey(WindowId window, int key) override;

    qint64 startProcess(const QString& program, const QStringList& arguments) override;
    QList<ProcessInfo> startedProcesses() override;
    bool terminateProcess(qint64 pid) override;

    // Qt cannot change display modes; the X11 layer takes this over.
    QString displayModeSwitchUnavailable() const override;
    bool setScreenResolution(int width, int height, int frequency, bool fullScreen) override;
    void restoreDisplayMode() override;

private:
    FakeDesktop m_windows;
    ProcessRegistry m_processes;
};

} // namespace brenkolt::platform
