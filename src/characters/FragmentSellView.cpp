/*
 * Works out how many spare pieces a list of item ids holds, what they are worth in diamonds, and
 * sells them from a small popup. OnOpen stores the payload list and shows its tally; the sell
 * button hands the same list to Sell, which tallies afresh, takes the pieces, pays and opens the
 * reward window before this one closes. Count and Sell share Unique and Keep, so a change to
 * either rule reaches both the price and the taking.
 */
#include "characters/FragmentSellView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/CharactersUi.h"
#include "characters/DecorateTexts.h"
#include "config/CfgManager.h"
#include "state/ItemProxy.h"
#include "state/ItemType.h"
#include "state/RewardData.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewManager.h"

using namespace CharactersUi;

namespace {

// Keeps the first occurrence of each id in its original order: {5, 7, 5} becomes {5, 7}. Without
// this a repeated id would be priced twice but could be taken once.
std::vector<int> Unique(const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids) {
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

// How many of `cfg` the sale keeps: one of a decoration, none of anything else.
int Keep(const ItemCfg& cfg) {
    return cfg.itemType == static_cast<int>(ItemType::Decoration) ? 1 : 0;
}

std::string Format(int pieces, int diamonds) {
    return "当前共拥有多余碎片" + std::to_string(pieces) + "，出售可获得" + std::to_string(diamonds) + "钻石";
}

}  // namespace

FragmentSellView::Tally FragmentSellView::Count(const std::vector<int>& ids) {
    Tally t;
    double sum = 0;
    for (int id : Unique(ids)) {
        const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id, false);
        // An id without an item row is skipped here and in Sell, so it is neither priced nor
        // taken.
        if (!cfg) continue;
        // A decoration held 3 times has 2 spare; one not held gives 0 - 1 = -1, which the clamp
        // turns into 0 so it cannot lower the total.
        int spare = std::max(0, ItemProxy::GetItemNum(id) - Keep(*cfg));
        t.pieces += spare;
        sum += spare * static_cast<double>(cfg->diamondsPrice);
    }
    // Prices are stored as floats: a sum meant to be whole must not fall just below it.
    t.diamonds = static_cast<int>(std::trunc(sum + 1e-4));
    return t;
}

int FragmentSellView::Sell(const std::vector<int>& ids) {
    // Must come before the loop: once the pieces are taken, the same count would find nothing
    // spare and pay nothing.
    Tally t = Count(ids);
    for (int id : Unique(ids)) {
        const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id, false);
        if (!cfg) continue;
        int held = ItemProxy::GetItemNum(id);
        // The amount is negative: a decoration held 4 times gets 1 - 4 = -3 and one piece stays.
        if (held > Keep(*cfg)) ItemProxy::AddItem(id, Keep(*cfg) - held);
    }
    if (t.diamonds > 0) ItemProxy::AddItem(static_cast<int>(CoinType::Diamond), t.diamonds);
    RewardData shown;
    shown.isItemSell = true;
    shown.rewardId = {static_cast<int>(CoinType::Diamond)};
    shown.rewardNum = {t.diamonds};
    ViewManager::OpenView(ViewType::CommonRewardView, {shown});
    return t.diamonds;
}

void FragmentSellView::Bind() {
    sellText = BindComponent<engine::Text>("Bg/SellText");
    fragmentNumText = BindComponent<engine::Text>("Bg/FragmentNumText");
    diamondText = BindComponent<engine::Text>("Bg/DiamondText");
    OnClick(BindNode("Bg/btnSell"), [this] { OnSellBtnClick(); });
    OnClick(BindNode("Bg/btnClose"), [this] { Close(false); });
}

void FragmentSellView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    _list = ViewArg<std::vector<int>>(data, 0).value_or(std::vector<int>{});
    // Arms the button again for each opening, since OnSellBtnClick leaves the flag set.
    _sold = false;
    Tally t = Count(_list);
    SetText(sellText, Format(t.pieces, t.diamonds));
    SetText(fragmentNumText, std::to_string(t.pieces));
    SetText(diamondText, std::to_string(t.diamonds));
}

void FragmentSellView::OnSellBtnClick() {
    if (_sold) return;  // a double tap sells once
    _sold = true;
    Sell(_list);
    Close(false);
}

// The node names must match the paths in Bind. The three number labels start empty and are filled
// by OnOpen.
void FragmentSellView::BuildLayout(engine::Node& root) {
    auto* view = root.AddComponent<FragmentSellView>();
    engine::Vec2 size{600, 520};
    engine::Node* bg = PopupLayout::Frame(root, *view, size, true);
    UILayout::Label("Title", bg, {0, 200}, {400, 60}, CfgManager::GetLanguage(DecorateTexts::kSellTitle), 36);
    UILayout::Label("SellText", bg, {0, 80}, {520, 100}, "", 26);
    UILayout::Label("FragmentNumText", bg, {-120, -40}, {200, 50}, "", 30);
    UILayout::Label("DiamondText", bg, {120, -40}, {200, 50}, "", 30);
    UILayout::MakeButton("btnSell", bg, {0, -170}, {240, 80}, UILayout::kConfirm,
                         CfgManager::GetLanguage(DecorateTexts::kSell));
    PopupLayout::CloseButton(bg, size);
}
