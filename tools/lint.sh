#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy. Needs the compile commands in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each release of the two tools has opinions of its own, and the code keeps to those of 14.
if [[ $(clang-format --version) != *"version 14."* ]]; then
    echo "lint: skipped, as it takes clang-format and clang-tidy 14" >&2
    [[ -z ${CI:-} ]]
    exit
fi

find src tools tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
find src tools tests bench -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet \
        --extra-arg=-Wno-unknown-warning-option 2> >(grep -v 'warnings* generated' >&2)
echo "lint: clean"
