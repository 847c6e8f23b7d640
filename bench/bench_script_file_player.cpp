// A 300-line number-pad script through the script-file player to the
// loopback keyboard, against handing the same hex texts (the 28 insertion
// resets and the 300 lines) straight to the one sender: what reading,
// cutting and checking the lines cost on top of sending them.

#include "capture/script_file_player.h"
#include "capture/xg_reset_table.h"
#include "foundation/settings.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "tests/support/temp_home.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brenkolt;

constexpr int kScriptLines = 300;

// Part volumes, channel volumes, program changes and effect SysEx, numbered
// and commented as the recorder writes them.
QString scriptLine(int i)
{
    QString code;
    switch (i % 4) {
    case 0: code = QStringLiteral("F0 43 73 01 50 08 0%1 04 64 F7").arg(i % 10); break;
    // Here i is 1, 5, 9 and so on, so the digit runs over 2, 4, 6, 8 and A and stays a single one:
    // i = 9 gives BA 07 50.
    case 1: code = QStringLiteral("B%1 07 50").arg(i % 10 + 1, 0, 16).toUpper(); break;
    case 2: code = QStringLiteral("C%1 05").arg(i % 16, 0, 16); break;
    default: code = QStringLiteral("F0 43 10 4C 02 01 40 00 00 F7"); break;
    }
    // The number is one ahead of i because the heading takes number 0 in the file: i = 0 gives
    // 00001. The code holds no percent sign, so the later arg call fills only its own place.
    return QStringLiteral("%1: %2\t\t\t;line %3").arg(i + 1, 5, 10, QLatin1Char('0')).arg(code).arg(i);
}

// Members are destroyed in reverse order, so selection goes before the ports it was made from, and
// ports before the backend; keep them declared this way round.
struct Rig {
    Rig()
    {
        backend->addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
        backend->setRecordSent(false);
        ports = std::make_unique<midi::MidiPorts>(*backend);
        selection = std::make_unique<midi::MidiPortSelection>(*ports);
        selection->checkOutputDevice(0, true);
        settings.AdjustVoiceVolume = QLatin1Char('1');
        settings.VoiceVolumeAdjust = 10;
        QByteArray file = "-0000: ~ Benchmark pad script\r\n";
        for (int i = 0; i < kScriptLines; ++i) {
            file += scriptLine(i).toLatin1() + "\r\n";
            // The same line goes numbered and commented into the file and, cut by playerLineText,
            // into the floor's texts, so both benchmarks hand over the same messages.
            QString text = scriptLine(i);
            texts << capture::playerLineText(text);
        }
        home.write(QStringLiteral("YMS/Scripts/Bench.yms"), file);
        for (QString reset : capture::xgResetGroupTexts(capture::kResetAllInsertions))
            floorTexts << reset;
        // Resets first, then the lines: 28 + 300 = 328 texts, the number both benchmarks expect
        // per repetition.
        floorTexts << texts;
    }

    test::TempHome home;
    foundation::Settings settings;
    std::unique_ptr<midi::MidiLoopbackBackend> backend = std::make_unique<midi::MidiLoopbackBackend>();
    std::unique_ptr<midi::MidiPorts> ports;
    std::unique_ptr<midi::MidiPortSelection> selection;
    QStringList texts;
    QStringList floorTexts;
};

void BM_SendYmsScriptFile_300Lines(benchmark::State& state)
{
    Rig rig;
    capture::ScriptFilePlayer player(rig.settings, rig.home.path(), rig.selection.get());
    for (auto _ : state)
        benchmark::DoNotOptimize(player.SendYmsScriptFile(QStringLiteral("3: Bench.yms"), QStringLiteral("Scripts")));
    // The rig is new for this run, so earlier runs add nothing to the count: ten repetitions must
    // give 3,280. Without the check, a player that skipped lines would merely look fast.
    if (rig.backend->sentCount() != qint64(state.iterations()) * rig.floorTexts.size())
        state.SkipWithError("not every line reached the backend");
    state.SetItemsProcessed(state.iterations() * rig.floorTexts.size());
}

void BM_SendHexString_SameTexts(benchmark::State& state)
{
    Rig rig;
    for (auto _ : state) {
        for (const QString& text : rig.floorTexts)
            benchmark::DoNotOptimize(rig.selection->SendHexString(text, false));
    }
    if (rig.backend->sentCount() != qint64(state.iterations()) * rig.floorTexts.size())
        state.SkipWithError("not every text reached the backend");
    // One item is one text in both benchmarks, so their items per second compare directly.
    state.SetItemsProcessed(state.iterations() * rig.floorTexts.size());
}

BENCHMARK(BM_SendYmsScriptFile_300Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SendHexString_SameTexts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
