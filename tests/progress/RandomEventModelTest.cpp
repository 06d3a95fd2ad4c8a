// The random-event model: which row a trigger offers, the lists, rolls, countdown, completion and
// the trip ornament draw.
#include "RandomEventFixture.h"
#include "core/events/ListenerManager.h"
#include "core/time/TimeHelper.h"
#include "engine/random/Random.h"
#include "state/StateHooks.h"

namespace random_event_test {
namespace {

struct OfferCase {
    ScenesType scene;
    RandomEvent kind;
    int trigger;
    int expected;   // event id, -1 for none
    int condition;  // its conditionsType
};

TEST_F(RandomEventTest, EachSceneAndKindOffersTheRowOfItsCondition) {
    D().travelingData = TravelCellData{};
    D().travelingData->teamID = {1, 2, 3};
    const OfferCase cases[] = {
        {ScenesType::Promote, RandomEvent::UPGRADE, 1, 101, 1},  {ScenesType::Promote, RandomEvent::UPGRADE, 7, 102, 2},
        {ScenesType::Work, RandomEvent::WORK, 1, 201, 3},        {ScenesType::Work, RandomEvent::WORK, 7, 202, 4},
        {ScenesType::Home, RandomEvent::ROLE_ANI, 1, 301, 6},    {ScenesType::Home, RandomEvent::ROLE_ANI, 2, 302, 7},
        {ScenesType::Home, RandomEvent::VIEW_JUMP, 1, 303, 9},   {ScenesType::Travel, RandomEvent::TRAVEL_ITEM, 1, 401, 8},
        {ScenesType::Travel, RandomEvent::TRAVEL_ITEM, 7, 402, 5},
    };
    for (const OfferCase& c : cases) {
        std::optional<RandomEventData> d = Offer(c.scene, c.kind, c.trigger);
        ASSERT_EQ(Id(d), c.expected) << "scene " << static_cast<int>(c.scene) << " trigger " << c.trigger;
        EXPECT_EQ(d->conditionsType, c.condition);
        EXPECT_EQ(d->triggerID, c.trigger);
        EXPECT_EQ(d->sceneType, static_cast<int>(c.scene));
        EXPECT_TRUE(d->isNewTravel);
    }
    // The character's role comes from its interaction row; only a view jump carries the link.
    EXPECT_EQ(RandomEventProxy::FindRoleIDInRandomEventData(1)->ID, 301);
    EXPECT_EQ(RandomEventProxy::FindRoleIDInRandomEventData(2)->ID, 302);
    EXPECT_EQ(D().houseRandomEvent[2].linkType, "SettingView");
    EXPECT_EQ(D().houseRandomEvent[2].roleID, -1);
    EXPECT_EQ(D().workRandomEvent[1].timeLeft, 30);
    EXPECT_TRUE(D().workRandomEvent[1].haveTime);
    EXPECT_FALSE(D().workRandomEvent[0].haveTime);
}

TEST_F(RandomEventTest, AViewJumpWhoseOneTimeRowIsTakenOffersNothing) {
    ASSERT_EQ(Id(Offer(ScenesType::Home, RandomEvent::VIEW_JUMP, 1)), 303);
    EXPECT_EQ(Id(Offer(ScenesType::Home, RandomEvent::VIEW_JUMP, 1)), -1);  // listed: no repeatable path
    EXPECT_EQ(Id(Offer(ScenesType::Home, RandomEvent::VIEW_JUMP, 2)), -1);
    EXPECT_EQ(D().houseRandomEvent.size(), 1u);
}

TEST_F(RandomEventTest, AOneTimeRowListedOrCompletedHandsOverToTheRepeatableRows) {
    ASSERT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 1)), 201);
    std::optional<RandomEventData> repeat = Offer(ScenesType::Work, RandomEvent::WORK, 1);  // 201 listed
    ASSERT_EQ(Id(repeat), 202);
    EXPECT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 1)), -1);  // 202's group is listed now
    RandomEventProxy::SetRandomEventComplete(D().workRandomEvent[0]);
    RandomEventProxy::SetRandomEventComplete(*repeat);
    EXPECT_TRUE(RandomEventProxy::CheckFixEventPass(201));
    EXPECT_FALSE(RandomEventProxy::CheckFixEventPass(202));
    EXPECT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 1)), 202);  // 201 completed: never again
    EXPECT_EQ(D().workRandomEvent.size(), 1u);
}

TEST_F(RandomEventTest, OccurrenceCountersCycleThroughTheNumberedRows) {
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) {
        D().workRandomEvent.clear();
        got.push_back(Id(Offer(ScenesType::Work, RandomEvent::WORK, 5)));
    }
    EXPECT_EQ(got, (std::vector<int>{203, 204, 203, 204, 203}));
}

TEST_F(RandomEventTest, AnOfferIsRefusedWhileItsChosenRowsGroupIsListed) {
    ASSERT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 1)), 201);  // group 3
    EXPECT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 6)), -1);   // 205 is group 3 too
    RandomEventProxy::SetRandomEventComplete(D().workRandomEvent[0]);
    EXPECT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 6)), 205);
    // A group in another scene's list does not block.
    EXPECT_EQ(Id(Offer(ScenesType::Promote, RandomEvent::UPGRADE, 1)), 101);
}

TEST_F(RandomEventTest, AFullListRefusesRepeatableEventsButNotOneTimeOnes) {
    RandomEventData other;
    other.sceneType = 1;
    other.type = 1;
    D().upgradeRandomEvent.assign(19, other);
    ASSERT_EQ(Id(Offer(ScenesType::Promote, RandomEvent::UPGRADE, 9)), 102);  // the 20th
    D().upgradeRandomEvent.back().Group = -1;
    EXPECT_EQ(Id(Offer(ScenesType::Promote, RandomEvent::UPGRADE, 9)), -1);  // refused, and not answered
    EXPECT_EQ(D().upgradeRandomEvent.size(), 20u);
    EXPECT_EQ(Id(Offer(ScenesType::Promote, RandomEvent::UPGRADE, 1)), 101);
    EXPECT_EQ(D().upgradeRandomEvent.size(), 21u);
}

struct RollCase {
    int trigger;  // 20 Pro 0, 21 Pro 99, 22 Pro 100
    int roll;
    bool passes;
};

TEST_F(RandomEventTest, RollsPassBelowTheRowsPercentOnBothPaths) {
    const RollCase cases[] = {{20, 0, false}, {21, 0, true},  {21, 98, true}, {21, 99, false},
                              {22, 99, true}, {22, 0, true}};
    for (const RollCase& c : cases) {
        D().upgradeRandomEvent.clear();
        D().workRandomEvent.clear();
        D().fixRandomEventPassIndex.clear();
        D().fixRandomEventPassBool.clear();
        RandomEventProxy::Init();
        rolls = {c.roll};
        EXPECT_EQ(Offer(ScenesType::Promote, RandomEvent::UPGRADE, c.trigger).has_value(), c.passes)
            << "one-time, trigger " << c.trigger << " roll " << c.roll;
        rolls = {c.roll};
        EXPECT_EQ(Offer(ScenesType::Work, RandomEvent::WORK, c.trigger).has_value(), c.passes)
            << "repeatable, trigger " << c.trigger << " roll " << c.roll;
    }
}

TEST_F(RandomEventTest, TheRollsComeFromTheSeedableSource) {
    RandomEventProxy::roll = nullptr;
    auto draw = [] {
        engine::Random::InitState(7);
        std::vector<bool> out;
        for (int i = 0; i < 30; ++i) {
            PlayerPrefsManager::userData.workRandomEvent.clear();
            out.push_back(RandomEventProxy::CheckRandomEvent(ScenesType::Work, RandomEvent::WORK, 21).has_value());
        }
        return out;
    };
    EXPECT_EQ(draw(), draw());
}

// The countdown counts the clock's whole seconds since its stamp, each once: however often it ticks
// or restarts (a focus regain), whatever the readings do, and the time away at the restart.
TEST_F(RandomEventTest, TimedEventsCountTheClocksSecondsOnceAndAreWithdrawnAtZero) {
    TimeHelper::IsTimeOK = true;
    double& clock = TimeHelper::netTimeStamp;
    clock = 1'000'000;
    ASSERT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 7)), 202);  // 30 s
    ASSERT_EQ(Id(Offer(ScenesType::Promote, RandomEvent::UPGRADE, 7)), 102);  // 60 s
    ASSERT_EQ(Id(Offer(ScenesType::Work, RandomEvent::WORK, 1)), 201);  // untimed
    int refreshes = 0;
    ListenerManager::Add(GEventType::RefleshRandomEventList, {{this, "count"}, [&](const EventArgs&) { ++refreshes; }});
    auto left = [] { return D().upgradeRandomEvent.at(0).timeLeft; };
    auto restart = [] {
        RandomEventProxy::StopUpdataRandomEventData();
        RandomEventProxy::StartUpdataRandomEventData();
    };

    RandomEventProxy::StartUpdataRandomEventData();  // no stamp yet: stamped now, nothing counted
    EXPECT_TRUE(RandomEventProxy::CountdownRunning());
    EXPECT_EQ(D().lastUpdataRandomEventTime, TimeHelper::GetNowTimeString());
    for (int i = 0; i < 2; ++i) {
        clock += 1;
        driver->Advance(1.0);  // ten ticks a second
    }
    EXPECT_EQ(D().workRandomEvent[0].timeLeft, 28);
    EXPECT_EQ(D().lastUpdataRandomEventTime, TimeHelper::GetNowTimeString());
    for (int i = 0; i < 10; ++i) restart();  // focus changes within the second add nothing
    EXPECT_EQ(left(), 58);

    // An early reading counts nothing while the clock is behind the stamp; the right one then counts
    // the span once: 5 s passed, 5 s counted.
    clock -= 30;
    for (int i = 0; i < 5; ++i) {
        clock += 1;
        driver->Advance(1.0);
    }
    EXPECT_EQ(left(), 58);
    clock += 30;
    restart();
    EXPECT_EQ(left(), 53);

    // Away for 40 s: counted once by the restart, the 30 s event goes at once.
    RandomEventProxy::StopUpdataRandomEventData();
    EXPECT_FALSE(RandomEventProxy::CountdownRunning());
    clock += 40;
    RandomEventProxy::StartUpdataRandomEventData();
    driver->Advance(1.0);
    ASSERT_EQ(D().workRandomEvent.size(), 1u);
    EXPECT_EQ(D().workRandomEvent[0].ID, 201);
    EXPECT_EQ(left(), 13);
    EXPECT_EQ(refreshes, 1);

    // Without a valid clock the tick changes nothing.
    TimeHelper::IsTimeOK = false;
    clock += 5;
    driver->Advance(1.0);
    EXPECT_EQ(left(), 13);
    ListenerManager::RemoveAll(this);
}

TEST_F(RandomEventTest, FeatureTicksStartAndStopRunTheCountdown) {
    ListenerManager::Trigger(GEventType::FeatureTicksStart);
    EXPECT_TRUE(RandomEventProxy::CountdownRunning());
    ListenerManager::Trigger(GEventType::FeatureTicksStop);
    EXPECT_FALSE(RandomEventProxy::CountdownRunning());
}

TEST_F(RandomEventTest, CompletionCountsTheTravelMapAndOnlyOnceListed) {
    D().newTravelData.mapID = 3;
    D().newTravelData.teamID = {1, 2};
    std::optional<RandomEventData> a = Offer(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, 7);
    std::optional<RandomEventData> b = Offer(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, 99);
    ASSERT_EQ(Id(a), 402);
    ASSERT_EQ(Id(b), 403);
    a->timeLeft = 5;  // a copy the countdown left behind still finds its record
    RandomEventProxy::SetRandomEventComplete(*a);
    ASSERT_EQ(D().travelRandomEvent.size(), 1u);
    EXPECT_EQ(D().travelRandomEvent[0].triggerID, 99);
    RandomEventProxy::SetRandomEventComplete(*b);
    RandomEventProxy::SetRandomEventComplete(*b);  // no longer listed: still counted
    EXPECT_TRUE(D().travelRandomEvent.empty());
    ASSERT_EQ(D().travelingEventCountIndex, (std::vector<int>{3}));
    EXPECT_EQ(D().travelingEventCountData[0].randomEventDataIndex, (std::vector<int>{402, 403}));
    EXPECT_EQ(D().travelingEventCountData[0].randomEventDataValue, (std::vector<int>{1, 2}));
    EXPECT_EQ(RandomEventProxy::GetTravelMapEventCount(3), 2);
    EXPECT_EQ(RandomEventProxy::GetTravelMapEventCount(4), 0);

    // An old trip's record counts on the old trip's map.
    D().travelingData = TravelCellData{};
    D().travelingData->mapID = 5;
    RandomEventData old = *b;
    old.isNewTravel = false;
    old.ID = 401;
    RandomEventProxy::SetRandomEventComplete(old);
    EXPECT_EQ(RandomEventProxy::GetTravelMapEventCount(5), 1);
}

TEST_F(RandomEventTest, OneTimeRegistryAndFlags) {
    EXPECT_TRUE(RandomEventProxy::HaveFixRandomEventID(101));
    EXPECT_FALSE(RandomEventProxy::HaveFixRandomEventID(102));
    EXPECT_FALSE(RandomEventProxy::CheckFixEventPass(999));  // unregistered: not completed
    RandomEventProxy::SetFixRandomEventPass(101, true);
    RandomEventProxy::Init();  // a registered save is kept
    EXPECT_TRUE(RandomEventProxy::CheckFixEventPass(101));
    EXPECT_EQ(D().fixRandomEventPassIndex.size(), D().fixRandomEventPassBool.size());
}

TEST_F(RandomEventTest, TheTripOrnamentDrawSkipsRowsTheTeamCannotPlay) {
    D().newTravelData.teamID = {1};
    // 401 needs roles 1 and 2: only 402 can be drawn, whatever the weights.
    for (int i = 0; i < 10; ++i) {
        std::optional<RandomEventData> d = RandomEventProxy::GetNewTravelingEventData({401, 402}, {1000, 1});
        ASSERT_EQ(Id(d), 402);
        EXPECT_EQ(d->triggerID, 0);
        EXPECT_EQ(d->eventType, static_cast<int>(RandomEvent::TRAVEL_ITEM));
    }
    EXPECT_TRUE(D().travelRandomEvent.empty());  // drawn, not listed
    EXPECT_FALSE(RandomEventProxy::GetNewTravelingEventData({401}, {1}).has_value());
    EXPECT_FALSE(RandomEventProxy::GetNewTravelingEventData({}, {}).has_value());
    // Mismatched arrays draw from the pairs they share.
    EXPECT_EQ(Id(RandomEventProxy::GetNewTravelingEventData({402, 401}, {1})), 402);
    // Weights decide among the rows that can be played.
    D().newTravelData.teamID = {1, 2};
    engine::Random::InitState(3);
    int first = 0;
    for (int i = 0; i < 200; ++i) first += Id(RandomEventProxy::GetNewTravelingEventData({401, 402}, {3, 1})) == 401;
    EXPECT_GT(first, 120);
    EXPECT_LT(first, 180);
}

TEST_F(RandomEventTest, LookupsAndTheLimitHook) {
    ASSERT_EQ(Id(Offer(ScenesType::Home, RandomEvent::VIEW_JUMP, 1)), 303);
    EXPECT_TRUE(StateHooks::FindRandomEvent(303));
    EXPECT_FALSE(StateHooks::FindRandomEvent(301));
    EXPECT_FALSE(RandomEventProxy::FindEventIDInRandomEventData(12345).has_value());
    EXPECT_EQ(RandomEventProxy::GetAllRandomEventsDataID(ScenesType::Home), (std::vector<int>{1}));
    ASSERT_EQ(Id(Offer(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, 9)), 402);
    EXPECT_TRUE(RandomEventProxy::CheckTravelItemAlreadyInList(9));
    EXPECT_FALSE(RandomEventProxy::CheckTravelItemAlreadyInList(1));
    EXPECT_EQ(RandomEventProxy::GetRandomEventDataList(static_cast<ScenesType>(7)), nullptr);
}

}  // namespace
}  // namespace random_event_test
