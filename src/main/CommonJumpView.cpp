/*
 * Drives a single popup that changes shape with the item it is opened for. AcceptOpen vets the
 * payload, OnOpen stores the item, its config row and a form, and Redraw passes control to the
 * refresh method of that form. The button handlers then work from the same stored state, so they
 * look at _form before they use the coin, the attribute or the row. Counts and rewards live in the
 * proxies: after a grant the popup is redrawn from them instead of adjusting its own labels.
 * BuildLayout creates the nodes under the names that Bind looks up, so the two have to change
 * together.
 */
#include "main/CommonJumpView.h"

#include <memory>

#include "config/CfgManager.h"
#include "core/platform/Platform.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main/MainHooks.h"
#include "main/MainTexts.h"
#include "state/CurrencyProxy.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

namespace {

constexpr const char* kTitleFolder = "Assets/AddressableAsset/Views/CommonJumpView/Textuers/";
constexpr const char* kCurrencyFrame = "Assets/AddressableAsset/Views/Common/Texture/di_hbkuang";
constexpr const char* kItemFrame = "Assets/AddressableAsset/Views/Common/Texture/di_sldjkuang01";
constexpr int kFreeDropRow = 10;   // DisorderlyCfg: drop ids of the free money and diamond claims
constexpr int kVideoDropRow = 11;  // DisorderlyCfg: video refills a day, drop ids of money and diamond
constexpr engine::Color kOrange{198 / 255.0f, 86 / 255.0f, 12 / 255.0f, 1};

// Null fields are skipped here and in the helpers below, so a refresh still runs on a layout that
// lacks some of the nodes.
void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

void SetActive(engine::Node* n, bool on) {
    if (n) n->SetActive(on);
}

// Switches the whole node, not just the component: hiding a text through this overload also hides
// whatever else sits on its node.
void SetActive(engine::Component* c, bool on) {
    if (c) c->node()->SetActive(on);
}

void SetImage(engine::Image* img, const std::string& path) {
    if (img) UIHelper::SetImage(img, path, false);
}

// Adds nothing when the node is null or carries no Button.
void OnClick(engine::Node* n, std::function<void()> fn) {
    if (auto* b = n ? n->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(std::move(fn));
}

// The video placement of an item: money, diamond, spirit, mood, another attribute, any other item.
const VideoPlacement& PlacementOf(int id, ItemType type) {
    // The ids are tested before the type because 106 and 107 are attribute items themselves; with
    // the type first they would get the None placement.
    if (id == 1) return VideoPlacements::GetMoney;
    if (id == 2) return VideoPlacements::GetDiamond;
    if (id == 106) return VideoPlacements::SpiritRefill;
    if (id == 107) return VideoPlacements::MoodRefill;
    if (type == ItemType::Att) return VideoPlacements::None;
    return VideoPlacements::GetItem;
}

// value2[0] of the refill row of `dropId` at the house level, if the row exists.
std::optional<int> RefillAmount(int dropId) {
    // The row is keyed by drop id and house level, where the level is the floor before the next
    // one to unlock: with NextUnlockFloor at 4 the row of level 3 is read.
    const DropCfg* row = CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, HouseProxy::NextUnlockFloor - 1);
    // A row with an empty list counts as missing, so index 0 exists on the line that reads it.
    if (!row || row->value2.empty()) return std::nullopt;
    return row->value2[0];
}

// A missing row or a list too short for i gives 0, which the callers pass on as a drop id like any
// other.
int Constant(int row, size_t i) {
    const DisorderlyCfg* c = CfgManager::GetCfg<DisorderlyCfg>(row);
    return c && c->mixedValue.size() > i ? c->mixedValue[i] : 0;
}

}  // namespace

// One node can back two fields: ViewBtnObj is both the node that is shown or hidden and the image
// that turns gray, and ViewBtnText holds the caption as well as its outline.
void CommonJumpView::Bind() {
    TitelText = BindComponent<engine::Image>("Bg/TitelText");
    IconNode = BindNode("Bg/IconNode");
    IconBg = BindComponent<engine::Image>("Bg/IconNode/IconBg");
    Icon = BindComponent<engine::Image>("Bg/IconNode/Icon");
    ItemNameText = BindComponent<engine::Text>("Bg/IconNode/ItemNameText");
    CurrencyNumText = BindComponent<engine::Text>("Bg/IconNode/CurrencyNumText");
    ItemNumNode = BindNode("Bg/IconNode/ItemNumNode");
    ItemHasNum = BindComponent<engine::Text>("Bg/IconNode/ItemNumNode/ItemHasNum");
    ItemNeedNum = BindComponent<engine::Text>("Bg/IconNode/ItemNumNode/ItemNeedNum");
    TipsNode = BindNode("Bg/TipsNode");
    GetBtnObj_1 = BindNode("Bg/GetBtnObj_1");
    GetBtnText_1 = BindComponent<engine::Text>("Bg/GetBtnObj_1/GetBtnText_1");
    GetBtnObj_2 = BindNode("Bg/GetBtnObj_2");
    GetBtnText_2 = BindComponent<engine::Text>("Bg/GetBtnObj_2/GetBtnText_2");
    FreeBtnObj = BindNode("Bg/FreeBtnObj");
    ViewBtnObj = BindNode("Bg/ViewBtnObj");
    ViewBtnBg = BindComponent<engine::Image>("Bg/ViewBtnObj");
    ViewBtnText = BindComponent<engine::Text>("Bg/ViewBtnObj/ViewBtnText");
    ViewBtnOutLine = BindComponent<engine::Outline>("Bg/ViewBtnObj/ViewBtnText");
    UnViewBtnText = BindComponent<engine::Text>("Bg/ViewBtnObj/UnViewBtnText");
    ViewBtnIcon = BindComponent<engine::Image>("Bg/ViewBtnObj/ViewBtnIcon");
    TimesText = BindComponent<engine::Text>("Bg/TimesText");
    // The handlers look up the form when clicked, so this one registration serves all forms.
    OnClick(GetBtnObj_1, [this] { OnGetBtn_1Click(); });
    OnClick(GetBtnObj_2, [this] { OnGetBtn_2Click(); });
    OnClick(FreeBtnObj, [this] { OnFreeBtnClick(); });
    OnClick(ViewBtnObj, [this] { OnViewBtnClick(); });
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
}

// OnOpen relies on this check: it reads the item row without a null test for every id except the
// gift hint.
bool CommonJumpView::AcceptOpen(const ViewData& data) {
    if (data.empty()) {
        // _form leaves None at the first OnOpen and never returns to it, so a payload may be left
        // out from the second open on.
        if (_form != Form::None) return true;
        engine::Log::Error("CommonJumpView: opened without an item id and nothing shown before");
        return false;
    }
    // A missing or unreadable id becomes 0 and is then looked up as an item like any other.
    int id = ViewIntArg(data, 0).value_or(0);
    if (id == kGiftHintId || CfgManager::GetCfg<ItemCfg>(id, false)) return true;
    engine::Log::Error("CommonJumpView: item id " + std::to_string(id) + " has no item row, the popup stays shut");
    return false;
}

// Sets all that the refresh methods read before Redraw runs. With an empty payload the id, the
// needed count and the row stay as they were, and the form is worked out again from them.
void CommonJumpView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    if (!data.empty()) {
        _id = ViewIntArg(data, 0).value_or(0);
        _needNum = ViewIntArg(data, 1).value_or(0);
        _cfg = _id == kGiftHintId ? nullptr : CfgManager::GetCfg<ItemCfg>(_id);
    }
    // This test has to come first, because _cfg is null for the gift hint and the next branches
    // read through it.
    if (_id == kGiftHintId) {
        _form = Form::GiftHint;
    } else if (static_cast<ItemType>(_cfg->itemType) == ItemType::Att) {
        _form = Form::Att;
        // Item 107 less the offset of 100 is attribute 7, mood.
        _attType = AttOf(_id - kAttItemOffset);
    } else if (static_cast<ItemType>(_cfg->itemType) == ItemType::Coins) {
        _form = Form::Currency;
        // For coins the item id is itself the enum value, so no offset is taken off.
        _coinType = static_cast<CoinType>(_id);
    } else {
        _form = Form::Item;
    }
    // The two nodes fill the same rectangle of the popup, so just one of them is shown.
    SetActive(TipsNode, _form == Form::GiftHint);
    SetActive(IconNode, _form != Form::GiftHint);
    if (_form != Form::GiftHint) {
        // Icon and name depend on the item alone, so they are set once for each open and not in
        // Redraw, which also runs after a video reward.
        SetImage(Icon, std::string(UIHelper::ItemIconPath) + _cfg->itemIcon);
        SetText(ItemNameText, CfgManager::GetLanguage(_cfg->name));
    }
    Redraw();
    // Kept out of Redraw so that redrawing after a reward does not call it again. The gift hint is
    // left out because it has no row and no video.
    if (_form != Form::GiftHint) Platform::ShowVideoButton(PlacementOf(_id, static_cast<ItemType>(_cfg->itemType)).name);
}

void CommonJumpView::Redraw() {
    // The same nodes serve all forms, so each refresh method sets the free, video and link buttons
    // and the count text explicitly, including those it hides. One left out would keep the state
    // of the form shown before.
    switch (_form) {
        case Form::GiftHint:
            return RefreshGiftTips();
        case Form::Currency:
            return RefreshCurrency();
        case Form::Att:
            return RefreshAtt();
        case Form::Item:
            return RefreshItem();
        case Form::None:
            return;
    }
}

void CommonJumpView::RefreshGiftTips() {
    SetActive(FreeBtnObj, false);
    SetActive(ViewBtnObj, false);
    SetActive(TimesText, false);
    SetActive(GetBtnObj_1, true);
    SetActive(GetBtnObj_2, true);
    // Fixed captions, since the gift hint has no row with link texts; their targets are just as
    // fixed in OnGetBtn_1Click and OnGetBtn_2Click.
    SetText(GetBtnText_1, "旅游获得");
    SetText(GetBtnText_2, "抽奖获得");
}

// The video button's count of videos left over the daily allowance, gray when none is left.
void CommonJumpView::SetVideoButton(int left, int perDay) {
    SetActive(TimesText, true);
    SetText(TimesText, std::to_string(left) + "/" + std::to_string(perDay) + "次");
    // With 3 of 5 left the text reads "3/5次" and the button keeps its colours; with 0 it reads
    // "0/5次", both images turn gray and UnViewBtnText replaces the caption. Nothing here disables
    // the button: OnViewBtnClick turns the click down.
    bool out = left <= 0;
    ImageExtensions::SetGray(ViewBtnBg, out);
    ImageExtensions::SetGray(ViewBtnIcon, out);
    SetActive(ViewBtnText, !out);
    SetActive(UnViewBtnText, out);
    if (ViewBtnOutLine) ViewBtnOutLine->SetEffectColor(out ? engine::Color::Black() : kOrange);
}

// "x" and the refill amount of `dropId`; empty when the row is missing, so no other item's amount stays.
void CommonJumpView::SetAmount(int dropId) {
    std::optional<int> n = RefillAmount(dropId);
    SetText(CurrencyNumText, n ? "x" + std::to_string(*n) : "");
}

void CommonJumpView::RefreshCurrency() {
    SetActive(ItemNumNode, false);
    SetActive(GetBtnObj_1, false);
    SetActive(GetBtnObj_2, false);
    SetActive(CurrencyNumText, true);
    SetImage(TitelText, std::string(kTitleFolder) + "zi_hqhb");
    SetImage(IconBg, kCurrencyFrame);
    SetText(ViewBtnText, "广告获得");
    int coin = static_cast<int>(_coinType);
    // The free button and the video button sit at the same place, so this flag shows exactly one
    // of them.
    bool free = CurrencyProxy::GetFreeTimes(coin) > 0;
    SetActive(FreeBtnObj, free);
    SetActive(ViewBtnObj, !free);
    bool money = _coinType == CoinType::Money;
    // While a free claim is left, the amount shown is that of the free drop. For diamond, index 1
    // of row 10 gives the drop id, and SetAmount finds the amount of that id at the current house
    // level.
    if (free) {
        SetActive(TimesText, false);
        SetAmount(Constant(kFreeDropRow, money ? 0 : 1));
        return;
    }
    SetVideoButton(CurrencyProxy::GetLimitTimes(coin), CurrencyProxy::DayLimitTimes());
    // Index 0 of this row holds the daily video count, so the drop ids sit one place further than
    // in the free row: 1 for money and 2 for diamond.
    SetAmount(Constant(kVideoDropRow, money ? 1 : 2));
}

void CommonJumpView::RefreshAtt() {
    SetActive(ItemNumNode, false);
    SetActive(GetBtnObj_1, false);
    SetActive(GetBtnObj_2, false);
    SetActive(CurrencyNumText, true);
    SetImage(IconBg, kCurrencyFrame);
    SetText(ViewBtnText, "广告获得");
    SetActive(FreeBtnObj, false);
    SetActive(ViewBtnObj, true);
    int att = static_cast<int>(_attType);
    // The allowance is asked for by attribute, whereas RefreshCurrency uses one allowance for both
    // coins.
    SetVideoButton(CurrencyProxy::GetAttLimitTimes(att), CurrencyProxy::GetAttDayLimitTimes(att));
    int dropId = 0;
    const char* title = nullptr;
    if (_attType == AttType::Mood) {
        dropId = CurrencyProxy::MoodDropId();
        title = "zi_hqxq";
    } else if (_attType == AttType::Spirit) {
        dropId = CurrencyProxy::SpiritDropId();
        title = "zi_hqtl";
    } else {
        SetText(CurrencyNumText, "");  // no refill for this attribute
        // Leaving here also keeps the null title out of the string built below, where adding a
        // null pointer would be undefined behaviour.
        return;
    }
    SetAmount(dropId);
    SetImage(TitelText, std::string(kTitleFolder) + title);
}

void CommonJumpView::RefreshItem() {
    SetActive(ItemNumNode, true);
    SetActive(CurrencyNumText, false);
    SetImage(TitelText, std::string(kTitleFolder) + "zi_hqdj");
    SetImage(IconBg, kItemFrame);
    int held = ItemProxy::GetItemNum(_id);
    SetText(ItemHasNum, std::to_string(held));
    // Index 1 is the colour for too few: holding 3 of 5 picks it, holding 5 of 5 picks index 0.
    if (ItemHasNum) ItemHasNum->SetColor(UIHelper::LimitTextColor[held < _needNum ? 1 : 0]);
    SetText(ItemNeedNum, std::to_string(_needNum));
    SetActive(ViewBtnObj, true);
    // The caption names the same row value that OnViewCB adds to the inventory, so the promise and
    // the grant agree.
    SetText(ViewBtnText, "获得" + std::to_string(_cfg->AdvertiseNum) + "个");
    // Undoes the used-up look that SetVideoButton may have left on these nodes; this form has no
    // daily count that could bring it back.
    ImageExtensions::SetGray(ViewBtnBg, false);
    ImageExtensions::SetGray(ViewBtnIcon, false);
    SetActive(ViewBtnText, true);
    SetActive(UnViewBtnText, false);
    if (ViewBtnOutLine) ViewBtnOutLine->SetEffectColor(kOrange);
    SetActive(TimesText, false);
    SetActive(FreeBtnObj, false);
    // The text "0" in the row means no link. The two links are tested separately, so either button
    // can appear alone.
    bool link1 = _cfg->linkType != "0";
    bool link2 = _cfg->linkType2 != "0";
    SetActive(GetBtnObj_1, link1);
    SetActive(GetBtnObj_2, link2);
    if (link1) SetText(GetBtnText_1, CfgManager::GetLanguage(_cfg->linkDesc));
    if (link2) SetText(GetBtnText_2, CfgManager::GetLanguage(_cfg->linkDesc2));
}

void CommonJumpView::OnGetBtn_1Click() {
    // JumpRouter turns this name into TravelPreView before it picks a route.
    if (_form == Form::GiftHint) return ViewManager::JumpToView("TravelSelectView");
    // Repeats the test that showed the button, and also covers a click while no row is set.
    if (_cfg && _cfg->linkType != "0") ViewManager::JumpToView(_cfg->linkType, _cfg->linkValue);
}

void CommonJumpView::OnGetBtn_2Click() {
    if (_form == Form::GiftHint) return ViewManager::JumpToView("LotteryView");
    if (_cfg && _cfg->linkType2 != "0") ViewManager::JumpToView(_cfg->linkType2, _cfg->linkValue2);
}

void CommonJumpView::OnFreeBtnClick() {
    if (_form != Form::Currency) return;
    int coin = static_cast<int>(_coinType);
    // The count is read again at the click, so a press after the last claim does nothing.
    if (CurrencyProxy::GetFreeTimes(coin) <= 0) return;
    CurrencyProxy::GetFree(coin);
    // Redrawn after the claim so that it reads the count the claim leaves, and the video button
    // takes over once no free claim remains.
    RefreshCurrency();
    const MainHooks& h = MainHooks::instance();
    if (MainHooks::Ask(h.guideViewExists) && h.guideCurStep && h.guideCurStep() == kGuideFreeStep) Close(false);
}

void CommonJumpView::OnViewBtnClick() {
    // A used-up button still receives clicks, so the remaining count is checked again here and,
    // for attributes, on the next line.
    if (_form == Form::Currency && CurrencyProxy::GetLimitTimes(static_cast<int>(_coinType)) <= 0) return;
    if (_form == Form::Att && CurrencyProxy::GetAttLimitTimes(static_cast<int>(_attType)) <= 0) return;
    // Keeps the gift hint and the unopened state away from _cfg below, which is null for them.
    if (_form != Form::Currency && _form != Form::Att && _form != Form::Item) return;
    // What the video pays for is fixed now: a later open for another item does not redirect it.
    Grant grant{_form, _id};
    // Held through a shared pointer so that all copies of the callback see one flag; a bool
    // captured by value would be separate in each copy.
    auto paid = std::make_shared<bool>(false);
    // The callback can outlive the popup, so it carries a handle that can be tested instead of the
    // bare this pointer.
    engine::Handle<CommonJumpView> self(this);
    Platform::CreateRewardVideo(
        [grant, paid, self](bool state) {
            if (*paid) return;  // one grant per watched video
            // A false result leaves the flag unset, so a later true from the same video still
            // pays.
            if (state) *paid = true;
            OnViewCB(state, grant, self);
        },
        PlacementOf(_id, static_cast<ItemType>(_cfg->itemType)));
}

// Static and fed by its arguments alone, because the popup may be gone or show another item when
// the video ends. The reward is granted first and the redraw comes last, so the new counts appear.
void CommonJumpView::OnViewCB(bool state, Grant grant, engine::Handle<CommonJumpView> view) {
    if (!state) return;
    switch (grant.form) {
        case Form::Att:
            CurrencyProxy::GetAttLimit(grant.id - kAttItemOffset);
            break;
        case Form::Currency:
            CurrencyProxy::GetLimit(grant.id);
            break;
        case Form::Item:
            // The row is looked up again by the granted id, since _cfg may belong to another item
            // by now.
            if (const ItemCfg* row = CfgManager::GetCfg<ItemCfg>(grant.id)) ItemProxy::AddItem(grant.id, row->AdvertiseNum);
            break;
        default:
            return;
    }
    // With another id on display the labels already belong to that item, so they are left alone;
    // the grant stands either way.
    if (view && view->_id == grant.id) view->Redraw();
}

void CommonJumpView::Close(bool bClean) {
    BaseView::Close(bClean);
    const MainHooks& h = MainHooks::instance();
    // The hook is asked only while the building-unlock window is open.
    if (ViewManager::IsViewOpened(ViewType::BuildingUnlockView) && MainHooks::Ask(h.checkGuide701Start)) {
        ScheduleHelper::ScheduleOnce(
            {nullptr, "CommonJumpView::ShowGuide70100"},
            [] {
                // The hook is read when the timer fires and nothing of the popup is captured, as
                // the popup is closed by then.
                const auto& show = MainHooks::instance().guideShow;
                if (show) show(kGuideUnlockStep);
            },
            kGuideUnlockDelay);
    }
}

// Texts that depend on the item start empty and are filled by OnOpen and the refresh methods;
// fixed captions are set here from the language table.
void CommonJumpView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<CommonJumpView>();
    engine::Vec2 size{600, 620};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Panel("TitelText", bg, {0, 250}, {300, 60}, UILayout::kTitleBar)->SetRaycastTarget(false);

    engine::Node* icon = UILayout::Rect("IconNode", bg, {0, 80}, {560, 240});
    UILayout::Panel("IconBg", icon, {0, 30}, {170, 170}, UILayout::kTitleBar)->SetRaycastTarget(false);
    UILayout::Panel("Icon", icon, {0, 30}, {140, 140}, UILayout::kIcon)->SetRaycastTarget(false);
    UILayout::Label("CurrencyNumText", icon, {60, -30}, {140, 40}, "", 30, engine::TextAnchor::MiddleRight);
    UILayout::Label("ItemNameText", icon, {0, -90}, {400, 44}, "", 32);
    engine::Node* nums = UILayout::Rect("ItemNumNode", icon, {0, -130}, {400, 40});
    UILayout::Label("HeldLabel", nums, {-130, 0}, {80, 36}, CfgManager::GetLanguage(MainTexts::kHeld), 26);
    UILayout::Label("ItemHasNum", nums, {-60, 0}, {70, 36}, "", 26);
    UILayout::Label("NeedLabel", nums, {40, 0}, {80, 36}, CfgManager::GetLanguage(MainTexts::kNeeded), 26);
    UILayout::Label("ItemNeedNum", nums, {110, 0}, {70, 36}, "", 26);

    engine::Node* tips = UILayout::Rect("TipsNode", bg, {0, 80}, {560, 240});
    UILayout::Label("TipsText", tips, {0, 0}, {520, 120}, CfgManager::GetLanguage(MainTexts::kGiftHint), 30);

    UILayout::MakeButton("GetBtnObj_1", bg, {-140, -120}, {230, 80}, UILayout::kConfirm, "", "GetBtnText_1");
    UILayout::MakeButton("GetBtnObj_2", bg, {140, -120}, {230, 80}, UILayout::kConfirm, "", "GetBtnText_2");
    engine::Button* free = UILayout::MakeButton("FreeBtnObj", bg, {0, -220}, {260, 86}, UILayout::kConfirm,
                                                CfgManager::GetLanguage(MainTexts::kFreeClaim));
    // The step number is the same as kGuideFreeStep, which OnFreeBtnClick compares to close the
    // popup, so both change together.
    GuideBtn::Attach(*free->node(), {42900}, true, true);
    engine::Node* video = UILayout::MakeButton("ViewBtnObj", bg, {0, -220}, {260, 86}, UILayout::kVideo, "", "")->node();
    UILayout::Panel("ViewBtnIcon", video, {-95, 0}, {44, 44}, {1, 0.85f, 0.3f, 1})->SetRaycastTarget(false);
    engine::Text* caption = UILayout::Label("ViewBtnText", video, {20, 0}, {190, 60}, "", 28,
                                            engine::TextAnchor::MiddleCenter, engine::Color::White());
    // Bind looks for the outline on the caption's own node, so it must be added there and not on
    // the button.
    caption->node()->AddComponent<engine::Outline>()->SetEffectColor(kOrange);
    UILayout::Label("UnViewBtnText", video, {20, 0}, {190, 60}, CfgManager::GetLanguage(MainTexts::kVideosUsedUp),
                    26, engine::TextAnchor::MiddleCenter, engine::Color::White());
    UILayout::Label("TimesText", bg, {0, -285}, {260, 36}, "", 24);
    PopupLayout::CloseButton(bg, size);
}

void JumpItemInfoView::Awake() {
    // itemId is read at the click, so it may be set or changed after Awake.
    if (auto* b = node()->GetComponent<engine::Button>()) b->onClick.AddListener([this] { JumpInfoView(); });
}

void JumpItemInfoView::JumpInfoView() {
    ViewManager::OpenView(ViewType::ItemInfoView, {itemId});
}
