#!/usr/bin/env bash
# Remakes the README's pictures in docs/pictures from the real game.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

install_packages build
install_packages pictures
build release gallery

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
build/gallery "$shots"
mkdir -p docs/pictures
convert "$shots/main menu.png" -quality 90 docs/pictures/main-menu.jpg
montage "$shots"/*' - play.png' -tile 6x -geometry 320x180+4+4 -background '#120C2E' -quality 88 docs/pictures/games.jpg
