#!/bin/bash
# The installed game started as the desktop starts it, in a real X server: its launcher run from a
# fresh install with a fresh home. The game must come up with the splash window, working in the
# player's folder and holding that folder's record open, and go on to its main window when the
# splash is clicked through; closed there, it must end cleanly and leave the player's record as it
# was.
#
#   DesktopStartTest.sh BUILD_DIR CLOSE_WINDOW_PROGRAM
set -euo pipefail

build=$1
close_window=$2
scratch=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$scratch/game.log" ] && sed 's/^/  game: /' "$scratch/game.log"
    exit 1
}

prefix=$scratch/prefix
home=$scratch/home
folder=$home/.local/share/pellora
mkdir "$home"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

# A private server: the number it picks is written to descriptor 3.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$scratch/display")"

# A clean environment, but for the sanitizers' options when the suite runs under them.
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizer_options+=("$name=${!name}")
done
env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${sanitizer_options[@]}" \
    "$prefix/bin/pellora" >"$scratch/game.log" 2>&1 &
game_pid=$!

# Qt marks its windows with the process's id, the launcher's own, as it replaced itself with the game.
splash=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1) ||
    fail "no window within 20 s"
[ "$(readlink "/proc/$game_pid/exe")" = "$prefix/libexec/pellora/pellora" ] || fail "the launcher did not start the game"
[ "$(readlink "/proc/$game_pid/cwd")" = "$folder" ] || fail "the game runs in $(readlink "/proc/$game_pid/cwd")"
ls -l "/proc/$game_pid/fd" | grep -qF -- "-> $folder/Images/Rec.txt" ||
    fail "the game does not hold the player's record open"
[ "$(od -An -c "$folder/Images/Rec.txt" | tr -s ' ')" = " 0 \r \n" ] || fail "the new record is not 0"

# The splash: the logo, a click, the tutorial, a click; the clicks apart, so that they are not one
# double click.
eval "$(xdotool getwindowgeometry --shell "$splash")"
for _ in 1 2; do
    xdotool mousemove --window "$splash" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
    sleep 0.7
done
# The main window is the next window of the game's to be visible; the splash is hidden by then.
# (Names will not do: xdotool matches them without regard to case, and the splash is "pellora".)
main=
for _ in $(seq 200); do
    main=$(xdotool search --onlyvisible --pid "$game_pid" | grep -vx "$splash" | head -n 1) && break
    sleep 0.1
done
[ -n "$main" ] || fail "no main window after the splash"
[ "$(xdotool getwindowname "$main")" = Pellora ] || fail "the window after the splash is $(xdotool getwindowname "$main")"

# Closed as from its title bar's close box; there is no window manager here to ask it, so the
# helper sends the request a window manager would.
"$close_window" "$main"
status=0
timeout 20 tail --pid="$game_pid" -f /dev/null ||
    fail "the game did not end when its main window was closed; its windows: $(xdotool search --onlyvisible --pid "$game_pid" | tr '\n' ' ')$(grep State "/proc/$game_pid/status")"
wait "$game_pid" || status=$?
game_pid=
[ "$status" = 0 ] || fail "the game ended with status $status"
[ "$(od -An -c "$folder/Images/Rec.txt" | tr -s ' ')" = " 0 \r \n" ] || fail "the record changed"
echo "Started from its launcher in a real X server, in $folder, and closed cleanly"
