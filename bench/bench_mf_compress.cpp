// Compressing a Music Finder table of 64,000 records, a tenth of them
// duplicates, against its floor measured in the same run on the same table:
// the engine packing the file and one pass editing every record. The ratio is
// reported as a counter.

#include "foundation/event_pump.h"
#include "foundation/settings.h"
#include "musicfinder/compress.h"
#include "musicfinder/music_finder_table.h"
#include "platform/dbf/table.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>

#include <unistd.h>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCompressRecords = 64000;
constexpr int kDuplicateEvery = 10;

double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Processor time of the process, which a machine busy with other work
// disturbs less than the wall clock.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct QuietPump : foundation::EventPump {
    void runPending() override {}
};

struct QuietProgress : musicfinder::CompressView {
    void startCompressProgress(int) override {}
    void showCompressProgress(int) override {}
};

// The source table, written once per process; every run works on a copy.
struct CompressSource {
    CompressSource()
    {
        settings.setup.musicFinderFolder = dir.filePath(QStringLiteral("work"));
        QDir().mkpath(settings.setup.musicFinderFolder);
        musicfinder::MusicFinderTable table(settings);
        table.create();
        table.open(musicfinder::MusicFinderTable::Access::Exclusive);
        platform::dbf::Table& t = table.table();
        t.beginBulkAppend();
        const char* models[] = {"Tyros5", "Genos", "SX900", "T4", "PSRS975"};
        const char* styles[] = {"ModCntryPop", "8BeatBallad", "Swing", "Bossa"};
        int original = 0;
        for (int n = 0; n < kCompressRecords; ++n) {
            // Every tenth record repeats the song before it as a live take
            // that names no sections: the compression deletes it.
            const bool duplicate = n % kDuplicateEvery == kDuplicateEvery - 1;
            const int song = duplicate ? original - 1 : original++;
            QByteArray title = "Song" + QByteArray::number(song * 7919 % 100003);
            if (song % 1000 == 0)
                title += " take";
            t.append();
            t.setValue(musicfinder::fieldTitle, duplicate ? title + "(live)" : title);
            t.setValue(musicfinder::fieldStyle, styles[song % 4]);
            t.setValue(musicfinder::fieldGroup, "Country");
            t.setValue(musicfinder::fieldTempo, QByteArray::number(60 + song % 140));
            t.setValue(musicfinder::fieldIntro, duplicate ? "Not_set" : "Intro_1");
            t.setValue(musicfinder::fieldMain, duplicate ? "Not_set" : "Main_B");
            t.setValue(musicfinder::fieldWorkstation, models[song % 5]);
            t.setValue(musicfinder::fieldManufacturer, "YamahaPreset");
            t.setValue(musicfinder::fieldInfo, song % 4 == 0 ? QByteArray("First line\n\rsecond line") : QByteArray());
            t.setValue(musicfinder::fieldNumber, QByteArray::number(n));
            t.post();
        }
        t.finishBulkAppend();
        table.close();
        source = dir.filePath(QStringLiteral("source.dbf"));
        QFile::rename(table.tablePath(), source);
    }

    // A fresh copy of the source as the folder's table.
    QString freshCopy() const
    {
        const QString path = QDir(settings.setup.musicFinderFolder).filePath(QStringLiteral("MfdV13.dbf"));
        QFile::remove(path);
        QFile::copy(source, path);
        return path;
    }

    QTemporaryDir dir;
    foundation::Settings settings;
    QString source;
};

void BM_CompressMusicFinder(benchmark::State& state)
{
    static const CompressSource g;
    musicfinder::MusicFinderTable finder(g.settings);
    QuietPump pump;
    QuietProgress progress;
    double floorWall = 0, floorColdWall = 0, compressWall = 0, floorCpu = 0, compressCpu = 0;
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = g.freshCopy();
        // The files written before are flushed first, so that neither side
        // pays for the other's write-back.
        ::sync();
        state.ResumeTiming();

        // The floor twice on fresh copies: the first run pays for touching
        // new memory, which the second finds ready, as the compression
        // after it does.
        double floorRun = 0, floorRunCpu = 0;
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                state.PauseTiming();
                g.freshCopy();
                ::sync();
                state.ResumeTiming();
            }
            const auto start = Clock::now();
            const double cpu = cpuSeconds();
            platform::dbf::Table t(path);
            t.open(platform::dbf::OpenMode::Exclusive);
            t.pack();
            t.beginBulkChange();
            for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
                t.setRecNo(rec);
                t.edit();
                t.setValue(musicfinder::fieldNumber, QByteArray::number(rec - 1));
                t.post();
            }
            t.finishBulkAppend();
            t.close();
            floorRun = secondsSince(start);
            floorRunCpu = cpuSeconds() - cpu;
            if (pass == 0)
                floorColdWall += floorRun;
        }
        floorWall += floorRun;
        floorCpu += floorRunCpu;

        state.PauseTiming();
        g.freshCopy();
        finder.open();
        ::sync();
        state.ResumeTiming();

        const auto start = Clock::now();
        const double cpu = cpuSeconds();
        const musicfinder::CompressResult result = musicfinder::CompressMusicFinder(finder, false, pump, progress);
        compressWall += secondsSince(start);
        compressCpu += cpuSeconds() - cpu;
        deleted = result.duplicatesDeleted;
        if (!result.failure.isEmpty())
            state.SkipWithError(qPrintable(result.failure.p2));
        finder.close();
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorWall * 1000 / n;
    state.counters["floor_first_ms"] = floorColdWall * 1000 / n;
    state.counters["compress_ms"] = compressWall * 1000 / n;
    state.counters["ratio"] = compressWall / floorWall;
    state.counters["cpu_ratio"] = compressCpu / floorCpu;
    state.counters["deleted"] = deleted;
}

} // namespace

BENCHMARK(BM_CompressMusicFinder)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();
