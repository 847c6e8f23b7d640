// How long the content tool's scan for every group takes over 2,000 banks of
// 8 memories, against its floor: reading those banks' bytes once on one
// thread, measured in the same run.

#include "bank/content_engine.h"
#include "bank/content_log.h"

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

constexpr int kBanks = 2000;

// 8 memories of about 2.5 KB: voices, style, songs, pads, effects, tempo,
// live controls, so that a scan meets many groups in every memory.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 172);
    for (int m = 1; m <= 8; ++m) {
        QByteArray items = bankNameItem("Song " + QByteArray::number(n) + " memory " + QByteArray::number(m));
        for (quint8 id : {7, 8})
            items += bankItem(id, QByteArray(24, char(id)));
        items += bankTextItem(9, "Style " + QByteArray::number(m));
        for (quint8 id : {10, 11, 13, 15, 17, 19, 21, 23, 25, 30, 31, 32, 33, 34})
            items += bankItem(id, QByteArray(60, char(id)));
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

struct Folder {
    Folder()
    {
        for (int i = 0; i < kBanks; ++i) {
            const QString folder = dir.filePath(QStringLiteral("Folder%1").arg(i / 100, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            const QString path = folder + QStringLiteral("/Song%1.RGT").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(makeBank(i));
            files << path;
        }
    }
    QTemporaryDir dir;
    QStringList files;
};

Folder& folder()
{
    static Folder f;
    return f;
}

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time as well as wall time: on a machine shared with other builds
// the wall clock also counts the time others had the processor.
double cpuMillisecondsSince(std::clock_t start)
{
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// The floor: every bank file's bytes read once, on one thread.
qint64 readBanksOnce(const Folder& f)
{
    qint64 total = 0;
    for (const QString& path : f.files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

void BM_ContentScan(benchmark::State& state)
{
    Folder& f = folder();
    double scanMs = 0, floorMs = 0, scanCpuMs = 0, floorCpuMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const std::clock_t cpuStarted = std::clock();
        bank::ContentEngine engine;
        bank::ContentLogFile log;
        if (!log.open(f.dir.filePath(QLatin1String(bank::kContentLogName))))
            state.SkipWithError("no log");
        engine.beginRun(bank::ContentRun::Scan, bank::ContentToolOptions{}, log);
        for (const QString& path : f.files)
            engine.ProcessBankFile(1, false, path);
        benchmark::DoNotOptimize(engine.foundGroups());
        log.close();
        scanMs += millisecondsSince(started);
        scanCpuMs += cpuMillisecondsSince(cpuStarted);
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        const std::clock_t floorCpuStarted = std::clock();
        benchmark::DoNotOptimize(readBanksOnce(f));
        floorMs += millisecondsSince(floorStarted);
        floorCpuMs += cpuMillisecondsSince(floorCpuStarted);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    state.counters["x_floor"] = scanMs / floorMs;
    state.counters["x_floor_cpu"] = scanCpuMs / floorCpuMs;
}
BENCHMARK(BM_ContentScan)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
