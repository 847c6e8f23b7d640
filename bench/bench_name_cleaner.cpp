// The file-name cleaner: Check with all eleven rules over a full work list of
// 65,530 generated names against one pass that only splits each name, and a
// scan of 5,000 generated banks against reading their bytes once; both floors
// are measured in the same run.

#include "sync/name_cleaner.h"
#include "sync/name_rules.h"

#include "platform/clock/virtual_clock.h"
#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;
using brenkolt::test::bankNameItem;
using brenkolt::test::bankTextItem;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Names of the kinds the rules meet: blanks, brackets, umlauts, beat markers,
// icon numbers, leading digits and plain ones.
QList<QByteArray> makeNames()
{
    static const char* const shapes[] = {"%1 My_song (live) [Mix].RGT", "Song %1 +2.rgt", "\xC3\x9C" "ber %1 Br\xC3\xBC" "cken.mid",
                                         "Tom & Jerry! %1.rgt", "xxx %1.s823.Sty", "0234_You Love %1.rgt",
                                         "Plain%1.RGT", "Don't;you? %1.rgt"};
    QList<QByteArray> names;
    names.reserve(sync::kMaxCleanerEntries);
    for (int i = 0; i < sync::kMaxCleanerEntries; ++i)
        names.append("/banks/Folder" + QByteArray::number(i / 500) + '/'
                     + QString::fromUtf8(shapes[i % 8]).arg(i).toUtf8());
    return names;
}

void BM_CheckAllRules(benchmark::State& state)
{
    const QList<QByteArray> names = makeNames();
    sync::CheckSettings settings;
    settings.bankFolder = "/banks";
    for (int r = 0; r < sync::kNameRuleCount; ++r)
        settings.options.set(sync::NameRule(r));
    settings.options.replaceWhat = "Live";
    double checkMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const sync::CheckOutcome outcome = sync::runCheck(names, settings);
        benchmark::DoNotOptimize(outcome.listing.lines.size());
        checkMs += millisecondsSince(started);
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        qsizetype total = 0;
        for (const QByteArray& name : names)
            total += sync::SplitNameParts(name).base.size();
        benchmark::DoNotOptimize(total);
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = checkMs / floorMs;
}
BENCHMARK(BM_CheckAllRules)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

constexpr int kBanks = 5000;

struct Banks {
    Banks()
    {
        const QByteArray name = bankNameItem("Reg");
        for (int i = 0; i < kBanks; ++i) {
            const QString folder = dir.filePath(QStringLiteral("Bank/Folder%1").arg(i / 100, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            test::BankBuilder bank;
            for (int m = 1; m <= 8; ++m)
                bank.memory({name, bankTextItem(100, m == 3 && i % 10 == 0 ? "E:/S/Song@3.S835.mid" : "E:/A/Song.mid")});
            const QString path = folder + QStringLiteral("/Song %1 (live).RGT").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(bank.build());
            files << path;
        }
        QDir().mkpath(dir.filePath(QStringLiteral("Db")));
    }
    QTemporaryDir dir;
    QStringList files;
};

class NoView : public sync::CleanerJobView {
public:
    void scanStarted() override {}
    void entriesShown(const QStringList&) override {}
    void bankSetAside(const QString&) override {}
};

void BM_ScanBanks(benchmark::State& state)
{
    static Banks banks;
    platform::VirtualClock clock; // the scan's one-second pause passes at once
    sync::ScanRequest request;
    request.bankFolder = banks.dir.filePath(QStringLiteral("Bank"));
    request.dbFolder = banks.dir.filePath(QStringLiteral("Db"));
    request.scanText = request.bankFolder + QStringLiteral("/*.*");
    NoView view;
    double scanMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        sync::NameCleaner cleaner(clock);
        benchmark::DoNotOptimize(cleaner.scan(request, view).skipped);
        cleaner.closeJob();
        scanMs += millisecondsSince(started);
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        qint64 total = 0;
        for (const QString& path : banks.files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = scanMs / floorMs;
}
BENCHMARK(BM_ScanBanks)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
