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
