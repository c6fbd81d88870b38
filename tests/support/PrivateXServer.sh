# Sourced by the tests that need an X server of their own: Xvfb, 1024 × 768 × 24 at 96 dpi, no window
# manager, never reset. (By default Xvfb resets whenever its last client leaves, as the probe below
# or the accessibility bus's launcher does; a client connecting during that reset may be dropped.)
#
# start_private_x_server LOG [XVFB_OPTION...]: starts the server on a display number of its own,
#   exports DISPLAY and sets x_server_pid. Returns 1, with nothing left running, when no server has
#   answered within x_server_wait seconds (default 20) on any of the eight numbers it tries.
# stop_private_x_server: ends it; nothing to do when none runs.
#
# Xvfb takes a display number only when it can take its lock file, and the lock file names the server
# that holds it, so servers that other tests start at the same moment cannot be mistaken for ours.
# (Picking a free number with -displayfd races with them.)
x_server_pid=
x_server_wait=${x_server_wait:-20}

x_server_answers() {
    kill -0 "$x_server_pid" 2>/dev/null &&
        [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$x_server_pid" ] &&
        xdpyinfo -display ":$1" >/dev/null 2>&1
}

start_private_x_server() {
    local log=$1 display deadline
    shift
    for _ in 1 2 3 4 5 6 7 8; do
        display=$((100 + RANDOM % 900))
        [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset "$@" >"$log" 2>&1 &
        x_server_pid=$!
        deadline=$((SECONDS + x_server_wait))
        until x_server_answers "$display"; do
            kill -0 "$x_server_pid" 2>/dev/null || break
            [ "$SECONDS" -lt "$deadline" ] || break
            sleep 0.05
        done
        if x_server_answers "$display"; then
            export DISPLAY=":$display"
            return 0
        fi
        stop_private_x_server
    done
    return 1
}

stop_private_x_server() {
    if [ -n "$x_server_pid" ]; then
        kill "$x_server_pid" 2>/dev/null || true
        wait "$x_server_pid" 2>/dev/null || true
        x_server_pid=
    fi
}
