// How long the song grid takes to follow a typed filter on a song table of
// 50,000 rows: the filter box's handler reapplies the filter, and the visible
// rows of the grid are painted again. The aim is under 50 ms per change.

#include "bench/ui/bench_application.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

// One row in eleven is a bank row, which makes 4,546 bank rows and 45,454 registrations.
constexpr int kRows = 50000;
const char* const kFolders[] = {"Pop", "Rock", "Ballads", "Latin", "Jazz", "Schlager", "Party", "Country"};

// Fills regs with all rows and regsi with the bank rows only. Both table objects are local, so
// they are gone before the fixture opens the database on the same folder.
void fillSongTables(const QString& folder)
{
    const QString regsPath = folder + QStringLiteral("/regs.dbf");
    const QString regsiPath = folder + QStringLiteral("/regsi.dbf");
    Table::createTable(regsPath, songdb::regsFields(), nullptr);
    Table::createTable(regsiPath, songdb::regsiFields(), nullptr);
    Table regs(regsPath);
    Table regsi(regsiPath);
    regs.open(OpenMode::Exclusive);
    regsi.open(OpenMode::Exclusive);
    int bank = 0;
    int mem = 0;
    QByteArray bsnr;
    for (int i = 1; i <= kRows; ++i) {
        // Rows 1, 12, 23 and so on open a bank; the ten rows after each belong to it and get mem 1
        // to 10.
        const bool bankRow = (i - 1) % 11 == 0;
        if (bankRow) {
            ++bank;
            mem = 0;
            // The bank row's own number, padded to six digits, is kept for the rows that follow:
            // rows 12 to 22 all carry "000012" in BSNR. In regs the SNR stays unpadded ("12"),
            // while regsi stores the padded form as its SNR.
            bsnr = QByteArray::number(i).rightJustified(6, '0');
        } else {
            ++mem;
        }
        const QByteArray sub = kFolders[bank % 8];
        const QByteArray name = bankRow ? "Song" + QByteArray::number(bank) + ".S917.RGT"
                                        : "Registration " + QByteArray::number(i);
        regs.append();
        regs.setValue("REG", bankRow ? "BF" : " MT");
        // A bank row has MEM 1, the same as its first registration, so MEM alone does not tell
        // them apart; REG does.
        regs.setValue("MEM", QByteArray::number(bankRow ? 1 : mem));
        regs.setValue("BANK", name);
        regs.setValue("SUBDIR", sub);
        regs.setValue("PDF", "Not set");
        regs.setValue("TXT", "Not set");
        regs.setValue("SNR", QByteArray::number(i));
        // Keeps NR within 1 to 500: bank 1 gives 2, bank 499 gives 500 and bank 500 gives 1.
        regs.setValue("NR", QByteArray::number(bank % 500 + 1));
        regs.setValue("BSNR", bsnr);
        regs.setValue("BANKEXT", name);
        regs.setValue("SUBDIREXT", sub);
        regs.post();
        if (bankRow) {
            regsi.append();
            regsi.setValue("REG", "BF");
            regsi.setValue("BANK", name);
            regsi.setValue("BANKEXT", name);
            regsi.setValue("SUBDIR", sub);
            regsi.setValue("SNR", bsnr);
            regsi.setValue("SUBDIREXT", sub);
            regsi.post();
        }
    }
}

// The grid and the edit field are children of the window, which deletes them. The handlers are
// declared last and so are destroyed first, while both widgets and the database still exist. The
// window in turn goes before the database its grid shows.
struct GridFixture {
    QTemporaryDir dir;
    foundation::Settings settings;
    std::unique_ptr<songdb::SongDatabase> database;
    QWidget window;
    songdb::ui::SongGrid* grid = nullptr;
    QLineEdit* edit = nullptr;
    std::unique_ptr<songdb::ui::SongFilterHandlers> handlers;

    GridFixture()
    {
        // The table files must exist and the folder settings must be filled in before the database
        // is made and opened.
        fillSongTables(dir.path());
        settings.setup.dbFolder = dir.path();
        settings.setup.bankFolder = dir.path();
        database = std::make_unique<songdb::SongDatabase>(settings);
        database->OpenSongDatabase();
        database->filter().setRowView(true, true);
        window.resize(1100, 480);
        grid = new songdb::ui::SongGrid(&window);
        grid->setGeometry(4, 5, 1081, 438);
        grid->setDatabase(*database);
        grid->setMemoryView(true);
        // The starting text is given before the handlers are connected, so it triggers no
        // filtering by itself.
        edit = new QLineEdit(QStringLiteral("*"), &window);
        songdb::ui::SongFilterControls controls;
        controls.Edit1 = edit;
        controls.DBGrid1 = grid;
        handlers = std::make_unique<songdb::ui::SongFilterHandlers>(*database, controls);
        handlers->connectHandlers();
        window.show();
    }
};

GridFixture& fixture()
{
    return bench::appFixture<GridFixture>();
}

void BM_TypedFilterAndRepaint(benchmark::State& state)
{
    GridFixture& f = fixture();
    // Neighbouring texts differ, also from last to first, so each setText is a real change. They
    // vary in reach: 111 bank names begin with "Song12" (banks 12, 120 to 129 and 1200 to 1299),
    // while "*" stands between two narrower texts.
    const QString typed[] = {QStringLiteral("Song12"), QStringLiteral("*"), QStringLiteral("Registration 4"),
                             QStringLiteral("99")};
    size_t next = 0;
    for (auto _ : state) {
        f.edit->setText(typed[next++ % 4]);
        QPixmap shown = f.grid->viewport()->grab();
        benchmark::DoNotOptimize(shown);
    }
    // Read once after the loop, so it shows the row count for whichever text came last, which
    // depends on the number of iterations.
    state.counters["rows_shown"] = f.grid->model()->rowCount();
}

BENCHMARK(BM_TypedFilterAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return brenkolt::bench::runBenchmarksInApplication(argc, argv);
}
