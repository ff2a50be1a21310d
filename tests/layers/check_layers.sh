#!/usr/bin/env bash
# Checks that includes run one way through the layers of src/: a file may
# include its own folder and the folders below it, never one above, so no two
# folders include each other. Logic folders include no Qt header and nothing
# of a screen. Prints every include that breaks a rule; fails if there is one.
set -euo pipefail
src=${1:-$(dirname "$0")/../../src}
cd "$src"

# The layers from the bottom up. A screens/ folder sits above all logic,
# in the order of its subsystem.
rank() {
  case "$1" in
    platform) echo 0 ;;
    foundation) echo 1 ;;
    program) echo 2 ;;
    show) echo 3 ;;
    files) echo 4 ;;
    service) echo 5 ;;
    editor) echo 6 ;;
    webpage) echo 7 ;;
    platform/qt) echo 10 ;;
    ui) echo 11 ;;
    show/screens) echo 13 ;;
    files/screens) echo 14 ;;
    service/screens) echo 15 ;;
    editor/screens) echo 16 ;;
    webpage/screens) echo 17 ;;
    app | setup) echo 20 ;;
    *) echo unknown ;;
  esac
}
is_logic() { [ "$(rank "$1")" != unknown ] && [ "$(rank "$1")" -lt 10 ]; }

faults=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  own=$(rank "$folder")
  if [ "$own" = unknown ]; then
    echo "$file: folder $folder has no layer"
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r line; do
    if [[ $line =~ ^#include\ \<Q ]] && is_logic "$folder"; then
      echo "$file: logic includes Qt: $line"
      faults=$((faults + 1))
    fi
    [[ $line =~ ^#include\ \"([^\"]+)\" ]] || continue
    target=$(dirname "${BASH_REMATCH[1]}")
    [ "$target" = "$folder" ] && continue
    theirs=$(rank "$target")
    if [ "$theirs" = unknown ] || [ "$theirs" -ge "$own" ]; then
      echo "$file: includes upward or sideways: ${BASH_REMATCH[1]}"
      faults=$((faults + 1))
    fi
  done < <(grep -E '^#include' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) break the layers"
  exit 1
fi
echo "layers: every include runs downward"
