// "Switch screen resolution" on a real X server that can switch modes: Xvnc
// offers a list of sizes through RandR, which Xvfb does not.

#include "app/tool_openers.h"
#include "platform/desktop/x11/x11_desktop.h"
#include "tests/support/qt_print.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <memory>

namespace brenkolt::test {
namespace {

// One Xvnc for the suite, started on a display number it picks itself.
class ScreenModeTest : public ::testing::Test {
protected:
    // With -displayfd 1 the server writes the display number it chose, and a newline, to its
    // standard output, so no fixed number can collide with a running display. Each early return
    // leaves s_display empty; SetUp turns that into a skip when the program is not installed and
    // into a failure when it is.
    static void SetUpTestSuite()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvnc"));
        if (program.isEmpty())
            return;
        s_server = new QProcess;
        s_server->start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-geometry"),
                                  QStringLiteral("1920x1080"), QStringLiteral("-SecurityTypes"), QStringLiteral("None"),
                                  QStringLiteral("-rfbport"), QStringLiteral("-1"), QStringLiteral("-localhost")});
        QByteArray number;
        // The number can arrive in pieces, so reading goes on until the newline. The wait gives up
        // after 10 seconds without output or when the server exits. Output of "5\n" makes the
        // display name ":5".
        while (!number.contains('\n') && s_server->waitForReadyRead(10000))
            number += s_server->readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return;
        s_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

    static void TearDownTestSuite()
    {
        if (!s_server)
            return;
        // The pointer is null when Xvnc was not found. Otherwise the server is asked to end and
        // given up to 5 seconds, because destroying a QProcess that still runs kills it.
        s_server->terminate();
        s_server->waitForFinished(5000);
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvnc")).isEmpty())
            GTEST_SKIP() << "Xvnc (Debian tigervnc-standalone-server) is not installed; ./test.sh installs it";
        ASSERT_FALSE(s_display.isEmpty()) << "Xvnc did not start";
        desktop = platform::x11::X11Desktop::open(s_display);
        ASSERT_NE(desktop, nullptr);
        ASSERT_EQ(serverSize(), QSize(1920, 1080)) << "a previous case left the mode switched";
    }

    // The screen's size as another client sees it: what the user sees.
    static QSize serverSize()
    {
        // Xlib takes these sizes from what the server sent when the connection was opened, so each
        // call opens a new one; a connection kept across a switch could still report the old size.
        // A failed open gives an invalid QSize, which equals none of the expected sizes.
        Display* display = XOpenDisplay(s_display.toLocal8Bit().constData());
        if (!display)
            return {};
        const QSize size(DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display)));
        XCloseDisplay(display);
        return size;
    }

    static inline QProcess* s_server = nullptr;
    static inline QString s_display;
    std::unique_ptr<platform::x11::X11Desktop> desktop;
    // Carried from one SwitchScreenResolution call to the next: false asks for the switch, true
    // for the way back. Each case gets a new fixture object and so starts with false.
    bool ScreenModeChanged = false;
};

TEST_F(ScreenModeTest, SwitchesToTheSecondResolutionAndBack)
{
    EXPECT_TRUE(desktop->displayModeSwitchUnavailable().isEmpty());

    foundation::UserMessage m = app::SwitchScreenResolution(QStringLiteral("1280,1024"), ScreenModeChanged, *desktop);
    EXPECT_EQ(m.key, QStringLiteral("2219"));
    EXPECT_EQ(m.p1, QStringLiteral("1280,1024"));
    EXPECT_TRUE(ScreenModeChanged);
    EXPECT_EQ(serverSize(), QSize(1280, 1024));
    // The layer's own screen list must follow the switch too, not just what a new client is told.
    EXPECT_EQ(desktop->screens().first().geometry.size(), QSize(1280, 1024));

    // The same field as before, but the flag is now true, so the call goes back to 1920x1080
    // instead of switching to 1280x1024.
    m = app::SwitchScreenResolution(QStringLiteral("1280,1024"), ScreenModeChanged, *desktop);
    EXPECT_EQ(m.key, QStringLiteral("2220"));
    EXPECT_FALSE(ScreenModeChanged);
    EXPECT_EQ(serverSize(), QSize(1920, 1080));
    EXPECT_EQ(desktop->screens().first().geometry.size(), QSize(1920, 1080));
}

TEST_F(ScreenModeTest, SizeTheDisplayCannotTakeLeavesTheScreenAndTriesAgain)
{
    for (int click = 0; click < 2; ++click) {
        const foundation::UserMessage m =
            app::SwitchScreenResolution(QStringLiteral("1000,700"), ScreenModeChanged, *desktop);
        // The key is the same as for a switch that worked; the size in p1 tells them apart, here
        // the unchanged 1920,1080. The flag stays false, so the second click tries the switch
        // again rather than a way back.
        EXPECT_EQ(m.key, QStringLiteral("2219"));
        EXPECT_EQ(m.p1, QStringLiteral("1920,1080"));
        EXPECT_FALSE(ScreenModeChanged);
        EXPECT_EQ(serverSize(), QSize(1920, 1080));
    }
}

TEST_F(ScreenModeTest, TheProgramsEndPutsTheModeBack)
{
    // A larger mode too: the screen must grow before the CRTC takes it.
    const struct {
        const char* field;
        QSize size;
    } cases[] = {{"1024,768", {1024, 768}}, {"1920,1200", {1920, 1200}}};
    for (const auto& c : cases) {
        // Each round needs a layer of its own, since the round before destroyed its one. The first
        // round replaces the layer from SetUp, which has switched nothing.
        desktop = platform::x11::X11Desktop::open(s_display);
        app::SwitchScreenResolution(QLatin1String(c.field), ScreenModeChanged, *desktop);
        ASSERT_TRUE(ScreenModeChanged) << c.field;
        EXPECT_EQ(serverSize(), c.size);
        // Whichever way the program ends, the desktop layer goes with it.
        desktop.reset();
        EXPECT_EQ(serverSize(), QSize(1920, 1080)) << c.field;
        // Destroying the layer restores the mode but does not touch this flag. Left true, it would
        // make the next round's call a switch back.
        ScreenModeChanged = false;
    }
}

} // namespace
} // namespace brenkolt::test
