#!/usr/bin/env bash
# Times a build from an empty folder the way ./test.sh builds, and its tests:
#   tools/build-time.sh [JOBS] [--cache] [--source DIR]
# JOBS (default: all processors) limits the build, and the tests as ./test.sh
# does (half as many again, for the journeys that mostly wait). Without
# --cache the compiler cache is switched off, so the figures are those of a
# machine that never built the project; with it, whatever the cache holds is
# used. --source times another checkout (a fresh clone, say). Prints wall,
# user and system time for configure, build and tests, and the ten
# translation units that took longest.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cache=0
src=$here
while [ $# -gt 0 ]; do
  case "$1" in
    --cache) cache=1 ;;
    --source) src=$(cd "$2" && pwd); shift ;;
    [0-9]*) jobs=$1 ;;
    *) echo "usage: tools/build-time.sh [JOBS] [--cache] [--source DIR]" >&2; exit 2 ;;
  esac
  shift
done

"$here/tools/install-deps.sh" build test
build="$src/build-time"
rm -rf "$build"
mkdir -p "$build"
trap 'rm -rf "$build"' EXIT
[ "$cache" = 1 ] || export CCACHE_DISABLE=1
export QT_QPA_PLATFORM=offscreen

# GNU time counts the processor time of every process the phase waited for:
# the compilers under the build tool, the tests under ctest.
phase() {
  local name=$1; shift
  local status=0
  /usr/bin/time -f "$name %e %U %S" -a -o "$build/times" "$@" || status=$?
  [ "$status" = 0 ] || { echo "$name failed ($status)" >&2; tail -n 1 "$build/times" >&2; }
  return "$status"
}

phase configure cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBRK_WERROR=ON -DBRK_BUILD_TESTS=ON >/dev/null
phase build cmake --build "$build" -j "$jobs" >/dev/null
tests_ok=0
phase tests ctest --test-dir "$build" -j "$((jobs + (jobs + 1) / 2))" --output-on-failure >"$build/tests.log" 2>&1 || tests_ok=$?
grep -E "tests passed|tests failed|\(Failed\)|\(Timeout\)|Not Run" "$build/tests.log" || true
# The journeys' summed time; run side by side, their wall time is a share of it.
grep -E "^journey +=" "$build/tests.log" || true

echo "Build of $src with $jobs jobs, compiler cache $([ "$cache" = 1 ] && echo used || echo off):"
grep -v '^Command' "$build/times" | awk '{ printf "  %-10s wall %7.1f s   user %7.1f s   sys %6.1f s\n", $1, $2, $3, $4;
       w += $2; u += $3; s += $4 }
     END { printf "  %-10s wall %7.1f s   user %7.1f s   sys %6.1f s\n", "total", w, u, s }'
if [ -f "$build/.ninja_log" ]; then
  echo "Slowest translation units (seconds of wall time, as the build tool logged them):"
  awk -F'\t' '!/^#/ && $4 ~ /\.o$/ { printf "  %7.1f  %s\n", ($2 - $1) / 1000, $4 }' "$build/.ninja_log" |
    sort -rn | awk 'NR <= 10'
fi
exit "$tests_ok"
