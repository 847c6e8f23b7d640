#!/usr/bin/env bash
# Installs what building and testing need, builds from scratch with warnings as
# errors and runs every test. With --sanitize the build and the tests run under
# the address and undefined-behaviour sanitizers, in a build folder of their own.
# BRK_JOBS limits the parallel compilers (default: all processors); CTest runs
# half as many tests again, as the journeys, which it starts first, mostly
# wait for windows and timers.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh build test
build=build-test
sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  sanitize=ON
  # Leaks inside Qt's and the X libraries' start-up are not ours to fix;
  # every other finding stops the test that caused it.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
jobs=${BRK_JOBS:-$(nproc)}
rm -rf "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRK_WERROR=ON -DBRK_BUILD_TESTS=ON -DBRK_SANITIZE="$sanitize"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$((jobs + (jobs + 1) / 2))"
