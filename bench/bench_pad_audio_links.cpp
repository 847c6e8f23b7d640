// "Change directory entries" on 5,000 generated multipad files in 50 folders,
// each with three of its four audio paths under the old directory, moved to
// another directory and back (mode 'W'), against its floor measured in the
// same run: every file read once and written back once through the same
// safe write (a temporary file renamed over the old one). A second floor
// without the temporary file shows what the safe write itself costs.

#include "batch/pad_audio_links.h"
#include "platform/paths/whole_file.h"

#include "tests/support/bank_builder.h"
#include "tests/support/pad_file_builder.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

using namespace brenkolt;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPadFiles = 5000;
constexpr int kPadFolders = 50;

double secondsSince(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

QByteArray generatedPadFile(int n)
{
    std::array<test::PadFilePad, 4> pads;
    const QByteArray number = QByteArray::number(n);
    pads[0] = {"Intro " + number, "A001", "I:/Audio/Live/Intro" + number + ".wav"};
    pads[1] = {"Verse " + number, "A002", "I:/Audio/Verse" + number + ".wav"};
    pads[2] = {"Ending " + number, "A003", "I:/Audio/Ending" + number + ".wav"};
    pads[3] = {"Click", "A004", "K:/Click.wav"};
    return test::padFileBytes(pads);
}

void BM_RewritePadAudioLinks(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList files;
    for (int n = 0; n < kPadFiles; ++n) {
        const QString folder = dir.filePath(QStringLiteral("Pads%1").arg(n % kPadFolders));
        QDir().mkpath(folder);
        files << folder + QStringLiteral("/Pad%1.PD2").arg(n);
        test::writeFileBytes(files.constLast(), generatedPadFile(n));
    }

    double runSum = 0, floorSum = 0, bareSum = 0;
    int runs = 0, rewritten = 0;
    bool forward = true;
    for (auto _ : state) {
        batch::PadAudioRewriteInput input;
        input.folder = dir.path();
        input.oldDirectory = forward ? QStringLiteral("I:/Audio/") : QStringLiteral("J:/Sounds/");
        input.newDirectory = forward ? QStringLiteral("J:/Sounds/") : QStringLiteral("I:/Audio/");
        forward = !forward;
        auto start = Clock::now();
        const batch::PadAudioRewriteResult result = batch::RewritePadAudioLinks(QLatin1Char('W'), input);
        runSum += secondsSince(start);
        rewritten = result.rewritten;

        start = Clock::now();
        for (const QString& file : std::as_const(files)) {
            QByteArray bytes;
            qint64 size = 0;
            platform::readFileHead(file, batch::kPadFileMaxBytes + 1, &bytes, &size);
            benchmark::DoNotOptimize(platform::writeWholeFile(file, bytes));
        }
        floorSum += secondsSince(start);

        start = Clock::now();
        for (const QString& file : std::as_const(files)) {
            QFile in(file);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            in.close();
            QFile out(file);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            benchmark::DoNotOptimize(out.write(bytes));
        }
        bareSum += secondsSince(start);
        ++runs;
    }
    state.counters["files"] = rewritten;
    state.counters["run_ms"] = runSum / runs * 1e3;
    state.counters["floor_ms"] = floorSum / runs * 1e3;
    state.counters["x_floor"] = runSum / floorSum;
    state.counters["bare_ms"] = bareSum / runs * 1e3;
}

} // namespace

BENCHMARK(BM_RewritePadAudioLinks)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
