// Importing a generated CSV list of 20,000 rows into an empty Music Finder
// table while a song table of 5,000 rows is open behind the main window's
// search field, which shows the rows as they are read. The floor, measured in
// the same repetition, appends the same records straight through the table
// engine; the import should stay within 10 times it with the search field
// shown and within 3 times without it. Each figure is reported as the least,
// median and greatest of the repetitions.

#include "bench/bench_support.h"
#include "bench/ui/bench_application.h"
#include "bank/style_catalogue.h"
#include "foundation/event_pump.h"
#include "foundation/settings.h"
#include "musicfinder/csv_import.h"
#include "musicfinder/music_finder_table.h"
#include "musicfinder/style_finder.h"
#include "platform/dbf/table.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "songdb/ui/song_filter_handlers.h"
#include "songdb/ui/song_grid.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

using namespace brenkolt;
using platform::dbf::OpenMode;
using platform::dbf::Table;

namespace {

constexpr int kImportRows = 20000;
constexpr int kSongRows = 5000;

// Writes a song table with a bank row before each ten memory rows, and a second table with one row
// per bank. The two are tied by the bank's number: BSNR in the first equals SNR in the second.
void fillImportSongTables(const QString& folder)
{
    const QString regsPath = folder + QStringLiteral("/regs.dbf");
    const QString regsiPath = folder + QStringLiteral("/regsi.dbf");
    Table::createTable(regsPath, songdb::regsFields(), nullptr);
    Table::createTable(regsiPath, songdb::regsiFields(), nullptr);
    Table regs(regsPath);
    Table regsi(regsiPath);
    regs.open(OpenMode::Exclusive);
    regsi.open(OpenMode::Exclusive);
    regs.beginBulkAppend();
    regsi.beginBulkAppend();
    int bank = 0;
    QByteArray bsnr;
    for (int i = 1; i <= kSongRows; ++i) {
        // Rows 1, 12, 23 and so on are banks. 5,000 rows make 455 of them, and the last, row
        // 4,995, has just five memories after it.
        const bool bankRow = (i - 1) % 11 == 0;
        if (bankRow) {
            ++bank;
            // Set on a bank row and kept for the memory rows after it: rows 12 to 22 all carry
            // "000012".
            bsnr = QByteArray::number(i).rightJustified(6, '0');
        }
        const QByteArray name = bankRow ? "Song" + QByteArray::number(bank) + ".S917.RGT"
                                        : "Registration " + QByteArray::number(i);
        regs.append();
        regs.setValue("REG", bankRow ? "BF" : " MT");
        // Memories count from 1 to 10 within their bank: row 2 gives 1, row 11 gives 10, and row
        // 12 is the next bank.
        regs.setValue("MEM", QByteArray::number(bankRow ? 1 : (i - 1) % 11));
        regs.setValue("BANK", name);
        regs.setValue("SUBDIR", "Pop");
        regs.setValue("PDF", "Not set");
        regs.setValue("TXT", "Not set");
        regs.setValue("SNR", QByteArray::number(i));
        regs.setValue("NR", QByteArray::number(bank % 500 + 1));
        regs.setValue("BSNR", bsnr);
        regs.setValue("BANKEXT", name);
        regs.setValue("SUBDIREXT", "Pop");
        regs.post();
        if (bankRow) {
            regsi.append();
            regsi.setValue("REG", "BF");
            regsi.setValue("BANK", name);
            regsi.setValue("BANKEXT", name);
            regsi.setValue("SUBDIR", "Pop");
            regsi.setValue("SNR", bsnr);
            regsi.setValue("SUBDIREXT", "Pop");
            regsi.post();
        }
    }
    // Closes the bulk append begun above for each table, before the two objects go out of scope
    // and the database opens the same files.
    regs.finishBulkAppend();
    regsi.finishBulkAppend();
}

// One line in the column order of the header written by the fixture, with the fourth column, the
// group, left empty. Row 0 reads "Song number 0;8BeatBallad;080;;Intro1;Main A;Tyros1;Maker;note
// 0".
QByteArray importRow(int i)
{
    return "Song number " + QByteArray::number(i) + ";8BeatBallad;0" + QByteArray::number(80 + i % 60)
           + ";;Intro" + QByteArray::number(1 + i % 3) + ";Main " + char('A' + i % 4) + ";Tyros1;Maker;note "
           + QByteArray::number(i) + "\r\n";
}

// The import's view without a main window: messages and progress go nowhere and questions are
// answered with yes. The search field is the one real widget, and a null pointer for it turns the
// same class into the run without the field.
class BenchImportView final : public musicfinder::CsvImportView {
public:
    void showMessage(const foundation::UserMessage&, Owner) override {}
    bool ask(const foundation::UserMessage&) override { return true; }
    void beep() override {}
    QString searchText() const override { return edit ? edit->text() : QString(); }
    QString jumpText() const override { return {}; }
    void restoreSearchText(const QString& text) override
    {
        if (edit)
            edit->setText(text);
    }
    void restoreJumpText(const QString&) override {}
    void lockForImport() override {}
    void hideGrids() override {}
    void unlockMainWindow() override {}
    void setProgressMaximum(int) override {}
    void setProgress(int) override {}
    void hideProgress() override {}
    void showRowInSearchField(const QString& line) override
    {
        // Setting a new text makes the line edit emit textChanged, so whatever is connected to
        // that signal runs for the row too. This is the cost that the two benchmarks set apart.
        if (edit)
            edit->setText(line);
    }
    void hideProgramWindows() override {}
    void runExit() override {}

    // Not owned: the line edit belongs to the fixture's window.
    QLineEdit* edit = nullptr;
};

// The order of the members matters, as they are destroyed from the last to the first: the filter
// handlers go before the window, the window with its grid before the database, the style finder
// before its catalogue, and the temporary folder after all of them.
struct ImportFixture {
    QTemporaryDir dir;
    foundation::Settings settings;
    std::unique_ptr<songdb::SongDatabase> database;
    QWidget window;
    QLineEdit* edit = nullptr;
    std::unique_ptr<songdb::ui::SongFilterHandlers> handlers;
    bank::StyleCatalogue catalogue = bank::StyleCatalogue::builtIn();
    std::unique_ptr<musicfinder::CatalogueStyleFinder> styles;
    std::unique_ptr<musicfinder::MusicFinderTable> table;
    QString csvPath;

    ImportFixture()
    {
        QDir(dir.path()).mkpath(QStringLiteral("DB"));
        QDir(dir.path()).mkpath(QStringLiteral("MfD"));
        // The tables have to be on disk, in the folder the settings name, before the database is
        // opened.
        fillImportSongTables(dir.path() + QStringLiteral("/DB"));
        settings.setup.dbFolder = dir.path() + QStringLiteral("/DB");
        settings.setup.bankFolder = dir.path() + QStringLiteral("/DB");
        settings.setup.musicFinderFolder = dir.path() + QStringLiteral("/MfD");
        database = std::make_unique<songdb::SongDatabase>(settings);
        database->OpenSongDatabase();
        window.resize(1100, 480);
        // Grid and line edit are made as children of the window, which deletes them; that is why
        // plain pointers are enough here.
        auto* grid = new songdb::ui::SongGrid(&window);
        grid->setGeometry(4, 5, 1081, 438);
        grid->setDatabase(*database);
        edit = new QLineEdit(QStringLiteral("*"), &window);
        songdb::ui::SongFilterControls controls;
        controls.Edit1 = edit;
        controls.DBGrid1 = grid;
        handlers = std::make_unique<songdb::ui::SongFilterHandlers>(*database, controls);
        handlers->connectHandlers();
        window.show();
        styles = std::make_unique<musicfinder::CatalogueStyleFinder>(catalogue);
        table = std::make_unique<musicfinder::MusicFinderTable>(settings);
        // The header names nine columns; their order has to stay that of importRow.
        QByteArray csv = "Title;Style;Tempo;Group;Intro;Main;Workstation;Manufactur;Info\r\n";
        for (int i = 0; i < kImportRows; ++i)
            csv += importRow(i);
        csvPath = dir.path() + QStringLiteral("/list.csv");
        QFile file(csvPath);
        file.open(QIODevice::WriteOnly);
        file.write(csv);
    }

    // Opens the imported table afresh and counts its records; -1 says that it could not be opened,
    // which tells a missing table from an empty one.
    int storedRecords()
    {
        Table t(dir.path() + QStringLiteral("/MfD/MfdV13.dbf"));
        return t.open() ? t.recordCount() : -1;
    }

    // One complete import of the list. View and pump are local and handed over by reference, so
    // they have to live until the import returns, as they do here.
    void runImport(bool showRows)
    {
        BenchImportView view;
        view.edit = showRows ? edit : nullptr;
        musicfinder::CsvImportOptions options;
        options.SelectedFile = csvPath;
        options.CsvColumnMap = {1, 2, 3, 7, 8, 0, 4, 0, 5, 6};
        options.CsvPresetValues = QStringLiteral("9");
        options.CsvFieldContent = QStringLiteral("Info");
        options.replace = true;
        // The program's own pump, as the window hands it to the import.
        foundation::QtEventPump pump;
        const musicfinder::CsvImportLinks links{settings, *table, *styles, view,
                                                [&pump] { pump.runPending(); }, dir.path() + '/'};
        musicfinder::ImportMusicFinderCsv(options, QString(), links);
    }

    // The same records written straight through the engine.
    void appendFloor()
    {
        // A file of its own beside the imported table, so the floor leaves the import's records
        // alone.
        const QString path = dir.path() + QStringLiteral("/MfD/Floor.dbf");
        Table::createTable(path, musicfinder::musicFinderFields(), nullptr);
        Table t(path);
        t.open(OpenMode::Exclusive);
        t.beginBulkAppend();
        for (int i = 0; i < kImportRows; ++i) {
            t.append();
            // The values are ready-made, with group and code fixed, so the floor does no parsing
            // of CSV and no look-up of styles, just the appending.
            t.setValue(musicfinder::fieldTitle, "SongNumber" + QByteArray::number(i));
            t.setValue(musicfinder::fieldStyle, "8BeatBallad");
            t.setValue(musicfinder::fieldGroup, "Ballad");
            t.setValue(musicfinder::fieldTempo, QByteArray::number(80 + i % 60));
            t.setValue(musicfinder::fieldIntro, "Intro_" + QByteArray::number(1 + i % 3));
            t.setValue(musicfinder::fieldMain, QByteArray("Main_") + char('A' + i % 4));
            t.setValue(musicfinder::fieldWorkstation, "Tyros1");
            t.setValue(musicfinder::fieldManufacturer, "Maker");
            t.setValue(musicfinder::fieldInfo, "note " + QByteArray::number(i));
            t.setValue(musicfinder::fieldNumber, QByteArray::number(i));
            t.setValue(musicfinder::fieldCode, "00060");
            t.post();
        }
        t.finishBulkAppend();
        t.close();
    }
};

// Made through the shared fixture list rather than as a static, so that the widgets are deleted
// while the application object still exists.
ImportFixture& importFixture()
{
    return bench::appFixture<ImportFixture>();
}

// Each repetition imports the list and, with the clock stopped, appends the
// floor's records, so that the ratio compares two passes of the same moment.
// One pass of each goes first unmeasured: the first pass of a process also
// pays for memory the allocator maps fresh, which a later one reuses.
void measureImport(benchmark::State& state, bool showRows)
{
    ImportFixture& f = importFixture();
    f.runImport(showRows);
    f.appendFloor();
    bench::FloorSpreads spreads;
    for (auto _ : state) {
        const bench::PassTime import = bench::timed([&] { f.runImport(showRows); });
        // The floor stays out of the benchmark's own time column, which therefore shows the import
        // alone; the floor's time comes from the clocks inside timed().
        state.PauseTiming();
        const bench::PassTime floor = bench::timed([&] { f.appendFloor(); });
        state.ResumeTiming();
        spreads.add(import, floor);
    }
    // Every generated row is kept: the style is the catalogue's for the model.
    state.counters["records"] = f.storedRecords();
    // The name becomes the start of the counters: import_ms_min, import_ms_med and import_ms_max,
    // and the same for import_cpu_ms. With five repetitions the median is the third value in
    // order.
    spreads.report(state, "import");
}

// Each row read is put into the search field, with the song table's filter handlers connected to
// it.
void BM_ImportShowingRows(benchmark::State& state)
{
    measureImport(state, true);
}
BENCHMARK(BM_ImportShowingRows)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same import with a null field in the view, so the difference from the run above is the price
// of showing the rows.
void BM_ImportWithoutSearchField(benchmark::State& state)
{
    measureImport(state, false);
}
BENCHMARK(BM_ImportWithoutSearchField)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

// A main of its own in place of the library's macro, because the fixture's widgets need an
// application object before they are made.
int main(int argc, char** argv)
{
    return brenkolt::bench::runBenchmarksInApplication(argc, argv);
}
