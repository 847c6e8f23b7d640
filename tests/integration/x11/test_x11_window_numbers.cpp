// Window lists and page turns against windows whose titles change and whose
// numbers are given to new windows: X hands a freed window number out again,
// so a number alone never says which window it is.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "perform/external_viewers.h"
#include "platform/clock/virtual_clock.h"
#include "tests/integration/x11/x11_fixture.h"
#include "tests/perform/recording_viewer_host.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace brenkolt::test {
namespace {

// Windows of another program on a connection of their own, created under
// numbers the test picks, counting the key presses each gets.
class OtherProgram {
public:
    explicit OtherProgram(const QString& display)
        : m_c(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_netWmName = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~OtherProgram() { xcb_disconnect(m_c); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool connected() const { return xcb_connection_has_error(m_c) == 0; }
    xcb_window_t newNumber() { return xcb_generate_id(m_c); }

    void open(xcb_window_t window, const char* title)
    {
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, m_root, 40, 40, 300, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        retitle(window, title);
        xcb_map_window(m_c, window);
        finish();
    }
    void retitle(xcb_window_t window, const char* title)
    {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, window, m_netWmName, m_utf8, 8, uint32_t(std::strlen(title)),
                            title);
        finish();
    }
    void close(xcb_window_t window)
    {
        xcb_destroy_window(m_c, window);
        finish();
    }
    int keysTo(xcb_window_t window)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS)
                ++m_keys[reinterpret_cast<xcb_key_press_event_t*>(event)->event];
            std::free(event);
        }
        return m_keys[window];
    }

private:
    // Returns once the server has carried out everything sent before.
    void finish() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }
    xcb_atom_t atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : 0;
        std::free(reply);
        return result;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0, m_utf8 = 0;
    std::map<xcb_window_t, int> m_keys;
};

class X11WindowNumbersTest : public X11DesktopTest {
protected:
    void SetUp() override
    {
        X11DesktopTest::SetUp();
        other = std::make_unique<OtherProgram>(display);
        ASSERT_TRUE(other->connected());
    }
    void TearDown() override
    {
        other.reset();
        X11DesktopTest::TearDown();
    }
    // The window's entry in a fresh list; no id when it is not listed.
    platform::TopLevelWindow listed(quint64 window)
    {
        for (const platform::TopLevelWindow& w : desktop->topLevelWindows()) {
            if (w.id == window)
                return w;
        }
        return {};
    }
    bool shown(quint64 window, const QString& title)
    {
        const platform::TopLevelWindow w = listed(window);
        return w.visible && w.title == title;
    }

    std::unique_ptr<OtherProgram> other;
};

// What a list says of a window is what the window is at the moment of the
// list: a new title, or a new window under an old number, with no delay.
TEST_F(X11WindowNumbersTest, AListSeesANewTitleAndANewWindowUnderAnOldNumberAtOnce)
{
    const xcb_window_t window = other->newNumber();
    other->open(window, "Song.pdf - Editor");
    ASSERT_TRUE(waitFor([&] { return shown(window, QStringLiteral("Song.pdf - Editor")); }));

    other->retitle(window, "Song.pdf \u2013 Editor, changed");
    EXPECT_EQ(listed(window).title, QStringLiteral("Song.pdf \u2013 Editor, changed"));
    EXPECT_EQ(desktop->findWindowByTitle(QStringLiteral("Song.pdf \u2013 Editor, changed")), window);

    other->close(window);
    other->open(window, "Notes & more - Other");
    const platform::TopLevelWindow now = listed(window);
    EXPECT_TRUE(now.id == 0 || now.title == QStringLiteral("Notes & more - Other")) << now.title.toStdString();
    EXPECT_EQ(desktop->findWindowByTitle(QStringLiteral("Song.pdf \u2013 Editor, changed")), 0u);
    EXPECT_TRUE(waitFor([&] { return shown(window, QStringLiteral("Notes & more - Other")); }));
}

// The viewer closes, another program's window gets its number with a like
// title, and the viewer opens again: the next turn keys the reopened viewer
// and never the window under the old number.
TEST_F(X11WindowNumbersTest, PageTurnKeysTheReopenedViewerAndNotTheWindowUnderItsOldNumber)
{
    const xcb_window_t first = other->newNumber();
    other->open(first, "Song.pdf - Fake Viewer");
    ASSERT_TRUE(waitFor([&] { return shown(first, QStringLiteral("Song.pdf - Fake Viewer")); }));

    foundation::Settings settings;
    foundation::RecordingPerformanceLink performance;
    performance.state.PdfViewerStarted = true;
    platform::VirtualClock clock;
    RecordingViewerHost host;
    host.displayModeActive = true;
    host.mouseHookInstalled = true;
    perform::ExternalViewers viewers(*desktop, *desktop, clock, performance, settings, host);
    viewers.state().PdfTitle = QStringLiteral("Song.pdf");
    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    ASSERT_EQ(viewers.state().ViewerWindowHandle, first);
    ASSERT_TRUE(waitFor([&] { return other->keysTo(first) == 1; }));

    other->close(first);
    other->open(first, "Song2.pdf - Fake Viewer");
    const xcb_window_t reopened = other->newNumber();
    other->open(reopened, "Song.pdf - Fake Viewer");
    ASSERT_TRUE(waitFor([&] {
        return shown(first, QStringLiteral("Song2.pdf - Fake Viewer")) &&
               shown(reopened, QStringLiteral("Song.pdf - Fake Viewer"));
    }));

    viewers.state().pageRequests.add(true);
    viewers.TurnViewerPage();
    EXPECT_EQ(viewers.state().ViewerWindowHandle, reopened);
    EXPECT_TRUE(waitFor([&] { return other->keysTo(reopened) == 1; }));
    EXPECT_EQ(other->keysTo(first), 1); // the first turn's key only
    EXPECT_EQ(host.hookRemovals, 0);
}

} // namespace
} // namespace brenkolt::test
