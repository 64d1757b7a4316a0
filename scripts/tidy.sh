#!/usr/bin/env bash
# Runs clang-tidy over the game, the asset makers and the benchmarks, or over the paths that match
# the arguments.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_missing_packages clang-tidy
build default
run-clang-tidy -quiet -p "$root/build" -extra-arg=-Wno-unknown-warning-option \
    "${@:-$root/(src|assets|bench)/}"
