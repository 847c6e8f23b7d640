/*
 * Wires an ExternalViewers to a fake desktop, fake windows, a virtual clock and recording links,
 * so a test drives viewers and reads the outcome from the other members. viewers comes last
 * because it is handed all of them. The viewer paths enter settings in the constructor body, when
 * viewers already exists.
 */
#pragma once
// The viewer routines on the fake desktop, fake windows and virtual time.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/perform/recording_viewer_host.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace brenkolt::test {

class ViewersTest : public ::testing::Test {
protected:
    ViewersTest()
    {
        settings.setup.pdfViewer = QStringLiteral("/opt/viewers/pdfview");
        settings.setup.docViewer = QStringLiteral("/opt/viewers/docview");
    }

    int keyPosts(int qtKey) const
    {
        // The key must end the logged call, in lower-case hex without padding: 32 is looked for as
        // " 0x20".
        const QString wanted = QStringLiteral(" 0x%1").arg(qtKey, 0, 16);
        int count = 0;
        for (const QString& call : windows.calls())
            count += call.startsWith(QLatin1String("postKey")) && call.endsWith(wanted) ? 1 : 0;
        return count;
    }

    platform::FakeDesktop desktop;
    perform::FakeDesktopWindows windows;
    platform::VirtualClock clock;
    foundation::RecordingPerformanceLink performance;
    foundation::Settings settings;
    RecordingViewerHost host;
    perform::ExternalViewers viewers{desktop, windows, clock, performance, settings, host};
};

} // namespace brenkolt::test
