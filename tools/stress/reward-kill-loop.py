#!/usr/bin/env python3
"""Kill loop over reward claims, checked by the coin and item ledger.

After a first session (the whole-game tests' script) and a few unkilled runs that open the house by
the same taps (reward-prepare.script, then the tasks' money, the first floor built and its boxes,
the second floor, the garage and car), runs the headless game again and again on one data folder
with scripts that play claims of every kind by taps (a job's pay, random events from each list and
each option, the paid ones too, a chore, a promote course, tasks and chapter boxes, the day's
sign-in, the online-time reward, idle income, the floor's progress boxes, the party's end, the
album's grade rewards, photos' first clicks and photo walls, collections, game 1 replayed from its
card and its result popup, trips, the prize wheel's tasks, draws and milestones, the gacha's
draws and its hidden gift) and answer their
reward popups with Got, the video or not at all, and kills each run with SIGKILL at a random
moment. Half the runs hold the events' offer roll (`roll 0`: every offer made), a third let
requests span frames (`net async`); each run's device date is the time page's (`device-clock`),
an hour later than the run before, and a stand-in activity service on 127.0.0.1 answers the
registration, the unlock report and the draws (coins or diamonds). With the `ledgerFile` setting the game writes
every coin and item change, every owed reward booked (`owe KEY ENTRIES TITLE PLACEMENT`), paid
(`pay KEY MULT` .. `end KEY`) or waived, and `save HASH` for each record handed to the writer.
After each kill the loop finds the last save line whose hash is the stored record's: the lines
above it are what the save holds. Over those lines it checks:
  - every change starts from the balance the one before left, from the balances of the start, and
    ends on the stored balances (nothing granted outside the save, nothing lost from it);
  - a reward is booked under a key not owed, paid or waived only while owed, and its payment grants
    exactly its entries times its multiple;
  - the rewards owed at the end are the stored record's owed list, and the next start owes them;
  - every finished job booked exactly one pay (no run paid twice, none lost).
A last run that is not killed answers every popup: nothing is owed after it. The summary counts the
rewards booked and paid by kind (title and placement; an event's option whose price was taken in
the same frame as "(paid option)"), and the prize draws and milestones of the last record.
Partner 2's favour comes from gifts won in the gacha's draws (a new save owns none): once the
garage and the car are in (the prepare runs of 100 kills and more), trips book and pay their
results; the trips' photos and the collection pieces are not reached yet.

  tools/stress/reward-kill-loop.py --binary build/test/housemates --kills 300
"""
import argparse
import email.utils
import http.server
import json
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
START = "advance 4\ntry tap #StartBtnObj\nadvance 1\ntry tap #SkipBtnObj\nadvance 1.5\n"
JOB_TITLE = "工作收益"
PREPARE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reward-prepare.script")
FIRST_SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "first-session",
                             "run1.script")


class TimePage(http.server.BaseHTTPRequestHandler):
    """The network time page: its Date moves on an hour a run, so spirit and mood refill, days turn
    and the daily claims (sign-in, online time, chores, tasks) come back."""
    now = time.time()

    def date_time_string(self, timestamp=None):
        return email.utils.formatdate(TimePage.now, usegmt=True)

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"ok")

    def do_HEAD(self):
        self.send_response(200)
        self.end_headers()

    def log_message(self, *args):
        pass


class ActivityService(http.server.BaseHTTPRequestHandler):
    """A stand-in for the activity service (as the whole-game wheel tests' fake answers): the
    registration, the unlock report and a draw's prize (the coins or the diamonds); any other path
    is not found."""
    rng = random.Random(0)

    def do_POST(self):
        size = int(self.headers.get("Content-Length") or 0)
        self.rfile.read(min(max(size, 0), 1 << 16))
        path = self.path.strip("/")
        if path == "register":
            body = {"status": 0, "role_id": 41}
        elif path == "unlock":
            body = {"status": 0}
        elif path == "do_reward":
            body = {"status": 0, "id": ActivityService.rng.choice([1, 2])}  # 500 money or 20 diamonds
        else:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        data = json.dumps(body).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


def answer(rng):
    """A reward popup answered as a player might: Got, the video, a double tap, or left open."""
    k = rng.random()
    if k < 0.6:
        return ["try tap #GotBtn", "advance 0.05", "try tap #GotBtn", "advance 0.5"]
    if k < 0.85:
        return ["try tap #VideoBtn", "advance 1", "try tap #GotBtn", "advance 0.5"]
    return ["advance 0.3"]


# Closes what a routine left open: the partners' reward of the hours away (claimed; its window
# holds back every other), the first shown close button, twice, the jump window a claim
# short of money opens, and build mode (a task's "go" opens it).
CLOSE = ["try tap #RoleItem0/btnGot", "advance 0.3", "try tap #RoleRewardTipsView/Bg/btnClose", "advance 0.3",
         "try tap #btnClose", "advance 0.2", "try tap #btnClose", "advance 0.2",
         "try tap #CommonJumpView/Bg/btnClose", "advance 0.2"] + \
        [f"try tap #{view}/Bg/btnClose" for view in ("RoleView", "TaskView", "RandomEventListView", "SignView",
                                                      "PartyView", "OnLineView", "GiftView")] + [
         "advance 0.3",
         "try tap #RoomUpgradeView/MainNode/Bg/btnBack", "advance 0.2",
         "try tap #BuildingUpgradeView/MainNode/List/btnClose", "advance 0.2", "try tap #MainView/ViewBtnObj",
         "advance 0.2"]
HOME = ["advance 0.5", "try tap #NBarBtn2", "advance 0.5"]
BUILD = "#RoomUpgradeView/MainNode/Bg/"
# Game 1's three stages, each answered by the right door (or, `wrong`, by the wrong one).
STAGE = ["advance 1.8", "try tap #LevelRoot/Level0/Left", "try tap #LevelRoot/Level1/Right",
         "try tap #LevelRoot/Level2/Left", "advance 1.2"]
WRONG = ["advance 1.8", "try tap #LevelRoot/Level0/Right", "try tap #LevelRoot/Level1/Left",
         "try tap #LevelRoot/Level2/Right", "advance 1.2"]


def dialogue(rng):
    """An event's dialogue played to its options and one option taken: a reward, a paid option
    (multiple 0, the popup's Got only) or a game (then left to end by itself)."""
    paid = ["try tap #Option1/goldImage", "try tap #Option2/goldImage"] if rng.random() < 0.4 else []
    return ["try tap #ContinueBt", "advance 0.5"] * 6 + paid + [f"try tap #Option{rng.randrange(4)}", "advance 1",
                                                    "try tap #Option0", "advance 1"] + answer(rng)


def job(rng):
    lines = ["try tap #NBarBtn1", "advance 0.5", f"try tap #WorkBar{rng.choice([1, 1, 2])}/UnlockPanel/toWorkBT",
             "advance 1"] + ["try tap #SpeedUpBt", "advance 0.1"] * rng.randint(1, 3)
    return lines + [f"advance {rng.uniform(1, 20):.2f}"] + answer(rng)


def event(rng):
    """A random event from one of its lists: the work page's, the promote page's, or the home page's
    (its row turns the camera to the character's bubble)."""
    k = rng.randrange(3)
    if k == 0:
        lines = ["try tap #NBarBtn1", "advance 0.5", "try tap #WorkView/root/Header/RandomEventBt", "advance 1",
                 f"try tap #cell{rng.choice([0, 0, 1])}/OkBt", "advance 1"]
    elif k == 1:
        lines = ["try tap #NBarBtn0", "advance 0.5", "try tap #UpgradeView/EventBtn", "advance 1",
                 f"try tap #cell{rng.choice([0, 0, 1])}/OkBt", "advance 1"]
    else:
        lines = HOME + [f"advance {rng.uniform(5, 30):.2f}", "try tap #Bubble/Img", "advance 1",
                        "try tap #RandomEventBtn", "advance 0.5", "try tap #cell0/normalBt", "advance 2",
                        "try tap #Bubble/Img", "advance 1"]
    return lines + dialogue(rng) + CLOSE


def paid_event(rng):
    """An event of the home page's list (its row turns the camera to the character's bubble), its
    paid option taken by its price tag (multiple 0: the popup's Got only, or left open). The
    camera's character is not known: each bubble is tried, and after each the dialogue is played
    with the price tags tried first, so a later bubble's tap finds the dialogue over."""
    tags = ["try tap #Option1/goldImage", "try tap #Option2/goldImage", "advance 0.5"]
    lines = HOME + ["try tap #RandomEventBtn", "advance 0.5", "try tap #cell0/normalBt", "advance 2"]
    for npc in range(1, 7):
        lines += [f"try tap #Npc_{npc}/Bubble/Img", "advance 1"] + (tags + ["try tap #ContinueBt", "advance 0.5"]) * 7
    return lines + (["try tap #GotBtn", "advance 0.5"] if rng.random() < 0.8 else ["advance 0.3"]) + CLOSE


def course(rng):
    return ["try tap #NBarBtn0", "advance 0.5", f"try tap #UpgradeItem{rng.randrange(3)}/Open/toWorkBT",
            f"advance {rng.uniform(5, 60):.2f}"] + answer(rng)


def task(rng):
    return HOME + ["try tap #TaskBtn", "advance 0.5", f"try tap #Task{rng.randrange(2)}/BtnObj", "advance 1"] + \
        answer(rng) + [f"try tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box{rng.randrange(4)}", "advance 1"] + \
        answer(rng) + CLOSE


def chapter(rng):
    """The task window's rows claimed where done (a row not done jumps to its window, closed again),
    the chapter's progress boxes, and the next chapter opened."""
    lines = []
    for row in range(3):
        lines += HOME + ["try tap #TaskBtn", "advance 1", f"try tap #Task{row}/BtnObj", "advance 1"] + answer(rng) + \
                 CLOSE
    lines += HOME + ["try tap #TaskBtn", "advance 1"]
    for box in range(4):
        lines += [f"try tap #TaskView/Bg/ScrollbarCtl/BoxNode/Box{box}", "advance 1"] + answer(rng)
    return lines + ["try tap #TaskView/Bg/NextChapterNode/NextChapterBtn", "advance 1"] + CLOSE


def sign(rng):
    return HOME + ["try tap #MainView/LeftBtnNode/SignBtn", "advance 1", "try tap #GetBtn", "advance 1"] + \
        answer(rng) + CLOSE


def online(rng):
    return HOME + [f"advance {rng.uniform(1, 320):.2f}", "try tap #MainView/LeftBtnNode/OnLineObj", "advance 1",
                   f"try tap #OnLineItem{rng.randint(1, 3)}/Btn", "advance 1"] + answer(rng) + CLOSE


def chore(rng):
    lines = HOME + [f"advance {rng.uniform(1, 30):.2f}"]
    lines += [f"try tap #HouseworkMsg{rng.randrange(2)}/MainNode", "advance 0.1"] * rng.randint(3, 7)
    return lines + ["try tap #HouseworkBtn/MainNode", "advance 1"] + answer(rng)


def income(rng):
    """The free money and a job's idle income."""
    return ["try tap #MoneyCtl/AddBtn", "advance 0.5", "try tap #FreeBtnObj", "advance 0.5",
            "try tap #CommonJumpView/Bg/btnClose", "advance 0.3", "try tap #NBarBtn1",
            f"advance {rng.uniform(1, 60):.2f}", "try tap #workHangUpBt", "advance 0.5"] + answer(rng)


def open_build():
    """Build mode, and the build window on the first room's first part: the house swiped right to
    its end by whichever part shows (the first room then in view)."""
    lines = HOME + ["try tap #MainView/UpgradeBtnObj", "advance 1"]
    for part in ("103001", "102003", "102001", "101005", "101004", "101003", "101001") * 2:
        lines += [f"try drag #Part_{part} 600 0", "advance 0.3"]
    return lines + ["try tap #Part_101001", "advance 0.6"]


def build(rng, rooms=None):
    """Parts built and raised in the build window (the room tabs choose the room), then the floor's
    progress boxes opened."""
    lines = open_build()
    for room in rooms if rooms is not None else [rng.randrange(3)]:
        lines += [f"try tap {BUILD}Room{room}/Bg", "advance 0.3"]
        for part in range(5):
            lines += [f"try tap {BUILD}Part{part}", "advance 0.2", f"try tap {BUILD}UnlockBtnObj", "advance 0.2",
                      f"try tap {BUILD}UplvBtnObj", "advance 0.6", "try tap #CommonJumpView/Bg/btnClose",
                      "advance 0.3"]
    lines += ["advance 0.5", "try tap #CommonJumpView/Bg/btnClose", "advance 0.5"]  # short of money at the last
    for box in range(4):
        lines += [f"try tap {BUILD}BoxNode/Box{box}", "advance 1"] + answer(rng)
    return lines + CLOSE


def floor_two(rng):
    """The second floor from the build window's floor list: its unlock paid, its quarter hour waited
    out."""
    lines = open_build() + [f"try tap {BUILD}FloorBtn", "advance 1"]
    for cell in (3,):  # the list runs from the top floor down: 2F is the fourth cell
        lines += [f"try tap {BUILD}FloorNodeRect/Floor{cell}", "advance 1",
                  "try tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn", "advance 0.3",
                  "try tap #BuildingUnlockView/Bg/btnClose", "advance 0.5"]
    return lines + CLOSE + ["advance 902"]


CAR = "#MainView/carBtn/"


def to_garage():
    """The house swiped left to its end by whichever part shows: the garage right of the first floor."""
    lines = list(HOME)
    for part in ("101001", "101003", "101004", "101005", "102001", "102003", "103001") * 2:
        lines += [f"try drag #Part_{part} -600 0", "advance 0.3"]
    return lines + ["try drag #Part_101005 -1400 0", "advance 0.3"]  # from the desk, as a new player goes


def garage(rng):
    """The garage paid and its five minutes waited out, the first car bought, and partner 2's favour
    from a gift (enough to travel along)."""
    return to_garage() + [f"try tap {CAR}carLock/carLockBt", "advance 0.5",
                          "try tap #BuildingUnlockView/Bg/LimitObj/UnlockBtn", "advance 0.3",
                          "try tap #BuildingUnlockView/Bg/btnClose", "advance 302"] + to_garage() + \
        [f"try tap {CAR}carUnlock/buyCarBtn", "advance 1", "try tap #CarPopView/Bg/unlockBtn", "advance 1"] + CLOSE + \
        gift()


def gacha(rng):
    """The gacha's draws (its prizes: coins or gifts): the hidden gift (five taps on its "?"), the
    video draw, a coin draw and now and then ten, each popup answered."""
    lines = ["try tap #NBarBtn3", "advance 1"] + ["try tap #LotteryView/btnTips", "advance 0.1"] * 5 + \
        ["advance 0.5", "try tap #LotteryView/TipsNode/btnGoOn", "advance 3.5"] + answer(rng) + \
        ["try tap #windowsMask/Bg/btnClose", "advance 0.5"]
    for button in ["adLottery", "goldLottery"] + (["btnTen"] if rng.random() < 0.2 else []):
        lines += [f"try tap #LotteryView/{button}", "advance 3.2"] + answer(rng) + \
            ["try tap #windowsMask/Bg/btnClose", "advance 0.5", "try tap #LotteryView/addMoneyView/btnCancel",
             "advance 0.3"]
    return lines + HOME


def gift():
    """A gift to partner 2 (favour enough to travel along). A start may open the partner rewards'
    popup, whose mask takes the home page's taps: it is closed first. A new player has no gift (the
    tasks' first cookie pays for a gift given), so the gacha's video draw and a coin draw come
    first (four prizes in ten are gifts); the popup holds rows named as the partners' window's, so
    partner 2 is picked by its full path."""
    lines = ["try tap #RoleRewardTipsView/Bg/btnClose", "advance 0.5", "try tap #NBarBtn3", "advance 1"]
    for button in ("adLottery", "goldLottery"):
        lines += [f"try tap #LotteryView/{button}", "advance 3.2", "try tap #ShowLotteryResultView/Bg/btnClose",
                  "advance 0.5", "try tap #LotteryView/addMoneyView/btnCancel", "advance 0.3"]
    return lines + HOME + ["try tap #btnRole", "advance 1", "try tap #RoleView/Bg/SVContent/RoleItem2", "advance 0.5",
                           "try tap #GiftBtnObj", "advance 1.5", "try tap #GiftView/Bg/btnGiveOne", "advance 1",
                           "try tap #GiftView/Bg/btnClose", "advance 0.5", "try tap #CommonJumpView/Bg/btnClose",
                           "advance 0.3", "try tap #RoleView/Bg/btnClose", "advance 0.5"] + CLOSE


def trip(rng):
    """A trip: the map preview from the car, the first route with partner 2, started, then (now or
    after a while) given up: the result pays."""
    lines = gift() + to_garage() + [f"try tap {CAR}carUnlock/levelupCarBtn/openTraveViewBtn", "advance 1",
                                    "try tap #TravelPreView/Bg/cellRoot/cell1", "advance 1",
                                    f"try tap #TravelTeamSelectionView/Bg/head{rng.randint(1, 5)}", "advance 0.5",
                                    "try tap #TravelTeamSelectionView/Bg/head2", "advance 0.5",
                           "try tap #TravelTeamSelectionView/Bg/goBtn", "advance 1",
                           f"try tap {CAR}carUnlock/TrevelingBtn", "advance 1", f"advance {rng.uniform(1, 30):.2f}",
                           "try tap #NewTravelingView/Bg/endBT", "advance 1",
                           "try tap #NewTravelingView/eventWarningBT/giveupBtn", "advance 1"]
    return lines + answer(rng) + ["try tap #NewTravelingView/Bg/btnClose", "advance 0.5"] + CLOSE


def lottery(rng):
    """The activity's prize wheel: its tasks' tickets (the day's login, the jobs), a few draws (the
    popup closes by itself), the draws' milestones claimed where reached."""
    lines = HOME + ["try tap #MainView/RightBtnNode/ActivityLotteryBtn", "advance 1",
                    "try tap #ActivityLotteryView/Bg/tipsNode/btnClose", "advance 0.3",
                    "try tap #ActivityLotteryView/Bg/BtnBar/btnTask", "advance 0.5"]
    for row in range(3):
        lines += [f"try tap #taskItem{row}/BtnObj", "advance 2"]
    lines += ["try tap #ActivityLotteryView/Bg/taskNode/btnClose", "advance 0.3"]
    for _ in range(rng.randint(1, 3)):
        lines += ["try tap #LotteryCtr/btnLottery", f"advance {rng.choice([0.5, 3, 7])}",
                  "try tap #LotteryCtr/addressNode/btnClose", "advance 0.5"]
    for item in range(1, 5):
        lines += [f"try tap #AccumulateItem{item}/btnGot", "advance 1"] + answer(rng)
    return lines + ["try tap #ActivityLotteryView/Bg/btnClose", "advance 0.5"] + CLOSE


def party(rng):
    """A party held from the home page's button; its end a minute later pays for those who came."""
    return HOME + ["try tap #MainView/RightBtnNode/PartyBtnObj", "advance 0.6",
                   "try tap #PartyItem/UnlockObj/StartBtnObj", "advance 0.3", "try tap #okGo", "advance 0.5",
                   f"advance {rng.uniform(40, 70):.2f}"] + answer(rng) + CLOSE


def album(rng):
    """The memories tab: a game card's grade rewards, a photo wall's photos (first clicks) and its
    series reward, a collection house's pieces and its series reward."""
    lines = ["try tap #NBarBtn4", "advance 1"]
    for grade in rng.sample("BAS", rng.randint(1, 3)):
        lines += [f"try tap #MemoryItem1/btn{grade}", "advance 1"] + answer(rng)
    wall = rng.randint(1, 2)
    lines += ["try tap #menu1", "advance 0.5", f"try tap #PictureItem{wall}", "advance 1"]
    for photo in rng.sample(range(1, 7), rng.randint(1, 3)):
        lines += [f"try tap #PhotoItem{photo}/photoObj", "advance 1"] + answer(rng) + \
                 ["try tap #PhotoWallView/bigPhotoView/btnBigClose", "advance 0.3"]
    lines += ["try tap #PhotoWallView/Bg/btnReward", "advance 1"] + answer(rng) + \
             ["try tap #PhotoWallView/Bg/btnBack", "advance 0.5", "try tap #menu2", "advance 0.5"]
    for piece in rng.sample(range(1, 5), rng.randint(1, 2)):
        lines += [f"try tap #HouseItem1/collectionContent/CollectionItem{piece}", "advance 1"] + answer(rng)
    return lines + ["try tap #collectionPart/btnReward", "advance 1"] + answer(rng) + \
        ["try tap #menu0", "advance 0.5"] + HOME


def game(rng):
    """Game 1 again from its album card, played to its result (mostly right), the popup answered."""
    stages = [STAGE if rng.random() < 0.8 else WRONG for _ in range(3)]
    lines = ["try tap #NBarBtn4", "advance 1", "try tap #menu0", "advance 0.5", "try tap #MemoryItem1/btnStartMemory",
             "advance 2"] + [line for stage in stages for line in stage] + ["advance 1.5"]
    k = rng.random()
    if k < 0.6:
        lines += ["try tap #MiniGamePopView/Bg/WinNode/btnGet", "advance 0.05",
                  "try tap #MiniGamePopView/Bg/WinNode/btnGet", "advance 1"]
    elif k < 0.8:
        lines += ["try tap #MiniGamePopView/Bg/WinNode/btnVideo", "advance 1.5"]
    else:
        lines += ["advance 0.5"]
    return lines + ["try tap #MiniGamePopView/Bg/FialNode/btnBack", "advance 1"] + HOME


# Each routine's weight in the random scripts.
ROUTINES = [(job, 3), (event, 4), (course, 1), (task, 1), (chapter, 1), (sign, 1), (online, 1), (chore, 2),
            (income, 1), (build, 1), (floor_two, 0.3), (party, 2), (album, 2), (game, 2), (garage, 0.2), (trip, 2),
            (lottery, 2), (paid_event, 1), (gacha, 1)]


def routine(rng):
    """One claim played by taps, with its popup answered."""
    return rng.choices([r for r, _ in ROUTINES], [w for _, w in ROUTINES])[0](rng)


def make_script(rng, routines):
    # Half the runs a lucky player's: every finished job, course or visit offers its event.
    # A third of them let requests span frames (a draw's answer comes while play goes on).
    lines = (["roll 0"] if rng.random() < 0.5 else []) + (["net async"] if rng.random() < 0.33 else []) + \
        [START.strip()]
    for _ in range(routines):
        lines += CLOSE + routine(rng)
    return "\n".join(lines) + "\n"


def scripted_seconds(script):
    return sum(float(m) for m in re.findall(r"(?m)^advance ([0-9.]+)", script))


def fnv1a64(text):
    h = 14695981039346656037
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def stored_record(data):
    """(text, record) of the copy the next start loads (the most play time, the main one on a tie)."""
    copies = []
    db_path = os.path.join(data, "save.db")
    if os.path.exists(db_path):
        db = sqlite3.connect(db_path)
        try:
            for key in ("userDataKey", "userDataKey_backup"):
                try:
                    row = db.execute("SELECT value FROM kv WHERE key = ?", (key,)).fetchone()
                except sqlite3.OperationalError:
                    row = None
                if row and row[0]:
                    copies.append(row[0])
        finally:
            db.close()
    best = None
    for text in copies:
        try:
            record = json.loads(text)
        except ValueError:
            continue
        if best is None or record.get("gameCostTime", 0) > best[1].get("gameCostTime", 0):
            best = (text, record)
    return best


def balances(record):
    b = {"money": float(record.get("money", 0)), "diamond": float(record.get("diamond", 0))}
    for item in record.get("itemList") or []:
        b[f"item {item.get('Id')}"] = float(item.get("Num", 0))
    return b


def owed_of(record):
    owed = {}
    for r in record.get("owedRewards") or []:
        owed[r["Key"]] = list(zip(r.get("Kind", []), r.get("Id", []), r.get("Num", [])))
    return owed


def jobs_done(record):
    return sum((record.get("workingData") or {}).get("WorkCountValue") or [])


def parse_entries(text):
    return [] if text == "-" else [tuple(int(x) for x in e.split(":")) for e in text.split(",")]


class Checker:
    """The state the save holds, carried from run to run, and the ledger's replay over it."""

    def __init__(self, record):
        self.balance = balances(record)
        self.owed = owed_of(record)
        self.jobs_booked = jobs_done(record)
        self.stats = {"booked": 0, "paid": 0, "waived": 0, "changes": 0, "lost_lines": 0, "claims_seen": 0}
        self.kinds = {}  # rewards booked (and kept) by their popup's title and placement
        self.paid_kinds = {}  # rewards paid (or waived), likewise
        self.kind_of = {}  # the owed rewards' kinds, by key

    def run(self, lines, stored, problems):
        """Replays the lines the stored record holds; the rest were lost with the kill."""
        text, record = stored
        h = fnv1a64(text)
        held = len(lines)
        while held > 0 and lines[held - 1] != "save " + h:
            held -= 1
        if held == 0 and (balances(record) != self.balance or owed_of(record) != self.owed):
            problems.append(f"the stored record (hash {h}) is none the run handed to the writer")
            return
        self.stats["lost_lines"] += len(lines) - held
        self.stats["claims_seen"] += sum(line.startswith("owe ") for line in lines)
        balance, owed, block, booked = dict(self.balance), {k: list(v) for k, v in self.owed.items()}, None, 0
        kinds, paid_kinds, kind_of = dict(self.kinds), dict(self.paid_kinds), dict(self.kind_of)
        stats = dict(self.stats)
        spent = False  # the last coin change lowered a balance
        for line in lines[:held]:
            word, _, rest = line.partition(" ")
            if word not in ("money", "diamond", "item", "owe"):
                spent = False
            if word in ("money", "diamond", "item"):
                parts = rest.split()
                key = word if word != "item" else f"item {parts.pop(0)}"
                before, delta, after = (float(x) for x in parts)
                stats["changes"] += 1
                spent = word != "item" and delta < 0
                if balance.get(key, 0.0) != before:
                    problems.append(f"{key} was {balance.get(key, 0.0):g} but `{line}` starts from {before:g}")
                if word != "item" and after != max(0.0, before + delta):
                    problems.append(f"`{line}` does not add up")
                balance[key] = after
                if block is not None:
                    block[1][key] = block[1].get(key, 0.0) + (after - before)
            elif word == "owe":
                key, entries, title = (rest.split(" ", 2) + [""])[:3]
                key = int(key)
                if title.startswith("事件收益") and spent:
                    title += " (paid option)"  # the option's price taken in the same frame
                if key in owed:
                    problems.append(f"reward {key} booked while it is owed: `{line}`")
                owed[key] = parse_entries(entries)
                stats["booked"] += 1
                kinds[title] = kinds.get(title, 0) + 1
                kind_of[key] = title
                booked += title.split(" ")[0] == JOB_TITLE
            elif word == "pay":
                key, mult = (int(x) for x in rest.split())
                if key not in owed:
                    problems.append(f"reward {key} paid while not owed (paid twice?)")
                block = (key, {}, owed.pop(key, []), mult)
                stats["paid"] += 1
                kind = kind_of.get(key, "left from the start")
                paid_kinds[kind] = paid_kinds.get(kind, 0) + 1
            elif word == "end":
                if block:
                    problems += self.check_block(*block)
                block = None
            elif word == "waive":
                key = int(rest)
                if owed.pop(key, None) is None:
                    problems.append(f"reward {key} waived while not owed")
                stats["waived"] += 1
                kind = kind_of.get(key, "left from the start")
                paid_kinds[kind] = paid_kinds.get(kind, 0) + 1
        stored_balance = balances(record)
        for key in set(balance) | set(stored_balance):
            if balance.get(key, 0.0) != stored_balance.get(key, 0.0):
                problems.append(f"stored {key} {stored_balance.get(key, 0.0):g} but the ledger says {balance.get(key, 0.0):g}")
        if {k: [tuple(e) for e in v] for k, v in owed.items()} != {k: [tuple(e) for e in v] for k, v in owed_of(record).items()}:
            problems.append(f"the ledger owes {sorted(owed)} but the record {sorted(owed_of(record))}")
        if self.jobs_booked + booked != jobs_done(record):
            problems.append(f"{self.jobs_booked + booked} job pays booked for {jobs_done(record)} finished jobs")
        self.balance, self.owed, self.stats, self.kinds = stored_balance, owed_of(record), stats, kinds
        self.paid_kinds, self.kind_of = paid_kinds, {k: v for k, v in kind_of.items() if k in self.owed}
        self.jobs_booked += booked

    @staticmethod
    def check_block(key, got, entries, mult):
        want = {}
        for kind, id_, n in entries:
            if kind == 1:
                want["money" if id_ == 1 else "diamond"] = want.get("money" if id_ == 1 else "diamond", 0) + n * mult
            elif kind == 3:
                want[f"item {id_}"] = want.get(f"item {id_}", 0) + n * mult
        coins_from_items = sum(v for k, v in want.items() if k.startswith("item") and k not in got)
        problems = []
        for k, v in want.items():
            if k.startswith("item") and k not in got:
                continue  # an item of coin kind: paid in money or diamonds
            if k.startswith("item") and got.get(k) != v:
                problems.append(f"reward {key} paid {got.get(k, 0):g} of {k}, owed {v}")
        coins_want = want.get("money", 0) + want.get("diamond", 0) + coins_from_items
        coins_got = got.get("money", 0) + got.get("diamond", 0)
        if coins_got != coins_want:
            problems.append(f"reward {key} paid {coins_got:g} in coins, owed {coins_want}")
        return problems


def read_ledger(path, keep=None):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    if keep:
        os.replace(path, keep)
    else:
        os.remove(path)
    return text[: text.rfind("\n") + 1].splitlines()  # a line cut by the kill is dropped


def launch(args, data, settings, script_path):
    cmd = [args.binary, "--headless", "--dt", str(DT), "--data-dir", data, "--settings", settings,
           "--script", script_path]
    return subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default="build/test/housemates")
    p.add_argument("--kills", type=int, default=300)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--run-timeout", type=float, default=120)
    p.add_argument("--prepare-runs", type=int, default=None,
                   help="unkilled runs that open the house first (default: 2, the second floor and a party, "
                        "for a short form of fewer than 100 kills; else 5, the garage and a trip too)")
    p.add_argument("--keep", action="store_true", help="keep the runs' scripts and outputs")
    args = p.parse_args()
    if args.prepare_runs is None:
        args.prepare_runs = 2 if args.kills < 100 else 5
    rng = random.Random(args.seed)
    os.environ.setdefault("SDL_VIDEODRIVER", "dummy")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    work = tempfile.mkdtemp(prefix="hm-reward-kill-")
    os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), TimePage)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    activity = http.server.ThreadingHTTPServer(("127.0.0.1", 0), ActivityService)
    threading.Thread(target=activity.serve_forever, daemon=True).start()
    data, settings = os.path.join(work, "data"), os.path.join(work, "settings.json")
    with open(settings, "w") as f:
        json.dump({"timePageUrl": f"http://127.0.0.1:{server.server_address[1]}/", "ledgerFile": True,
                   "activityUrl": f"http://127.0.0.1:{activity.server_address[1]}/",
                   "gameConfig": {"isGuide": False}}, f)
    ledger = os.path.join(data, "ledger.txt")
    started = time.time()
    failures, kills, runs, checker = [], 0, 0, None

    def play(script, kill_at, hours=1):
        nonlocal runs
        runs += 1
        if runs > 2:  # the first session plays as the whole-game test does, on one clock
            TimePage.now += 3600 * hours
            # The device's date agrees with the time page's (the prize wheel's days read it).
            script = f"device-clock {int(TimePage.now)}\n" + script
        path = os.path.join(work, f"run{runs}.txt")
        with open(path, "w") as f:
            f.write(script)
        proc = launch(args, data, settings, path)
        try:
            out, _ = proc.communicate(timeout=kill_at if kill_at else args.run_timeout)
            with open(path[:-4] + ".out", "w") as f:
                f.write(out)
            killed = False
            if proc.returncode != 0:
                failures.append(f"run {runs} exited with {proc.returncode}")
        except subprocess.TimeoutExpired:
            proc.send_signal(signal.SIGKILL)
            out, _ = proc.communicate()
            with open(path[:-4] + ".out", "w") as f:
                f.write(out)
            killed = kill_at is not None
            if not killed:
                failures.append(f"run {runs} hung")
        return path, killed

    def take_ledger():  # the last run's ledger lines (kept beside its script with --keep)
        return read_ledger(ledger, os.path.join(work, f"ledger{runs}.txt") if args.keep else None)

    # A new save, quit cleanly: the balances the ledger starts from (and the time a start takes).
    # Then a first session (the whole-game tests' script, every line tried) builds the house so
    # chores, sign-in and tasks open.
    began = time.time()
    play(START + "advance 1\n", None)
    boot = time.time() - began
    take_ledger()
    stored = stored_record(data)
    if not stored:
        print("reward kill loop: the first run left no save")
        return 1
    checker = Checker(stored[1])
    with open(FIRST_SESSION, encoding="utf-8") as f:
        first = re.sub(r"(?m)^(tap|tree|expect-text|expect-shown|expect-hidden|drag|wheel) ", r"try \1 ", f.read())
    began = time.time()
    play(first, None)
    speed = scripted_seconds(first) / max(0.1, time.time() - began - boot)  # game seconds a second of play
    problems = []
    checker.run(take_ledger(), stored_record(data), problems)
    failures += [f"first session: {p}" for p in problems]
    # Then, by the same taps, the house every claim needs: game 1 won from its event, the first
    # floor built and its boxes opened, the second floor opened (the third partner moves in, the
    # party opens) and a party held. Each run is an hour later; what it claims is checked too.
    with open(PREPARE, encoding="utf-8") as f:
        prepare = f.read()
    # Each run: the tasks' money, the second floor first whenever it can be paid, then the stage's
    # own steps, a party, and a job last (its window stays up until it ends).
    stages = [lambda: build(rng, rooms=[0, 1]), lambda: build(rng, rooms=[0, 1, 2]), lambda: garage(rng),
              lambda: gift() + trip(rng)]
    for n in range(args.prepare_runs):
        steps = chapter(rng) + floor_two(rng) + stages[min(n, len(stages) - 1)]()
        steps += chapter(rng) + party(rng) + lottery(rng) + job(rng)
        script = prepare + "\n".join(steps) + "\n"
        play(script, None, hours=4)  # the hours away pay the jobs' idle income: the money to build
        problems = []
        checker.run(take_ledger(), stored_record(data), problems)
        failures += [f"prepare run {n + 1}: {p}" for p in problems]
    while kills < args.kills and not failures:
        script = make_script(rng, rng.randint(4, 12))
        # Anywhere from the start to a little past the script's end.
        kill_at = rng.uniform(0.3, 1.1 * (boot + scripted_seconds(script) / speed))
        path, killed = play(script, kill_at)
        kills += killed
        problems = []
        stored = stored_record(data)
        if not stored:
            problems.append("the stored record is gone")
        else:
            checker.run(take_ledger(), stored, problems)
        failures += [f"run {runs} ({path}, {'killed after %.3f s' % kill_at if killed else 'ran to its end'}): {p}"
                     for p in problems]
        if kills and kills % 50 == 0 and killed:
            print(f"kill {kills}: {checker.stats}", flush=True)
    if not failures:
        # The last run answers every popup the restart opens again: nothing is owed after it.
        play(START + "advance 2\n" + "try tap #GotBtn\nadvance 1.5\n" * 12, None)
        problems = []
        stored = stored_record(data)
        checker.run(take_ledger(), stored, problems)
        if stored and owed_of(stored[1]):
            problems.append(f"still owed after the last run: {sorted(owed_of(stored[1]))}")
        failures += [f"last run: {p}" for p in problems]
    server.shutdown()
    activity.shutdown()
    s = checker.stats
    print(f"reward kill loop: {kills} kills over {runs} runs in {time.time() - started:.0f} s; "
          f"{s['booked']} rewards booked, {s['paid']} paid, {s['waived']} waived, {s['changes']} coin and "
          f"item changes kept, {s['lost_lines']} ledger lines lost with kills ({s['claims_seen']} claims made in all); "
          f"{len(failures)} failures")
    if stored:
        wheel = stored[1].get("acLotteryInfo") or {}
        print(f"  prize draws made (paid with their ticket, in the save that spends it): "
              f"{wheel.get('lotteryTotalCount', 0)}, milestones claimed "
              f"{sum(bool(x) for x in wheel.get('rewardGetList') or [])}")
    for what, counts in (("booked", checker.kinds), ("paid or waived", checker.paid_kinds)):
        print(f"  {what} by kind: " + ", ".join(f"{k} {n}" for k, n in sorted(counts.items(), key=lambda x: -x[1])))
    for f in failures[:20]:
        print("  " + f)
    if failures or args.keep:
        print(f"the runs' scripts are kept in {work}")
    if failures:
        return 1
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
