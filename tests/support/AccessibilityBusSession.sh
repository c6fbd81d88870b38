# Sourced by the tests that talk to the game through the desktop's accessibility bus (AT-SPI): an X
# server, a session bus and an accessibility bus of their own, in a scratch folder, all ended with
# whatever they started.
#
# skip_without_bus_tools [TOOL...]: exits 77 (skipped) unless Xvfb, the session bus, the
#   accessibility bus, Debian's pyatspi and every TOOL named are installed.
# open_bus_session IMAGES_DIR: makes the scratch folder $work, with Images/ (the pictures of IMAGES_DIR
#   and a record of 0) and an empty home, starts the X server, points HOME and the XDG folders into
#   $work, so that nothing finds a player's settings or writes outside it, and ends it all at exit.
# run_in_bus_session LOG... -- COMMAND...: runs COMMAND in a session bus of its own, its error output
#   in $work/bus.log; when it fails, shows the end of $work/LOG.log for each LOG, of bus.log and of
#   xvfb.log. Exits with COMMAND's status.
here_support=$(cd "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
source "$here_support/PrivateXServer.sh"

skip_without_bus_tools() {
    local tool
    for tool in Xvfb xdpyinfo dbus-run-session /usr/libexec/at-spi-bus-launcher "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    # Debian's pyatspi is for Debian's Python, which is not always the first python3 on PATH.
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "skipped: python3-pyatspi is not installed"
        exit 77
    fi
}

# The services the session bus starts (the accessibility bus and its registry, dconf) end a moment
# after it. They are known by a variable that only the session and what it starts carry, naming the
# scratch folder: no other process has it, not even this script's own.
services_left() {
    grep -lsxzF "$session_mark" /proc/[0-9]*/environ | cut -d/ -f3 || true
}
# After a normal end they are given a few seconds; when the test is stopped, none.
stopped=
end_services() {
    local pids
    for _ in $(seq 100); do
        pids=$(services_left)
        [ -n "$pids" ] && [ -z "$stopped" ] || break
        sleep 0.05
    done
    # Orca, for one, may not answer a polite signal.
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
}
close_bus_session() {
    end_services
    stop_private_x_server
    rm -rf "$work"
}

open_bus_session() {
    work=$(mktemp -d)
    session_mark="PELLORA_BUS_SESSION=$work"
    trap close_bus_session EXIT
    trap 'stopped=1; exit 1' INT TERM HUP

    mkdir "$work/Images" "$work/home"
    cp "$1"/*.bmp "$work/Images/"
    printf '0\r\n' >"$work/Images/Rec.txt"
    if ! start_private_x_server "$work/xvfb.log"; then
        echo "FAILED: no X server of our own could be started"
        cat "$work/xvfb.log"
        exit 1
    fi
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
        XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state XDG_RUNTIME_DIR=$work/run
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
}

run_in_bus_session() {
    local logs=() status=0 log
    while [ "$1" != -- ]; do
        logs+=("$1")
        shift
    done
    shift
    # Under the sanitizers, the whole stack of each allocation, through Qt's libraries that keep no
    # frame pointers: a leak of Qt's accessibility bridge is known by a function deep in it (lsan.supp).
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
    fi
    # In the background, so that a signal to the script is handled at once, not when the play is over.
    env "$session_mark" dbus-run-session -- "$@" 2>"$work/bus.log" &
    wait $! || status=$?
    if [ "$status" != 0 ]; then
        for log in "${logs[@]}" bus xvfb; do
            if [ -s "$work/$log.log" ]; then
                echo "--- $log.log"
                tail -n 40 "$work/$log.log"
            fi
        done
    fi
    exit "$status"
}
