#!/usr/bin/env bash
# Installs what the program needs, builds it in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh build
build=build-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target brenkolt -j "$(nproc)"
export BRENKOLT_HOME="${BRENKOLT_HOME:-$PWD/home}"
mkdir -p "$BRENKOLT_HOME"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/app/brenkolt" "$@"
fi
exec "$build/app/brenkolt" "$@"
