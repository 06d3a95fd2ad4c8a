#!/usr/bin/env bash
# Layering: only src/engine may include SDL, Box2D, libcurl or SQLite headers, and src/engine never
# includes a game header.
set -euo pipefail
cd "$(dirname "$0")/../.."
status=0
platform='^\s*#\s*include\s*[<"](SDL2?/|SDL[_.]|box2d/|curl/|sqlite3)'
game='^\s*#\s*include\s*"(core|config|ui|state|jobs|house|characters|progress|travel|minigames|liveops)/'
if hits=$(grep -rnE --include='*.h' --include='*.cpp' "$platform" app src tests tools bench 2>/dev/null | grep -v '^src/engine/'); then
  echo "platform header outside src/engine:"; echo "$hits"; status=1
fi
if hits=$(grep -rnE --include='*.h' --include='*.cpp' "$game" src/engine 2>/dev/null); then
  echo "game header included by src/engine:"; echo "$hits"; status=1
fi
exit $status
