#!/usr/bin/env bash
# Plays Pellora with a screen reader: Orca and a client of the desktop's accessibility bus (AT-SPI) in
# an X server, a session bus and an accessibility bus of their own, all started once for the whole
# game. screen_reader_play.py plays and checks; this script gives it the places to do it in.
#
# HOME and the XDG folders point into a scratch folder before the session bus starts, so neither Orca
# nor the bus finds a player's settings, and nothing is written outside the scratch folder.
#
# usage: screen_reader.sh GAME IMAGES_DIR
# exit status: 0 played, 1 failed, 77 skipped (Xvfb, xdotool, D-Bus, the accessibility bus, Orca or
# Debian's pyatspi is not installed)
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 GAME IMAGES_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname -- "$0")" && pwd)
source "$here/../support/AccessibilityBusSession.sh"
skip_without_bus_tools xdotool /usr/bin/orca
game=$(realpath "$1")
images=$(realpath "$2")
[ -x "$game" ] || { echo "FAILED: no program at $game: build the project first"; exit 1; }

open_bus_session "$images"
run_in_bus_session game orca -- /usr/bin/python3 "$here/screen_reader_play.py" "$game" "$work" \
    "$here/orca_speech.py"
