#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, with no display or sound device.
# Arguments go to ctest: ./test.sh -R Chess
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages build
build release all
ctest --preset release --parallel "$(job_count)" "$@"
