// The keys of the program's own windows taken while display mode comes back.
// The hook's report of a press may begin that way back before the window
// that had the focus reads its copy; the copy is judged as it comes to the
// window, since the taker acts on the keys handed to it only later.

#include "platform/desktop/x11/x11_desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/keysym.h>
// Xlib's names for the event types hide Qt's.
#undef KeyPress
#undef KeyRelease

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

class KeyCountingWindow final : public QWindow {
public:
    int presses = 0;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
    void keyReleaseEvent(QKeyEvent*) override { ++releases; }
};

TEST(OwnWindowKeys, TheCopyOfAPressActedOnBeforeTheTakingGoesToNoOneAndTheNextIsHandedOver)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the private display fixture did not run";
    const std::unique_ptr<platform::x11::X11Desktop> desktop = platform::x11::X11Desktop::open();
    ASSERT_TRUE(desktop);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const quint32 escape = XKeysymToKeycode(display, XK_Escape);
    XCloseDisplay(display);
    ASSERT_NE(escape, 0u);

    KeyCountingWindow window;
    window.create();
    // Sent as the window's own copy of a press the server stamped `time`.
    auto type = [&](QEvent::Type kind, quint32 time) {
        QKeyEvent event(kind, Qt::Key_Escape, Qt::NoModifier, escape, 0, 0);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(&window, &event);
    };
    auto tap = [&](quint32 time) {
        type(QEvent::KeyPress, time);
        type(QEvent::KeyRelease, time + 50);
    };

    QList<platform::HookKeyEvent> handed;
    auto take = [&](std::optional<platform::HookKeyEvent> actedOn) {
        desktop->takeOwnWindowKeys([&](const platform::HookKeyEvent& key) { handed.append(key); }, actedOn);
    };
    take(platform::HookKeyEvent{platform::vk::kEscape, false, false, 0, 5000});
    tap(5000);
    EXPECT_TRUE(handed.isEmpty()) << "the press the program acted on was handed over again";
    EXPECT_EQ(window.presses + window.releases, 0) << "the window got the press the program acted on";

    // A press sent in the same burst shares its time: a press of its own.
    tap(5000);
    tap(5001);
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed.at(0).virtualKey, platform::vk::kEscape);
    EXPECT_EQ(handed.at(0).time, 5000u);
    EXPECT_EQ(handed.at(1).time, 5001u);
    EXPECT_EQ(window.presses + window.releases, 0);

    // A taking without such a press keeps none from the one before.
    desktop->takeOwnWindowKeys({}, std::nullopt);
    handed.clear();
    take(std::nullopt);
    tap(5000);
    EXPECT_EQ(handed.size(), 1);

    // Given back, the window has its keys again.
    desktop->takeOwnWindowKeys({}, std::nullopt);
    tap(6000);
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(window.releases, 1);
}

} // namespace
} // namespace brenkolt::test
