// The house across a restart of the game in one process: every model reset, the save read back.
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "boot/GameReset.h"
#include "state/StateFeature.h"
#include "engine/core/Application.h"
#include "engine/loop/FrameHooks.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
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
        InstallSink();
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
    void BuyRoom(int roomId) {
        const auto* row = CfgManager::GetCfg<BuildRoomCfg>(roomId);
        const auto* cost = CfgManager::GetCfgByUniqueKey<ConsumeCfg>(row->ConsumeId, 1);
        ASSERT_TRUE(cost);
        ASSERT_GE(PlayerPrefsManager::userData.money, cost->consumeNumber[0]);
        PlayerPrefsManager::AddMoney(-cost->consumeNumber[0]);
        HouseProxy::UnlockRoom(roomId, true);
    }

    // The WC's unlock costs 800 money.
    inline static const std::map<std::string, std::string> kTables = {{"Consume.txt", "1^30^1^1^1^1^800\n"}};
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

    StopGame();
    EXPECT_EQ(PlayerPrefsManager::userData.house.RoomList.size(), 0u);
    journal.clear();
    items.clear();
    StartGame(kT0 + 700);
    Play(3);
    EXPECT_EQ(RoomState(HouseProxy::WCRoomId), LockEnum::Open);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 200);
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);
    EXPECT_TRUE(journal.empty());  // nothing opens or is granted again
    EXPECT_TRUE(items.empty());    // the initial skins came with the first run only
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

}  // namespace
}  // namespace house_test
