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
game_pid=
source "$(dirname -- "$0")/InstalledGame.sh"
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_x_server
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

start_x_server "$scratch"

# A clean environment, but for the sanitizers' options when the suite runs under them.
sanitizer_options=()
for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!name:-}" ] && sanitizer_options+=("$name=${!name}")
done
env -i PATH="$PATH" HOME="$home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${sanitizer_options[@]}" \
    "$prefix/bin/pellora" >"$scratch/game.log" 2>&1 &
game_pid=$!

wait_for_splash "$game_pid"
expect_game_in_folder "$game_pid" "$prefix/libexec/pellora/pellora" "$folder"
click_through_splash "$game_pid"
close_main_window "$game_pid" "$close_window"
game_pid=
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"
[ "$(od -An -c "$folder/Images/Rec.txt" | tr -s ' ')" = " 0 \r \n" ] || fail "the record changed"
echo "Started from its launcher in a real X server, in $folder, and closed cleanly"
