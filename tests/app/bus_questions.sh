#!/usr/bin/env bash
# Asks the real game every question an assistive client can ask of its texts and its board, through
# the real accessibility bus (AT-SPI), in an X server, a session bus and an accessibility bus of its
# own, with no screen reader; bus_questions.py asks and checks.
#
# usage: bus_questions.sh GAME IMAGES_DIR
# exit status: 0 all answered, 1 failed, 77 skipped (Xvfb, D-Bus, the accessibility bus or Debian's
# pyatspi is not installed)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 GAME IMAGES_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname -- "$0")" && pwd)
skip=77
for tool in Xvfb xdpyinfo dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit $skip
    fi
done
# Debian's pyatspi is for Debian's Python, which is not always the first python3 on PATH.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "skipped: python3-pyatspi is not installed"
    exit $skip
fi
game=$(realpath "$1")
images=$(realpath "$2")
[ -x "$game" ] || { echo "FAILED: no program at $game: build the project first"; exit 1; }

work=$(mktemp -d)
source "$here/../support/PrivateXServer.sh"
# The services the session bus started (the accessibility bus and its registry) end a moment after
# it; they alone carry this variable, which names our scratch folder.
session_mark="PELLORA_BUS_QUESTIONS_SESSION=$work"
end_services() {
    local pids
    for _ in $(seq 100); do
        pids=$(grep -lsxzF "$session_mark" /proc/[0-9]*/environ | cut -d/ -f3 || true)
        [ -n "$pids" ] && [ -z "${stopped:-}" ] || break
        sleep 0.05
    done
    [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
}
cleanup() {
    end_services
    stop_private_x_server
    rm -rf "$work"
}
trap cleanup EXIT
trap 'stopped=1; exit 1' INT TERM HUP

mkdir "$work/Images" "$work/home"
cp "$images"/*.bmp "$work/Images/"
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

status=0
# In the background, so that a signal to this script is handled at once.
env "$session_mark" dbus-run-session -- /usr/bin/python3 "$here/bus_questions.py" "$game" "$work" \
    2>"$work/bus.log" &
wait $! || status=$?
if [ "$status" != 0 ]; then
    for log in game bus; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log.log"
            tail -n 40 "$work/$log.log"
        fi
    done
fi
exit "$status"
