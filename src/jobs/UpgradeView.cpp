/*
 * Shows the state that UpgradeProxy holds and sends presses back to it; the page keeps display
 * state of its own but no countdown. BuildLayout creates the node tree, and Bind finds those nodes
 * again by path, so names in the two must match. OnOpen and the start event lead to ShowUpdating,
 * Update then reads the remaining time from the proxy frame by frame, and at 0 ShowEndView hands
 * over to RefreshEndUI. The flag isStartBenefit ties these together: it is set while the running
 * panel is live and gates the ring, the end check and the pulse animation.
 */
#include "jobs/UpgradeView.h"

#include <string>

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/SecretaryProxy.h"
#include "jobs/UpgradeItem.h"
#include "jobs/UpgradeProxy.h"
#include "state/AttType.h"
#include "state/RoleProxy.h"
#include "state/StateSink.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/UIRedPoint.h"

namespace {
constexpr int kPageTitle = 8300001;     // the pager's name of this page
constexpr int kRandomEventUpgrade = 0;  // RandomEvent.UPGRADE
}  // namespace

void UpgradeView::Bind() {
    attText = BindComponent<engine::Text>("AttText");
    speedText = BindComponent<engine::Text>("SpeedText");
    bg = BindNode("Bg");
    content = BindNode("Content");
    upgradingObj = BindNode("Upgrading");
    timeText = BindComponent<engine::Text>("Upgrading/TimeText");
    speedUpProgress = BindComponent<engine::Image>("Upgrading/Ring");
    spines = BindNode("Upgrading/Spines");
    spineRocket = BindComponent<SpineHelper>("Upgrading/Rocket");
    endObj = BindNode("EndObj");
    giveUpObj = BindNode("GiveUpObj");
    speedTipsObj = BindNode("SpeedTipsObj");
    reduceTipsObj = BindNode("ReduceTips");
    reduceText = BindComponent<engine::Text>("ReduceTips/PerText");
    heartImage = BindComponent<engine::Image>("ReduceTips/Heart");
    tipsText = BindComponent<engine::Text>("ReduceTips/TipsText");
    tipsImage = BindNode("TipsImage");
    autoSpeedUpGO = BindNode("Upgrading/AutoSpeedUp");
    randomEventredPoint = BindComponent<UIRedPoint>("RedPoint");
    randomEventredPoint2 = BindComponent<UIRedPoint>("EventBtn/RedPoint");
    // Wires a button path to a member function. The null test lets a layout without that button
    // still bind the rest.
    auto click = [this](const std::string& path, void (UpgradeView::*fn)()) {
        if (auto* b = BindComponent<engine::Button>(path))
            b->onClick.AddListener([this, fn] { (this->*fn)(); });
    };
    click("Upgrading/SpeedUpBtn", &UpgradeView::OnBtnSpeedUpClick);
    click("Upgrading/GiveUpBtn", &UpgradeView::OnBtnGiveUpClick);
    click("GiveUpObj/SureBtn", &UpgradeView::OnBtnSureGiveUpClick);
    click("GiveUpObj/GoOnBtn", &UpgradeView::OnBtnGoOnClick);
    click("SpeedTipsObj/VideoBtn", &UpgradeView::OnGetSpeedClick);
    click("SpeedTipsObj/CloseBtn", &UpgradeView::OnSpeedCloseClick);
    click("SpeedAddBtn", &UpgradeView::OnSpeedAddClick);
    click("EventBtn", &UpgradeView::OnEvent);
    click("TipsBtn", &UpgradeView::OnTipsClick);
    click("EndObj/TakeBtn", &UpgradeView::OnTakeClick);
}

void UpgradeView::OnEnable() {
    BaseView::OnEnable();
    // Subscribes a handler under this page as owner, which is what lets OnDisable drop the whole
    // set with one RemoveAll. The event arguments are discarded, so handlers read what they need
    // from the proxies; ShowUpdating, for example, gets the course through GetUpgradingId.
    auto hear = [this](GEventType e, const char* op, void (UpgradeView::*fn)()) {
        ListenerManager::Add(e, {{this, op}, [this, fn](const EventArgs&) { (this->*fn)(); }}, this);
    };
    hear(GEventType::ShowUpdatingView, "UpgradeView::ShowUpdating", &UpgradeView::ShowUpdating);
    hear(GEventType::ShowUpgradeEndView, "UpgradeView::ShowEndView", &UpgradeView::ShowEndView);
    hear(GEventType::RefleshRandomEventList, "UpgradeView::InitRandomEventRedPoint",
         &UpgradeView::InitRandomEventRedPoint);
    hear(GEventType::RoleAttChange, "UpgradeView::RefreshHeartTips", &UpgradeView::RefreshHeartTips);
    hear(GEventType::SecretaryUpgradeSpeedUp, "UpgradeView::OnPulse", &UpgradeView::OnPulse);
    // Nothing is heard while the page is disabled, so the red points and the bonus hint are
    // brought up to date here instead of waiting for the next event.
    InitRandomEventRedPoint();
    if (bg) {
        // Moves the top edge of the background alone: the x offset is written back unchanged,
        // while y becomes -200 on a long screen and -155 otherwise.
        if (auto* rt = bg->rectTransform())
            rt->SetOffsetMax({rt->offsetMax().x, Platform::isLongScreen() ? -200.0f : -155.0f});
    }
    RefreshHeartTips();
    // Tested at enable and not again in this class, so an unlock that happens while the page is
    // showing appears at the next enable.
    if (autoSpeedUpGO)
        autoSpeedUpGO->SetActive(
            SecretaryProxy::CheckUnlockAndTakeEffect(SecretaryType::AutomaticBoostAcceleration));
}

void UpgradeView::OnDisable() {
    ListenerManager::RemoveAll(this);
}

// The cards are created at the first opening that finds courses and kept after that; later
// openings just refill them through SetUI. Card i belongs to course i of GetAllData, and the loop
// stops at the shorter of the two lists.
void UpgradeView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    const auto& courses = UpgradeProxy::GetAllData();
    if (createItemList.empty() && content)
        for (size_t i = 0; i < courses.size(); ++i)
            createItemList.push_back(UpgradeItem::Create(content, static_cast<int>(i)));
    for (size_t i = 0; i < createItemList.size() && i < courses.size(); ++i)
        createItemList[i]->SetUI(*courses[i], static_cast<int>(i));
    JudgeShowUpgradingView();
    RefreshAttText();
}

// Called on opening and, through RefreshHeartTips, on each attribute change heard, so Update does
// not have to poll this text.
void UpgradeView::RefreshAttText() {
    if (attText) attText->SetText(std::to_string(RoleProxy::GetAtt(AttType::AttWork)));
}

// Picks the panel for three cases. A promote with time left shows the running panel. One already
// waiting at 0 hides it and settles at once through RefreshEndUI, without the on-top test that
// ShowEndView makes. With no promote, both panels are just hidden.
void UpgradeView::JudgeShowUpgradingView() {
    bool running = UpgradeProxy::IsUpgrading();
    if (running && !UpgradeProxy::IsUpgradingOver()) {
        ShowUpdating();
        if (endObj) endObj->SetActive(false);
        return;
    }
    if (upgradingObj) upgradingObj->SetActive(false);
    if (endObj) endObj->SetActive(false);
    isStartBenefit = false;
    if (running) UpgradeProxy::RefreshEndUI();
}

void UpgradeView::ShowUpdating() {
    if (upgradingObj) upgradingObj->SetActive(true);
    InitSpines();
    // From here Update drives the ring and watches for the end, so the flag is set once the panel
    // and its animation are ready.
    isStartBenefit = true;
}

// The page is on top when it is shown and no popup covers the main screen.
bool UpgradeView::IsOnTop() const {
    if (!node()->activeInHierarchy()) return false;
    // Popups count by their own active flag, so one that is kept in the layer but switched off
    // does not block the page. Without a Window layer node the page counts as uncovered.
    if (engine::Node* popups = ViewManager::GetLayerGameObject(ViewLayer::Window)) {
        for (int i = 0; i < popups->childCount(); ++i)
            if (popups->GetChild(i)->activeSelf()) return false;
    }
    return true;
}

// Reached from the end event and from Update. The refusal comes before any change, so a promote
// that ends under a popup keeps its panel and its unpaid reward, and a later end event or opening
// can settle it.
void UpgradeView::ShowEndView() {
    if (!IsOnTop() || ViewManager::IsViewOpened(ViewType::RandomEventListView)) return;
    isStartBenefit = false;
    UpgradeProxy::SetIsUpgradeOver(true);
    if (upgradingObj) upgradingObj->SetActive(false);
    if (endObj) endObj->SetActive(false);
    UpgradeProxy::RefreshEndUI();
}

// Shows the child named like the running course's Spine and hides the others. The list is rebuilt
// from scratch so that speed changes reach just the visible skeleton; with no config row nothing
// matches and it stays empty.
void UpgradeView::InitSpines() {
    spineList.clear();
    if (!spines) return;
    const PromoteCfg* cfg = CfgManager::GetCfg<PromoteCfg>(UpgradeProxy::GetUpgradingId(), false);
    for (engine::Node* child : spines->children()) {
        bool mine = cfg && child->name() == cfg->Spine;
        child->SetActive(mine);
        if (!mine) continue;
        if (auto* s = child->GetComponent<engine::SkeletonGraphic>()) spineList.push_back(s);
    }
    // Gives the newly shown skeleton the stored speed, so a rebuild shortly after a press keeps
    // the fast animation.
    SetSpineSpeed(spineSpeed);
}

void UpgradeView::SetSpineSpeed(float s) {
    spineSpeed = s;
    for (engine::SkeletonGraphic* g : spineList) g->timeScale = s;
}

void UpgradeView::Update() {
    if (timeText) timeText->SetText(TimeHelper::GetFormatTimeMinute(UpgradeProxy::GetUpgradingRemainTime()));
    if (speedText)
        speedText->SetText(std::to_string(RoleProxy::GetAtt(AttType::Accelerate)) + "/" +
                           std::to_string(RoleProxy::GetAtt(AttType::AttSpeed)));
    float dt = engine::Time::deltaTime();
    // A press holds isSpeedUpClick for intervalTime, and another press restarts that window. When
    // it runs out, clearing isSpeedBack arms the slow-down timer below. A single press on an
    // animation already back at normal speed therefore runs fast for about 0.3 + 2 = 2.3 seconds.
    if (isSpeedUpClick) {
        totalTime += dt;
        if (totalTime >= intervalTime) {
            isSpeedUpClick = false;
            isSpeedBack = false;
            totalTime = 0;
        }
    }
    // Stands before the early return so that the red points follow the event list even when no
    // promote is running.
    InitRandomEventRedPoint();
    if (!isStartBenefit) return;
    int maxTime = UpgradeProxy::GetMaxTime();
    // The share of time left: 30 of 120 seconds gives 0.25. A maximum of 0 gives 0 instead of a
    // division by zero, and so takes the end branch below.
    float fill =
        maxTime > 0 ? static_cast<float>(UpgradeProxy::GetUpgradingRemainTime()) * (1.0f / maxTime) : 0;
    if (speedUpProgress) speedUpProgress->SetFillAmount(fill);
    if (fill <= 0) {
        // Cleared before the call because ShowEndView may refuse. Otherwise the attempt would be
        // repeated in every frame for as long as a popup covers the page.
        isStartBenefit = false;
        ShowEndView();
    }
    // The slow-down timer stands still during the press window and after speed 1 has been
    // restored, so SetSpineSpeed is not called again each frame.
    if (isSpeedUpClick || isSpeedBack) return;
    spineTotalTime += dt;
    if (spineTotalTime >= kSlowDownSeconds) {
        spineTotalTime = 0;
        isSpeedBack = true;
        SetSpineSpeed(1);
    }
}

// RefreshNowPer also writes the bonus into the proxy, so this call does more than update the
// display: the end reward is computed from that value. A band with fewer than two Percentage
// entries leaves the hint as it was.
void UpgradeView::RefreshHeartTips() {
    RefreshAttText();
    const AdditionCfg* band = UpgradeProxy::RefreshNowPer();
    if (!band || band->Percentage.size() < 2) return;
    int p = band->Percentage[1];
    nowPer = p;
    if (!reduceTipsObj) return;
    reduceTipsObj->SetActive(p != 0);
    if (p == 0) return;
    // Zero has already returned, so this means a negative value. The minus format has no sign of
    // its own because the number brings it: -20 prints as -20%, while 20 prints as +20%. The hint
    // then names the band edge to cross, MaxAtt for a penalty and MinAtt for a bonus.
    bool down = p < 1;
    if (reduceText)
        reduceText->SetText(TextFormat::Format(down ? kMinusFormat : kPlusFormat, {std::to_string(p)}));
    if (tipsText)
        tipsText->SetText(
            TextFormat::Format(CfgManager::GetLanguage(band->Des),
                               {UpgradeProxy::GetAttName(band->AttType),
                                std::to_string(down ? band->MaxAtt : band->MinAtt), std::to_string(p)}));
    if (heartImage) UIHelper::SetImage(heartImage, down ? kHeartDown : kHeartUp, false);
}

void UpgradeView::InitRandomEventRedPoint() {
    bool any = !PlayerPrefsManager::userData.upgradeRandomEvent.empty();
    if (randomEventredPoint) randomEventredPoint->ShowOrHide(any, false);
    if (randomEventredPoint2) {
        // This red point's parent is the event button, so the whole button disappears when no
        // event is waiting. The other red point sits directly on the page and hides just itself.
        randomEventredPoint2->node()->parent()->SetActive(any);
        randomEventredPoint2->ShowOrHide(any, false);
    }
}

// Shared by the player's press and the automatic pulse. It is display and sound only; the cut in
// time is made elsewhere, so calling it does not shorten the promote.
void UpgradeView::PressFeedback() {
    isSpeedUpClick = true;
    totalTime = 0;
    SetSpineSpeed(kPressSpeed);
    StateSink::instance().PlaySound("auto_speed");
    if (spineRocket) {
        // The local copy keeps the page itself out of the callback. The rocket plays "go" once,
        // then the callback unbinds itself before starting "idle".
        SpineHelper* rocket = spineRocket;
        rocket->PlayAnim(
            0, "go", false,
            [rocket](const std::string&) {
                rocket->UnbindCallBack();
                rocket->PlayAnim("idle");
            },
            false);
    }
}

void UpgradeView::OnBtnSpeedUpClick() {
    // The model is cut first; the countdown and ring pick up the new remaining time in Update, not
    // here.
    UpgradeProxy::RedeceSpeedUpTime(-1);
    PressFeedback();
}

// The pulse's cut is the model's (made in the feature's handler); the tab only animates.
void UpgradeView::OnPulse() {
    if (isStartBenefit) PressFeedback();
}

// Only opens the confirmation. The countdown goes on behind it until the give-up is confirmed.
void UpgradeView::OnBtnGiveUpClick() {
    if (giveUpObj) giveUpObj->SetActive(true);
}

void UpgradeView::OnBtnSureGiveUpClick() {
    UpgradeProxy::GiveUp();
    if (upgradingObj) upgradingObj->SetActive(false);
    if (giveUpObj) giveUpObj->SetActive(false);
    // The remaining seconds still run down after a give-up, so without this Update would reach 0
    // and try to show an end for it.
    isStartBenefit = false;
}

void UpgradeView::OnBtnGoOnClick() {
    if (giveUpObj) giveUpObj->SetActive(false);
}

void UpgradeView::OnSpeedAddClick() {
    if (speedTipsObj) speedTipsObj->SetActive(true);
}

void UpgradeView::OnGetSpeedClick() {
    // The video's answer can arrive after the page is gone. The refill goes through static proxies
    // and is applied either way; the handle is tested just before closing the panel.
    engine::Handle<UpgradeView> self(this);
    StateSink::instance().RequestVideo("加速值恢复", "14", [self](bool watched) {
        if (!watched) return;
        UpgradeProxy::SetSpeedUpTime();
        RoleProxy::AddAtt(AttType::Accelerate, RoleProxy::GetAtt(AttType::AttSpeed), false);
        if (self && self->speedTipsObj) self->speedTipsObj->SetActive(false);
    });
}

void UpgradeView::OnSpeedCloseClick() {
    if (speedTipsObj) speedTipsObj->SetActive(false);
}

void UpgradeView::OnEvent() {
    ViewManager::OpenView(ViewType::RandomEventListView, {kRandomEventUpgrade});
}

void UpgradeView::OnTipsClick() {
    if (tipsImage) tipsImage->SetActive(!tipsImage->activeSelf());
}

void UpgradeView::OnTakeClick() {
    if (endObj) endObj->SetActive(false);
    UpgradeProxy::SetIsUpgrading(false);
    ListenerManager::Trigger(GEventType::UpgradeEnd, {false});
}

// Builds the tree under root with the names that Bind looks up, such as "Upgrading/Ring". Renaming
// or moving a node here without changing its path there leaves that member unbound.
void UpgradeView::BuildLayout(engine::Node& root) {
    root.rectTransform()->StretchToParent();
    auto* view = root.AddComponent<UpgradeView>();
    view->IsWindowOpenAni = false;
    engine::Node* bg = UILayout::Stretch("Bg", &root);
    bg->AddComponent<engine::Image>()->SetColor({0.93f, 0.89f, 0.8f, 1});
    UILayout::Label("Title", &root, {0, 395}, {300, 50}, CfgManager::GetLanguage(kPageTitle), 36);
    UILayout::MakeButton("TipsBtn", &root, {-310, 395}, {50, 50}, UILayout::kIcon, "?");
    engine::Button* eventBtn =
        UILayout::MakeButton("EventBtn", &root, {270, 395}, {90, 50}, UILayout::kVideo, "事件");
    // Two nodes share the name RedPoint and are told apart by path: this one is
    // "EventBtn/RedPoint", the next is found directly under the root.
    UILayout::RedDot("RedPoint", eventBtn->node(), {40, 20});
    UILayout::RedDot("RedPoint", &root, {330, 420});
    UILayout::Label("AttLabel", &root, {-250, 345}, {150, 40}, UpgradeProxy::GetAttName(1), 26);
    UILayout::Label("AttText", &root, {-140, 345}, {90, 40}, "", 26);
    UILayout::Label("SpeedLabel", &root, {70, 345}, {120, 40}, UpgradeProxy::GetAttName(8), 26);
    UILayout::Label("SpeedText", &root, {180, 345}, {110, 40}, "", 26);
    UILayout::MakeButton("SpeedAddBtn", &root, {275, 345}, {46, 46}, UILayout::kConfirm, "+");
    engine::Node* reduce = UILayout::Rect("ReduceTips", &root, {0, 295}, {660, 44});
    UILayout::Panel("Heart", reduce, {-300, 0}, {36, 36}, UILayout::kCancel);
    UILayout::Label("PerText", reduce, {-220, 0}, {110, 40}, "", 26);
    UILayout::Label("TipsText", reduce, {60, 0}, {440, 40}, "", 22);
    reduce->SetActive(false);
    UILayout::Rect("Content", &root, {0, 0}, {680, 1280});
    engine::Node* tips = UILayout::Rect("TipsImage", &root, {-150, 250}, {360, 80});
    UILayout::Panel("TipsBg", tips, {0, 0}, {360, 80}, UILayout::kPanel);
    UILayout::Label("TipsText", tips, {0, 0}, {340, 70}, "加速可缩短提升时间，看视频可恢复加速值", 22);
    tips->SetActive(false);

    engine::Node* running = UILayout::Rect("Upgrading", &root, {0, -110}, {700, 740});
    UILayout::Panel("RunningBg", running, {0, 0}, {700, 740}, UILayout::kPanel);
    engine::Node* spines = UILayout::Rect("Spines", running, {0, 170}, {300, 300});
    for (const PromoteCfg* cfg : CfgManager::GetCfgList<PromoteCfg>()) {
        // Courses may share an animation, so a Spine name already present is skipped. The node
        // name must stay equal to cfg->Spine, since InitSpines selects by it.
        if (spines->FindChild(cfg->Spine)) continue;
        engine::Node* s = UILayout::Rect(cfg->Spine, spines, {0, 0}, {300, 300});
        s->AddComponent<engine::SkeletonGraphic>();
        s->SetActive(false);
    }
    engine::Image* ring = UILayout::Panel("Ring", running, {0, -80}, {160, 160}, UILayout::kConfirm);
    // The filled radial type is what makes SetFillAmount draw the ring as a shrinking arc.
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    UILayout::Label("TimeText", running, {0, -80}, {200, 50}, "", 34);
    engine::Node* rocket = UILayout::Rect("Rocket", running, {220, -80}, {120, 120});
    rocket->AddComponent<engine::SkeletonGraphic>();
    rocket->AddComponent<SpineHelper>();
    UILayout::Label("AutoSpeedUp", running, {-220, -80}, {160, 40}, "自动加速中", 24);
    engine::Button* speedUp = UILayout::MakeButton("SpeedUpBtn", running, {120, -270}, {200, 80}, UILayout::kVideo, "加速");
    GuideBtn::Attach(*speedUp->node(), {42300, 44300}, true, true);
    UILayout::MakeButton("GiveUpBtn", running, {-120, -270}, {200, 80}, UILayout::kCancel, "放弃");
    running->SetActive(false);

    engine::Node* end = UILayout::Rect("EndObj", &root, {0, 0}, {500, 300});
    UILayout::MakeButton("TakeBtn", end, {0, -80}, {200, 80}, UILayout::kConfirm, "领取");
    end->SetActive(false);
    // Starts hidden and is opened by the give-up button; both of its buttons close it again, but
    // only SureBtn ends the promote.
    engine::Node* giveUp = UILayout::Rect("GiveUpObj", &root, {0, 0}, {560, 320});
    UILayout::Panel("GiveUpBg", giveUp, {0, 0}, {560, 320}, UILayout::kPanel);
    UILayout::Label("GiveUpText", giveUp, {0, 60}, {500, 80}, "放弃后消耗不会返还，确定放弃吗？", 28);
    UILayout::MakeButton("SureBtn", giveUp, {-120, -80}, {200, 80}, UILayout::kCancel, "放弃");
    UILayout::MakeButton("GoOnBtn", giveUp, {120, -80}, {200, 80}, UILayout::kConfirm, "继续");
    giveUp->SetActive(false);
    // Opened by the plus button beside the speed counter. It closes through CloseBtn or after a
    // fully watched video; an unwatched one leaves it open for another try.
    engine::Node* speedTips = UILayout::Rect("SpeedTipsObj", &root, {0, 0}, {560, 320});
    UILayout::Panel("SpeedTipsBg", speedTips, {0, 0}, {560, 320}, UILayout::kPanel);
    UILayout::MakeButton("VideoBtn", speedTips, {-120, -80}, {200, 80}, UILayout::kVideo, "看视频");
    UILayout::MakeButton("CloseBtn", speedTips, {120, -80}, {200, 80}, UILayout::kCancel, "关闭");
    speedTips->SetActive(false);
}
