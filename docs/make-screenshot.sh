#!/usr/bin/env bash
# Takes docs/screenshot.png: the main window in a real X server, over a board with all seven colours;
# with SCALE 2, docs/screenshot-2x.png: the same on a screen of device pixel ratio 2, as a high-density
# screen shows it.
#
# usage: docs/make-screenshot.sh [BUILD_DIR] [SCALE]   (run `make build` first; needs Xvfb, xdotool,
#        ImageMagick)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
scale=${2:-1}
case "$scale" in
1) shot=$root/docs/screenshot.png ;;
2) shot=$root/docs/screenshot-2x.png ;;
*) echo "usage: $0 [BUILD_DIR] [1|2]" >&2; exit 2 ;;
esac
work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 $((800 * scale))x$((600 * scale))x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(cat "$work/display")"

(cd "$build" && exec env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" ./pellora_showcase) >"$work/showcase.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pellora$' | head -n 1)
sleep 1
import -window "$window" "$shot"
echo "wrote ${shot#"$root/"}"
