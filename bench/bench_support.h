// What several benchmarks share: a folder of generated banks on disk, the
// floor of reading those bytes once, and wall and processor clocks.

#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace brenkolt::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time as well as wall time: on a machine shared with other builds
// the wall clock also counts the time others had the processor.
inline double cpuMillisecondsSince(std::clock_t start)
{
    return 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
}

// One figure of every repetition, reported as its least, median and
// greatest value: on a shared machine a mean hides the one slow spell, and a
// ratio is only as good as its worst repetition.
class Spread {
public:
    void add(double value) { m_values.push_back(value); }

    void report(benchmark::State& state, const std::string& name) const
    {
        if (m_values.empty())
            return;
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        state.counters[name + "_min"] = sorted.front();
        state.counters[name + "_med"] = median;
        state.counters[name + "_max"] = sorted.back();
    }

private:
    std::vector<double> m_values;
};

// Wall and processor time of one pass.
struct PassTime {
    double ms = 0;
    double cpuMs = 0;
};

template <typename Pass>
PassTime timed(Pass&& pass)
{
    const auto started = Clock::now();
    const std::clock_t cpuStarted = std::clock();
    pass();
    return {millisecondsSince(started), cpuMillisecondsSince(cpuStarted)};
}

// A pass of the program against its floor, repetition by repetition: both
// times and their ratio, on the wall clock and in processor time.
class FloorSpreads {
public:
    void add(const PassTime& run, const PassTime& floor)
    {
        m_run.add(run.ms);
        m_floor.add(floor.ms);
        m_ratio.add(run.ms / floor.ms);
        m_runCpu.add(run.cpuMs);
        m_floorCpu.add(floor.cpuMs);
        m_ratioCpu.add(run.cpuMs / floor.cpuMs);
    }

    void report(benchmark::State& state, const std::string& run) const
    {
        m_run.report(state, run + "_ms");
        m_floor.report(state, "floor_ms");
        m_ratio.report(state, "x_floor");
        m_runCpu.report(state, run + "_cpu_ms");
        m_floorCpu.report(state, "floor_cpu_ms");
        m_ratioCpu.report(state, "x_floor_cpu");
    }

private:
    Spread m_run, m_floor, m_ratio, m_runCpu, m_floorCpu, m_ratioCpu;
};

// Banks "Song0000.RGT" … written once per process. With `perFolder` above 0
// they are spread over sub-folders "Folder00", "Folder01" … of that many
// banks, as a musician's bank tree is; otherwise they lie in `subFolder`.
struct BankFolder {
    BankFolder(int banks, const std::function<QByteArray(int)>& makeBank, int perFolder,
               const QString& subFolder = QString())
    {
        for (int i = 0; i < banks; ++i) {
            const QString folder = perFolder > 0
                ? dir.filePath(QStringLiteral("Folder%1").arg(i / perFolder, 2, 10, QLatin1Char('0')))
                : dir.filePath(subFolder);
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

// The floor of a scan: every file's bytes read once, on one thread.
inline qint64 readFilesOnce(const QStringList& files)
{
    qint64 total = 0;
    for (const QString& path : files) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

} // namespace brenkolt::bench
