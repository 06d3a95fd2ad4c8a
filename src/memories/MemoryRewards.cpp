/*
 * Pays the album's one-time rewards and starts replays. Each claim first tests through MemoryProxy
 * that the reward is due, then sets and saves its taken flag, and last builds the reward data and
 * hands it to OwedRewardProxy; when the reward is not due it returns false and changes nothing.
 * StartGame likewise runs its tests before it spends, so a refused start costs nothing.
 */
#include "memories/MemoryRewards.h"

#include "config/CfgManager.h"
#include "config/TextFormat.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "memories/MemoryProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RoleProxy.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace MemoryRewards {

namespace {

RewardData Business(const std::string& title, const std::string& desc, int dropId, const char* adType,
                    const char* sceneId) {
    RewardData r;
    r.isBusiness = true;
    r.rewardTitle = title;
    r.rewardDesc = desc;
    r.rewardId = {dropId};
    r.ad_type = adType;
    r.ad_scene_id = sceneId;
    return r;
}

// Books the reward in the save that holds the claim's flag, then shows and pays it.
void Open(const RewardData& r) {
    OwedRewardProxy::Claim(r);
}

const char* kSeriesDesc = "已经收集系列：<color=#001BFF>{0}</color>！";

}  // namespace

// Any level but 0 and 1 reads as S; ClaimGrade lets only 0 to 2 through.
std::string GradeName(int level) {
    return level == 0 ? "B级" : level == 1 ? "A级" : "S级";
}

RewardData Grade(int dropId, int level) {
    return Business("游戏收益",
                    TextFormat::Format("已经达成评级：<color=#001BFF>{0}</color>！", {GradeName(level)}),
                    dropId, "小游戏评级奖励(一次性)", "6");
}

RewardData FirstClick(int dropId, const std::string& itemName, std::function<void()> callBack) {
    RewardData r =
        Business("回忆收益", TextFormat::Format("恭喜获得：{0}！", {itemName}), dropId, "回忆奖励", "20");
    r.callBack = std::move(callBack);
    return r;
}

RewardData PhotoWall(int dropId, const std::string& wallName) {
    return Business("照片墙收益", TextFormat::Format(kSeriesDesc, {wallName}), dropId, "回忆照片墙奖励",
                    "10");
}

RewardData CollectionHouse(int dropId, const std::string& houseName) {
    return Business("藏品收益", TextFormat::Format(kSeriesDesc, {houseName}), dropId, "回忆藏品屋奖励", "11");
}

bool ClaimGrade(int gameId, int level) {
    const GameCfg* cfg = CfgManager::GetCfg<GameCfg>(gameId, false);
    // The size test guards the read of ScoreReward below: a row with two rewards refuses level 2
    // even if that grade is reached.
    if (!cfg || level < 0 || level >= static_cast<int>(cfg->ScoreReward.size()) ||
        !MemoryProxy::GetGameItemLevelState(gameId, level))
        return false;
    // Setting the flag before the reward opens makes a repeated claim fail the test above.
    MemoryProxy::SetGameScoreGot(gameId, level);
    Open(Grade(cfg->ScoreReward[static_cast<size_t>(level)], level));
    return true;
}

bool ClaimFirstClick(int itemId, int dropId, std::function<void()> refresh) {
    if (!MemoryProxy::GetIsItemUnlock(itemId) || MemoryProxy::IsItemFirstClick(itemId)) return false;
    MemoryProxy::SetItemFirstClick(itemId);
    // SetItemFirstClick leaves the saving to its caller.
    PlayerPrefsManager::Save();
    // An item without a row gets an empty name in the text; the reward is still given.
    const ItemCfg* item = CfgManager::GetCfg<ItemCfg>(itemId, false);
    Open(FirstClick(dropId, item ? CfgManager::GetLanguage(item->name) : "", std::move(refresh)));
    return true;
}

bool ClaimPhotoWall(int wallId) {
    const PhotoWallCfg* row = CfgManager::GetCfg<PhotoWallCfg>(wallId, false);
    // IsPhotoUnlcokById needs the whole wall owned and its reward not yet taken, so a second claim
    // ends here.
    if (!row || !MemoryProxy::IsPhotoUnlcokById(wallId)) return false;
    MemoryProxy::SetPhotoWallRewardClick(wallId);
    PlayerPrefsManager::Save();
    Open(PhotoWall(row->DropId, CfgManager::GetLanguage(row->Name)));
    return true;
}

bool ClaimCollectionHouse(int houseId) {
    const CollectionHouseCfg* row = CfgManager::GetCfg<CollectionHouseCfg>(houseId, false);
    if (!row || !MemoryProxy::IsCollectionUnlockById(houseId)) return false;
    MemoryProxy::SetHouseRewardClick(houseId);
    PlayerPrefsManager::Save();
    Open(CollectionHouse(row->DropId, CfgManager::GetLanguage(row->Name)));
    return true;
}

bool StartGame(const GameCfg& game) {
    ViewType window{};
    if (!ViewTypeFromName(game.GamePreset, window)) {
        engine::Log::Error("Game " + std::to_string(game.Id) + ": GamePreset \"" + game.GamePreset +
                           "\" names no window; nothing spent");
        return false;
    }
    // A second tap while the game opens or plays spends nothing more.
    if (ViewManager::IsViewOpened(window) || ViewManager::IsLoading(window)) return false;
    const ConsumeCfg* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(game.ConsumeId, 1, false);
    // Each fallback stands alone: without a number the start is free, and without an item id the
    // recall value pays.
    int need = cost && !cost->consumeNumber.empty() ? cost->consumeNumber[0] : 0;
    int att = cost && !cost->itemId.empty() ? cost->itemId[0] : static_cast<int>(AttType::RecallValue);
    // With a need of 20, a value of 15 raises the event, on which an enabled MemoryPart shows its
    // refill panel, while a value of 20 is enough and goes on.
    if (RoleProxy::GetAtt(static_cast<AttType>(att)) < need) {
        ListenerManager::Trigger(GEventType::ShowMemoryResumeView);
        return false;
    }
    if (!ViewLayouts::All().count(window)) {  // a game not built in this program
        ToastManager::ShowToast(kMiniGameMissing, ToastEnum::Tips);
        return false;
    }
    // Spent only after the last test that can refuse. The event follows the deduction, so
    // MemoryPart writes the reduced value.
    RoleProxy::AddAtt(static_cast<AttType>(att), -need, false);  // saves
    ListenerManager::Trigger(GEventType::RefreshMemoryNum);
    ViewManager::OpenView(window);
    return true;
}

}  // namespace MemoryRewards
