#!/usr/bin/env bash
# Kills a running headless game with SIGKILL at random moments, again and again on one data folder,
# and checks the save after each kill: the database passes SQLite's integrity check (no corruption),
# the next start finds nothing to recover, and the record's play time never goes back (no reset).
# Run by hand (it takes a while): tools/stress/save-kill-loop.sh [KILLS] [BUILD_DIR]
set -euo pipefail
kills=${1:-300}
build=${2:-build/test}
game=$(realpath "$build/housemates")
work=$(mktemp -d /tmp/hm-kill-XXXXXX)
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT

# The network time page on loopback (Python's server answers with a Date header), so the game ticks.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
(cd "$work" && exec python3 -m http.server "$port" --bind 127.0.0.1 >/dev/null 2>&1) &
server=$!
printf '{"timePageUrl": "http://127.0.0.1:%s/"}\n' "$port" > "$work/settings.json"
sleep 0.5

resets=0 corruptions=0 recoveries=0 last=0 played=0 counted=0
for ((i = 1; i <= kills; i++)); do
  "$game" --headless --data-dir "$work/data" --settings "$work/settings.json" >/dev/null 2>&1 &
  pid=$!
  delay=$(python3 -c "import random; print(round(random.uniform(0.3, 2.5), 3))")
  sleep "$delay"
  kill -KILL $pid
  wait $pid 2>/dev/null || true
  grep -q "the damaged database was moved" "$work/data/housemates.log" && recoveries=$((recoveries + 1))
  read -r ok now <<<"$(python3 - "$work/data/save.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
ok = db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
row = db.execute("SELECT value FROM kv WHERE key = 'userDataKey'").fetchone()
rec = json.loads(row[0]) if row else {}
print(1 if ok else 0, rec.get("gameCostTime", -1) if rec.get("SaveFlag") else -1)
PY
)"
  [[ $ok == 1 ]] || corruptions=$((corruptions + 1))
  if ((now < last)); then resets=$((resets + 1)); fi
  played=$(python3 -c "print($played + $delay)")
  counted=$((counted + (now > last ? now - last : 0)))
  ((now > last)) && last=$now
  if ((i % 25 == 0)); then echo "kill $i: play time $last s, resets $resets, corruptions $corruptions"; fi
done
echo "kills: $kills  resets: $resets  corruptions: $corruptions  recoveries at start: $recoveries"
echo "seconds run: $played  game seconds kept: $counted"
