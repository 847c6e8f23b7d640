#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (tests/fuzz), writes their seed
# inputs and runs each target for SECONDS seconds (default 60): tools/fuzz.sh
# [SECONDS [TARGET...]]. Fails on the
# first finding; the crashing input is left in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./tools/install-deps.sh build test fuzz
build=build-fuzz
CXX=clang++ CC=clang cmake -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBRK_FUZZ=ON -DBRK_BUILD_TESTS=ON
# Names given after SECONDS run only those targets.
targets=(bank bankcheck bankrepair dbf settings playlist script midi taglist scriptlists rtf mfd csvprep filescan voiceset pd2 namerules synclists convertbank)
if [ "$#" -gt 1 ]; then
  targets=("${@:2}")
fi
cmake --build "$build" -j "$(nproc)" --target brk_fuzz_seeds "${targets[@]/#/brk_fuzz_}"
rm -rf "$build/seeds" "$build/findings"
mkdir -p "$build/findings"
"$build/tests/fuzz/brk_fuzz_seeds" "$build/seeds"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for t in "${targets[@]}"; do
  echo "== $t ($seconds s)"
  mkdir -p "$build/corpus/$t"
  "$build/tests/fuzz/brk_fuzz_$t" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "$build/seeds/$t"
done
echo "All fuzz targets ran clean."
