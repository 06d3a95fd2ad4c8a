#!/usr/bin/env python3
"""Writes screenshots of the game's main pages into docs/screenshots/ (shown in the README).

Runs the built game headless (the software renderer) on a fresh data folder, with a time page on
127.0.0.1, through one driver script that opens each page and takes its picture. Usage:

    tools/gallery.py [--binary build/test/housemates] [--out docs/screenshots]

It also prints the "sprite not found" lines of the run (none is the goal) and exits 1 when the
script fails or any page is missing.
"""
import argparse
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (file name, script lines that bring the page up). Run in this order on one save.
PAGES = [
    ("loading", ["frames 3"]),
    ("home", ["advance 4", "tap #StartBtnObj", "advance 1", "tap #SkipBtnObj", "advance 2"]),
    ("work", ["tap #NBarBtn1", "advance 0.6"]),
    ("reward", ["tap #WorkBar1/UnlockPanel/toWorkBT", "advance 62"]),
    ("promote", ["tap #GotBtn", "advance 1", "tap #NBarBtn0", "advance 0.6"]),
    ("gacha", ["tap #NBarBtn3", "advance 0.6"]),
    ("memories", ["tap #NBarBtn4", "advance 0.6"]),
    ("role", ["tap #NBarBtn2", "advance 0.6", "tap #btnRole", "advance 0.6"]),
    ("tasks", ["tap #RoleView/Bg/btnClose", "advance 0.6", "tap #TaskBtn", "advance 0.6"]),
    ("build", ["tap #TaskView/Bg/btnClose", "advance 0.6", "try drag #Part_101005 -300 0", "advance 0.4",
               "tap #RoomLockMsg_3/MainNode/UnlockBtn", "advance 0.6"]),
]


class TimePage(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def do_HEAD(self):
        self.send_response(200)
        self.end_headers()

    def log_message(self, *args):
        pass


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/test/housemates"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs/screenshots"))
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TimePage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    work = tempfile.mkdtemp(prefix="hm-gallery-")
    settings = os.path.join(work, "settings.json")
    with open(settings, "w") as f:
        json.dump({"timePageUrl": f"http://127.0.0.1:{server.server_address[1]}/",
                   "gameConfig": {"isGuide": False}}, f)
    lines = []
    for name, steps in PAGES:
        lines += steps + [f"screenshot {os.path.join(os.path.abspath(args.out), name + '.png')}"]
    script = os.path.join(work, "gallery.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    cmd = [args.binary, "--headless", "--dt", "0.05", "--data-dir", os.path.join(work, "data"),
           "--settings", settings, "--script", script]
    try:
        proc = subprocess.run(cmd, capture_output=True, text=True, errors="replace", timeout=600)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    missing = [l for l in proc.stderr.splitlines() if "sprite not found" in l or "clip without a motion" in l]
    for l in missing:
        print(l)
    shots = [n for n, _ in PAGES if not os.path.exists(os.path.join(args.out, n + ".png"))]
    if proc.returncode != 0 or shots:
        print(proc.stderr[-2000:], file=sys.stderr)
        print(f"gallery: the run failed (exit {proc.returncode}); pages missing: {shots}", file=sys.stderr)
        return 1
    print(f"gallery: {len(PAGES)} pages in {args.out}; {len(missing)} sprites without a picture")
    return 0


if __name__ == "__main__":
    sys.exit(main())
