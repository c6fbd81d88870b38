#!/bin/bash
# The install into a fresh prefix: every file in its place and nothing the player owns among them,
# the desktop entry and the AppStream metainfo valid with nothing to report, translated into every
# language with their English as in their sources, the entry pointing at the launcher, and nothing
# of the Debian package's own layout.
# The prefix has a blank in its name, as many home folders do, which the entry's Exec key must quote.
#
#   InstallTest.sh BUILD_DIR HAS_PICTURES(1 or 0) DESKTOP_SOURCES_DIR
set -euo pipefail

build=$1
has_pictures=$2
desktop_sources=$3
app_id=org.pellora.pellora

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/a prefix"
source "$(dirname -- "$0")/DesktopFiles.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
expect_file() {
    [ -f "$prefix/$1" ] || fail "$1 is not installed"
}

# The width and height in a PNG file's header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

[ -x "$prefix/bin/pellora" ] || fail "the launcher is not an executable in bin/"
[ -x "$prefix/libexec/pellora/pellora" ] || fail "the game is not an executable in libexec/pellora/"
head -c 4 "$prefix/libexec/pellora/pellora" | grep -q ELF || fail "libexec/pellora/pellora is not the game"

entry="share/applications/$app_id.desktop"
metainfo="share/metainfo/$app_id.metainfo.xml"
expect_file "$entry"
expect_file "$metainfo"
expect_clean_desktop_files "$prefix/$entry" "$prefix/$metainfo"
expect_translated_desktop_files "$prefix/$entry" "$prefix/$metainfo"
expect_english_as_in_sources "$prefix/$entry" "$prefix/$metainfo" "$desktop_sources"
expect_file share/man/man6/pellora.6.gz
for debian_only in games share/games share/doc; do
    [ ! -e "$prefix/$debian_only" ] || fail "$debian_only is installed: it belongs to the Debian package only"
done
grep -qxF "Exec=\"$prefix/bin/pellora\"" "$prefix/$entry" ||
    fail "the entry does not run the launcher: $(grep '^Exec=' "$prefix/$entry")"
grep -qF "$prefix/$entry" "$build/install_manifest.txt" ||
    fail "the entry, written while installing, is missing from install_manifest.txt"

if [ "$has_pictures" = 1 ]; then
    for size in 32 256; do
        icon="share/icons/hicolor/${size}x${size}/apps/$app_id.png"
        expect_file "$icon"
        [ -f "$prefix/$icon" ] && [ "$(png_size "$prefix/$icon")" = "${size}x${size}" ] ||
            fail "$icon is not ${size} by ${size} pixels"
    done
    built=$(cd "$build/Images" && ls -- *.bmp)
    installed=$(cd "$prefix/share/pellora/Images" 2>/dev/null && ls -A || true)
    [ "$built" = "$installed" ] ||
        fail "share/pellora/Images holds$(echo " $installed" | tr '\n' ' ') instead of the built pictures"
    for picture in $built; do
        cmp -s "$build/Images/$picture" "$prefix/share/pellora/Images/$picture" || fail "$picture differs"
    done
else
    echo "The build has rendered no pictures yet; the pictures and icons are not checked."
fi
if found=$(find "$prefix" -name Rec.txt | grep .); then
    fail "a record is installed: $found"
fi

[ "$failures" = 0 ] || exit 1
echo "Installed and valid: $(cd "$prefix" && find . -type f | wc -l) files"
