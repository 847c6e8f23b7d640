// The Music Finder exports over a generated MfdV13.dbf of 64,000 records: the
// backup CSV of every record and a *.mfd file of 2,500, each against its floor
// of one plain walk reading the same fields of the same rows, measured in the
// same run; the ratios are reported as counters.

#include "bank/style_catalogue.h"
#include "foundation/settings.h"
#include "musicfinder/mfd_file.h"
#include "musicfinder/music_finder_export.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/record_marks.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <ctime>
#include <initializer_list>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGeneratedRecords = 64000;

// steady_clock cannot be set back, so a difference stays valid even if the system time is adjusted
// during a run.
double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Processor time of the process: the exports end by syncing their file to
// the disk, which the wall clock counts and the processor does not.
double cpuSeconds()
{
    timespec t{};
    // This clock adds up the time of all threads of the process, so work done on a helper thread
    // counts as well.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Running totals in seconds over all iterations of one benchmark. report() divides them by the
// iteration count for the millisecond figures: 0.4 s over 20 iterations gives 0.4 * 1000 / 20 = 20
// ms.
struct Sums {
    double floorWall = 0, exportWall = 0, floorCpu = 0, exportCpu = 0;
    void report(benchmark::State& state) const
    {
        const double n = double(state.iterations());
        state.counters["floor_ms"] = floorWall * 1000 / n;
        state.counters["export_ms"] = exportWall * 1000 / n;
        // The ratios divide total by total. The iteration count would cancel out, and a single
        // slow pass weighs by its length instead of counting as a ratio of its own.
        state.counters["ratio"] = exportWall / floorWall;
        state.counters["cpu_ratio"] = exportCpu / floorCpu;
    }
};

// The table, filled once per process in one bulk write.
struct GeneratedFinder {
    GeneratedFinder()
    {
        // The table member is already constructed at this point, so the folder has to be in the
        // settings before create() and open() run.
        settings.setup.musicFinderFolder = dir.path();
        table.create();
        table.open(musicfinder::MusicFinderTable::Access::Exclusive);
        platform::dbf::Table& t = table.table();
        t.beginBulkAppend();
        const char* styleNames[] = {"ModCntryPop", "8BeatBallad", "Unknown Style"};
        const char* sections[] = {"Intro_1", "Main_B", "Fill-In-C", "Ending_2", "Not_set"};
        // The cycles of 3, 5 and 4 mix the field values without random numbers, so every run gets
        // the same table. Record 7 has style "8BeatBallad" (7 % 3 = 1), tempo 67, intro
        // "Fill-In-C" (7 % 5 = 2), main "Ending_2" and an empty info.
        for (int n = 0; n < kGeneratedRecords; ++n) {
            t.append();
            t.setValue(musicfinder::fieldTitle, "Generated song title " + QByteArray::number(n));
            t.setValue(musicfinder::fieldStyle, styleNames[n % 3]);
            t.setValue(musicfinder::fieldGroup, "Country");
            t.setValue(musicfinder::fieldTempo, QByteArray::number(60 + n % 140));
            t.setValue(musicfinder::fieldIntro, sections[n % 5]);
            // One step ahead of the intro, so the two fields of a record differ in every case.
            t.setValue(musicfinder::fieldMain, sections[(n + 1) % 5]);
            t.setValue(musicfinder::fieldWorkstation, "Tyros1");
            t.setValue(musicfinder::fieldManufacturer, "Yamaha");
            // Every fourth record, 16,000 in all, has an info text with a line break and a '#'
            // inside; the others leave the field empty.
            t.setValue(musicfinder::fieldInfo, n % 4 == 0 ? QByteArray("First line\n\rsecond # line") : QByteArray());
            t.setValue(musicfinder::fieldNumber, QByteArray::number(n));
            t.post();
        }
        t.finishBulkAppend();
        // Reopened without the exclusive access that the filling used; both benchmarks read the
        // table in this state.
        table.close();
        table.open();
    }

    // The order matters: the table is built from the settings, and on destruction it goes before
    // the directory that holds its file.
    QTemporaryDir dir;
    foundation::Settings settings;
    musicfinder::MusicFinderTable table{settings};
};

// Built on the first call and shared by both benchmarks. Each calls it ahead of its loop, so
// filling the table is not part of any measured time.
GeneratedFinder& generated()
{
    static GeneratedFinder finder;
    return finder;
}

// One plain walk of the rows, copying the fields into a buffer as a writer
// would before it formats them.
qsizetype plainWalk(const platform::dbf::Table& t, int rows, std::initializer_list<int> fields)
{
    QByteArray buffer;
    qsizetype total = 0;
    for (int row = 0; row < rows; ++row) {
        // Rows are positions in the table's current order, while the fields are read by record
        // number, so each row is translated first.
        const int recNo = t.recNoAt(row);
        buffer.clear();
        for (int f : fields)
            buffer += t.recordView(recNo, f);
        total += buffer.size();
    }
    // The total gives the copying a result that callers can hand to DoNotOptimize; otherwise the
    // compiler might drop the work.
    return total;
}

void BM_BackupCsvExport(benchmark::State& state)
{
    GeneratedFinder& g = generated();
    const platform::dbf::Table& t = g.table.table();
    const musicfinder::RowMarks marks;
    musicfinder::MusicFinderExportState choice;
    choice.requested = true;
    const QString path = g.dir.filePath(QStringLiteral("backup.csv"));
    Sums sums;
    for (auto _ : state) {
        // Floor and export alternate within each iteration, so a slow phase of the machine tends
        // to hit both and disturbs the ratio less.
        auto start = Clock::now();
        double cpu = cpuSeconds();
        benchmark::DoNotOptimize(plainWalk(t, t.recordCount(),
                                           {musicfinder::fieldTitle, musicfinder::fieldStyle, musicfinder::fieldTempo,
                                            musicfinder::fieldGroup, musicfinder::fieldIntro, musicfinder::fieldMain,
                                            musicfinder::fieldWorkstation, musicfinder::fieldManufacturer,
                                            musicfinder::fieldInfo}));
        sums.floorWall += secondsSince(start);
        sums.floorCpu += cpuSeconds() - cpu;

        start = Clock::now();
        cpu = cpuSeconds();
        // The path is the same in each iteration, so from the second one on the export meets the
        // file of the pass before.
        benchmark::DoNotOptimize(musicfinder::writeMusicFinderText(t, marks, choice, path).written);
        sums.exportWall += secondsSince(start);
        sums.exportCpu += cpuSeconds() - cpu;
    }
    sums.report(state);
}

void BM_MfdFileExport(benchmark::State& state)
{
    GeneratedFinder& g = generated();
    const platform::dbf::Table& t = g.table.table();
    // Static, so the catalogue is built once per process and outlives the style finder constructed
    // from it.
    static const bank::StyleCatalogue catalogue = bank::StyleCatalogue::builtIn();
    const musicfinder::CatalogueStyleFinder styles(catalogue);
    const musicfinder::RowMarks marks;
    const QString path = g.dir.filePath(QStringLiteral("songs.mfd"));
    // Two of three generated rows have a style on Tyros 1: 2,500 records take
    // 3,750 rows.
    const int rowsWalked = musicfinder::kMfdRecordLimit * 3 / 2;
    Sums sums;
    for (auto _ : state) {
        auto start = Clock::now();
        double cpu = cpuSeconds();
        benchmark::DoNotOptimize(plainWalk(t, rowsWalked,
                                           {musicfinder::fieldTitle, musicfinder::fieldStyle, musicfinder::fieldTempo,
                                            musicfinder::fieldIntro, musicfinder::fieldMain}));
        sums.floorWall += secondsSince(start);
        sums.floorCpu += cpuSeconds() - cpu;

        start = Clock::now();
        cpu = cpuSeconds();
        const musicfinder::MfdWriteOutcome outcome = musicfinder::WriteMfdFile(t, marks, styles, 0, path);
        sums.exportWall += secondsSince(start);
        sums.exportCpu += cpuSeconds() - cpu;
        // The floor walks a fixed 3,750 rows. If the export stopped at another record count, the
        // two sides would no longer cover the same rows and the ratio would mean nothing.
        if (outcome.records != musicfinder::kMfdRecordLimit)
            state.SkipWithError("the *.mfd file did not reach 2,500 records");
    }
    sums.report(state);
}

} // namespace

// The time column of the library covers floor and export together, because the loop does not pause
// its timer. The separate figures are in the counters.
BENCHMARK(BM_BackupCsvExport)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MfdFileExport)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK_MAIN();
