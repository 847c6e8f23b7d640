// The file-name cleaner: Check with all eleven rules over a full work list of
// 65,530 generated names against one pass that only splits each name, a
// scan of 5,000 generated banks against reading their bytes once, and Rename
// List over 2,000 banks followed into 100 playlists against plain renames and
// one read and write of each playlist; every floor is measured in the same run.

#include "sync/name_cleaner.h"
#include "sync/name_rules.h"

#include "platform/clock/virtual_clock.h"
#include "playlist/playlist_context.h"
#include "playlist/playlist_file.h"
#include "tests/support/bank_builder.h"

#include "bench/bench_support.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;
using brenkolt::test::bankNameItem;
using brenkolt::test::bankTextItem;

namespace {

using bench::Clock;
using bench::millisecondsSince;

// Names of the kinds the rules meet: blanks, brackets, umlauts, beat markers,
// icon numbers, leading digits and plain ones.
QList<QByteArray> makeNames()
{
    // The literals with umlauts are split because a hex escape takes in every hex digit that
    // follows: written in one piece, "\x9Cber" would swallow the 'b' and the 'e' too.
    static const char* const shapes[] = {"%1 My_song (live) [Mix].RGT", "Song %1 +2.rgt", "\xC3\x9C" "ber %1 Br\xC3\xBC" "cken.mid",
                                         "Tom & Jerry! %1.rgt", "xxx %1.s823.Sty", "0234_You Love %1.rgt",
                                         "Plain%1.RGT", "Don't;you? %1.rgt"};
    QList<QByteArray> names;
    names.reserve(sync::kMaxCleanerEntries);
    // Folders hold 500 names each and the index goes into every name, so no two are alike. Entry
    // 1001 becomes "/banks/Folder2/Song 1001 +2.rgt" (1001 / 500 = 2, 1001 % 8 = 1). The detour
    // through QString is for arg(), which QByteArray lacks.
    for (int i = 0; i < sync::kMaxCleanerEntries; ++i)
        names.append("/banks/Folder" + QByteArray::number(i / 500) + '/'
                     + QString::fromUtf8(shapes[i % 8]).arg(i).toUtf8());
    return names;
}

void BM_CheckAllRules(benchmark::State& state)
{
    const QList<QByteArray> names = makeNames();
    sync::CheckSettings settings;
    settings.bankFolder = "/banks";
    // The cast relies on the rules being numbered from 0 without gaps up to kNameRuleCount.
    for (int r = 0; r < sync::kNameRuleCount; ++r)
        settings.options.set(sync::NameRule(r));
    // Of the shapes, only the first contains this word, and in lower case as "(live)".
    settings.options.replaceWhat = "Live";
    double checkMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        const sync::CheckOutcome outcome = sync::runCheck(names, settings);
        benchmark::DoNotOptimize(outcome.listing.lines.size());
        checkMs += millisecondsSince(started);
        // The floor runs with the library's timer paused, so the reported time is that of the
        // check alone. The floor is timed by its own clock.
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        qsizetype total = 0;
        for (const QByteArray& name : names)
            total += sync::SplitNameParts(name).base.size();
        benchmark::DoNotOptimize(total);
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    // A ratio of totals: 300 ms of checks against 60 ms of floor gives 5, whatever the number of
    // iterations.
    state.counters["x_floor"] = checkMs / floorMs;
}
BENCHMARK(BM_CheckAllRules)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

constexpr int kBanks = 5000;

// Bank files on disk, 100 to a folder: bank 4999 is "Bank/Folder49/Song 4999 (live).RGT". The list
// of paths lets the floor open the files without searching the folders.
struct Banks {
    Banks()
    {
        const QByteArray name = bankNameItem("Reg");
        for (int i = 0; i < kBanks; ++i) {
            const QString folder = dir.filePath(QStringLiteral("Bank/Folder%1").arg(i / 100, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            test::BankBuilder bank;
            // Eight memories per bank share one name item. In every tenth bank, 500 in all, the
            // third memory links to a differently named song; all others carry the same plain
            // path.
            for (int m = 1; m <= 8; ++m)
                bank.memory({name, bankTextItem(100, m == 3 && i % 10 == 0 ? "E:/S/Song@3.S835.mid" : "E:/A/Song.mid")});
            const QString path = folder + QStringLiteral("/Song %1 (live).RGT").arg(i, 4, 10, QLatin1Char('0'));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(bank.build());
            files << path;
        }
        // The request names this folder, so it is created, but nothing is put into it.
        QDir().mkpath(dir.filePath(QStringLiteral("Db")));
    }
    QTemporaryDir dir;
    QStringList files;
};

// Empty callbacks keep the cost of a display out of the scan's time.
class NoView : public sync::CleanerJobView {
public:
    void scanStarted() override {}
    void entriesShown(const QStringList&) override {}
    void bankSetAside(const QString&) override {}
};

void BM_ScanBanks(benchmark::State& state)
{
    // Static, so the 5,000 files are written once, before the loop, and are removed with the
    // temporary directory when the process ends.
    static Banks banks;
    platform::VirtualClock clock; // the scan's one-second pause passes at once
    sync::ScanRequest request;
    request.bankFolder = banks.dir.filePath(QStringLiteral("Bank"));
    request.dbFolder = banks.dir.filePath(QStringLiteral("Db"));
    request.scanText = request.bankFolder + QStringLiteral("/*.*");
    NoView view;
    double scanMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        // A new cleaner for each pass, so no state of an earlier scan shortens the next. Its
        // construction and closeJob() belong to the measured time.
        sync::NameCleaner cleaner(clock);
        benchmark::DoNotOptimize(cleaner.scan(request, view).skipped);
        cleaner.closeJob();
        scanMs += millisecondsSince(started);
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        qint64 total = 0;
        for (const QString& path : banks.files) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = scanMs / floorMs;
}
BENCHMARK(BM_ScanBanks)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

constexpr int kRenamedBanks = 2000;
constexpr int kPlaylists = 100;
constexpr int kPlaylistEntries = 2500;

// The files on disk, the playlist entries, the proposals and the floor's renames all take their
// names from here. They have to agree, or renames and links would miss their banks.
QString renameBankName(int i)
{
    return QStringLiteral("Song %1 (live).RGT").arg(i, 4, 10, QLatin1Char('0'));
}

// A bank folder of 2,000 banks in 20 sub-folders and a PList folder of 100
// playlists of 2,500 entries, each entry naming one of the banks; made anew
// before every pass, which renames them all.
class RenameTree {
public:
    // Only prepares folders, settings and the playlist text in memory. The banks and playlists do
    // not exist until reset() writes them.
    RenameTree()
    {
        settings.setup.dbFolder = dir.filePath(QStringLiteral("Db"));
        settings.setup.bankFolder = dir.filePath(QStringLiteral("Bank"));
        settings.setup.playlistFolder = dir.filePath(QStringLiteral("PList"));
        settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        for (const QString& folder : {settings.setup.dbFolder, settings.setup.playlistFolder})
            QDir().mkpath(folder);
        QByteArray playlist = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
        for (int e = 0; e < kPlaylistEntries; ++e) {
            // 7 and 2,000 have no common factor, so the first 2,000 entries name each bank once in
            // scattered order and the last 500 repeat some. Every playlist is thus affected by
            // every rename.
            const int bank = (e * 7) % kRenamedBanks;
            const QByteArray name = renameBankName(bank).toUtf8();
            // Entry 1 names bank 7 and gives, separated by tabs, "Song 0007 (live)",
            // "I:/Bank/Folder00/Song 0007 (live).RGT", "2" and "OFF".
            playlist += name.left(name.indexOf('.')) + "\tI:/Bank/" + folderOf(bank).toUtf8() + '/' + name + "\t"
                        + QByteArray::number(e % 10 + 1) + "\tOFF\n";
        }
        m_playlist = playlist;
        context.programDir = dir.path() + QLatin1Char('/');
    }

    static QString folderOf(int bank) { return QStringLiteral("Folder%1").arg(bank / 100, 2, 10, QLatin1Char('0')); }

    void reset()
    {
        // Removing the whole folder also takes away the renamed files of the last pass, which
        // would otherwise stay beside the new ones. The playlists need no removal, since opening
        // them with WriteOnly truncates them.
        QDir(settings.setup.bankFolder).removeRecursively();
        for (int i = 0; i < kRenamedBanks; ++i) {
            const QString folder = settings.setup.bankFolder + QLatin1Char('/') + folderOf(i);
            QDir().mkpath(folder);
            QFile f(folder + QLatin1Char('/') + renameBankName(i));
            if (f.open(QIODevice::WriteOnly))
                f.write("bank");
        }
        for (int p = 0; p < kPlaylists; ++p) {
            QFile f(settings.setup.playlistFolder + QStringLiteral("/List%1.tsv").arg(p, 3, 10, QLatin1Char('0')));
            if (f.open(QIODevice::WriteOnly))
                f.write(m_playlist);
        }
    }

    // One line per bank: index, path below the bank folder, and the new bare file name. Bank 7
    // gives "7: /Folder00/Song 0007 (live).RGT >> Song7.RGT". The floor renames to the same
    // targets.
    QStringList proposals() const
    {
        QStringList lines;
        for (int i = 0; i < kRenamedBanks; ++i)
            lines << QString::number(i) + QStringLiteral(": /") + folderOf(i) + QLatin1Char('/') + renameBankName(i)
                         + QStringLiteral(" >> Song") + QString::number(i) + QStringLiteral(".RGT");
        return lines;
    }

    QTemporaryDir dir;
    foundation::Settings settings;
    playlist::PlaylistFile file;
    // Built from settings and file, so it has to be declared after both.
    playlist::PlaylistContext context{settings, file, {}, {}};

private:
    QByteArray m_playlist;
};

class NoRenameView : public sync::RenameJobView {
public:
    void lockMainWindow() override {}
    void unlockMainWindow() override {}
    void proposalDone(int) override {}
};

void BM_RenameBanks(benchmark::State& state)
{
    static RenameTree tree;
    platform::VirtualClock clock;
    NoRenameView view;
    // Computed once, because reset() restores the same old names before every pass.
    const QStringList proposals = tree.proposals();
    double renameMs = 0, floorMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilding the tree writes thousands of files, so it happens while the timer is paused.
        tree.reset();
        sync::RenameRequest request;
        request.proposals = proposals;
        request.bankFolder = tree.settings.setup.bankFolder;
        request.scanText = request.bankFolder + QStringLiteral("/*.*");
        request.playlists = &tree.context;
        state.ResumeTiming();
        const auto started = Clock::now();
        sync::NameCleaner cleaner(clock);
        benchmark::DoNotOptimize(cleaner.renameList(request, view).renamed);
        renameMs += millisecondsSince(started);
        state.PauseTiming();
        // The cleaner has just renamed the banks, so the floor needs the old names back.
        // QFile::rename also refuses to replace an existing file, so leftover targets would make
        // its renames fail.
        tree.reset();
        const auto floorStarted = Clock::now();
        const QString bankFolder = tree.settings.setup.bankFolder;
        for (int i = 0; i < kRenamedBanks; ++i) {
            const QString folder = bankFolder + QLatin1Char('/') + RenameTree::folderOf(i) + QLatin1Char('/');
            QFile::rename(folder + renameBankName(i), folder + QStringLiteral("Song%1.RGT").arg(i));
        }
        // The directory listing counts towards the floor.
        const QStringList lists = QDir(tree.settings.setup.playlistFolder).entryList({QStringLiteral("*.tsv")}, QDir::Files);
        for (const QString& name : lists) {
            const QString path = tree.settings.setup.playlistFolder + QLatin1Char('/') + name;
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                continue;
            const QByteArray content = in.readAll();
            in.close();
            // QSaveFile writes to a temporary file that replaces the playlist at commit(); without
            // the commit the old content would stay. The text goes back unchanged, so the floor
            // contains no editing.
            QSaveFile out(path);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(content);
                out.commit();
            }
        }
        floorMs += millisecondsSince(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = renameMs / floorMs;
}
BENCHMARK(BM_RenameBanks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
