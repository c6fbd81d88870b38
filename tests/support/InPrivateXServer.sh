#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb, 1024 × 768 at 96 dpi, no window manager, DISPLAY set
# for the command; the server ends with it. For the tests that must meet Qt's X11 platform, where the
# desktop named in XDG_CURRENT_DESKTOP chooses Qt's theme (the offscreen platform ignores it).
#
# usage: InPrivateXServer.sh COMMAND [ARGUMENT...]
# exit status: the command's; 77 (skipped) when Xvfb or xdpyinfo is not installed; 1 when no server
# could be started
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi
for tool in Xvfb xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

readonly start_wait=20
log=$(mktemp)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -f "$log"
}
trap cleanup EXIT

# A number of our own: Xvfb takes it only when it can take its lock file, and the lock file names the
# server that holds it. (-displayfd races with servers that other tests start at the same moment.)
x_server_answers() {
    kill -0 "$xvfb_pid" 2>/dev/null &&
        [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb_pid" ] &&
        xdpyinfo -display ":$1" >/dev/null 2>&1
}
for _ in 1 2 3 4 5 6 7 8; do
    display=$((100 + RANDOM % 900))
    [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$log" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + start_wait))
    until x_server_answers "$display"; do
        kill -0 "$xvfb_pid" 2>/dev/null || break
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.05
    done
    x_server_answers "$display" && break
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
done
if [ -z "$xvfb_pid" ]; then
    echo "FAIL: no X server of our own could be started"
    cat "$log"
    exit 1
fi

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
