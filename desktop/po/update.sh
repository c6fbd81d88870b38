#!/bin/bash
# The catalogues of the desktop entry and the AppStream metainfo: one .po per language named in
# LINGUAS, each translated from the template pellora-desktop.pot, which xgettext extracts from the
# English sources in desktop/. The build merges them back into those sources with msgfmt
# (desktop/CMakeLists.txt); the English texts stay as they are written there.
#
#   desktop/po/update.sh          extract the template again and merge it into every .po (a new .po,
#                                 from msginit, for a language just added to LINGUAS); a text that
#                                 changed in English arrives fuzzy or untranslated for its translator
#   desktop/po/update.sh --check  change nothing; fail, saying why, unless the template is what the
#                                 sources give, LINGUAS and the .po files name the same languages,
#                                 each .po says which language it is, and each, merged with the
#                                 template, is complete: every text translated, none fuzzy, none
#                                 obsolete, nothing msgfmt --check objects to
#
# The entry's Name is left out of the template by the keywords below, and the metainfo marks its
# <name> translate="no": the game's name is the same in every language. The metainfo's texts are
# found by the ITS rules that Debian's appstream package gives gettext, which know its keywords and
# release notes too; gettext's own older rules know neither.
set -euo pipefail

po_dir=$(cd -- "$(dirname -- "$0")" && pwd)
desktop_dir=$(dirname -- "$po_dir")
template=pellora-desktop.pot
sources=(org.pellora.pellora.desktop.in org.pellora.pellora.metainfo.xml)

# extract OUTPUT: the template as the sources give it now.
extract() {
    (cd "$desktop_dir" && xgettext --from-code=UTF-8 --package-name=pellora \
        --copyright-holder="The Pellora developers" \
        -k --keyword=GenericName --keyword=Comment --keyword=Keywords \
        -o "$1" "${sources[@]}")
    sed -i "1s/.*/# The texts of Pellora's desktop entry and AppStream metainfo, in English./" "$1"
}

# The languages of LINGUAS: blank-separated codes; "#" starts a comment.
languages() {
    sed 's/#.*//' "$po_dir/LINGUAS" | tr -s ' \t' '\n\n' | grep . || true
}

# same_texts POT POT: the two templates differ at most in their creation date.
same_texts() {
    cmp -s <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2")
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
extract "$scratch/$template"

if [ "${1-}" != --check ]; then
    [ $# = 0 ] || { echo "usage: $0 [--check]" >&2; exit 2; }
    # A template whose texts have not changed is kept, date and all, so that an update with nothing
    # to do leaves every file as it was.
    same_texts "$po_dir/$template" "$scratch/$template" 2>/dev/null || cp "$scratch/$template" "$po_dir/$template"
    for lang in $(languages); do
        if [ -f "$po_dir/$lang.po" ]; then
            msgmerge --quiet --update --backup=none "$po_dir/$lang.po" "$po_dir/$template"
        else
            msginit --no-translator --locale="$lang" --input="$po_dir/$template" --output-file="$po_dir/$lang.po"
        fi
    done
    exit 0
fi

problems=0
problem() {
    echo "$*" >&2
    problems=$((problems + 1))
}

if ! same_texts "$po_dir/$template" "$scratch/$template"; then
    problem "$template is not what the English sources give: run $0"
fi

listed=$(languages | sort)
present=$(shopt -s nullglob && cd "$po_dir" && for po in *.po; do echo "${po%.po}"; done | sort)
for lang in $(comm -23 <(echo "$listed") <(echo "$present")); do
    problem "LINGUAS names $lang, which has no catalogue: run $0"
done
for lang in $(comm -13 <(echo "$listed") <(echo "$present")); do
    problem "$lang.po is a catalogue LINGUAS does not name"
done

for lang in $listed; do
    po=$po_dir/$lang.po
    [ -f "$po" ] || continue
    grep -qxF "\"Language: $lang\\n\"" "$po" || problem "$lang.po: its Language header is not $lang"
    merged=$scratch/$lang.po
    if ! msgmerge --quiet --no-wrap --output-file="$merged" "$po" "$scratch/$template" 2>"$scratch/merge.log"; then
        problem "$lang.po: msgmerge fails: $(cat "$scratch/merge.log")"
        continue
    fi
    # Complete, msgfmt says no more than "N translated messages."
    report=$(LC_ALL=C msgfmt --check --statistics --output-file=/dev/null "$merged" 2>&1) || true
    report=$(sed "s|^$merged:[0-9]*: ||" <<<"$report")
    [[ $report =~ ^[0-9]+\ translated\ messages?\.$ ]] || problem "$lang.po: ${report//$'\n'/ }"
    obsolete=$(sed -n 's/^#~ msgid //p' "$merged")
    [ -z "$obsolete" ] || problem "$lang.po: texts English no longer has: ${obsolete//$'\n'/ }"
done

[ "$problems" = 0 ] || exit 1
echo "Complete: $(echo $listed)"
