#!/usr/bin/env bash
# Stops a running headless game at N random moments (SIGSTOP) and counts how often its frame thread
# (and its other threads, the save writer) were inside fsync or fdatasync. Run by hand:
#   tools/stress/frame-stops.sh build/test/housemates [N]
set -uo pipefail
game=$1; n=${2:-60}
work=$(mktemp -d /tmp/hm-stops-XXXXXX)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
(cd "$work" && exec python3 -m http.server "$port" --bind 127.0.0.1 >/dev/null 2>&1) &
server=$!
printf '{"timePageUrl": "http://127.0.0.1:%s/"}\n' "$port" > "$work/settings.json"
sleep 0.5
"$game" --headless --data-dir "$work/data" --settings "$work/settings.json" >/dev/null 2>&1 &
pid=$!
sleep 2
main_sync=0 other_sync=0
for ((i=0;i<n;i++)); do
  sleep "$(python3 -c 'import random; print(round(random.uniform(0.05, 0.4),3))')"
  kill -STOP $pid
  for t in /proc/$pid/task/*; do
    nr=$(cut -d' ' -f1 $t/syscall 2>/dev/null)
    if [[ $nr == 74 || $nr == 75 ]]; then
      if [[ $(basename $t) == $pid ]]; then main_sync=$((main_sync+1)); else other_sync=$((other_sync+1)); fi
    fi
  done
  kill -CONT $pid
done
kill -TERM $pid; wait $pid; echo "exit $?"
kill $server
echo "stops: $n  frame thread in fsync/fdatasync: $main_sync  writer thread in fsync/fdatasync: $other_sync"
rm -rf "$work"
