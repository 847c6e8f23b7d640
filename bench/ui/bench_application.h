// What the benchmarks that need the application object share: they run
// under one, offscreen, and their fixtures (windows, widgets, tables shown in
// them) are made on first use and end before the application does, so that
// the process ends cleanly after printing its figures.

#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>
#include <vector>

namespace brenkolt::bench {

inline std::vector<std::function<void()>>& fixtureEnds()
{
    static std::vector<std::function<void()>> ends;
    return ends;
}

// The one fixture of type T, made on first use; a function's static would
// only be destroyed after main() returned, when the application is gone.
template <typename T>
T& appFixture()
{
    static T* made = nullptr;
    if (!made) {
        made = new T();
        fixtureEnds().push_back([] {
            delete made;
            made = nullptr;
        });
    }
    return *made;
}

// Runs the benchmarks named on the command line under an application
// object, then ends the fixtures, the last made first, while it still lives.
inline int runBenchmarksInApplication(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    while (!fixtureEnds().empty()) {
        const std::function<void()> end = fixtureEnds().back();
        fixtureEnds().pop_back();
        end();
    }
    return 0;
}

} // namespace brenkolt::bench
