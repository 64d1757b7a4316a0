#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CTest.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build default
run_tests default "$@"
