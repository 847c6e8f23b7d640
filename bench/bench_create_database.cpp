// How long Create Database takes over 5,000 banks of 8 to 10 memories in 50
// folders, and over 50,000 in 500 (without the restart), against its floor:
// reading those banks' bytes once on one thread, measured in the same run.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_database.h"
#include "songdb/create_database_ui.h"

#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <memory>

using namespace brenkolt;
using namespace brenkolt::songdb;

namespace {

// A hundred banks per folder, as in the smaller tree.
constexpr int kBanksPerFolder = 100;

// An old-format bank of 8 to 10 memories of about 3 KB each.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 217);
    // Bank 0 gets 8 memories, bank 1 gets 9, bank 2 gets 10, and bank 3 starts again at 8.
    const int memories = 8 + n % 3;
    for (int m = 1; m <= memories; ++m) {
        QByteArray items = brenkolt::test::bankNameItem("Song " + QByteArray::number(n) + " part " + QByteArray::number(m));
        // Twelve items of 240 bytes are 2,880 bytes of content, which makes up nearly all of a
        // memory's size.
        for (int i = 0; i < 12; ++i)
            items += brenkolt::test::bankItem(quint8(0x20 + i), QByteArray(240, char('a' + i)));
        bank.memory(items);
    }
    return bank.build();
}

// Answers every question at once and draws nothing, so the measured time holds no dialog or
// repaint. A yes/no question gets "no" and the request for a default bank gets an empty string.
class QuietUi : public CreateDatabaseUi {
public:
    bool askYesNo(const foundation::UserMessage&) override { return false; }
    void show(const foundation::UserMessage&) override {}
    void showWarningNote(const QString&) override {}
    QString chooseDefaultBankSource(const QString&) override { return {}; }
    void setStepLabel(const QString&) override {}
    void setCurrentText(const QString&) override {}
    void setProgressVisible(bool) override {}
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void setBusyCursor(bool) override {}
    void addLimitLine(const QString&) override {}
    void beep() override {}
};

// Stands in for the main program. Its calls do nothing, and CreateBankFromDefault reports that no
// bank was made.
class NoHost : public CreateDatabaseHost {
public:
    void setLongJobRunning(bool) override {}
    void clearFilterAndTags() override {}
    void prepareMainWindow(const CreateDatabaseFlags&) override {}
    void unlockMainWindow(const CreateDatabaseFlags&) override {}
    void reloadSettings() override {}
    void writeSettings() override {}
    void releaseSongTables() override {}
    bool CreateBankFromDefault(const QString&) override { return false; }
    void SaveTagList(const QStringList&) override {}
    void runExit() override {}
};

// Offers no playlist names and a null listen table, so the build is measured without playlist
// content.
class NoPlaylists : public PlaylistCheckAccess {
public:
    QStringList FillPlaylistNames() override { return {}; }
    platform::dbf::Table* BuildListenTable(const QString&) override { return nullptr; }
    void ExportPlaylistToTsv(const QString&, platform::dbf::Table&) override {}
    void closeListenTable() override {}
};

// A complete folder tree in a temporary directory, with the settings that point into it. The tree
// exists as long as the Device does, because QTemporaryDir removes it when destroyed.
struct Device {
    explicit Device(int banks)
    {
        for (const char* f : {"Db", "Bank", "PDF", "Doc", "InfoFile"})
            QDir().mkpath(dir.filePath(QLatin1String(f)));
        // 5,000 banks give 50 folders and 50,000 give 500. The number of banks must be at least
        // kBanksPerFolder, because the loop takes i modulo this value.
        const int folders = banks / kBanksPerFolder;
        for (int i = 0; i < banks; ++i) {
            // Banks are dealt out in turn, not folder by folder. With 50 folders, bank 57 becomes
            // Folder007/Song00057.S917.RGT, next to banks 7 and 107.
            const QString folder = dir.filePath(QStringLiteral("Bank/Folder%1").arg(i % folders, 3, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            QFile f(folder + QStringLiteral("/Song%1.S917.RGT").arg(i, 5, 10, QLatin1Char('0')));
            if (f.open(QIODevice::WriteOnly))
                f.write(makeBank(i));
        }
        // This lies under the Home folder that BM_CreateDatabase passes on, and outside Bank, so
        // the floor does not read it.
        QDir().mkpath(dir.filePath(QStringLiteral("Home/WorkSt/DefaultBank")));
        QFile def(dir.filePath(QStringLiteral("Home/WorkSt/DefaultBank/Default.S917.RGT")));
        if (def.open(QIODevice::WriteOnly))
            def.write(makeBank(1));
        settings.setup.dbFolder = dir.filePath(QStringLiteral("Db"));
        settings.setup.bankFolder = dir.filePath(QStringLiteral("Bank"));
        settings.setup.pdfFolder = dir.filePath(QStringLiteral("PDF"));
        settings.setup.docFolder = dir.filePath(QStringLiteral("Doc"));
        settings.setup.infoFolder = dir.filePath(QStringLiteral("InfoFile"));
        settings.setup.keyboardType = 13; // Tyros 4: no folder limit below 500
    }
    QTemporaryDir dir;
    foundation::Settings settings;
};

// Returns the tree for this number of banks and writes it only on the first request. Both
// benchmarks share it, so the 50,000 files are generated once per program run.
Device& device(int banks)
{
    static std::map<int, std::unique_ptr<Device>> devices;
    // The subscript adds an empty pointer for a new size, which the test below recognises. As d
    // refers to the map's own slot, the assignment fills the cache.
    auto& d = devices[banks];
    if (!d)
        d = std::make_unique<Device>(banks);
    return *d;
}

using bench::Clock;
using bench::millisecondsSince;

// The floor: every bank file's bytes read once, on one thread.
qint64 readBanksOnce(const Device& d)
{
    // The sum gives the caller a result to hand to DoNotOptimize. A file that cannot be opened
    // adds nothing.
    qint64 total = 0;
    // Walking the folders is part of the floor's time, together with opening and reading each
    // file.
    QDirIterator it(d.dir.filePath(QStringLiteral("Bank")), {QStringLiteral("*.RGT")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            total += f.readAll().size();
    }
    return total;
}

// Reports the floor measured between the builds and the build's ratio to it.
void BM_CreateDatabase(benchmark::State& state)
{
    // The argument is the number of banks given at registration. Fetching the tree here, ahead of
    // the loop, keeps its creation out of every figure.
    Device& d = device(int(state.range(0)));
    QuietUi ui;
    NoHost host;
    NoPlaylists playlists;
    brenkolt::test::FakeEventPump pump;
    const QString home = d.dir.filePath(QStringLiteral("Home")) + QLatin1Char('/');
    double buildMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        // Flags and run object are new in every pass, but the Device is not: a later pass starts
        // with whatever the pass before left in the Db folder.
        CreateDatabaseFlags flags;
        flags.ImportRebuildDatabase = true; // no questions
        CreateDatabase run(d.settings, home, flags, host, ui, playlists, pump);
        if (run.run() != CreateDatabase::Outcome::Completed)
            state.SkipWithError("build failed");
        buildMs += millisecondsSince(started);
        // Stops the library's timer, so that its reported time is the build alone; the floor goes
        // only into floorMs.
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        benchmark::DoNotOptimize(readBanksOnce(d));
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floorMs / n;
    // A ratio of totals over the same passes: builds of 900 ms against floors of 300 ms give 3.
    state.counters["x_floor"] = buildMs / floorMs;
}
// Each size runs exactly three times. Real time is reported, so time spent waiting for the disk
// counts.
BENCHMARK(BM_CreateDatabase)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The floor as a benchmark of its own, timed by the library on the same cached trees. It gives a
// figure to hold against floor_ms, which is taken right after a build.
void BM_ReadBanksOnce(benchmark::State& state)
{
    Device& d = device(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readBanksOnce(d));
}
BENCHMARK(BM_ReadBanksOnce)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
