// Recording 1,550 channel messages (notes, controllers, program changes) into
// a script table that the script window shows offscreen, against the floor of
// building the same lines into a plain list in the same run.

#include "bench/ui/bench_application.h"
#include "capture/channel_descriptions.h"
#include "capture/midi_recorder.h"
#include "midi/midi_text.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace {

using namespace brenkolt;
using Clock = std::chrono::steady_clock;

// The count is no multiple of four, so the mix is slightly uneven: 388 note-ons, 388 note-offs,
// 387 controllers and 387 program changes.
constexpr int kMessages = 1550;

struct Message {
    quint8 status, data1, data2;
};

// Cycles through four message kinds by index, so the input is the same on each run. The first four
// are 90 24 64, 80 25 40, B0 02 02 and C0 03 00. The modulo terms keep the data bytes within 0 to
// 127; notes run from 36 to 83. Index 130, for example, gives controller 2 with value 30.
std::array<Message, kMessages> messages()
{
    std::array<Message, kMessages> all{};
    for (int i = 0; i < kMessages; ++i) {
        const quint8 note = quint8(36 + i % 48);
        switch (i % 4) {
        case 0: all[std::size_t(i)] = {0x90, note, 0x64}; break;
        case 1: all[std::size_t(i)] = {0x80, note, 0x40}; break;
        case 2: all[std::size_t(i)] = {0xB0, quint8(i % 128), quint8(i % 100)}; break;
        default: all[std::size_t(i)] = {0xC0, quint8(i % 128), 0}; break;
        }
    }
    return all;
}

// The field width of 2 with a zero fill keeps small bytes at two digits, so 5 becomes "05".
// QString::arg writes hex digits in lower case, hence the toUpper.
QString hh(quint8 v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
}

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The messages are built before the loop, so only composing and appending the lines is timed. The
// list is freed at the end of the loop body, after the clock has been read.
void Floor(benchmark::State& state)
{
    const auto all = messages();
    for (auto _ : state) {
        const auto from = Clock::now();
        QStringList lines;
        qint32 counter = 1;
        for (const Message& m : all) {
            lines << midi::SequenceNoText(counter++) + QStringLiteral(": ") + hh(m.status) + QLatin1Char(' ')
                    + hh(m.data1) + QLatin1Char(' ') + hh(m.data2) + QStringLiteral("\t\t\t")
                    + capture::ChannelMessageDescription(m.status, m.data1, m.data2);
        }
        benchmark::DoNotOptimize(lines);
        state.SetIterationTime(seconds(from, Clock::now()));
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void RecordIntoShownTable(benchmark::State& state)
{
    QTemporaryDir dir;
    script::ScriptEditor editor;
    script::ui::TForm16 form(editor);
    form.show();
    capture::MidiRecorder recorder(editor, dir.path() + QLatin1Char('/'));
    const auto all = messages();
    bool complete = true;
    for (auto _ : state) {
        // Each iteration starts from an empty table with line and counter reset. The events caused
        // by the clearing are processed before the clock starts, so they do not count towards
        // recording.
        editor.scriptTable.clear();
        editor.state.CurrentTableLine = script::kNoLine;
        editor.ScriptLineCounter = 1;
        QCoreApplication::processEvents();
        const auto from = Clock::now();
        for (const Message& m : all) {
            recorder.RecordChannelMessage(0, m.status, m.data1, m.data2, {});
            // As the keyboard input moves the current line on after each call.
            if (editor.scriptTable.lineCount() > editor.state.CurrentTableLine)
                ++editor.state.CurrentTableLine;
        }
        // Processes what the recording has queued, such as repaints of the shown form, while the
        // clock still runs.
        QCoreApplication::processEvents();
        state.SetIterationTime(seconds(from, Clock::now()));
        // The && keeps a failure from an early iteration, even if later ones record everything.
        complete = complete && editor.scriptTable.lineCount() == kMessages;
    }
    if (!complete)
        state.SkipWithError("a message was not recorded");
    state.SetItemsProcessed(state.iterations() * kMessages);
}

// Both benchmarks report through SetIterationTime, so UseManualTime is needed for those values to
// be used.
BENCHMARK(Floor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RecordIntoShownTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return brenkolt::bench::runBenchmarksInApplication(argc, argv);
}
