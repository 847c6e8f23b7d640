// How long "Next" takes to find a playlist entry's song record in a song
// database of 50,000 rows and 5,000 banks, against one plain locate in the
// bank table of the same run.

#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_controller.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_main_link.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;
using namespace brenkolt::playlist;
using platform::dbf::FieldDef;
using platform::dbf::LocateOption;
using platform::dbf::Table;

namespace {

constexpr int kBanks = 5000;
constexpr int kMemories = 9; // 5,000 bank rows and 45,000 memory rows
constexpr int kFolders = 20;

// Gives an empty answer for every memory and leaves the output argument untouched, so no song type
// lookup enters the measured time.
class NoSongTypes final : public MemorySongTypes {
public:
    QString GetMemorySongTypes(const QString&, const QString&, const QString&, const QString&, QString&) override
    {
        return {};
    }
};

QByteArray folder(int bank)
{
    // Spreads the banks evenly, 250 to a folder: bank 4321 is in Folder1, as are banks 1 and 21.
    return "Folder" + QByteArray::number(bank % kFolders);
}
QByteArray bankFile(int bank)
{
    return "Bank" + QByteArray::number(bank) + ".RGT";
}

// The song tables, and the controller over them with the plain main window.
struct World {
    // Members are destroyed in reverse order: the controller goes first, then the listen table and
    // main link it was built on, then the tables, and the temporary directory last.
    QTemporaryDir dir;
    foundation::Settings settings;
    PlaylistFile file;
    NoSongTypes songTypes;
    std::unique_ptr<Table> regs, regsi;
    std::unique_ptr<PlainMainLink> main;
    std::unique_ptr<ListenTable> listen;
    std::unique_ptr<PlaylistController> controller;

    World()
    {
        const QString db = dir.path();
        const auto c = [](const char* n, int w) { return FieldDef::character(n, w); };
        Table::createTable(db + "/regs.dbf",
                           {c("REG", 4), c("MEM", 2), c("BANK", 54), c("SUBDIR", 20), c("PDF", 60), c("TXT", 60),
                            c("SNR", 6), c("BANKEXT", 54), c("SUBDIREXT", 20)},
                           nullptr);
        Table::createTable(db + "/regsi.dbf",
                           {c("BANK", 54), c("BANKEXT", 54), c("SUBDIR", 20), c("SUBDIREXT", 20), c("SNR", 6)}, nullptr);
        regs = std::make_unique<Table>(db + "/regs.dbf");
        regsi = std::make_unique<Table>(db + "/regsi.dbf");
        // Both tables stay open from here on, and the benchmarks search these same objects.
        regs->open(platform::dbf::OpenMode::Exclusive);
        regsi->open(platform::dbf::OpenMode::Exclusive);
        int snr = 0;
        for (int b = 0; b < kBanks; ++b) {
            // Kept apart because snr moves on with the memories. Bank 0 has number 1 and its
            // memories 2 to 10, so bank 1 starts at 11.
            const int bankSnr = ++snr;
            // Uses snr and b by reference, so snr must already hold the new row's number when this
            // is called.
            const auto row = [&](const QByteArray& reg, int mem, const QByteArray& bank) {
                regs->append();
                regs->setValue("REG", reg);
                regs->setValue("MEM", QByteArray::number(mem));
                regs->setValue("BANK", bank);
                regs->setValue("BANKEXT", bank);
                regs->setValue("SUBDIR", folder(b));
                regs->setValue("SUBDIREXT", folder(b));
                regs->setValue("PDF", "Not set");
                regs->setValue("TXT", "Not set");
                regs->setValue("SNR", QByteArray::number(snr));
                regs->post();
            };
            row("BF", 1, bankFile(b));
            // Every bank repeats the names Reg1 to Reg9, in BANKEXT as well, so a memory row's
            // name does not tell which bank it belongs to; its place after the bank row and its
            // SNR do.
            for (int m = 1; m <= kMemories; ++m) {
                ++snr;
                row(" MT", m, "Reg" + QByteArray::number(m));
            }
            regsi->append();
            regsi->setValue("BANK", bankFile(b));
            regsi->setValue("BANKEXT", bankFile(b));
            regsi->setValue("SUBDIR", folder(b));
            regsi->setValue("SUBDIREXT", folder(b));
            // The number is padded to six digits here but not in regs.dbf: bank 1 is "000011" here
            // and "11" there. Code that compares the two has to allow for that.
            regsi->setValue("SNR", QByteArray::number(bankSnr).rightJustified(6, '0'));
            regsi->post();
        }
        // All folders are the one temporary directory, which holds the two tables and no bank
        // files.
        settings.setup.dbFolder = db;
        settings.setup.bankFolder = db;
        settings.setup.playlistFolder = db;
        // The tables must be filled and open by now, and the controller comes last because it
        // takes the listen table and the main link by reference.
        main = std::make_unique<PlainMainLink>(regs.get(), regsi.get());
        PlaylistContext context{settings, file, {}, db + "/"};
        listen = std::make_unique<ListenTable>(context, songTypes);
        controller = std::make_unique<PlaylistController>(context, *listen, *main, songTypes);
    }
};

World& world()
{
    // Built once for both benchmarks and fetched before their loops, so filling 50,000 rows is not
    // timed.
    static World w;
    return w;
}

// The baseline: one case-insensitive locate of a bank late in regsi.dbf.
void BM_RegsiLocate(benchmark::State& state)
{
    Table& regsi = *world().regsi;
    regsi.setFiltered(false);
    int b = 0;
    for (auto _ : state) {
        regsi.first();
        // Runs through banks 4000 to 4999 and then starts again, so each search has at least 4,000
        // rows ahead of its target.
        benchmark::DoNotOptimize(regsi.Locate("BANKExt", bankFile(4000 + (b++ % 1000)), LocateOption::CaseInsensitive));
    }
}
BENCHMARK(BM_RegsiLocate)->Unit(benchmark::kMicrosecond);

// A memory entry of a bank spread over the table, as "Next" finds it.
void BM_FindPlaylistSong(benchmark::State& state)
{
    World& w = world();
    int b = 0;
    for (auto _ : state) {
        // 997 shares no factor with 5,000, so all banks come up once before any repeats, and
        // neighbouring passes lie far apart: 0, 997, 1994, 2991, 3988, 4985, 982.
        const int bank = (b++ * 997) % kBanks;
        QByteArray found;
        // File name and folder come from the same bank number, and every bank has a memory 5, so
        // the entry looked for exists in the tables.
        benchmark::DoNotOptimize(w.controller->FindPlaylistSong(bankFile(bank), folder(bank), "5", {}, found, " "));
    }
}
BENCHMARK(BM_FindPlaylistSong)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
