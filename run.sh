#!/usr/bin/env bash
# Installs what the program needs, builds it in Release and starts it.
# The first build configures and compiles everything (BRK_JOBS limits the
# parallel compilers); later starts only rebuild what changed.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh build
build=build-release
# A folder configured by an older version of this script, for another build
# tool, cannot be reused.
if [ -f "$build/CMakeCache.txt" ] && [ ! -f "$build/build.ninja" ]; then
  rm -rf "$build"
fi
if [ ! -f "$build/build.ninja" ]; then
  echo "Configuring the build in $build (first start)."
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRK_BUILD_TESTS=OFF >/dev/null
fi
# The build tool itself re-runs the configuration when a CMake file changed,
# and does nothing when no source did.
if ninja -C "$build" -n brenkolt | grep -q '^\['; then
  echo "Building the program (changed sources)."
fi
cmake --build "$build" --target brenkolt -j "${BRK_JOBS:-$(nproc)}"
export BRENKOLT_HOME="${BRENKOLT_HOME:-$PWD/home}"
mkdir -p "$BRENKOLT_HOME"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/app/brenkolt" "$@"
fi
exec "$build/app/brenkolt" "$@"
