// An idle following tick of the main window's timers, which runs four times a second for
// as long as the program runs: with nothing reported it only tests flags,
// chooses the pointer shape and counts. The windows' side records nothing on
// such a tick, so the figure is the routine's own work.

#include "foundation/performance_link.h"
#include "foundation/settings.h"
#include "midi/loopback_backend.h"
#include "midi/midi_input_gates.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/main_timers.h"
#include "perform/performance_state.h"
#include "midi/received_registration.h"
#include "midi/trigger_matching.h"
#include "platform/clock/virtual_clock.h"
#include "platform/desktop/fake_desktop.h"
#include "tests/perform/recording_main_timers_host.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace brenkolt;

void IdleFollowingTick(benchmark::State& state)
{
    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    foundation::RecordingPerformanceLink performance;
    foundation::Settings settings;
    // Following the instrument is on, with nothing reported.
    settings.setup.midiInput = true;
    settings.setup.useSysEx = true;
    settings.MainWindowIoBox = true;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports(backend);
    midi::MidiPortSelection selection(ports);
    perform::PerformanceState performanceState;
    perform::DisplayModeState display;
    perform::ViewerState viewers;
    midi::TriggerRequests triggers;
    midi::ReceivedRegistration received;
    bool midiStartReceived = false;
    midi::MidiInputGates gates;
    test::RecordingMainTimersHost host;
    perform::MainTimers timers({performanceState, display, viewers, triggers, received, midiStartReceived, gates},
                               clock, desktop, performance, settings, selection, host.views(), host);

    for (auto _ : state)
        timers.followingTick();

    if (!host.calls.isEmpty())
        state.SkipWithError("an idle tick acted");
}

BENCHMARK(IdleFollowingTick)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
