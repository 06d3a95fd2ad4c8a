/*
 * Fills the activity's rules page and runs its exchange shop. The rules page takes its dates and
 * text from the tables once. The shop reads the offers each time it is enabled, builds one cell
 * per offer the first time and binds the cells to their rows again later. A tap pays through
 * ActivityLotteryProxy; RewardViewClose then updates the coin count and the window's red dots,
 * while ItemNumChanged makes the cells check again what is affordable.
 */
#include "liveops/ActivityPages.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/ActivityLotteryProxy.h"
#include "state/ItemProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr int kAttChange = 2;        // ExchangeCfg::ChangeType of an attribute
constexpr int kAttItemOffset = 100;  // the item that stands for an attribute
constexpr engine::Color kShort{0.9f, 0.1f, 0.1f, 1};

// An id without an ItemCfg row gives an empty name, so one bad table entry leaves a blank label
// and the rest of the cell still fills.
std::string ItemName(int itemId) {
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
    return item ? CfgManager::GetLanguage(item->name) : std::string();
}

std::string ItemIcon(int itemId) {
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
    return item ? item->itemIcon : std::string();
}

void OpenPage(const std::string& url, const char* which) {
    if (url.empty()) {
        engine::Log::Warning(std::string("TipsNodeCtr: no address for the activity's rule page ") + which);
        return;
    }
    engine::Host::OpenUrl(url);
}

}  // namespace

// --- the rules -------------------------------------------------------------------------------

std::string TipsNodeCtr::DateText(const std::string& tableDate) {
    std::optional<int64_t> t = ActivityLotteryProxy::ParseDate(tableDate);
    // A date that cannot be parsed is shown just as the table has it. A good one loses its
    // minutes, seconds and leading zeros: "2026-01-01 10:00:00" becomes "2026/1/1 10点".
    if (!t) return tableDate;
    DateTime d = DateTime::FromSecondsSinceEpoch(*t);
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day) + " " +
           std::to_string(d.hour) + "点";
}

void TipsNodeCtr::FillTexts() {
    if (_filled) return;
    // Set before the tables are read, so a label or row absent on the first call is not tried
    // again.
    _filled = true;
    const ActivityCfg* a = CfgManager::GetCfg<ActivityCfg>(ActivityLotteryProxy::kActivityRow, false);
    const ActivityLotteryCfg* l = CfgManager::GetCfg<ActivityLotteryCfg>(1, false);
    if (activityTime && a)
        activityTime->SetText("填写信息时间：" + DateText(a->OpenTime) + " - " + DateText(a->EndTime));
    if (lotteryTime && l) lotteryTime->SetText("活动时间：" + DateText(l->OpenTime) + " - " + DateText(l->EndTime));
    if (textDesc && a) {
        std::string text = CfgManager::GetLanguage(a->Des);
        // The table holds line breaks as a backslash followed by the letter n. Each pair becomes a
        // real break of two characters as well, so the length stays the same and the search can go
        // on at + 2.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 2))
            text.replace(at, 2, "\r\n");
        textDesc->SetText(text);
    }
}

void TipsNodeCtr::OnText1Click() {
    OpenPage(ruleUrl1, "1");
}

void TipsNodeCtr::OnText2Click() {
    OpenPage(ruleUrl2, "2");
}

// --- one exchange offer ----------------------------------------------------------------------

ExchangeItem* ExchangeItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    // Builds the cell without an offer; SetData must follow to fill it. Until then RefreshBtn
    // treats it as not affordable.
    engine::Node* root = UILayout::Panel(name, parent, pos, {180, 240}, UILayout::kPanel)->node();
    auto* item = root->AddComponent<ExchangeItem>();
    item->imageIcon = UILayout::Panel("imageIcon", root, {0, 50}, {90, 90}, UILayout::kIcon);
    item->imageIcon->SetRaycastTarget(false);
    item->textName = UILayout::Label("textName", root, {0, -15}, {170, 30}, "", 22);
    item->textItemNum = UILayout::Label("textItemNum", root, {50, 20}, {70, 26}, "", 20);
    item->btnExchange = UILayout::MakeButton("btnExchange", root, {0, -80}, {150, 56}, {0.35f, 0.45f, 0.6f, 1});
    item->btnExchange->onClick.AddListener([item] { item->OnBtnClick(); });
    item->moneyIcon = UILayout::Panel("moneyIcon", item->btnExchange->node(), {-45, 0}, {32, 32}, UILayout::kIcon);
    // The icon lies on the button and must let taps through to it.
    item->moneyIcon->SetRaycastTarget(false);
    item->textNum = UILayout::Label("textNum", item->btnExchange->node(), {20, 0}, {90, 40}, "", 24,
                                    engine::TextAnchor::MiddleCenter, engine::Color::White());
    return item;
}

void ExchangeItem::OnEnable() {
    ListenerManager::Add(GEventType::ItemNumChanged, {{this, "ExchangeItem::RefreshBtn"}, [this](const EventArgs&) {
        RefreshBtn();
    }}, this);
}

void ExchangeItem::OnDisable() {
    ListenerManager::Remove(GEventType::ItemNumChanged, this);
}

void ExchangeItem::SetData(const ExchangeCfg* row) {
    _cfg = row;
    if (!row) return;
    bool att = row->ChangeType == kAttChange;
    // Attributes have no name of their own here, so they borrow an item's: attribute 3 is shown
    // with the name and icon file of item 103. A plain item keeps its id.
    _itemId = att ? row->ChangeCondion1 + kAttItemOffset : row->ChangeCondion1;
    UIHelper::SetImage(imageIcon, std::string(att ? UIHelper::AttIconPath : UIHelper::ItemIconPath) + ItemIcon(_itemId));
    if (textName) textName->SetText(ItemName(_itemId));
    // Condion1 and Condion2 are the price (item and amount), while ChangeCondion1 and
    // ChangeCondion2 are what the player receives.
    UIHelper::SetImage(moneyIcon, std::string(UIHelper::ItemIconPath) + ItemIcon(row->Condion1), false);
    if (textNum) textNum->SetText(std::to_string(row->Condion2));
    if (textItemNum) textItemNum->SetText("x" + std::to_string(row->ChangeCondion2));
    RefreshBtn();
}

void ExchangeItem::RefreshBtn() {
    bool can = _cfg && ActivityLotteryProxy::CanExchange(*_cfg);
    if (textNum) textNum->SetColor(can ? engine::Color::White() : kShort);
    if (btnExchange) btnExchange->SetInteractable(can);
}

void ExchangeItem::OnBtnClick() {
    if (!_cfg || !ActivityLotteryProxy::Exchange(*_cfg)) return;  // not affordable (a second tap)
    ToastManager::ShowToast(ItemName(_itemId) + "x" + std::to_string(_cfg->ChangeCondion2), ToastEnum::Tips);
    // No reward window opens here, but the exchange page's coin count and the main window's red
    // dots listen to this event, so it is raised by hand after the payment.
    ListenerManager::Trigger(GEventType::RewardViewClose, {});
    Platform::ReportTurnTableReward("兑换奖励", _itemId);
}

// --- the exchange page -----------------------------------------------------------------------

void ExchangeNodeCtr::OnEnable() {
    ListenerManager::Add(GEventType::RewardViewClose, {{this, "ExchangeNodeCtr::RefreshMoney"}, [this](const EventArgs&) {
        RefreshMoney();
    }}, this);
    // The rows must be read before RefreshUI, which sizes and fills the grid from this list.
    exchangeCfg = CfgManager::GetCfgList<ExchangeCfg>();
    RefreshUI();
    RefreshMoney();
}

void ExchangeNodeCtr::OnDisable() {
    ListenerManager::Remove(GEventType::RewardViewClose, this);
}

void ExchangeNodeCtr::RefreshUI() {
    // Cells are made once and kept for later openings; the loop below then gives them their rows
    // again. It stops at the shorter list, so a changed number of rows cannot run past either one.
    if (itemList.empty() && exchangeContent) {
        for (size_t i = 0; i < exchangeCfg.size(); ++i) {
            // Three cells to a row, 200 apart across and 260 down, which leaves gaps of 20 around
            // the 180 x 240 cells. The fifth offer (i = 4) falls in column 1 of row 1, at {0,
            // -390}.
            float x = -200.0f + 200.0f * static_cast<float>(i % 3);
            float y = -130.0f - 260.0f * static_cast<float>(i / 3);
            itemList.push_back(ExchangeItem::Create("ExchangeItem" + std::to_string(i + 1), exchangeContent, {x, y}));
        }
    }
    for (size_t i = 0; i < itemList.size() && i < exchangeCfg.size(); ++i) itemList[i]->SetData(exchangeCfg[i]);
}

void ExchangeNodeCtr::RefreshMoney() {
    if (textMoney) textMoney->SetText(std::to_string(ActivityLotteryProxy::GetAmuMoney()));
}
