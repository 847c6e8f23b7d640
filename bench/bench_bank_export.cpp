// A contents export ("MIDI-Song_A") over 5,000 generated banks in 50 folders,
// against its floor of analysing the same banks alone, measured in the same
// run; the ratio is reported as a counter.

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "musicfinder/bank_export.h"
#include "platform/dbf/table.h"
#include "platform/paths/whole_file.h"
#include "songdb/song_tables.h"

#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    // The steady clock does not jump when the system time is set, so differences cannot turn
    // negative.
    return std::chrono::duration<double>(Clock::now() - from).count();
}

QByteArray makeBank(int n)
{
    test::BankBuilder bank = test::BankBuilder::tyros();
    // All eight memories of a bank name the same song file; just the second number in the memory
    // name differs.
    for (int m = 1; m <= 8; ++m)
        bank.memory({test::bankNameItem("Song " + QByteArray::number(n) + " " + QByteArray::number(m)),
                     test::bankTextItem(5, "D:/MIDI/Song" + QByteArray::number(n % 700) + ".mid"),
                     test::bankItem(7, QByteArray::fromHex("ffff011000003031020800010000000000")),
                     test::bankItem(28, QByteArray::fromHex("0000000000"))});
    return bank.build();
}

void BM_ContentsExport(benchmark::State& state)
{
    // The folder and its contents are removed when dir is destroyed. The table is declared later
    // and is therefore destroyed before it.
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath(QStringLiteral("Bank"));
    test::SongTableBuilder songs;
    for (int n = 0; n < 5000; ++n)
        songs.bank("F" + QByteArray::number(n / 100), "Bank" + QByteArray::number(n) + ".RGT");
    songs.write(dir.path());
    for (const test::SongBank& b : songs.banks())
        test::writeFileBytes(songdb::joinPath(bankFolder, QString::fromUtf8(b.subDir), QString::fromUtf8(b.file)),
                             makeBank(b.file.mid(4).toInt()));
    platform::dbf::Table regsi(dir.filePath(QStringLiteral("regsi.dbf")));
    regsi.open();
    // Static, so the catalogues are built once per process and outside the measured passes.
    static const bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer(catalogues);

    double floorSum = 0, exportSum = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        // first() returns to the start of the table on every pass, because the pass before has
        // left it at the end.
        for (bool more = regsi.first(); more && !regsi.eof(); more = regsi.next()) {
            const QString path = songdb::joinPath(bankFolder, songdb::fieldText(regsi.value("SUBDIR")),
                                                  songdb::fieldText(regsi.value("BANK")));
            // The result is otherwise unused; this keeps the compiler from discarding the work.
            benchmark::DoNotOptimize(analyzer.AnalyzeBankFile(path, 0, {}));
        }
        floorSum += seconds(start);

        start = Clock::now();
        // The export reads through the same analyzer as the floor, so the ratio shows what the
        // walk, the line handling and the file add.
        musicfinder::AnalyzerBankReader reader(analyzer, {});
        musicfinder::ContentsExportSettings settings;
        settings.bankFolder = bankFolder;
        settings.kind = QStringLiteral("MIDI-Song_A");
        const musicfinder::ContentsWalk walk = musicfinder::walkBanks(regsi, reader, settings, {});
        platform::writeWholeFile(dir.filePath(QStringLiteral("MIDI-Song_A-Export.csv")),
                                 musicfinder::fileBytes(musicfinder::distinctLines(walk.lines).fileLines));
        // The measured span includes removing duplicate lines and writing the CSV file, not just
        // the walk.
        exportSum += seconds(start);
    }
    // The sums are in seconds over all passes: 10 seconds over 5 passes become 2000 ms. The ratio
    // needs no such division, as both sums cover the same passes.
    state.counters["floor_ms"] = floorSum * 1000 / double(state.iterations());
    state.counters["export_ms"] = exportSum * 1000 / double(state.iterations());
    state.counters["ratio"] = exportSum / floorSum;
}

} // namespace

// The benchmark's own time covers floor and export together, since the timer is not paused; the
// counters give them apart.
BENCHMARK(BM_ContentsExport)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
