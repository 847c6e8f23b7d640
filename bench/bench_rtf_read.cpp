// Reading info texts of 1 to 8 MB (8 MB is the largest the info window
// accepts) into a rich-text document: the time per megabyte shows that the
// reading grows with its input and no faster. The floor, measured in the same
// run, reads the same file once and turns each of its bytes into a character:
// the least any reader of it does. The reader's own work, from the file to its
// text and looks (parseRtf), is reported as a ratio to it; putting them into
// the document (buildDocument) is Qt's work and is shown beside, with the
// cost of the same plain text put into a document without any looks.

#include "platform/rtf/rtf_document.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace {

constexpr qsizetype kMegabyte = 1024 * 1024;

// An info text as editors write them: font and colour tables, then
// paragraphs of lyrics and chords with bold, italic and coloured runs,
// umlauts as \'hh and a few \uN characters.
QByteArray infoText(qsizetype bytes)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                     "{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Courier New;}}\n"
                     "{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}\n"
                     "{\\*\\generator Some Editor 1.0;}\n";
    for (int verse = 0; rtf.size() < bytes; ++verse) {
        rtf += "{\\plain\\f0\\fs28\\b Verse " + QByteArray::number(verse) + "}\\par\n";
        rtf += "{\\plain\\f1\\fs24\\cf1 C        Am       F        G}\\par\n";
        rtf += "{\\plain\\f0\\fs24 Wir fahren \\'fcber die Br\\'fccke, {\\i ganz leise}, und singen "
               "\\u8364? f\\'fcr {\\b\\cf2 jeden} Tag\\tab weiter\\line und weiter}\\par\n";
        rtf += "{\\plain\\f0\\fs24 Repeat twice, then {\\ul Ending} \\'e4\\'f6\\'fc\\'df.}\\par\n";
    }
    return rtf + "}\n";
}

class RtfFile {
public:
    explicit RtfFile(qsizetype bytes)
    {
        m_path = m_dir.filePath(QStringLiteral("Info.rtf"));
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly))
            file.write(infoText(bytes));
    }
    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// This thread's processor time: the figures stay comparable on a machine
// busy with other work. Page faults count; waiting for a processor does not.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Page faults of this thread so far: each costs microseconds on a virtual
// machine, so a step's time depends on whether its memory is fresh.
double pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

// Wall and processor time and page faults of each step, one entry per
// repetition.
struct Times {
    std::vector<double> wall, cpu, faults;

    template <typename Step>
    void measure(Step&& step)
    {
        const double faultsBefore = pageFaults();
        const double cpuStart = cpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        step();
        wall.push_back(seconds(std::chrono::steady_clock::now() - start));
        cpu.push_back(cpuSeconds() - cpuStart);
        faults.push_back(pageFaults() - faultsBefore);
    }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The floor and the reader, timed alternately in one benchmark so that both
// see the same machine; the ratio is the reader's median over the floor's.
void BM_ReadInfoText(benchmark::State& state)
{
    using namespace brenkolt::platform;
    const RtfFile file(state.range(0) * kMegabyte);
    Times floors, parses, builds, reads, documents;
    // The floor's buffers are made once: a fresh allocation of this size
    // costs page faults that would make the floor noisy.
    QByteArray bytes(QFileInfo(file.path()).size(), Qt::Uninitialized);
    QString text(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        floors.measure([&] {
            QFile once(file.path());
            if (!once.open(QIODevice::ReadOnly) || once.read(bytes.data(), bytes.size()) != bytes.size())
                state.SkipWithError("the info text could not be read");
            QChar* out = text.data();
            for (const char b : std::as_const(bytes))
                *out++ = QChar(uchar(b));
            benchmark::DoNotOptimize(text.constData());
        });

        // The reader in its two steps: from the file to text and looks, then
        // into a document.
        std::optional<RtfText> parsed;
        parses.measure([&] { parsed = parseRtf(readBytes(file.path())); });
        if (!parsed || parsed->text.size() < state.range(0) * kMegabyte / 4) {
            state.SkipWithError("the info text was not read");
            break;
        }
        QTextDocument built;
        builds.measure([&] { buildDocument(*parsed, built); });
        parsed.reset();

        // Both together, as the info window reads a file.
        QTextDocument document;
        bool read = false;
        reads.measure([&] { read = readRtf(readBytes(file.path()), document); });
        if (!read || document.characterCount() != built.characterCount())
            state.SkipWithError("the info text was not read");

        const QString plain = document.toPlainText();
        QTextDocument plainDocument;
        documents.measure([&] { plainDocument.setPlainText(plain); });
    }
    const double floor = median(floors.wall);
    const double floorCpu = median(floors.cpu);
    state.counters["floor_ms"] = floor * 1000;
    state.counters["parse_ms"] = median(parses.wall) * 1000;
    state.counters["ratio"] = floor > 0 ? median(parses.wall) / floor : 0;
    state.counters["floor_cpu_ms"] = floorCpu * 1000;
    state.counters["parse_cpu_ms"] = median(parses.cpu) * 1000;
    state.counters["cpu_ratio"] = floorCpu > 0 ? median(parses.cpu) / floorCpu : 0;
    state.counters["parse_faults"] = median(parses.faults);
    // The first repetition in fresh memory, as the info window reads a file
    // for the first time.
    if (!parses.wall.empty()) {
        state.counters["first_parse_ms"] = parses.wall.front() * 1000;
        state.counters["first_parse_faults"] = parses.faults.front();
    }
    state.counters["build_ms"] = median(builds.wall) * 1000;
    state.counters["read_ms"] = median(reads.wall) * 1000;
    state.counters["plain_doc_ms"] = median(documents.wall) * 1000;
    state.counters["parse_per_MB_ms"] = median(parses.wall) * 1000 / double(state.range(0));
    state.counters["read_per_MB_ms"] = median(reads.wall) * 1000 / double(state.range(0));
}
BENCHMARK(BM_ReadInfoText)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Memory freed by one repetition serves the next, for the reader as for
    // the floor's buffers made once: what is compared is the reading, not the
    // kernel handing out fresh pages, each a page fault that on a virtual
    // machine costs microseconds and varies with its load. The first
    // repetition of each size is reported on its own with that cost.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
