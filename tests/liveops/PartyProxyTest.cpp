// The party's model and its entry on the shipped content (party 200, two times a day here): the
// feature's opening, the times a day, the countdown that waits for the game to load, the end's
// reward and event, a restart during a party, and starts that must take nothing.
#include "LiveopsFixture.h"
#include "core/events/ListenerManager.h"
#include "engine/testing/Driver.h"
#include "liveops/PartyItem.h"
#include "liveops/PartyProxy.h"
#include "liveops/PartyView.h"
#include "state/HouseProxy.h"
#include "state/LockEnum.h"
#include "ui/common/ToastManager.h"

namespace liveops {
namespace {

constexpr int kParty = 200;
// Party 200 held twice a day, as shipped otherwise.
const std::map<std::string, std::string> kTwice = {
    {"Party.txt", "200^party_1^6600001^6^2|3|4|5|6^1|30|60|100^3|4|5^103|6|7|8|9^2^8701^8701\n"}};

class PartyProxyTest : public LiveopsTest {
protected:
    void SetUp() override {
        LiveopsTest::SetUp();
        Start(kTwice);
    }
    static void OpenFloor2(bool open) {
        if (FloorInfo* f = HouseProxy::GetFloorInfo(2)) f->LockState = static_cast<int>(open ? LockEnum::Open : LockEnum::Lock);
    }
    static void Loaded() { ListenerManager::Trigger(GEventType::GameInitLoadingOk); }
    static PartyInfo& Party() { return PlayerPrefsManager::userData.party; }
};

TEST_F(PartyProxyTest, TheFeatureOpensWithItsLimitAndStaysOpenForTheRun) {
    EXPECT_FALSE(PartyProxy::CheckActive());
    OpenFloor2(true);
    EXPECT_TRUE(PartyProxy::CheckActive());
    OpenFloor2(false);
    EXPECT_TRUE(PartyProxy::CheckActive());
}

TEST_F(PartyProxyTest, APartyCountsDownOnlyOnceLoadedEndsWithItsRewardAndTakesATimeADay) {
    OpenFloor2(true);
    EXPECT_EQ(PartyProxy::GetLeftTimes(kParty), 2);
    EXPECT_TRUE(PartyProxy::IsRepoint());
    std::vector<int> ended;
    ListenerManager::Add(GEventType::PartyEnd, {{this, "t"}, [&](const EventArgs& a) { ended.push_back(EventArg<int>(a, 0)); }});
    PartyProxy::Start(kParty, {2, 3});
    EXPECT_EQ(PartyProxy::GetLeftTimes(kParty), 1);
    EXPECT_EQ(PartyProxy::RuningId(), kParty);
    EXPECT_EQ(PartyProxy::RuningCD(), 60);
    EXPECT_FALSE(PartyProxy::IsRepoint());  // one at a time
    Tick(5);
    EXPECT_EQ(PartyProxy::RuningCD(), 60);  // before the game has loaded
    Loaded();
    Tick(59);
    EXPECT_EQ(PartyProxy::RuningCD(), 1);
    EXPECT_TRUE(ended.empty());
    Tick();
    EXPECT_EQ(ended, (std::vector<int>{kParty}));
    EXPECT_EQ(PartyProxy::RuningId(), 0);  // its reward popup: the whole-game scenario, with the house

    PartyProxy::Start(kParty, {});
    Tick(60);
    EXPECT_EQ(PartyProxy::GetLeftTimes(kParty), 0);
    EXPECT_FALSE(PartyProxy::ReduceLeftTimes(kParty));
    PartyProxy::Start(kParty, {});  // none left: nothing starts
    EXPECT_EQ(PartyProxy::RuningId(), 0);
    GameHooks::RunDayReset();
    EXPECT_EQ(PartyProxy::GetLeftTimes(kParty), 2);
}

TEST_F(PartyProxyTest, ARestartDuringAPartyResumesItsSecondsOnceTheGameHasLoaded) {
    Party().RunId = kParty;
    Party().RunTime = 42;
    PartyProxy::Reset();  // a fresh run of the models on this record
    PartyProxy::Init();
    Tick(3);
    EXPECT_EQ(PartyProxy::RuningCD(), 42);
    Loaded();
    Tick(2);
    EXPECT_EQ(PartyProxy::RuningCD(), 40);
}

TEST_F(PartyProxyTest, AStartWithoutItsSpotRowOrWhileAnotherRunsTakesNothing) {
    OpenFloor2(true);
    PlayerPrefsManager::userData.money = 5000;
    PartyView::BuildLayout(*engine::Node::CreateUI("PartyView", ViewManager::GetLayerGameObject(ViewLayer::Window)));
    driver->Step();
    PartyItem* item = engine::Driver::Find("#PartyItem")->GetComponent<PartyItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(engine::Driver::Text("#PartyItem/UnlockObj/TimesText"), "(2/2)");
    EXPECT_EQ(item->JoinRole(), (std::vector<int>{3}));  // floor 2 open: role 3 comes

    item->OnPartyBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 4000);  // paid once
    EXPECT_EQ(PartyProxy::RuningId(), kParty);
    driver->Step();
    EXPECT_TRUE(engine::Driver::Shown("#PartyItem/UnlockObj/CDObj"));
    item->PartyStart();  // a second confirm
    item->OnPartyBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 4000);
    EXPECT_EQ(PartyProxy::GetLeftTimes(kParty), 1);
}

TEST_F(PartyProxyTest, APartyWhoseSpotRowIsMissingCannotBePaidFor) {
    LiveopsTest::TearDown();
    LiveopsTest::SetUp();
    Start({{"Party.txt", "201^party_1^6600001^6^2|3^1|30^3^103|6^1^8701^8701\n"}});  // no SenceInteraction 201
    OpenFloor2(true);
    PlayerPrefsManager::userData.money = 5000;
    EXPECT_FALSE(PartyProxy::CanStart(201));
    PartyView::BuildLayout(*engine::Node::CreateUI("PartyView", ViewManager::GetLayerGameObject(ViewLayer::Window)));
    driver->Step();
    engine::Driver::Find("#PartyItem")->GetComponent<PartyItem>()->OnPartyBtnClick();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 5000);
    EXPECT_EQ(PartyProxy::GetLeftTimes(201), 1);
}

}  // namespace
}  // namespace liveops
