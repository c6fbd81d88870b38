#!/usr/bin/env bash
# Plays one whole game of Pellora by ear, with Orca listening, in an X server, a session bus and an
# accessibility bus of its own, and prints what it took (play_by_ear.py). A benchmark: it fails only
# when it could not play.
#
# usage: play_by_ear.sh GAME IMAGES_DIR
# exit status: 0 played, 1 could not play, 77 skipped (Xvfb, xdotool, D-Bus, the accessibility bus,
# Orca or Debian's pyatspi is not installed)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 GAME IMAGES_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname -- "$0")" && pwd)
tests_app=$here/../tests/app
source "$here/../tests/support/AccessibilityBusSession.sh"
skip_without_bus_tools xdotool /usr/bin/orca
game=$(realpath "$1")
images=$(realpath "$2")
[ -x "$game" ] || { echo "could not play: no program at $game: build the project first"; exit 1; }

open_bus_session "$images"
run_in_bus_session game orca -- /usr/bin/python3 "$here/play_by_ear.py" "$game" "$work" \
    "$tests_app/orca_speech.py"
