#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check and test.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/packages.sh

install_missing "${play_packages[@]}" "${test_packages[@]}"

cmake --preset develop --log-level=WARNING
cmake --build build
tools/lint.sh
python3 tools/check_scores.py
ctest --preset develop --parallel "$(nproc)"

cmake --preset sanitize --log-level=WARNING
cmake --build build-sanitize --target random_player_test
ctest --preset sanitize --parallel "$(nproc)"
