// Importing one bank near the start of a regs.dbf of 50,000 rows, against its
// floor of copying that regs.dbf once; and checking 5,000 banks, against
// reading their bytes once. Both floors are measured in the same run, and the
// ratio is reported as a counter.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/bank_check.h"
#include "songdb/bank_import.h"
#include "songdb/song_database.h"

#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;
using namespace brenkolt::songdb;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// An old-format bank of 8 memories of about 600 bytes each.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 217);
    for (int m = 1; m <= 8; ++m) {
        QByteArray items = brenkolt::test::bankNameItem("Song " + QByteArray::number(n) + " part " + QByteArray::number(m));
        items += brenkolt::test::bankTextItem(5, "Song" + QByteArray::number(n) + ".mid");
        // Items 0x20 and 0x21 are filler of 240 bytes each, so 480 bytes of a memory come from
        // this loop.
        for (int i = 0; i < 2; ++i)
            items += brenkolt::test::bankItem(quint8(0x20 + i), QByteArray(240, char('a' + i)));
        bank.memory(items);
    }
    return bank.build();
}

// Answers every question with no and every choice with an empty string, so that no dialog can hold
// up a measured import.
class NoImportView final : public BankImportView {
public:
    bool ask(const foundation::UserMessage&) override { return false; }
    void alert(const foundation::UserMessage&) override {}
    void quietNote(const foundation::UserMessage&, int) override {}
    QString chooseBankFile(const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    void showBusy(bool) override {}
};

// Swallows all progress and messages; a failed check shows up through the run's outcome instead.
class NoCheckView final : public BankCheckView {
public:
    void alert(const foundation::UserMessage&) override {}
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString&) override {}
    void analyseForPanels(const QString&) override {}
};

// 5,000 banks of 9 memories each: 50,000 rows in 50 folders.
struct Device {
    // Declared first and so destroyed last: the folders in settings lie inside it and exist as
    // long as the other members do.
    QTemporaryDir dir;
    foundation::Settings settings;
    brenkolt::test::SongTableBuilder songs;

    // Without withFiles just the tables are written, and a benchmark that needs a bank file must
    // create its folder itself.
    Device(int banks, bool withFiles)
    {
        settings.setup.dbFolder = dir.filePath(QStringLiteral("Db"));
        settings.setup.bankFolder = dir.filePath(QStringLiteral("Bank"));
        QDir().mkpath(settings.setup.dbFolder);
        for (int b = 0; b < banks; ++b) {
            // Padding makes text order equal number order: bank 4217 becomes Folder42 and
            // Bank04217.S917.RGT.
            const QByteArray folder = "Folder" + QByteArray::number(b / 100).rightJustified(2, '0');
            QList<QByteArray> memories;
            // One row for the bank and nine for its memories make 10 rows, hence 50,000 rows for
            // 5,000 banks.
            for (int m = 1; m <= 9; ++m)
                memories << "Song " + QByteArray::number(b) + " part " + QByteArray::number(m);
            songs.bank(folder, "Bank" + QByteArray::number(b).rightJustified(5, '0') + ".S917.RGT", memories);
            if (withFiles) {
                // This must spell the same folder and five-digit name as the table row above, or
                // the check would look for files that do not exist.
                const QString path = settings.setup.bankFolder + '/' + QString::fromLatin1(folder) + '/'
                                     + QStringLiteral("Bank%1.S917.RGT").arg(b, 5, 10, QLatin1Char('0'));
                QDir().mkpath(QFileInfo(path).path());
                QFile f(path);
                f.open(QIODevice::WriteOnly);
                f.write(makeBank(b));
            }
        }
        songs.write(settings.setup.dbFolder);
    }
};

void BM_ImportNearTheStart(benchmark::State& state)
{
    Device device(5000, false);
    const QString regs = device.settings.setup.dbFolder + QStringLiteral("/regs.dbf");
    const QString regsi = device.settings.setup.dbFolder + QStringLiteral("/regsi.dbf");
    // An import changes both tables, so untouched copies are kept and every pass starts from the
    // same 5,000 banks.
    const QString keptRegs = regs + QStringLiteral(".kept"), keptRegsi = regsi + QStringLiteral(".kept");
    QFile::copy(regs, keptRegs);
    QFile::copy(regsi, keptRegsi);
    const QString bankFolder = device.settings.setup.bankFolder + QStringLiteral("/Folder00");
    QDir().mkpath(bankFolder);
    // The added letter sorts this name after Bank00000 and before Bank00001, which places it near
    // the start of the table.
    QFile bank(bankFolder + QStringLiteral("/Bank00000a.S917.RGT"));
    bank.open(QIODevice::WriteOnly);
    bank.write(makeBank(0));
    // Closed before the loop so that the bytes are written out when the import reads the file.
    bank.close();

    double importSeconds = 0, copySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy() does not overwrite, so the changed tables must go before the kept ones can
        // be copied back.
        QFile::remove(regs);
        QFile::remove(regsi);
        QFile::copy(keptRegs, regs);
        QFile::copy(keptRegsi, regsi);
        // Built anew in each pass, after the tables are restored, and destroyed at its end, before
        // the next pass removes the files.
        SongDatabase database(device.settings);
        database.OpenSongDatabase();
        NoImportView view;
        BankImport importer(device.settings, device.dir.path() + QLatin1Char('/'), database, view);
        state.ResumeTiming();

        const auto started = Clock::now();
        const QString error = importer.insertBank(QStringLiteral("Folder00"), QStringLiteral("Bank00000a.S917.RGT"));
        importSeconds += seconds(started);
        // An empty text means success. SkipWithError() marks the run as failed but does not leave
        // the loop body, so the copy below still runs.
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));

        state.PauseTiming();
        const QString copy = regs + QStringLiteral(".copy");
        // The copy of the previous pass must be removed, or QFile::copy() would fail and its time
        // would mean nothing.
        QFile::remove(copy);
        const auto copyStarted = Clock::now();
        // The source is the kept table, so the floor is the size before the import. The
        // benchmark's timer is paused and leaves this copy out.
        QFile::copy(keptRegs, copy);
        copySeconds += seconds(copyStarted);
        state.ResumeTiming();
    }
    state.counters["rows"] = 50000;
    // Both sums cover the same passes, so their quotient needs no division by the count: 0.3 s of
    // imports over 0.1 s of copies gives 3. A zero floor gives 0 instead of a division by zero.
    state.counters["times_copy"] = copySeconds > 0 ? importSeconds / copySeconds : 0;
}
BENCHMARK(BM_ImportNearTheStart)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckBanks(benchmark::State& state)
{
    Device device(5000, true);
    SongDatabase database(device.settings);
    // The tables have to be open before Dbf1() is dereferenced in the loop.
    database.OpenSongDatabase();
    QStringList paths;
    // The paths are collected ahead of the loop so that the floor measures reading alone, not
    // building strings.
    for (const brenkolt::test::SongBank& b : device.songs.banks())
        paths << device.settings.setup.bankFolder + '/' + QString::fromLatin1(b.subDir) + '/' + QString::fromLatin1(b.file);

    double checkSeconds = 0, readSeconds = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        NoCheckView view;
        BankCheck check(device.settings, view);
        const BankCheck::RunOutcome outcome = check.CheckBankFiles(*database.Dbf1(), QStringLiteral("*"), false);
        checkSeconds += seconds(started);
        // Any other outcome would mean that the time does not stand for a full check of good
        // banks, so the run is marked as failed.
        if (outcome != BankCheck::RunOutcome::AllPassed)
            state.SkipWithError("a generated bank failed the check");

        // The read pass runs with the benchmark's timer paused, so the reported time is that of
        // the check; readSeconds is kept by hand.
        state.PauseTiming();
        const auto readStarted = Clock::now();
        qint64 bytes = 0;
        for (const QString& path : paths) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
        readSeconds += seconds(readStarted);
        // The byte total is used nowhere else; this keeps the compiler from dropping it.
        benchmark::DoNotOptimize(bytes);
        state.ResumeTiming();
    }
    state.counters["banks"] = 5000;
    state.counters["times_read"] = readSeconds > 0 ? checkSeconds / readSeconds : 0;
}
BENCHMARK(BM_CheckBanks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
