#pragma once
// The reward payloads of the album, each paid through the shared reward popup. Every claim marks
// its flag and books its reward (OwedRewardProxy::Claim) in one save, and is refused once the flag is
// set, so a second tap, a quit or a restart neither loses the reward nor pays it again.

#include <functional>
#include <string>

#include "state/RewardData.h"

struct GameCfg;

namespace MemoryRewards {

inline constexpr const char* kMiniGameMissing = "小游戏暂未开放";

// "B级", "A级", "S级" for grade 0, 1, 2.
std::string GradeName(int level);
RewardData Grade(int dropId, int level);
RewardData FirstClick(int dropId, const std::string& itemName, std::function<void()> callBack);
RewardData PhotoWall(int dropId, const std::string& wallName);
RewardData CollectionHouse(int dropId, const std::string& houseName);

// Claims grade `level` of game `gameId` while it is claimable; false (nothing paid) otherwise.
bool ClaimGrade(int gameId, int level);
// Claims the first-click reward of a photo or piece while it is owned and pending.
bool ClaimFirstClick(int itemId, int dropId, std::function<void()> refresh);
// Claims a wall's or a house's series reward while it is claimable.
bool ClaimPhotoWall(int wallId);
bool ClaimCollectionHouse(int houseId);

// The start button of a replay card. A game already opening or open spends nothing again; without
// enough recall value (its cost row, sub id 1) ShowMemoryResumeView is raised; a game whose window
// (GamePreset) is not built in this program shows the toast "小游戏暂未开放" and spends nothing.
// Otherwise the cost is taken once (saved), RefreshMemoryNum raised and the window opened. Returns
// whether the game was opened.
bool StartGame(const GameCfg& game);

}  // namespace MemoryRewards
