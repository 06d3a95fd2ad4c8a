// The travel tick's own steps on the offers and the timed trip: the catch-up of the time away
// (never negative, never twice), the seconds, the stops that fire once, the offer period, and the
// held clock.
#include "TravelFixture.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/runtime/TravelTick.h"
#include "jobs/JobsFeature.h"
#include "progress/RandomEventProxy.h"

namespace travel {
namespace {

using TickSteps = TravelTest;

TEST_F(TickSteps, TimeAwayTakesExpiredOffersSilentlyWhileATickRaisesBothEvents) {
    Start();
    D().travelCellData = {Offer(60), Offer(200), Offer(101)};
    int* refresh = Count(GEventType::TravelCellReflesh);
    int* removed = Count(GEventType::TravelCellDeleteReset);
    Away(100);
    ASSERT_EQ(D().travelCellData.size(), 2u);
    EXPECT_EQ(D().travelCellData[0].timeLeft, 100);
    EXPECT_EQ(D().travelCellData[1].timeLeft, 1);
    EXPECT_EQ(*refresh, 0);
    EXPECT_EQ(*removed, 0);
    Tick();
    ASSERT_EQ(D().travelCellData.size(), 1u);
    EXPECT_EQ(D().travelCellData[0].timeLeft, 99);
    EXPECT_EQ(*removed, 1);
    EXPECT_GE(*refresh, 1);
}

struct AwayCase {
    float speed;
    int away;        // seconds since the last tick; negative: the stamp is ahead of the clock
    float expected;  // trip seconds left
};

TEST_F(TickSteps, TheTripLosesItsSpeedTimesTheTimeAwayNeverMoreThanItHasAndNeverGainsTime) {
    const AwayCase cases[] = {{1, 100, 400}, {3, 100, 200}, {3, 400, 0}, {1, -3600, 500}};
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.away);
        Start();
        Trip(500).speedMultiply = c.speed;
        D().travelCellData = {Offer(50)};
        Away(c.away);
        EXPECT_EQ(D().travelingData->useTime, c.expected);
        EXPECT_EQ(D().travelCellData.size(), c.away >= 50 ? 0u : 1u);
        if (c.away < 0) {
            EXPECT_EQ(D().travelCellData[0].timeLeft, 50);
        }
    }
}

TEST_F(TickSteps, ASecondStartRightAfterTheFirstAppliesTheTimeAwayOnce) {
    Start();
    Trip(500);
    Away(100);
    GameHooks::RunTravelStart();  // the start button right after a focus regain
    EXPECT_EQ(D().travelingData->useTime, 400);
    EXPECT_EQ(D().lastUpdataTravelTime, TimeHelper::GetNowTimeString());
}

TEST_F(TickSteps, ATripWithoutStopsNeverWaitsAndKeepsItsMovementUnset) {
    Start();
    Trip(500);
    Away(30);
    Tick(5);
    const TravelCellData& t = *D().travelingData;
    EXPECT_EQ(t.useTime, 465);
    EXPECT_EQ(t.mapUseTime, -1);
    EXPECT_EQ(t.waitSpaceIndex, -1);
    EXPECT_TRUE(t.passItemID.empty());
}

TEST_F(TickSteps, StopsPassedWhileAwayFireInOrderOnceAndTheSameSpanNeverAgain) {
    Start({{"RandomEvents.txt",
            "4101^41^0^4^0^8^101^0^0^1010^4001^100^-1^0^0^0^0^0\n"
            "4102^42^0^4^0^8^102^0^0^1010^4001^100^-1^0^0^0^0^0\n"
            "4103^43^0^4^0^8^103^0^0^1010^4001^100^-1^0^0^0^0^0\n"}});
    RandomEventProxy::Init();
    RandomEventProxy::roll = [] { return 0; };
    Trip(600, {{50, 70}, {100, 130}, {300, 320}}).mapUseTime = 530;  // 600 less the 70 s of waits
    Away(110);  // inside the second span
    const TravelCellData& t = *D().travelingData;
    EXPECT_EQ(t.mapUseTime, 450);  // 80 s walked: 20 s waited at the first stop, 10 s at the second
    EXPECT_EQ(t.passItemID, (std::vector<int>{101, 102}));
    EXPECT_EQ(t.lastWaitSpaceIndex, 1);
    auto* list = RandomEventProxy::GetRandomEventDataList(ScenesType::Travel);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].triggerID, 101);
    EXPECT_EQ((*list)[1].triggerID, 102);
    Tick(5);  // still in the second span
    EXPECT_EQ(t.waitSpaceIndex, 1);
    EXPECT_EQ(t.subWaitTime, 15);
    EXPECT_EQ(t.passItemID.size(), 2u);
    EXPECT_EQ(list->size(), 2u);
    Tick(185);  // the third span: one more stop, one more event
    EXPECT_EQ(t.passItemID, (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(list->size(), 3u);
}

TEST_F(TickSteps, ThreePeriodsAwayMakeOneOfferAndTheNextComesAFullPeriodLater) {
    Start({}, {});
    GameConfig::instance.passCheckFavor = true;  // an initiator whatever the favour
    D().carID = 1;                               // map 1 is open
    const int period = CfgManager::GetDisorderlyValue(DisorderlyType::TravelCd, 0).value();
    ASSERT_GT(period, 1);
    Tick();  // a new save stamps the refresh and makes none
    EXPECT_TRUE(D().travelCellData.empty());
    D().lastRefleshTravelTime = TimeHelper::StampText(TimeHelper::netTimeStamp - 3 * period);
    Away(3 * period);
    Tick();
    EXPECT_EQ(D().travelCellData.size(), 1u);
    Tick(period - 1);
    EXPECT_EQ(D().travelCellData.size(), 1u);
    Tick();
    EXPECT_EQ(D().travelCellData.size(), 2u);
    // A refresh stamp ahead of the clock (an early reading) stays: no offer until a full period
    // after it.
    std::string ahead = TimeHelper::StampText(TimeHelper::netTimeStamp + 1000);
    D().lastRefleshTravelTime = ahead;
    Tick();
    EXPECT_EQ(D().lastRefleshTravelTime, ahead);
    EXPECT_EQ(D().travelCellData.size(), 2u);
}

TEST_F(TickSteps, AnOfferPeriodOfZeroNeverMakesAnOffer) {
    Start({{"Disorderly.txt", Shipped("Disorderly.txt", {{5, "5^0"}})}});
    GameConfig::instance.passCheckFavor = true;
    D().carID = 1;
    D().lastRefleshTravelTime = TimeHelper::StampText(TimeHelper::netTimeStamp - 100000);
    Tick(10);
    EXPECT_TRUE(D().travelCellData.empty());
}

TEST_F(TickSteps, AnInvalidClockHoldsTheOffersTheTripAndTheRunningJob) {
    Start({}, {&JobsFeature::Register});
    D().travelCellData = {Offer(50)};
    Trip(500);
    D().workingData.IsWorking = true;
    D().workingData.WorkNodeData.emplace();
    D().workingData.TimeLeft = 300;
    D().workingData.LastSaveTime = D().lastUpdataTravelTime = TimeHelper::GetNowTimeString();
    TravelTick::Start();
    TimeHelper::IsTimeOK = false;
    for (int i = 0; i < 5; ++i) TravelTick::Tick();
    EXPECT_EQ(D().workingData.TimeLeft, 300);
    EXPECT_EQ(D().travelingData->useTime, 500);
    EXPECT_EQ(D().travelCellData[0].timeLeft, 50);
    TimeHelper::IsTimeOK = true;
    TimeHelper::netTimeStamp += 1;
    TravelTick::Tick();
    EXPECT_EQ(D().workingData.TimeLeft, 299);
    EXPECT_EQ(D().travelingData->useTime, 499);
}

}  // namespace
}  // namespace travel
