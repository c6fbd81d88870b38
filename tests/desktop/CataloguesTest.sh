#!/bin/bash
# The catalogues of the desktop entry and the metainfo (desktop/po): complete and current as they
# stand, one for each language of the table with that language's number of plural forms; an update
# with nothing to do changing nothing; and the translators' check (update.sh --check) failing, with
# its reason, on each way a catalogue goes wrong, on a copy of desktop/ broken on purpose, some of
# them after update.sh has run.
#
#   CataloguesTest.sh DESKTOP_SOURCES_DIR
set -euo pipefail

desktop=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname -- "$0")/DesktopFiles.sh"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

"$desktop/po/update.sh" --check || fail "the catalogues are not complete and current"

tested=$(desktop_languages | awk '{ print $1 }' | sort)
listed=$(sed 's/#.*//' "$desktop/po/LINGUAS" | tr -s ' \t' '\n\n' | grep . | sort)
[ "$tested" = "$listed" ] || fail "LINGUAS is [$(echo $listed)], the languages tested are [$(echo $tested)]"
while read -r lang script plurals ball; do
    header=$(grep -A1 '^"Plural-Forms:' "$desktop/po/$lang.po" 2>/dev/null | tr -d '\n') || true
    [[ $header == *"nplurals=$plurals;"* ]] ||
        fail "$lang.po: Plural-Forms is [$header]; the language has $plurals plural forms"
done < <(desktop_languages)

# An update with nothing to do changes nothing, so that running it never leaves work to commit.
copy=$(mktemp -d -p "$scratch")
cp -r "$desktop/po" "$desktop/org.pellora.pellora.desktop.in" "$desktop/org.pellora.pellora.metainfo.xml" "$copy"
"$copy/po/update.sh"
changes=$(diff -r "$desktop/po" "$copy/po") || fail "update.sh on current catalogues changes them: $changes"

# What is done to a fresh copy of desktop/ (in its folder), and a line the check must then say, as
# an extended regular expression.
while IFS='|' read -r breakage expected; do
    copy=$(mktemp -d -p "$scratch")
    cp -r "$desktop/po" "$desktop/org.pellora.pellora.desktop.in" "$desktop/org.pellora.pellora.metainfo.xml" "$copy"
    if ! (cd "$copy" && eval "$breakage") >"$copy/breakage.log" 2>&1; then
        fail "[$breakage] cannot be done: $(cat "$copy/breakage.log")"
    elif report=$("$copy/po/update.sh" --check 2>&1); then
        fail "after [$breakage] the check passes"
    elif ! grep -qxE -- "$expected" <<<"$report"; then
        fail "after [$breakage] the check does not say [$expected] but: $report"
    fi
done <<'BREAKAGES'
sed -i '/^msgid "Puzzle Game"$/{n;s/.*/msgstr ""/}' po/de.po|de\.po: [0-9]+ translated messages, 1 untranslated message\.
sed -i 's/^msgid "Puzzle Game"$/#, fuzzy\n&/' po/fr.po|fr\.po: [0-9]+ translated messages, 1 fuzzy translation\.
sed -i 's/nplurals=3;/nplurals=2;/' po/ru.po|ru\.po: nplurals = 2 but plural expression can produce values as large as 2 .*
sed -i 's/^Comment=Move coloured/Comment=Move colored/' *.desktop.in|pellora-desktop\.pot is not what the English sources give: run .*
sed -i 's/^Comment=Move coloured/Comment=Move colored/' *.desktop.in && po/update.sh|ja\.po: [0-9]+ translated messages, 1 fuzzy translation\.
sed -i '/<keyword>lines</d' *.metainfo.xml && po/update.sh|he\.po: texts English no longer has: "lines"
echo eo >>po/LINGUAS|LINGUAS names eo, which has no catalogue: run .*
echo eo >>po/LINGUAS && po/update.sh|eo\.po: 0 translated messages, [0-9]+ untranslated messages\.
cp po/de.po po/eo.po|eo\.po is a catalogue LINGUAS does not name
cp po/de.po po/eo.po && echo eo >>po/LINGUAS|eo\.po: its Language header is not eo
BREAKAGES

[ "$failures" = 0 ] || exit 1
echo "Catalogues complete, and each of their faults caught"
