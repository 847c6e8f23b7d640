// How long "Set Hex Code" takes to scan a folder of 5,000 banks (8 to 10
// memories each) in item mode, against its floor: reading those banks' bytes
// once on one thread, measured in the same run.

#include "batch/hex_code.h"

#include "bench/bench_support.h"
#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>

using namespace brenkolt;
using brenkolt::test::bankItem;
using brenkolt::test::bankNameItem;

namespace {

using bench::Clock;
using bench::cpuMillisecondsSince;
using bench::millisecondsSince;

constexpr int kBanks = 5000;

// Memories of name, voices, style settings (item 07) and effects.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 172);
    // Banks 0, 1 and 2 get 8, 9 and 10 memories, then the pattern repeats, which makes 44,999
    // memories in the whole folder.
    const int memories = 8 + n % 3;
    for (int m = 1; m <= memories; ++m) {
        QByteArray items = bankNameItem("Song " + QByteArray::number(n) + " memory " + QByteArray::number(m));
        QByteArray style(16, '\0');
        // The third byte is 7F where n + m divides by three and 00 elsewhere, so the folder holds
        // both values: bank 1 has 7F in memories 2, 5 and 8.
        style[2] = char((n + m) % 3 ? 0x00 : 0x7F);
        items += bankItem(0x07, style);
        for (quint8 id : {8, 10, 11, 13, 15, 17, 19, 21, 23})
            items += bankItem(id, QByteArray(40, char(id)));
        bank.memory(items);
    }
    return bank.build();
}

bench::BankFolder& folder()
{
    static bench::BankFolder f(kBanks, makeBank, 100);
    return f;
}

// Execute as the window runs it, with a view that does nothing.
class QuietView : public batch::HexCodeRunView {
public:
    void showProgress(int, int) override {}
    void processPendingEvents() override {}
    void setLongJobRunning(bool) override {}
    bool windowShown() const override { return false; }
    void tell(const foundation::UserMessage&) override {}
    void report(const foundation::UserMessage&) override {}
};

void BM_SetHexCodeScan(benchmark::State& state)
{
    // The first call builds the folder, so it has to come before the loop, where its cost would
    // count as scanning.
    bench::BankFolder& f = folder();
    double scanMs = 0, floorMs = 0, scanCpuMs = 0, floorCpuMs = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        // std::clock counts the processor time of the whole process, so work spread over several
        // threads still shows in x_floor_cpu, even where it shortens the wall time.
        const std::clock_t cpuStarted = std::clock();
        batch::HexCodePatcher patcher;
        batch::HexCodeFields& fields = patcher.fields();
        fields.gpm = QStringLiteral("07");
        fields.offset = QStringLiteral("03");
        fields.ifValue = QStringLiteral("00");
        fields.dataSoll = QStringLiteral("00");
        fields.bankFolder = f.dir.path();
        QuietView view;
        patcher.Execute(view);
        // Overwritten and not summed, so the counter shows the result lines of the last scan.
        lines = fields.results.size();
        scanMs += millisecondsSince(started);
        scanCpuMs += cpuMillisecondsSince(cpuStarted);
        // The floor has its own clocks and follows each scan directly, so both meet much the same
        // machine load while the benchmark reports the scan alone.
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        const std::clock_t floorCpuStarted = std::clock();
        benchmark::DoNotOptimize(bench::readFilesOnce(f.files));
        floorMs += millisecondsSince(floorStarted);
        floorCpuMs += cpuMillisecondsSince(floorCpuStarted);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["lines"] = double(lines);
    state.counters["floor_ms"] = floorMs / n;
    state.counters["x_floor"] = scanMs / floorMs;
    state.counters["x_floor_cpu"] = scanCpuMs / floorCpuMs;
}
// Real time is used because the default goes by the main thread's processor time, which would miss
// waiting for the disk and work on other threads.
BENCHMARK(BM_SetHexCodeScan)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
