#!/usr/bin/env python3
"""Writes screenshots of the game's main pages into docs/screenshots/ (shown in the README).

Runs the built game headless (the software renderer) on fresh data folders, with a time page on
127.0.0.1: one driver script opens each page (the loading page, the opening comic, home, the house
with its characters walking, ...) and takes its picture. The pages a new player reaches only
after a long way (the replay games mid-play, the dress-up window, and the board, the jigsaw and the
eating battle of a trip) come from the whole-game tests that play there with the debug panel off
and check that they draw only pictures: with HM_SHOTS_DIR set they take these pictures on the way.
Usage:

    tools/gallery.py [--binary build/test/housemates] [--tests build/test/test_e2e] [--out docs/screenshots]

The tests default to test_e2e beside the binary; without that program those pages are left out,
with a line that says so.

It also prints the "sprite not found" and "clip without a motion" lines of the runs (none is the
goal) and exits 1 when a script fails or any page is missing.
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
    ("loading", ["frames 3", "advance 1"]),
    ("comic", ["advance 3", "tap #StartBtnObj", "advance 4"]),
    ("home", ["tap #SkipBtnObj", "advance 2"]),
    ("house", ["try wheel #Part_101005 -10 ctrl", "advance 10"]),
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


# The pages the whole-game tests take on their way: the test filter, and the pictures it writes
# (each replay game reached from its event, mid-play).
TESTS = ("ReplayReach.*:ArtTourScript.TheDressUpWindowReachedInPlayDrawsOnlyPictures:RouteTripScenario.*",
         [f"game_{n}" for n in range(1, 14)] + ["dressup", "dressup_rooms", "board", "jigsaw", "eating"])


def run_tests(tests, out):
    """Runs the whole-game tests that take the far pages, writing them into `out`; gives (exit code, output)."""
    env = {**os.environ, "HM_SHOTS_DIR": os.path.abspath(out)}
    proc = subprocess.run([tests, f"--gtest_filter={TESTS[0]}"], capture_output=True, text=True, errors="replace",
                          timeout=900, env=env, cwd=os.path.dirname(os.path.abspath(tests)))
    return proc.returncode, proc.stdout + proc.stderr


def run(binary, work, name, lines, config):
    """Runs one driver script on a fresh data folder; gives (exit code, stderr)."""
    settings = os.path.join(work, name + ".json")
    with open(settings, "w") as f:
        json.dump(config, f)
    script = os.path.join(work, name + ".script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    cmd = [binary, "--headless", "--dt", "0.05", "--data-dir", os.path.join(work, "data_" + name),
           "--settings", settings, "--script", script]
    proc = subprocess.run(cmd, capture_output=True, text=True, errors="replace", timeout=600)
    return proc.returncode, proc.stderr


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/test/housemates"))
    ap.add_argument("--tests", help="the whole-game test program (default: test_e2e beside the binary)")
    ap.add_argument("--out", default=os.path.join(ROOT, "docs/screenshots"))
    args = ap.parse_args()
    tests = args.tests or os.path.join(os.path.dirname(os.path.abspath(args.binary)), "test_e2e")
    far = TESTS[1] if os.path.exists(tests) else []
    if not far:
        print(f"gallery: no test program at {tests}: the replay games, dress-up and trip pages are left out")
    os.makedirs(args.out, exist_ok=True)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TimePage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    work = tempfile.mkdtemp(prefix="hm-gallery-")
    config = {"timePageUrl": f"http://127.0.0.1:{server.server_address[1]}/", "gameConfig": {"isGuide": False}}
    names = [n for n, _ in PAGES] + far
    for name in names:  # no stale page counts as taken
        if os.path.exists(os.path.join(args.out, name + ".png")):
            os.remove(os.path.join(args.out, name + ".png"))
    lines = []
    for name, steps in PAGES:
        lines += steps + [f"screenshot {os.path.join(os.path.abspath(args.out), name + '.png')}"]
    failed, stderr = [], ""
    try:
        code, err = run(args.binary, work, "pages", lines, config)
        stderr += err
        if code != 0:
            failed.append(("pages", code, err))
        if far:
            code, err = run_tests(tests, args.out)
            if code != 0:
                failed.append(("tests", code, err))
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    missing = [l for l in stderr.splitlines() if "sprite not found" in l or "clip without a motion" in l]
    for l in missing:
        print(l)
    shots = [n for n in names if not os.path.exists(os.path.join(args.out, n + ".png"))]
    if failed or shots:
        for name, code, err in failed:
            print(f"{name}: exit {code}\n{err[-1500:]}", file=sys.stderr)
        print(f"gallery: runs failed: {[f[0] for f in failed]}; pages missing: {shots}", file=sys.stderr)
        return 1
    print(f"gallery: {len(names)} pages in {args.out}; {len(missing)} sprites or clips without a picture or motion")
    return 0


if __name__ == "__main__":
    sys.exit(main())
