// Unlock countdowns on the network clock, their shortening, and what an opening sets off.
#include <gtest/gtest.h>

#include "HouseFixture.h"

namespace house_test {
namespace {

using Journal = std::vector<std::string>;

// UnlockRoom only starts the countdown, stamped with the network clock; the opening comes from
// SecondUpdate, which TickTo calls once for each second.
TEST_F(HouseTest, RoomCountdownTimeline) {
    InitHouse();
    journal.clear();
    // Clears the save flag, so that the TakeSave after the unlock reports the unlock's own
    // request.
    TakeSave();
    HouseProxy::UnlockRoom(3);
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, kT0);
    EXPECT_TRUE(TakeSave());
    EXPECT_EQ(journal, (Journal{"RoomStateChange 3", "activity"}));

    // Room 3 has an OpenTime of 600, so 599 elapsed seconds must leave it counting and exactly 600
    // must open it and zero the stamp.
    TickTo(kT0 + 599);
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    TickTo(kT0 + 600);
    EXPECT_EQ(RoomState(3), LockEnum::Open);
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, 0);

    // Unlocking again, or an entry that is not locked, does nothing.
    journal.clear();
    TakeSave();
    HouseProxy::UnlockRoom(3);
    HouseProxy::UnlockRoom(12345);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(TakeSave());
}

TEST_F(HouseTest, ShorteningMovesTheStartBack) {
    InitHouse();
    HouseProxy::UnlockRoom(3);
    TakeSave();
    HouseProxy::ReduceRoomUnlockCD(3, 120);
    EXPECT_TRUE(TakeSave());
    // The countdown keeps its length of 600 s; with the start at kT0 - 120 it is due at kT0 + 480.
    EXPECT_EQ(HouseProxy::GetRoomInfo(3)->UnlockStartTime, kT0 - 120);
    TickTo(kT0 + 479);
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    TickTo(kT0 + 480);
    EXPECT_EQ(RoomState(3), LockEnum::Open);

    // Nothing to shorten: a locked or open entry, or no seconds.
    TakeSave();
    HouseProxy::ReduceRoomUnlockCD(3, 60);   // open
    HouseProxy::ReduceRoomUnlockCD(5, 60);   // locked
    HouseProxy::ReduceFloorUnlockCD(2, 60);  // locked
    HouseProxy::UnlockFloor(2);
    HouseProxy::ReduceFloorUnlockCD(2, 0);
    HouseProxy::ReduceFloorUnlockCD(2, -5);
    // No tick has run since UnlockFloor, so the clock still reads the moment of the unlock; an
    // applied -5 would have moved the start 5 s later.
    EXPECT_EQ(HouseProxy::GetFloorInfo(2)->UnlockStartTime, TimeHelper::netTimeStamp);
    EXPECT_EQ(HouseProxy::GetRoomInfo(5)->UnlockStartTime, 0);
}

TEST_F(HouseTest, ZeroOpenTimeOpensOnTheNextTick) {
    // Replaces the room table alone, before Init reads it: room 3 keeps cost 30 but has an
    // OpenTime of 0. The free room 1 stays for the floor.
    LoadTables({{"BuildRoom.txt", "1^R1^1^1^1^0^0^0^0^r1^0^0\n3^R3^1^1^1^0^0^30^0^r3^0^0\n"}});
    InitHouse();
    HouseProxy::UnlockRoom(3);
    HouseProxy::SecondUpdate();  // same second as the start
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    TickTo(kT0 + 1);
    EXPECT_EQ(RoomState(3), LockEnum::Open);
}

TEST_F(HouseTest, ClockBehindTheStartOpensNothingAndIsLoggedOnce) {
    InitHouse();
    HouseProxy::UnlockRoom(3);
    engine::LogCapture log;
    // Sets the clock directly because TickTo can only move it forward.
    SetClock(kT0 - 5);
    HouseProxy::SecondUpdate();
    HouseProxy::SecondUpdate();
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
    EXPECT_EQ(log.Count("before the unlock start"), 1u);
    // A countdown without a start stamp never ends; neither does one before the clock is valid.
    SetClock(0);
    // SetClock also sets IsTimeOK, so it is the zero timestamp itself that must keep this pass
    // from logging again.
    HouseProxy::SecondUpdate();
    EXPECT_EQ(log.Count("before the unlock start"), 1u);
    HouseProxy::GetRoomInfo(3)->UnlockStartTime = 0;
    // Far past the 600 s of room 3: if a start of 0 were taken as a real time, the room would open
    // here.
    SetClock(kT0 + 10'000);
    HouseProxy::SecondUpdate();
    EXPECT_EQ(RoomState(3), LockEnum::UnlockCD);
}

TEST_F(HouseTest, FloorOpeningCascade) {
    InitHouse();
    // Limit 50 belongs to floor 2, 52 to its free room 4 and 53 to part 401, so one floor opening
    // can carry through to the part.
    passing = {50, 52, 53};
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);
    HouseProxy::UnlockFloor(2);
    // Room 5 paid and counting while its floor still counts down: it keeps its countdown.
    HouseProxy::GetRoomInfo(5)->LockState = ToInt(LockEnum::UnlockCD);
    // Room 5 counts 60 s, so this start makes it due at kT0 + 120, the same as floor 2 with its
    // 120 s from kT0. The shared second is what shows the order of floors and rooms.
    HouseProxy::GetRoomInfo(5)->UnlockStartTime = kT0 + 60;  // due in the same second as the floor
    TickTo(kT0 + 119);
    EXPECT_EQ(FloorState(2), LockEnum::UnlockCD);
    journal.clear();
    TakeSave();
    TickTo(kT0 + 120);
    // Floors before rooms; the floor's free room and its free part before the floor's event.
    EXPECT_EQ(journal, (Journal{"PartUpgrade 401", "sound auto_lock", "task 2", "task 3", "task 14",
                                "RoomStateChange 4", "FloorStateChange 2", "task 5", "report ",
                                "RoomStateChange 5", "task 2", "task 4"}));
    EXPECT_TRUE(TakeSave());
    EXPECT_EQ(FloorState(2), LockEnum::Open);
    EXPECT_EQ(RoomState(4), LockEnum::Open);
    EXPECT_EQ(RoomState(5), LockEnum::Open);
    EXPECT_EQ(Lv(401), 1);
    // Attribute bundle 401 at level 1 adds 1 to type 5; a bundle granted twice would give 2.
    EXPECT_EQ(sheet[5], 1);  // its level-1 bundle
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 3);
}

TEST_F(HouseTest, FloorOpeningLeavesPaidRoomsLockedAndTheHouseLevelAlone) {
    passing = {50, 51};
    InitHouse();
    HouseProxy::UnlockFloor(3);  // floor 3 opens while the house level is 2
    // Floor 3 has an OpenTime of 0, so the first tick after its unlock opens it.
    TickTo(kT0 + 1);
    EXPECT_EQ(FloorState(3), LockEnum::Open);
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);
    EXPECT_EQ(RoomState(6), LockEnum::Open);
    HouseProxy::UnlockFloor(2);
    // Floor 2 was unlocked at kT0 + 1 and takes 120 s.
    TickTo(kT0 + 121);
    // The level moves from 2 to 3 although floor 3 is already open, so it does not stand for the
    // lowest floor still locked.
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 3);
    EXPECT_EQ(RoomState(5), LockEnum::Lock);
}

TEST_F(HouseTest, ToiletOpeningReportsAndEndsTheTutorialSteps) {
    struct Case {
        bool window;
        bool ended70100;
        int curStep;
        bool start70400;
        bool homeShown;
        Journal guide;
    };
    // Values follow the field order of Case. The third row has 70100 unfinished and the fourth has
    // no guide window, and neither makes a guide call. The last row ends both steps but shows
    // nothing, as the home view is hidden.
    const std::vector<Case> cases = {
        {true, true, 70200, true, true, {"end 70200", "end 70300", "show 70400"}},
        {true, true, 70300, true, true, {"show 70400"}},
        {true, false, 70200, false, true, {}},
        {false, true, 70200, true, false, {}},
        {true, true, 0, true, false, {"end 70200", "end 70300"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // SetUp runs once for the whole test, so each case rebuilds tables, record, clock and sink
        // itself. The event listeners are not added again; the report counted below reaches the
        // journal through the sink.
        Clean();
        LoadTables();
        PlayerPrefsManager::userData = UserData{};
        SetClock(kT0);
        InstallSink();
        Journal guide;
        HouseSink& s = HouseProxy::sink;
        // These hooks capture c and the local guide by reference, so they are valid for this pass
        // only and must be set again in the next.
        s.guideWindowExists = [&] { return c.window; };
        s.guideIsEnd = [&](int step) { return step == 70100 && c.ended70100; };
        s.guideCurStep = [&] { return c.curStep; };
        s.guideStepEnd = [&](int step) { guide.push_back("end " + std::to_string(step)); };
        s.checkGuide70400Start = [&] { return c.start70400; };
        s.mainViewActive = [&] { return c.homeShown; };
        s.guideShow = [&](int step) { guide.push_back("show " + std::to_string(step)); };
        InitHouse();
        HouseProxy::UnlockRoom(3);
        journal.clear();
        TickTo(kT0 + 600);
        EXPECT_EQ(guide, c.guide) << "case " << i;
        // The report is expected once in every case, including those where the tutorial does
        // nothing.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "report 解锁厕所"), 1) << "case " << i;
    }
}

TEST_F(HouseTest, DebugUnlockOpensAndBuildsEverything) {
    InitHouse();
    journal.clear();
    // Both passing and affordable are empty here, so this opens and builds without regard to
    // limits or costs.
    HouseProxy::UnlockHouse();
    for (int id : {1, 2, 3}) EXPECT_EQ(FloorState(id), LockEnum::Open);
    // Covers paid rooms with a countdown, room 7 with neither limit nor time, and the garage,
    // which no floor lists.
    for (int id : {3, 5, 7, 999}) EXPECT_EQ(RoomState(id), LockEnum::Open);
    for (int id : {102, 201, 302, 501}) EXPECT_EQ(Lv(id), 1);
    EXPECT_EQ(Lv(101), 1);                      // already built: not raised
    EXPECT_EQ(HouseProxy::NextUnlockFloor, 2);  // as it was
    // Compares just the last three entries: the task checks that close the run, after the events
    // of the openings.
    Journal tail(journal.end() - 3, journal.end());
    EXPECT_EQ(tail, (Journal{"task 2", "task 4", "task 5"}));
}

}  // namespace
}  // namespace house_test
