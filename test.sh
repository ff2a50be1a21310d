#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers, runs every test, then
# runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_WERROR=ON \
      -DLUMORA_BUILD_BENCH=ON >/dev/null
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

# The core must build without Qt at all.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DLUMORA_BUILD_UI=OFF -DLUMORA_BUILD_TESTS=OFF -DLUMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="tests/fuzz/corpus/${name#fuzz_}"
  # Every target starts from seeds: from nothing it spends its run finding the format.
  if [ ! -d "$corpus" ] || [ -z "$(ls -A "$corpus")" ]; then
    echo "no seed corpus for $name in $corpus" >&2
    exit 1
  fi
  work=$(mktemp -d)
  cp -r "$corpus/." "$work/"
  echo "fuzzing $name for 20 s"
  "$fuzzer" -max_total_time=20 -max_len=4096 -timeout=5 -rss_limit_mb=2048 "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
echo "All tests passed."
