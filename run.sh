#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/packages.sh

install_missing "${play_packages[@]}"
cmake --preset play --log-level=WARNING
cmake --build build --target thimble
exec build/thimble
