#!/usr/bin/env bash
# Starts and stops the private JACK server (dummy driver) that the MIDI
# integration tests run against, and runs each test inside that server's
# registry; a server that does not come up fails the start with the reason,
# and stop always ends the server this script started.
#   jack_fixture.sh start SERVER STATE-DIR PROBE [synchronous [PERIOD]]
# "synchronous" runs the server with -S: each cycle waits for every client.
# PERIOD (frames, default 1024) sizes the MIDI port buffers too: a cycle
# carries at most one buffer of messages, and a longer burst loses the rest.
#   jack_fixture.sh stop  SERVER STATE-DIR
#   jack_fixture.sh run   STATE-DIR COMMAND [ARGS...]
#   jack_fixture.sh alone SERVER STATE-DIR PROBE MODE PERIOD -- COMMAND [ARGS...]
#   jack_fixture.sh end-marked NAME=VALUE
#   jack_fixture.sh private-registry
# "alone" gives one command a server of its own: started before it, stopped
# after it, and every process the command left behind (the program it
# started, the viewers that program started detached, JACK clients) ended
# with it. A command that was killed before it could clean up (a test's time
# limit) leaves its processes to the next "alone" of the same server, which
# ends them before it starts. A synchronous server that lost a client
# without a clean close stalls on it for seconds at a time; a new server per
# command keeps one failed test from making every later one wait.
# "end-marked" ends every process whose environment holds NAME=VALUE, however
# detached (the journeys' launcher marks all that a journey's desk runs).
# "private-registry" succeeds where servers get a registry of their own.
#
# JACK keeps every server of the machine in one registry in /dev/shm that
# holds eight, so a busy machine refuses a ninth. Where the system allows it
# the server therefore lives in a mount namespace of its own with a private
# tmpfs on /dev/shm (as root, else inside a user namespace), and "run" puts
# each test, with the clients it starts, into that namespace. Where it does
# not, the server joins the machine's registry, and a refusal says why.
set -u
action=${1:-}
here=$(cd "$(dirname "$0")" && pwd)
export JACK_NO_AUDIO_RESERVATION=1 JACK_NO_START_SERVER=1

# The namespaces a private registry needs here: a mount namespace where we may
# mount, else one inside a user namespace of our own. Sets registry_ns and
# returns 0, or leaves the reason in registry_refusal and returns 1.
find_private_registry() {
    local trial='mount -t tmpfs -o mode=1777 brk-jack-shm /dev/shm'
    local tries=() out
    [ "$(id -u)" = 0 ] && tries+=("--mount")
    tries+=("--user --map-root-user --mount")
    registry_refusal=
    if ! command -v unshare >/dev/null || ! command -v nsenter >/dev/null; then
        registry_refusal="unshare and nsenter (Debian package util-linux) are not installed"
        return 1
    fi
    for ns in "${tries[@]}"; do
        # shellcheck disable=SC2086 # the options are words of their own
        if out=$(unshare $ns --propagation private sh -c "$trial" 2>&1); then
            registry_ns=$ns
            return 0
        fi
        registry_refusal="${registry_refusal:+$registry_refusal; }'unshare $ns' said: ${out:-nothing}"
    done
    return 1
}

# The nsenter options that join the namespaces the server was started in.
enter_options() {
    case $1 in
    *--user*) echo "--user --mount --preserve-credentials" ;;
    *) echo "--mount" ;;
    esac
}

# The server's pid when the pid file names a jackd of SERVER that still runs.
live_server_pid() {
    local pidfile=$1 server=$2 pid
    [ -f "$pidfile" ] || return 1
    pid=$(cat "$pidfile")
    [ -n "$pid" ] || return 1
    tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "jackd.*-n $server " || return 1
    echo "$pid"
}

# Ends the jackd recorded in the pid file, if it is still our server.
stop_server() {
    local pid
    pid=$(live_server_pid "$pidfile" "$server")
    rm -f "$pidfile" "$nsfile"
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "jackd ($pid) did not stop within 10 s; killing it"
    kill -KILL "$pid" 2>/dev/null
    return 0
}

# Runs a command in the server's registry: inside its namespace when it has
# one, else as it is.
in_registry() {
    local pid ns
    if [ -f "$nsfile" ] && pid=$(live_server_pid "$pidfile" "$(cat "$state/server" 2>/dev/null)"); then
        ns=$(cat "$nsfile")
        # shellcheck disable=SC2046 # the options are words of their own
        exec nsenter --target "$pid" $(enter_options "$ns") -- "$@"
    fi
    exec "$@"
}

# Ends every process that carries the marker of the server's commands in its
# environment. Read from /proc, so detached processes are found too.
end_marked() {
    local marker=$1 file pid
    for file in $(grep -lzxF -- "$marker" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        [ "$pid" = "$$" ] || kill -KILL "$pid" 2>/dev/null
    done
}

case $action in
alone)
    server=$2 state=$3 probe=$4 mode=$5 period=$6
    shift 6
    [ "${1:-}" = -- ] && shift
    # Listing a test executable's cases needs no server.
    for arg in "$@"; do
        [ "$arg" = --gtest_list_tests ] && exec "$@"
    done
    marker="BRK_JACK_COMMAND_OF=$server"
    export JACK_DEFAULT_SERVER=$server
    end_marked "$marker"
    if ! bash "$here/jack_fixture.sh" start "$server" "$state" "$probe" "$mode" "$period"; then
        exit 1
    fi
    env "$marker" bash "$here/jack_fixture.sh" run "$state" "$@"
    status=$?
    end_marked "$marker"
    bash "$here/jack_fixture.sh" stop "$server" "$state" >/dev/null
    exit $status
    ;;
start)
    server=$2 state=$3 probe=${4:-} mode=${5:-} period=${6:-1024}
    pidfile=$state/jackd.pid nsfile=$state/registry log=$state/jackd.log
    export JACK_DEFAULT_SERVER=$server
    mkdir -p "$state"
    stop_server
    if ! command -v jackd >/dev/null; then
        echo "FAILED: jackd is not installed (Debian package jackd2)"
        exit 1
    fi
    sync=()
    [ "$mode" = synchronous ] && sync=(-S)
    jackd=(jackd --no-realtime "${sync[@]}" -n "$server" -d dummy -r 48000 -p "$period")
    echo "$server" >"$state/server"
    # Detached and with its own output file, so CTest does not wait for it.
    if find_private_registry; then
        # shellcheck disable=SC2086 # the options are words of their own
        setsid unshare $registry_ns --propagation private -- sh -c \
            'mount -t tmpfs -o mode=1777 brk-jack-shm /dev/shm && exec "$@"' jackd-private-registry "${jackd[@]}" \
            >"$log" 2>&1 </dev/null &
        pid=$!
        echo "$registry_ns" >"$nsfile"
        where="in a registry of its own"
    else
        setsid "${jackd[@]}" >"$log" 2>&1 </dev/null &
        pid=$!
        where="in the machine's registry, as no private one can be made here ($registry_refusal)"
    fi
    echo "$pid" >"$pidfile"
    for _ in $(seq 1 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "FAILED: jackd exited while starting $where. Its output:"
            cat "$log"
            if grep -q "Too many servers" "$log"; then
                echo "JACK's registry in /dev/shm holds eight servers and this machine runs that many already."
            fi
            rm -f "$pidfile" "$nsfile"
            exit 1
        fi
        # Until the namespace's tmpfs is mounted the probe would look into the machine's registry.
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = jackd ] \
            && bash "$here/jack_fixture.sh" run "$state" "$probe" --probe >/dev/null 2>&1; then
            echo "JACK server '$server' is up (pid $pid) $where"
            exit 0
        fi
        sleep 0.1
    done
    echo "FAILED: JACK server '$server' did not answer within 10 s ($where). Its output:"
    cat "$log"
    stop_server
    exit 1
    ;;
end-marked)
    end_marked "$2"
    ;;
private-registry)
    find_private_registry
    ;;
stop)
    server=$2 state=$3
    pidfile=$state/jackd.pid nsfile=$state/registry
    stop_server
    echo "JACK server '$server' stopped"
    ;;
run)
    state=$2
    shift 2
    pidfile=$state/jackd.pid nsfile=$state/registry
    in_registry "$@"
    ;;
*)
    echo "usage: $0 start SERVER STATE-DIR PROBE [synchronous [PERIOD]] | stop SERVER STATE-DIR | run STATE-DIR COMMAND..." \
        "| alone SERVER STATE-DIR PROBE MODE PERIOD -- COMMAND... | end-marked NAME=VALUE | private-registry"
    exit 2
    ;;
esac
