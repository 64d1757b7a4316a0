#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Arguments go to the game.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

install_missing_packages
build default play
exec "$root/build/bin/tavicard" "$@"
