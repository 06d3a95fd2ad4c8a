/*
 * Shows one ornament's shop and passes the player's taps on to SouvenirShopProxy. Opening finds
 * the shop by ornament id and copies its goods into the cells; buying goes through the proxy
 * first, and the cell and score are redrawn only after a sale. Closing removes the shop and
 * completes the ornament's event, and isEnd blocks further buying and closing from then on.
 */
#include "travel/SouvenirShopView.h"

#include <string>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/UpgradeProxy.h"
#include "state/CommonRewardItem.h"
#include "state/RewardData.h"
#include "travel/NewTravelDataProxy.h"
#include "travel/NewTravelingView.h"
#include "travel/SouvenirShopProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kItemIcons = "Assets/AddressableAsset/Views/Common/Icon/Item/";
constexpr const char* kAttIcons = "Assets/AddressableAsset/Views/Common/Icon/Att/";
constexpr int kAttInfoOffset = 100;

using ui::Show;

void Set(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void SouvenirShopView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    instance = this;  // the view manager keeps one window per type
    mapID = ViewIntArg(data, 0).value_or(0);
    ItemKey = ViewIntArg(data, 1).value_or(0);
    // Without a shop the window closes directly and not through OnClose, so the ornament's event
    // is not completed here.
    if (!SouvenirShopProxy::Find(ItemKey)) {
        engine::Log::Error("SouvenirShopView: ornament " + std::to_string(ItemKey) + " has no shop");
        Close(true);
        return;
    }
    RefreshScoreText();
    InitItemGroup();
    // An earlier close leaves this true, which would block both buying and closing if the same
    // window opened again.
    isEnd = false;
}

void SouvenirShopView::OnDestroy() {
    // A newer window may have taken the pointer, so only its current holder clears it.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void SouvenirShopView::InitItemGroup() {
    const SouvenirShopData* s = SouvenirShopProxy::Find(ItemKey);
    for (int i = 0; s && i < SouvenirShopProxy::kGoods && static_cast<size_t>(i) < cells.size(); ++i)
        InitUI(cells[static_cast<size_t>(i)], SouvenirShopProxy::Good(*s, i), i);
}

// Copies the good into the cell and picks icon and name by kind. The bought look comes last, since
// the lines before it set the button to its unsold state.
void SouvenirShopView::InitUI(SouvenirShopItemCell& c, const std::vector<int>& g, int index) {
    c.typeID = g[0];
    c.itemID = g[1];
    c.num = g[2];
    c.score = g[3];
    c.sortIndex = index + SouvenirShopProxy::kBoughtMark;
    c.isBuyed = false;
    c._itemId = c.itemID;
    Show(c.noBuy, true);
    Show(c.buyed, false);
    UIHelper::ImageSetGray(c.BtImage, false);
    std::string icon, name;
    switch (c.typeID) {
        case SouvenirShopProxy::Item:
            if (const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(c.itemID, false)) {
                icon = kItemIcons + item->itemIcon;
                name = CfgManager::GetLanguage(item->name);
            }
            break;
        case SouvenirShopProxy::Attribute:
            // Only the id for the info window is shifted: attribute 8 is asked for as 108, while
            // itemID stays 8 for the reward popup.
            c._itemId = c.itemID + kAttInfoOffset;
            icon = kAttIcons + CommonRewardItem::GetAttIcon(c.itemID);
            name = UpgradeProxy::GetAttName(c.itemID);
            break;
        case SouvenirShopProxy::Coin:
            icon = std::string(kItemIcons) + (c.itemID == 1 ? "icon_gold" : "icon_diamond");
            name = c.itemID == 1 ? "金币" : "钻石";
            break;
        case 0:  // nothing left to offer in this slot
            name = "已售罄";
            break;
        default:
            engine::Log::Error("错误的类型ID");
    }
    if (!icon.empty()) UIHelper::SetImage(c.ItemImage, icon);
    Set(c.itemNameText, name);
    Set(c.itemNumText, std::to_string(c.num));
    Set(c.itemScoreText, std::to_string(c.score));
    // An empty slot takes the bought look too, so OnClickBuy stops at isBuyed before it reaches
    // the proxy.
    if (c.typeID == 0 || SouvenirShopProxy::IsBought(ItemKey, index)) MarkBought(c);
}

void SouvenirShopView::MarkBought(SouvenirShopItemCell& c) {
    c.isBuyed = true;
    UIHelper::ImageSetGray(c.node ? c.node->GetComponent<engine::Image>() : nullptr, true);
    UIHelper::ImageSetGray(c.BtImage, true);
    Show(c.buyed, true);
    Show(c.noBuy, false);
}

// The proxy decides the sale; the cell's own flag only stops taps on goods already marked. A short
// budget shows a toast, and the other refusals change nothing on screen.
void SouvenirShopView::OnClickBuy(int index) {
    if (isEnd || index < 0 || static_cast<size_t>(index) >= cells.size()) return;
    SouvenirShopItemCell& c = cells[static_cast<size_t>(index)];
    if (c.isBuyed) return;
    SouvenirShopProxy::Buying b = SouvenirShopProxy::Buy(ItemKey, index);
    if (b == SouvenirShopProxy::Buying::NotEnough) {
        ToastManager::ShowToast("积分不足", ToastEnum::Tips);
        return;
    }
    if (b != SouvenirShopProxy::Buying::Bought) return;
    // Buy has already granted the good, so this only describes it for the popup. The flag tells
    // whether the id belongs to an attribute or an item.
    RewardData r;
    r.rewardId = {c.itemID};
    r.rewardNum = {c.num};
    (c.typeID == SouvenirShopProxy::Attribute ? r.isAttIDOnly : r.isItemIDOnly) = true;
    ViewManager::OpenView(ViewType::CommonRewardView, {r});
    MarkBought(c);
    RefreshScoreText();
}

void SouvenirShopView::JumpInfoView(int index) {
    if (index < 0 || static_cast<size_t>(index) >= cells.size()) return;
    const SouvenirShopItemCell& c = cells[static_cast<size_t>(index)];
    // An empty slot has id 0 and opens no info window.
    if (c._itemId > 0)
        ViewManager::OpenView(ViewType::ItemInfoView, {c._itemId, c.itemNameText ? c.itemNameText->text() : std::string()});
}

void SouvenirShopView::RefreshScoreText() {
    Set(scoreText, std::to_string(SouvenirShopProxy::Budget(ItemKey)));
}

void SouvenirShopView::OnClose() {
    if (isEnd) return;
    // Set before the visit is spent, so a second tap on close cannot complete the event again.
    isEnd = true;
    SetBused();
    Close(true);
}

// The visit is spent: the shop goes, the ornament's event completes (once) and its dot hides.
void SouvenirShopView::SetBused() {
    // The score is read while the shop still exists; after the removal Budget would give -1.
    RefreshScoreText();
    SouvenirShopProxy::RemoveSouvenirShopData(ItemKey);
    // An open travel window handles the completion itself through its callback; without one the
    // event is completed directly in the trip's data.
    if (NewTravelingView::instance)
        NewTravelingView::instance->EventCloseCallback(ItemKey, true);
    else
        NewTravelDataProxy::CompleteItemEvent(ItemKey);
}
