// How long Create Database takes over 5,000 banks of 8 to 10 memories in 50
// folders (without the restart), against reading those banks' bytes once.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/cleanup_passes.h"
#include "songdb/create_database.h"
#include "songdb/create_database_ui.h"

#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;
using namespace brenkolt::songdb;

namespace {

constexpr int kBanks = 5000;
constexpr int kFolders = 50;

// An old-format bank of 8 to 10 memories of about 3 KB each.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 217);
    const int memories = 8 + n % 3;
    for (int m = 1; m <= memories; ++m) {
        QByteArray items = brenkolt::test::bankNameItem("Song " + QByteArray::number(n) + " part " + QByteArray::number(m));
        for (int i = 0; i < 12; ++i)
            items += brenkolt::test::bankItem(quint8(0x20 + i), QByteArray(240, char('a' + i)));
        bank.memory(items);
    }
    return bank.build();
}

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
    void processEvents() override {}
};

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

class NoPlaylists : public PlaylistCheckAccess {
public:
    QStringList FillPlaylistNames() override { return {}; }
    platform::dbf::Table* BuildListenTable(const QString&) override { return nullptr; }
    void ExportPlaylistToTsv(const QString&, platform::dbf::Table&) override {}
    void closeListenTable() override {}
};

struct Device {
    Device()
    {
        for (const char* f : {"Db", "Bank", "PDF", "Doc", "InfoFile"})
            QDir().mkpath(dir.filePath(QLatin1String(f)));
        for (int i = 0; i < kBanks; ++i) {
            const QString folder = dir.filePath(QStringLiteral("Bank/Folder%1").arg(i % kFolders, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            QFile f(folder + QStringLiteral("/Song%1.S917.RGT").arg(i, 4, 10, QLatin1Char('0')));
            if (f.open(QIODevice::WriteOnly))
                f.write(makeBank(i));
        }
        QDir().mkpath(dir.filePath(QStringLiteral("Home/WorkSt/DefaultBank")));
        QFile def(dir.filePath(QStringLiteral("Home/WorkSt/DefaultBank/Default.S917.RGT")));
        if (def.open(QIODevice::WriteOnly))
            def.write(makeBank(1));
        settings.setup.Edit1 = dir.filePath(QStringLiteral("Db"));
        settings.setup.Edit2 = dir.filePath(QStringLiteral("Bank"));
        settings.setup.Edit5 = dir.filePath(QStringLiteral("PDF"));
        settings.setup.Edit12 = dir.filePath(QStringLiteral("Doc"));
        settings.setup.Edit23 = dir.filePath(QStringLiteral("InfoFile"));
        settings.setup.ComboBox1 = 13; // Tyros 4: no folder limit below 500
    }
    QTemporaryDir dir;
    foundation::Settings settings;
};

Device& device()
{
    static Device d;
    return d;
}

void BM_CreateDatabase(benchmark::State& state)
{
    Device& d = device();
    QuietUi ui;
    NoHost host;
    NoPlaylists playlists;
    const QString home = d.dir.filePath(QStringLiteral("Home")) + QLatin1Char('/');
    for (auto _ : state) {
        CreateDatabaseFlags flags;
        flags.ImportRebuildDatabase = true; // no questions
        CreateDatabase run(d.settings, home, flags, host, ui, playlists);
        if (run.run() != CreateDatabase::Outcome::Completed)
            state.SkipWithError("build failed");
    }
}
BENCHMARK(BM_CreateDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: every bank file's bytes read once.
void BM_ReadBanksOnce(benchmark::State& state)
{
    Device& d = device();
    for (auto _ : state) {
        qint64 total = 0;
        QDirIterator it(d.dir.filePath(QStringLiteral("Bank")), {QStringLiteral("*.RGT")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                total += f.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadBanksOnce)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
