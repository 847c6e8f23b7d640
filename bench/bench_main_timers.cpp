// An idle following tick of the main window's timers, which runs four times a second for
// as long as the program runs: with nothing reported it only tests flags,
// chooses the pointer shape and counts. The windows' side records nothing on
// such a tick, so the figure is the routine's own work. And the tick that
// finds a bank reported by the keyboard in a song table of 3000 rows, whose
// folders are cut at the table's width.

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
#include "perform/song_table_rows.h"
#include "songdb/song_database.h"
#include "songdb/song_filter.h"
#include "tests/perform/recording_main_timers_host.h"
#include "tests/support/song_table_builder.h"

#include <QTemporaryDir>

#include <QCoreApplication>

#include <chrono>

#include <benchmark/benchmark.h>

namespace {

using namespace brenkolt;

// The main window's timers with the rest of the program recorded or faked.
struct TimersRig {
    explicit TimersRig(const foundation::Settings& settings)
        : timers({performanceState, display, viewers, triggers, received, midiStartReceived, gates}, clock, desktop,
                 performance, settings, selection, host.views(), host)
    {
    }

    platform::VirtualClock clock;
    platform::FakeDesktop desktop;
    foundation::RecordingPerformanceLink performance;
    midi::MidiLoopbackBackend backend;
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::PerformanceState performanceState;
    perform::DisplayModeState display;
    perform::ViewerState viewers;
    midi::TriggerRequests triggers;
    midi::ReceivedRegistration received;
    bool midiStartReceived = false;
    midi::MidiInputGates gates;
    test::RecordingMainTimersHost host;
    perform::MainTimers timers;
};

// Following the instrument is on.
void followingOn(foundation::Settings& settings)
{
    settings.setup.midiInput = true;
    settings.setup.useSysEx = true;
    settings.MainWindowIoBox = true;
}

void IdleFollowingTick(benchmark::State& state)
{
    foundation::Settings settings;
    followingOn(settings);
    TimersRig rig(settings);

    for (auto _ : state)
        rig.timers.followingTick();

    if (!rig.host.calls.isEmpty())
        state.SkipWithError("an idle tick acted");
}

BENCHMARK(IdleFollowingTick)->Unit(benchmark::kNanosecond);

void ReportedBankTick(benchmark::State& state)
{
    // 300 banks of 9 memories in 30 folders whose names share their first
    // 20 bytes: 3000 rows.
    QTemporaryDir dir;
    test::SongTableBuilder builder;
    for (int b = 0; b < 300; ++b)
        builder.bank("Volksmusik und Schlager " + QByteArray::number(b / 10), "Lied " + QByteArray::number(b) + ".RGT",
                     {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    foundation::Settings settings;
    settings.setup.dbFolder = dir.filePath(QStringLiteral("Db"));
    settings.setup.bankFolder = dir.filePath(QStringLiteral("Bank"));
    if (!builder.write(settings.setup.dbFolder)) {
        state.SkipWithError("no song table");
        return;
    }
    followingOn(settings);
    songdb::SongDatabase database(settings);
    if (!database.OpenSongDatabase().isEmpty()) {
        state.SkipWithError("the song table does not open");
        return;
    }
    database.reapplyFilter(database.filter().threeParts());
    perform::SongTableRows rows(database);
    TimersRig rig(settings);
    rig.host.rows = &rows;

    // The floor, measured in the same run: one walk over the same bank rows
    // reading the two name fields, which any look-up by name must make.
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
    double tickSeconds = 0, floorSeconds = 0;
    qsizetype walked = 0;
    for (auto _ : state) {
        rig.performanceState = {};
        rig.display.DisplayModeActive = true;
        rig.received.ReceivedBankName = QStringLiteral("USB1:/Volksmusik und Schlager 29/Lied 299.RGT");
        rig.received.RegMemoryText = QStringLiteral("7");
        rig.received.FollowInstrumentBusy = false;
        const auto tickStart = Clock::now();
        rig.timers.followingTick();
        tickSeconds += since(tickStart);

        const auto floorStart = Clock::now();
        rows.setFilterText(QByteArray("Bank=\"*\" and ") + songdb::kRegBanksOnly);
        rows.setFiltered(true);
        for (bool more = rows.first(); more; more = rows.next())
            walked += rows.value("BANK").size() + rows.value("SUBDIR").size();
        floorSeconds += since(floorStart);
    }
    benchmark::DoNotOptimize(walked);
    if (rig.host.performed.isEmpty())
        state.SkipWithError("the reported bank was not found");
    state.counters["tick_us"] = benchmark::Counter(tickSeconds * 1e6 / double(state.iterations()));
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6 / double(state.iterations()));
    state.counters["x_floor"] = benchmark::Counter(floorSeconds > 0 ? tickSeconds / floorSeconds : 0);
}

BENCHMARK(ReportedBankTick)->Unit(benchmark::kMicrosecond);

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
