#pragma once
// The desktop layer on the fixture's private display, a second connection
// that plays the user's keyboard and mouse through XTest, and fake viewers.

#include "platform/desktop/x11/x11_desktop.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace brenkolt::test {

// Reads the display the fixture started.
QString fixtureDisplay();

// Polls the desktop's events and Qt's until the condition holds or the time
// is up; the X server answers in its own time.
bool waitForDesktop(platform::x11::X11Desktop& desktop, const std::function<bool()>& condition, int ms = 5000);

// XTest input from a connection of its own, like a user at the keyboard.
class XTestUser {
public:
    explicit XTestUser(const QString& display);
    ~XTestUser();
    void key(const char* keysymName, bool press);
    void tap(const char* keysymName);
    void button(unsigned int button, bool press);
    void moveTo(int x, int y);
    // Unmaps another client's window, as no window manager asked.
    void unmapWindow(quint64 window);

private:
    void* m_display = nullptr;
};

class X11DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Polls the desktop's events and Qt's until the condition holds or the
    // time is up; the X server answers in its own time.
    bool waitFor(const std::function<bool()>& condition, int ms = 5000);
    // Starts the fake viewer for a document through the layer; its pid.
    qint64 startViewer(const QString& documentName);
    QString viewerTitle(const QString& documentName) const { return documentName + QStringLiteral(" - Fake Viewer"); }
    // The viewer's window once the window manager lists it and it is mapped:
    // a window activated before that may never get the focus. 0 when it does
    // not come within the (generous) time.
    quint64 shownViewer(const QString& documentName);
    QStringList logLines() const;

    TempHome home;
    QString display;
    std::unique_ptr<platform::x11::X11Desktop> desktop;
    std::unique_ptr<XTestUser> user;
};

} // namespace brenkolt::test
