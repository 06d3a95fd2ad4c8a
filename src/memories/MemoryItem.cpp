/*
 * Draws one replay game's card and passes its taps on to MemoryRewards. RefreshUI stores the game
 * row and fills the card from it: sample rewards, grade rewards, then the start area, whose
 * refresh ends by updating the grade buttons. While enabled, a level change refreshes only the
 * grade buttons, and a role attribute change refreshes the start area too, because the cost colour
 * depends on it. Grade and unlock state is read from MemoryProxy each time.
 */
#include "memories/MemoryItem.h"

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "memories/MemoryCells.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"
#include "memories/MemoryRewards.h"
#include "state/CommonProxy.h"
#include "state/RoleProxy.h"
#include "ui/frame/NodeShow.h"
#include "ui/frame/UIHelper.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kCard{600, 760};
// The position in this list is the level number passed to MemoryProxy and MemoryRewards: B is 0, A
// is 1 and S is 2. Reordering it would attach labels to the wrong grades.
constexpr std::array<const char*, 3> kGradeKeys = {"B", "A", "S"};
const engine::Color kRed{1, 0.22f, 0.39f, 1};

using ui::Show;

}  // namespace

// The card is empty until RefreshUI gives it a game; the handlers wired here check _cfg and do
// nothing before that.
MemoryItem* MemoryItem::Create(const std::string& name, engine::Node* parent, engine::Vec2 pos) {
    engine::Node* root = UILayout::Rect(name, parent, pos, kCard);
    auto* card = root->AddComponent<MemoryItem>();
    UILayout::Panel("Bg", root, {0, 0}, kCard, UILayout::kPanel)->SetRaycastTarget(false);
    card->gameName = UILayout::Label("gameName", root, {0, 340}, {500, 50}, "", 34);
    card->gameIcon = UILayout::Panel("gameIcon", root, {0, 190}, {420, 240}, UILayout::kIcon);
    card->gameIcon->SetRaycastTarget(false);
    UILayout::Label("ShowTitle", root, {0, 45}, {300, 30}, "可能获得", 22);
    card->blockRewardContent = UILayout::Rect("blockRewardContent", root, {0, -5}, {520, 70});
    for (size_t i = 0; i < card->grades.size(); ++i) {
        Grade& g = card->grades[i];
        float x = -190.0f + 190.0f * static_cast<float>(i);
        std::string key = kGradeKeys[i];
        UILayout::Label("grade" + key, root, {x, -65}, {160, 30}, key + "级评价", 22);
        g.reward = GameRewardItem::Create("reward" + key, root, {x, -130}, 0.8f);
        g.btn = UILayout::MakeButton("btn" + key, root, {x, -210}, {150, 60}, UILayout::kConfirm);
        g.text = UILayout::Label("text" + key, g.btn->node(), {0, 0}, {140, 50}, "领取", 24);
        // Both labels sit on the same spot with the same text; initRewardBtn shows exactly one of
        // them while the reward is not taken.
        g.textGray = UILayout::Label("text" + key + "Gray", g.btn->node(), {0, 0}, {140, 50}, "领取", 24);
        g.red = MemoryDot::Make("red" + key, g.btn->node(), {65, 25});
        // Placed where the button is, as its replacement once the reward is taken, so it hangs on
        // the card and not on the button that gets hidden.
        g.imageGot = UILayout::Label("image" + key + "Got", root, {x, -210}, {150, 60}, "已领取", 24)->node();
        g.imageGot->SetActive(false);
        int level = static_cast<int>(i);
        g.btn->onClick.AddListener([card, level] { card->OnGradeClick(level); });
    }
    card->textGameConsume = UILayout::Label("textGameConsume", root, {-150, -300}, {200, 40}, "", 26);
    engine::Button* start =
        UILayout::MakeButton("btnStartMemory", root, {80, -300}, {240, 80}, UILayout::kConfirm, "开始回忆");
    start->onClick.AddListener([card] { card->OnStartMemoryClick(); });
    card->btnStartMemory = start->node();
    card->imageStartRed = MemoryDot::Make("imageStartRed", start->node(), {110, 30});
    // Created after the cost label and the start button so that it covers both while the game is
    // locked.
    card->maskContent = UILayout::Rect("maskContent", root, {0, -300}, {580, 110});
    UILayout::Panel("Bg", card->maskContent, {0, 0}, {580, 110}, UILayout::kDim);
    card->maskTips = UILayout::Label("maskTips", card->maskContent, {0, 0}, {560, 100}, "", 26,
                                     engine::TextAnchor::MiddleCenter, engine::Color::White());
    return card;
}

void MemoryItem::RefreshUI(const GameCfg* cfg) {
    _cfg = cfg;
    if (!cfg) return;
    UIHelper::SetImage(gameIcon, std::string(UIHelper::ItemIconPath) + cfg->GameBg);
    if (gameName) gameName->SetText(CfgManager::GetLanguage(cfg->Name));
    RefreshShowRewards();
    RefreshGradeRewards();
    RefreshStartBtn();
}

void MemoryItem::RefreshShowRewards() {
    // The three arrays are parallel, so only entries present in all of them count.
    const size_t n = std::min({_cfg->ShowType.size(), _cfg->ShowId.size(), _cfg->ShowNumber.size()});
    if (rewardItemList.empty()) {
        for (size_t i = 0; i < n; ++i) {
            // Centres the cells 70 apart: n = 3 gives -70, 0 and 70. With n = 0 the loop does not
            // run, so n - 1 is not evaluated.
            float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 70.0f;
            rewardItemList.push_back(GameRewardItem::Create("blockRewardItem" + std::to_string(i),
                                                            blockRewardContent, {x, 0}, 0.6f));
        }
    }
    // Cells are reused from the first build, so a later row with more entries is cut to the cells
    // that exist.
    for (size_t i = 0; i < n && i < rewardItemList.size(); ++i)
        rewardItemList[i]->RefreshUI(_cfg->ShowType[i], _cfg->ShowId[i], _cfg->ShowNumber[i]);
}

// Each grade's cell shows the first entry of a row drawn from its pool.
void MemoryItem::RefreshGradeRewards() {
    for (size_t i = 0; i < _cfg->ScoreReward.size(); ++i) {
        const DropCfg* row = CommonProxy::GetDropCfgFromPool(_cfg->ScoreReward[i]);
        // Rewards beyond the third grade fall on the last cell, where the later one wins: index 3
        // becomes min(3, 2) = 2.
        GameRewardItem* cell = grades[std::min<size_t>(i, grades.size() - 1)].reward;
        if (!row || row->dropType.empty() || row->value1.empty() || row->value2.empty() || !cell) continue;
        cell->RefreshUI(row->dropType[0], row->value1[0], row->value2[0]);
    }
}

// Only the first description and the first value are used. The text is empty if the limit row or
// its description is missing; an unknown event leaves the name blank, but the description is still
// formatted.
std::string MemoryItem::LockText(int limitId) {
    const LimitCfg* limit = CfgManager::GetCfg<LimitCfg>(limitId, false);
    if (!limit || limit->limitDesc.empty()) return "";
    std::string eventName;
    if (!limit->limitValue1.empty()) {
        if (const RandomEventsCfg* ev = CfgManager::GetCfg<RandomEventsCfg>(limit->limitValue1[0], false))
            eventName = CfgManager::GetLanguage(ev->Name);
    }
    return TextFormat::Format(CfgManager::GetLanguage(limit->limitDesc[0]), {eventName});
}

void MemoryItem::RefreshStartBtn() {
    if (!_cfg) return;
    bool open = MemoryProxy::IsGameUnlock(_cfg->Id);
    Show(maskContent, !open);
    Show(btnStartMemory, open);
    // The dot is a child of the start button and hidden with it, so it needs no update while the
    // game is locked.
    if (open && imageStartRed) MemoryDot::Set(imageStartRed, RoleProxy::IsRewallMax());
    if (!open && maskTips) maskTips->SetText(LockText(_cfg->GameLimit));
    const ConsumeCfg* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(_cfg->ConsumeId, 1, false);
    // A missing or empty cost row counts as a cost of 0, checked against the RecallValue
    // attribute.
    consumeNum = cost && !cost->consumeNumber.empty() ? cost->consumeNumber[0] : 0;
    itemId = cost && !cost->itemId.empty() ? cost->itemId[0] : static_cast<int>(AttType::RecallValue);
    if (textGameConsume) {
        textGameConsume->SetText("x" + std::to_string(consumeNum));
        // itemId is read as an attribute type here, so the cost is compared with the role's
        // attributes and not with an item count.
        bool enough = RoleProxy::GetAtt(static_cast<AttType>(itemId)) >= consumeNum;
        textGameConsume->SetColor(enough ? engine::Color::White() : kRed);
    }
    // Grade buttons are refreshed as part of the start area, so RefreshUI and the attribute
    // listener need no separate call.
    initRewardBtn();
}

// Each grade is in one of three states: taken shows the got label, reached shows an active button
// with its dot, and otherwise the button is grey and cannot be pressed.
void MemoryItem::initRewardBtn() {
    if (!_cfg) return;
    for (size_t i = 0; i < grades.size(); ++i) {
        Grade& g = grades[i];
        int level = static_cast<int>(i);
        bool taken = MemoryProxy::GetGameScoreGotState(_cfg->Id, level);
        bool reached = MemoryProxy::GetGameScoreLevelUnlockState(_cfg->Id, level);
        Show(g.btn->node(), !taken);
        Show(g.imageGot, taken);
        // The labels and the dot are children of the button just hidden, so their state no longer
        // matters.
        if (taken) continue;
        g.btn->SetInteractable(reached);
        Show(g.text->node(), reached);
        Show(g.textGray->node(), !reached);
        MemoryDot::Set(g.red, reached);
    }
}

void MemoryItem::OnGradeClick(int level) {
    // A refused claim changes nothing on the card; after a successful one the buttons are read
    // again from MemoryProxy.
    if (!_cfg || !MemoryRewards::ClaimGrade(_cfg->Id, level)) return;
    initRewardBtn();
}

void MemoryItem::OnStartMemoryClick() {
    if (_cfg) MemoryRewards::StartGame(*_cfg);
}

// Both handlers return early without a _cfg, so events that arrive before the first RefreshUI are
// harmless.
void MemoryItem::OnEnable() {
    ListenerManager::Add(GEventType::RefreshGameLevel,
                         {{this, "MemoryItem::initRewardBtn"}, [this](const EventArgs&) { initRewardBtn(); }},
                         this);
    ListenerManager::Add(
        GEventType::RoleAttChange,
        {{this, "MemoryItem::RefreshStartBtn"}, [this](const EventArgs&) { RefreshStartBtn(); }}, this);
}

void MemoryItem::OnDisable() {
    ListenerManager::RemoveAll(this);
}

// Repeats the removal from OnDisable because the listeners capture this and must not outlive the
// card.
void MemoryItem::OnDestroy() {
    ListenerManager::RemoveAll(this);
}
