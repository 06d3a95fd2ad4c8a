/*
 * Lists the gifts held and spends the selected one to raise the favour of the role named in the
 * payload. OnOpen picks the role's pair of attributes and fills the grid; a click on a cell sets
 * _itemId, which both give buttons use. Give checks and starts a timer, and GiftSpineEndCB then
 * changes the favour and the inventory; in between, _isOpenAni blocks a new selection and a second
 * give. Inventory changes come back as ItemNumChanged events, which update the cell counts and
 * rebuild the grid when a gift runs out.
 */
#include "characters/GiftView.h"

#include <algorithm>
#include <string>

#include "characters/CharactersTexts.h"
#include "characters/CharactersUi.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "ui/common/PopupLayout.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ImageExtensions.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"
#include "ui/widgets/GuideBtn.h"

using namespace CharactersUi;

namespace {

constexpr const char* kBgUnselected = "di_lw01";
constexpr const char* kBgSelected = "di_lw02";
constexpr int kGiftHint = -999;     // the get-more popup's gift hints
constexpr int kTipsGuideStep = 71100;

std::string ItemName(const ItemCfg* cfg) {
    return cfg ? CfgManager::GetLanguage(cfg->name) : "";
}

void ToastFavourFull() {
    ToastManager::ShowToast(CfgManager::GetLanguage(CharactersTexts::kFavorAtMost), ToastEnum::Tips);
}

}  // namespace

// Finds the nodes by path, so names, kRows and kCells must agree with BuildLayout. Cells are
// pushed row by row, the order RefreshItemList relies on when it computes an index.
void GiftView::Bind() {
    TitleText = BindComponent<engine::Text>("Bg/TitleText");
    NameText = BindComponent<engine::Text>("Bg/NameText");
    DesText = BindComponent<engine::Text>("Bg/DesText");
    Icon = BindComponent<engine::Image>("Bg/Icon");
    ModText = BindComponent<engine::Text>("Bg/ModText");
    ModIcon = BindComponent<engine::Image>("Bg/ModIcon");
    TipsNode = BindNode("Bg/TipsNode");
    TipsName = BindComponent<engine::Text>("Bg/TipsNode/NameText");
    TipsNum = BindComponent<engine::Text>("Bg/TipsNode/NumText");
    // Role 2 lands at index 0 and role 6 at index 4, hence the _roleId - 2 in OnOpen.
    for (int r = 2; r <= 6; ++r) RoleSpineList.push_back(BindNode("Bg/RoleSpine" + std::to_string(r)));
    for (int i = 0; i < kRows; ++i) {
        std::string row = "Bg/SVContent/Line" + std::to_string(i);
        _itemList.push_back(BindNode(row));
        for (int k = 0; k < kCells; ++k) {
            std::string p = row + "/Item" + std::to_string(k);
            Cell c;
            c.node = BindNode(p);
            c.NumText = BindComponent<engine::Text>(p + "/NumText");
            c.NameText = BindComponent<engine::Text>(p + "/NameText");
            c.Bottom = c.node ? c.node->GetComponent<engine::Image>() : nullptr;
            // The handler captures the index, not the address of the cell: c is local to this loop
            // and _cells may move its elements as it grows. The item id is read at the click, so
            // the handler stays right after the grid is refilled.
            size_t index = _cells.size();
            OnClick(c.node, [this, index] {
                if (_cells[index].itemId != _itemId) ChangeItem(_cells[index].itemId);
            });
            _cells.push_back(c);
        }
    }
    OnClick(BindNode("Bg/btnGiveOne"), [this] { OnGiveOneBtnClick(); });
    OnClick(BindNode("Bg/btnGiveAll"), [this] { OnGiveAllBtnClick(); });
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
    SetActive(TipsNode, false);
}

void GiftView::OnEnable() {
    BaseView::OnEnable();
    RoleProxy::IsGiftViewOpened = true;
    _isOpenAni = false;
    ListenerManager::Add(GEventType::ItemNumChanged, {{this, "GiftView::OnItemNumChanged"}, [this](const EventArgs& a) {
                             // The pointer form of any_cast yields null for an argument that is
                             // not an int, so such an event is ignored instead of throwing.
                             if (auto id = a.empty() ? nullptr : std::any_cast<int>(&a[0])) OnItemNumChanged(*id);
                         }});
}

void GiftView::OnDisable() {
    ListenerManager::Remove(GEventType::ItemNumChanged, CallbackKey{this, "GiftView::OnItemNumChanged"});
    // Drops the box timer of Give as well as a grid rebuild still queued by OnItemNumChanged.
    ScheduleHelper::UnScheduleOwner(this);
    _isOpenAni = false;  // a box still opening when the window closes gives nothing
    _giveNum = 0;
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    // Hides the pop-up directly, not relying on the completion callback of the sequence killed
    // above.
    SetActive(TipsNode, false);
}

void GiftView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    // Without a role id this is 0: no figure is shown, and GetGiveAttValue returns 0 for it.
    _roleId = ViewIntArg(data, 0).value_or(0);
    SetText(TitleText, CfgManager::GetLanguage(CharactersTexts::kGiveTo) + CfgManager::GetRoleName(_roleId));
    RefreshItemList();
    for (size_t i = 0; i < RoleSpineList.size(); ++i) SetActive(RoleSpineList[i], static_cast<int>(i) == _roleId - 2);
    // Turns the role id into enum values: role 2 gives 9 for the favour and 15 for its maximum,
    // role 6 gives 13 and 19. This depends on both groups staying consecutive and in role order in
    // AttType.
    _attType = static_cast<AttType>(_roleId + 7);
    _maxAttType = static_cast<AttType>(_roleId + 13);
    RefreshFavour();
    if (ModIcon) ImageExtensions::SetAttIconBgByType(ModIcon, _roleId + 7);
}

void GiftView::RefreshFavour() {
    SetText(ModText, std::to_string(RoleProxy::GetAtt(_attType)));
}

// Refills the whole grid from the inventory and selects the first gift, whichever one was selected
// before.
void GiftView::RefreshItemList() {
    // Cleared first because ChangeItem ignores the id already selected; otherwise the first gift
    // could keep the unselected background that SetCell paints. With no gifts it stays 0, which
    // Give answers with the get-more popup.
    _itemId = 0;
    const std::vector<int> ids = ItemProxy::GetIdListByType(ItemType::Gift);  // a copy: gives change it
    int n = static_cast<int>(ids.size());
    for (int i = 0; i < kRows; ++i) {
        // The first two rows are shown even when empty. Later ones depend on the integer division:
        // 5 gifts give 5 / 3 = 1, so two rows; 7 give 2, so row 2 appears as well. Exactly 6 also
        // gives 2, and that row's cells are hidden by SetCell.
        SetActive(_itemList[static_cast<size_t>(i)], i <= 1 || n / kCells >= i);
        for (int k = 0; k < kCells; ++k) {
            // Row 2, cell 1 is index 2 * 3 + 1 = 7. Indices past the end of the list pass id 0,
            // which blanks the cell.
            size_t at = static_cast<size_t>(i * kCells + k);
            SetCell(_cells[at], at < ids.size() ? ids[at] : 0);
        }
    }
    if (n > 0) ChangeItem(ids[0]);
}

// An id without an item row is treated like 0: the cell is hidden and stores 0, so later loops
// over the cells pass it by. A filled cell starts with the unselected background; ChangeItem marks
// the selected one afterwards.
void GiftView::SetCell(Cell& c, int itemId) {
    const ItemCfg* cfg = itemId > 0 ? CfgManager::GetCfg<ItemCfg>(itemId, false) : nullptr;
    c.itemId = cfg ? itemId : 0;
    SetActive(c.node, cfg != nullptr);
    if (!cfg) return;
    if (auto* icon = c.node->FindChild("Icon")) UIHelper::SetImage(icon->GetComponent<engine::Image>(), UIHelper::ItemIconPath + cfg->itemIcon);
    SetText(c.NumText, "x" + std::to_string(ItemProxy::GetItemNum(itemId)));
    SetText(c.NameText, ItemName(cfg));
    if (c.Bottom) UIHelper::SetImage(c.Bottom, std::string(UIHelper::Path_Gift) + kBgUnselected, false);
}

void GiftView::ChangeItem(int itemId) {
    // Refused while a box opens, because GiftSpineEndCB reads _itemId at the end and would
    // otherwise give a different gift from the one Give checked.
    if (_isOpenAni || itemId == _itemId) return;
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(itemId, false);
    if (!cfg) return;
    // Repaints each occupied cell, which also clears the mark of the previous selection without
    // having to remember its cell.
    for (Cell& c : _cells) {
        if (c.Bottom && c.itemId != 0)
            UIHelper::SetImage(c.Bottom, std::string(UIHelper::Path_Gift) + (c.itemId == itemId ? kBgSelected : kBgUnselected), false);
    }
    SetText(NameText, ItemName(cfg));
    SetText(DesText, CfgManager::GetLanguage(cfg->desc));
    if (Icon) UIHelper::SetImage(Icon, UIHelper::ItemIconPath + cfg->itemIcon);
    _itemId = itemId;
}

void GiftView::OnItemNumChanged(int itemId) {
    for (Cell& c : _cells) {
        if (c.itemId != itemId) continue;
        int held = ItemProxy::GetItemNum(itemId);
        SetText(c.NumText, "x" + std::to_string(held));
        // Queued instead of called directly: the event can arrive from the AddItem in
        // GiftSpineEndCB, while _isOpenAni is still set. A rebuild at that point would clear
        // _itemId and ChangeItem would then refuse to select a new gift.
        if (held <= 0) ScheduleHelper::ScheduleOnce({this, "GiftView::RefreshItemList"}, [this] { RefreshItemList(); }, 0);
    }
}

// Favour one piece of the gift adds for the role. The columns are numbered from 1 and the roles
// from 2, so role 2 reads AttFavor1. A missing row or a role outside 2 to 6 gives 0.
int GiftView::GetGiveAttValue(int itemId, int roleId) {
    const GiftCfg* g = CfgManager::GetCfg<GiftCfg>(itemId, false);
    if (!g) return 0;
    switch (roleId) {
        case 2: return g->AttFavor1;
        case 3: return g->AttFavor2;
        case 4: return g->AttFavor3;
        case 5: return g->AttFavor4;
        case 6: return g->AttFavor5;
        default: return 0;
    }
}

void GiftView::OnGiveOneBtnClick() {
    if (!_isOpenAni) Give(1);
}

// Works out how many pieces the remaining favour can use, then goes through Give like a single
// gift. Favour is tested before the gift here, so a full role gets the toast even when no gift is
// left.
void GiftView::OnGiveAllBtnClick() {
    if (_isOpenAni) return;
    int gap = RoleProxy::GetAtt(_maxAttType) - RoleProxy::GetAtt(_attType);
    if (gap <= 0) {
        ToastFavourFull();
        return;
    }
    int per = GetGiveAttValue(_itemId, _roleId);
    // Rounds up so the last piece closes the gap: a gap of 25 at 10 each is 2 + 1 = 3 pieces. A
    // gift worth nothing to this role counts as 1 piece, which also avoids dividing by zero.
    int n = per > 0 ? gap / per + (gap % per != 0 ? 1 : 0) : 1;
    Give(std::min(n, ItemProxy::GetItemNum(_itemId)));
}

// Checks the request and starts the opening; nothing is taken or added until GiftSpineEndCB. The
// missing gift is tested before the full favour, so with neither gift nor room left the
// single-give button leads to the popup.
void GiftView::Give(int num) {
    if (_isOpenAni) return;
    if (_itemId < 1 || ItemProxy::GetItemNum(_itemId) <= 0 || num <= 0) {
        ViewManager::OpenView(ViewType::CommonJumpView, {kGiftHint});
        return;
    }
    if (RoleProxy::GetAtt(_attType) >= RoleProxy::GetAtt(_maxAttType)) {
        ToastFavourFull();
        return;
    }
    _giveNum = num;
    _isOpenAni = true;
    // The timer stands in for the end of the clip and passes the clip name the callback expects.
    ScheduleHelper::ScheduleOnce({this, "GiftView::Open"}, [this] { GiftSpineEndCB("open"); }, kOpenSeconds);
}

void GiftView::GiftSpineEndCB(const std::string& clipName) {
    if (clipName != "open" || !_isOpenAni) return;
    // The stock is read again because it may have changed during the opening.
    int num = std::min(_giveNum, ItemProxy::GetItemNum(_itemId));  // never more than is held
    _addValue = GetGiveAttValue(_itemId, _roleId) * num;
    RoleProxy::AddAtt(_attType, _addValue, false);
    ItemProxy::AddItem(_itemId, -num);
    ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskGiftGiven, _roleId, num});
    ShowTips(_addValue);
    RefreshFavour();
    _addValue = 0;
    // Released after the favour and the stock are updated, so a give requested in the meantime is
    // refused.
    _isOpenAni = false;
    _giveNum = 0;
}

void GiftView::ShowTips(int value) {
    SetActive(TipsNode, true);
    SetText(TipsName, CfgManager::GetRoleName(_roleId) + CfgManager::GetLanguage(CharactersTexts::kFavor));
    SetText(TipsNum, "+" + std::to_string(value));
    if (!TipsNode) return;
    // The pop-up runs 0.2 + 0.1 + 0.1 + 2 = 2.4 seconds and a box opens in 0.6, so a second give
    // can arrive while the first gain is still shown. The old sequence is killed so that two do
    // not scale the same node.
    if (_sequence) _sequence->Kill();
    engine::Transform* t = TipsNode->transform();
    // Starts flat; the steps below stretch it to 1.1, pull it back to 0.9, settle at 1 and hold
    // for two seconds.
    t->SetLocalScale({1, 0, 1});
    _sequence = engine::Tweens::NewSequence();
    _sequence->Append(engine::NodeTweens::ScaleY(t, 1.1f, 0.2f))
        .Append(engine::NodeTweens::ScaleY(t, 0.9f, 0.1f))
        .Append(engine::NodeTweens::ScaleY(t, 1, 0.1f))
        .AppendInterval(2);
    // The completion callback uses a raw this, so the sequence is linked to a handle that turns
    // false once the view is destroyed.
    engine::Handle<engine::Component> self(this);
    _sequence->SetLink([self] { return static_cast<bool>(self); });
    _sequence->OnComplete([this] {
        SetActive(TipsNode, false);
        // Forgets the finished sequence so that ShowTips and OnDisable do not kill it later.
        _sequence = nullptr;
        if (StateHooks::GuideCurStep() == kTipsGuideStep) StateHooks::GuideEnd(kTipsGuideStep);
    });
}

void GiftView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<GiftView>();
    engine::Vec2 size{660, 1120};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Label("TitleText", bg, {0, 510}, {500, 60}, "", 36);
    for (int r = 2; r <= 6; ++r) UILayout::Panel("RoleSpine" + std::to_string(r), bg, {-200, 330}, {180, 260}, UILayout::kIcon);
    UILayout::Panel("ModIcon", bg, {-200, 170}, {40, 40}, UILayout::kIcon);
    UILayout::Label("ModText", bg, {-120, 170}, {120, 40}, "", 28);
    UILayout::Panel("Icon", bg, {120, 380}, {100, 100}, UILayout::kIcon);
    UILayout::Label("NameText", bg, {120, 300}, {300, 40}, "", 30);
    UILayout::Label("DesText", bg, {120, 230}, {340, 90}, "", 22);
    engine::Node* content = UILayout::Rect("SVContent", bg, {0, -150}, {600, 640});
    for (int i = 0; i < kRows; ++i) {
        // Rows are 88 high and 92 apart: row 0 sits at y 270, row 1 at 178, row 6 at -282.
        engine::Node* line = UILayout::Rect("Line" + std::to_string(i), content, {0, 270.0f - i * 92}, {600, 88});
        for (int k = 0; k < kCells; ++k) {
            engine::Node* cell = UILayout::MakeButton("Item" + std::to_string(k), line, {-200.0f + k * 200, 0}, {180, 84},
                                                      UILayout::kIcon, "", "")->node();
            UILayout::Panel("Icon", cell, {-55, 0}, {64, 64}, UILayout::kPanel);
            UILayout::Label("NameText", cell, {30, 14}, {110, 30}, "", 20);
            UILayout::Label("NumText", cell, {30, -18}, {110, 30}, "", 20);
        }
    }
    engine::Button* giveOne = UILayout::MakeButton("btnGiveOne", bg, {-140, -500}, {220, 80}, UILayout::kConfirm,
                                                   CfgManager::GetLanguage(CharactersTexts::kGiveOne));
    // The same step number as kTipsGuideStep, which ShowTips ends when the gain pop-up finishes;
    // change the two together.
    GuideBtn::Attach(*giveOne->node(), {71100}, true, true);
    UILayout::MakeButton("btnGiveAll", bg, {140, -500}, {220, 80}, UILayout::kVideo,
                         CfgManager::GetLanguage(CharactersTexts::kGiveAll));
    engine::Node* tips = UILayout::Panel("TipsNode", bg, {0, 100}, {360, 90}, UILayout::kTitleBar)->node();
    UILayout::Label("NameText", tips, {-50, 0}, {220, 60}, "", 26);
    UILayout::Label("NumText", tips, {120, 0}, {100, 60}, "", 30);
    PopupLayout::CloseButton(bg, size);
}
