// The housework model on the shipped house: eligibility, the switch-on, the floor cadence and the
// part rest, the daily budget across floors, the draw, the end of a chore and the pending list.
#include "PromoteFixture.h"

#include <set>

#include "engine/time/Time.h"
#include "state/LockEnum.h"

namespace jobs_test {
namespace {

// Chore parts of floor 1 (rooms 1 to 3) and floor 2 (rooms 4 to 6).
const std::vector<int> kFloor1 = {101003, 102002, 103002};
const std::vector<int> kFloor2 = {104002, 105001, 106001};

class HouseworkTest : public JobsTest {
protected:
    void SetUp() override {
        JobsTest::SetUp();
        Listen();
    }
    void Listen() {
        ListenerManager::Add(GEventType::HouseworkStart, {{this, "start"}, [this](const EventArgs& a) {
                                                              started.push_back(std::any_cast<int>(a.at(0)));
                                                          }});
        ListenerManager::Add(GEventType::HouseworkEnd, {{this, "end"}, [this](const EventArgs& a) {
                                                            ended.push_back(std::any_cast<int>(a.at(0)));
                                                        }});
    }
    // Floors 1 and 2 open with every chore part built, the scene loaded and every part idle but
    // those in `busy`; the feature switches on (its limit: room 3 open).
    void OpenTwoFloors() {
        HouseProxy::UnlockFloor(2, false);
        for (int room = 3; room <= 6; ++room) HouseProxy::UnlockRoom(room, false);
        for (const auto* list : {&kFloor1, &kFloor2})
            for (int id : *list) {
                ASSERT_NE(HouseProxy::GetPartInfo(id), nullptr) << id;
                if (HouseProxy::GetPartInfo(id)->Lv == 0) HouseProxy::UpgradePart(id);
            }
        HouseworkScene::loaded = [] { return true; };
        HouseworkScene::partIdle = [this](int id) { return busy.count(id) == 0; };
        HouseworkProxy::InitUI();
    }
    static int Budget() { return PlayerPrefsManager::userData.HouseworkDayLimit; }
    static int FloorOf(int id) { return CfgManager::GetCfg<BuildInteractiveCfg>(id)->Floor; }

    std::vector<int> started, ended;
    std::set<int> busy;
};

TEST_F(HouseworkTest, ADayOnTwoFloorsNeverExceedsTheBudget) {
    OpenTwoFloors();
    const int budget = CfgManager::GetDisorderlyValue(DisorderlyType::BuildInteractiveTime, 0).value();
    PlayerPrefsManager::userData.HouseworkDayLimit = budget;
    std::set<int> floors;
    for (int s = 0; s < 86'400; ++s) {
        Tick();
        ASSERT_GE(Budget(), 0) << "second " << s;
        for (int id : std::vector<int>(PlayerPrefsManager::userData.Housework)) {
            floors.insert(FloorOf(id));
            HouseworkProxy::WorkEnd(id);
        }
    }
    EXPECT_EQ(static_cast<int>(started.size()), budget);
    EXPECT_EQ(floors, (std::set<int>{1, 2}));
    EXPECT_EQ(sink.Rewards().size(), started.size()) << "each finished chore pays once";

    HouseworkProxy::DayReset();
    EXPECT_EQ(Budget(), budget);
}

TEST_F(HouseworkTest, TheLastChoreOfTheDayGoesToOneFloorOnly) {
    OpenTwoFloors();
    PlayerPrefsManager::userData.HouseworkDayLimit = 1;
    Tick();  // both floors are due in this tick
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(Budget(), 0);
    Tick(2000);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(HouseworkTest, FloorsWaitTheirIntervalPlusOneAndPartsRest) {
    OpenTwoFloors();
    PlayerPrefsManager::userData.HouseworkDayLimit = 100;
    Tick();
    ASSERT_EQ(started.size(), 2u) << "InitUI zeroed both floors' waits";
    // Floor 2: the next chore comes InteractiveTime + 1 s after the last (its parts rest less).
    int second = started[1];
    ASSERT_EQ(FloorOf(second), 2);
    const int wait = CfgManager::GetCfg<BuildFloorCfg>(2)->InteractiveTime;
    ASSERT_GT(wait, CfgManager::GetCfg<BuildInteractiveCfg>(second)->OverCd);
    HouseworkProxy::WorkEnd(second);
    busy = {kFloor1.begin(), kFloor1.end()};
    Tick(wait);
    EXPECT_EQ(started.size(), 2u);
    Tick();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(FloorOf(started[2]), 2);

    // Floor 1 with only its finished part idle and no wait: the part is drawn again after its rest.
    int first = started[0];
    HouseworkProxy::WorkEnd(first);
    busy = {kFloor1.begin(), kFloor1.end()};
    busy.erase(first);
    const int rest = CfgManager::GetCfg<BuildInteractiveCfg>(first)->OverCd;
    for (int s = 1; s < rest; ++s) {
        HouseworkProxy::GetFloor(1)->CdStep = 0;
        Tick();
    }
    EXPECT_EQ(started.size(), 3u);
    Tick();
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[3], first);
}

// On the game tick the waits are seconds of play, each counted once: with frames of 0.3 s and a
// frame after the device slept, floor 2's next chore still comes its wait + 1 played seconds later.
TEST_F(HouseworkTest, TheGameTicksWaitsAreSecondsOfPlayCountedOnce) {
    OpenTwoFloors();
    PlayerPrefsManager::userData.HouseworkDayLimit = 100;
    PlayerPrefsManager::userData.markDay = TimeHelper::GetNowDay();  // no day reset of the budget
    auto frame = [](double dt) {
        engine::Time::BeginFrame(dt);
        ScheduleHelper::Update(engine::Time::deltaTime());
    };
    TimeHelper::IsTimeOK = true;
    PlayerPrefsManager::StartSecondUpdate();
    frame(0.02);  // the tick's first second comes at once: a chore on each floor
    ASSERT_EQ(started.size(), 2u);
    const double first = engine::Time::time();
    ASSERT_EQ(FloorOf(started[1]), 2);
    HouseworkProxy::WorkEnd(started[1]);
    busy = {kFloor1.begin(), kFloor1.end()};
    frame(1000);  // the device slept: the frame counts its clamp only
    const int wait = CfgManager::GetCfg<BuildFloorCfg>(2)->InteractiveTime;
    for (int i = 0; i < 10 * wait && started.size() == 2; ++i) frame(0.3);
    ASSERT_EQ(started.size(), 3u);
    double played = engine::Time::time() - first + 0.02;
    EXPECT_GE(played, wait + 1);
    EXPECT_LT(played, wait + 1.35);
}

TEST_F(HouseworkTest, NoChoreWithoutSceneIdlePartOrSwitch) {
    HouseworkScene::loaded = [] { return true; };
    HouseworkScene::partIdle = [](int) { return true; };
    PlayerPrefsManager::userData.HouseworkDayLimit = 10;
    Tick(400);
    EXPECT_TRUE(started.empty()) << "off until room 3 opens";
    OpenTwoFloors();
    busy = {kFloor1.begin(), kFloor1.end()};
    busy.insert(kFloor2.begin(), kFloor2.end());
    Tick(5);
    EXPECT_TRUE(started.empty()) << "no idle part";
    busy.clear();
    HouseworkScene::loaded = nullptr;
    Tick(5);
    EXPECT_TRUE(started.empty()) << "no scene";
    HouseworkScene::loaded = [] { return true; };
    Tick();
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(HouseworkTest, FinishingPaysAndTheListCycles) {
    OpenTwoFloors();
    PlayerPrefsManager::userData.Housework = {101003, 104002, 102002};
    int index = 2;
    EXPECT_EQ(HouseworkProxy::GetNextWork(index), 102002);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(HouseworkProxy::GetNextWork(index), 101003);
    EXPECT_EQ(index, 1);

    PlayerPrefsManager::needSave = false;
    HouseworkProxy::WorkEnd(104002);
    HouseworkProxy::WorkEnd(104002);  // a second end of the same chore does nothing
    EXPECT_EQ(ended, std::vector<int>{104002});
    EXPECT_EQ(PlayerPrefsManager::userData.Housework, (std::vector<int>{101003, 102002}));
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    std::vector<RewardData> rewards = sink.Rewards();
    ASSERT_EQ(rewards.size(), 1u);
    const BuildInteractiveCfg* cfg = CfgManager::GetCfg<BuildInteractiveCfg>(104002);
    EXPECT_EQ(rewards[0].rewardTitle, "劳动收益");
    EXPECT_EQ(rewards[0].rewardId, std::vector<int>{cfg->DropId});
    EXPECT_EQ(rewards[0].videoMultiple, cfg->VideoMultiple);
    EXPECT_EQ(rewards[0].ad_type + "/" + rewards[0].ad_scene_id, "劳动奖励/23");
    EXPECT_EQ(HouseworkProxy::GetWorkNum(), 2);

    PlayerPrefsManager::userData.Housework.clear();
    index = 5;
    EXPECT_EQ(HouseworkProxy::GetNextWork(index), 0);
    EXPECT_EQ(index, 0);
}

// Pending chores survive a restart: they are shown again and counted on their floor, which then
// waits its full interval.
TEST_F(HouseworkTest, PendingChoresAreShownAgainAfterARestart) {
    OpenTwoFloors();
    PlayerPrefsManager::userData.HouseworkDayLimit = 100;
    Tick();
    ASSERT_EQ(started.size(), 2u);
    std::vector<int> pending = PlayerPrefsManager::userData.Housework;
    Restart(TimeHelper::netTimeStamp + 60);
    Listen();
    started.clear();
    HouseworkScene::loaded = [] { return true; };
    HouseworkScene::partIdle = [](int) { return true; };
    HouseworkProxy::InitUI();
    EXPECT_EQ(started, pending);
    for (const FloorHouseworkMsg& f : HouseworkProxy::Floors()) EXPECT_EQ(f.CurNum, 1) << f.FloorId;
    Tick(CfgManager::GetCfg<BuildFloorCfg>(1)->InteractiveTime);
    EXPECT_EQ(started.size(), 2u) << "each floor waits its full interval again";
}

}  // namespace
}  // namespace jobs_test
