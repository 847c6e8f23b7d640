#!/usr/bin/env bash
# Runs one journey at a desk of its own, so that journeys run side by side:
# a private X display (Xvfb with openbox, SIZE), a private JACK server and a
# temporary folder, all started before the journey and ended after it, with
# everything the journey left behind.
#   journey_launcher.sh STATE-ROOT SERVER PROBE SIZE PEER MODE PERIOD -- COMMAND [ARGS...]
# PROBE is the stand-in viewer (it tells when the window manager is up), PEER
# the JACK peer (it tells when the server is up); MODE and PERIOD are the
# server's (jack_fixture.sh). The journey finds its display in DISPLAY and the
# display's state folder (the window manager's pid) in BRK_JOURNEY_DISPLAY_STATE,
# its server in BRK_JOURNEY_JACK_SERVER.
#
# A journey takes the first free desk (STATE-ROOT/desk-N, whose lock is held
# until all it ran has ended) and names its server after it. Everything the
# desk runs carries the desk's mark in its environment; when this script
# ends, however it ends (CTest kills only it at a journey's time limit), a
# reaper it started ends every marked process that is left.
set -u
root=$1 server=$2 probe=$3 size=$4 peer=$5 mode=$6 period=$7
shift 7
[ "${1:-}" = -- ] && shift
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../integration
# Listing a test executable's cases needs no desk.
for arg in "$@"; do
    [ "$arg" = --gtest_list_tests ] && exec "$@"
done

mkdir -p "$root"
# Where the servers cannot have registries of their own, they share the
# machine's, which holds eight: six journeys at a time leave room for the
# other tests' servers.
desks=64
bash "$fixtures/jack_fixture.sh" private-registry || desks=6
desk=
for attempt in $(seq 1 600); do
    for n in $(seq 1 "$desks"); do
        exec {lock}>"$root/desk-$n.lock"
        if flock -n "$lock"; then
            desk=$n
            break 2
        fi
        exec {lock}>&-
    done
    [ "$attempt" = 1 ] && echo "All $desks desks are taken; waiting for one"
    sleep 0.5
done
if [ -z "$desk" ]; then
    echo "FAILED: no free desk under $root within five minutes"
    exit 1
fi
state=$root/desk-$desk
mark=BRK_JOURNEY_DESK=$server-$desk
mkdir -p "$state"
# Unmarked, and holding the desk's lock until it is done.
bash "$fixtures/jack_fixture.sh" end-marked "$mark"
(
    tail --pid=$$ -f /dev/null
    bash "$fixtures/jack_fixture.sh" end-marked "$mark"
) </dev/null >/dev/null 2>&1 &
exec {lock}>&-
export BRK_JOURNEY_DESK=$server-$desk

if ! bash "$fixtures/x11_fixture.sh" start "$state/display" "$probe" "$size"; then
    bash "$fixtures/x11_fixture.sh" stop "$state/display" >/dev/null
    exit 1
fi
# Temporary files of the program (the sequencer's copy of a style) and of Qt,
# and the runtime folder, apart from every other journey's.
rm -rf "$state/tmp"
mkdir -p "$state/tmp"
mkdir -m 700 "$state/tmp/runtime"
DISPLAY=$(cat "$state/display/display") BRK_JOURNEY_DISPLAY_STATE=$state/display \
    BRK_JOURNEY_JACK_SERVER=$server-$desk TMPDIR=$state/tmp XDG_RUNTIME_DIR=$state/tmp/runtime \
    bash "$fixtures/jack_fixture.sh" alone "$server-$desk" "$state/jackd" "$peer" "$mode" "$period" -- "$@"
status=$?
bash "$fixtures/x11_fixture.sh" stop "$state/display" >/dev/null
rm -rf "$state/tmp"
exit $status
