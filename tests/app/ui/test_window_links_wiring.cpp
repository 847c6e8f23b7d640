// The links handed to the windows after creation act on the real windows: the
// main menu's links, the script window's host and the Set Style window.

#include "foundation/app_context.h"
#include "foundation/busy_guard.h"
#include "foundation/event_pump.h"
#include "foundation/midi_port_control.h"
#include "app/session.h"
#include "foundation/startup_services.h"
#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "midi/ui/tform24.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "script/ui/tform16.h"
#include "perform/display_mode_state.h"
#include "songdb/ui/song_grid.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"
#include "perform/display_mode_state.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::test {
namespace {

// Builds the application's windows on a virtual clock, a fake desktop and recording services, then
// checks that actions in one window reach the others. The constructor prepares the context, then
// creates the session, the window set and the wiring in that order, since each later object takes
// the earlier ones. The tests call click handlers or emit Qt signals directly, then read the
// result from the widgets, the session, the settings or the recorder.
class WiredWindowLinks : public ::testing::Test {
protected:
    WiredWindowLinks() : messages(clock), context(messages, clock, desktop, pump)
    {
        prepareTestContext(context, desktop, messages, home, runtime);
        // Both restart hooks are replaced before the window set receives the services, so a
        // restart requested in a test starts no process and cannot end the test run.
        services.restart.launchDetached = [](const QString&) { return true; };
        services.restart.terminate = [] {};
        session = std::make_unique<app::Session>(context.settings, context.programDir, context.pump);
        windows = std::make_unique<app::ui::WindowSet>(context, *session, services);
        // Takes the same recorder that the services refer to, so a test can look in one place for
        // settings writes.
        wiring = std::make_unique<app::ui::WindowWiring>(context, *windows, files, nullptr);
    }

    app::ui::TForm2& main() { return *windows->Form2; }

    TempHome home;
    QTemporaryDir runtime;
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    ScriptedMessages messages;
    foundation::QtEventPump pump;
    // Declared after the clock, desktop, messages and pump because its constructor receives them,
    // and members are built in declaration order.
    foundation::AppContext context;
    RecordingSettingsFile files;
    NoSongDatabase database;
    RecordingPerformance performance;
    foundation::RecordingMidiPortControl midi;
    RecordingPrompts prompts;
    app::ui::MainWindowServices services{files, database, performance, midi, prompts};
    // Made before the windows, as main() makes it, and ended after them.
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::ui::WindowSet> windows;
    std::unique_ptr<app::ui::WindowWiring> wiring;
};

TEST_F(WiredWindowLinks, MonitorMenuKeepsThePointerPointAndTheScriptWindowsExitClearsItsState)
{
    main().MenuItem22Click();
    script::ui::TForm16& monitor = *windows->Form16;
    ASSERT_TRUE(monitor.isVisible());
    // The expected point is the window's centre with integer division: x 100 and width 401 give
    // 300.
    EXPECT_EQ(session->display().SavedMouseX, monitor.x() + monitor.width() / 2);
    EXPECT_EQ(session->display().SavedMouseY, monitor.y() + monitor.height() / 2);

    // Exit frees the busy name its opener set and writes the settings files.
    EXPECT_EQ(main().ActiveFunctionName, QLatin1String(foundation::busy_names::kMonitorScripts));
    // Drops the writes recorded so far, so the exact list compared below holds only what the exit
    // click wrote.
    files.modes.clear();
    monitor.BitBtn1Click();
    EXPECT_TRUE(main().ActiveFunctionName.isEmpty());
    EXPECT_EQ(files.modes, QStringList{QStringLiteral("W")});
}

TEST_F(WiredWindowLinks, SetStyleExitUnticksGetStyleInTheScriptWindow)
{
    // Ticked and shown first, otherwise both checks at the end would pass without the exit doing
    // anything.
    windows->Form16->CheckBox31->setChecked(true);
    windows->Form24->show();
    windows->Form24->Button3Click();
    EXPECT_FALSE(windows->Form16->CheckBox31->isChecked());
    EXPECT_FALSE(windows->Form24->isVisible());
}

TEST_F(WiredWindowLinks, LeavingASetupTriggerEditStoresTheTrigger)
{
    QLineEdit* nextPage = windows->Form1->edit(22);
    ASSERT_NE(nextPage, nullptr);
    nextPage->setText(QStringLiteral("b0 40\t7f"));
    // QLineEdit does not emit this signal on setText, so the test emits it to stand for leaving
    // the field.
    emit nextPage->editingFinished();
    // Whitespace is dropped and letters are raised to upper case: "b0 40\t7f" becomes the six
    // digits B0407F.
    EXPECT_EQ(nextPage->text(), QStringLiteral("B0407F"));
    EXPECT_EQ(context.settings.setup.triggerNextPage, QStringLiteral("B0407F"));
    EXPECT_EQ(context.settings.TriggerNextPage, QStringLiteral("B0407F"));

    // Odd length: no trigger.
    nextPage->setText(QStringLiteral("B04"));
    emit nextPage->editingFinished();
    // Three digits leave half a pair, and the B0407F stored above must be cleared, not kept.
    EXPECT_TRUE(nextPage->text().isEmpty());
    EXPECT_TRUE(context.settings.TriggerNextPage.isEmpty());
}

} // namespace
} // namespace brenkolt::test
