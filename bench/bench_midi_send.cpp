// The program's own time from a hex text handed to the one sender to the bytes
// handed to the backend (the loopback, which only counts them here), against
// the floor of converting the text and handing the bytes over unchecked.

#include "midi/hex_text.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brenkolt::midi;

// Bank select MSB and LSB with two program changes: ten bytes.
const QString kProgramChangeGroup = QStringLiteral("B0 00 00 B0 20 05 C0 07 C1 07");

// A load-bank SysEx of 60 bytes: header, a 48-character path, 00 F7.
QString sixtyByteSysEx()
{
    QString text = QStringLiteral("F0 43 73 01 52 26 03 00 00 00 ");
    const QByteArray path = "USB1:/Pop/Evergreens/Some Song Title Here.S123.RGT"; // 50 bytes
    for (int i = 0; i < 48; ++i)
        text += QStringLiteral("%1 ").arg(quint8(path[i]), 2, 16, QLatin1Char('0')).toUpper();
    return text + QStringLiteral("00 F7");
}

// The loopback's one output, present before the ports are listed.
std::unique_ptr<MidiLoopbackBackend> keyboardLoopback()
{
    auto backend = std::make_unique<MidiLoopbackBackend>();
    backend->addDevice(MidiDirection::Output, QStringLiteral("Keyboard"));
    backend->setRecordSent(false);
    return backend;
}

struct Rig {
    Rig() { selection.checkOutputDevice(0, true); }
    std::unique_ptr<MidiLoopbackBackend> backend = keyboardLoopback();
    MidiPorts ports{*backend};
    MidiPortSelection selection{ports};
};

void sendHexString(benchmark::State& state, const QString& text)
{
    Rig rig;
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.selection.SendHexString(text, false));
    if (rig.backend->sentCount() != qint64(state.iterations()))
        state.SkipWithError("not every text reached the backend");
    state.SetItemsProcessed(state.iterations());
}

void sendSysExToOutputs(benchmark::State& state, const QString& text)
{
    Rig rig;
    const QString bytes = QString(text).remove(QLatin1Char(' '));
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.selection.SendSysExToOutputs(bytes));
    if (rig.backend->sentCount() != qint64(state.iterations()))
        state.SkipWithError("not every text reached the backend");
    state.SetItemsProcessed(state.iterations());
}

// The floor: the same text converted and handed to the port without the
// whole-message check, the sender as it was before it checked.
void convertAndSend(benchmark::State& state, const QString& text)
{
    Rig rig;
    const QString bytes = QString(text).remove(QLatin1Char(' '));
    QByteArray buffer;
    for (auto _ : state) {
        StrToSysExStream(bytes, buffer);
        benchmark::DoNotOptimize(rig.ports.output().SendSysExStream(0, buffer));
    }
    if (rig.backend->sentCount() != qint64(state.iterations()))
        state.SkipWithError("not every text reached the backend");
    state.SetItemsProcessed(state.iterations());
}

void BM_Floor_ConvertAndSend_ProgramChangeGroup10(benchmark::State& state)
{
    convertAndSend(state, kProgramChangeGroup);
}
void BM_Floor_ConvertAndSend_SysEx60(benchmark::State& state)
{
    convertAndSend(state, sixtyByteSysEx());
}

void BM_SendHexString_ProgramChangeGroup10(benchmark::State& state)
{
    sendHexString(state, kProgramChangeGroup);
}
void BM_SendHexString_SysEx60(benchmark::State& state)
{
    sendHexString(state, sixtyByteSysEx());
}
void BM_SendSysExToOutputs_ProgramChangeGroup10(benchmark::State& state)
{
    sendSysExToOutputs(state, kProgramChangeGroup);
}
void BM_SendSysExToOutputs_SysEx60(benchmark::State& state)
{
    sendSysExToOutputs(state, sixtyByteSysEx());
}

BENCHMARK(BM_Floor_ConvertAndSend_ProgramChangeGroup10);
BENCHMARK(BM_Floor_ConvertAndSend_SysEx60);
BENCHMARK(BM_SendHexString_ProgramChangeGroup10);
BENCHMARK(BM_SendHexString_SysEx60);
BENCHMARK(BM_SendSysExToOutputs_ProgramChangeGroup10);
BENCHMARK(BM_SendSysExToOutputs_SysEx60);

} // namespace

BENCHMARK_MAIN();
