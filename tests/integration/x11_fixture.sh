#!/usr/bin/env bash
# Starts and stops the private X display (Xvfb with openbox) that the desktop
# integration tests run against. The display number is chosen by Xvfb and
# written to STATE-DIR/display; stop ends only the servers this script started.
# SIZE is the screen's (default 1280x800).
#   x11_fixture.sh start STATE-DIR PROBE [SIZE]
#   x11_fixture.sh stop  STATE-DIR
set -u
action=$1 state=$2 probe=${3:-} size=${4:-1280x800}
here=$(cd "$(dirname "$0")" && pwd)

# Ends the process in a pid file if it still is the program named.
stop_pid() {
    local pidfile=$1 name=$2 pid
    [ -f "$pidfile" ] || return 0
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    [ -n "$pid" ] || return 0
    tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$name" || return 0
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    return 0
}

stop_all() {
    stop_pid "$state/openbox.pid" openbox
    stop_pid "$state/xvfb.pid" Xvfb
    rm -f "$state/display"
}

# One try at Xvfb with openbox on it; 0 when the window manager answers.
# A server that goes away while openbox starts (seen on a loaded machine) is
# a failed try, not a failed fixture.
try_start() {
    rm -f "$state/displayfd"
    setsid Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$state/displayfd" \
        >"$state/xvfb.log" 2>&1 </dev/null &
    echo $! >"$state/xvfb.pid"
    number=
    for _ in $(seq 1 100); do
        number=$(tr -d '[:space:]' <"$state/displayfd" 2>/dev/null)
        [ -n "$number" ] && break
        if ! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then break; fi
        sleep 0.1
    done
    if [ -z "$number" ]; then
        echo "Xvfb did not start. Its output:"
        cat "$state/xvfb.log"
        return 1
    fi
    echo ":$number" >"$state/display"
    DISPLAY=":$number" setsid openbox --sm-disable --config-file "$here/openbox-rc.xml" \
        >"$state/openbox.log" 2>&1 </dev/null &
    echo $! >"$state/openbox.pid"
    for _ in $(seq 1 100); do
        if DISPLAY=":$number" "$probe" --probe-wm >/dev/null 2>&1; then
            echo "Display :$number is up with openbox"
            return 0
        fi
        kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "openbox did not take display :$number. Its output:"
    cat "$state/openbox.log"
    echo "Xvfb's output:"
    cat "$state/xvfb.log"
    return 1
}

case $action in
start)
    mkdir -p "$state"
    stop_all
    for tool in Xvfb openbox; do
        if ! command -v $tool >/dev/null; then
            echo "FAILED: $tool is not installed (Debian packages xvfb and openbox)"
            exit 1
        fi
    done
    for attempt in 1 2 3; do
        try_start && exit 0
        stop_all
        echo "(try $attempt of 3 failed)"
    done
    echo "FAILED: no private display with openbox after three tries"
    exit 1
    ;;
stop)
    stop_all
    echo "Private display stopped"
    ;;
*)
    echo "usage: $0 start|stop STATE-DIR [PROBE]"
    exit 2
    ;;
esac
