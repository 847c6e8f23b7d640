// "Import FNR / MIDI / MP3" in its Song.MIDI mode over 2,000 and 4,000
// generated banks in one sub-folder, each with a tiny MIDI file of its name,
// against its floor measured in the same run: reading every bank and writing
// it back once through the bank writer. A link is several item writes, each a
// whole-bank rewrite, so the figure reported is the walk over that floor, in
// wall time and in processor time; a walk that grows faster than the library
// shows in the 4,000 point against the 2,000 one. Beside it, "Create Bank" for
// 1,000 songs against a regs.dbf of 50,000 rows.

#include "bank/bank_analyzer.h"
#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "bank/catalogues.h"
#include "bank/file_links.h"
#include "batch/song_import_run.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"

#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <ctime>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;
// One round of the "Create Bank" benchmark asks for this many banks; the check after the round
// compares the number created with it.
constexpr int kNewSongs = 1000;
constexpr int kTableBanks = 10000; // five rows each: 50,000 rows

// Wall time in seconds from a steady clock, so a change of the system time during a run can't
// distort a sum.
double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The processor time of the whole process, in seconds.
double processorSeconds()
{
    // The process clock adds up the time of all threads, so work spread over several cores can
    // show more processor time than wall time.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A one-track MIDI file put together from a fixed header and a track. The header ends with the
// track's length, 0x0B, which is the 11 bytes that the 22 hex digits of the track make; a longer
// or shorter track needs that number changed too.
QByteArray benchMidi()
{
    const QByteArray track = QByteArray::fromHex("00FF510307A12000FF2F00");
    return QByteArray::fromHex("4D546864000000060000000100604D54726B0000000B") + track;
}

// Builds a bank with eight memories in use. The bank number goes into each memory's name, so bank
// 3 has "Song 3 1" to "Song 3 8" and no two generated banks have the same bytes.
QByteArray benchBank(int n)
{
    test::BankBuilder bank = test::BankBuilder::tyros();
    for (int m = 1; m <= 8; ++m)
        bank.memory({test::bankNameItem("Song " + QByteArray::number(n) + " " + QByteArray::number(m)),
                     test::bankItem(7, QByteArray::fromHex("ffff011000003031020800010000000000")),
                     test::bankItem(28, QByteArray(5, '\0'))}); // a style: the memory is in use
    return bank.build();
}

// Stands in for the main window with calls that do nothing, so the walk is timed without any
// painting or event handling.
class QuietImportWindow final : public batch::SongImportMainWindow {
public:
    void showCurrentBank(const QString&) override {}
    void setMemoryCaption(const QString&) override {}
    void showMemoryGroup() override {}
    void startProgress(int) override {}
    void setProgress(int) override {}
    void runPending() override {}
    void setLongJobRunning(bool) override {}
};

void BM_LinkSongMidi(benchmark::State& state)
{
    const int banks = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath(QStringLiteral("Bank"));
    const QString midiFolder = dir.filePath(QStringLiteral("Midi"));
    // Banks and MIDI files lie under the same sub-folder name in their two roots, and the same
    // name is the scope of the import further down.
    QDir().mkpath(bankFolder + QStringLiteral("/Pop"));
    QDir().mkpath(midiFolder + QStringLiteral("/Pop"));
    test::SongTableBuilder songs;
    QStringList bankPaths;
    for (int n = 0; n < banks; ++n) {
        const QByteArray name = "Song" + QByteArray::number(n);
        // The table row, the bank file and the MIDI file share one base name, for example
        // Song12.RGT and Song12.mid. The import pairs them by name, so a change to one of the
        // three has to be made to the others.
        songs.bank("Pop", name + ".RGT", {"One", "Two"});
        bankPaths << bankFolder + QStringLiteral("/Pop/") + QString::fromLatin1(name) + QStringLiteral(".RGT");
        test::writeFileBytes(bankPaths.last(), benchBank(n));
        test::writeFileBytes(midiFolder + QStringLiteral("/Pop/") + QString::fromLatin1(name) + QStringLiteral(".mid"),
                             benchMidi());
    }
    songs.write(dir.path());
    // The table is opened from the folder the song builder has just written to, so this has to
    // come after the write.
    platform::dbf::Table regs(dir.filePath(QStringLiteral("regs.dbf")));
    regs.open();

    // Static, so the built-in catalogues are made once per process and the 4,000 point does not
    // build them again.
    static const bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer(catalogues);
    foundation::Settings settings;
    settings.setup.bankFolder = bankFolder;
    settings.setup.midiFolder = midiFolder;
    bank::FileLinks links(analyzer, settings, dir.filePath(QStringLiteral("Program/")), bank::FileLinkServices{});
    batch::SongLinkServices services;
    // The lambda keeps a reference to the links object, which is declared before the importer and
    // so outlives it.
    services.setBankItemValue = [&links](const QString& bankPath, const QString& file, const QString& folder,
                                         int memory, quint8 item) {
        links.SetBankItemValue(bankPath, file, folder, memory, item);
    };
    QuietImportWindow main;
    batch::SongImporter importer(regs, analyzer, bank::AnalyzerSettings{}, main, services);
    batch::SongImportSettings s;
    s.mode = batch::SongImportMode::SongMidi;
    s.scope = QStringLiteral("Pop");
    s.overwrite = true; // every run links again
    s.bankFolder = bankFolder;
    s.midiFolder = midiFolder;
    s.keyboardMidiFolder = QStringLiteral("I:/Midi");
    s.keyboardAudioFolder = QStringLiteral("I:/Audio");

    double runSum = 0, floorSum = 0, runCpu = 0, floorCpu = 0;
    int runs = 0, linked = 0, notFound = 0;
    for (auto _ : state) {
        // The walk and its floor are both inside the benchmark's timed loop, so the library's own
        // time column holds their sum. The separate figures are in the counters, taken from these
        // clocks.
        auto start = Clock::now();
        double cpu = processorSeconds();
        importer.Walk(s);
        runSum += secondsSince(start);
        runCpu += processorSeconds() - cpu;
        ++runs;
        // Overwritten in each run, so the counters show the tally as it stood after the last one.
        linked = importer.tally.banksLinked;
        notFound = static_cast<int>(importer.tally.songsNotFound.size());

        start = Clock::now();
        cpu = processorSeconds();
        for (const QString& path : bankPaths) {
            // A fresh image for each bank, so nothing read from the one before is written back. A
            // bank that can't be read is not written either and adds just its failed read to the
            // floor.
            bank::BankImage image;
            bank::BankEdit failure = bank::BankEdit::Unchanged;
            if (bank::ReadBankForEdit(image, path, failure))
                benchmark::DoNotOptimize(bank::WriteBankImage(image));
        }
        floorSum += secondsSince(start);
        floorCpu += processorSeconds() - cpu;
    }
    state.counters["walk_ms"] = runSum / runs * 1e3;
    state.counters["floor_ms"] = floorSum / runs * 1e3;
    // A ratio of the two sums, not a mean of the ratios of the runs: walks of 2, 2 and 5 seconds
    // over floors of 1 second each give 9 / 3 = 3.
    state.counters["x_floor"] = runSum / floorSum;
    state.counters["walk_cpu_ms"] = runCpu / runs * 1e3;
    state.counters["floor_cpu_ms"] = floorCpu / runs * 1e3;
    state.counters["x_floor_cpu"] = runCpu / floorCpu;
    state.counters["linked"] = linked;
    state.counters["not_found"] = notFound;
}

void BM_CreateBanksForSongs(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath(QStringLiteral("Bank"));
    const QString defaultBank = dir.filePath(QStringLiteral("Default.S917.rgt"));
    test::writeFileBytes(defaultBank, benchBank(0));
    test::SongTableBuilder songs;
    // A hundred banks to a folder: bank 0 to 99 go to F0, bank 9,999 to F99. Each bank has its own
    // row and four for its memories, which makes the 50,000 rows.
    for (int n = 0; n < kTableBanks; ++n)
        songs.bank("F" + QByteArray::number(n / 100), "Bank" + QByteArray::number(n) + ".S917.RGT",
                   {"One", "Two", "Three", "Four"});
    songs.write(dir.path());
    platform::dbf::Table regs(dir.filePath(QStringLiteral("regs.dbf")));
    regs.open();

    int round = 0;
    double sum = 0, lookUp = 0;
    for (auto _ : state) {
        // New song names every round, so that every song needs its bank.
        QStringList songPaths;
        for (int n = 0; n < kNewSongs; ++n)
            songPaths << QStringLiteral("/m/New/R%1Song%2.mid").arg(round).arg(n);
        ++round;
        // The clock is not restarted after the look-up, so create_ms contains look_up_ms; the
        // creating alone is the difference of the two.
        const auto start = Clock::now();
        const std::vector<batch::NewSongBank> missing =
            batch::songsWithoutBank(songPaths, batch::bankColumnOf(regs), bankFolder);
        lookUp += secondsSince(start);
        QStringList created;
        batch::CreateSongBanks(regs, missing, bankFolder, defaultBank, 1, {}, &created);
        sum += secondsSince(start);
        // A round that created fewer banks would look faster than it is, so the result is reported
        // as an error instead of a time.
        if (created.size() != kNewSongs)
            state.SkipWithError("not every song got its bank");
    }
    state.counters["create_ms"] = sum / round * 1e3;
    state.counters["look_up_ms"] = lookUp / round * 1e3;
    // Counted after the last round, so rows added by the rounds are included.
    state.counters["rows"] = regs.physicalRecordCount();
}

} // namespace

// With a fixed number of iterations the library does not call the function again to find a
// suitable count, so the costly set-up runs once for each size.
BENCHMARK(BM_LinkSongMidi)->Arg(2000)->Arg(4000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateBanksForSongs)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
