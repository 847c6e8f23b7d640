// The script window under a real window manager (openbox on the private
// display, focus not following the mouse): the hand that moves the mouse over
// its table makes it the active window, so that keys typed next reach it.

#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/journey/x11_clients.h"

#include "app/ui/window_set.h"
#include "script/ui/tform16.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace brenkolt::test {
namespace {

// The window manager answers in its own time.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer time;
    time.start();
    while (time.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done())
            return true;
    }
    return false;
}

TEST(ScriptWindowOnTheScreen, ThePointerOverItsTableMakesItTheActiveWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    MainWindowFixture f;
    const QScreen* screen = QGuiApplication::primaryScreen();
    f.desktop.setScreens({{screen->geometry(), screen->availableGeometry()}});
    foundation::SetupValues& setup = f.context.settings.setup;
    setup.r1Channel = 2;
    setup.r2Channel = 3;
    setup.r3Channel = 4;
    setup.leftChannel = 5;
    setup.fnrChannel = 1;
    setup.script = true;
    f.start();
    script::ui::TForm16& script = *f.windows->Form16;
    X11Clients x11(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(x11.isOpen());

    script.show();
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    other.setGeometry(10, 10, 200, 150); // clear of the table's middle
    other.show();
    ASSERT_TRUE(waitFor([&] { return script.isVisible() && x11.activeWindow() != 0; }));

    // Nothing else of the program lies over the script window.
    f.main().showMinimized();
    x11.activate(other.winId());
    // Both the window manager and the program know it.
    ASSERT_TRUE(waitFor([&] { return x11.activeWindow() == other.winId() && QApplication::activeWindow() == &other; }));
    const QWidget* table = script.Memo1->viewport();
    const QPoint over = table->mapToGlobal(table->rect().center());
    // Two steps, so that the pointer moves inside the table and not only enters it.
    x11.movePointer(over.x(), over.y());
    x11.movePointer(over.x() + 3, over.y() + 2);
    EXPECT_TRUE(waitFor([&] { return x11.activeWindow() == script.winId(); }))
        << "the active window is " << x11.activeWindow() << ", the script window " << script.winId();
}

} // namespace
} // namespace brenkolt::test
