#pragma once
// Display mode on the fake desktop, recording windows and virtual time, with
// the viewer routines that act on the viewer's requests when they run.

#include "midi/midi_input_gates.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/performance_state.h"
#include "tests/perform/recording_display_mode_host.h"
#include "tests/perform/viewers_fixture.h"

namespace brenkolt::test {

class DisplayModeTest : public ViewersTest {
protected:
    DisplayModeTest()
    {
        mode.setExits(&exits);
        mode.setShortcutBarTexts(&texts);
        settings.setup.script = true; // Script
        settings.setup.beatOn = true; // Beat On
    }

    using Way = RecordingDisplayExits::Way;
    using Ways = QList<Way>;
    using Window = FakeDisplayModeViews::Window;
    using Note = FakeDisplayModeViews::TimedNote;
    using Sent = FakeDisplayModeViews::SentScript;

    // Display mode on, with nothing recorded yet.
    void enter()
    {
        mode.StartDisplayHooks();
        windows.clearCalls();
        dm.forget();
        texts.forget();
    }

    void press(int virtualKey, bool alt = false, bool repeat = false)
    {
        windows.pressKey(platform::HookKeyEvent{virtualKey, alt, repeat});
    }
    void mouse(int message, int wheelDelta = 0, int xButton = 0)
    {
        windows.mouseEvent(platform::HookMouseEvent{message, wheelDelta, xButton});
    }

    // A viewer window whose pages the requests turn.
    void openViewer()
    {
        const auto viewer = windows.addWindow(QStringLiteral("Score.pdf - Viewer"));
        viewers.state().ViewerWindowHandle = viewer;
        dm.onViewerRequests = [this] { viewers.TurnViewerPage(); };
    }

    // The script window opened by S.
    void openScriptByS()
    {
        dm.scriptVisible = true;
        dm.exitText = QStringLiteral("Key \"S\"");
    }

    perform::DisplayModeState state;
    perform::PerformanceState performanceState;
    midi::MidiInputGates gates;
    FakeDisplayModeViews dm;
    RecordingDisplayExits exits;
    RecordingShortcutBarTexts texts{dm};
    perform::DisplayMode mode{state, performanceState, viewers.state(), gates, windows, clock, settings, dm.views(), dm};
};

} // namespace brenkolt::test
