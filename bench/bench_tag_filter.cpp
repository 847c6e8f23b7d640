// How long five tag clauses take on a song table of 50,000 rows, against a
// scan of every row in the same run. The aim is under 50 ms, as for the
// grid's typed filter.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/song_filter.h"
#include "songdb/song_tables.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

constexpr int kRows = 50000;

// The folder is declared before the table, so on destruction the table goes first and its file is
// deleted after that.
struct TagTable {
    QTemporaryDir dir;
    std::unique_ptr<Table> regs;

    TagTable()
    {
        const QString path = dir.filePath(QStringLiteral("regs.dbf"));
        Table::createTable(path, songdb::regsFields(), nullptr);
        Table build(path);
        build.open(OpenMode::Exclusive);
        for (int i = 1; i <= kRows; ++i) {
            // One bank row followed by ten memory rows: rows 1, 12, 23 and so on are banks, 4,546
            // of the 50,000.
            const bool bankRow = (i - 1) % 11 == 0;
            build.append();
            build.setValue("REG", bankRow ? "BF" : " MT");
            build.setValue("BANK", "Song" + QByteArray::number(i) + ".S917.RGT");
            build.setValue("BANKEXT", "Song" + QByteArray::number(i) + ".S917.RGT");
            build.setValue("SUBDIR", "Pop");
            build.setValue("SUBDIREXT", "Pop");
            build.setValue("SNR", QByteArray::number(i));
            // Five tags out of forty on every bank row.
            QByteArray gen1 = ";";
            // Steps of 7 modulo 40 give five different tags. Row 1 gets ";1;8;15;22;29;", the very
            // tags the benchmark asks for; among the bank rows this set comes back every 440 rows,
            // so 114 rows carry all five.
            for (int t = 0; t < 5; ++t)
                gen1 += QByteArray::number((i + t * 7) % 40) + ';';
            build.setValue("GEN1", bankRow ? gen1 : QByteArray(";;;;;;"));
            build.post();
        }
        // The exclusive handle is closed before the same file is opened again for the benchmarks.
        build.close();
        regs = std::make_unique<Table>(path);
        regs->open();
    }
};

TagTable& table()
{
    // Shared by both benchmarks and built on the first call, which comes before the timed loop in
    // either of them.
    static TagTable t;
    return t;
}

void BM_FiveTagClauses(benchmark::State& state)
{
    Table& regs = *table().regs;
    songdb::SongFilter filter;
    filter.SubDirCondition = "SubDirExt=\"*\"";
    const QByteArray text = filter.applyTags({1, 8, 15, 22, 29}, true);
    int shown = 0;
    for (auto _ : state) {
        regs.setFilterText(text);
        regs.setFiltered(true);
        shown = regs.recordCount();
        benchmark::DoNotOptimize(shown);
        // Switched off again within the pass, so the next one has to apply the filter afresh.
        regs.setFiltered(false);
    }
    state.counters["rows_shown"] = shown;
}
BENCHMARK(BM_FiveTagClauses)->Unit(benchmark::kMillisecond);

void BM_UnfilteredScan(benchmark::State& state)
{
    Table& regs = *table().regs;
    // The table is shared with the filter benchmark, so the scan makes sure that no filter is left
    // on.
    regs.setFiltered(false);
    const int gen1 = regs.fieldIndex("GEN1");
    for (auto _ : state) {
        qsizetype bytes = 0;
        // Record numbers start at 1 and run up to and including the physical count.
        for (int rec = 1; rec <= regs.physicalRecordCount(); ++rec)
            bytes += regs.recordView(rec, gen1).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_UnfilteredScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
