// How long loading a 2,500-entry playlist into listen.dbf over 500 banks takes
// against its floor (reading those banks and the playlist's lines once,
// measured in the same run), and how long renaming a bank in 100 such
// playlists takes against reading the playlists once.

#include "playlist/listen_table.h"
#include "playlist/playlist_file.h"
#include "playlist/playlist_lists.h"
#include "playlist/rename_in_playlists.h"

#include "tests/support/bank_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

constexpr int kBanks = 500;
constexpr int kEntries = 2500;
constexpr int kPlaylists = 100;
constexpr int kCategories = 10;

// A bank of ten memories of about 3 KB each, the size of a well-filled bank;
// every third bank leaves memory 2 empty.
QByteArray makeBank(int n)
{
    brenkolt::test::BankBuilder bank(0, 66);
    for (int m = 1; m <= 10; ++m) {
        if (n % 3 == 0 && m == 2) {
            bank.memory();
            continue;
        }
        QByteArray items = brenkolt::test::bankNameItem("Registration " + QByteArray::number(m));
        for (int i = 0; i < 30; ++i)
            items += brenkolt::test::bankItem(quint8(10 + i), QByteArray(90, char('a' + i % 26)));
        bank.memory(items);
    }
    return bank.build();
}

QString category(int bank)
{
    return QStringLiteral("Cat%1").arg(bank % kCategories);
}

QString bankName(int bank)
{
    return QStringLiteral("Bank%1.RGT").arg(bank, 3, 10, QLatin1Char('0'));
}

const QString kSpecialBank = QStringLiteral("Special.RGT");

// Entry e names bank e mod 500, so each bank is named five times; every tenth
// playlist also names the bank kSpecialBank.
QByteArray makePlaylist(int offset)
{
    QByteArray text = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
    if (offset % 250 == 0)
        text += "Special song\tI:/Bank/Cat0/" + kSpecialBank.toUtf8() + "\t0\tOFF\n";
    for (int e = 0; e < kEntries; ++e) {
        const int bank = (e + offset) % kBanks;
        const QByteArray regist = e % 7 == 0 ? QByteArray("OFF") : QByteArray::number(e % 10);
        text += "Song title number " + QByteArray::number(e) + '\t' + "I:/Bank/" + category(bank).toUtf8() + '/'
                + bankName(bank).toUtf8() + '\t' + regist + '\t' + (e % 5 == 0 ? "TEXT" : "OFF") + '\n';
    }
    return text;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

class NoLinksMissing : public MemorySongTypes {
public:
    QString GetMemorySongTypes(const QString&, const QString&, const QString&, const QString&, QString&) override
    {
        return {};
    }
};

struct Fixture {
    QTemporaryDir dir;
    foundation::Settings settings;
    PlaylistFile file;
    PlaylistContext context{settings, file, [](const foundation::UserMessage&) { return true; }, {}};
    QStringList bankPaths;
    QStringList playlistPaths;

    Fixture()
    {
        settings.setup.dbFolder = dir.path() + QStringLiteral("/DB");
        settings.setup.bankFolder = dir.path() + QStringLiteral("/Bank");
        settings.setup.playlistFolder = dir.path() + QStringLiteral("/Playlist");
        settings.WorkstationBankDir = QStringLiteral("I:/Bank");
        QDir().mkpath(settings.setup.dbFolder);
        for (int b = 0; b < kBanks; ++b) {
            bankPaths << settings.setup.bankFolder + QLatin1Char('/') + category(b) + QLatin1Char('/') + bankName(b);
            writeFile(bankPaths.last(), makeBank(b));
        }
        for (int p = 0; p < kPlaylists; ++p) {
            playlistPaths << settings.setup.playlistFolder + QStringLiteral("/List%1.tsv").arg(p, 3, 10, QLatin1Char('0'));
            writeFile(playlistPaths.last(), makePlaylist(p * 25));
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

qint64 readBanksOnce(const Fixture& f)
{
    qint64 total = 0;
    for (const QString& path : f.bankPaths) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        total += file.readAll().size();
    }
    return total;
}

qint64 readPlaylistLines(const QString& path)
{
    qint64 lines = 0;
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    PlaylistLineReader reader(content);
    QByteArrayView line;
    while (reader.next(line))
        lines += line.size() > 0;
    return lines;
}

void BM_ReadBanksOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(readBanksOnce(f));
}
BENCHMARK(BM_ReadBanksOnce)->Unit(benchmark::kMillisecond);

// What the bank subsystem's memory scan costs for the same banks: the part of
// the build that lies outside the playlist code.
void BM_ScanBanksOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        int present = 0;
        for (const QString& path : f.bankPaths)
            present += bank::ScanBankMemories(path)[1];
        benchmark::DoNotOptimize(present);
    }
}
BENCHMARK(BM_ScanBanksOnce)->Unit(benchmark::kMillisecond);

void BM_BuildListenTable(benchmark::State& state)
{
    Fixture& f = fixture();
    NoLinksMissing songTypes;
    ListenTable listen(f.context, songTypes);
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double buildMs = 0, floorMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        if (!listen.BuildListenTable(QStringLiteral("List001")) || listen.PlaylistEntryCount() != kEntries)
            state.SkipWithError("build failed");
        buildMs += since(started);
        state.PauseTiming();
        const auto floorStarted = Clock::now();
        benchmark::DoNotOptimize(readBanksOnce(f) + readPlaylistLines(f.playlistPaths.at(1)));
        floorMs += since(floorStarted);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    state.counters["x_floor"] = buildMs / floorMs;
}
BENCHMARK(BM_BuildListenTable)->Unit(benchmark::kMillisecond);

void BM_ReadPlaylistsOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString& path : f.playlistPaths) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadPlaylistsOnce)->Unit(benchmark::kMillisecond);

// Reading them once as a line reader does: the file and a walk over its lines.
void BM_ReadPlaylistLinesOnce(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        qint64 lines = 0;
        for (const QString& path : f.playlistPaths)
            lines += readPlaylistLines(path);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ReadPlaylistLinesOnce)->Unit(benchmark::kMillisecond);

// A bank named in ten of the hundred playlists; the runs rename it back and
// forth, so each rewrites those ten.
void BM_RenameInPlaylists(benchmark::State& state)
{
    Fixture& f = fixture();
    QStringList listBox;
    bool forth = true;
    const QString a = kSpecialBank, b = QStringLiteral("Renamed.RGT");
    for (auto _ : state) {
        RenameInPlaylists(f.context, listBox, QStringLiteral("BF"), forth ? a : b, QStringLiteral("No such title"), {}, {},
                          forth ? b : a, QStringLiteral("Other title"));
        forth = !forth;
    }
}
BENCHMARK(BM_RenameInPlaylists)->Unit(benchmark::kMillisecond);

// A rename that matches nothing reads every playlist and writes none.
void BM_RenameInPlaylistsNoMatch(benchmark::State& state)
{
    Fixture& f = fixture();
    QStringList listBox;
    for (auto _ : state)
        RenameInPlaylists(f.context, listBox, QStringLiteral("BF"), QStringLiteral("Nowhere.RGT"),
                          QStringLiteral("No such title"), {}, {}, QStringLiteral("Else.RGT"), QStringLiteral("Other"));
}
BENCHMARK(BM_RenameInPlaylistsNoMatch)->Unit(benchmark::kMillisecond);

// Bank 0 is named in every playlist: each run rewrites all hundred.
void BM_RenameInPlaylistsAll(benchmark::State& state)
{
    Fixture& f = fixture();
    QStringList listBox;
    bool forth = true;
    const QString a = bankName(0), b = QStringLiteral("Renamed0.RGT");
    for (auto _ : state) {
        RenameInPlaylists(f.context, listBox, QStringLiteral("BF"), forth ? a : b, QStringLiteral("No such title"), {}, {},
                          forth ? b : a, QStringLiteral("Other title"));
        forth = !forth;
    }
}
BENCHMARK(BM_RenameInPlaylistsAll)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
