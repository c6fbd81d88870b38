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

source "$(dirname -- "$0")/PrivateXServer.sh"
log=$(mktemp)
cleanup() {
    stop_private_x_server
    rm -f "$log"
}
trap cleanup EXIT

if ! start_private_x_server "$log"; then
    echo "FAIL: no X server of our own could be started"
    cat "$log"
    exit 1
fi

status=0
"$@" || status=$?
exit "$status"
