#pragma once
// Everything the program asks of the desktop outside its own windows: screens,
// the pointer, the beep, other programs' windows and the processes it starts.
// Logic takes a Desktop& so that tests can hand in the recording fake.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace brenkolt::platform {

struct ScreenInfo {
    QRect geometry; // the whole monitor
    QRect workArea; // without panels and docks
};

// The pointer's buttons, as the program polls them.
enum class PointerButton { Left, Right, Middle, Side1, Side2 };

struct ProcessInfo {
    qint64 pid = 0;
    QString program; // as it was started, with or without folder
};

// The desktop as the program sees it.
class Desktop {
public:
    using WindowId = quint64; // 0 = no window

    virtual ~Desktop() = default;

    // Monitors in the system's order.
    virtual QList<ScreenInfo> screens() const = 0;
    virtual QPoint pointerPos() const = 0;
    virtual void setPointerPos(QPoint pos) = 0;
    // Whether the button is down, or went down since the previous query of
    // it where the system keeps such a mark; held outside the program's
    // windows too (the script window polls the first side button).
    virtual bool pointerButtonPressed(PointerButton button) = 0;
    virtual void beep() = 0;

    // Top-level windows of any program, by their title (windowWithTitle).
    virtual WindowId findWindowByTitle(const QString& title) = 0;
    virtual bool bringToFront(WindowId window) = 0;
    // Has the window manager keep one of the program's own mapped windows
    // above all others and raises it there, without the focus; false where
    // the desktop has no such window manager.
    virtual bool keepAbove(WindowId window)
    {
        (void)window;
        return false;
    }
    // Maps one of the program's own windows again when the program shows it
    // but the screen has it unmapped: a window manager that lags takes a
    // hide and the next show in one go and may drop the show. False where
    // the desktop cannot tell, or when the window is mapped.
    virtual bool mapAgainIfUnmapped(WindowId window)
    {
        (void)window;
        return false;
    }
    // The window that has the keyboard focus, of any program; 0 where the
    // desktop cannot tell.
    virtual WindowId foregroundWindow() { return 0; }
    // The desktop's windows as the window manager stacks them, the top one
    // first; empty where the desktop cannot tell.
    virtual QList<WindowId> stackingFromTop() { return {}; }
    // From now on `changed` runs each time the window manager changes that
    // order, also for a raise that activates nothing (a click into the
    // active window); an empty function ends it. False where the desktop
    // cannot tell.
    virtual bool watchStacking(std::function<void()> changed)
    {
        (void)changed;
        return false;
    }
    // A key press and release (a Qt::Key value) posted to the window.
    virtual bool postKey(WindowId window, int key) = 0;

    // Starts a program detached from this one; its process id, 0 on failure.
    virtual qint64 startProcess(const QString& program, const QStringList& arguments) = 0;
    // The processes this program started that still run.
    virtual QList<ProcessInfo> startedProcesses() = 0;
    // Tells one of those processes to end; false for any other process.
    virtual bool terminateProcess(qint64 pid) = 0;

    // Why this session cannot switch the primary screen's display mode, as a
    // sentence for the user; empty when it can.
    virtual QString displayModeSwitchUnavailable() const = 0;
    // Asks for a display mode of the primary screen; frequency 0 takes the
    // default rate, fullScreen makes it a temporary change that the system
    // drops when the program ends. True when the system reports success; the
    // screen's size afterwards is what counts (screens()).
    virtual bool setScreenResolution(int width, int height, int frequency, bool fullScreen) = 0;
    // Back to the mode the system keeps as the stored one.
    virtual void restoreDisplayMode() = 0;
};

// The monitor (index into screens) that a window rectangle mostly lies on, or
// the nearest one when it lies on none; 0 without monitors.
int nearestScreen(const QList<ScreenInfo>& screens, const QRect& window);

} // namespace brenkolt::platform
