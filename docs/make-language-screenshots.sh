#!/usr/bin/env bash
# Takes docs/screenshot-<code>.png and docs/tutorial-<code>.png: the main window over the showcase's
# board and the tutorial window, in German, Japanese and Hebrew, as the build draws them, headless.
#
# usage: docs/make-language-screenshots.sh [BUILD_DIR]   (run `make build` first)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for code in de ja he; do
    for window in save tutorial; do
        case "$window" in
        save) shot=$root/docs/screenshot-$code.png ;;
        tutorial) shot=$root/docs/tutorial-$code.png ;;
        esac
        (cd "$build" && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$code.UTF-8" QT_QPA_PLATFORM=offscreen \
            ./pellora_showcase "--$window" "$shot") 2>/dev/null
        echo "wrote ${shot#"$root/"}"
    done
done
