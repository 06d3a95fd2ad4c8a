/*
 * Builds the fixed list of tutorial steps in code and checks it for consistency. Small helpers
 * make single actions and whole rows, others adjust a row already made, and Build collects the
 * results. Rows builds the list on its first call and keeps it, and Find searches it by step
 * number. Check works only on the rows, hook names and marker test handed to it, so it needs no
 * window. GuideView reads the rows: start actions in Show, end actions and the next step in End.
 */
#include "progress/GuideStepTable.h"

#include <set>

#include "progress/GuideStepEnum.h"
#include "ui/frame/ViewType.h"

namespace {

using Op = GuideOp;
using Way = GuideEndWay;

GuideAct A(Op op, int arg = 0, float wait = -1) {
    GuideAct a;
    a.op = op;
    a.arg = arg;
    a.wait = wait;
    return a;
}
GuideAct Tip(int group) {
    return A(Op::Tip, group);
}
// A wait of 0 makes GuideView::ShowTips show the next button together with the tip. Tip leaves the
// wait at -1, which keeps the button hidden, so the step must end another way.
GuideAct TipNext(int group) {
    return A(Op::Tip, group, 0);
}
GuideAct Talk(int talk) {
    return A(Op::Talk, talk);
}
GuideAct H(const char* hook, int arg = 0) {
    GuideAct a = A(Op::Hook, arg);
    a.hook = hook;
    return a;
}
// With a next of 0 no step follows and nextDelay is not read. Otherwise a negative delay makes End
// show the next step within the same call, while 0 or more goes through a timer.
GuideStepRow Row(int step, std::vector<GuideAct> start, std::vector<GuideAct> end, int next, float nextDelay, Way way,
                 const char* marker) {
    GuideStepRow r;
    r.step = step;
    r.start = std::move(start);
    r.end = std::move(end);
    r.next = next;
    r.nextDelay = nextDelay;
    r.way = way;
    r.marker = marker;
    return r;
}
GuideAct At(float after, GuideAct act) {
    act.after = after;
    return act;
}

// GuideAct holds a string, so these are built while the program starts; Rows must not be called
// from another file's static initialiser, where they may not exist yet. kClear leaves the blocker
// up, which holds back taps during the delay before the next step; a later Focus or Talk takes it
// down.
const GuideAct kFocus = A(Op::Focus), kClear = A(Op::Clear), kHideAll = A(Op::HideAll), kBlocker = A(Op::BlockerOn),
               kFocusHidden = A(Op::FocusHidden), kWindowOn = A(Op::WindowOn),
               kWindowHidden = A(Op::WindowHidden), kWindowHiddenLater = At(0, A(Op::WindowHidden));

// A step that shows a tip and the focus, clears on its end and goes on after 0.5 s.
GuideStepRow Pointed(int step, int tip, const char* marker, int next = -1) {
    // A negative next picks the step 100 higher, so 40200 goes on to 40300, while an explicit 0 is
    // kept and ends the chain there. Tip group 0 stands for no tip.
    GuideStepRow r = Row(step, {}, {kClear}, next < 0 ? step + 100 : next, 0.5f, Way::Focus, marker);
    if (tip) r.start.push_back(Tip(tip));
    r.start.push_back(kFocus);
    return r;
}
GuideStepRow Said(int step, int next, Way way = Way::Talk) {
    return Row(step, {}, {}, next, -1, way, "");
}
// The last step of a sequence: everything hidden and the window after it.
GuideStepRow Last(GuideStepRow r, bool later = true) {
    // Replaces whatever end actions the row had, including those passed to a With inside it. With
    // later set, the window is switched off by a zero-delay timer, otherwise inside End itself.
    r.end = {kHideAll, later ? kWindowHiddenLater : kWindowHidden};
    r.next = 0;
    return r;
}
GuideStepRow With(GuideStepRow r, std::vector<GuideAct> start, std::vector<GuideAct> end = {}) {
    // The extra actions go in front, so hooks and the window come before the row's own tip and
    // focus. An empty end list keeps the row's end actions, so it cannot be used to remove them.
    r.start.insert(r.start.begin(), start.begin(), start.end());
    if (!end.empty()) r.end = std::move(end);
    return r;
}
GuideStepRow Way_(GuideStepRow r, Way way) {
    r.way = way;
    return r;
}

// Steps are found by number and chained by next, so the order here is for reading. A row whose
// next is 0 leaves any further start to code outside the table, as GuideStarts does for 40100 and
// 44100.
std::vector<GuideStepRow> Build() {
    std::vector<GuideStepRow> t;
    for (int s = 10100; s <= 10500; s += 100) t.push_back(Said(s, 0, Way::Outside));  // the comic's pages

    // The opening: the lead's walk, then the first dialogue walked line by line.
    t.push_back(Row(20100, {A(Op::CloseAll), kBlocker, A(Op::CameraOff), H("DoGuide", 20100)}, {}, 20200, -1,
                 Way::Outside, ""));
    // Dialogue 202 spans four steps: its three lines end 20200, 20300 and 20400 as each finishes
    // typing, and closing it ends 20500. The blocker holds taps until the dialogue opens.
    t.push_back(Row(20200, {kBlocker, At(GuideStepTable::kAfterWaitTime, Talk(202))}, {}, 20300, -1, Way::Talk, ""));
    t.push_back(Said(20300, 20400));
    t.push_back(Said(20400, 20500));
    t.push_back(Row(20500, {}, {H("ResetZoom"), H("RaiseGuideEnd", 20500), A(Op::CameraOn), kBlocker}, 30100, 0.5f,
                 Way::Close, ""));

    // The first job.
    t.push_back(Row(30100,
                 {H("GuideWorkTimesZero"), H("SetMoney", 0), H("StopWorking"), H("AccelerateToSpeed"), kFocus},
                 {kFocusHidden, kBlocker}, 30200, 0.5f, Way::Focus, "BottomNavigationBar"));
    t.push_back(Row(30200, {TipNext(302)}, {A(Op::TipHidden), kBlocker}, 30300, -1, Way::Next, ""));
    t.push_back(Pointed(30300, 303, "WorkView"));
    t.push_back(Way_(Pointed(30400, 304, "WorkingView", 0), Way::Reward));
    t.push_back(Pointed(30500, 305, "CommonRewardView", 0));
    GuideStepRow r30600 = Pointed(30600, 306, "WorkView");
    r30600.nextDelay = 1;
    t.push_back(r30600);
    t.push_back(Last(Pointed(30700, 0, "BottomNavigationBar"), false));

    // The first building.
    t.push_back(Row(40100, {kWindowOn, kBlocker, At(0.5f, Talk(401))}, {kBlocker}, 40200, 0.5f, Way::Close, ""));
    t.push_back(Pointed(40200, 402, "MainView"));
    // The row has neither a Focus action nor a marker window, so Check asks for no marked button.
    // Because of nextNeedsTarget, End goes on to 40400 only when Part403 returns something.
    GuideStepRow r40300 = Row(40300, {H("FindPart403")}, {kFocusHidden, H("ClickPart403")}, 40400, 0.5f, Way::Focus, "");
    r40300.nextNeedsTarget = true;
    t.push_back(r40300);
    // The house camera goes off as this step ends, and the end of 40900 switches it on again, so
    // keep the two in step.
    t.push_back(With(Pointed(40400, 0, "RoomUpgradeView"), {}, {kFocusHidden, kBlocker, A(Op::CameraOff)}));
    t.push_back(Pointed(40500, 405, "RoomUpgradeView"));
    t.push_back(Pointed(40600, 406, "MainView"));
    t.push_back(Row(40700, {Talk(407)}, {}, 40800, -1, Way::Talk, ""));
    t.push_back(Row(40800, {}, {kBlocker}, 40900, 0.5f, Way::Close, ""));
    GuideStepRow r40900 = With(Pointed(40900, 409, "MainView"), {}, {kClear, A(Op::CameraOn), H("RaiseGuideEnd", 40900)});
    r40900.nextDelay = 1.5f;
    t.push_back(r40900);
    t.push_back(Row(41000, {TipNext(410)}, {kClear}, 41100, 0.5f, Way::Next, ""));
    t.push_back(Pointed(41100, 411, "MainView"));
    t.push_back(Pointed(41200, 412, "TaskView"));
    t.push_back(Pointed(41300, 413, "MainView"));
    t.push_back(With(Pointed(41400, 414, "RoomUpgradeView"), {H("SelectBuildPart", 101005)}));
    // The tip shows at once, but the finger waits 0.5 s behind the blocker, after the hooks have
    // been called; the focus then takes the blocker down.
    t.push_back(Row(41500,
                 {H("SetMoney", 26), H("StopWorking"), H("CloseBuildWindow"), H("LeaveBuildMode"), Tip(415), kBlocker,
                  At(0.5f, kFocus)},
                 {kClear}, 41600, 0.5f, Way::Focus, "BottomNavigationBar"));
    t.push_back(Pointed(41600, 416, "WorkView"));
    t.push_back(Way_(Pointed(41700, 417, "WorkingView"), Way::Reward));
    t.push_back(Last(Pointed(41800, 0, "CommonRewardView")));

    // Promote and chores.
    t.push_back(With(Pointed(42100, 421, "BottomNavigationBar"), {H("RaiseSpiritAndMood"), H("CleanUpgradeData"), kWindowOn}));
    t.push_back(Pointed(42200, 422, "UpgradeView"));
    t.push_back(Way_(Pointed(42300, 423, "UpgradeView"), Way::Reward));
    t.push_back(Pointed(42400, 0, "CommonRewardView"));
    t.push_back(Pointed(42500, 425, "BottomNavigationBar"));
    t.push_back(Pointed(42600, 426, "MainView"));
    t.push_back(Pointed(42700, 427, "MainView"));
    t.push_back(With(Pointed(42800, 0, "TopMsgBar"), {}, {kFocusHidden, kBlocker}));  // the money + button
    t.push_back(Pointed(42900, 429, "CommonJumpView", 43000));
    // The next step is named because the default, 43100, would run into the random event sequence;
    // 430100 closes this one instead.
    t.push_back(With(Pointed(43000, 0, "BottomNavigationBar", 430100), {}, {kFocusHidden, kBlocker}));
    t.push_back(Last(Pointed(430100, 4301, "WorkView")));

    // The random event of the third job, the mini-game, the second course and the secretary.
    t.push_back(With(Pointed(43100, 431, "WorkView"), {kWindowOn}));
    t.push_back(With(Pointed(43200, 0, "RandomEventListView"), {}, {kFocusHidden, kBlocker}));
    t.push_back(Last(With(Pointed(43300, 0, "RandomEventsOptionsView"), {H("StopWorking")})));
    // The end hides only the tip: 43500 follows in the same call and sets its own focus, so the
    // finger is not hidden in between.
    t.push_back(Row(43400, {kWindowOn, TipNext(434), kFocus}, {A(Op::TipHidden)}, 43500, -1, Way::Next, "WorkView"));
    t.push_back(Row(43500, {TipNext(435), kFocus}, {kClear}, 43600, 0.5f, Way::Next, "WorkView"));
    t.push_back(Last(Pointed(43600, 436, "BottomNavigationBar")));
    t.push_back(With(Pointed(44100, 441, "BottomNavigationBar"), {kWindowOn, H("CleanUpgradeData")}));
    t.push_back(Pointed(44200, 442, "UpgradeView"));
    t.push_back(Way_(Pointed(44300, 443, "UpgradeView"), Way::Reward));
    t.push_back(With(Pointed(44400, 0, "CommonRewardView"), {}, {kFocusHidden, kBlocker}));
    t.push_back(With(Pointed(44500, 445, "BottomNavigationBar"), {H("StopWorking")}));
    t.push_back(Last(Pointed(44600, 446, "WorkView")));
    t.push_back(Row(45100, {kWindowOn, kBlocker, kFocusHidden, At(0.5f, Tip(451)), At(0.5f, kFocus)}, {kClear}, 45200, 0.5f,
                 Way::Focus, "MainView"));
    t.push_back(Pointed(45200, 452, "SecretaryView"));
    t.push_back(Row(45300, {TipNext(453), A(Op::Spotlight)}, {kClear}, 45400, 0.5f, Way::Next, "SecretaryView"));
    t.push_back(Last(With(Pointed(45400, 454, "MainView"), {H("CloseSecretary")})));

    // The chapter dialogues.
    t.push_back(Row(50100, {kWindowOn, kFocusHidden, kBlocker, At(1, A(Op::CloseAll)), At(1, Talk(501))}, {}, 50200, -1,
                 Way::Talk, ""));
    t.push_back(Said(50200, 50300));
    t.push_back(Row(50300, {}, {kBlocker}, 50400, -1, Way::Close, ""));
    t.push_back(Row(50400, {H("FindWCRoom")}, {}, 50500, 0.5f, Way::Next, ""));
    t.push_back(Row(50500, {kFocus, Tip(505)}, {A(Op::CameraOn), kHideAll, kWindowHidden}, 0, -1, Way::Focus, "MainView"));
    t.push_back(Row(60100, {kWindowOn, kBlocker, At(1, A(Op::CloseAll)), At(1, Talk(601))}, {}, 60200, -1, Way::Talk, ""));
    t.push_back(Said(60200, 60300));
    t.push_back(Said(60300, 60400));
    t.push_back(Said(60400, 60500));
    t.push_back(Row(60500, {}, {}, 60600, 0.5f, Way::Close, ""));
    t.push_back(Row(60600, {H("LookAt606"), TipNext(606)}, {kHideAll, kWindowHidden}, 0, -1, Way::Next, ""));

    // The WC, the gacha, the gifts and the piggy bank.
    t.push_back(Row(70100, {kWindowOn, kFocus}, {kFocusHidden}, 70200, 0.5f, Way::Focus, "BuildingUnlockView"));
    t.push_back(Row(70200, {kFocus, Tip(702)}, {kFocusHidden, A(Op::TipHidden)}, 70300, 0.5f, Way::Focus,
                 "BuildingUnlockView"));
    t.push_back(Row(70300, {kFocus, TipNext(703)}, {H("LeaveBuildMode"), kClear}, 70400, 0.5f, Way::Next,
                 "BuildingUnlockView"));
    t.push_back(Row(70400, {H("HomeScreen"), kFocus, Tip(704)}, {H("TakeItem705"), kClear}, 70500, 0.5f, Way::Focus,
                 "BottomNavigationBar"));
    t.push_back(Row(70500, {kFocus, Tip(705)}, {kClear}, 0, -1, Way::Focus, "LotteryView"));
    t.push_back(Row(70600, {A(Op::BlockerOff), TipNext(706)}, {kClear}, 70700, 0.5f, Way::Next, ""));
    t.push_back(Row(70700, {kFocus, Tip(707)}, {kClear}, 70800, 0.5f, Way::Focus, "ShowLotteryResultView"));
    t.push_back(Row(70800, {kFocus, Tip(708)}, {kClear}, 70900, 0.5f, Way::Focus, "TopMsgBar"));
    t.push_back(Row(70900, {kFocus, Tip(709)}, {kClear}, 71000, 0.5f, Way::Focus, "RoleView"));
    t.push_back(Row(71000, {kFocus}, {kClear}, 71100, 0.5f, Way::Focus, "RoleView"));
    // A click on the finger does not end this step. When it does end, 71200 follows in the same
    // call and puts the blocker up first.
    t.push_back(Row(71100, {kFocus, Tip(711)}, {A(Op::CloseAll)}, 71200, -1, Way::Outside, "GiftView"));
    t.push_back(Row(71200, {kBlocker, H("FindPiggyBank")}, {H("PiggyGuide"), kClear}, 71300, 0.5f, Way::Focus, ""));
    t.push_back(Row(71300, {kFocus, Tip(713)}, {kHideAll, kWindowHiddenLater}, 0, -1, Way::Focus, "PlacedRewardView"));

    // Dress-up.
    t.push_back(Row(72100, {H("JumpMain"), kWindowOn, kFocus, Tip(721)}, {kClear}, 72200, 0.5f, Way::Focus, "MainView"));
    t.push_back(Row(72200, {kFocus, Tip(722)}, {kClear}, 72300, 0.5f, Way::Focus, "TaskView"));
    t.push_back(Row(72300, {kFocus}, {kClear}, 72400, 0.5f, Way::Focus, "CommonRewardView"));
    t.push_back(Row(72400, {kFocus, Tip(724)}, {kClear}, 72500, 0.5f, Way::Focus, "MainView"));
    // The tip group is the step without its last two digits: 72500 shows tip 725 and goes on to
    // 72600.
    for (int s = 72500; s <= 72700; s += 100)
        t.push_back(Row(s, {kFocus, Tip(s / 100)}, {kClear}, s + 100, 0.5f, Way::Focus, "DecorateView"));
    t.push_back(Row(72800, {kFocus}, {kClear}, 72900, 0.5f, Way::Focus, "DecorateView"));
    t.push_back(Row(72900, {kFocus}, {kClear}, 0, -1, Way::Focus, "CommonTipsView"));
    t.push_back(Row(73000, {kFocus, Tip(730)}, {kClear, H("LookAtRoom1")}, 73100, 0.5f, Way::Focus, "DecorateView"));
    t.push_back(Row(73100, {kFocus, Tip(731)}, {kHideAll, kWindowHidden}, 0, -1, Way::Focus, "DecorateView"));

    // The end of chapter 1.
    t.push_back(Row(80100, {H("JumpMain"), kWindowOn, kFocus, Tip(801)}, {kClear}, 80200, 0.5f, Way::Focus, "MainView"));
    t.push_back(Row(80200, {kFocus, Tip(802)}, {kClear}, 80300, 0.5f, Way::Focus, "TaskView"));
    t.push_back(Row(80300, {kFocus}, {kClear}, 80400, 0.5f, Way::Focus, "TaskView"));
    t.push_back(Row(80400, {kFocus, Tip(804)}, {kHideAll, kWindowHidden}, 0, -1, Way::Focus, "MainView"));
    return t;
}

// Looks at start actions only, delayed ones included; a hook does not count, whatever it points
// at.
bool Points(const GuideStepRow& r) {
    for (const GuideAct& a : r.start)
        if (a.op == Op::Focus || a.op == Op::Spotlight) return true;
    return false;
}

}  // namespace

const std::vector<GuideStepRow>& GuideStepTable::Rows() {
    static const std::vector<GuideStepRow> rows = Build();
    return rows;
}

// Null for a number without a row, which Show and End both handle. The pointer leads into the list
// kept by Rows, so it stays valid while the program runs.
const GuideStepRow* GuideStepTable::Find(int step) {
    for (const GuideStepRow& r : Rows())
        if (r.step == step) return &r;
    return nullptr;
}

// Each problem text starts with "tutorial step" and the number, which GuideView::CheckTable reads
// back to bar that step. Keep this prefix, or a bad step would still run.
std::vector<std::string> GuideStepTable::Check(const std::vector<GuideStepRow>& rows, const std::vector<std::string>& hooks,
                                               const std::function<bool(const std::string&, int)>& marks) {
    std::vector<std::string> problems;
    std::set<int> steps;
    std::set<std::string> known(hooks.begin(), hooks.end());
    for (const GuideStepRow& r : rows) {
        std::string where = "tutorial step " + std::to_string(r.step);
        if (!IsGuideStep(r.step) || r.step == 0 || r.step == static_cast<int>(GuideStepEnum::End))
            problems.push_back(where + ": not a tutorial step");
        if (!steps.insert(r.step).second) problems.push_back(where + ": listed twice");
        for (const auto* acts : {&r.start, &r.end})
            for (const GuideAct& a : *acts)
                if (a.op == Op::Hook && !known.count(a.hook))
                    problems.push_back(where + ": the hook \"" + a.hook + "\" is not a feature's");
        // An unknown window name is reported alone; only a known window is asked for a marked
        // button, and only if the step points at one.
        ViewType window{};
        if (!r.marker.empty() && !ViewTypeFromName(r.marker, window))
            problems.push_back(where + ": the marker window \"" + r.marker + "\" does not exist");
        else if (!r.marker.empty() && Points(r) && !marks(r.marker, r.step))
            problems.push_back(where + ": no button of " + r.marker + " is marked for it");
        if (Points(r) && r.marker.empty() && r.way != Way::Outside)
            problems.push_back(where + ": a focus without a marker window");
    }
    // A second pass, because a next step may stand further down the list. The problem is booked on
    // the step that names the missing one, so that step is barred.
    for (const GuideStepRow& r : rows)
        if (r.next && !steps.count(r.next))
            problems.push_back("tutorial step " + std::to_string(r.step) + ": its next step " + std::to_string(r.next) +
                               " is not in the table");
    // The reverse direction: each enum value except 0 and End needs a row, even the comic's pages,
    // which have no actions.
    for (int v : kGuideStepValues)
        if (v != 0 && v != static_cast<int>(GuideStepEnum::End) && !steps.count(v))
            problems.push_back("tutorial step " + std::to_string(v) + ": missing from the table");
    return problems;
}
