// The house across a restart of the game in one process: every model reset, the save read back.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "boot/GameReset.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/BootFeatures.h"
#include "engine/core/Application.h"
#include "engine/loop/FrameHooks.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "state/CommonProxy.h"
#include "state/ItemProxy.h"
#include "state/StateFeature.h"
#include "support/TempDir.h"

namespace house_test {
namespace {

class HouseRestartTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        LoadTables(kTables);
        StartGame(kT0);
    }
    void TearDown() override {
        StopGame();
        HouseTest::TearDown();
    }

    // A start of the game on the data folder, its clock at `clock`.
    void StartGame(double clock) {
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open((dir_ / "save.db").string()));
        StateFeature::Register();
        InstallSink(false);
        Listen();
        SetClock(clock);
        PlayerPrefsManager::Init();
        Frames(1);
    }
    // The end of the process: the pending save written, every module of the game back at its start
    // and the tables loaded again, as the next process would find them.
    void StopGame() {
        PlayerPrefsManager::OnApplicationQuit();
        GameReset::Run();
        engine::FrameHooks::Clear();
        engine::Time::Reset();
        engine::Application::Reset();
        engine::KeyValueStore::SetDefault(nullptr);
        LoadTables(kTables);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Time::BeginFrame(0.25f);
            engine::FrameHooks::Run(engine::FramePhase::Update);
        }
    }
    // Runs the game for `seconds` of play, the network clock following.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            SetClock(TimeHelper::netTimeStamp + 1);
            Frames(4);
        }
    }
    // What the unlock window does: the limit, the whole cost, then the unlock with its countdown.
    static void BuyRoom(int roomId) {
        const auto* row = CfgManager::GetCfg<BuildRoomCfg>(roomId);
        ASSERT_TRUE(CommonProxy::CheckLimit(row->OpenLimit));
        ASSERT_TRUE(CommonProxy::CheckAndConsume(row->ConsumeId, 1, true));
        HouseProxy::UnlockRoom(roomId, true);
    }

    // The WC's unlock costs 800 money; the first box of floor 1 pays 300.
    inline static const std::map<std::string, std::string> kTables = {
        {"Consume.txt", "1^30^1^1^1^1^800\n"}, {"Drop.txt", "1^5001^1^1^1^300^100^0\n"}};
    hmtest::TempDir dir_{"house"};
};

TEST_F(HouseRestartTest, PaidRoomOpensAndStaysOpenAfterARestart) {
    ASSERT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Lock);
    PlayerPrefsManager::AddMoney(1000);
    BuyRoom(HouseProxy::WCRoomId);
    Play(599);
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::UnlockCD);
    Play(2);
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Open);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 200);
    EXPECT_EQ(ItemProxy::GetItemNum(7001), 1);

    StopGame();
    EXPECT_EQ(PlayerPrefsManager::userData.house.RoomList.size(), 0u);
    journal.clear();
    StartGame(kT0 + 700);
    Play(3);
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Open);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 200);
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);
    EXPECT_TRUE(journal.empty());               // nothing opens again
    EXPECT_EQ(ItemProxy::GetItemNum(7001), 1);  // the first skins came with the first run only
}

TEST_F(HouseRestartTest, CountdownThatEndsWhileTheGameIsClosedOpensOnTheNextStart) {
    PlayerPrefsManager::AddMoney(1000);
    BuyRoom(HouseProxy::WCRoomId);
    Play(10);
    StopGame();
    journal.clear();

    StartGame(kT0 + 5000);
    Play(1);
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Open);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "RoomStateChange 3"), 1);
    Play(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "RoomStateChange 3"), 1);
}

TEST_F(HouseRestartTest, BoxClaimedWithoutThePopupPaysItsDropOnce) {
    HouseProxy::sink.openReward = HouseSink::Defaults().openReward;
    SetLevels({{101, 3}, {102, 3}, {103, 3}, {201, 21}});
    ASSERT_TRUE(HouseProxy::IsFloorBoxRewardCanGet(1, 0));
    HouseProxy::GetFloorPGReward(1, 0);
    HouseProxy::GetFloorPGReward(1, 0);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 300);
    StopGame();
    StartGame(kT0 + 10);
    EXPECT_TRUE(HouseProxy::IsFloorPGRewardGet(1, 0));
    EXPECT_EQ(PlayerPrefsManager::userData.money, 300);
}

TEST_F(HouseRestartTest, DebugPanelOpensTheHouseOnlyBehindADebugSwitch) {
    ASSERT_TRUE(BootFeatures::calls.unlockHouse);
    BootFeatures::calls.unlockHouse();
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Lock);
    GameConfig::instance.Debug2 = true;
    BootFeatures::calls.unlockHouse();
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Open);
    EXPECT_EQ(FloorState(2), LockEnum::Open);
}

}  // namespace
}  // namespace house_test
