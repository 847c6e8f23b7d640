// The X11 test fixture's helpers.

#include "tests/integration/x11/x11_fixture.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <csignal>

namespace brenkolt::test {

// Gives the display name kept in the state directory, without surrounding white space. A file that
// cannot be opened gives an empty string, on which SetUp fails the test.
QString fixtureDisplay()
{
    QFile file(QStringLiteral(BRK_X11_STATE_DIR "/display"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

// The user has a connection apart from the layer's, so its input reaches the server as another
// client's would.
XTestUser::XTestUser(const QString& display)
    : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
{
}

XTestUser::~XTestUser()
{
    if (m_display)
        XCloseDisplay(static_cast<Display*>(m_display));
}

// The name is turned into a keysym and then into the keycode that carries it; no modifier is
// added, so a test holds Alt with a call of its own. CurrentTime is 0 and here means no delay.
// XSync returns once the server has handled the request.
void XTestUser::key(const char* keysymName, bool press)
{
    auto* display = static_cast<Display*>(m_display);
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(keysymName)), press, CurrentTime);
    XSync(display, False);
}

void XTestUser::tap(const char* keysymName)
{
    key(keysymName, true);
    key(keysymName, false);
}

void XTestUser::button(unsigned int button, bool press)
{
    auto* display = static_cast<Display*>(m_display);
    XTestFakeButtonEvent(display, button, press, CurrentTime);
    XSync(display, False);
}

void XTestUser::moveTo(int x, int y)
{
    auto* display = static_cast<Display*>(m_display);
    // Screen -1 means the screen the pointer is on.
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
}

void XTestUser::unmapWindow(quint64 window)
{
    auto* display = static_cast<Display*>(m_display);
    XUnmapWindow(display, Window(window));
    XSync(display, False);
}

void X11DesktopTest::SetUp()
{
    display = fixtureDisplay();
    ASSERT_FALSE(display.isEmpty()) << "the private display fixture did not run";
    desktop = platform::x11::X11Desktop::open(display);
    ASSERT_NE(desktop, nullptr) << display.toStdString();
    user = std::make_unique<XTestUser>(display);
    // Viewers started by the layer open the display their environment names.
    qputenv("DISPLAY", display.toLocal8Bit());
    // logLines reads this same file. Both variables must be set before startViewer, as a process
    // gets its environment when it starts.
    qputenv("BRK_FAKE_VIEWER_LOG", home.file(QStringLiteral("viewer.log")).toLocal8Bit());
}

void X11DesktopTest::TearDown()
{
    // GoogleTest runs TearDown even after a failed assertion in SetUp, when there may be no layer.
    if (!desktop)
        return;
    desktop->stopMouseHook();
    desktop->stopKeyboardHook();
    for (const platform::ProcessInfo& process : desktop->startedProcesses())
        desktop->terminateProcess(process.pid);
    // Ending a process takes time, so events are handled until the list of started processes is
    // empty or the wait runs out.
    waitFor([this] { return desktop->startedProcesses().isEmpty(); });
}

// Handles the layer's and Qt's pending events before each check, so hook callbacks run inside this
// call. The condition is checked before the time, so it is tried at least once, even with ms at 0.
// A condition that is always false makes this a pause that still handles events.
bool waitForDesktop(platform::x11::X11Desktop& desktop, const std::function<bool()>& condition, int ms)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        desktop.processPendingEvents();
        QCoreApplication::processEvents();
        if (condition())
            return true;
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(5);
    }
}

bool X11DesktopTest::waitFor(const std::function<bool()>& condition, int ms)
{
    return waitForDesktop(*desktop, condition, ms);
}

qint64 X11DesktopTest::startViewer(const QString& documentName)
{
    const QString document = home.file(documentName);
    home.write(documentName, "%PDF");
    return desktop->startProcess(QStringLiteral(BRK_FAKE_VIEWER_PATH), {document});
}

// Waits up to 10 seconds for a window that has the exact title and is also visible, as a window
// can be listed before it is mapped. Returns 0 when none appears.
quint64 X11DesktopTest::shownViewer(const QString& documentName)
{
    const QString title = viewerTitle(documentName);
    quint64 shown = 0;
    waitFor(
        [&] {
            for (const platform::TopLevelWindow& w : desktop->topLevelWindows()) {
                if (w.visible && w.title == title) {
                    shown = w.id;
                    return true;
                }
            }
            return false;
        },
        10000);
    return shown;
}

// Reads the whole log anew, so lines from earlier steps of the test are still in it. Skipping
// empty parts drops the one after the last newline: "a\nb\n" gives two lines.
QStringList X11DesktopTest::logLines() const
{
    return QString::fromUtf8(home.read(QStringLiteral("viewer.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace brenkolt::test
