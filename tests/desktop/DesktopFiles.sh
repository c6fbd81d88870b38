# Sourced by the release tests that check an installed desktop entry and AppStream metainfo. The test
# that sources this defines fail MESSAGE.

# expect_clean_desktop_files ENTRY METAINFO: both validators accept them and report nothing at all,
# not even a hint or a pedantic remark.
expect_clean_desktop_files() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || true
    [ -z "$report" ] || fail "desktop-file-validate on $1: $report"
    report=$(appstreamcli validate --no-net --pedantic "$2" 2>&1) || true
    # Clean, it says only this; with anything to report it adds the counts ("successful: infos: 1").
    grep -qx '.*Validation was successful\.' <<<"$report" ||
        fail "appstreamcli validate --no-net --pedantic on $2: $report"
}

# The languages the entry and the metainfo are translated into, one row each: its code, the script
# its texts are written in (a Unicode script, as grep -P names it), its number of plural forms, and
# the stem of its word for the game's ball, which its Comment and its Keywords hold.
desktop_languages() {
    cat <<'LANGUAGES'
de     Latin     2  Kugel
fr     Latin     2  boule
es     Latin     2  bola
it     Latin     2  pallin
pt_BR  Latin     2  bola
nl     Latin     2  bal
pl     Latin     3  kulk
ru     Cyrillic  3  шар
uk     Cyrillic  3  кульк
cs     Latin     3  kuli
tr     Latin     2  top
ja     Katakana  1  ボール
zh_CN  Han       1  球
he     Hebrew    2  כדור
LANGUAGES
}

# expect_translated_desktop_files ENTRY METAINFO: every language of the table has the entry's
# GenericName, Comment and Keywords in its own words and script, the Keywords as a list ended by ";",
# and a translation of each English text of the metainfo; the game's name is Pellora in all of them.
expect_translated_desktop_files() {
    local entry=$1 metainfo=$2 lang script plurals ball key value english texts
    if value=$(grep -E '^Name\[' "$entry" | grep -vE '^Name\[[^]]+\]=Pellora$'); then
        fail "the entry gives the game another name: $value"
    fi
    if value=$(grep -E '<name [^>]*xml:lang=' "$metainfo"); then
        fail "the metainfo translates the game's name: $value"
    fi
    texts=$(grep -oE '<(summary|developer_name|p|keyword)>' "$metainfo" | wc -l)
    while read -r lang script plurals ball; do
        for key in GenericName Comment Keywords; do
            value=$(sed -n "s/^$key\\[$lang\\]=//p" "$entry")
            english=$(sed -n "s/^$key=//p" "$entry")
            if [ -z "$value" ]; then
                fail "the entry has no $key[$lang]"
            elif [ "$value" = "$english" ]; then
                fail "$key[$lang] is the English: $value"
            elif ! LC_ALL=C.UTF-8 grep -qP "\\p{$script}" <<<"$value"; then
                fail "$key[$lang] is not written in $script letters: $value"
            fi
        done
        for key in Comment Keywords; do
            value=$(sed -n "s/^$key\\[$lang\\]=//p" "$entry")
            [ -z "$value" ] || [[ $value == *"$ball"* ]] ||
                fail "$key[$lang] does not name the ball ($ball): $value"
        done
        value=$(sed -n "s/^Keywords\\[$lang\\]=//p" "$entry")
        [ -z "$value" ] || [[ $value == *\; && $value != *\;\;* && $value != \;* ]] ||
            fail "Keywords[$lang] is not a list of words each ended by \";\": $value"
        value=$(grep -oE "<(summary|developer_name|p|keyword) xml:lang=\"$lang\">" "$metainfo" | wc -l)
        [ "$value" = "$texts" ] || fail "the metainfo has $value of its $texts texts in $lang"
    done < <(desktop_languages)
}

# expect_english_as_in_sources ENTRY METAINFO SOURCES_DIR: the English of both files is their source's
# in SOURCES_DIR byte for byte: every line that is not a translation, the entry's Exec key (set when
# installing) aside.
expect_english_as_in_sources() {
    local entry=$1 metainfo=$2 sources=$3 difference
    difference=$(diff <(sed -E '/^[A-Za-z0-9-]+\[[^]]+\]=/d; /^Exec=/d' "$entry") \
                      <(sed '/^Exec=/d' "$sources/org.pellora.pellora.desktop.in")) ||
        fail "the entry's English is not its source's: $difference"
    difference=$(diff <(sed '/ xml:lang="/d' "$metainfo") "$sources/org.pellora.pellora.metainfo.xml") ||
        fail "the metainfo's English is not its source's: $difference"
}
