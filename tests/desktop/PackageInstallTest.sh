#!/bin/bash
# The Debian package for real: installed with apt-get, the game started from its desktop entry's
# Exec line by an ordinary player (the unprivileged user nobody, with a fresh home) in a real X
# server, its splash and main window seen, closed; then the package removed, and nothing of it left
# under /usr. Installing and removing a package takes root: run as anyone else, the test says so and
# is skipped (77). It never replaces a pellora this machine already has, and never leaves its own
# installed, however it ends.
#
#   PackageInstallTest.sh PACKAGE_FILE CLOSE_WINDOW_PROGRAM
set -euo pipefail

package=$1
close_window=$2
readonly skip=77 player_uid=65534 app_id=org.pellora.pellora

if [ "$(id -u)" != 0 ]; then
    echo "skipped: installing a package takes root, and this runs as $(id -un)"
    exit $skip
fi
for tool in apt-get dpkg-query setpriv Xvfb xdotool xdpyinfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit $skip
    fi
done
installed() { dpkg-query -W -f '${Status}' pellora 2>/dev/null | grep -q 'ok installed'; }
if installed; then
    echo "skipped: pellora is already installed on this machine, and this test would replace it"
    exit $skip
fi

scratch=$(mktemp -d)
home=$(mktemp -d)
game_pid=
we_installed=
source "$(dirname -- "$0")/InstalledGame.sh"
source "$(dirname -- "$0")/DesktopFiles.sh"
apt_options=(-y -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_x_server
    if [ -n "$we_installed" ] && installed; then
        DEBIAN_FRONTEND=noninteractive apt-get purge "${apt_options[@]}" pellora >/dev/null 2>&1 ||
            dpkg --purge pellora >/dev/null 2>&1 || echo "could not remove the package pellora: remove it by hand"
    fi
    rm -rf "$scratch" "$home"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
    echo "FAIL: $*"
    for log in apt game; do
        [ -s "$scratch/$log.log" ] && sed "s/^/  $log: /" "$scratch/$log.log"
    done
    exit 1
}

# What of it is under /usr before: nothing, unless some other package or a hand install has it.
leftovers() { find /usr -iname '*pellora*' 2>/dev/null | sort; }
leftovers >"$scratch/before"

we_installed=1
DEBIAN_FRONTEND=noninteractive apt-get install "${apt_options[@]}" --no-install-recommends \
    "$(realpath "$package")" >"$scratch/apt.log" 2>&1 || fail "apt-get install failed"
installed || fail "apt-get did not install pellora"
dpkg-query -L pellora >"$scratch/files"
if outside=$(grep -v '^/usr\(/\|$\)' "$scratch/files" | grep -vx '/\.'); then
    fail "files installed outside /usr: $outside"
fi

entry=/usr/share/applications/$app_id.desktop
expect_clean_desktop_files "$entry" "/usr/share/metainfo/$app_id.metainfo.xml"

# The Exec line as a desktop runs it. Ours is a plain path; anything that would need the desktop
# entry's quoting or field codes is not what the package installs.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
case $exec_line in
"" | *[\"\'\\%\ ]*) fail "an Exec line this test cannot run: '$exec_line'" ;;
esac

# The player's session as a desktop gives it: a home, a private runtime folder, a display, and a
# PATH with the games in it.
start_x_server "$scratch"
mkdir -m 700 "$home/runtime"
chown -R "$player_uid:$player_uid" "$home"
setpriv --reuid=$player_uid --regid=$player_uid --clear-groups \
    env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$exec_line" >"$scratch/game.log" 2>&1 &
game_pid=$!

folder=$home/.local/share/pellora
wait_for_splash "$game_pid"
[ "$(awk '/^Uid:/ { print $2 }' "/proc/$game_pid/status")" = $player_uid ] || fail "the game does not run as the player"
expect_game_in_folder "$game_pid" /usr/libexec/pellora/pellora "$folder"
for picture in /usr/share/games/pellora/Images/*.bmp; do
    cmp -s "$picture" "$folder/Images/${picture##*/}" || fail "the player has no copy of ${picture##*/}"
done
click_through_splash "$game_pid"
close_main_window "$game_pid" "$close_window"
game_pid=
[ "$game_status" = 0 ] || fail "the game ended with status $game_status"

DEBIAN_FRONTEND=noninteractive apt-get remove "${apt_options[@]}" pellora >"$scratch/apt.log" 2>&1 ||
    fail "apt-get remove failed"
! installed || fail "apt-get did not remove pellora"
while read -r path; do
    [ "$path" = /. ] && continue
    # Folders the package shares with others (/usr/share/applications and the like) stay.
    if [ -e "$path" ] && ! [ -d "$path" ]; then
        fail "$path is left after the removal"
    fi
done <"$scratch/files"
leftovers | cmp -s "$scratch/before" - || fail "left under /usr: $(leftovers | comm -13 "$scratch/before" - | tr '\n' ' ')"
we_installed=
echo "Installed with apt-get, started from its desktop entry by uid $player_uid, closed, removed;" \
    "nothing left under /usr"
