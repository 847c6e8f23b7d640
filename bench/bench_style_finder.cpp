// One style look-up by name that finds nothing, so that every step runs (a
// name ending in "3": as written, in capitals, as 2, as 1, without the digit,
// and the run search), on a generated catalogue of 1,788 rows, against one
// plain scan of the same rows comparing names, measured in the same run. The
// look-up makes at most six scans; the aim is to stay within 8 times the scan.

#include "bank/style_catalogue.h"
#include "musicfinder/style_finder.h"

#include <benchmark/benchmark.h>

using namespace brenkolt;

namespace {

constexpr int kRows = bank::StyleCatalogue::kRows;

// Runs of one to four names, every row on a few models, names of the length
// of the probe so that comparing them costs what it costs for real names.
const bank::StyleCatalogue& catalogue()
{
    static const bank::StyleCatalogue styles = [] {
        QByteArray data;
        int variant = 0;
        for (int row = 1; row <= kRows; ++row) {
            variant = (variant == 1 + row % 4) ? 1 : variant + 1;
            QByteArray groups;
            for (int column = 0; column < bank::StyleCatalogue::kGroupBytes; ++column) {
                const bool has = column == 0 || (row + column) % 5 == 0;
                groups += QByteArray::number(has && column < 22 ? 1 + (row + column) % 28 : 0);
                if (column + 1 < bank::StyleCatalogue::kGroupBytes)
                    groups += ' ';
            }
            data += QByteArray::number(row) + '\t' + QByteArray::number(variant) + '\t'
                    + QByteArray::number(row).rightJustified(5, '0') + '\t' + "GenStyle"
                    + QByteArray::number(row).rightJustified(4, '0') + "X\t" + groups + '\n';
        }
        return bank::StyleCatalogue::fromData(data);
    }();
    return styles;
}

const QString kProbe = QStringLiteral("NoSuchStyle03"); // never in the table

void BM_FindStyleForModelNothingFound(benchmark::State& state)
{
    const musicfinder::CatalogueStyleFinder finder(catalogue());
    for (auto _ : state) {
        const QString answer = finder.FindStyleForModel(kProbe, musicfinder::ModelCode(6));
        benchmark::DoNotOptimize(answer);
    }
    state.counters["scans_per_call"] = double(finder.scanCount()) / double(state.iterations());
}
BENCHMARK(BM_FindStyleForModelNothingFound)->Unit(benchmark::kMicrosecond);

// The floor: one pass over the rows comparing each name with the probe.
void BM_PlainNameScan(benchmark::State& state)
{
    const bank::StyleCatalogue& styles = catalogue();
    for (auto _ : state) {
        int found = 0;
        for (int n = 1; n <= kRows; ++n) {
            if (styles.row(n).name == kProbe) {
                found = n;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PlainNameScan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
