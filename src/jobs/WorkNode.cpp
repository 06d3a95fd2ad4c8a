/*
 * Builds one job card, picks its open or locked face, and turns clicks into a started run,
 * collected idle income or a jump to another view. Build comes first and wires the clicks through
 * handles; InitData then stores the job in workNodeData and sets hasData_, which the refresh, hide
 * and per-frame methods wait for. While enabled, the card refills its texts on ReflashWorkView,
 * and LateUpdate reads the idle record from WorkNodeProxy. A start click passes the checks in
 * OnBeginWorking, then a CommonProxy callback, and ends in BeginWork.
 */
#include "jobs/WorkNode.h"

#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "core/util/PathManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkView.h"
#include "jobs/WorkingDataProxy.h"
#include "state/CommonProxy.h"
#include "state/IntConvert.h"
#include "state/StateSink.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

constexpr const char* kReflashOp = "WorkNode::Reflash";
constexpr engine::Color kOutlineOn{197 / 255.f, 101 / 255.f, 12 / 255.f, 1};
constexpr engine::Color kOutlineOff{75 / 255.f, 75 / 255.f, 75 / 255.f, 1};

// Whole values are handled first: 3 gives "3", while the zero stripping below would leave "3." of
// "3.000000". A fraction such as 2.5 becomes "2.500000" and is cut to "2.5".
std::string FloatText(float v) {
    if (v == static_cast<float>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

}  // namespace

std::string WorkNode::RewardString(int pay, int bonus) {
    std::string p = std::to_string(pay);
    if (bonus > 0) return p + "<color=#21AA21>+" + std::to_string(bonus) + "</color>";
    // The minus sign comes from to_string itself, so only the positive branch adds a sign by hand:
    // 100 with -20 shows 100 followed by a red -20.
    if (bonus < 0) return p + "<color=#aa1111>" + std::to_string(bonus) + "</color>";
    return p;
}

std::string WorkNode::HangUpRewardString(const WorkHangUpData& rec) {
    return std::to_string(rec.reward) + " / " + std::to_string(rec.maxReward);
}

std::string WorkNode::HangUpTimeString(const WorkHangUpData& rec) {
    // A negative or NaN time fails the comparison and is shown as zero.
    return TimeHelper::GetFormatTime(IntConvert::Trunc(rec.timing > 0 ? rec.timing : 0));
}

// Draws a fresh card, decides its face once and fills the matching panel. Call it for the cards in
// list order with the same flag, since the flag carries "no locked card seen yet" from one card to
// the next. With jobs open, locked, locked, the second card takes the flag and shows its
// conditions, and the third gets the plain lock panel.
bool WorkNode::InitData(const WorkCfg& workCfg, bool& isFirstUnlock) {
    workNodeData = WorkNodeProxy::MakeCard(workCfg);
    workNodeData.isUnlock = CommonProxy::CheckLimit(workCfg.LockLimit);
    workNodeData.isNextUnlock = !workNodeData.isUnlock && isFirstUnlock;
    if (workNodeData.isNextUnlock) isFirstUnlock = false;
    hasData_ = true;
    bool open = workNodeData.isUnlock || workNodeData.isNextUnlock;
    if (unlockPanel) unlockPanel->SetActive(open);
    if (lockPanel) lockPanel->SetActive(!open);
    SetHeight(open ? kOpenHeight : kLockedHeight);
    if (open) {
        // The bar's full width has to be read before LateUpdate starts scaling it, because every
        // later width is a share of this value. A card from Build has 400 here.
        if (lineImage) lineWidth = lineImage->node()->rectTransform()->sizeDelta().x;
        InitUnlockUi();
        // The idle bar and the conditions occupy the same strip of the open panel, so exactly one
        // of them is shown.
        if (hangUpbar) hangUpbar->SetActive(workNodeData.isUnlock);
        if (unlockInfoBar) unlockInfoBar->SetActive(workNodeData.isNextUnlock);
        if (workNodeData.isNextUnlock) {
            // InitUnlockUi leaves the start button alone on a card that is not unlocked, so it is
            // greyed here.
            SetStartButton(false);
            InitLimitInfo();
        }
    } else {
        InitLockUi();
    }
    MarkGuide();
    return workNodeData.isUnlock;
}

// Half a second after the card is filled, the tutorial's job steps point at the first two jobs.
void WorkNode::MarkGuide() {
    // The step numbers used here are also passed to GuideBtn::Attach in Build; change both places
    // together.
    if (workNodeData.Id == kGuideJob1) {
        for (int step : {30300, 41600, 430100})
            if (MyGuideBtn) MyGuideBtn->DoMarkLater(step, kGuideMarkDelay);
        if (HangUpGuideBtn) HangUpGuideBtn->DoMarkLater(30600, kGuideMarkDelay);
    } else if (workNodeData.Id == kGuideJob2 && MyGuideBtn) {
        MyGuideBtn->DoMarkLater(44600, kGuideMarkDelay);
    }
}

void WorkNode::SetHeight(float h) {
    auto* rt = node()->rectTransform();
    rt->SetSizeDelta({rt->sizeDelta().x, h});
}

// Changes only the look: the grey filter on the image and the colour of the outlines. The button
// still receives clicks, and OnBeginWorking decides whether one has an effect.
void WorkNode::SetStartButton(bool enabled) {
    if (!toWorkBT) return;
    if (auto* img = toWorkBT->node()->GetComponent<engine::Image>()) img->SetGray(!enabled);
    for (auto* o : toWorkBT->node()->GetComponentsInChildren<engine::Outline>(true))
        o->SetEffectColor(enabled ? kOutlineOn : kOutlineOff);
}

void WorkNode::InitUnlockUi() {
    const WorkNodeData& c = workNodeData;
    if (nameText) nameText->SetText(WorkNodeProxy::CardTitle(c));
    // Entry 0 is the mood cost and entry 1 the spirit cost, in the order InitWorkNodeData writes
    // them. A card whose level row was not found has no entries and shows "0" for both.
    auto cost = [&](size_t i) {
        return i < c.ConsumeNode.size() ? WorkNodeProxy::GetConsumeString(c.ConsumeNode[i].itemId,
                                                                           c.ConsumeNode[i].consumeNumber)
                                        : std::string("0");
    };
    if (consumeText1) consumeText1->SetText(cost(0));
    if (consumeText2) consumeText2->SetText(cost(1));
    const WorkHangUpData* rec = WorkNodeProxy::GetHangUpData(c.Id);
    // Collecting is greyed when the job has no idle record or nothing has accrued. As this is set
    // here and not in LateUpdate, the button's look changes with a refresh and not with each
    // frame.
    if (workHangUpBtImage) workHangUpBtImage->SetGray(!rec || rec->reward == 0);
    if (useTimeText) useTimeText->SetText(FloatText(c.UseTime) + "s");
    int pay = WorkingDataProxy::GetMoneyReward(c.RewardList);
    // The bonus is worked out from the base pay and shown beside it, not added in: a pay of 100
    // with a bonus of 15 reads 100+15.
    if (rewardText) rewardText->SetText(RewardString(pay, WorkingDataProxy::BonusOf(static_cast<float>(pay))));
    // Passing false asks the question silently, since a refresh must not open the jump view. A
    // first-locked card is skipped so that it keeps the grey button InitData gave it.
    if (c.isUnlock) SetStartButton(WorkNodeProxy::CheckEnoughConsume(c.ConsumeNode, false));
    if (workIcon && !c.WorkIcon.empty())
        ImageExtensions::SetImage(workIcon, std::string(PathManager::WorkNodeIconPath) + c.WorkIcon, false);
}

void WorkNode::InitLockUi() {
    if (unlockName) unlockName->SetText(workNodeData.WorkName);
}

// Fills up to two condition rows from the job's limit. The limit is evaluated anew at each call,
// so ticks follow the player's progress even though the card's face stays as it was.
void WorkNode::InitLimitInfo() {
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(workNodeData.LockLimit);
    std::vector<std::string> texts = limit ? WorkNodeProxy::GetUnlockStringList(*limit) : std::vector<std::string>{};
    std::vector<bool> passed = CommonProxy::GetCheckLimitResule(workNodeData.LockLimit);
    auto show = [&](size_t i, engine::Text* text, engine::Node* go, engine::Node* tick) {
        // A condition without a result counts as not passed, which leaves its go-to button
        // visible.
        bool ok = i < passed.size() && passed[i];
        if (go) go->SetActive(!ok);
        if (tick) tick->SetActive(ok);
        if (text) text->SetText((ok ? "<color=#4EA114>" : "<color=#464646>") + texts[i] + "</color>");
    };
    // The helper reads texts[i] unchecked, so each call is guarded by the list's size. A missing
    // limit row gives an empty list and hides the second row.
    if (!texts.empty()) show(0, limit1Text, limit1GoToImage, limit1CompleteImage);
    if (limit2Go) limit2Go->SetActive(texts.size() >= 2);
    if (texts.size() >= 2) show(1, limit2Text, limit2GoToImage, limit2CompleteImage);
}

// Switches the face's panel and not the card's own node, so the card keeps its height in the list
// and stays subscribed to refreshes.
void WorkNode::SetHide(bool isHide) {
    if (!hasData_) return;
    switch (WorkNodeProxy::FaceOf(workNodeData)) {
        case WorkNodeProxy::CardFace::Unlocked:
            if (unlockPanel) unlockPanel->SetActive(!isHide);
            break;
        case WorkNodeProxy::CardFace::FirstLocked:
            // The first locked card is not hidden in either direction; the call is used to bring
            // its conditions up to date.
            InitLimitInfo();
            break;
        case WorkNodeProxy::CardFace::Locked:
            if (lockPanel) lockPanel->SetActive(!isHide);
            break;
    }
}

// Refills texts without touching the panels, the height or the unlock flags. A job whose limit has
// just passed gets its open texts here, but its panel appears when the card goes through InitData
// again.
void WorkNode::Reflash() {
    if (!hasData_) return;
    if (CommonProxy::CheckLimit(workNodeData.LockLimit) || workNodeData.isNextUnlock) {
        InitUnlockUi();
    } else {
        InitLockUi();
    }
}

void WorkNode::OnEnable() {
    // Catches up on events missed while the card was disabled. Before InitData this does nothing.
    Reflash();
    // The callback holds a plain pointer to the card, so it must be removed before the card is
    // gone. The last argument is the key that OnDisable removes it by.
    ListenerManager::Add(GEventType::ReflashWorkView, {{this, kReflashOp}, [this](const EventArgs&) { Reflash(); }},
                         this);
}

void WorkNode::OnDisable() {
    ListenerManager::Remove(GEventType::ReflashWorkView, this);
}

// A card dropped by a rebuild while its page was being shown again can be enabled on its way out.
void WorkNode::OnDestroy() {
    OnDisable();
}

void WorkNode::LateUpdate() {
    if (!hasData_) return;
    // The record is looked up each frame and not kept, because the list behind it is a vector and
    // a pointer into it would dangle once the list grows.
    const WorkHangUpData* rec = WorkNodeProxy::GetHangUpData(workNodeData.Id);
    if (!rec) return;
    if (hangupRewardText) hangupRewardText->SetText(HangUpRewardString(*rec));
    if (hangupTimeText) hangupTimeText->SetText(HangUpTimeString(*rec));
    if (lineImage) {
        auto* rt = lineImage->node()->rectTransform();
        // A reward of 30 out of 120 gives a fill of 0.25, so a bar 400 wide is drawn 100 wide.
        rt->SetSizeDelta({WorkNodeProxy::HangUpFill(workNodeData.Id) * lineWidth, rt->sizeDelta().y});
    }
}

void WorkNode::OnBeginWorking() {
    // The grey button is still clickable, so the unlock state and a run already under way are
    // checked here. Costs come next, this time with true, so that a shortage opens the jump view.
    if (!hasData_ || !workNodeData.isUnlock || WorkingDataProxy::isWorking()) return;
    if (!WorkNodeProxy::CheckEnoughConsume(workNodeData.ConsumeNode, true)) return;
    // The callback may run after the page has rebuilt its cards. The handle then yields null and
    // the start is dropped, where a captured this would point to a destroyed card.
    engine::Handle<WorkNode> self(this);
    CommonProxy::CheckPopMoonWin(
        [self] {
            if (WorkNode* n = self.get()) n->BeginWork();
        },
        "打工");
}

void WorkNode::BeginWork() {
    if (WorkingDataProxy::isWorking()) return;  // the warning's go-on came after another start
    if (WorkView::instance) WorkView::instance->JumpToIndex(workNodeData.Id, true);
    StateSink::instance().PlaySound("GoTravel");
    // The working view opens only when the start was accepted; a refusal leaves the player on the
    // work page.
    if (!WorkingDataProxy::StartWorking(workNodeData)) return;
    ViewManager::OpenView(ViewType::WorkingView, {});
}

void WorkNode::GetHangUpReward() {
    if (hasData_) WorkNodeProxy::GetHangUpReward(workNodeData.Id);
    // Refilling the card greys the collect button again, now that the record is empty.
    InitUnlockUi();
}

void WorkNode::JumpToView(int index) {
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(workNodeData.LockLimit);
    // Rejects a missing limit and an index beyond its conditions, so a stray click neither jumps
    // nor reports.
    if (!limit || index < 0 || static_cast<size_t>(index) >= limit->limitType.size()) return;
    if (index == 0) {
        ViewManager::JumpToView(limit->linkType1, limit->linkValue1);
    } else {
        ViewManager::JumpToView(limit->linkType2, limit->linkValue2);
    }
    StateSink::instance().Report(AnalyticsEvents::JobLinkClick(workNodeData.WorkName));
}

// Creates the node tree under the parent and stores pointers to the parts that change later; fixed
// labels are not kept. The texts stay empty until InitData runs.
WorkNode* WorkNode::Build(engine::Node* parent) {
    using UILayout::Label;
    engine::Node* root = UILayout::Rect("WorkBar", parent, {0, 0}, {kWidth, kOpenHeight});
    auto* n = root->AddComponent<WorkNode>();
    engine::Node* open = UILayout::Panel("UnlockPanel", root, {0, 0}, {kWidth, kOpenHeight - 10}, UILayout::kPanel)->node();
    open->rectTransform()->StretchToParent();
    n->unlockPanel = open;
    n->workIcon = UILayout::Panel("workIcon", open, {-260, 40}, {120, 120}, UILayout::kIcon);
    n->nameText = Label("nameText", open, {20, 105}, {420, 44}, "", 28, engine::TextAnchor::MiddleLeft);
    Label("MoodLabel", open, {-110, 55}, {90, 36}, "心情", 22);
    n->consumeText1 = Label("consumeText1", open, {-40, 55}, {70, 36}, "", 24);
    Label("SpiritLabel", open, {40, 55}, {90, 36}, "体力", 22);
    n->consumeText2 = Label("consumeText2", open, {110, 55}, {70, 36}, "", 24);
    Label("TimeLabel", open, {-110, 10}, {90, 36}, "耗时", 22);
    n->useTimeText = Label("useTimeText", open, {-10, 10}, {120, 36}, "", 24, engine::TextAnchor::MiddleLeft);
    Label("RewardLabel", open, {-110, -35}, {90, 36}, "收益", 22);
    n->rewardText = Label("rewardText", open, {20, -35}, {200, 36}, "", 24, engine::TextAnchor::MiddleLeft);
    n->toWorkBT = UILayout::MakeButton("toWorkBT", open, {240, -20}, {160, 80}, UILayout::kConfirm, "打工");
    // This outline is what SetStartButton recolours along with the image.
    n->toWorkBT->node()->Find("Text")->AddComponent<engine::Outline>()->SetEffectColor(kOutlineOn);
    // The click handlers share this handle and test it on every click, so a click that outlives
    // the card does nothing.
    engine::Handle<WorkNode> self(n);
    n->toWorkBT->onClick.AddListener([self] {
        if (WorkNode* w = self.get()) w->OnBeginWorking();
    });
    n->MyGuideBtn = GuideBtn::Attach(*n->toWorkBT->node(), {30300, 41600, 430100, 44600}, false);

    n->hangUpbar = UILayout::Rect("hangUpbar", open, {0, -100}, {640, 60});
    engine::Node* track = UILayout::Panel("LineBg", n->hangUpbar, {-80, 0}, {400, 26}, {0.3f, 0.25f, 0.25f, 1})->node();
    n->lineImage = UILayout::Panel("lineImage", track, {0, 0}, {400, 26}, UILayout::kConfirm);
    auto* line = n->lineImage->node()->rectTransform();
    // Anchors and pivot sit at the left middle of the track, so a change of width moves only the
    // right end. With a centred pivot the bar would grow both ways.
    line->SetAnchorMin({0, 0.5f});
    line->SetAnchorMax({0, 0.5f});
    line->SetPivot({0, 0.5f});
    line->SetAnchoredPosition({0, 0});
    n->hangupRewardText = Label("hangupRewardText", track, {0, 0}, {400, 26}, "", 20, engine::TextAnchor::MiddleCenter,
                                {1, 1, 1, 1});
    n->hangupTimeText = Label("hangupTimeText", n->hangUpbar, {-80, -26}, {400, 24}, "", 18);
    engine::Button* collect = UILayout::MakeButton("workHangUpBt", n->hangUpbar, {240, 0}, {140, 56}, UILayout::kTitleBar, "领取");
    n->workHangUpBtImage = collect->node()->GetComponent<engine::Image>();
    collect->onClick.AddListener([self] {
        if (WorkNode* w = self.get()) w->GetHangUpReward();
    });
    n->HangUpGuideBtn = GuideBtn::Attach(*collect->node(), {30600}, false);

    n->unlockInfoBar = UILayout::Rect("unlockInfoBar", open, {-60, -100}, {520, 70});
    // Builds one condition row and hands its text, go-to button and tick back through the
    // references. Button and tick share a position because InitLimitInfo shows one or the other.
    // The index is copied into the click handler and picks the link in JumpToView.
    auto condition = [&](const std::string& name, float y, int index, engine::Text*& text, engine::Node*& go,
                         engine::Node*& tick) {
        engine::Node* row = UILayout::Rect(name, n->unlockInfoBar, {0, y}, {520, 34});
        text = Label(name + "Text", row, {-40, 0}, {420, 34}, "", 20, engine::TextAnchor::MiddleLeft);
        engine::Button* b = UILayout::MakeButton(name + "GoToImage", row, {220, 0}, {110, 40}, UILayout::kVideo, "前往");
        b->onClick.AddListener([self, index] {
            if (WorkNode* w = self.get()) w->JumpToView(index);
        });
        go = b->node();
        tick = UILayout::Panel(name + "CompleteImage", row, {220, 0}, {32, 32}, UILayout::kConfirm)->node();
        return row;
    };
    condition("limit1", 18, 0, n->limit1Text, n->limit1GoToImage, n->limit1CompleteImage);
    // Only the second row's node is kept, since a limit with a single condition hides it.
    n->limit2Go = condition("limit2", -18, 1, n->limit2Text, n->limit2GoToImage, n->limit2CompleteImage);

    engine::Node* locked = UILayout::Panel("LockPanel", root, {0, 0}, {kWidth, kLockedHeight - 10}, {0.8f, 0.78f, 0.74f, 1})->node();
    locked->rectTransform()->StretchToParent();
    n->lockPanel = locked;
    Label("unlockTargetText", locked, {0, 25}, {600, 40}, kLockedText, 26);
    n->unlockName = Label("unlockName", locked, {0, -25}, {600, 40}, "", 28);
    // A new card starts on its open face; InitData switches the panels as needed.
    locked->SetActive(false);
    return n;
}
