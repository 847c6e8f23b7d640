// How long "Convert registrations" takes to convert a folder of 1,000
// PSR-S910 banks of 8 memories to "Genos 2", against its floor: reading each
// bank once and writing it once into another folder through the same bank
// writer, measured in the same repetition. Each figure is reported as the
// least, median and greatest of the repetitions.

#include "bank/bank_writer.h"
#include "batch/convert_run.h"

#include "bench/bench_support.h"
#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


using namespace brenkolt;
using brenkolt::test::bankItem;
using brenkolt::test::bankNameItem;
using brenkolt::test::bankTextItem;

namespace {

constexpr int kConvertBanks = 1000;

// Memories as a PSR-S910 writes them: name, voices and style settings, a MIDI
// link with its volume, an audio link with its values, a pedal setting.
QByteArray makeS910Bank(int n)
{
    brenkolt::test::BankBuilder bank(12, 136);
    for (int m = 1; m <= 8; ++m) {
        QByteArray items = bankNameItem("Song " + QByteArray::number(n) + " M" + QByteArray::number(m));
        items += bankItem(2, QByteArray(10, '\x01'));
        items += bankItem(4, QByteArray(18, '\x40'));
        items += bankTextItem(5, "I:/SONG/Song" + QByteArray::number(n) + ".mid");
        items += bankItem(7, QByteArray(15, '\0'));
        items += bankItem(8, QByteArray(125, '\x02'));
        items += bankItem(10, QByteArray(12, '\x03'));
        for (quint8 id : {11, 13, 15, 17, 19, 21, 23})
            items += bankItem(id, QByteArray(id % 2 ? 42 : 11, char(id)));
        items += bankItem(42, QByteArray(3, '\x04'));
        items += bankTextItem(58, "I:/AUDIO/Take" + QByteArray::number(m) + ".wav");
        items += bankItem(71, QByteArray(10, '\x50'));
        bank.memory(items);
    }
    return bank.build();
}

bench::BankFolder& convertFolder()
{
    static bench::BankFolder f(kConvertBanks, makeS910Bank, 0, QStringLiteral("src"));
    return f;
}

// Each bank read once and written once.
int copyBanksOnce(const bench::BankFolder& f, const QString& target)
{
    int written = 0;
    for (const QString& path : f.files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bank::WriteBankBytes(target + QLatin1Char('/') + QFileInfo(path).fileName(), bytes, bytes.size())
            == bank::BankEdit::Written)
            ++written;
    }
    return written;
}

// The run as the window drives it, replacing the files of the run before.
class QuietConvertView : public batch::ConvertRunView {
public:
    void showBankList(const QStringList&) override {}
    void showProgress(int, int) override {}
    void showBankInProcess(const QString&) override {}
    void showSourceType(const QString&) override {}
    void processPendingEvents() override {}
    bool exitRequested() const override { return false; }
    bool ask(const foundation::UserMessage&) override { return true; }
    void tell(const foundation::UserMessage&) override { ++told; }
    void showPlainMessage(const QString&) override {}
    int told = 0;
};

void BM_ConvertRegistrations(benchmark::State& state)
{
    bench::BankFolder& f = convertFolder();
    QDir(f.dir.path()).mkpath(QStringLiteral("out"));
    QDir(f.dir.path()).mkpath(QStringLiteral("copy"));
    bench::FloorSpreads spreads;
    qsizetype written = 0;
    int told = 0;
    for (auto _ : state) {
        const bench::PassTime run = bench::timed([&] {
            batch::ConvertOptions options;
            options.sourceFolder = f.dir.filePath(QStringLiteral("src"));
            options.targetFolder = f.dir.filePath(QStringLiteral("out"));
            options.targetType = QStringLiteral("Genos 2");
            QuietConvertView view;
            written = batch::ConvertRegistrations(options, view).written.size();
            told = view.told;
        });
        state.PauseTiming();
        const bench::PassTime floor = bench::timed(
            [&] { benchmark::DoNotOptimize(copyBanksOnce(f, f.dir.filePath(QStringLiteral("copy")))); });
        state.ResumeTiming();
        spreads.add(run, floor);
    }
    state.counters["written"] = double(written);
    state.counters["messages"] = double(told);
    spreads.report(state, "run");
}
BENCHMARK(BM_ConvertRegistrations)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
