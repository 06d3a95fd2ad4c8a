/*
 * Runs the top bar and its two attribute readouts. BuildLayout creates the nodes, and Bind finds
 * them again by path and connects the buttons, so names in the two must agree. Each readout
 * redraws its value on RoleAttChange and its countdown on a timer of its own, while the bar's
 * timer only recomputes the red dot. HideHead slides the role button in or out, with _sequence
 * marking a running slide and _isOpen the last finished state.
 */
#include "main/TopMsgBar.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/time/ScheduleHelper.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/MainHooks.h"
#include "main/MainTexts.h"
#include "state/CurrencyCtl.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr float kBarHeight = 120;
// The head is 180 wide with its pivot on the left, so at -500 it spans -500 to -320, wholly left
// of the bar's edge. The overshoot is the 10 units it swings past its resting place at 0.
constexpr float kHeadOutX = -500;
constexpr float kOvershootX = 10;

engine::RectTransform* Rt(engine::Node* n) {
    return n->rectTransform();
}

// A null button is skipped, so a layout lacking that node still binds the rest.
void OnClick(engine::Button* b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
}

// The attribute a RoleAttChange payload names, if it names one.
std::optional<AttType> AttArg(const ViewData& d) {
    if (d.empty()) return std::nullopt;
    if (auto* t = std::any_cast<AttType>(&d[0])) return *t;
    if (auto* n = std::any_cast<int>(&d[0])) return AttOf(*n);
    return std::nullopt;
}

// One readout: a caption, a bar with "value/limit" over it, the countdown and the add button.
TopMsgAttItem* Readout(const std::string& name, engine::Node* parent, engine::Vec2 pos, AttType cur, AttType limit,
                       int captionId, engine::Color color) {
    engine::Node* n = UILayout::Rect(name, parent, pos, {260, 96});
    auto* item = n->AddComponent<TopMsgAttItem>();
    item->CurType = cur;
    item->LimitType = limit;
    UILayout::Label("Caption", n, {-70, 26}, {110, 34}, CfgManager::GetLanguage(captionId), 24,
                    engine::TextAnchor::MiddleLeft, engine::Color::White());
    item->PGBar = UILayout::Bar("PGBar", n, {-20, -12}, {200, 30}, ProgressBarMode::FILLED, color);
    item->ValueText = UILayout::Label("ValueText", n, {-20, -12}, {200, 30}, "", 22,
                                      engine::TextAnchor::MiddleCenter, engine::Color::White());
    item->ValueText->node()->AddComponent<engine::Outline>()->SetEffectColor({0.2f, 0.12f, 0.14f, 1});
    item->RecovertText = UILayout::Label("RecovertText", n, {40, 26}, {100, 30}, "", 22,
                                         engine::TextAnchor::MiddleRight, {1, 0.9f, 0.6f, 1});
    // Bind looks this button up as btnAdd under each readout; the click is connected there, not
    // here.
    UILayout::MakeButton("btnAdd", n, {106, -12}, {44, 44}, UILayout::kConfirm, "+");
    return item;
}

}  // namespace

// ---- TopMsgAttItem ----

void TopMsgAttItem::OnEnable() {
    // An empty payload means redraw regardless of attribute, which fills the readout before any
    // event arrives.
    Refresh({});
    ListenerManager::Add(GEventType::RoleAttChange,
                         {{this, "TopMsgAttItem::Refresh"}, [this](const EventArgs& a) { Refresh(a); }});
    // Called directly as well as from the timer, so the countdown is current as soon as the
    // readout is enabled.
    RefreshCD();
    _scheduleId = ScheduleHelper::Schedule([this] { RefreshCD(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void TopMsgAttItem::OnDisable() {
    ScheduleHelper::UnSchedule(_scheduleId);
    // Zeroed so that the second run from OnDestroy does not pass the old timer id again.
    _scheduleId = 0;
    ListenerManager::Remove(GEventType::RoleAttChange, CallbackKey{this, "TopMsgAttItem::Refresh"});
}

void TopMsgAttItem::OnDestroy() {
    OnDisable();
}

void TopMsgAttItem::Refresh(const ViewData& prams) {
    // Either half of the pair changes the display: a mood readout redraws for Mood and for
    // AttMood, and ignores Spirit.
    if (auto t = AttArg(prams); t && *t != CurType && *t != LimitType) return;
    // AttArg returns nothing both for an empty payload and for one it cannot read. Only the empty
    // one may go on to redraw.
    if (!prams.empty() && !AttArg(prams)) return;
    int a = RoleProxy::GetAtt(CurType);
    int b = RoleProxy::GetAtt(LimitType);
    if (ValueText) ValueText->SetText(std::to_string(a) + "/" + std::to_string(b));
    // A limit of 0 gives a full bar for a positive value rather than a quotient without meaning.
    float f = b != 0 ? static_cast<float>(a) / static_cast<float>(b) : (a > 0 ? 1.0f : 0.0f);
    // The text keeps the real numbers while the bar is held to 0..1: 120 of 100 reads "120/100"
    // with a full bar.
    if (PGBar) PGBar->SetProgress(std::clamp(f, 0.0f, 1.0f));
}

void TopMsgAttItem::RefreshCD() {
    if (!RecovertText) return;
    // Mood and Spirit show the countdown only below their limit: at 80 of 100 it runs, at 100 of
    // 100 it is hidden. A readout of another type would keep it visible.
    bool show = true;
    if (CurType == AttType::Mood) show = RoleProxy::GetAtt(AttType::Mood) < RoleProxy::GetAtt(AttType::AttMood);
    if (CurType == AttType::Spirit)
        show = RoleProxy::GetAtt(AttType::Spirit) < RoleProxy::GetAtt(AttType::AttSpirit);
    RecovertText->node()->SetActive(show);
    if (show) RecovertText->SetText(std::to_string(RoleProxy::GetCDStep(CurType)) + "s");
}

// ---- TopMenuItem, BenefitTips ----

void TopMenuItem::RefeshUI(bool isSelected) {
    if (imageMenuBg) imageMenuBg->node()->SetActive(!isSelected);
    if (imageMenuSelBg) imageMenuSelBg->node()->SetActive(isSelected);
    if (textTitle) textTitle->transform()->SetLocalScale(isSelected ? _selScale : _scale);
}

void BenefitTips::SetUI(float num) {
    char buf[32];
    // to_chars writes no terminating zero, so the text is built from the range buf to end. For 1.5
    // that is three characters. On an error the range is empty and the label shows a bare "+".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, num);
    if (textNum) textNum->SetText("+" + std::string(buf, ec == std::errc() ? end : buf));
}

// ---- TopMsgBar ----

void TopMsgBar::Bind() {
    MainObj = BindNode("MainObj");
    HeadNode = BindNode("MainObj/HeadNode");
    RoleRedPoint = BindNode("MainObj/HeadNode/RoleRedPoint");
    moodItem = BindComponent<TopMsgAttItem>("MainObj/MoodItem");
    spiritItem = BindComponent<TopMsgAttItem>("MainObj/SpiritItem");
    OnClick(BindComponent<engine::Button>("MainObj/HeadNode/btnRole"), [this] { OnRoleBtnClick(); });
    OnClick(BindComponent<engine::Button>("MainObj/MoodItem/btnAdd"), [this] { OnAddMoodBtnClick(); });
    OnClick(BindComponent<engine::Button>("MainObj/SpiritItem/btnAdd"), [this] { OnAddSpiritClick(); });
}

void TopMsgBar::Awake() {
    BaseView::Awake();
    instance = this;
    // The flag and the head's x must start out in agreement, since HideHead decides from the flag
    // alone whether there is anything to slide.
    _isOpen = true;
    if (HeadNode) Rt(HeadNode)->SetAnchoredPosition({0, Rt(HeadNode)->anchoredPosition().y});
    if (MainObj && Platform::isLongScreen()) Rt(MainObj)->SetAnchoredPosition({0, kLongScreenDrop});
}

void TopMsgBar::OnEnable() {
    BaseView::OnEnable();
    // Besides setting the dot, this starts the repeating check, because OnDisable left _schedule
    // at 0.
    CheckRedPoint();
}

void TopMsgBar::OnDisable() {
    ScheduleHelper::UnSchedule(_schedule);
    // CheckRedPoint starts a timer only when this is 0; with the old id left in place, the bar
    // would not refresh its dot after being enabled again.
    _schedule = 0;
}

void TopMsgBar::OnDestroy() {
    OnDisable();
    // The slide's completion callback captures this, so it must be stopped before the bar goes
    // away.
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void TopMsgBar::CheckRedPoint() {
    const MainHooks& h = MainHooks::instance();
    // Three sources light the dot: a gift item held while the gift view has not been opened, a
    // completed achievement task, or a partner reward. An unset hook counts as false.
    bool red = (!ItemProxy::GetIdListByType(ItemType::Gift).empty() && !RoleProxy::IsGiftViewOpened) ||
               MainHooks::Ask(h.allRoleHaveCompleteAchievementTask) || MainHooks::Ask(h.roleRewardIsAnyRoleRed);
    if (RoleRedPoint) RoleRedPoint->SetActive(red);
    // The timer calls this same method, so without the check each tick would add another timer.
    if (_schedule == 0)
        _schedule = ScheduleHelper::Schedule([this] { CheckRedPoint(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void TopMsgBar::OnRoleBtnClick() {
    ViewManager::OpenView(ViewType::RoleView, {});
    MainHooks::Call(MainHooks::instance().cameraOff);
}

void TopMsgBar::AddAtt(AttType value, AttType limit, int item, const char* fullToast) {
    // At or above the limit counts as full: 100 of 100 and 120 of 100 both give the toast, 99 of
    // 100 opens the popup for the item.
    if (RoleProxy::GetAtt(value) >= RoleProxy::GetAtt(limit)) {
        ToastManager::ShowToast(fullToast, ToastEnum::Tips);
        return;
    }
    ViewManager::OpenView(ViewType::CommonJumpView, {item, 0});
}

void TopMsgBar::OnAddMoodBtnClick() {
    AddAtt(AttType::Mood, AttType::AttMood, kMoodItem, "心情已满");
}

void TopMsgBar::OnAddSpiritClick() {
    AddAtt(AttType::Spirit, AttType::AttSpirit, kSpiritItem, "体力已满");
}

void TopMsgBar::Show() {
    if (MainObj) MainObj->SetActive(true);
}

void TopMsgBar::Hide() {
    // Switches off MainObj rather than the root, so the bar component stays enabled and its
    // red-dot timer keeps running.
    if (MainObj) MainObj->SetActive(false);
}

void TopMsgBar::HideHead(bool isHide) {
    // A hide (true) needs the head open (true) and a show (false) needs it closed (false), so
    // equal values mean there is work to do. A request made during a slide is dropped, not queued.
    if (_sequence || _isOpen != isHide || !HeadNode) return;
    engine::RectTransform* rt = Rt(HeadNode);
    _sequence = engine::Tweens::NewSequence();
    if (isHide) {
        // Going out, the head first swings right to 10 and then leaves to -500; coming in, it runs
        // from -500 to 10 and settles at 0. Both ways take 0.4 seconds.
        _sequence->Append(engine::NodeTweens::AnchorPosX(rt, kOvershootX, 0.1f));
        _sequence->Append(engine::NodeTweens::AnchorPosX(rt, kHeadOutX, 0.3f));
    } else {
        rt->SetAnchoredPosition({kHeadOutX, rt->anchoredPosition().y});
        _sequence->Append(engine::NodeTweens::AnchorPosX(rt, kOvershootX, 0.3f));
        _sequence->Append(engine::NodeTweens::AnchorPosX(rt, 0, 0.1f));
    }
    _sequence->OnComplete([this, isHide] {
        _sequence = nullptr;
        // Set only at the end, so isHeadOpen reports the old state while the head is moving.
        _isOpen = !isHide;
    });
}

void TopMsgBar::BuildLayout(engine::Node& root) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* view = root.AddComponent<TopMsgBar>();
    view->viewLayer = ViewLayer::NavigtionBar;
    view->CanHide = false;
    view->IsWindowOpenAni = false;

    engine::Node* main = engine::Node::CreateUI("MainObj", &root);
    engine::RectTransform* rt = main->rectTransform();
    // Stretched along the parent's top edge with the pivot on that edge: a size delta of 0 in x
    // keeps the full width, and the bar hangs 120 units down. A negative y therefore lowers it, as
    // Awake does on long screens.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, kBarHeight});
    main->AddComponent<engine::Image>()->SetColor({0.36f, 0.27f, 0.3f, 0.85f});

    // The head: anchored at the bar's left edge, so its x is 0 when slid in.
    engine::Node* head = engine::Node::CreateUI("HeadNode", main);
    engine::RectTransform* hr = head->rectTransform();
    hr->SetAnchors({0, 0.5f}, {0, 0.5f});
    hr->SetPivot({0, 0.5f});
    hr->SetAnchoredPosition({0, 0});
    hr->SetSizeDelta({180, kBarHeight});
    engine::Button* role = UILayout::MakeButton("btnRole", head, {0, 0}, {120, 96}, UILayout::kTitleBar,
                                                CfgManager::GetLanguage(MainTexts::kRoleBtn));
    // The same step id is declared for TopMsgBar/btnRole in MainFeature::Register, so the two must
    // change together.
    GuideBtn::Attach(*role->node(), {70800}, true, true);
    engine::Image* dot = UILayout::Panel("RoleRedPoint", head, {52, 36}, {26, 26}, {0.93f, 0.2f, 0.2f, 1});
    // The dot overlaps the button's corner but is its sibling, not its child, so a tap caught by
    // the dot would not reach the button.
    dot->SetRaycastTarget(false);
    dot->node()->SetActive(false);

    // Bind uses the paths MainObj/MoodItem and MainObj/SpiritItem, so these names cannot change
    // alone.
    Readout("MoodItem", main, {-40, 0}, AttType::Mood, AttType::AttMood, 100007, {0.95f, 0.55f, 0.65f, 1});
    Readout("SpiritItem", main, {225, 0}, AttType::Spirit, AttType::AttSpirit, 100006, {0.45f, 0.78f, 0.42f, 1});

    // Money and diamonds, in a row under the bar.
    float row = -(kBarHeight / 2 + 38);
    engine::Node* money = CurrencyCtl::Create("MoneyCtl", main, CoinType::Money)->node();
    // row is -(120 / 2 + 38) = -98; both currency readouts share it, 120 units either side of x 0.
    money->rectTransform()->SetAnchoredPosition({-120, row});
    if (engine::Node* add = money->FindChild("AddBtn")) GuideBtn::Attach(*add, {42800}, true, true);  // the day's free money
    CurrencyCtl::Create("DiamondCtl", main, CoinType::Diamond)->node()->rectTransform()->SetAnchoredPosition({120, row});
}
