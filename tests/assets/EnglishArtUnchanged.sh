#!/usr/bin/env bash
# The English pictures are the pictures the game has always had, byte for byte: every file the build
# writes into Images and every picture it carries for English (at both densities) against the SHA-256
# of its bytes before the game spoke other languages. Translating it added pictures; it changed none
# of these. When the art is redrawn on purpose, the lists in english/ are made again from the new build:
#   (cd build/Images && sha256sum *.bmp) > tests/assets/english/Images.sha256
#   (cd build/assets/pictures && sha256sum *.bmp *.png 2x/*.bmp) > tests/assets/english/Embedded.sha256
#
# usage: EnglishArtUnchanged.sh IMAGES_DIR PICTURES_DIR
set -euo pipefail

lists=$(cd "$(dirname "$0")/english" && pwd)
status=0
(cd "$1" && sha256sum --quiet --check "$lists/Images.sha256") || status=1
(cd "$2" && sha256sum --quiet --check "$lists/Embedded.sha256") || status=1
exit "$status"
