#!/usr/bin/env bash
# A command run with a JACK server of its own fails and leaves a detached
# JACK client behind, as a journey that fails leaves the program's viewers
# and a killed program's client: when "alone" returns, the command's failure
# is passed on and nothing it started still runs, and the next command gets
# a server that answers at once.
#   jack_alone_check.sh SERVER STATE-DIR PEER
set -u
server=$1 state=$2 peer=$3
here=$(cd "$(dirname "$0")" && pwd)
fixture=("$here/jack_fixture.sh" alone "$server" "$state" "$peer" synchronous 1024 --)
leftover=$state/leftover.pid
rm -f "$leftover"
# The peer stays a client of the server until it is killed: it never reads a "quit".
bash "${fixture[@]}" bash -c 'setsid sh -c "sleep 600 | \"$1\" BrkLeftBehind" sh "$0" >/dev/null 2>&1 &
    for _ in $(seq 1 100); do pgrep -f BrkLeftBehind >"$1" && break; sleep 0.1; done
    exit 3' "$peer" "$leftover"
status=$?
if [ "$status" != 3 ]; then
    echo "FAILED: the command's status 3 came back as $status"
    exit 1
fi
if [ ! -s "$leftover" ]; then
    echo "FAILED: the command could not start its peer"
    exit 1
fi
for pid in $(cat "$leftover"); do
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: the peer the command left ($pid) still runs"
        kill -KILL "$pid"
        exit 1
    fi
done
if ! timeout 30 bash "${fixture[@]}" "$peer" --probe; then
    echo "FAILED: the next command's server did not answer"
    exit 1
fi
echo "The command's failure was passed on and what it left ended with it"
