#!/bin/bash
# The Debian package as a distribution receives it, before anything installs it: its control fields
# (the dependencies computed from the program, a maintainer, a description), every file where
# Debian keeps a game's files and nothing of a build or of a player's among them, a desktop entry
# that starts the launcher where the package puts it, the entry and the metainfo translated with
# their English as in their sources, the validators and lintian with nothing to say but information.
#
#   PackageContentsTest.sh PACKAGE_FILE BUILT_PICTURES_DIR DESKTOP_SOURCES_DIR
set -euo pipefail

package=$1
built_pictures=$2
desktop_sources=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname -- "$0")/DesktopFiles.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
field() { dpkg-deb --field "$package" "$1"; }

[ -f "$package" ] || { echo "FAIL: no package at $package"; exit 1; }

# Control fields. The dependencies are dpkg-shlibdeps' reading of the program: Qt's libraries with
# the versions the program was linked against, and the C and C++ run-times.
[ "$(field Package)" = pellora ] || fail "Package: $(field Package)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    sed 's/, /\n/g' <<<"$depends" | grep -q "^$library (>= [^)]*)$" ||
        fail "Depends lacks a versioned $library: $depends"
done
grep -qE '^[^<>]+ <[^@<>]+@[^@<>]+>$' <<<"$(field Maintainer)" || fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long description: $(field Description)"

# The files: a table of what must be there, with the kind of file each is.
dpkg-deb --contents "$package" >"$scratch/contents"
dpkg-deb --extract "$package" "$scratch/root"
root=$scratch/root
while read -r path kind; do
    case $kind in
    program) [ -f "$root$path" ] && [ -x "$root$path" ] || fail "$path is not an executable" ;;
    elf) file -b "$root$path" | grep -q '^ELF.*, stripped$' || fail "$path is not a stripped program: $(file -b "$root$path")" ;;
    script) head -n 1 "$root$path" | grep -qx '#!/bin/sh' || fail "$path is not the launcher" ;;
    gzip) [ "$(head -c 2 "$root$path" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 1f8b ] || fail "$path is not compressed" ;;
    file) [ -s "$root$path" ] || fail "$path is missing or empty" ;;
    esac
done <<'FILES'
/usr/games/pellora program
/usr/games/pellora script
/usr/libexec/pellora/pellora program
/usr/libexec/pellora/pellora elf
/usr/share/applications/org.pellora.pellora.desktop file
/usr/share/metainfo/org.pellora.pellora.metainfo.xml file
/usr/share/icons/hicolor/32x32/apps/org.pellora.pellora.png file
/usr/share/icons/hicolor/256x256/apps/org.pellora.pellora.png file
/usr/share/man/man6/pellora.6.gz gzip
/usr/share/doc/pellora/copyright file
/usr/share/doc/pellora/changelog.gz gzip
FILES
built=$(cd "$built_pictures" && ls -- *.bmp)
packed=$(ls -A "$root/usr/share/games/pellora/Images")
[ "$built" = "$packed" ] || fail "the package's pictures are$(echo " $packed" | tr '\n' ' ') instead of the built ones"
for picture in $built; do
    cmp -s "$built_pictures/$picture" "$root/usr/share/games/pellora/Images/$picture" || fail "$picture differs"
done
if outside=$(awk '{ print $6 }' "$scratch/contents" | grep -v '^\./usr/'); then
    fail "files outside /usr: $outside"
fi
if stray=$(awk '{ print $6 }' "$scratch/contents" | grep -E '^\./usr/local/|/Rec\.txt$|/bin/'); then
    fail "files a package must not hold: $stray"
fi
if owned=$(awk '$2 != "root/root" { print $2, $6 }' "$scratch/contents" | grep .); then
    fail "files not owned by root: $owned"
fi

entry=$root/usr/share/applications/org.pellora.pellora.desktop
grep -qx 'Exec=/usr/games/pellora' "$entry" || fail "the entry does not run the launcher: $(grep '^Exec=' "$entry")"
metainfo=$root/usr/share/metainfo/org.pellora.pellora.metainfo.xml
expect_clean_desktop_files "$entry" "$metainfo"
expect_translated_desktop_files "$entry" "$metainfo"
expect_english_as_in_sources "$entry" "$metainfo" "$desktop_sources"
if command -v man >/dev/null; then
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/pellora.6.gz" \
        >/dev/null 2>"$scratch/man.log" || fail "man cannot show the manual page"
    [ ! -s "$scratch/man.log" ] || fail "the manual page has faults: $(cat "$scratch/man.log")"
fi

# lintian, when the machine has it (make test installs it): errors and warnings fail; the rest is
# information, shown in the log.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --display-info "$package" >"$scratch/lintian.log" 2>&1 ||
        fail "lintian: $(grep -v 'running with root privileges' "$scratch/lintian.log")"
    grep -v 'running with root privileges' "$scratch/lintian.log" | sed 's/^/lintian: /' || true
else
    echo "lintian is not installed here: the package was not checked with it"
fi

[ "$failures" = 0 ] || exit 1
echo "$(basename "$package"): $(grep -vc '/$' "$scratch/contents") files, Depends: $depends"
