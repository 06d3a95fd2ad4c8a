#!/usr/bin/env bash
# Layering of the sources, checked over every #include of app/ and src/:
#  - layers run engine < core < config < ui < state < features < main < boot < app, and a folder
#    includes only its own folder and folders below it (so src/engine never includes a game header);
#  - a feature (jobs, house, characters, progress, travel, minigames, liveops, memories, template) uses another
#    feature only through its models: never its windows (*View.h) or its registration file
#    (*Feature.h), and the feature folders include each other in no circle;
#  - a model (*Proxy.h/.cpp) never includes ui/;
#  - every folder under src/ is in the table, and each folder above ui/ has a README.md and its
#    registration file <Folder>Feature.cpp, registered in src/boot/GameFeatures.cpp (all but the
#    template);
#  - only src/engine includes SDL, Box2D, libcurl or SQLite headers.
# Usage: includes.sh [ROOT]   (ROOT defaults to the repository; tests run it on small trees)
set -euo pipefail
root=${1:-"$(dirname "$0")/../.."}
cd "$root"
status=0

dirs=$(for d in app src tests tools bench; do if [ -d "$d" ]; then echo "$d"; fi; done)
platform='^\s*#\s*include\s*[<"](SDL2?/|SDL[_.]|box2d/|curl/|sqlite3)'
# shellcheck disable=SC2086
if hits=$(grep -rnE --include='*.h' --include='*.cpp' "$platform" $dirs |
          grep -v '^src/engine/'); then
  echo "platform header outside src/engine:"; echo "$hits"; status=1
fi

layers='engine=0 core=1 config=2 ui=3 state=4 jobs=5 house=5 characters=5 progress=5 travel=5 minigames=5
        liveops=5 memories=5 template=5 main=6 boot=7 app=8'

if [ -d src ]; then
  for d in src/*/; do
    d=$(basename "$d")
    case " $layers " in *[[:space:]]"$d="*) ;; *) echo "src/$d is not in the layer table"; status=1 ;; esac
    # The folders above ui/ register through one <Folder>Feature.cpp, listed in the boot's feature
    # list (the template alone stays out of it).
    case "$d" in engine|core|config|ui|boot) continue ;; esac
    [ -f "src/$d/README.md" ] || { echo "src/$d has no README.md"; status=1; }
    reg=$(find "src/$d" -maxdepth 1 -iname "${d}Feature.cpp" -print -quit)
    if [ -z "$reg" ]; then echo "src/$d has no registration file ${d}Feature.cpp"; status=1; continue; fi
    cls=$(basename "$reg" .cpp)
    listed=0
    grep -qE "^\s*$cls::Register\(\);" src/boot/GameFeatures.cpp 2>/dev/null && listed=1
    if [ "$d" = template ] && [ $listed = 1 ]; then echo "src/boot/GameFeatures.cpp lists the template"; status=1; fi
    if [ "$d" != template ] && [ $listed = 0 ]; then
      echo "src/boot/GameFeatures.cpp does not register $cls"; status=1
    fi
  done
fi

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
if ! grep -rnE --include='*.h' --include='*.cpp' --include='*.def' '^\s*#\s*include\s*"[^"]+/[^"]+"' \
       $(for d in src app; do if [ -d "$d" ]; then echo "$d"; fi; done) |
     awk -v layers="$layers" -v edges="$edges" '
  BEGIN { n = split(layers, kv, /[[:space:]]+/); for (i = 1; i <= n; i++) if (split(kv[i], p, "=") == 2) rank[p[1]] = p[2] }
  {
    split($0, parts, ":"); file = parts[1]
    match($0, /"[^"]+"/); inc = substr($0, RSTART + 1, RLENGTH - 2)
    split(file, fp, "/"); from = (fp[1] == "app") ? "app" : fp[2]
    split(inc, ip, "/"); to = ip[1]
    if (!(from in rank) || !(to in rank) || from == to) next
    nf = split(file, fb, "/"); ni = split(inc, ib, "/")
    where = parts[1] ":" parts[2] ": " inc
    if (rank[to] > rank[from]) { print "upward include (" from " -> " to "): " where; bad = 1; next }
    if (rank[from] == 5 && rank[to] == 5) {
      if (ib[ni] ~ /(View|Feature)\.h$/) { print "feature uses another feature'"'"'s window or registration: " where; bad = 1; next }
      print from, to >> edges
    }
    if (fb[nf] ~ /Proxy\.(h|cpp)$/ && to == "ui") { print "model includes ui/: " where; bad = 1 }
  }
  END { exit bad }'; then
  status=1
fi
if [ -s "$edges" ] && ! loop=$(sort -u "$edges" | tsort 2>&1 >/dev/null); then
  echo "feature folders include each other in a circle:"; echo "$loop"; status=1
fi
exit $status
