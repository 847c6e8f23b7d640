// The main of the tests of the program's windows on the fixture's private X
// display, where openbox draws a title bar and borders around each and a
// tray may take the tray icon, as on a musician's desktop.

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

int main(int argc, char** argv)
{
    // Listing the tests needs no display (CTest lists them before the fixture runs).
    const bool listing = std::any_of(argv, argv + argc, [](const char* arg) {
        return std::string_view(arg) == "--gtest_list_tests";
    });
    QFile state(QStringLiteral(BRK_X11_STATE_DIR "/display"));
    const QByteArray display = state.open(QIODevice::ReadOnly) ? state.readAll().trimmed() : QByteArray();
    if (!listing && !display.isEmpty()) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
