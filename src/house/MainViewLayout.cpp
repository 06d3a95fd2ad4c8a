// The home page's layout (placeholder looks) and its bindings.
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "house/BuildTipsMsgCtl.h"
#include "house/HouseworkBtnCtl.h"
#include "house/MainView.h"
#include "house/RoomLockMsgCtl.h"
#include "house/UnlockMsgCtl.h"
#include "jobs/SecretaryTextBox.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UIRedPoint.h"

namespace {

using Handler = void (MainView::*)();

// Fits the default 110 by 80 button; the larger build button places its own dot at {50, 36}.
constexpr engine::Vec2 kDotPos{44, 30};  // a red dot on a feature button's corner
constexpr engine::Color kDotColor{0.93f, 0.2f, 0.2f, 1};

// Makes a button whose click calls a member function of the view. It returns the node, not the
// Button, because callers store it, switch it on and off, parent other nodes to it or attach a
// GuideBtn. The listener holds the raw view pointer, so the view has to live as long as the button
// can be clicked.
engine::Node* Btn(MainView* v, const std::string& name, engine::Node* parent, engine::Vec2 pos, const std::string& caption,
                  Handler h, engine::Vec2 size = {110, 80}, engine::Color color = UILayout::kIcon) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, color, caption);
    // Both are captured by value, since v and h are parameters that are gone once Btn returns
    // while the listener stays.
    b->onClick.AddListener([v, h] { (v->*h)(); });
    return b->node();
}

// Builds the garage corner as two subtrees under carBtn, carLock and carUnlock, with the same
// position and size. Nothing here picks which one shows, so that choice has to be made after the
// layout is built.
void CarCorner(MainView* v, engine::Node& root) {
    v->carBtn = UILayout::Rect("carBtn", &root, {0, 0}, {300, 200});
    v->carLock = UILayout::Rect("carLock", v->carBtn, {0, 0}, {300, 200});
    v->carRoomLockMsgCtl = RoomLockMsgCtl::Build("CarRoomLockMsg", v->carLock);
    v->carLockBt = Btn(v, "carLockBt", v->carLock, {0, -110}, "车库解锁", &MainView::OnUnlockCarRoom, {140, 50});
    // Takes the same place as carLockBt at {0, -110}, so the countdown and the unlock button are
    // meant to show in turn. Its label and bar are children and follow it when it is switched.
    v->unlockSpine = UILayout::Rect("unlockSpine", v->carLock, {0, -110}, {200, 60});
    v->unlockCDText = UILayout::Label("unlockCDText", v->unlockSpine, {0, 12}, {200, 30}, "", 22);
    v->unlockCDBar = UILayout::Bar("unlockCDBar", v->unlockSpine, {0, -16}, {180, 14}, ProgressBarMode::FILLED);
    v->carUnlock = UILayout::Rect("carUnlock", v->carBtn, {0, 0}, {300, 200});
    v->carImage = UILayout::Panel("carImage", v->carUnlock, {0, 20}, {160, 90}, UILayout::kIcon)->node();
    // The buy button, the levelupCarBtn group and the traveling button all sit at {0, -60}, as
    // three alternatives for one spot.
    v->buyCarBtn = Btn(v, "buyCarBtn", v->carUnlock, {0, -60}, "买车", &MainView::OnBuyCar);
    // A bare rect with no click of its own: it groups the travel and level-up buttons so that one
    // switch shows or hides both. Their centres are 120 apart and each is 110 wide, which leaves a
    // gap of 10.
    v->levelupCarBtn = UILayout::Rect("levelupCarBtn", v->carUnlock, {0, -60}, {240, 60});
    v->openTraveViewBtn = Btn(v, "openTraveViewBtn", v->levelupCarBtn, {-60, 0}, "出行", &MainView::OnTravel);
    v->openLevelUpViewBtn = Btn(v, "openLevelUpViewBtn", v->levelupCarBtn, {60, 0}, "升级", &MainView::OnCarLevelUp);
    v->TrevelingBtn = Btn(v, "TrevelingBtn", v->carUnlock, {0, -60}, "旅行中", &MainView::OnTraveling);
}

}  // namespace

// Builds the page from the top down, because each call needs its parent's node, and stores the
// nodes the view works with in the view's fields. What starts hidden is switched off here, after
// its children are made.
void MainView::BuildLayout(engine::Node& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    // Has to come before the nodes below: Btn binds the handlers to this component, and its fields
    // receive the results.
    auto* v = root.AddComponent<MainView>();
    v->IsWindowOpenAni = false;
    v->RoomLockMsgNode = UILayout::Stretch("RoomLockMsgNode", &root);
    v->FloorUnlockMsgCtl = UnlockMsgCtl::Build("FloorUnlockMsg", v->RoomLockMsgNode);
    CarCorner(v, root);
    v->HouseworkMsgNode = UILayout::Stretch("HouseworkMsgNode", &root);

    // Both columns place their buttons 100 apart, at y 240, 140, 40, -60 and -160, so buttons 80
    // high keep a gap of 20. A new entry needs a free step or a taller column.
    v->LeftBtnNode = UILayout::Rect("LeftBtnNode", &root, {-300, 200}, {120, 600});
    engine::Node* taskBtn = Btn(v, "TaskBtn", v->LeftBtnNode, {0, 240}, "任务", &MainView::OnTaskBtnClick);
    GuideBtn::Attach(*taskBtn, {41100, 72100, 80100}, true, true);
    v->TaskRedPoint = UILayout::RedDot("TaskRedPoint", taskBtn, kDotPos);
    v->OnLineObj = Btn(v, "OnLineObj", v->LeftBtnNode, {0, 140}, "在线", &MainView::OnOnLineBtnClick);
    v->OnLineText = UILayout::Label("OnLineText", v->OnLineObj, {0, -30}, {110, 24}, "00:00", 18);
    v->OnLineRedPoint = UILayout::RedDot("OnLineRedPoint", v->OnLineObj, kDotPos);
    // The time label and the red dot are children, so they disappear and return with this button.
    v->OnLineObj->SetActive(false);  // until the online rewards open
    v->imageSign = Btn(v, "SignBtn", v->LeftBtnNode, {0, 40}, "签到", &MainView::OnBtnSignClick);
    engine::Image* signDot = UILayout::Panel("signRedPoint", v->imageSign, kDotPos, {28, 28}, kDotColor);
    // Keeps the dot out of the pointer hit test, so it does not catch a tap meant for the button's
    // corner.
    signDot->SetRaycastTarget(false);
    v->signRedPoint = signDot->node();  // a plain dot, shown and hidden at once
    v->signRedPoint->SetActive(false);
    // The returned node is dropped: the view keeps no field for this button, so it cannot switch
    // it through one.
    Btn(v, "RandomEventBtn", v->LeftBtnNode, {0, -60}, "事件", &MainView::OnSecneEvent);
    Btn(v, "HappyBtn", v->LeftBtnNode, {0, -160}, "消除", &MainView::OnHappyBtnClick);
    v->RightBtnNode = UILayout::Rect("RightBtnNode", &root, {300, 200}, {120, 600});
    Btn(v, "SettingBtn", v->RightBtnNode, {0, 240}, "设置", &MainView::OnBtnSettingClick);
    v->DecorateBtnObj = Btn(v, "DecorateBtnObj", v->RightBtnNode, {0, 140}, "装扮", &MainView::OnDecorateBtnClick);
    GuideBtn::Attach(*v->DecorateBtnObj, {72400}, true, true);
    v->DecorateRedPoint = UILayout::RedDot("DecorateRedPoint", v->DecorateBtnObj, kDotPos);
    v->DecorateBtnObj->SetActive(false);  // until the dress-up opens
    v->PartyBtnObj = Btn(v, "PartyBtnObj", v->RightBtnNode, {0, 40}, "派对", &MainView::OnPartyBtnClick);
    engine::Image* partyDot = UILayout::Panel("PartyRedPoint", v->PartyBtnObj, kDotPos, {28, 28}, kDotColor);
    partyDot->SetRaycastTarget(false);
    v->PartyRedPoint = partyDot->node();  // a plain dot
    // Hidden separately from its button, so showing the party button later does not bring the dot
    // up with it.
    v->PartyRedPoint->SetActive(false);
    v->PartyBtnObj->SetActive(false);  // until the party opens
    GuideBtn::Attach(*Btn(v, "SecretaryBtn", v->RightBtnNode, {0, -60}, "秘书", &MainView::OnSecretary), {45100, 45400},
                     true, true);
    v->ActivityLotteryBtn = Btn(v, "ActivityLotteryBtn", v->RightBtnNode, {0, -160}, "活动", &MainView::OnBtnLotteryClick);
    engine::Image* activityDot = UILayout::Panel("ActivityRedPoint", v->ActivityLotteryBtn, kDotPos, {28, 28}, kDotColor);
    activityDot->SetRaycastTarget(false);
    v->ActivityRedPoint = activityDot->node();  // a plain dot
    v->ActivityRedPoint->SetActive(false);
    v->ActivityLotteryBtn->SetActive(false);  // until the activity opens

    // Shares position and size with ViewBtnObj below. That one starts hidden, so the page opens
    // with the build button in this spot.
    v->UpgradeBtnObj = Btn(v, "UpgradeBtnObj", &root, {290, -360}, "建造", &MainView::OnUpgradeBtnClick, {120, 90},
                           UILayout::kConfirm);
    GuideBtn::Attach(*v->UpgradeBtnObj, {40200}, true, true);
    engine::Image* buildDot = UILayout::Panel("BuildBtnRedPoint", v->UpgradeBtnObj, {50, 36}, {28, 28}, kDotColor);
    buildDot->SetRaycastTarget(false);
    v->BuildBtnRedPoint = buildDot->node();  // a plain dot, shown and hidden at once
    v->BuildBtnRedPoint->SetActive(false);
    v->ViewBtnObj = Btn(v, "ViewBtnObj", &root, {290, -360}, "返回", &MainView::OnViewBtnClick, {120, 90},
                        UILayout::kCancel);
    GuideBtn::Attach(*v->ViewBtnObj, {40600}, true, true);
    v->ViewBtnObj->SetActive(false);

    // The controller sits on an outer node and the visible button is its child MainNode, so the
    // button can be hidden while the controller's own node stays active.
    engine::Node* hwRoot = UILayout::Rect("HouseworkBtn", &root, {-290, -360}, {120, 90});
    v->HouseworkBtn = hwRoot->AddComponent<HouseworkBtnCtl>();
    engine::Button* hw = UILayout::MakeButton("MainNode", hwRoot, {0, 0}, {120, 90}, UILayout::kVideo, "家务");
    v->HouseworkBtn->MainNode = hw->node();
    // The click goes to the housework controller rather than to a MainView handler, which is why
    // Btn is not used here. The pointer is copied now, so assigning v->HouseworkBtn later would
    // not redirect it.
    hw->onClick.AddListener([btn = v->HouseworkBtn] { btn->OnBtnClick(); });
    GuideBtn::Attach(*hw->node(), {42600}, true, true);

    v->secretaryGO = UILayout::Panel("secretaryGO", &root, {-270, -220}, {110, 150}, {0.9f, 0.8f, 0.95f, 1})->node();
    // The figure is only a picture here, so it is kept from catching taps.
    v->secretaryGO->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The field is secretaryText but the node is named secretarySpine; a search by node name has
    // to use the latter.
    v->secretaryText = UILayout::Label("secretarySpine", v->secretaryGO, {0, 0}, {110, 40}, "idle", 20);
    // The secretary's chat box beside the figure, shown with it.
    SecretaryTextBox::Build(v->secretaryGO)->node()->rectTransform()->SetAnchoredPosition({220, 60});
    v->BTipsMsgCtl = BuildTipsMsgCtl::Build("BTipsMsgCtl", &root);
}
