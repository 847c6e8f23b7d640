// How long the content tool's scan for every group takes over 2,000 banks of
// 8 memories, against its floor: reading those banks' bytes once on one
// thread, measured in the same run.

#include "bank/content_engine.h"
#include "bank/content_log.h"

#include "bench/bench_support.h"
#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <memory>

using namespace brenkolt;
using brenkolt::test::bankItem;
using brenkolt::test::bankNameItem;
using brenkolt::test::bankTextItem;

namespace {

using bench::Clock;
using bench::cpuMillisecondsSince;
using bench::millisecondsSince;

// Size of the generated folder. The scan and its floor both go through the same f.files list, so
// changing this moves both and leaves the ratio comparable.
constexpr int kBanks = 2000;

// 8 memories of about 2.5 KB: voices, style, songs, pads, effects, tempo,
// live controls, so that a scan meets many groups in every memory.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 172);
    for (int m = 1; m <= 8; ++m) {
        // Bank and memory number both go into the name, so no two memories in the folder share
        // one: bank 3 gives "Song 3 memory 1" to "Song 3 memory 8".
        QByteArray items = bankNameItem("Song " + QByteArray::number(n) + " memory " + QByteArray::number(m));
        for (quint8 id : {7, 8})
            items += bankItem(id, QByteArray(24, char(id)));
        items += bankTextItem(9, "Style " + QByteArray::number(m));
        for (quint8 id : {10, 11, 13, 15, 17, 19, 21, 23, 25, 30, 31, 32, 33, 34})
            items += bankItem(id, QByteArray(60, char(id)));
        // Four of the eight memories get this item, and neighbouring banks alternate: bank 0 has
        // it in memories 1, 3, 5 and 7, bank 1 in 2, 4, 6 and 8.
        if ((n + m) % 2)
            items += bankTextItem(36, "PAD" + QByteArray::number(m) + ".PAD");
        items += bankItem(41, QByteArray::fromHex("0078"));
        items += bankTextItem(57, "LYRICS.TXT");
        for (quint8 id = 60; id <= 62; ++id)
            items += bankItem(id, QByteArray(60, char(id)));
        items += bankTextItem(100, m % 2 ? "D:/AUDIO/TAKE.WAV" : "D:/MIDI/SONG.MID");
        items += bankItem(102, QByteArray(8, '\x01'));
        for (quint8 id = 103; id <= 120; ++id)
            items += bankItem(id, QByteArray(40, char(id)));
        items += bankTextItem(219, "SETTING");
        bank.memory(items);
    }
    return bank.build();
}

bench::BankFolder& folder()
{
    // Built on the first call and kept until the program ends. BM_ContentScan fetches it before
    // its loop, so generating the banks is not timed.
    static bench::BankFolder f(kBanks, makeBank, 100);
    return f;
}

void BM_ContentScan(benchmark::State& state)
{
    bench::BankFolder& f = folder();
    double scanMs = 0, floorMs = 0, scanCpuMs = 0, floorCpuMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const std::clock_t cpuStarted = std::clock();
        // Engine and log are new in every pass, so groups found in one pass cannot shorten the
        // next. The log has to be open before beginRun receives it.
        bank::ContentEngine engine;
        bank::ContentLogFile log;
        if (!log.open(f.dir.filePath(QLatin1String(bank::kContentLogName))))
            state.SkipWithError("no log");
        engine.beginRun(bank::ContentRun::Scan, bank::ContentToolOptions{}, log);
        for (const QString& path : f.files)
            engine.ProcessBankFile(1, false, path);
        benchmark::DoNotOptimize(engine.foundGroups());
        // Closed before the clocks are read, so finishing the log counts as part of the scan.
        log.close();
        scanMs += millisecondsSince(started);
        scanCpuMs += cpuMillisecondsSince(cpuStarted);
        // The floor runs in the same iteration but with the library's timer stopped; only the
        // local sums see it.
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        const std::clock_t floorCpuStarted = std::clock();
        benchmark::DoNotOptimize(bench::readFilesOnce(f.files));
        floorMs += millisecondsSince(floorStarted);
        floorCpuMs += cpuMillisecondsSince(floorCpuStarted);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    // Both sums cover the same passes, so their ratio needs no division by n. With 500 ms of scans
    // and 100 ms of floors over 5 passes, floor_ms is 20 and x_floor is 5.
    state.counters["x_floor"] = scanMs / floorMs;
    // Where std::clock counts the processor time of all threads, as on POSIX, this ratio also
    // shows work that running in parallel hides from x_floor.
    state.counters["x_floor_cpu"] = scanCpuMs / floorCpuMs;
}
BENCHMARK(BM_ContentScan)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
