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
source "$here/../support/AccessibilityBusSession.sh"
skip_without_bus_tools
game=$(realpath "$1")
images=$(realpath "$2")
[ -x "$game" ] || { echo "FAILED: no program at $game: build the project first"; exit 1; }

open_bus_session "$images"
run_in_bus_session game -- /usr/bin/python3 "$here/bus_questions.py" "$game" "$work"
