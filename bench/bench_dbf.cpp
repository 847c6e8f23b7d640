// How fast the table engine is on a song table of 100,000 rows: append, a
// filtered scan, a locate near the end and a walk in index order, plus the
// memory the open table takes compared with its file.

#include "platform/dbf/table.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace brenkolt::platform::dbf;

namespace {

// Besides the table size, this is the item count per pass from which the append benchmark gets its
// rows per second.
constexpr int kRows = 100000;

// The names must match those fillRows looks up. FNR and MK are never set there and keep what
// append gives them.
const QList<FieldDef> kRegsFields = {
    FieldDef::character("REG", 5),     FieldDef::character("Mem", 2),     FieldDef::character("Bank", 54, true),
    FieldDef::character("SubDir", 20), FieldDef::character("PDF", 54),     FieldDef::character("TXT", 54),
    FieldDef::character("FNR", 6),     FieldDef::character("SNR", 6),     FieldDef::character("NR", 4),
    FieldDef::character("MK", 1),      FieldDef::character("GEN1", 30),   FieldDef::character("BSNR", 6),
    FieldDef::character("BankExt", 54, true), FieldDef::character("SubDirExt", 20)};

// fillRows picks from this list with bank % 8, so the list and that divisor have to change
// together.
const char* const kFolders[] = {"Pop", "Rock", "Ballads", "Latin", "Jazz", "Schlager", "Party", "Country"};

// Resident memory of this process in kB (Linux), 0 elsewhere.
long residentKb()
{
    // Where there is no /proc the open fails, and the memory figures become 0 instead of stopping
    // the benchmark.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // From "VmRSS:   123456 kB" this drops the six-character label and the blanks, then takes
        // the part before the next space, 123456.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Appends rows in the shape of a song table: a bank row followed by its ten memory rows. The table
// must already be open for writing and have the fields of kRegsFields.
void fillRows(Table& t, int rows)
{
    int bank = 0;
    int mem = 0;
    // Field positions are looked up once, so the loop does not pay for a name search on every
    // value.
    const int fReg = t.fieldIndex("REG"), fMem = t.fieldIndex("Mem"), fBank = t.fieldIndex("Bank");
    const int fSub = t.fieldIndex("SubDir"), fPdf = t.fieldIndex("PDF"), fTxt = t.fieldIndex("TXT");
    const int fSnr = t.fieldIndex("SNR"), fNr = t.fieldIndex("NR"), fGen = t.fieldIndex("GEN1");
    const int fBsnr = t.fieldIndex("BSNR"), fExt = t.fieldIndex("BankExt"), fSubExt = t.fieldIndex("SubDirExt");
    QByteArray bsnr;
    for (int i = 1; i <= rows; ++i) {
        // Rows 1, 12, 23 and so on are bank rows. Of 100,000 rows that makes 9,091; the last is
        // row 99,991, whose bank gets only nine memories.
        const bool bankRow = (i - 1) % 11 == 0;
        if (bankRow) {
            ++bank;
            mem = 0;
            // Memory rows repeat the number of their bank row: rows 13 to 22 carry "000012". It is
            // therefore set only when a bank starts.
            bsnr = QByteArray::number(i).rightJustified(6, '0');
        } else {
            ++mem;
        }
        // The bank number was raised before this, so the first bank is 1 and lands in "Rock";
        // "Pop" first appears with bank 8.
        const QByteArray folder = kFolders[bank % 8];
        const QByteArray name = bankRow ? "Song" + QByteArray::number(bank) + ".S917.RGT"
                                        : "Registration " + QByteArray::number(i);
        t.append();
        t.setValue(fReg, bankRow ? "BF" : " MT");
        t.setValue(fMem, QByteArray::number(bankRow ? 1 : mem));
        t.setValue(fBank, name);
        t.setValue(fSub, folder);
        t.setValue(fPdf, "Not set");
        t.setValue(fTxt, "Not set");
        t.setValue(fSnr, QByteArray::number(i));
        // Stays within 1 to 500: bank 499 gives 500 and bank 500 starts again at 1.
        t.setValue(fNr, QByteArray::number(bank % 500 + 1));
        t.setValue(fGen, ";;;;;;");
        t.setValue(fBsnr, bsnr);
        t.setValue(fExt, name);
        t.setValue(fSubExt, folder);
        t.post();
    }
}

// One table of 100,000 rows shared by the read benchmarks.
struct SongTable {
    QTemporaryDir dir;
    QString path;
    Table table;
    long rssBeforeOpen = 0;
    long rssAfterOpen = 0;

    SongTable()
    {
        path = dir.filePath(QStringLiteral("regs.dbf"));
        Table::createTable(path, kRegsFields, nullptr);
        {
            // The inner block destroys the exclusive writer before the shared table opens the same
            // file.
            Table writer(path);
            writer.open(OpenMode::Exclusive);
            fillRows(writer, kRows);
        }
        // Read directly before and after the open, so the difference leaves out filling the table
        // and building the index tag below.
        rssBeforeOpen = residentKb();
        table.setFilePath(path);
        table.open();
        rssAfterOpen = residentKb();
        // BM_WalkInIndexOrder selects this tag by name and depends on it being built here.
        table.addIndexTag(QStringLiteral("BANKEXT"), "BankExt");
    }
};

// The read benchmarks share this one table, so each sets the filter and index it needs before its
// loop and must not rely on what another left behind.
SongTable& songTable()
{
    static SongTable s;
    return s;
}

void BM_AppendAllRows(benchmark::State& state)
{
    for (auto _ : state) {
        // Every pass needs an empty table. Creating, opening and closing it are kept out of the
        // timing, which leaves the appends.
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("regs.dbf"));
        Table::createTable(path, kRegsFields, nullptr);
        Table t(path);
        t.open(OpenMode::Exclusive);
        state.ResumeTiming();
        fillRows(t, kRows);
        state.PauseTiming();
        t.close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_FilteredScanTwoClauses(benchmark::State& state)
{
    Table& t = songTable().table;
    t.setIndexName(QString());
    t.setFiltered(true);
    bool flip = false;
    for (auto _ : state) {
        // Alternate the pattern so that every pass scans all rows again.
        t.setFilterText(flip ? "BankExt=\"*12*\" and SubDirExt=\"Pop*\"" : "BankExt=\"*13*\" and SubDirExt=\"Rock*\"");
        flip = !flip;
        // Asking for the count inside the timed loop also catches filter work that is put off
        // until the result is needed.
        benchmark::DoNotOptimize(t.recordCount());
    }
    // Read while the filter is still on, so it is the count for the pattern of the last pass, not
    // for both.
    state.counters["rows_shown"] = t.recordCount();
    t.setFiltered(false);
}

void BM_FilteredWalkTwoClauses(benchmark::State& state)
{
    Table& t = songTable().table;
    t.setIndexName(QString());
    // Every bank file name contains ".S917", so with * as a wildcard the first clause holds for
    // all bank rows and the REG clause decides which rows remain.
    t.setFilterText("BankExt=\"*1*\" and REG=\"BF\"");
    t.setFiltered(true);
    const int fSnr = t.fieldIndex("SNR");
    for (auto _ : state) {
        int rows = 0;
        for (bool ok = t.first(); ok; ok = t.next()) {
            benchmark::DoNotOptimize(t.value(fSnr));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows_shown"] = t.recordCount();
    t.setFiltered(false);
}

void BM_LocateNearTheEnd(benchmark::State& state)
{
    Table& t = songTable().table;
    t.setIndexName(QString());
    t.setFiltered(false);
    for (auto _ : state) {
        // Going back to the first row gives every pass the same start; otherwise the next one
        // would begin on the row just found. SNR equals the row number, so the target is ten rows
        // before the end.
        t.first();
        benchmark::DoNotOptimize(t.Locate("SNR", "99990"));
    }
}

void BM_WalkInIndexOrder(benchmark::State& state)
{
    Table& t = songTable().table;
    t.setFiltered(false);
    t.setIndexName(QStringLiteral("BANKEXT"));
    const int fBank = t.fieldIndex("BankExt");
    for (auto _ : state) {
        int rows = 0;
        for (bool ok = t.first(); ok; ok = t.next()) {
            benchmark::DoNotOptimize(t.rawValue(fBank));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
    // Leaves the shared table without an index again.
    t.setIndexName(QString());
}

// Builds the same tag over and over, under a name other than BANKEXT, so the tag used by the index
// walk is not replaced.
void BM_BuildIndexTag(benchmark::State& state)
{
    Table& t = songTable().table;
    for (auto _ : state)
        t.addIndexTag(QStringLiteral("SUBDIR"), "SubDir");
}

void BM_OpenTable(benchmark::State& state)
{
    SongTable& s = songTable();
    for (auto _ : state) {
        // A second Table on a file that the shared one still holds open, so both must use a mode
        // that allows this. Destroying it at the end of the pass is timed too.
        Table t(s.path);
        benchmark::DoNotOptimize(t.open());
    }
    state.counters["file_kB"] = double(QFileInfo(s.path).size()) / 1024.0;
    state.counters["rss_growth_kB"] = double(s.rssAfterOpen - s.rssBeforeOpen);
}

} // namespace

// The count is fixed because each pass writes 100,000 rows; for the others the library chooses it.
BENCHMARK(BM_AppendAllRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FilteredScanTwoClauses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredWalkTwoClauses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateNearTheEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkInIndexOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndexTag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
