#!/usr/bin/env bash
# On Wayland a window has no icon of its own: the compositor finds it through the window's application
# id and the desktop entry of that name. Starts the real program under a headless Weston of its own and
# reads the id its windows carry from the requests the program sends (libwayland's WAYLAND_DEBUG log).
#
# usage: wayland_app_id.sh GAME IMAGES_DIR APP_ID
# exit status: 0 every window carries APP_ID, 1 failed, 77 skipped (weston or Qt's Wayland platform is
# not installed)
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 GAME IMAGES_DIR APP_ID" >&2
    exit 2
fi
skip=77
if ! command -v weston >/dev/null; then
    echo "skipped: weston is not installed"
    exit $skip
fi
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
    echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"
    exit $skip
fi
game=$(realpath "$1")
images=$(realpath "$2")
app_id=$3
readonly start_wait=20

work=$(mktemp -d)
compositor_pid=
game_pid=
cleanup() {
    for pid in "$game_pid" "$compositor_pid"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAILED: $*"
    for log in weston game; do
        if [ -s "$work/$log.log" ]; then
            echo "--- $log's output"
            tail -n 40 "$work/$log.log"
        fi
    done
    exit 1
}

# A compositor of our own, on a socket of our own: nothing of the developer's desktop takes part.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=pellora-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
compositor_pid=$!
deadline=$((SECONDS + start_wait))
until [ -S "$XDG_RUNTIME_DIR/$socket" ]; do
    kill -0 "$compositor_pid" 2>/dev/null || fail "weston ended at its start"
    [ "$SECONDS" -lt "$deadline" ] || fail "weston did not open its socket within $start_wait s"
    sleep 0.05
done

mkdir "$work/game"
cp -r "$images" "$work/game/Images"
(cd "$work/game" && exec env -u DISPLAY -u QT_SCALE_FACTOR WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client "$game") >"$work/game.log" 2>&1 &
game_pid=$!
# The splash is the first window: its id is sent as it is made.
until grep -q 'set_app_id(' "$work/game.log"; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it made a window"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window was made within $start_wait s"
    sleep 0.05
done

ids=$(grep -o 'xdg_toplevel@[0-9]*\.set_app_id("[^"]*")' "$work/game.log" | sed 's/.*set_app_id("\(.*\)")/\1/' | sort -u)
[ "$ids" = "$app_id" ] || fail "the windows carry the application id '${ids//$'\n'/', '}', not '$app_id'"
echo "every window carries the application id $app_id"
