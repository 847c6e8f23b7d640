// How long "Create directories/assign files" takes to sort 5,000 files into
// the default row of letter folders, against its floor: copying the same
// files once into one folder, measured in the same run.

#include "songdb/letter_folders.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace brenkolt::songdb;

namespace {

constexpr int kFiles = 5000;

// 5,000 small banks with names spread over the letters and digits.
void writeSource(const QString& source)
{
    QDir().mkpath(source);
    // One buffer of 2,048 bytes serves for all files, so they differ in name but not in content.
    const QByteArray bytes(2048, 'x');
    for (int i = 0; i < kFiles; ++i) {
        // Cycles through 36 characters: 5,000 files give the first 32 of them 139 files each and
        // the last four 138.
        const QChar first = QLatin1Char(kLetterAlphabet[i % 36]);
        QFile f(source + QStringLiteral("/%1song%2.rgt").arg(first).arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
}

// Makes the folders the sort expects to find. It is called again before each pass, as the pass
// before left its files in them.
void makeDefaultRow(const QString& destination)
{
    LetterFolderRequest r;
    r.front = QStringLiteral("Aa");
    r.back = QStringLiteral("Az");
    r.lastLetter = QStringLiteral("Z");
    r.additionalFolder = QStringLiteral("Digits");
    r.baseFolder = destination;
    QDir().mkpath(destination);
    createLetterFolders(r);
}

void BM_SortIntoLetterFolders(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    writeSource(source);
    for (auto _ : state) {
        // Removing the last pass's copies and making the folders anew is not part of the sort, so
        // the clock stands still meanwhile.
        state.PauseTiming();
        const QString destination = dir.filePath(QStringLiteral("dst"));
        QDir(destination).removeRecursively();
        makeDefaultRow(destination);
        state.ResumeTiming();
        const SortOutcome out = sortFilesIntoFolders(
            {source, destination, QStringLiteral("*.rgt"), false, dir.filePath(QStringLiteral("FileSorting.Log"))});
        benchmark::DoNotOptimize(out.copied);
    }
}

void BM_CopyOnceFloor(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("src"));
    writeSource(source);
    // Listed once before the loop, so the floor holds the copying and not the search for the
    // files.
    const QStringList files = QDir(source).entryList(QDir::Files);
    for (auto _ : state) {
        state.PauseTiming();
        const QString destination = dir.filePath(QStringLiteral("flat"));
        // QFile::copy does not overwrite an existing file. Without an emptied folder the second
        // pass would copy nothing and the floor would come out far too low.
        QDir(destination).removeRecursively();
        QDir().mkpath(destination);
        state.ResumeTiming();
        for (const QString& name : files)
            QFile::copy(source + QLatin1Char('/') + name, destination + QLatin1Char('/') + name);
    }
}

} // namespace

BENCHMARK(BM_SortIntoLetterFolders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyOnceFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
