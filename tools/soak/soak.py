#!/usr/bin/env python3
"""Random-input soak of the headless game.

For each seed, a seeded generator writes driver scripts that tap, drag and wheel the shown nodes
(found in the `tree` output of the run before), press keys, lose and regain focus and advance time
at dt 0.05, and, for almost half of its steps, play a step of the economy (a job and its pay, a
promote course, the free money, idle income, the build window, a chore, the WC's lock panel) with
random slips, so that the coins change often. Runs go one after another on one data folder; some are killed with SIGKILL at a random
moment. After every run and start the soak checks:
  - the run ended cleanly (or was the one we killed) and the next start loads the save with no
    error from the save checks;
  - the database passes SQLite's integrity check and the record and its backup parse, with no
    number in them negative, NaN or infinite;
  - the coin ledger (the `ledgerFile` setting) chains: every change starts from the balance the
    one before left, each run starts from the saved balance, and the saved balance is one the
    ledger reached (the last one after a clean quit);
  - no window is left shown with nothing on it that closes it.
A failing seed prints its scripts (with where the kills fell) so the run can be replayed by hand.
With --guide the tutorial is on, as in a new player's first session, and the scripts often tap
what it points at (its focus, next button and talks); the tutorial then is the way on from any
window it points into. A focus whose target is off the screen for a game second (the focus's
`tree` text says where its target is), a step that blocks input with no tap that leads on (no focus
on the screen, next button or talk) for 10 game seconds, and a step the game had to end because of
either (its "GuideView: step N ends" error line) fail the run. The result line says how far the
tutorial got.

  tools/soak/soak.py --binary build/test/housemates --seeds 1-8 --hours 1
"""
import argparse
import http.server
import json
import math
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

DT = 0.05
STUCK_SECONDS = 10  # game seconds a tutorial step may block input with no way on
OFF_SCREEN_SECONDS = 1  # game seconds the tutorial's focus may point off the screen (a camera move)
START = "advance 4\ntry tap #StartBtnObj\nadvance 1\ntry tap #SkipBtnObj\nadvance 1.5\n"
KEYS = ["Escape", "Return", "Space", "Left", "Right", "Up", "Down", "Backspace", "Tab"]
# Names that close a window (or take it on, which also closes it; a dialogue's full-screen continue
# closes it after its last line).
CLOSERS = re.compile(r"close|got|back|exit|cancel|confirm|ok|sure|return|mask|quit|no|yes|skip|continue",
                     re.IGNORECASE)
BUTTON = re.compile(r"bt|btn|button|item|bar|cell|icon", re.IGNORECASE)
TREE_LINE = re.compile(r'^( *)(.+?) (active|inactive) (shown|hidden)(?: text="(.*)")?$')
WINDOW_LAYERS = ("MainCanvas/WindowLayer", "MainCanvas/AlertLayer")
# Nodes a new player's screens always have, so a first run has something to press.
# Buttons of the first session's paths, mixed into every run so the money moves early on.
SEED_TARGETS = ["#NBarBtn0", "#NBarBtn1", "#NBarBtn2", "#NBarBtn3", "#NBarBtn4", "#GotBtn",
                "#MoneyCtl/AddBtn", "#FreeBtnObj", "#WorkBar1/UnlockPanel/toWorkBT",
                "#UpgradeItem0/Open/toWorkBT", "#MainView/UpgradeBtnObj", "#UnlockBtnObj", "#UplvBtnObj"]


BUILD = "#RoomUpgradeView/MainNode/Bg/"


def economy_routine(rng):
    """A few lines that play one step of the economy as a player would, with random slips (the pay
    taken twice, a video instead, a window left half way): a job started, sped up and paid; a
    promote course; the day's free money; a job's idle income; the build window (build, level up,
    the next part, the WC's unlock and its video); a chore bubble tapped to its end; the WC's lock
    panel. Every line is a `try`: a step that does not apply now only fails its line."""
    k = rng.randrange(7)
    got = lambda: [f"try tap {rng.choice(['#GotBtn', '#GotBtn', '#VideoBtn'])}", "advance 0.05", "try tap #GotBtn",
                   "advance 0.5"]
    if k == 0:
        lines = ["try tap #NBarBtn1", "advance 0.5", f"try tap #WorkBar{rng.choice([1, 1, 1, 2, 3])}/UnlockPanel/toWorkBT",
                 "advance 1"]
        lines += ["try tap #SpeedUpBt", "advance 0.1"] * rng.randint(0, 4)
        return lines + [f"advance {rng.uniform(30, 95):.2f}"] + got()
    if k == 1:
        return ["try tap #NBarBtn0", "advance 0.5", f"try tap #UpgradeItem{rng.randrange(3)}/Open/toWorkBT",
                f"advance {rng.uniform(5, 40):.2f}"] + got()
    if k == 2:
        return ["try tap #MoneyCtl/AddBtn", "advance 0.5", "try tap #FreeBtnObj", "advance 0.05", "try tap #FreeBtnObj",
                "advance 0.5"]
    if k == 3:
        return ["try tap #NBarBtn1", f"advance {rng.uniform(1, 120):.2f}", "try tap #workHangUpBt", "advance 0.5"] + got()
    if k == 4:
        lines = ["try tap #NBarBtn2", "advance 0.5", "try tap #MainView/UpgradeBtnObj", "advance 1",
                 "try tap #MainView/BTipsMsgCtl/MainNode", "advance 0.6"]
        for _ in range(rng.randint(1, 4)):
            lines += [f"try tap {BUILD}{rng.choice(['UnlockBtnObj', 'UplvBtnObj', 'UplvBtnObj', f'Part{rng.randrange(5)}'])}",
                      "advance 0.2"]
        if rng.random() < 0.4:
            lines += [f"try tap {BUILD}Room2/LockBg", "advance 0.5", "try tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn",
                      "advance 0.2", "try tap #BuildingUnlockView/Bg/CDObj/VideoNode", "advance 2"]
        if rng.random() < 0.8:
            lines += [f"try tap {BUILD}btnBack", "advance 1", "try tap #BuildingUpgradeView/MainNode/List/btnClose",
                      "advance 1", "try tap #MainView/ViewBtnObj", "advance 0.5"]
        return lines
    if k == 5:
        lines = ["try tap #NBarBtn2", f"advance {rng.uniform(1, 30):.2f}"]
        lines += [f"try tap #HouseworkMsg{rng.randrange(2)}/MainNode", "advance 0.1"] * rng.randint(3, 7)
        return lines + ["try tap #HouseworkBtn/MainNode", "advance 1"] + got()
    # the WC is right of the first view: drag the house left to bring its panel on screen
    return ["try tap #NBarBtn2", "advance 0.5", "try drag #Part_101005 -300 0", "advance 0.3",
            "try tap #RoomLockMsg_3/MainNode/UnlockBtn", "advance 0.5",
            "try tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn", "advance 0.2",
            f"try tap {rng.choice(['#BuildingUnlockView/Bg/CDObj/VideoNode', '#BuildingUnlockView/Bg/btnClose'])}",
            "advance 1"]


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


def parse_tree(out):
    """The shown nodes of the last `tree` in `out`: a list of paths."""
    shown, stack = [], []
    for line in out.splitlines():
        m = TREE_LINE.match(line)
        if not m:
            continue
        depth = len(m.group(1)) // 2
        if depth == 0:
            if m.group(2) == "Main":  # the first root: a new tree starts
                shown = []
            stack = []
        stack = stack[:depth] + [m.group(2)]
        if m.group(4) == "shown":
            shown.append("/".join(stack))
    return shown


def all_shown(out):
    """Every node shown in any `tree` of `out`."""
    found, stack = set(), []
    for line in out.splitlines():
        m = TREE_LINE.match(line)
        if not m:
            continue
        depth = len(m.group(1)) // 2
        stack = stack[:depth] + [m.group(2)]
        if m.group(4) == "shown":
            found.add("/".join(stack))
    return found


def trees(out):
    """Every `tree` of `out`, in order: {path: (active in the hierarchy, shown, text or None)}."""
    found, stack, tree = [], [], None
    for line in out.splitlines():
        m = TREE_LINE.match(line)
        if not m:
            continue
        depth = len(m.group(1)) // 2
        if depth == 0:
            if m.group(2) == "Main":
                tree = {}
                found.append(tree)
            stack = []
        stack = stack[:depth] + [(m.group(2), m.group(3) == "active")]
        if tree is not None:
            tree["/".join(n for n, _ in stack)] = (all(a for _, a in stack), m.group(4) == "shown", m.group(5))
    return found


def tree_times(script):
    """The game time at each `tree` line of `script`."""
    t, times = 0.0, []
    for line in script.splitlines():
        if line.startswith("advance "):
            t += float(line.split()[1])
        elif line == "tree":
            times.append(t)
    return times


NOTHING = (False, False, None)


def focus_off_screen(tree):
    """The tutorial's focus is shown and its target is off the screen (a tap cannot reach it)."""
    node = tree.get(f"{GUIDE}/Focus", NOTHING)
    return node[1] and node[2] == "off screen"


def guide_state(tree):
    """"free" when the tutorial takes no input, "on" when it blocks input but shows a way on (its
    focus on the screen, its next button or a talk), "stuck" when it blocks input and shows none
    (a focus off the screen is none)."""
    on = lambda name: tree.get(f"{GUIDE}/{name}", NOTHING)[0]
    shown = lambda name: tree.get(f"{GUIDE}/{name}", NOTHING)[1]
    if not tree.get(GUIDE, NOTHING)[0] or not (on("TransparentBG") or on("BlackBg") or on("PassEvent")):
        return "free"
    talk = any(path.endswith("/ContinueBt") and s for path, (_, s, _) in tree.items())
    focus = shown("Focus") and not focus_off_screen(tree)
    return "on" if focus or shown("TipsNode/NextBtnObj") or talk else "stuck"


def stuck_guide(out, err, script, limit):
    """Problems for every stretch of `limit` game seconds or more in which the tutorial blocked
    input with no way on (a pending timer of the tutorial ends such a stretch sooner), for a focus
    off the screen for OFF_SCREEN_SECONDS, and for each step the game ended for either reason."""
    since, off_since, problems = None, None, []
    for tree, t in zip(trees(out), tree_times(script)):
        if not focus_off_screen(tree):
            off_since = None
        elif off_since is None:
            off_since = t
        elif t - off_since >= OFF_SCREEN_SECONDS:
            problems.append(f"the tutorial's focus points off the screen from {off_since:.2f} s to {t:.2f} s of the run")
            break
        if guide_state(tree) != "stuck":
            since = None
        elif since is None:
            since = t
        elif t - since >= limit:
            problems.append(f"the tutorial blocks input with no focus, next button or talk from "
                            f"{since:.2f} s to {t:.2f} s of the run")
            break
    problems += [line for line in err.splitlines() if re.match(r"\[E\] GuideView: step \d+ ends", line)]
    return problems


def quoted(path):
    return '"' + path + '"' if " " in path else path


def usable(path):
    return '"' not in path and "\\" not in path and len(path) < 400


GUIDE = "MainCanvas/GuideLayer/GuideView"
# A player following the tutorial taps what it points at: the focus (its catcher hands the tap on to
# the button under the finger), the tip's next button, the talk's continue.
GUIDE_TARGETS = ["#Focus", "#Focus", "#NextBtnObj", "#ContinueBt"]


def guide_routine(rng):
    lines = []
    for _ in range(rng.randint(1, 4)):
        lines += [f"try tap {rng.choice(GUIDE_TARGETS)}", f"advance {rng.choice([0.05, 0.7, 1.5, 3.5])}"]
    if rng.random() < 0.2:
        lines.append("try tap #Focus\ntry tap #Focus")  # a double tap acts once
    return lines


def make_script(rng, pool, seen, actions, economy=0.45, guide=0.0):
    """`pool`: what the last run showed at its end; `seen`: every node any run has shown (a stale
    target only makes its `try` fail)."""
    lines = [START]
    targets = [p for p in pool if usable(p)] or SEED_TARGETS
    if seen and rng.random() < 0.5:
        targets = sorted(p for p in seen if usable(p))
    buttons = [p for p in targets if BUTTON.search(p.rsplit("/", 1)[-1])] or targets
    for i in range(actions):
        r = rng.random()
        r2 = rng.random()
        t = quoted(rng.choice(SEED_TARGETS if r2 < 0.15 else buttons if r2 < 0.8 else targets))
        if rng.random() < guide:
            lines += guide_routine(rng)
        elif r < economy:
            lines += economy_routine(rng)
        elif r < 0.45:
            lines.append(f"try tap {t}")
        elif r < 0.53:
            lines.append(f"try drag {t} {rng.randint(-600, 600)} {rng.randint(-900, 900)}")
        elif r < 0.60:
            lines.append(f"try wheel {t} {rng.randint(-5, 5)}")
        elif r < 0.67:
            lines.append(f"key {rng.choice(KEYS)}")
        elif r < 0.69:
            lines.append("focus lost\nadvance %.2f\nfocus gained" % rng.uniform(0.1, 20))
        elif r < 0.74:
            lines.append("advance %.2f" % rng.uniform(10, 120))
        else:
            lines.append("advance %.2f" % rng.uniform(DT, 3))
        if i % 8 == 7:
            lines.append("tree")
    lines.append("advance 0.5\ntree\nquit\n")
    if guide:
        # A look before every tap and key, so a stretch the tutorial is seen stuck in had no way on
        # that a tap in it took.
        lines = [f"tree\n{line}" if line.startswith(("try tap", "try drag", "key")) else line for line in lines]
    return "\n".join(lines)


def scripted_seconds(script):
    return sum(float(m) for m in re.findall(r"^advance ([0-9.]+)", script, re.MULTILINE))


# Saved numbers that go below 0 by design: -1 is "no car"; the secretary's collect timer keeps
# falling while the secretary is not hired; a random event's -1 is "untimed", "no role", "no group".
MAY_BE_NEGATIVE = {"carID": -1, "getHangupRewardTimeLeft": -math.inf, "orignalTime": -1, "timeLeft": -1,
                   "roleID": -1, "Group": -1, "roadCoordinate": -1, "standOnItemID": -1,
                   "newMinigameType": -1, "value0[5]": -1, "value1[5]": -1, "value2[5]": -1}


def walk_numbers(value, where, problems):
    if isinstance(value, bool):
        return
    if isinstance(value, (int, float)):
        if isinstance(value, float) and not math.isfinite(value):
            problems.append(f"{where} is {value}")
        elif value < MAY_BE_NEGATIVE.get(where.rsplit(".", 1)[-1], 0):
            problems.append(f"{where} is negative ({value})")
    elif isinstance(value, dict):
        for k, v in value.items():
            walk_numbers(v, f"{where}.{k}", problems)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            walk_numbers(v, f"{where}[{i}]", problems)


def read_save(data):
    """(the copy of the record the next start loads, or None; problems). Like the game, the copy
    with the most play time wins, the main record on a tie."""
    problems, copies = [], []
    db_path = os.path.join(data, "save.db")
    if not os.path.exists(db_path):
        return None, ["no save.db"]
    db = sqlite3.connect(db_path)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            problems.append("save.db fails the integrity check")
        for key in ("userDataKey", "userDataKey_backup"):
            try:
                row = db.execute("SELECT value FROM kv WHERE key = ?", (key,)).fetchone()
            except sqlite3.OperationalError:  # killed before the store was first made
                row = None
            if row and row[0]:
                copies.append((key, row[0]))
    finally:
        db.close()
    backup = os.path.join(data, "save-backup.json")
    if os.path.exists(backup):
        with open(backup, encoding="utf-8") as f:
            copies.append(("save-backup.json", f.read()))
    best = None
    for name, text in copies:
        try:
            record = json.loads(text)
        except ValueError as e:
            problems.append(f"{name} does not parse: {e}")
            continue
        walk_numbers(record, name, problems)
        if best is None or record.get("gameCostTime", 0) > best.get("gameCostTime", 0):
            best = record
    return best, problems


class Ledger:
    """Reads ledger.txt as it grows and checks that the changes chain."""

    def __init__(self, path):
        self.path, self.offset = path, 0
        self.balance = {"money": 0.0, "diamond": 0.0}
        self.reached = {"money": {0.0}, "diamond": {0.0}}
        self.changes = 0

    def restart(self, record):
        for coin in self.balance:
            self.balance[coin] = float(record.get(coin, 0)) if record else 0.0
            self.reached[coin] = {self.balance[coin]}

    def read(self, problems):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8") as f:
            f.seek(self.offset)
            text = f.read()
        complete = text[: text.rfind("\n") + 1]
        self.offset += len(complete.encode("utf-8"))
        for line in complete.splitlines():
            if line.split(" ", 1)[0] not in self.balance:
                continue  # an item change or a mark of the owed rewards and saves
            coin, before, delta, after = line.split()
            before, delta, after = float(before), float(delta), float(after)
            self.changes += 1
            if before != self.balance[coin]:
                problems.append(f"ledger: {coin} changed outside the grant path "
                                f"({self.balance[coin]:g} -> {before:g} before `{line}`)")
            if after != max(0.0, before + delta):
                problems.append(f"ledger: `{line}` does not add up")
            self.balance[coin] = after
            self.reached[coin].add(after)

    def check_saved(self, record, clean, problems):
        for coin in self.balance:
            saved = float(record.get(coin, 0))
            if clean and saved != self.balance[coin]:
                problems.append(f"ledger: saved {coin} {saved:g} but the ledger ends at {self.balance[coin]:g}")
            if not clean and saved not in self.reached[coin]:
                problems.append(f"ledger: saved {coin} {saved:g} is no balance the ledger reached")


def unclosable_windows(pool):
    shown = set(pool)
    problems = []
    for layer in WINDOW_LAYERS:
        for path in pool:
            if not path.startswith(layer + "/") or path.count("/") != layer.count("/") + 1 or \
                    path.endswith("Mask"):  # the dimming behind a window, not one itself
                continue
            inside = [p for p in shown if p.startswith(path + "/")]
            if not any(CLOSERS.search(p.rsplit("/", 1)[-1]) for p in inside):
                problems.append(f"window {path} is shown with nothing that closes it")
    return problems


def run_seed(args, seed, url):
    rng = random.Random(seed)
    work = tempfile.mkdtemp(prefix=f"hm-soak-{seed}-")
    data = os.path.join(work, "data")
    settings = os.path.join(work, "settings.json")
    with open(settings, "w") as f:
        # Without --guide the tutorial is off: its blocker would take most taps of the new save.
        json.dump({"timePageUrl": url, "ledgerFile": True, "gameConfig": {"isGuide": args.guide}}, f)
    ledger = Ledger(os.path.join(data, "ledger.txt"))
    history, pool, seen, failures = [], [], set(), []
    kills = runs = 0
    scripted = 0.0
    guide_steps = []
    last_play = 0
    goal = args.hours * 3600
    while last_play < goal and runs < args.max_runs and not failures:
        runs += 1
        script = make_script(rng, pool, seen, rng.randint(8, 30), guide=0.35 if args.guide else 0.0)
        path = os.path.join(work, f"run{runs}.txt")
        with open(path, "w") as f:
            f.write(script)
        kill_at = rng.uniform(0.05, 1.2) if rng.random() < args.kill_chance else None
        cmd = [args.binary, "--headless", "--dt", str(DT), "--data-dir", data, "--settings", settings,
               "--script", path]
        proc = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                errors="replace")
        killed = False
        try:
            out, err = proc.communicate(timeout=kill_at if kill_at else args.run_timeout)
        except subprocess.TimeoutExpired:
            if kill_at is None:
                failures.append(f"run {runs} hung (more than {args.run_timeout} s)")
            proc.send_signal(signal.SIGKILL)
            out, err = proc.communicate()
            killed = kill_at is not None
        kills += killed
        with open(path[:-4] + ".out", "w") as f:
            f.write(out + "\n---- stderr\n" + err)
        history.append((path, script, f"killed after {kill_at:.3f} s" if killed else "ran to its end"))
        problems = []
        if not killed:
            scripted += scripted_seconds(script)
            if proc.returncode != 0:
                problems.append(f"run {runs} exited with {proc.returncode}: {err.strip()[-600:]}")
        else:
            scripted += scripted_seconds(script) * 0.5  # about where a kill falls
        for line in err.splitlines():
            # A kill between the backup's write and the record's leaves the backup newer: the
            # start loads it, as it should.
            if re.match(r"\[E\] (PlayerPrefsManager|SaveStorage):", line) and "(newer than" not in line:
                problems.append(f"run {runs}: {line}")
        pool = parse_tree(out) or pool
        seen.update(all_shown(out))
        record, save_problems = read_save(data)
        problems += save_problems
        ledger.read(problems)
        if record is None and last_play > 0:
            problems.append("the saved record is gone")
        if record is not None:
            ledger.check_saved(record, not killed, problems)
            play = record.get("gameCostTime", 0)
            if isinstance(play, (int, float)) and play < last_play:
                problems.append(f"play time went back from {last_play} to {play}")
            last_play = max(last_play, play if isinstance(play, (int, float)) else 0)
            ledger.restart(record)
            guide_steps = record.get("Guide") if isinstance(record.get("Guide"), list) else guide_steps
        if args.guide:
            problems += [f"run {runs}: {p}" for p in stuck_guide(out, err, script, STUCK_SECONDS)]
        last = trees(out)
        # A tutorial step that blocks input is the way on from whatever window it points into.
        if not killed and (not last or guide_state(last[-1]) == "free"):
            problems += unclosable_windows(parse_tree(out))
        failures += problems
    result = {"seed": seed, "runs": runs, "kills": kills, "game_hours": last_play / 3600,
              "scripted_hours": scripted / 3600, "ledger_changes": ledger.changes, "failures": failures,
              "guide_steps": guide_steps}
    if failures:
        print(f"seed {seed} FAILED after {runs} runs:", *failures, sep="\n  ")
        print(f"seed {seed}: the scripts (run in this order on one fresh data folder, settings "
              f"{{\"ledgerFile\": true, \"gameConfig\": {{\"isGuide\": {str(args.guide).lower()}}}}}, --dt {DT}):")
        for path, script, how in history:
            print(f"---- {os.path.basename(path)} ({how})\n{script}")
        print(f"seed {seed}: its folder is kept at {work}")
    else:
        shutil.rmtree(work, ignore_errors=True)
    return result


def seeds(text):
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default="build/test/housemates")
    p.add_argument("--seeds", type=seeds, default=seeds("1-4"))
    p.add_argument("--hours", type=float, default=1.0, help="game hours to play per seed")
    p.add_argument("--max-runs", type=int, default=3000, help="runs per seed at most")
    p.add_argument("--kill-chance", type=float, default=0.4)
    p.add_argument("--run-timeout", type=float, default=120)
    p.add_argument("--guide", action="store_true",
                   help="play a new player's first session: the tutorial on, its focus tapped often")
    args = p.parse_args()
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    os.environ["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="hm-soak-config-")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TimePage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    start = time.time()
    results = [run_seed(args, s, url) for s in args.seeds]
    server.shutdown()
    shutil.rmtree(os.environ["XDG_CONFIG_HOME"], ignore_errors=True)
    failed = [r for r in results if r["failures"]]
    for r in results:
        print(f"seed {r['seed']}: {r['runs']} runs, {r['kills']} kills, {r['game_hours']:.2f} game hours played "
              f"({r['scripted_hours']:.2f} scripted), {r['ledger_changes']} coin changes, "
              f"{len(r['failures'])} failures" +
              (f", tutorial: {len(r['guide_steps'])} steps finished, the last {max(r['guide_steps'])}"
               if args.guide and r["guide_steps"] else ""))
    print(f"soak: {len(results)} seeds, {sum(r['kills'] for r in results)} kills, "
          f"{sum(r['game_hours'] for r in results):.2f} game hours, {len(failed)} failing seeds, "
          f"{time.time() - start:.0f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
