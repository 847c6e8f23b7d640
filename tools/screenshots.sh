#!/usr/bin/env bash
# Refreshes the README's pictures in docs/screenshots/: the main window with
# songs, Setup, the Playlist window, the script window, the info editor and the
# shortcut bar of display mode. The windows are built over generated banks and
# rendered on an X server of their own (Xvfb, 1920x1080, with openbox as the
# window manager), so the pictures show the fonts and widget style of a plain
# Linux desktop; the test's scratch program folder is shown as a musician's.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh build test
build=build-screenshots
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DBRK_BUILD_TESTS=ON
cmake --build "$build" -j "$(nproc)" --target brk_test_app_ui
out="$PWD/docs/screenshots"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  trap "kill $wm 2>/dev/null" EXIT
  sleep 1
  QT_QPA_PLATFORM=xcb BRK_SCREENSHOT_DIR="$0" "$1" --gtest_filter="Screenshots.*"
' "$out" "$build/tests/app/ui/brk_test_app_ui"
echo "Pictures written to $out:"
ls "$out"
