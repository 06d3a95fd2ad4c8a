/*
 * Runs the gacha page, from a tap on a draw button to the result window. A draw handler sets its
 * latch, settles the payment or the video, grants the prizes and calls PlayOpenSpine, whose
 * delayed callback clears the latch, opens the result and refreshes the page. Separately, a
 * one-second timer runs AutoRefreshTime, which shows the free-draw state from LotteryProxy and
 * sets isGoldLottery, the flag that decides whether the next single tap pays or plays a video. The
 * machine's clip data is shared by all instances of the page.
 */
#include "liveops/LotteryView.h"

#include <algorithm>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/skeleton/SpineHelper.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/LevelItem.h"
#include "progress/TaskProxy.h"
#include "state/CommonProxy.h"
#include "state/ItemProxy.h"
#include "state/StateHooks.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/ViewManager.h"

namespace {

constexpr const char* kGold = "Assets/AddressableAsset/Views/Common/Icon/Item/icon_gold";
constexpr const char* kDiamond = "Assets/AddressableAsset/Views/Common/Icon/Item/icon_diamond";
constexpr engine::Color kEnough{0, 0, 0, 1};
constexpr engine::Color kShort{0.9f, 0.1f, 0.1f, 1};
constexpr float kTipsSeconds = 0.3f;
std::array<engine::SkeletonDataPtr, 3> rankData;  // loaded by the first page, kept for the run

using ui::Show;

void SetText(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// The ConsumeCfg row (sub-id 1) of the Lottery row `id`; null when either is missing.
const ConsumeCfg* PriceRow(int lotteryId) {
    const LotteryCfg* row = CfgManager::GetCfg<LotteryCfg>(lotteryId, false);
    return row ? CfgManager::GetCfgByUniqueKey<ConsumeCfg>(row->Consume, 1, false) : nullptr;
}

// Returns 0 when the row is missing or names no item; callers test only for 1 (gold), so 0 is
// handled as diamonds.
int PriceCurrency(const ConsumeCfg* row) {
    return row && !row->itemId.empty() ? row->itemId[0] : 0;
}

// An unknown item gives 0, for which RankData returns the orange clip.
int Rank(int itemId) {
    const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(itemId, false);
    return cfg ? cfg->itemRank : 0;
}

}  // namespace

void LotteryView::ResetStatics() {
    instance = nullptr;
    for (auto& d : rankData) d = nullptr;
}

engine::SkeletonDataPtr LotteryView::RankData(int rank) {
    return rankData[static_cast<size_t>(rank == 1 ? 0 : rank == 2 ? 1 : 2)];
}

void LotteryView::Awake() {
    BaseView::Awake();
    instance = this;
    for (size_t i = 0; i < kSkeletons.size(); ++i) {
        if (rankData[i]) continue;
        // The callback captures just the index and writes to the shared array, so a load that ends
        // after the page is gone still fills its slot without touching the page.
        engine::SkeletonData::Load(kSkeletons[i], [i](engine::SkeletonDataPtr d) { rankData[i] = std::move(d); });
    }
    _timer = ScheduleHelper::Schedule([this] { AutoRefreshTime(); }, 1, ScheduleHelper::Repeatforever, 0);
}

void LotteryView::OnDestroy() {
    // The display timer would outlive the page otherwise.
    ScheduleHelper::UnSchedule(_timer);
    // Also drops a twist callback still waiting, which captures this page. The prizes were granted
    // before the twist, so only the result window is lost.
    ScheduleHelper::UnScheduleOwner(this);
    ListenerManager::Remove(GEventType::DiamondChange, this);
    // A newer page may have taken the pointer already, and it must not be cleared under that page.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void LotteryView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    PlayIdle();
    RefreshUI();
    InitRewardData();
    // Removing first keeps a second OnOpen without a disable in between from registering the
    // listener twice.
    ListenerManager::Remove(GEventType::DiamondChange, this);
    ListenerManager::Add(GEventType::DiamondChange, {{this, "LotteryView::Refresh"}, [this](const EventArgs&) { Refresh(); }},
                         this);
    isOnceClick = isTenClick = false;
    Show(addMoneyView, false);
    Show(TipsNode, false);
    _tipsClickCount = 0;
}

void LotteryView::OnDisable() {
    ListenerManager::Remove(GEventType::DiamondChange, this);
    BaseView::OnDisable();
}

void LotteryView::RefreshUI() {
    // Rows 1 and 2 of the Lottery table are the single and the ten draw, the same ids the click
    // handlers charge.
    const ConsumeCfg* one = PriceRow(1);
    const ConsumeCfg* ten = PriceRow(2);
    UIHelper::SetImage(imageOnceIcon, PriceCurrency(one) == 1 ? kGold : kDiamond);
    UIHelper::SetImage(imageTenIcon, PriceCurrency(ten) == 1 ? kGold : kDiamond);
    SetText(textOnceGold, std::to_string(LotteryProxy::GetOnceGoldNum()));
    SetText(textTenGoldNum, std::to_string(LotteryProxy::GetTenGoldNum()));
    Refresh();
}

void LotteryView::Refresh() {
    auto colour = [this](engine::Text* text, const ConsumeCfg* row, int multi) {
        if (text) text->SetColor(IsMoneyEnough(PriceCurrency(row), multi) ? kEnough : kShort);
    };
    colour(textOnceGold, PriceRow(1), 1);
    colour(textTenGoldNum, PriceRow(2), 10);
}

// `multi` does not multiply anything: 1 selects the single price, any other value the ten draw's
// full price. Holding exactly the price is enough, so 300 against 300 passes and 299 does not.
bool LotteryView::IsMoneyEnough(int type, int multi) const {
    const UserData& d = PlayerPrefsManager::userData;
    double held = type == 1 ? d.money : d.diamond;
    int price = multi == 1 ? LotteryProxy::GetOnceGoldNum() : LotteryProxy::GetTenGoldNum();
    return held >= price;
}

// Three states result. With 2 draws left and no cooldown, the video button shows; with 2 left and
// a cooldown, the paid button and the countdown replace the counter; with 0 left, the paid button
// shows beside the counter at 0.
void LotteryView::AutoRefreshTime() {
    int left = LotteryProxy::GetNowFreeNum();
    SetText(textFreeNum, std::to_string(left) + "/" + std::to_string(LotteryProxy::GetTotalFreeNum()));
    bool cooling = !LotteryProxy::IsLotteryCold();
    bool videoReady = left > 0 && !cooling;
    Show(textColdTime ? textColdTime->node() : nullptr, left > 0 && cooling);
    if (left > 0 && cooling) SetText(textColdTime, TimeHelper::GetFormatTimeWithoutH(LotteryProxy::GetNowColdTime()));
    Show(goldLottery, !videoReady);
    Show(adLottery, videoReady);
    Show(freeNumNode, !(left > 0 && cooling));
    isGoldLottery = !videoReady;
    // The timer goes on while the page is hidden, so the visibility test keeps a hidden page from
    // reporting a video button.
    if (videoReady && node()->activeInHierarchy()) Platform::ShowVideoButton(VideoPlacements::LotteryDraw.name);
}

void LotteryView::OnBtnOnceClick(bool isGive) {
    // The latch blocks a second tap until the twist ends. Each path below must reach
    // PlayOpenSpine, whose callback clears it, or clear it before returning, or the button stays
    // dead until the next OnOpen; the one exception is a page destroyed during the video.
    if (isOnceClick) return;
    isOnceClick = true;
    // The tutorial's draw: its prize, nothing paid, no free draw used.
    if (StateHooks::GuideViewExists() && StateHooks::GuideCurStep() == kGuideDrawStep) {
        ItemProxy::AddItem(kGuidePrize, 1);
        PlayOpenSpine(Rank(kGuidePrize), {{kGuidePrize, 1}}, true);
        TaskProxy::AddTaskCount(TaskType::Task16, 0, 1);
        return;
    }
    if (isGive) {
        DrawOnce();
        return;
    }
    if (!isGoldLottery) {
        // The video can outlast the page. The handle tells the callback whether the node still
        // exists before it uses `this`.
        engine::Handle<engine::Node> self(node());
        Platform::CreateRewardVideo(
            [this, self](bool watched) {
                if (!self) return;
                if (!watched) {
                    isOnceClick = false;
                    return;
                }
                // The free draw is spent only once the video was watched; an abandoned one costs
                // nothing and just frees the button.
                LotteryProxy::RereshFreeCount();
                DrawOnce();
            },
            VideoPlacements::LotteryDraw);
        return;
    }
    const LotteryCfg* row = CfgManager::GetCfg<LotteryCfg>(1, false);
    if (!row || !CommonProxy::CheckAndConsume(row->Consume, 1, true)) {
        isOnceClick = false;
        return;
    }
    DrawOnce();
}

// The prize is drawn and granted with the payment (a game ended during the twist keeps both).
void LotteryView::DrawOnce() {
    std::vector<LotteryProxy::Prize> prizes = LotteryProxy::GetLotteryReardList(1);
    for (const auto& p : prizes) ItemProxy::AddItem(p.itemId, p.count);
    // The first prize picks the machine's colour; with no prize at all it falls back to rank 1,
    // the blue one.
    PlayOpenSpine(prizes.empty() ? 1 : Rank(prizes[0].itemId), prizes, true);
    TaskProxy::AddTaskCount(TaskType::Task16, 0, 1);
}

void LotteryView::OnBtnTenClick() {
    if (isTenClick) return;
    isTenClick = true;
    const LotteryCfg* row = CfgManager::GetCfg<LotteryCfg>(2, false);
    if (!row || !CommonProxy::CheckAndConsume(row->Consume, 1, true)) {
        isTenClick = false;
        return;
    }
    std::vector<LotteryProxy::Prize> prizes = LotteryProxy::GetLotteryReardList(10);
    for (const auto& p : prizes) ItemProxy::AddItem(p.itemId, p.count);
    PlayOpenSpine(3, prizes, false);  // the ten draw always twists the orange machine
    // Counts ten draws for the task however many prizes the pools gave.
    TaskProxy::AddTaskCount(TaskType::Task16, 0, 10);
}

void LotteryView::PlayOpenSpine(int rank, std::vector<LotteryProxy::Prize> prizes, bool single) {
    GameHooks::PlaySound("auto_lottery");
    if (spineLottery && spineLottery->skeleton()) {
        // If the clip data for this rank has not loaded yet, the machine twists with whatever data
        // it has, so the draw is never held up by loading.
        if (auto data = RankData(rank)) spineLottery->skeleton()->SetSkeletonData(data);
        spineLottery->PlayAnim(0, "twist", false);
    }
    // The single and ten draws have separate latches and can overlap, so each schedules its result
    // under its own name. The prizes are moved into the callback because the caller's list is gone
    // by the time it runs.
    ScheduleHelper::ScheduleOnce(
        {this, single ? "LotteryView::ShowOneResultView" : "LotteryView::ShowTenResult"},
        [this, prizes = std::move(prizes), single] {
            (single ? isOnceClick : isTenClick) = false;
            GameHooks::PlaySound("auto_openreward");
            // The two lists run in parallel: counts[i] belongs to ids[i].
            std::vector<int> ids, counts;
            for (const auto& p : prizes) {
                ids.push_back(p.itemId);
                counts.push_back(p.count);
            }
            ViewManager::OpenView(ViewType::ShowLotteryResultView, {single, ids, counts});
            RefreshUI();
            PlayIdle();
        },
        kTwistSeconds);
}

void LotteryView::PlayIdle() {
    if (spineLottery) spineLottery->PlayAnim(0, "idle", true);
}

void LotteryView::OnTipsBtnClick() {
    if (PlayerPrefsManager::userData.LotteryGiveNum <= 0) return;
    ListenerManager::Trigger(GEventType::PlayClickEff, {});
    // Testing for exactly the fifth tap means a sixth does not restart the opening animation.
    // OnOpen resets the count, and taps made after the gift is spent are not counted.
    if (++_tipsClickCount != kGiftTaps || !TipsNode) return;
    TipsNode->SetActive(true);
    // Starts from nothing so that the tween has a size to grow from; a node left at full scale
    // would show no movement.
    TipsNode->transform()->SetLocalScale({0, 0, 0});
    engine::NodeTweens::Scale(TipsNode->transform(), 1.0f, kTipsSeconds)->SetEase(engine::Ease::OutBack);
}

// The gift is drawn here or not at all: while another draw twists (or the tutorial guides) the offer
// stays and the gift counter is kept.
void LotteryView::OnTipsGoOnBtnClick() {
    if (PlayerPrefsManager::userData.LotteryGiveNum <= 0) return;  // offered once per save
    if (isOnceClick || (StateHooks::GuideViewExists() && StateHooks::GuideCurStep() == kGuideDrawStep)) return;
    if (TipsNode) {
        // The node may be destroyed while it shrinks, so the completion callback goes through a
        // handle.
        engine::Handle<engine::Node> tips(TipsNode);
        engine::NodeTweens::Scale(TipsNode->transform(), 0.0f, kTipsSeconds)
            ->SetEase(engine::Ease::InBack)
            .OnComplete([tips] {
                if (tips) tips->SetActive(false);
            });
    }
    isOnceClick = true;
    // DrawGift has already granted and saved the prizes. Going through DrawOnce here would pick
    // and grant a second set.
    std::vector<LotteryProxy::Prize> prizes = LotteryProxy::DrawGift();
    PlayOpenSpine(prizes.empty() ? 1 : Rank(prizes[0].itemId), prizes, true);
    TaskProxy::AddTaskCount(TaskType::Task16, 0, 1);
}

void LotteryView::InitRewardData() {
    itemIdList.clear();
    for (auto& list : rankItems) list.clear();
    for (const DropCfg* row : LotteryProxy::GetAllDropData()) {
        if (row->value1.empty()) continue;
        int id = row->value1[0];
        // GetAllDropData removes repeated rows, but different rows can give the same item, so the
        // preview filters again by item id.
        if (std::find(itemIdList.begin(), itemIdList.end(), id) != itemIdList.end()) continue;
        itemIdList.push_back(id);
        const ItemCfg* cfg = CfgManager::GetCfg<ItemCfg>(id, false);
        // Ranks 1 to 3 map to slots 0 to 2. Items without a config row or with another rank are
        // left out of the preview.
        if (cfg && cfg->itemRank >= 1 && cfg->itemRank <= 3) rankItems[static_cast<size_t>(cfg->itemRank - 1)].push_back(cfg);
    }
}

void LotteryView::OnBtnPreviewClick() {
    Show(rewardPreview, true);
    CreatePreviewItem();
}

void LotteryView::CreatePreviewItem() {
    // The groups of the last preview go first, or each opening would stack another set on top. The
    // list is emptied before the early return so that it never keeps destroyed nodes.
    for (engine::Node* n : levelTfList) engine::Node::Destroy(n);
    levelTfList.clear();
    if (!levelContent) return;
    struct Group {
        int level;
        const char* name;
    };
    // `y` is the top edge of the next group, while Create gets the group's middle. Heights of 200
    // and 150 put the first at -100 and the second at -275. An empty rank takes no room.
    float y = 0;
    for (Group g : {Group{3, "橙色道具"}, Group{2, "紫色道具"}, Group{1, "蓝色道具"}}) {
        const auto& items = rankItems[static_cast<size_t>(g.level - 1)];
        if (items.empty()) continue;
        float height = LevelItem::Height(static_cast<int>(items.size()));
        LevelItem* group = LevelItem::Create("LevelItem" + std::to_string(g.level), levelContent, {0, y - height / 2});
        group->RefreshUI(items, g.name, g.level);
        levelTfList.push_back(group->node());
        y -= height;
    }
}

// Only hides the panel; its groups stay in place until the next preview rebuilds them.
void LotteryView::OnPreviewClose() {
    Show(rewardPreview, false);
}

void LotteryView::OnMoneyCacleClick() {
    Show(addMoneyView, false);
}
