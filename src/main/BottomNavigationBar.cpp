/*
 * Runs the bottom tab bar. BuildLayout creates the nodes, Bind finds them again by path, and
 * events plus a one-second timer keep locks and dots current. A press passes the checks in
 * OnBtnClick, raises ChangeMainFunc and then marks its tab; a switch made elsewhere arrives
 * through OnBarChange and only marks the tab. Both paths call SetSelect for the look and the
 * cool-down, and set _type themselves. Arrays, node names and pages all share the same tab index.
 */
#include "main/BottomNavigationBar.h"

#include <vector>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/BootFeatures.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "main/MainFuncView.h"
#include "main/MainHooks.h"
#include "main/MainTexts.h"
#include "state/CommonProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/MainFuncChangeEventData.h"
#include "ui/frame/Theme.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UIHooks.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/uiec/UIECAnimator.h"
#include "ui/uiec/UIECRunner.h"
#include "ui/uiec/UIECTransformSteps.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

constexpr float kBarHeight = 150;
// The bar is 150 high with its pivot on the bottom edge, so y = -150 puts its top exactly on the
// parent's lower edge, out of sight.
constexpr float kOutY = -150;
constexpr float kOvershootY = 10;
constexpr int kIdleTimeRow = 16;  // DisorderlyCfg: partner idle seconds that raise the prompt

// The tutorial steps that point at each tab: promote, jobs, home, gacha.
std::vector<int> GuideSteps(int tab) {
    switch (tab) {
        case 0: return {42100, 44100};
        case 1: return {30100, 41500, 43000, 44500};
        case 2: return {30700, 42500, 43600};
        case 3: return {70400};
        default: return {};
    }
}

std::string TabName(int i) {
    return "NBarBtn" + std::to_string(i);
}

// The tab of a page type; 0 for any other value.
int TabOf(int viewType) {
    // A page outside the pager gives a negative slot; turning it into 0 lets callers use the
    // result as an array index.
    int slot = MainFuncView::SlotOf(static_cast<ViewType>(viewType));
    return slot < 0 ? 0 : slot;
}

engine::RectTransform* Rt(engine::Node* n) {
    return n->rectTransform();
}

}  // namespace

void NBarBtnItem::SetSelect(bool isSel) {
    if (Bg) Bg->SetActive(!isSel);
    if (SelBg) SelBg->SetActive(isSel);
    // Only the width changes, the height stays 130. With one tab selected the row is 176 + 4 * 137
    // = 724 wide. The neighbours move only when the row is laid out again, which the bar's
    // SetSelect forces.
    _size.x = isSel ? kSelWidth : kWidth;
    Rt(node())->SetSizeDelta(_size);
    if (Icon) Icon->transform()->SetLocalScale(isSel ? _selScale : _scale);
    if (Title) Title->SetColor(isSel ? engine::Color::White() : engine::Color{0.42f, 0.3f, 0.28f, 1});  // 3:1 on each tab
}

// The paths here must match the node names given in BuildLayout. The lock picture exists on tab 3
// only and the runner on tab 4 only.
void BottomNavigationBar::Bind() {
    MainNode = BindNode("MainNode");
    if (engine::Node* tabs = BindNode("MainNode/Tabs")) RTransform = tabs->rectTransform();
    for (int i = 0; i < kTabCount; ++i) {
        std::string path = "MainNode/Tabs/" + TabName(i);
        BtnList[static_cast<size_t>(i)] = BindComponent<NBarBtnItem>(path);
        if (auto* b = BindComponent<engine::Button>(path)) b->onClick.AddListener([this, i] { OnBtnClick(i); });
    }
    // The order of this list is the tab order, so upgradeRed belongs to tab 0 and memoryRed to tab
    // 4. Moving an entry would put its dot on another tab.
    std::array<UIRedPoint**, kTabCount> dots = {&upgradeRed, &workRed, &houseRed, &lotteryRed, &memoryRed};
    for (int i = 0; i < kTabCount; ++i)
        *dots[static_cast<size_t>(i)] = BindComponent<UIRedPoint>("MainNode/Tabs/" + TabName(i) + "/RedPoint");
    lockImage = BindNode("MainNode/Tabs/" + TabName(3) + "/lockImage");
    for (int i = 0; i < kTabCount; ++i)
        spineHelper[static_cast<size_t>(i)] = BindComponent<UIEC::UIECAnimator>("MainNode/Tabs/" + TabName(i) + "/Icon");
    memoryBtnRunner = BindComponent<UIEC::UIECRunner>("MainNode/Tabs/" + TabName(4));
}

void BottomNavigationBar::Awake() {
    BaseView::Awake();
    instance = this;
    _isOpen = true;
    if (MainNode) Rt(MainNode)->SetAnchoredPosition({0, 0});
    // Copied once: a later change of the pager's AniDuration does not reach the bar.
    _changeCD = MainFuncView::instance ? MainFuncView::instance->AniDuration : kDefaultCD;
    _curCD = 0;
}

void BottomNavigationBar::Start() {
    // Registered under this object as owner, which is how OnDestroy finds and ends it. OnDisable
    // leaves it running.
    ScheduleHelper::Schedule(
        {this, "BottomNavigationBar::RefreshRedPoints"}, [this] { RefreshRedPoints(); }, 1,
        ScheduleHelper::Repeatforever, 0);
}

void BottomNavigationBar::OnEnable() {
    BaseView::OnEnable();
    SetSelect(2);
    ListenerManager::Add(
        GEventType::BNavigationBarChange,
        {{this, "BottomNavigationBar::OnBarChange"},
         [this](const EventArgs& a) {
             if (a.empty()) return;
             // The pointer form of any_cast gives null on a wrong type instead of throwing, so the
             // event may carry a ViewType or a plain int, and anything else is ignored.
             if (auto* t = std::any_cast<ViewType>(&a[0])) OnBarChange(static_cast<int>(*t));
             else if (auto* n = std::any_cast<int>(&a[0])) OnBarChange(*n);
         }},
        this);
    ListenerManager::Add(GEventType::RoomStateChange,
                         {{this, "BottomNavigationBar::RefreshLotteryLock"}, [this](const EventArgs&) {
                              RefreshLotteryLock();
                          }},
                         this);
    ListenerManager::Add(GEventType::ShowRoleRewardView,
                         {{this, "BottomNavigationBar::ShowRoleRewardTipsView"}, [this](const EventArgs&) {
                              ShowRoleRewardTipsView();
                          }},
                         this);
    // Points at the live user data, so the dots follow later changes without a new assignment.
    userData = &PlayerPrefsManager::userData;
    // Events raised while the bar was disabled were not heard, so the lock is worked out afresh
    // here.
    RefreshLotteryLock();
}

void BottomNavigationBar::OnDisable() {
    // OnEnable adds the listeners again; removing them here keeps a second enable from registering
    // them twice.
    ListenerManager::RemoveAll(this);
}

void BottomNavigationBar::OnDestroy() {
    // The listeners, the timer and the slide's completion callback all capture this object, so
    // each has to end before it is gone.
    ListenerManager::RemoveAll(this);
    ScheduleHelper::UnScheduleOwner(this);
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    // Cleared only if it still points here, since another bar's Awake may have taken the place
    // already.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void BottomNavigationBar::Update() {
    // May end slightly below zero, which is why the cool-down is tested with > 0 and not against
    // zero itself.
    if (_curCD > 0) _curCD -= engine::Time::deltaTime();
}

// More than a check: a refusal on tab 3 shows a toast and an accepted press on tab 4 plays its
// effect. Call it once per press, after the other checks have passed.
bool BottomNavigationBar::PressAllowed(int index) {
    if (index == 1) {
        // The jobs tab is refused while a guide view exists, step 30700 has ended and step 40200
        // has not. Before the first step ends, or after the second does, the press goes through.
        bool inTutorial = MainHooks::Ask(MainHooks::instance().guideViewExists) &&
                          UIHooks::GuideIsEnd(kGuideWorkLockFrom) && !UIHooks::GuideIsEnd(kGuideWorkLockTo);
        return !inTutorial;
    }
    if (index == 3 && !MainHooks::Ask(MainHooks::instance().isLotteryUnlock)) {
        // The message was prepared by RefreshLotteryLock the last time it found the tab locked.
        ToastManager::ShowToast(desc, ToastEnum::Tips);
        return false;
    }
    if (index == 4 && memoryBtnRunner) memoryBtnRunner->RunImmediately();
    return true;
}

void BottomNavigationBar::OnBtnClick(int index) {
    if (_curCD > 0 || index == _type) return;
    // The pager ignores a switch while it slides; refusing the press keeps the tab in step with it.
    if (MainFuncView::instance && MainFuncView::instance->IsSliding()) return;
    // Has to come before the index is used on kPages below.
    if (index < 0 || index >= kTabCount) {
        engine::Log::Info(kNotWired);
        return;
    }
    if (!PressAllowed(index)) return;
    ListenerManager::Trigger(GEventType::ChangeMainFunc,
                             {MainFuncChangeEventData(MainFuncView::kPages[static_cast<size_t>(index)], std::nullopt)});
    SetSelect(index);
    _type = index;
}

// Draws the selection and restarts the cool-down, but does not touch _type. An index that matches
// no tab leaves all five unselected.
void BottomNavigationBar::SetSelect(int index) {
    for (int i = 0; i < kTabCount; ++i) {
        if (NBarBtnItem* b = BtnList[static_cast<size_t>(i)]) b->SetSelect(i == index);
    }
    RunChangeCD();
    // The selected tab has just changed width; without a rebuild now, the tabs would keep their
    // old positions until the next layout pass.
    if (RTransform) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RTransform);
}

// Follows a switch that has already been made, so it skips the checks of a press and raises no
// ChangeMainFunc, which would ask for the same switch again. The icon effect starts from here, not
// from OnBtnClick.
void BottomNavigationBar::OnBarChange(int viewType) {
    int tab = TabOf(viewType);
    SetSelect(tab);
    _type = tab;
    PlayTabEffect(tab);
}

// The index is not checked, so callers must pass 0 to 4.
void BottomNavigationBar::PlayTabEffect(int index) {
    if (UIEC::UIECAnimator* a = spineHelper[static_cast<size_t>(index)]) a->OnCustomChannel();
}

void BottomNavigationBar::RefreshLotteryLock() {
    // The first row's limit stands for the whole gacha; an empty table falls back to limit id 0.
    auto rows = CfgManager::GetCfgList<LotteryCfg>();
    int limitId = rows.empty() ? 0 : rows.front()->OpenLimit;
    bool open = CommonProxy::CheckLimit(limitId);
    if (lockImage) lockImage->SetActive(!open);
    // An open tab leaves desc as it was, since PressAllowed reads it only while the tab is locked.
    if (open) return;
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(limitId);
    if (!limit || limit->limitDesc.empty()) return;
    std::string roomName;
    // The first limit value is taken as a room id. If there is none, or no such room, the message
    // is built with an empty name.
    if (!limit->limitValue1.empty()) {
        if (const BuildRoomCfg* room = CfgManager::GetCfg<BuildRoomCfg>(limit->limitValue1[0]))
            roomName = CfgManager::GetLanguage(room->name);
    }
    desc = "房间" + TextFormat::Format(CfgManager::GetLanguage(limit->limitDesc[0]), {roomName});
}

// Works every dot out from scratch and remembers nothing between calls, so a dot goes out by
// itself at the next tick after its cause is gone.
void BottomNavigationBar::RefreshRedPoints() {
    const MainHooks& h = MainHooks::instance();
    const UserData* d = userData ? userData : &PlayerPrefsManager::userData;
    auto show = [](UIRedPoint* dot, bool on) {
        if (dot) dot->ShowOrHide(on, true);
    };
    // An upgrade counts only when it is both running and over; a waiting random event lights the
    // dot by itself.
    show(upgradeRed, (MainHooks::Ask(h.isUpgrading) && MainHooks::Ask(h.isUpgradingOver)) ||
                         !d->upgradeRandomEvent.empty());
    // Both answers are needed, so a locked gacha tab shows no dot.
    show(lotteryRed, MainHooks::Ask(h.isLotteryRed) && MainHooks::Ask(h.isLotteryUnlock));
    show(memoryRed, MainHooks::Ask(h.isMemoryRed));
    // A job lights the dot when it is still marked as working but its TimeLeft has reached 0: 5
    // left shows nothing, 0 or less does.
    show(workRed, !d->workRandomEvent.empty() || (d->workingData.IsWorking && d->workingData.TimeLeft <= 0));
    // travelingData can be null, so it is tested before its fields are read.
    bool tripDone = d->travelingData && d->travelingData->isStart && d->travelingData->useTime <= 0;
    show(houseRed, !d->houseRandomEvent.empty() || tripDone ||
                       MainHooks::Ask(h.allRoleHaveCompleteAchievementTask) ||
                       MainHooks::Ask(h.isOnLineMainBtnRed) || MainHooks::Ask(h.isDecorateRed));
}

// Opens at most one window per event. The idle-reward prompt comes first, and the sign-in window
// is tried only when the prompt does not apply.
void BottomNavigationBar::ShowRoleRewardTipsView() {
    const MainHooks& h = MainHooks::instance();
    const auto& allEnd = BootFeatures::calls.guideIsAllEnd;
    // An unset guideIsAllEnd counts as a finished tutorial, but an unset idle-time hook rules the
    // prompt out. With mixedValue[0] = 600, an idle time of 600 opens the prompt and 599 falls
    // through to the sign-in check.
    if ((!allEnd || allEnd()) && h.roleRewardTotalIdleTime) {
        const DisorderlyCfg* row = CfgManager::GetCfg<DisorderlyCfg>(kIdleTimeRow);
        if (row && !row->mixedValue.empty() &&
            static_cast<long long>(h.roleRewardTotalIdleTime()) >= row->mixedValue[0]) {
            ViewManager::OpenView(ViewType::RoleRewardTipsView);
            return;
        }
    }
    std::vector<bool> limit = CommonProxy::GetCheckLimitResule(kSignLimitId);
    // An empty limit result, a failed first limit or an unset haveSignToday all mean that no
    // window opens. The tutorial is not asked about here.
    if (!limit.empty() && limit[0] && h.haveSignToday && !h.haveSignToday())
        ViewManager::OpenView(ViewType::SignView);
}

// True slides the bar out, false brings it in. Hiding needs _isOpen true and showing needs it
// false, so a repeated request does nothing. A request during a slide is dropped, not queued.
void BottomNavigationBar::OpenOrHide(bool isHide) {
    if (_sequence || _isOpen != isHide) return;
    SlideBody(isHide);
}

void BottomNavigationBar::SlideBody(bool out) {
    if (!MainNode) return;
    engine::RectTransform* rt = Rt(MainNode);
    _sequence = engine::Tweens::NewSequence();
    if (out) {
        // Sliding out first rises to y = 10 in 0.1 s and then drops to -150 in 0.3 s. The way in
        // plays the same heights in reverse and settles at 0, also 0.4 s in all.
        _sequence->Append(engine::NodeTweens::AnchorPosY(rt, kOvershootY, 0.1f));
        _sequence->Append(engine::NodeTweens::AnchorPosY(rt, kOutY, 0.3f));
    } else {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, kOutY});
        _sequence->Append(engine::NodeTweens::AnchorPosY(rt, kOvershootY, 0.3f));
        _sequence->Append(engine::NodeTweens::AnchorPosY(rt, 0, 0.1f));
    }
    // _isOpen changes only when the slide has finished. Clearing _sequence is what lets OpenOrHide
    // accept the next request.
    _sequence->OnComplete([this, out] {
        _sequence = nullptr;
        _isOpen = !out;
    });
}

// Show and Hide switch the whole body on and off at once and leave _isOpen alone, so they work
// apart from the slide state.
void BottomNavigationBar::Show() {
    if (MainNode) MainNode->SetActive(true);
}

void BottomNavigationBar::Hide() {
    if (MainNode) MainNode->SetActive(false);
}

void BottomNavigationBar::BuildLayout(engine::Node& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* view = root.AddComponent<BottomNavigationBar>();
    view->viewLayer = ViewLayer::NavigtionBar;
    view->CanHide = false;
    view->IsWindowOpenAni = false;

    engine::Node* main = engine::Node::CreateUI("MainNode", &root);
    engine::RectTransform* rt = main->rectTransform();
    // Anchored along the parent's bottom edge from left to right, so a size delta of 0 in x means
    // the full width. The bottom pivot is what the slide heights are measured from.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, kBarHeight});
    main->AddComponent<engine::Image>()->SetColor({0.36f, 0.27f, 0.3f, 0.95f});

    engine::Node* tabs = UILayout::Stretch("Tabs", main);
    auto* row = tabs->AddComponent<engine::HorizontalLayoutGroup>();
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    // With expansion off, each tab keeps the width that SetSelect gives it instead of being
    // stretched to fill the row.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    for (int i = 0; i < kTabCount; ++i) {
        // The zero position is only a start value, because the layout group places the tabs.
        engine::Node* tab = UILayout::Rect(TabName(i), tabs, {0, 0}, {NBarBtnItem::kWidth, 130});
        // This image is the tab's touch area. The backgrounds and the icon above it take no
        // raycasts, so it remains the button's target.
        auto* hit = tab->AddComponent<engine::Image>();
        hit->SetColor({0.3f, 0.22f, 0.25f, 1});
        tab->AddComponent<engine::Button>()->SetTargetGraphic(hit);
        GuideBtn::Attach(*tab, GuideSteps(i), true, true);
        auto* item = tab->AddComponent<NBarBtnItem>();
        item->Bg = UILayout::Stretch("Bg", tab);
        item->Bg->AddComponent<engine::Image>()->SetColor({0.88f, 0.82f, 0.76f, 1});
        item->SelBg = UILayout::Stretch("SelBg", tab);
        item->SelBg->AddComponent<engine::Image>()->SetColor({0.85f, 0.42f, 0.2f, 1});
        for (engine::Node* n : {item->Bg, item->SelBg}) {
            // Insets both backgrounds by 3 on each side, which leaves a thin edge of the touch
            // image's darker colour around the tab.
            n->rectTransform()->SetOffsetMin({3, 3});
            n->rectTransform()->SetOffsetMax({-3, -3});
        }
        item->Bg->GetComponent<engine::Image>()->SetRaycastTarget(false);
        item->SelBg->GetComponent<engine::Image>()->SetRaycastTarget(false);
        for (engine::Node* n : {item->Bg, item->SelBg}) Theme::Skin(n->GetComponent<engine::Image>(), Theme::Shape::Card);
        auto* icon = UILayout::Rect("Icon", tab, {0, 16}, {64, 64})->AddComponent<engine::Image>();
        UIHelper::SetImage(icon, std::string(UIHelper::BottomNavigation) + "tab_" + std::to_string(i), false);
        icon->SetRaycastTarget(false);
        item->Icon = icon->node();
        // The selection effect: a short punch of the icon.
        auto punch = std::make_shared<UIEC::PunchScale>();
        punch->scale = {0.15f, 0.15f, 0};
        punch->vibrato = 6;
        punch->duration = 0.3f;
        // Goes on the icon's node because Bind looks for the animator under ".../Icon".
        icon->node()->AddComponent<UIEC::UIECAnimator>()->animations = {punch};
        if (i == 4) {  // the memories tab's press effect: the whole tab swells and settles
            auto press = std::make_shared<UIEC::PunchScale>();
            press->scale = {0.1f, 0.1f, 0};
            press->duration = 0.3f;
            // Goes on the tab itself, where Bind looks for the runner, so the punch moves the
            // background, icon and title together.
            tab->AddComponent<UIEC::UIECRunner>()->animations = {press};
        }
        item->Title = UILayout::Label("Title", tab, {0, -42}, {130, 36},
                                      CfgManager::GetLanguage(MainTexts::kPageTitle[static_cast<size_t>(i)]), 26,
                                      engine::TextAnchor::MiddleCenter, engine::Color::White());
        UILayout::RedDot("RedPoint", tab, {50, 46});
        if (i == 3) {
            auto* lock = UILayout::Rect("lockImage", tab, {0, 16}, {48, 48})->AddComponent<engine::Image>();
            UIHelper::SetImage(lock, std::string(UIHelper::BottomNavigation) + "lock", false);
            lock->SetRaycastTarget(false);
            // Starts hidden; RefreshLotteryLock shows it from OnEnable on if the limit is not met.
            lock->node()->SetActive(false);
        }
    }
}
