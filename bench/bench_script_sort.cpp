// "Script sort" of a recorded 5,000-line script: 500 sections with chords,
// waits, beat positions, page turns and jumps, recorded out of order. The
// floor is one case-insensitive sort of the same lines.

#include "script/script_editor.h"
#include "script/script_lines.h"
#include "script/script_sort_engine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace brenkolt;

constexpr int kSections = 500;
constexpr int kJumps = 10;

QString numbered(int index, const QString& body)
{
    return QStringLiteral("%1: %2").arg(index, 5, 10, QLatin1Char('0')).arg(body);
}

// Each section: its mark, a beat position, three chord keys pressed and
// released, another MIDI line and a wait; every tenth a page turn, every
// fiftieth a jump back to the section before.
QStringList recordedScript()
{
    QList<QStringList> sections;
    int jumps = 0;
    for (int s = 0; s < kSections; ++s) {
        const int mark = 1 + 4 * s;
        QStringList section{QStringLiteral("* %1 ;%2,1").arg(mark).arg(s + 1),
                            QStringLiteral("# %1,%2 ;Beat position").arg(100 + s % 7 * 40).arg(200 + s % 5 * 30)};
        const int root = 0x30 + s % 12;
        for (int k = 0; k < 3; ++k) {
            const QString note = QStringLiteral("%1").arg(root + 4 * k, 2, 16, QLatin1Char('0')).toUpper();
            section << QStringLiteral("90 %1 7F ;Key On").arg(note) << QStringLiteral("80 %1 00 ;Key Off").arg(note);
        }
        section << QStringLiteral("B1 07 %1").arg(s % 100, 2, 10, QLatin1Char('0'));
        section << QStringLiteral("% 1 ;Wait");
        if (s % 10 == 5)
            section << QStringLiteral("# >1");
        if (s % 50 == 49 && jumps < kJumps)
            section << QStringLiteral("$ %1,%2,0 ;Jump").arg(++jumps).arg(mark - 4);
        sections << section;
    }
    // Recorded out of order: the sections last to first, each mark after its lines.
    QStringList body;
    for (qsizetype s = sections.size() - 1; s >= 0; --s) {
        const QStringList& section = sections.at(s);
        body << section.mid(1) << section.first();
    }
    QStringList lines{QStringLiteral("00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. "
                                     "Screen:0,0,0,0")};
    for (const QString& line : std::as_const(body))
        lines << numbered(int(lines.size()), line);
    while (lines.size() < 5000)
        lines << numbered(int(lines.size()), QStringLiteral("B1 0A 40"));
    return lines;
}

// A musician sorts a script the player has not read yet: every repetition
// gets a new editor (and with it a new runner and its parse cache), built and
// torn down with the clock stopped, so each timed sort is a first sort.
void BM_ScriptSort_Recorded5000(benchmark::State& state)
{
    const QStringList lines = recordedScript();
    std::unique_ptr<script::ScriptEditor> editor;
    qsizetype sortedLines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor = std::make_unique<script::ScriptEditor>();
        editor->settings().ChordChannelHex = QStringLiteral("0");
        editor->controls.timeSignature.selectText(QStringLiteral("4/4"));
        editor->scriptTable.setLines(lines);
        state.ResumeTiming();
        editor->sortScript();
        state.PauseTiming();
        sortedLines = editor->scriptTable.lineCount();
        editor.reset();
        state.ResumeTiming();
    }
    if (sortedLines < kSections)
        state.SkipWithError("the sort lost the script");
    state.SetItemsProcessed(state.iterations() * lines.size());
}

void BM_SortLines_SameLines5000(benchmark::State& state)
{
    const QStringList lines = recordedScript();
    for (auto _ : state) {
        QStringList copy = lines;
        script::SortLines(copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}

BENCHMARK(BM_ScriptSort_Recorded5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortLines_SameLines5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
