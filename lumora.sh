#!/usr/bin/env bash
# Installs what is missing, builds, sets up the demo data on first run and
# starts Lumora. Options are passed to the program (--screen WxH, --drive c:=/dir).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_BUILD_TESTS=OFF >/dev/null
cmake --build build
# The installer never overwrites an existing data root; it only runs when the
# pointer file is missing.
./build/src/setup/lumora-setup --if-missing "$@"
exec ./build/src/app/lumora "$@"
