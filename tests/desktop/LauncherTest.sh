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

# The pictures across upgrades, one row per picture: what the player does to their copy after the
# first start (keeps it as it was copied, changes it, deletes it), whether the next version installs
# a new picture under that name, and what the player's folder must hold after the next start: the
# picture then installed, or the player's own. Pictures of our own, so that the copying is checked
# even where the build has rendered none.
picture_cases='
Test-kept-upgraded.bmp     kept     upgraded  installed
Test-kept-same.bmp         kept     same      installed
Test-changed-upgraded.bmp  changed  upgraded  theirs
Test-changed-same.bmp      changed  same      theirs
Test-deleted-upgraded.bmp  deleted  upgraded  installed
Test-deleted-same.bmp      deleted  same      installed
'
while read -r name _; do
    if [ -n "$name" ]; then printf 'version 1 of %s' "$name" >"$pictures/$name"; fi
done <<<"$picture_cases"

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
        expect_installed "$1" "${picture##*/}"
    done
    expect_no_leftovers "$1"
}
expect_installed() { # folder name
    cmp -s "$pictures/$2" "$1/Images/$2" || fail "$2 is not the installed one in $1: '$(head -c 40 "$1/Images/$2")'"
}
expect_theirs() { # folder name
    expect_eq "the player's $2 in $1" "$(cat "$1/Images/$2" 2>/dev/null)" "the player's $2"
}
expect_no_leftovers() { # folder
    if leftovers=$(ls -A "$1/Images" | grep '^\.'); then
        fail "temporary files left in $1/Images: $leftovers"
    fi
}
# The record file exactly as it was: the same file, never rewritten.
record_stamp() { # folder
    stat -c '%i %s %Y' "$1/Images/Rec.txt"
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

# The player's record is theirs: never touched again. Their pictures follow the table, through two
# upgrades in a row: each start must leave the manifest ready for the next.
printf '150\r\n' >"$folder/Images/Rec.txt"
touch -d '2001-02-03 04:05:06' "$folder/Images/Rec.txt"
record_before=$(record_stamp "$folder")
while read -r name action _; do
    case $action in
    changed) printf "the player's %s" "$name" >"$folder/Images/$name" ;;
    deleted) rm "$folder/Images/$name" ;;
    esac
done <<<"$picture_cases"
for version in 2 3; do
    while read -r name _ upgrade _; do
        if [ "$upgrade" = upgraded ]; then printf 'version %s of %s' "$version" "$name" >"$pictures/$name"; fi
    done <<<"$picture_cases"
    launch "$home" -
    while read -r name _ _ expected; do
        if [ -n "$name" ]; then "expect_$expected" "$folder" "$name"; fi
    done <<<"$picture_cases"
    expect_no_leftovers "$folder"
    expect_eq "record kept after upgrade to version $version" "$(stub_saw record)" '1 5 0 \r \n'
    expect_eq "record file untouched after upgrade to version $version" "$(record_stamp "$folder")" "$record_before"
done

# A folder from before the manifest (an earlier launcher copied the pictures at every start): a copy
# identical to the installed picture is known as the installed one from then on, so the next
# upgrade refreshes it; any other copy may be the player's and is kept through both starts.
home_before=$scratch/home-before
folder_before=$home_before/.local/share/pellora
mkdir -p "$folder_before/Images"
cp "$pictures/Test-kept-upgraded.bmp" "$folder_before/Images/"
printf "the player's %s" Test-changed-upgraded.bmp >"$folder_before/Images/Test-changed-upgraded.bmp"
for upgrade in none 'version 4'; do
    if [ "$upgrade" != none ]; then
        for name in Test-kept-upgraded.bmp Test-changed-upgraded.bmp; do
            printf '%s of %s' "$upgrade" "$name" >"$pictures/$name"
        done
    fi
    launch "$home_before" -
    expect_installed "$folder_before" Test-kept-upgraded.bmp
    expect_theirs "$folder_before" Test-changed-upgraded.bmp
    expect_installed "$folder_before" Test-deleted-same.bmp
done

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
