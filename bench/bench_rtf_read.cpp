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

// The floor and the reader, timed alternately in one benchmark so that both
// see the same machine; the ratio is the reader's median over the floor's.
void BM_ReadInfoText(benchmark::State& state)
{
    using namespace brenkolt::platform;
    const RtfFile file(state.range(0) * kMegabyte);
    std::vector<double> floors, parses, builds, reads, documents;
    // The floor's buffers are made once: a fresh allocation of this size
    // costs page faults that would make the floor noisy.
    QByteArray bytes(QFileInfo(file.path()).size(), Qt::Uninitialized);
    QString text(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QFile once(file.path());
        if (!once.open(QIODevice::ReadOnly) || once.read(bytes.data(), bytes.size()) != bytes.size())
            state.SkipWithError("the info text could not be read");
        QChar* out = text.data();
        for (const char b : std::as_const(bytes))
            *out++ = QChar(uchar(b));
        benchmark::DoNotOptimize(text.constData());
        floors.push_back(seconds(std::chrono::steady_clock::now() - start));

        // The reader in its two steps: from the file to text and looks, then
        // into a document.
        start = std::chrono::steady_clock::now();
        const std::optional<RtfText> parsed = parseRtf(readBytes(file.path()));
        parses.push_back(seconds(std::chrono::steady_clock::now() - start));
        if (!parsed || parsed->text.size() < state.range(0) * kMegabyte / 4) {
            state.SkipWithError("the info text was not read");
            break;
        }
        QTextDocument built;
        start = std::chrono::steady_clock::now();
        buildDocument(*parsed, built);
        builds.push_back(seconds(std::chrono::steady_clock::now() - start));

        // Both together, as the info window reads a file.
        QTextDocument document;
        start = std::chrono::steady_clock::now();
        const bool read = readRtf(readBytes(file.path()), document);
        reads.push_back(seconds(std::chrono::steady_clock::now() - start));
        if (!read || document.characterCount() != built.characterCount())
            state.SkipWithError("the info text was not read");

        const QString plain = document.toPlainText();
        QTextDocument plainDocument;
        start = std::chrono::steady_clock::now();
        plainDocument.setPlainText(plain);
        documents.push_back(seconds(std::chrono::steady_clock::now() - start));
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double floor = median(floors);
    state.counters["floor_ms"] = floor * 1000;
    state.counters["parse_ms"] = median(parses) * 1000;
    state.counters["ratio"] = floor > 0 ? median(parses) / floor : 0;
    state.counters["build_ms"] = median(builds) * 1000;
    state.counters["read_ms"] = median(reads) * 1000;
    state.counters["read_ratio"] = floor > 0 ? median(reads) / floor : 0;
    state.counters["plain_doc_ms"] = median(documents) * 1000;
    state.counters["parse_per_MB_ms"] = median(parses) * 1000 / double(state.range(0));
    state.counters["read_per_MB_ms"] = median(reads) * 1000 / double(state.range(0));
}
BENCHMARK(BM_ReadInfoText)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
