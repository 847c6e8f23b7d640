#!/usr/bin/env bash
# Starts and stops the private JACK server (dummy driver) that the MIDI
# integration tests run against; a server that does not come up fails the
# start with the reason, and stop always ends the server this script started.
#   jack_fixture.sh start SERVER STATE-DIR PROBE [synchronous [PERIOD]]
# "synchronous" runs the server with -S: each cycle waits for every client.
# PERIOD (frames, default 1024) sizes the MIDI port buffers too: a cycle
# carries at most one buffer of messages, and a longer burst loses the rest.
#   jack_fixture.sh stop  SERVER STATE-DIR
set -u
action=$1 server=$2 state=$3 probe=${4:-} mode=${5:-} period=${6:-1024}
pidfile=$state/jackd.pid
log=$state/jackd.log
export JACK_NO_AUDIO_RESERVATION=1 JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER=$server

# Ends the jackd recorded in the pid file, if it is still our server.
stop_server() {
    [ -f "$pidfile" ] || return 0
    local pid
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    [ -n "$pid" ] || return 0
    if ! tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "jackd.*$server"; then
        return 0
    fi
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "jackd ($pid) did not stop within 10 s; killing it"
    kill -KILL "$pid" 2>/dev/null
    return 0
}

case $action in
start)
    mkdir -p "$state"
    stop_server
    if ! command -v jackd >/dev/null; then
        echo "FAILED: jackd is not installed (Debian package jackd2)"
        exit 1
    fi
    # Detached and with its own output file, so CTest does not wait for it.
    sync=()
    [ "$mode" = synchronous ] && sync=(-S)
    setsid jackd --no-realtime "${sync[@]}" -n "$server" -d dummy -r 48000 -p "$period" \
        >"$log" 2>&1 </dev/null &
    pid=$!
    echo "$pid" >"$pidfile"
    for _ in $(seq 1 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "FAILED: jackd exited while starting. Its output:"
            cat "$log"
            rm -f "$pidfile"
            exit 1
        fi
        if "$probe" --probe >/dev/null 2>&1; then
            echo "JACK server '$server' is up (pid $pid)"
            exit 0
        fi
        sleep 0.1
    done
    echo "FAILED: JACK server '$server' did not answer within 10 s. Its output:"
    cat "$log"
    stop_server
    exit 1
    ;;
stop)
    stop_server
    echo "JACK server '$server' stopped"
    ;;
*)
    echo "usage: $0 start|stop SERVER STATE-DIR [PROBE]"
    exit 2
    ;;
esac
