// The Sync window's category run over an unchanged tree: 5,000 banks in 50
// folders and 1,000 MIDI files, compared byte by byte, against reading both
// trees once in the same run. The resident memory before and after the
// repetitions shows whether a re-sync holds more than one pair of files.

#include "sync/sync_category.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <string>

using namespace brenkolt;

namespace {

using BenchClock = std::chrono::steady_clock;

double msSince(BenchClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// Reads the resident memory from the VmRSS line of the Linux status file. The number starts after
// the six characters of "VmRSS:"; stol skips the blanks before it and stops at the unit. Where the
// file or the line is missing the answer is 0.
long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

constexpr int kBenchBanks = 5000;
constexpr int kBenchMidis = 1000;

// Pseudo-random bytes that depend on the seed and size alone, so both trees get identical files
// without one being copied from the other.
QByteArray fileBytes(int seed, int size)
{
    QByteArray bytes(size, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1u;
    for (char& c : bytes) {
        // The unsigned arithmetic wraps at 32 bits by design. The top byte is taken because the
        // low bits of such a generator repeat after very few steps.
        x = x * 1664525u + 1013904223u;
        c = char(x >> 24);
    }
    return bytes;
}

void writeTree(const QString& root)
{
    for (int i = 0; i < kBenchBanks; ++i) {
        // A hundred banks to a folder: bank 0 lies in Folder00, bank 4,999 in Folder49.
        const QString folder = root + QStringLiteral("/Bank/Folder%1").arg(i / 100, 2, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/Song %1.RGT").arg(i, 4, 10, QLatin1Char('0')));
        // Sizes run from 4,000 to 5,999 bytes, so banks are not all of one length.
        if (f.open(QIODevice::WriteOnly))
            f.write(fileBytes(i, 4000 + i % 2000));
    }
    for (int i = 0; i < kBenchMidis; ++i) {
        const QString folder = root + QStringLiteral("/Midi/Style%1").arg(i / 100);
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/Tune %1.mid").arg(i, 4, 10, QLatin1Char('0')));
        // The seeds start at 100,000, clear of the banks' 0 to 4,999. With 1,000 files the sizes
        // run from 20,000 to 20,999 bytes.
        if (f.open(QIODevice::WriteOnly))
            f.write(fileBytes(100000 + i, 20000 + i % 5000));
    }
}

// Two equal trees in one temporary folder, which is deleted with the object.
struct Trees {
    Trees()
    {
        writeTree(dir.filePath(QStringLiteral("computer")));
        writeTree(dir.filePath(QStringLiteral("stick")));
    }
    // The path ends in a slash, as in ".../stick/Bank/", and is handed to the runner in that form.
    QString path(const char* side, const char* category) const
    {
        return dir.filePath(QLatin1String(side)) + QLatin1Char('/') + QLatin1String(category) + QLatin1Char('/');
    }
    QTemporaryDir dir;
};

// Answers yes to any question and shows nothing, so a run neither waits for a user nor spends time
// on a display.
class QuietSyncView : public sync::SyncRunView {
public:
    void appendLog(const QString&) override {}
    void showProgress(int, int) override {}
    void processPendingEvents() override {}
    void setStartEnabled(bool) override {}
    void lockForRun() override {}
    void unlockAfterRun() override {}
    bool ask(const foundation::UserMessage&) override { return true; }
    void tell(const foundation::UserMessage&) override {}
    void beep() override {}
    void markFolderInvalid(int) override {}
    void showMarkerState(const QString&) override {}
    void showFolderLabels(const QString&, const QString&) override {}
    void clearLog() override {}
};

class IdlePump : public foundation::EventPump {
public:
    void runPending() override {}
};

// Both trees listed and every file read once: what any comparison must do.
qint64 readBothTreesOnce(const Trees& trees)
{
    qint64 total = 0;
    // Walks the whole of both sides, banks and MIDI files together, which are the same files the
    // two category runs cover.
    for (const char* side : {"computer", "stick"}) {
        QDirIterator it(trees.dir.filePath(QLatin1String(side)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                total += f.readAll().size();
        }
    }
    return total;
}

void BM_ResyncUnchangedTree(benchmark::State& state)
{
    // Static, so the 12,000 files are written once per process, before the timed loop starts.
    static Trees trees;
    QuietSyncView view;
    IdlePump pump;
    sync::SyncOptions options;
    options.withoutAsking = true;
    options.direction = sync::SyncDirection::SourceComputer;
    options.workstationBankDir = trees.path("stick", "Bank");
    options.computerBankDir = trees.path("computer", "Bank");
    options.filterText = QStringLiteral("SubDir=\"*\"");
    double syncMs = 0, floorMs = 0;
    long rssBefore = 0;
    bool first = true;
    for (auto _ : state) {
        // State and runner are made anew for each pass, so an abort or a count from one pass can't
        // reach the next.
        sync::SyncState syncState;
        sync::SyncCategoryRunner runner(view, pump, options, syncState);
        const auto started = BenchClock::now();
        runner.SyncCategory(trees.path("computer", "Bank"), trees.path("stick", "Bank"), QLatin1Char('B'));
        runner.SyncCategory(trees.path("computer", "Midi"), trees.path("stick", "Midi"), QLatin1Char('M'));
        syncMs += msSince(started);
        if (syncState.aborted)
            state.SkipWithError("the category stopped");
        state.PauseTiming();
        // Taken after the first sync, so what the program sets up once is not counted as growth.
        // What is left is the growth over the later syncs and the floor's reads.
        if (first) {
            rssBefore = residentKb();
            first = false;
        }
        // The floor runs with the benchmark's clock stopped and is timed by its own, so the
        // reported time is that of the sync alone.
        const auto floorStarted = BenchClock::now();
        benchmark::DoNotOptimize(readBothTreesOnce(trees));
        floorMs += msSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = syncMs / floorMs;
    // May be negative if memory was given back to the system in the meantime.
    state.counters["rss_growth_kb"] = double(residentKb() - rssBefore);
}
// Judged by wall time, since a good part of the work is waiting for files, which processor time
// leaves out.
BENCHMARK(BM_ResyncUnchangedTree)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
