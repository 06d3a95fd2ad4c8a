// The timed trip window: a trip whose time ran out while it was closed ends on the first frame and
// pays once through the reward popup (a video pays once more); pending Travel events warn first;
// a sped-up trip keeps its speed; the first showing lays out the stops that drive the tick.
#include "TravelFixture.h"
#include "engine/testing/Driver.h"
#include "progress/EventTalkProxy.h"
#include "progress/ProgressFeature.h"
#include "progress/RandomEventProxy.h"
#include "state/CommonRewardView.h"
#include "travel/TravelingView.h"
#include "ui/frame/ViewManager.h"

namespace travel {
namespace {

class TripWindowTest : public TravelTest {
protected:
    TravelingView* Open() {
        ViewManager::OpenView(ViewType::TravelingView, {*D().travelingData});
        driver->Step();
        return dynamic_cast<TravelingView*>(ViewManager::GetView(ViewType::TravelingView));
    }
    static CommonRewardView* Reward() {
        return dynamic_cast<CommonRewardView*>(ViewManager::GetView(ViewType::CommonRewardView));
    }
    // Map 1's trip of three members with its ornaments 101 to 103 (factor 1.0 from car 1 and 0.5
    // from ornament 102), run out.
    static void FinishedTrip() {
        TravelCellData& t = Trip(600);
        t.useTime = 0;
        t.teamID = {1, 2, 3};
        t.travelItemID = {101, 102, 103};
        t.endterStopPointIndex.clear();
        t.transportationID = 1;
        t.reward = 7401;
        t.initiator = 2;
        t.travelTitle = 7400301;
    }
};

TEST_F(TripWindowTest, ATripRunOutWhileClosedEndsAtOnceAndPaysOnceAndOnceMoreForAVideo) {
    Start();
    FinishedTrip();
    D().money = 0;
    TravelingView* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(engine::Driver::Shown("#TravelingView/Bg/endBT"));
    EXPECT_FALSE(engine::Driver::Shown("#TravelingView/Bg/btnClose"));
    v->OnEndBt();
    v->OnEndBt();  // a double tap
    driver->Advance(1);
    EXPECT_EQ(D().money, 1500);  // 1000 x (1.0 + 0.5)
    EXPECT_FALSE(D().travelingData->isStart);
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::TravelingView));
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->session()->Data().rewardDesc, "已完成阿桃想约大家去旅行");
    EXPECT_EQ(Reward()->session()->Data().traveAttFavor, (std::vector<int>{9, 10}));
    Reward()->OnVideoClick();
    driver->Advance(1);
    EXPECT_EQ(D().money, 3000);
    TravelingView* again = Open();  // the trip is settled: the window only closes, and pays nothing
    ASSERT_NE(again, nullptr);
    driver->Step();
    EXPECT_FALSE(engine::Driver::Shown("#TravelingView/Bg/endBT"));
    EXPECT_TRUE(engine::Driver::Shown("#TravelingView/Bg/btnClose"));
    again->OnEndBt();
    driver->Advance(1);
    EXPECT_EQ(D().money, 3000);
}

TEST_F(TripWindowTest, PendingTravelEventsWarnFirstAndGivingUpDiscardsThem) {
    Start();
    FinishedTrip();
    RandomEventData pending;
    pending.ID = 4101;
    pending.triggerID = 101;
    RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)->push_back(pending);
    TravelingView* v = Open();
    v->OnEndBt();
    driver->Step();
    EXPECT_TRUE(engine::Driver::Shown("#TravelingView/eventWarningBT"));
    EXPECT_TRUE(D().travelingData->isStart);
    v->OnContinue();
    EXPECT_FALSE(engine::Driver::Shown("#TravelingView/eventWarningBT"));
    v->OnEndBt();
    v->OnGiveup();
    driver->Advance(1);
    EXPECT_FALSE(D().travelingData->isStart);
    EXPECT_TRUE(RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)->empty());
}

// A stop's talk completes its event once an option is taken (the option closes the talk with its
// answer): three taps on the stop play the talk once, so its option pays once.
TEST_F(TripWindowTest, AStopsTalkCompletesItsEventWhenAnOptionIsTaken) {
    Start({}, {&ProgressFeature::Register});
    TravelCellData& t = Trip(650);
    t.travelItemID = {101, 103};
    RandomEventData pending;
    pending.ID = 4101;
    pending.triggerID = 101;
    pending.sceneType = static_cast<int>(ScenesType::Travel);
    RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)->push_back(pending);
    TravelingView* v = Open();
    ASSERT_NE(v, nullptr);
    int talks = 0;
    for (int tap = 0; tap < 3; ++tap) {
        v->OnItemClick(101);
        driver->Step();
        if (!ViewManager::IsViewOpened(ViewType::EventTalkView)) continue;
        ++talks;
        EventTalkProxy::CloseTalkView(true);  // what a taken option does
        driver->Advance(0.5);
    }
    EXPECT_EQ(talks, 1);
    EXPECT_TRUE(RandomEventProxy::GetRandomEventDataList(ScenesType::Travel)->empty());
}

TEST_F(TripWindowTest, TheFirstShowingLaysOutTheStopsAndASpedUpTripKeepsItsSpeed) {
    Start();
    TravelCellData& t = Trip(650);
    t.travelItemID = {101, 103};  // road stops 3 and 9 of map 1
    t.endterStopPointIndex.clear();
    t.waitTime.clear();
    TravelingView* v = Open();
    driver->Step();
    const TravelCellData& laid = *D().travelingData;
    EXPECT_EQ(laid.endterStopPointIndex, (std::vector<int>{0, 2}));
    EXPECT_EQ(laid.allWaitTime, 50);
    EXPECT_EQ(laid.mapUseTime, 600);
    ASSERT_EQ(laid.waitTimeSpace.size(), 2u);
    EXPECT_FLOAT_EQ(laid.waitTimeSpace[0].x, 150);  // point 3 of 13 of the path
    EXPECT_FLOAT_EQ(laid.waitTimeSpace[1].y, 450 + 30);
    EXPECT_TRUE(engine::Driver::Shown("#TravelingView/Bg/speedUpBt"));
    v->OnSpeedUp();  // the desktop's video succeeds at once
    driver->Advance(4);
    EXPECT_EQ(D().travelingData->speedMultiply, 2);
    EXPECT_EQ(v->Anim(), "idle2");
    v->OnClose();
    driver->Advance(1);
    v = Open();
    EXPECT_FALSE(engine::Driver::Shown("#TravelingView/Bg/speedUpBt"));
    EXPECT_EQ(v->Anim(), "idle2");
}

}  // namespace
}  // namespace travel
