#!/usr/bin/env bash
# Spellings the game code keeps to: the one instance of a class is `instance` (a static field or an
# `instance()` accessor), never Instance, GetInstance or Get (src/engine has its own conventions).
# Usage: names.sh [ROOT]
set -euo pipefail
root=${1:-"$(dirname "$0")/../.."}
cd "$root"
dirs=$(for d in src app; do if [ -d "$d" ]; then echo "$d"; fi; done)
[ -n "$dirs" ] || exit 0
pattern='static[^;(]*\b(Instance|GetInstance|Get)\s*(\(\s*\)|=|;)'
# shellcheck disable=SC2086
if hits=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" $dirs | grep -v '^src/engine/'); then
  echo "the one instance is spelled instance:"; echo "$hits"; exit 1
fi
