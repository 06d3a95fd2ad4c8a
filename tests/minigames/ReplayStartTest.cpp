// Starting a replay from the album: a built game takes its recall cost once and opens; a game not
// built shows the toast and spends nothing.
#include "MiniGamesFixture.h"
#include "config/CfgManager.h"
#include "memories/MemoryRewards.h"
#include "minigames/MiniGameTable.h"
#include "state/RoleProxy.h"

namespace minigames {
namespace {

using ReplayStartTest = MiniGamesTest;

TEST_F(ReplayStartTest, ABuiltGameTakesItsCostOnceAndAGameNotBuiltSpendsNothing) {
    const GameCfg& doors = *CfgManager::GetCfg<GameCfg>(1);
    GameCfg notBuilt = doors;  // a card whose window this program does not have
    notBuilt.GamePreset = "NoSuchGameView";
    RoleProxy::SetAtt(AttType::RecallValue, 100);
    int refreshed = 0;
    ListenerManager::Add(GEventType::RefreshMemoryNum, {{this, "n"}, [&](const EventArgs&) { ++refreshed; }});
    EXPECT_TRUE(MemoryRewards::StartGame(doors));
    EXPECT_FALSE(MemoryRewards::StartGame(doors));  // a second tap while it opens
    driver->Step(2);
    EXPECT_FALSE(MemoryRewards::StartGame(doors));  // and while it plays
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 80);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Open(ViewType::MiniGameView));

    EXPECT_FALSE(MemoryRewards::StartGame(notBuilt));
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 80);
    EXPECT_FALSE(MiniGameTable::Open(0));
    EXPECT_FALSE(MiniGameTable::Open(14));
    ListenerManager::Remove(GEventType::RefreshMemoryNum, CallbackKey{this, "n"});
}

TEST_F(ReplayStartTest, ShortOfRecallValueTheRefillShowsAndNothingOpens) {
    RoleProxy::SetAtt(AttType::RecallValue, 5);
    int resume = 0;
    ListenerManager::Add(GEventType::ShowMemoryResumeView, {{this, "r"}, [&](const EventArgs&) { ++resume; }});
    EXPECT_FALSE(MemoryRewards::StartGame(*CfgManager::GetCfg<GameCfg>(1)));
    driver->Step(2);
    EXPECT_EQ(resume, 1);
    EXPECT_EQ(RoleProxy::GetAtt(AttType::RecallValue), 5);
    EXPECT_FALSE(Open(ViewType::MiniGameView));
    ListenerManager::Remove(GEventType::ShowMemoryResumeView, CallbackKey{this, "r"});
}

}  // namespace
}  // namespace minigames
