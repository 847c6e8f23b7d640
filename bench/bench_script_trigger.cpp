// The live path of a running script: from the beat that triggers it to the
// bytes of one 32-line section handed to the backend (the loopback, which
// only counts them), in a 3,000-line table. The floor is the same 32 lines
// handed straight to the one sender.

#include "script/script_editor.h"
#include "script/script_runner.h"

#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brenkolt;

constexpr int kTableLines = 3000;
constexpr int kSectionLines = 32;

// Note, controller and program messages and a short SysEx, as scripts hold them.
QString sectionLine(int i)
{
    switch (i % 4) {
    case 0:
        return QStringLiteral("90 %1 64").arg(0x30 + i % 40, 2, 16, QLatin1Char('0')).toUpper();
    case 1:
        return QStringLiteral("B0 07 %1").arg(i % 128, 2, 16, QLatin1Char('0')).toUpper();
    case 2:
        return QStringLiteral("C0 %1").arg(i % 128, 2, 16, QLatin1Char('0')).toUpper();
    default:
        return QStringLiteral("F0 43 10 4C 08 00 11 %1 F7").arg(i % 128, 2, 16, QLatin1Char('0')).toUpper();
    }
}

// Time marks every 33 lines, each followed by its section of 32 messages.
QStringList scriptTable()
{
    QStringList lines{QStringLiteral("00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. "
                                     "Screen:0,0,0,0")};
    int beat = 1;
    while (lines.size() < kTableLines) {
        lines << QStringLiteral("%1: * %2\t\t\t;bar").arg(lines.size(), 5, 10, QLatin1Char('0')).arg(beat);
        beat += 4;
        for (int i = 0; i < kSectionLines && lines.size() < kTableLines; ++i)
            lines << QStringLiteral("%1: %2\t\t\t;line %3")
                         .arg(lines.size(), 5, 10, QLatin1Char('0'))
                         .arg(sectionLine(i))
                         .arg(i);
    }
    return lines;
}

// The loopback's one output, present before the ports are listed.
std::unique_ptr<midi::MidiLoopbackBackend> keyboardLoopback()
{
    auto backend = std::make_unique<midi::MidiLoopbackBackend>();
    backend->addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
    backend->setRecordSent(false);
    return backend;
}

struct Rig {
    Rig()
    {
        selection.checkOutputDevice(0, true);
        editor.setPorts(&selection);
        editor.scriptTable.setLines(scriptTable());
        editor.state.BankScriptActive = true;
        // A section in the middle of the table: its time mark and its lines.
        mark = 1 + 33 * 45;
        editor.runner().setBeatCounters(&counters);
    }
    // The player stopped at the time mark and waits for its beat.
    void arm()
    {
        editor.state.ScriptResumeLine = mark + 1;
        editor.state.ScriptWaitBeat = 0;
        editor.state.CurrentTableLine = mark;
    }

    std::unique_ptr<midi::MidiLoopbackBackend> backend = keyboardLoopback();
    midi::MidiPorts ports{*backend};
    midi::MidiPortSelection selection{ports};
    script::PlainBeatCounters counters;
    script::ScriptEditor editor;
    int mark = 0;
};

void BM_ScriptTrigger_Section32(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.arm();
        state.ResumeTiming();
        rig.editor.runner().ScriptBeatTick();
    }
    if (rig.backend->sentCount() != qint64(state.iterations()) * kSectionLines)
        state.SkipWithError("the section did not reach the backend whole");
    state.SetItemsProcessed(state.iterations() * kSectionLines);
}

void BM_SendHexString_SameSection32(benchmark::State& state)
{
    Rig rig;
    QStringList texts;
    for (int i = 0; i < kSectionLines; ++i)
        texts << sectionLine(i);
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(rig.selection.SendHexString(text, false));
    }
    if (rig.backend->sentCount() != qint64(state.iterations()) * kSectionLines)
        state.SkipWithError("not every text reached the backend");
    state.SetItemsProcessed(state.iterations() * kSectionLines);
}

BENCHMARK(BM_ScriptTrigger_Section32);
BENCHMARK(BM_SendHexString_SameSection32);

} // namespace

BENCHMARK_MAIN();
