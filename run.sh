#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages build
build release thistlecap
exec build/thistlecap
