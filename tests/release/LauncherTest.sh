#!/bin/bash
# The installed launcher, with the game replaced by a stub that writes down where it was started,
# with how many arguments, and what the record file held then; the player's home is a fresh folder.
# A stub, not the game: what is checked here is the folder the launcher prepares, and the stub shows
# exactly what the game would find there, without a display.
#
#   LauncherTest.sh BUILD_DIR
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

pictures=$prefix/share/pellora/Images
mkdir -p "$pictures"
# Pictures of our own, so that the copying is checked even where the build has rendered none.
printf 'first' >"$pictures/Test-one.bmp"
printf 'second' >"$pictures/Test-two.bmp"

cat >"$prefix/libexec/pellora/pellora" <<'STUB'
#!/bin/sh
{
    echo "folder=$(pwd)"
    echo "arguments=$#"
    printf 'record='
    od -An -c Images/Rec.txt | tr -s ' ' | sed 's/^ //'
} >"$STUB_LOG"
exit "${STUB_STATUS:-0}"
STUB
chmod +x "$prefix/libexec/pellora/pellora"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_eq() { # what actual expected
    [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
}

export STUB_LOG=$scratch/stub.log
# Runs the launcher in a clean environment: HOME and, when given, XDG_DATA_HOME.
launch() { # home xdg_data_home(or -) [arguments...]
    local home=$1 data=$2
    shift 2
    rm -f "$STUB_LOG"
    if [ "$data" = - ]; then
        env -i PATH="$PATH" HOME="$home" STUB_LOG="$STUB_LOG" STUB_STATUS="${STUB_STATUS:-0}" "$launcher" "$@"
    else
        env -i PATH="$PATH" HOME="$home" XDG_DATA_HOME="$data" STUB_LOG="$STUB_LOG" \
            STUB_STATUS="${STUB_STATUS:-0}" "$launcher" "$@"
    fi
}
stub_saw() {
    sed -n "s/^$1=//p" "$STUB_LOG" 2>/dev/null
}
# Every installed picture is in the player's folder, byte for byte.
expect_pictures() { # folder
    for picture in "$pictures"/*.bmp; do
        cmp -s "$picture" "$1/Images/${picture##*/}" || fail "${picture##*/} is not the installed one in $1"
    done
    if leftovers=$(ls -A "$1/Images" | grep '^\.'); then
        fail "temporary files left in $1/Images: $leftovers"
    fi
}

launcher=$prefix/bin/pellora

# A first start: the folder made under ~/.local/share, the pictures copied, a record of 0 made;
# the game started there without the launcher's arguments, and its exit status passed on.
home=$scratch/home
mkdir "$home"
folder=$home/.local/share/pellora
status=0
STUB_STATUS=3 launch "$home" - --some argument || status=$?
expect_eq "exit status passed on" "$status" 3
expect_eq "working folder" "$(stub_saw folder)" "$folder"
expect_eq "arguments" "$(stub_saw arguments)" 0
expect_eq "record the game found" "$(stub_saw record)" '0 \r \n'
expect_pictures "$folder"

# The player's record is theirs: never overwritten. Their pictures are the install's: a damaged or
# missing one comes back, and so does one the install has changed since (an upgrade).
printf '150\r\n' >"$folder/Images/Rec.txt"
printf 'damaged' >"$folder/Images/Test-one.bmp"
rm "$folder/Images/Test-two.bmp"
launch "$home" -
expect_eq "record kept" "$(stub_saw record)" '1 5 0 \r \n'
expect_pictures "$folder"
printf 'upgraded' >"$pictures/Test-two.bmp"
launch "$home" -
expect_pictures "$folder"
expect_eq "record still kept" "$(stub_saw record)" '1 5 0 \r \n'

# XDG_DATA_HOME, when absolute, is where the folder goes; a relative one is ignored, as the XDG
# rules ask.
data=$scratch/data
launch "$home" "$data"
expect_eq "folder under XDG_DATA_HOME" "$(stub_saw folder)" "$data/pellora"
expect_eq "a new player's record" "$(stub_saw record)" '0 \r \n'
expect_pictures "$data/pellora"
(cd "$scratch" && launch "$home" data)
expect_eq "relative XDG_DATA_HOME ignored" "$(stub_saw folder)" "$folder"

# Started through a link in another folder, as from a folder on the PATH, it still finds the game.
mkdir "$scratch/links"
ln -s "$launcher" "$scratch/links/pellora"
launcher=$scratch/links/pellora launch "$home" -
expect_eq "started through a link" "$(stub_saw folder)" "$folder"

[ "$failures" = 0 ] || exit 1
echo "The launcher prepares the player's folder and starts the game there"
