// The main window's tray icon in a real system tray: trayer holds the tray on
// the private display, the program's icon docks in it, and a click on the
// docked icon, as the X server delivers it, brings back the main window that
// display mode hid, or that the script window's opener minimised, under the
// windows it brings forward.

#include "tests/app/ui/test_main_window_fixture.h"

#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "script/ui/tform16.h"
#include "tests/integration/frames/on_screen.h"
#include "tests/support/part_channels.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// Lets events run until the condition holds; the tray and the window manager
// answer in their own time.
bool waitFor(const std::function<bool()>& condition, int ms = 10000)
{
    QElapsedTimer time;
    time.start();
    while (!condition()) {
        if (time.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The window Qt shows the icon in, once a tray has taken it in.
QWidget* trayIconWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
            return w;
    return nullptr;
}

class TrayIconTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
        m_display = XOpenDisplay(nullptr);
        ASSERT_NE(m_display, nullptr);
        const QString trayer = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        if (trayer.isEmpty())
            GTEST_SKIP() << "no system tray host: trayer is not installed (Debian package trayer)";
        m_tray.setStandardOutputFile(QProcess::nullDevice());
        m_tray.setStandardErrorFile(QProcess::nullDevice());
        m_tray.start(trayer, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                              QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                              QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                              QStringLiteral("32"), QStringLiteral("--SetPartialStrut"), QStringLiteral("false")});
        if (!m_tray.waitForStarted(5000))
            GTEST_SKIP() << "the system tray host trayer did not start: " << m_tray.errorString().toStdString();
        if (!waitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
            GTEST_SKIP() << "trayer started but offers no system tray";
    }
    void TearDown() override
    {
        f.windows.reset();
        if (m_tray.state() != QProcess::NotRunning) {
            m_tray.terminate();
            if (!m_tray.waitForFinished(5000))
                m_tray.kill();
            m_tray.waitForFinished(5000);
        }
        if (m_display)
            XCloseDisplay(m_display);
    }

    // Where the X server has the window, on the screen, and its X parent.
    QRect screenPlace(Window window, Window* parent = nullptr) const
    {
        Window root = 0, up = 0, child = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(m_display, window, &root, &up, &children, &count);
        if (children)
            XFree(children);
        if (parent)
            *parent = up;
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        int x = 0, y = 0;
        XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
        return {x, y, attributes.width, attributes.height};
    }
    // The innermost window under the pointer.
    unsigned long windowUnderPointer() const
    {
        Window window = DefaultRootWindow(m_display), root = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        while (XQueryPointer(m_display, window, &root, &child, &rx, &ry, &wx, &wy, &mask) && child)
            window = child;
        return window;
    }
    // The pointer is moved there and clicks once the window is under it: the
    // tray maps the icon in its own time after taking it in.
    bool clickOn(Window window, QPoint at)
    {
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XSync(m_display, False);
        if (!waitFor([&] { return windowUnderPointer() == window; }))
            return false;
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XSync(m_display, False);
        return true;
    }

    // Docked: the tray has taken the icon's window into its own and shows it
    // (before that, the X server's clicks on it are not passed on). Its place
    // on the screen; empty when it never docked.
    QRect dockedIcon()
    {
        Window parent = 0;
        QRect place;
        const bool docked = waitFor([&] {
            QWidget* icon = trayIconWindow();
            if (!icon || !icon->isVisible() || !icon->windowHandle() || !icon->windowHandle()->isExposed())
                return false;
            place = screenPlace(Window(icon->winId()), &parent);
            return parent != DefaultRootWindow(m_display) && place.width() > 0;
        });
        return docked ? place : QRect();
    }

    MainWindowFixture f;
    QProcess m_tray;
    Display* m_display = nullptr;
};

TEST_F(TrayIconTest, TheIconDocksInTheTrayAndItsClickBringsBackTheMainWindow)
{
    f.start();
    auto* tray = f.main().findChild<QSystemTrayIcon*>(QStringLiteral("TrayIcon1"));
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(tray->icon().isNull()) << "the program's icon";
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Brenkolt/BrenkoltUsb"));

    const QRect place = dockedIcon();
    ASSERT_FALSE(place.isEmpty()) << "the tray icon never docked";

    // Display mode has hidden the main window; the click on the icon is the way back.
    f.main().hide();
    ASSERT_FALSE(f.main().isVisible());
    const Window icon = Window(trayIconWindow()->winId());
    ASSERT_TRUE(clickOn(icon, place.center())) << "the docked icon never came under the pointer; window "
                                               << windowUnderPointer() << " is there";
    EXPECT_TRUE(waitFor([&] { return f.main().isVisible(); }))
        << "the click at " << place.center().x() << "," << place.center().y() << " on the docked icon ("
        << place.width() << "x" << place.height() << ", window " << trayIconWindow()->winId()
        << ") did not come through; the pointer is over window " << windowUnderPointer();
    EXPECT_EQ(f.main().windowState() & Qt::WindowMinimized, 0);
}

} // namespace
} // namespace brenkolt::test

namespace brenkolt::test {
namespace {

// "Monitor/Create scripts" shows the script window and minimises the main
// window; the tray icon's click brings the main window back under it, and it
// stays there: the main window is not mapped anew over it afterwards.
TEST_F(TrayIconTest, ItsClickBringsTheMainWindowBackUnderTheScriptWindow)
{
    // The script window at work: Setup's "Script" on, the parts and the FNR
    // channel given.
    foundation::SetupValues& setup = f.context.settings.setup;
    setup.script = true;
    givePartsTheirChannels(setup);
    setup.fnrChannel = 1;
    f.start();
    X11Clients x(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x.isOpen());
    app::ui::TForm2& main = f.main();
    ASSERT_TRUE(shownInTheStack(x, main));
    const QRect place = dockedIcon();
    ASSERT_FALSE(place.isEmpty()) << "the tray icon never docked";

    main.MenuItem22Click(); // "Monitor/Create scripts"
    QWidget& script = *f.windows->Form16;
    const auto stackText = [&] {
        QString text;
        for (const ClientWindow& w : x.stacking())
            if (w.viewable)
                text += w.title + QLatin1String(" | ");
        return text;
    };
    ASSERT_TRUE(script.isVisible());
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), script.windowTitle()) >= 0; })) << qPrintable(stackText());
    ASSERT_TRUE(settle([&] { return stackIndex(x.stacking(), main.windowTitle()) < 0; })) << "not minimised";

    ASSERT_TRUE(clickOn(Window(trayIconWindow()->winId()), place.center()));
    const auto scriptOverMain = [&] {
        const QList<ClientWindow> stack = x.stacking();
        const qsizetype mainAt = stackIndex(stack, main.windowTitle());
        return mainAt >= 0 && stackIndex(stack, script.windowTitle()) > mainAt;
    };
    EXPECT_TRUE(settle(scriptOverMain, 5000)) << "the main window lies over the script window: "
                                              << qPrintable(stackText());
    EXPECT_TRUE(settle([&] { return activeTitle(x) == script.windowTitle(); }, 3000))
        << "the focus is with " << qPrintable(activeTitle(x));
    EXPECT_TRUE(scriptOverMain()) << "the main window came back over the script window: " << qPrintable(stackText());
    script.hide();
}

} // namespace
} // namespace brenkolt::test
