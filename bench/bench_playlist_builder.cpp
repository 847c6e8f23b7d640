// Appending a folder of 5,000 banks to a playlist of 2,500 entries compares
// every entry with every remaining bank; this times it beside creating a
// playlist from the same folder (the walk of the folder and one line per
// bank) measured in the same run.

#include "foundation/settings.h"
#include "playlist/memory_song_types.h"
#include "playlist/playlist_builder.h"
#include "playlist/playlist_file.h"

#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

constexpr int kBanks = 5000;
constexpr int kFolders = 50;
constexpr int kEntries = 2500;

// Returns an empty string at once and leaves the last argument as it was, so looking up song types
// adds next to nothing to either timing.
class NoSongTypes final : public MemorySongTypes {
public:
    QString GetMemorySongTypes(const QString&, const QString&, const QString&, const QString&, QString&) override
    {
        return {};
    }
};

struct Tree {
    QTemporaryDir dir;
    foundation::Settings settings;
    PlaylistFile file{{}};
    NoSongTypes songTypes;
    // Initialised from settings and file, so both must stay declared above it: members are built
    // in the order of their declaration.
    PlaylistContext context{settings, file, {}, {}};
    QByteArray playlist;

    Tree()
    {
        const QByteArray bank = test::BankBuilder().memory(test::bankNameItem("Reg")).build();
        for (int i = 0; i < kBanks; ++i) {
            // The remainder spreads the banks evenly, 100 to a folder: bank 51 becomes
            // Bank/Folder01/Bank0051.S917.RGT. All of them hold the same bytes.
            const QString folder = dir.filePath(QStringLiteral("Bank/Folder%1").arg(i % kFolders, 2, 10, QLatin1Char('0')));
            QDir().mkpath(folder);
            test::writeFileBytes(folder + QStringLiteral("/Bank%1.S917.RGT").arg(i, 4, 10, QLatin1Char('0')), bank);
        }
        // Entries of other banks, so that no entry shortens the walk.
        playlist = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
        // The four tab-separated fields follow the heading's columns. Entry 51 reads Song 51,
        // I:/Bank/Other1/Song51.S917.RGT, OFF, OFF; neither its folder nor its file name occurs in
        // the tree.
        for (int i = 0; i < kEntries; ++i)
            playlist += "Song " + QByteArray::number(i) + "\tI:/Bank/Other" + QByteArray::number(i % kFolders)
                        + "/Song" + QByteArray::number(i) + ".S917.RGT\tOFF\tOFF\n";
        QDir().mkpath(dir.filePath(QStringLiteral("Playlist")));
    }

    PlaylistJob job(PlaylistFunction function, const QString& name) const
    {
        PlaylistJob j;
        j.function = function;
        j.playlist = dir.filePath(QStringLiteral("Playlist/") + name);
        j.source = dir.filePath(QStringLiteral("Bank"));
        j.MemoryNew = QStringLiteral("OFF");
        j.OpenViewNew = QStringLiteral("OFF");
        j.newBase = QStringLiteral("I:/Bank");
        j.settingTests = false;
        return j;
    }
};

Tree& tree()
{
    // Built on the first call and shared by both benchmarks, so the 5,000 files are written once;
    // the temporary folder goes when the program ends.
    static Tree t;
    return t;
}

// Times the Create job alone: the old file is removed and the builder made before the clock
// starts, whereas BM_CreateFromFolder also counts making the builder.
double createMs(Tree& t)
{
    using Clock = std::chrono::steady_clock;
    QFile::remove(t.dir.filePath(QStringLiteral("Playlist/New.tsv")));
    PlaylistBuilder builder(t.context, t.songTypes);
    const auto start = Clock::now();
    builder.RunPlaylistFunction(t.job(PlaylistFunction::Create, QStringLiteral("New.tsv")));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_CreateFromFolder(benchmark::State& state)
{
    Tree& t = tree();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(t.dir.filePath(QStringLiteral("Playlist/New.tsv")));
        state.ResumeTiming();
        PlaylistBuilder builder(t.context, t.songTypes);
        builder.RunPlaylistFunction(t.job(PlaylistFunction::Create, QStringLiteral("New.tsv")));
    }
}
BENCHMARK(BM_CreateFromFolder)->Unit(benchmark::kMillisecond);

void BM_AppendFolderToFullPlaylist(benchmark::State& state)
{
    Tree& t = tree();
    using Clock = std::chrono::steady_clock;
    double appendMs = 0;
    double baselineMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Written anew so that each append meets the same 2,500 entries, whatever the repetition
        // before left in the file.
        test::writeFileBytes(t.dir.filePath(QStringLiteral("Playlist/Full.tsv")), t.playlist);
        // createMs uses its own clock while the benchmark's timer is paused, so the baseline stays
        // out of the reported append time.
        baselineMs += createMs(t);
        PlaylistBuilder builder(t.context, t.songTypes);
        state.ResumeTiming();
        const auto start = Clock::now();
        builder.RunPlaylistFunction(t.job(PlaylistFunction::Append, QStringLiteral("Full.tsv")));
        appendMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["create_ms"] = baselineMs / double(state.iterations());
    // A ratio of two sums needs no division by the repetitions: 600 ms of appends over 200 ms of
    // creates gives 3.
    state.counters["x_create"] = appendMs / baselineMs;
}
BENCHMARK(BM_AppendFolderToFullPlaylist)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
