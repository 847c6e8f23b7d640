#!/usr/bin/env bash
# Installs what building and testing need, builds from scratch with warnings as
# errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh build test
build=build-test
rm -rf "$build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBRK_WERROR=ON -DBRK_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)"
