/*
 * Runs the tutorial one step at a time from the step table. Show carries out a row's start actions
 * and makes the step current; a click, a dialogue or a feature then leads to End, which records
 * the step as finished, runs the end actions and shows the next step at once or by timer. Buttons
 * register through MarkGuideBtn, before or after their step starts, and the focus looks them up
 * there. On waking, the window checks the table and bars steps with problems; once the game has
 * loaded, it picks the sequence to resume or start.
 */
#include "progress/GuideView.h"

#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/RoomUpgradeViewHooks.h"
#include "progress/EventTalkProxy.h"
#include "progress/FocusCtl.h"
#include "progress/GuideConfig.h"
#include "progress/GuideProxy.h"
#include "progress/TaskProxy.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

constexpr float kBlockerAgain = 0.1f;  // the focus hides the blocker at once and again this much later
constexpr float kPulse[][2] = {{1.1f, 0.2f}, {0.9f, 0.1f}, {1.0f, 0.1f}};  // the tip's scale pulse

// A number the switch does not list is used as the dialogue id itself.
int TalkIdOf(const GuideConfig& c, int talk) {
    switch (talk) {
        case 202: return c.GuideTalkId_202;
        case 401: return c.GuideTalkId_401;
        case 407: return c.GuideTalkId_407;
        case 501: return c.GuideTalkId_501;
        case 601: return c.GuideTalkId_601;
        default: return talk;
    }
}

}  // namespace

// These paths repeat the node names used in BuildLayout, so a rename has to be made in both.
void GuideView::Bind() {
    MyFocusCtl = BindComponent<FocusCtl>("Focus");
    TransparentBG = BindNode("TransparentBG");
    BlackBg = BindNode("BlackBg");
    TipsNode = BindNode("TipsNode");
    TipsText = BindComponent<engine::Text>("TipsNode/TipsText");
    NextBtnObj = BindNode("TipsNode/NextBtnObj");
    if (auto* b = NextBtnObj ? NextBtnObj->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([this] { OnNextBtnClick(); });
}

void GuideView::Awake() {
    BaseView::Awake();
    instance = this;
    GConfig = &GuideConfig::instance;
    _showTalk = false;
    if (MyFocusCtl) {
        MyFocusCtl->BindTargetClickCB([this] { OnFocusClick(); });
        MyFocusCtl->Hide();
    }
    SetBlocker(false);
    if (BlackBg) BlackBg->SetActive(false);
    HideTips();
    ListenerManager::Add(GEventType::GameInitLoadingOk, {{this, "GuideView::OnGameLoaded"}, [this](const EventArgs&) { OnGameLoaded(); }});
    CheckTable();
}

// Listeners and timers capture this, so they have to go before the window does. instance is
// cleared only while it still points here, so a window that woke later keeps its place.
void GuideView::OnDestroy() {
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

std::vector<std::string> GuideView::CheckShippedTable() {
    std::vector<std::string> hooks;
    for (const auto& [name, hook] : Hooks()) hooks.push_back(name);
    const auto& layouts = ViewLayouts::All();
    // A marker window without a layout in this build counts as marked, so its steps are not
    // barred; for the others, the step's button must have a declared owner.
    return GuideStepTable::Check(GuideStepTable::Rows(), hooks, [&](const std::string& window, int step) {
        ViewType type{};
        if (!ViewTypeFromName(window, type) || !layouts.count(type)) return true;  // not in this build
        return !GuideBtn::DeclaredOwner(step).empty();
    });
}

void GuideView::CheckTable() {
    _problems = CheckShippedTable();
    _badSteps.clear();
    for (const std::string& p : _problems) {
        engine::Log::Error("GuideView: " + p);
        int step = 0;
        if (std::sscanf(p.c_str(), "tutorial step %d", &step) == 1) _badSteps.insert(step);
    }
}

// ---- the machine ----

void GuideView::Show(int step) {
    // A refused step becomes current but runs no action and is not recorded as finished. Blocker,
    // focus and tip are taken away so that they do not hold up the player.
    const GuideStepRow* row = GuideStepTable::Find(step);
    if (!row || _badSteps.count(step)) {  // the sequence stops here; a restart resumes it
        engine::Log::Error("GuideView: step " + std::to_string(step) + " does not run: " +
                           (row ? "its table row is bad" : "it is not in the table"));
        _curStep = step;
        SetBlocker(false);
        HideFocus();
        HideTips();
        return;
    }
    // Detects a nested Show. If this call makes _shows 8 and a start action skips to a step shown
    // at once, the inner call makes it 9; the outer one then sees 8 against 9 and leaves the inner
    // step current.
    int serial = ++_shows;
    for (const GuideAct& act : row->start) Run(act, step);
    if (serial == _shows) {  // unless a start action skipped on to another step
        _curStep = step;
        _curEnded = false;
    }
}

// Progress is recorded before the end actions and the next step, and also for a step without a
// row. _curEnded is set only if the ending step is the current one; MarkGuideBtn reads it while
// the next step waits on its timer.
void GuideView::End(int step) {
    if (step == _curStep) _curEnded = true;
    GuideProxy::StepEnd(step);
    const GuideStepRow* row = GuideStepTable::Find(step);
    if (!row) return;
    for (const GuideAct& act : row->end) Run(act, step);
    if (!row->next) return;
    if (row->nextNeedsTarget && step == 40300 && !Part403()) return;
    int next = row->next;
    if (row->nextDelay < 0) {
        Show(next);
    } else {
        ScheduleHelper::ScheduleOnce({this, "GuideView::Next"}, [this, next] { Show(next); }, row->nextDelay);
    }
}

void GuideView::Skip(int step, const std::string& why) {
    engine::Log::Error("GuideView: step " + std::to_string(step) + " is skipped: " + why);
    SetBlocker(false);
    HideFocus();
    HideTips();
    if (!GuideProxy::IsEnd(step)) End(step);
}

void GuideView::Run(const GuideAct& act, int step) {
    // -2 is tested apart because it is negative yet means a delay: -1 runs now, 0.5 waits half a
    // second and -2 waits GConfig->WaitTime. The timer keeps copies of the action and its step,
    // which may no longer be current by then.
    if (act.after < 0 && act.after != GuideStepTable::kAfterWaitTime) {
        Do(act, step);
        return;
    }
    float delay = act.after == GuideStepTable::kAfterWaitTime ? GConfig->WaitTime : act.after;
    ScheduleHelper::ScheduleOnce({this, "GuideView::After"}, [this, act, step] { Do(act, step); }, delay);
}

void GuideView::Do(const GuideAct& act, int step) {
    switch (act.op) {
        case GuideOp::WindowOn: node()->SetActive(true); break;
        case GuideOp::WindowHidden: node()->SetActive(false); break;
        case GuideOp::BlockerOn: SetBlocker(true); break;
        case GuideOp::BlockerOff: SetBlocker(false); break;
        case GuideOp::Tip: ShowTips(GConfig->Tips(act.arg), GConfig->TipsY(act.arg), act.wait); break;
        case GuideOp::TipHidden: HideTips(); break;
        case GuideOp::Focus: ShowFocus(step); break;
        case GuideOp::FocusHidden: HideFocus(); break;
        case GuideOp::Spotlight: ShowScaleFocus(step); break;
        case GuideOp::Talk: ShowTalk(TalkIdOf(*GConfig, act.arg)); break;
        case GuideOp::CameraOff: RoomUpgradeViewHooks::CameraEnabled(false); break;
        case GuideOp::CameraOn: RoomUpgradeViewHooks::CameraEnabled(true); break;
        case GuideOp::CloseAll: ViewManager::CloseAllWindows(); break;
        case GuideOp::Clear:
            HideFocus();
            HideTips();
            SetBlocker(true);
            break;
        case GuideOp::HideAll:
            HideFocus();
            HideTips();
            SetBlocker(false);
            break;
        case GuideOp::Hook: {
            auto hooks = Hooks();
            auto it = hooks.find(act.hook);
            if (it != hooks.end()) it->second(*this, act, step);
            break;
        }
    }
}

// A tip alone does not count: with focus, blockers and dialogue gone, this is false even while the
// tip box is up.
bool GuideView::IsGuiding() const {
    if (!node()->activeInHierarchy()) return false;
    auto on = [](const engine::Node* n) { return n && n->activeSelf(); };
    return _showTalk || on(TransparentBG) || on(BlackBg) || (MyFocusCtl && MyFocusCtl->IsShown());
}

void GuideView::MarkGuideBtn(int step, engine::Transform& button) {
    // Buttons of later steps are kept too: ShowFocus looks here when a step starts, while one that
    // registers after that is focused by the test below.
    _btnDic[step] = &button;
    // A step that has ended but is still current (its next step waits on a timer) shows no focus
    // again; a step finished in an earlier run and shown again by the resume does.
    if (step == _curStep && !_curEnded && MyFocusCtl) MyFocusCtl->SetTarget(&button, true);
}

// Steps that wait for the dialogue to close ignore a typed line. With dialogue 202, three calls
// lead from 20200 to 20500, where only the close goes on.
void GuideView::TalkNextCB() {
    const GuideStepRow* row = GuideStepTable::Find(_curStep);
    if (row && row->way == GuideEndWay::Talk) End(_curStep);
}

void GuideView::OnNextBtnClick() {
    End(_curStep);
}

void GuideView::OnFocusClick() {
    const GuideStepRow* row = GuideStepTable::Find(_curStep);
    if (row && row->way == GuideEndWay::Reward) return;  // the reward popup ends these
    if (_curStep == 71100) {  // the gift window ends it after a gift
        HideFocus();
        HideTips();
        SetBlocker(true);
        return;
    }
    End(_curStep);
}

// The first match wins, so at most one sequence is shown. GuideStepEnum::End from the first two
// calls means that list has nothing to resume.
void GuideView::OnGameLoaded() {
    int step = GuideProxy::GetNoviciateCurStep();
    int chapter = GuideProxy::GetChapterResumeStep();
    if (step != static_cast<int>(GuideStepEnum::End)) {
        Show(step);
    } else if (chapter != static_cast<int>(GuideStepEnum::End)) {
        Show(chapter);
    } else if (TaskProxy::CheckGuide501Start()) {
        Show(50100);
    } else if (TaskProxy::CheckGuide601Start()) {
        Show(60100);
    } else if (TaskProxy::CheckGuide721Start()) {
        Show(72100);  // its start after a claim may have been cut by a quit
    }
}

// ---- the shared actions ----

void GuideView::ShowTips(const std::string& text, int height, float nextWait) {
    if (!TipsNode) return;
    TipsNode->SetActive(true);
    if (TipsText) TipsText->SetText(text);
    if (auto* rt = TipsNode->GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition({rt->anchoredPosition().x, static_cast<float>(height)});
    auto seq = engine::Tweens::NewSequence();
    for (const auto& [to, seconds] : kPulse) seq->Append(engine::NodeTweens::ScaleX(TipsNode->transform(), to, seconds));
    if (!NextBtnObj) return;
    // A wait of -1 leaves the button hidden, 0 shows it now, and 3 hides it here and shows it 3 s
    // later.
    NextBtnObj->SetActive(nextWait == 0);
    if (nextWait > 0) {
        ScheduleHelper::ScheduleOnce({this, "GuideView::NextBtn"}, [this] { NextBtnObj->SetActive(true); }, nextWait);
    }
}

// Because of the second hide, a blocker put up within 0.1 s after the focus is taken down again. A
// button not registered yet is no error: MarkGuideBtn sets the target when it arrives.
void GuideView::ShowFocus(int step) {
    SetBlocker(false);
    ScheduleHelper::ScheduleOnce({this, "GuideView::Blocker"}, [this] { SetBlocker(false); }, kBlockerAgain);
    auto it = _btnDic.find(step);
    if (it != _btnDic.end() && it->second.get() && MyFocusCtl) MyFocusCtl->SetTarget(it->second.get(), true);
}

void GuideView::ShowFocus(engine::Transform* sceneObject) {
    SetBlocker(false);
    if (MyFocusCtl) MyFocusCtl->SetTarget(sceneObject, true);
}

void GuideView::ShowScaleFocus(int step) {
    // The button is looked up when the timer fires, so one registered during the 0.1 s is still
    // found.
    ScheduleHelper::ScheduleOnce(
        {this, "GuideView::Spotlight"},
        [this, step] {
            SetBlocker(false);
            auto it = _btnDic.find(step);
            if (it != _btnDic.end() && it->second.get() && MyFocusCtl)
                MyFocusCtl->SetZheZhaoTarget(it->second.get(), true);
        },
        kBlockerAgain);
}

void GuideView::ShowTalk(int talkId) {
    SetBlocker(false);
    _showTalk = true;
    EventTalkProxy::OpenTalkView(
        talkId,
        [this](bool) {
            // Cleared before End, which may open another dialogue and set the flag again. The step
            // ended is the one current at the close, such as 20500 for the dialogue opened by
            // 20200.
            _showTalk = false;
            End(_curStep);
        },
        nullptr);
}

void GuideView::SetBlocker(bool on) {
    if (TransparentBG) TransparentBG->SetActive(on);
}

void GuideView::HideFocus() {
    if (MyFocusCtl) MyFocusCtl->Hide();
}

void GuideView::HideTips() {
    if (TipsNode) TipsNode->SetActive(false);
}

// ---- layout ----

void GuideView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<GuideView>();
    view->viewLayer = ViewLayer::Guide;
    view->CanHide = false;
    view->IsWindowOpenAni = false;
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    // Both blockers catch every tap under them; the dark one is shown by no step.
    UILayout::Stretch("BlackBg", &root)->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    UILayout::Stretch("TransparentBG", &root)->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    FocusCtl::BuildLayout(root);
    // The tip box takes no taps (only its next button does), so a tip left waiting for its button
    // never hides what lies under it.
    engine::Image* tips = UILayout::Panel("TipsNode", &root, {0, 300}, {600, 160}, UILayout::kTitleBar);
    tips->SetRaycastTarget(false);
    UILayout::Label("TipsText", tips->node(), {0, 10}, {560, 110}, "", 28);
    UILayout::MakeButton("NextBtnObj", tips->node(), {220, -55}, {140, 50}, UILayout::kConfirm, "下一步");
}
