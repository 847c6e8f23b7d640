// The keyboard input's cost on the user-interface thread: clock at 300 bpm
// with 2,000 notes a second through the loopback, the hand-over and the
// handlers, with the beat display offscreen. The bare hand-over, measured in
// the same run, is the floor.

#include "bench/ui/bench_application.h"
#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_ports.h"
#include "midi/ui/beat_display_form.h"
#include "platform/clock/virtual_clock.h"

#include <QRadioButton>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

namespace {

using namespace brenkolt;
using namespace brenkolt::midi;

// The user-interface thread's own processor time: the figures stay
// comparable on a machine busy with other work.
struct Clock {
    using time_point = std::chrono::nanoseconds;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
    }
};

constexpr int kTicksPerStep = 12;
constexpr int kTicksPerSecond = 120;  // 300 bpm x 24
constexpr int kNotesPerSecond = 2000;

const QByteArray kTick = QByteArray::fromHex("F8");
const QByteArray kStart = QByteArray::fromHex("FA");

struct Rig {
    Rig()
    {
        backend.addDevice(MidiDirection::Input, QStringLiteral("Keyboard"));
        settings.setup.midiInput = true;
        settings.setup.beatOn = true;
        settings.setup.script = true;
        settings.KeyChannelCcStatus = 0xB0;
        settings.KeyChannelPcStatus = 0xC0;
        settings.colours.ColorBeatOne = 0x0000FF;
        settings.colours.ColorBeatBackgr = 0x00FF00;
        monitors[0] = {0, 0, 1920, 1080, 960, 540};
        ports.keyboardInput().Open(0);
    }

    void useHandlers()
    {
        handlers.connect(ports);
        handlers.clock.BeatSignatureCode = 4;
        player.eighths = true; // every step lights a mark
        form.ShowBeatDisplay(100, 100, 4, 0);
        inject(kStart);
        QCoreApplication::processEvents();
    }

    void inject(const QByteArray& bytes) { backend.inject(0, bytes); }
    void injectTicks(int count)
    {
        for (int i = 0; i < count; ++i)
            inject(kTick);
    }

    MidiLoopbackBackend backend;
    MidiPorts ports{backend};
    foundation::Settings settings;
    foundation::MonitorRectTable monitors{};
    platform::VirtualClock clock;
    FakeMidiInputHost host;
    FakeScriptMonitor monitor;
    FakeScriptPlayer player;
    FakeMonitorRecorder recorder;
    quint8 code = 4;
    bool shown = true;
    ui::BeatDisplayForm form{ui::BeatDisplayLinks{settings, monitors, player, monitor, clock, code, shown,
                                                  {}, {}, {}},
                             ui::MainBeatControls{}};
    MidiInputLinks links{settings, host, monitor, player, recorder, form};
    MidiInputHandlers handlers{links};
};

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The floor: the loopback, the hop to the user-interface thread and a handler
// that only counts, in the same batches of eleven ticks as below.
void BareHandOver(benchmark::State& state)
{
    Rig rig;
    qint64 count = 0;
    rig.ports.keyboardInput().OnMidiData = [&](const MidiShortEvent&) { ++count; };
    for (auto _ : state) {
        const auto from = Clock::now();
        rig.injectTicks(kTicksPerStep - 1);
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(from, Clock::now()));
    }
    if (count != qint64(state.iterations()) * (kTicksPerStep - 1))
        state.SkipWithError("events lost");
    state.SetItemsProcessed(count);
}

// The eleven ticks between two steps: counting only.
void ClockTickWithoutStep(benchmark::State& state)
{
    Rig rig;
    rig.useHandlers();
    for (auto _ : state) {
        const auto from = Clock::now();
        rig.injectTicks(kTicksPerStep - 1);
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(from, Clock::now()));
        // The step and its paint requests stay outside the measured part.
        rig.injectTicks(1);
        QCoreApplication::processEvents();
        rig.form.window()->repaint();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * (kTicksPerStep - 1));
}

// The twelfth tick: a step lights its mark and the window repaints.
void BeatStepWithRepaint(benchmark::State& state)
{
    Rig rig;
    rig.useHandlers();
    int lastMark = 1; // the start lit mark 1
    bool everyStepLit = true;
    for (auto _ : state) {
        rig.injectTicks(kTicksPerStep - 1);
        QCoreApplication::processEvents();
        const auto from = Clock::now();
        rig.injectTicks(1);
        QCoreApplication::processEvents();
        rig.form.window()->repaint();
        state.SetIterationTime(seconds(from, Clock::now()));
        QCoreApplication::processEvents();
        int mark = 0;
        for (int m = 1; m <= 8; ++m) {
            if (rig.form.BeatMark(m)->isChecked())
                mark = m;
        }
        everyStepLit = everyStepLit && mark == lastMark % 8 + 1;
        lastMark = mark;
    }
    if (!everyStepLit)
        state.SkipWithError("a step did not light the next mark");
    state.SetItemsProcessed(state.iterations());
}

// One second of playing: clock at 300 bpm and 2,000 notes, sent from a driver
// thread, handed over and handled; every event must arrive, in order. The
// driver thread's own time is not counted.
void OneSecondOfPlaying(benchmark::State& state)
{
    Rig rig;
    rig.useHandlers();
    quint32 expected = 0;
    bool inOrder = true;
    qint64 handled = 0;
    rig.ports.keyboardInput().OnMidiData = [&](const MidiShortEvent& e) {
        if (e.Status == 0x90) {
            const quint32 n = quint32(e.Data1) | (quint32(e.Data2) << 7);
            inOrder = inOrder && n == (expected & 0x3FFF);
            ++expected;
        }
        ++handled;
        rig.handlers.MidiIn1Data(e);
    };
    for (auto _ : state) {
        const auto from = Clock::now();
        std::thread driver([&] {
            quint32 note = expected;
            for (int i = 0; i < kNotesPerSecond; ++i) {
                if ((i * kTicksPerSecond) % kNotesPerSecond < kTicksPerSecond)
                    rig.inject(kTick);
                const char bytes[3] = {char(0x90), char(note & 0x7F), char((note >> 7) & 0x7F)};
                rig.inject(QByteArray(bytes, 3));
                ++note;
            }
        });
        driver.join();
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(from, Clock::now()));
    }
    if (!inOrder || expected != quint32(state.iterations()) * kNotesPerSecond)
        state.SkipWithError("notes lost or reordered");
    state.SetItemsProcessed(handled);
}

BENCHMARK(BareHandOver)->UseManualTime();
BENCHMARK(ClockTickWithoutStep)->UseManualTime();
BENCHMARK(BeatStepWithRepaint)->UseManualTime();
BENCHMARK(OneSecondOfPlaying)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return brenkolt::bench::runBenchmarksInApplication(argc, argv);
}
