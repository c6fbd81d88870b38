#!/usr/bin/env bash
# What the translations add to what is installed: each language's catalogue and its pictures with words,
# both carried inside the program, and the desktop entry and AppStream description with every language
# merged in, against their English sources. Prints figures only.
#
# usage: bench/translation_size.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)

bytes() { stat -c %s "$1"; }
folder_bytes() {
    if [ -d "$1" ]; then
        find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'
    else
        echo 0
    fi
}

printf '%-8s %12s %14s\n' language "catalogue B" "pictures B"
catalogues=0 pictures=0
for qm in "$build"/translations/pellora_*.qm; do
    code=$(basename "$qm" .qm)
    code=${code#pellora_}
    size=$(bytes "$qm")
    drawn=$(folder_bytes "$build/assets/pictures/$code")
    catalogues=$((catalogues + size))
    pictures=$((pictures + drawn))
    printf '%-8s %12d %14d\n' "$code" "$size" "$drawn"
done
printf '%-8s %12d %14d\n' total "$catalogues" "$pictures"
echo
printf 'the program:                %10d B\n' "$(bytes "$build/pellora")"
merged_entry=$build/desktop/org.pellora.pellora.desktop.in
merged_metainfo=$build/desktop/org.pellora.pellora.metainfo.xml
[ -f "$merged_entry" ] && printf 'the desktop entry:          %10d B (%d B the English source)\n' \
    "$(bytes "$merged_entry")" "$(bytes "$root/desktop/org.pellora.pellora.desktop.in")"
[ -f "$merged_metainfo" ] && printf 'the AppStream description:  %10d B (%d B the English source)\n' \
    "$(bytes "$merged_metainfo")" "$(bytes "$root/desktop/org.pellora.pellora.metainfo.xml")"
exit 0
