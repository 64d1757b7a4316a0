#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks and prints each figure beside its floor.
# Arguments choose among: frames launch screens memory save board.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build default tavicard-bench

bench=("$root/build/bench/tavicard-bench" "$@")
[[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || exec "${bench[@]}"
# A machine without a display seldom has a sound card, and mixing is part of the cost.
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1280x24 -noreset' "${bench[@]}"
