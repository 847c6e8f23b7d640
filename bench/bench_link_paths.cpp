// "Change directory entries" over 2,000 generated banks with three matching
// song links each, against its floor measured in the same run: reading one
// such bank and writing it back once through the bank writer. Each link
// handed over reads, rewrites and analyses its bank, so the figure reported
// is the time per handed-over link over the floor per bank.

#include "bank/bank_analyzer.h"
#include "bank/bank_image.h"
#include "bank/bank_writer.h"
#include "bank/catalogues.h"
#include "bank/file_links.h"
#include "batch/link_paths.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"

#include "tests/support/bank_builder.h"
#include "tests/support/song_table_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBanks = 2000;
// Must not exceed the eight memories that makeBank writes, as each link sits in a memory of its
// own.
constexpr int kLinksPerBank = 3;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

QByteArray makeBank(int n, const QByteArray& folder)
{
    test::BankBuilder bank = test::BankBuilder::tyros();
    for (int m = 1; m <= 8; ++m) {
        QList<QByteArray> items{test::bankNameItem("Song " + QByteArray::number(n) + " " + QByteArray::number(m))};
        // Memories 1 to 3 get a link and 4 to 8 none. With n = 0, memory 2 points to
        // "I:/SONGS/Song0_2.mid". The folder part has to equal one of the two directories the
        // benchmark switches between.
        if (m <= kLinksPerBank)
            items << test::bankTextItem(5, folder + "/Song" + QByteArray::number(n) + "_" + QByteArray::number(m)
                                               + ".mid");
        items << test::bankItem(7, QByteArray::fromHex("ffff011000003031020800010000000000"));
        bank.memory(items);
    }
    return bank.build();
}

// A main window that shows nothing and never asks to stop, so the run goes through to its end. Its
// filter text has a bare wildcard for both bank and folder, so that no bank is left out.
class QuietMainWindow : public batch::LinkRewriteMainWindow {
public:
    void lockForRun() override {}
    void unlockAfterRun() override {}
    bool detailPanelsOpen() const override { return false; }
    void switchToCompactLayout() override {}
    bool compactLayout() const override { return false; }
    void setCompactLayout(bool) override {}
    void showStatusHelp() override {}
    QString filterText() const override { return QStringLiteral("Bank=\"*\" and SubDir=\"*\""); }
    void startProgress(int) override {}
    void setProgress(int) override {}
    void showCurrentBank(const QString&) override {}
    void showAnalysis(const bank::AnalysisRun&) override {}
    void setLongJobRunning(bool) override {}
    void runPending() override {}
    bool exitRequested() const override { return false; }
};

void BM_RewriteLinkPaths(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString bankFolder = dir.filePath(QStringLiteral("Bank"));
    test::SongTableBuilder songs;
    // A hundred banks to a folder: banks 0 to 99 go to F0, and bank 1999 to F19.
    for (int n = 0; n < kBanks; ++n)
        songs.bank("F" + QByteArray::number(n / 100), "Bank" + QByteArray::number(n) + ".RGT", {"One", "Two"});
    // Writes the tables, among them the regs.dbf opened below, so it must come before that open.
    // The bank files themselves are written by the next loop.
    songs.write(dir.path());
    for (const test::SongBank& b : songs.banks()) {
        QDir().mkpath(bankFolder + QLatin1Char('/') + QString::fromLatin1(b.subDir));
        test::writeFileBytes(bankFolder + QLatin1Char('/') + QString::fromLatin1(b.subDir) + QLatin1Char('/')
                                 + QString::fromLatin1(b.file),
                             makeBank(b.file.mid(4).toInt(), "I:/SONGS"));
    }
    platform::dbf::Table regs(dir.filePath(QStringLiteral("regs.dbf")));
    regs.open();
    // Static, so the catalogues are built once even if the library calls this function again.
    static const bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer(catalogues);
    foundation::Settings settings;
    settings.setup.bankFolder = bankFolder;
    bank::FileLinkServices services;
    // Holds the analyzer by reference, which works because the analyzer is declared first and so
    // outlives the services and links.
    services.analyzeBankFile = [&analyzer](const QString& file, int memory) {
        analyzer.AnalyzeBankFile(file, memory, bank::AnalyzerSettings{});
    };
    bank::FileLinks links(analyzer, settings, dir.filePath(QStringLiteral("Program/")), services);
    QuietMainWindow main;
    int handed = 0;
    // The rewriter calls this for each link it hands over. The call is counted before the edit, so
    // links whose bank could not be written are included, and only a written bank is reported as
    // success.
    batch::LinkPathRewriter rewriter(regs, analyzer, main, [&](const QString& path, const batch::LinkHandOver& link) {
        ++handed;
        return links.SetMemoryFileLink(path, link.newDir, link.oldDir, link.fileName, link.memory, link.kind) ==
               bank::BankEdit::Written;
    });
    const QString oneBank = bankFolder + QStringLiteral("/F0/Bank0.RGT");

    double runSum = 0, floorSum = 0;
    int runs = 0;
    bool forward = true;
    for (auto _ : state) {
        // Back and forth, so every run moves three links of every bank.
        batch::LinkRewriteOptions options;
        // The generated links start in I:/SONGS, so the first pass must go forward. Starting the
        // other way round would find nothing to move.
        options.oldLinkDir = forward ? QStringLiteral("I:/SONGS") : QStringLiteral("J:/MUSIC");
        options.newLinkDir = forward ? QStringLiteral("J:/MUSIC") : QStringLiteral("I:/SONGS");
        options.linkTypes[1] = true;
        options.bankFolder = bankFolder;
        forward = !forward;
        // Reset for every pass, so after the loop it holds the last pass's count: 6,000 when all
        // three links of 2,000 banks are handed over.
        handed = 0;
        auto start = Clock::now();
        rewriter.RewriteLinkPaths(options, bank::AnalyzerSettings{});
        runSum += seconds(start);
        ++runs;

        // The floor runs without pausing the library's timer, so the library's own time includes
        // it. The two local sums keep run and floor apart, and the counters come from them.
        start = Clock::now();
        bank::BankImage image;
        bank::BankEdit failure = bank::BankEdit::Unchanged;
        // The write happens only if the bank could be read. Both halves belong to the floor, as
        // one link costs at least one read and one write.
        if (bank::ReadBankForEdit(image, oneBank, failure))
            benchmark::DoNotOptimize(bank::WriteBankImage(image));
        floorSum += seconds(start);
    }
    // Mean time of a pass divided by the links of the last one, so it assumes that every pass
    // hands over the same number. The lower bound of 1 avoids dividing by zero when no link
    // matched.
    const double perLink = runSum / runs / std::max(1, handed);
    const double floor = floorSum / runs;
    state.counters["links"] = handed;
    state.counters["per_link_us"] = perLink * 1e6;
    state.counters["floor_us"] = floor * 1e6;
    // Example: passes averaging 6 s with 6,000 links give 1,000 microseconds per link; against a
    // floor of 500 this is 2.
    state.counters["x_floor"] = perLink / floor;
}

} // namespace

// Four passes are two round trips between the two directories.
BENCHMARK(BM_RewriteLinkPaths)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
