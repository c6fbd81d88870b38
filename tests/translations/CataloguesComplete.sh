#!/usr/bin/env bash
# Every catalogue the program carries is complete for the sources as they are now: lupdate brings a
# copy of each up to date with the sources, and the catalogue tool finds no unfinished, vanished or
# obsolete message, no empty form, and no lost placeholder or mnemonic. A text added or changed in the
# sources without `make translations` fails here, as does a translation left half done.
#
# usage: CataloguesComplete.sh LUPDATE CATALOGUE_TOOL SOURCE_ROOT "FOLDER;FOLDER…" LANGUAGE...
# (the folders of SOURCE_ROOT whose sources hold the player's words, as the build lists them)
set -euo pipefail

if [ $# -lt 5 ]; then
    echo "usage: $0 LUPDATE CATALOGUE_TOOL SOURCE_ROOT FOLDERS LANGUAGE..." >&2
    exit 2
fi
lupdate=$1 tool=$2 root=$3
IFS=';' read -r -a folders <<<"$4"
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copies=()
for language in "$@"; do
    catalogue=$root/translations/pellora_$language.ts
    [ -f "$catalogue" ] || { echo "FAILED: no catalogue $catalogue"; exit 1; }
    cp "$catalogue" "$work/"
    copies+=("$work/pellora_$language.ts")
done
# Without -no-obsolete: a message whose text left the sources is kept, marked vanished, and reported.
if ! (cd "$root" && "$lupdate" -silent -locations none -extensions cpp,h "${folders[@]}" -ts "${copies[@]}") \
    >"$work/lupdate.log" 2>&1; then
    echo "FAILED: lupdate could not read the sources"
    cat "$work/lupdate.log"
    exit 1
fi
"$tool" check "${copies[@]}"
