// The characters' behaviour on the fixture house: the weighted choice, calls, cooldowns, doors,
// floors, the tutorial walk, the restore of a pending event, locks and the party.
#include <cmath>
#include <set>

#include "NpcFixture.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"

// Sets up a character the way play starting would, without a random placement.
class NpcBaseTestAccess {
public:
    // Needs the scene's MapTargetMgr, so it runs after Start(). It sets the init flag by hand and
    // moves the character to the spot; the tests then call NextEvent() themselves, which lets them
    // fix the random seed just before the draw.
    static void Ready(NpcBase& n, const std::string& spot) {
        n._isInitOk = true;
        n.JumpTo(MapTargetMgr::instance->GetEventTarget(spot));
    }
};

namespace npc_test {
namespace {

// The usual row of role 1: spot tv_2, calling nobody ("0"), for 2 s with a cooldown of 30 s. It
// weighs 3 until it has been done once and 1 afterwards. Tests that need a call copy it and set
// `called`.
constexpr Row kTv{101, 1, "tv_2", 1, "0", "watch", 0, 2, 30, 3, 1};
engine::Vec2 Vec(NpcBase& n) { return n.position(); }
// Drops z, so that a character's position and a spot's can be compared directly.
engine::Vec2 Vec(MapTargetEvent* e) {
    engine::Vec3 p = e->transform()->position();
    return {p.x, p.y};
}

// A row that calls nobody, lasts 2 s and cools down for 30 s. The clip name carries the id, so
// each row has its own clip. `first` is the weight before the row is first done, `weight` the one
// after.
Row R(int id, int role, const std::string& spot, int first = 1, int weight = 1) {
    return {id, role, spot, 1, "0", "clip" + std::to_string(id), 0, 2, 30, first, weight};
}

void Ready(NpcBase& n, const std::string& spot) { NpcBaseTestAccess::Ready(n, spot); }

// Asks the manager for rows directly, without starting any interaction, so spots, cooldowns and
// done marks change only where the test changes them. The steps build on each other: the occupied
// spot and the cooldown set further down stay in force.
TEST_F(NpcTest, TheChoiceTakesTheFirstRunningSumAboveTheDrawAndSkipsWhatCannotBeHad) {
    Start({R(101, 1, "tv_2", 3, 1), R(102, 1, "bed_2", 2, 2), R(201, 2, "tv_2", 0, 0), R(202, 2, "bed_2", 0, 0),
           {301, 3, "tv_2", 1, "0", "x", 8, 2, 30, 1, 1}});
    // The running sums are 3 for row 101 and 3 + 2 = 5 for row 102. A draw of 2 is below 3 and
    // gives 101; a draw of 3 is not, so it moves on to 102.
    struct Case {
        int draw, want;
    } cases[] = {{0, 101}, {2, 101}, {3, 102}, {4, 102}};  // weights 3 and 2 (first weights)
    for (const Case& c : cases) {
        engine::Random::InitState(SeedFor({{5, c.draw}}));
        EXPECT_EQ(Mgr().GetRandomInteractionCfg(1, N(1))->Id, c.want) << "r = " << c.draw;
    }
    // Done once, row 101 drops from 3 to its later weight 1 while 102 keeps 2, so the draw is out
    // of 3. The first sum, 1, is not above a draw of 1.
    HouseProxy::EventDone(101);  // 101 now weighs 1: r = 1 falls to 102
    engine::Random::InitState(SeedFor({{3, 1}}));
    EXPECT_EQ(Mgr().GetRandomInteractionCfg(1, N(1))->Id, 102);

    // All weights 0: the first candidate, and no draw is spent.
    engine::Random::InitState(7);
    EXPECT_EQ(Mgr().GetRandomInteractionCfg(2, N(2))->Id, 201);
    // A fresh generator with the same seed gives the same first number only if the choice above
    // took none from the shared one.
    EXPECT_EQ(engine::Random::Range(0, 1000), engine::RandomGenerator(7).Range(0, 1000));

    E("tv_2")->SetOccupy(true);
    EXPECT_EQ(Mgr().GetRandomInteractionCfg(1, N(1))->Id, 102) << "a busy spot is skipped";
    // With 101 blocked by its busy spot and 102 by its cooldown, role 1 has no candidate left: the
    // result is null and a message is logged.
    N(1).AddEventCD(102, 5);
    driver->log().Clear();
    EXPECT_EQ(Mgr().GetRandomInteractionCfg(1, N(1)), nullptr) << "and so is a cooldown";
    EXPECT_TRUE(driver->log().Contains("All MapTargetEvents are running cd! roleId = 1"));
    EXPECT_EQ(Mgr().GetRandomInteractionCfg(3, N(3)), nullptr) << "a row whose limit fails stays locked";
}

// No frame is advanced here, so everything checked after NextEvent() happened inside that one
// call: the failed call, its cooldown and the second draw.
TEST_F(NpcTest, AFailedCallCoolsDownAndTheNextDrawComesInTheSameFrame) {
    Row call = kTv;
    call.called = "5";  // role 5 is locked
    Start({call, R(102, 1, "bed_2"), {201, 2, "tv_2", 1, "5", "x", 0, 2, 30, 1, 1}});
    Ready(N(1), "npc_amu");
    Ready(N(2), "npc_atao");
    // The weights are 3 for the call row and 1 for row 102, so a draw of 0 out of 4 picks the
    // call. Once that row cools down, 102 is the only candidate left.
    engine::Random::InitState(SeedFor({{4, 0}}));  // the call row wins the first draw
    N(1).NextEvent();
    ASSERT_NE(N(1).interaction(), nullptr);
    EXPECT_EQ(N(1).interaction()->Id, 102);
    EXPECT_TRUE(N(1).IsEventInCD(101));
    EXPECT_EQ(N(1).cooldowns().front().CD, 30);
    EXPECT_EQ(N(1).state(), NpcState::Move);
    EXPECT_TRUE(N(1).calledNpcs().empty());

    // With no second row to fall back on, the draw ends without an interaction instead of trying
    // the same call again.
    N(2).NextEvent();  // its only row calls a locked role: it cools down and stays idle
    EXPECT_EQ(N(2).interaction(), nullptr);
    EXPECT_TRUE(N(2).IsEventInCD(201));
    EXPECT_EQ(N(2).state(), NpcState::None);
}

// Row 101 is given a first weight of 100 beside 1 for row 102, and the seed makes the draw out of
// 101 a 0, so the timed row comes first.
TEST_F(NpcTest, AnInteractionLastsItsTimeInFramesAndAZeroCooldownIsGoneAfterItsFrame) {
    Row once = kTv;
    once.time = 1, once.cd = 0, once.first = 100;
    Start({once, R(102, 1, "bed_2", 1, 1)});
    Ready(N(1), "tv_2");
    engine::Random::InitState(SeedFor({{101, 0}}));
    N(1).NextEvent();
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
    EXPECT_EQ(N(1).clip(), "watch");
    EXPECT_TRUE(E("tv_2")->IsOccupy);
    int frames = 0;
    std::vector<float> left;
    // The time left is read before each frame, so the list starts at the full second and includes
    // the 0 that the last frame finds. The limit of 100 keeps an interaction that does not end
    // from hanging the test.
    while (N(1).state() == NpcState::InteractAni && frames < 100) {
        left.push_back(N(1).interactionTimeLeft());
        ++frames;
        Frames(1);
    }
    EXPECT_EQ(frames, 5) << "1 s at 0.25 s a frame, then the frame that ends it";
    EXPECT_EQ(left, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
    ASSERT_NE(N(1).interaction(), nullptr);
    // The order within the ending frame matters: the cooldown is added, the next row is drawn, and
    // only then are expired cooldowns removed. Otherwise 101 could be drawn again at once.
    EXPECT_EQ(N(1).interaction()->Id, 102) << "the row just done is still cooling down when the next is drawn";
    EXPECT_FALSE(N(1).IsEventInCD(101)) << "a cooldown of 0 leaves with the frame it was added in";
    EXPECT_FALSE(E("tv_2")->IsOccupy);
    EXPECT_FALSE(HouseProxy::IsEventFirst(101));
}

// Role 2's row 201 calls role 1 back and has nearly all the weight, so the release order at the
// end is put to the test. Role 1 has one row only, hence no seed for its first draw.
TEST_F(NpcTest, ACallGathersTheCalleeWhichIsReleasedFirstAtTheEndAndCannotCallTheCallerBack) {
    Row call = kTv;
    call.called = "2";
    Start({call, {201, 2, "bed_2", 1, "1", "back", 0, 2, 30, 100, 100}, R(202, 2, "sofa_1", 1, 1)});
    Ready(N(1), "npc_amu");
    Ready(N(2), "npc_atao");
    N(1).NextEvent();
    EXPECT_TRUE(N(2).isEventCall());
    EXPECT_EQ(N(2).eventTarget(), E("tv_2"));
    EXPECT_FALSE(N(1).CanAnswerCall()) << "a caller answers no other call";
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
    EXPECT_EQ(N(2).state(), NpcState::EventCallWait);
    EXPECT_EQ(N(2).clip(), "watch") << "the callee plays the clip too";
    // At the end the callee draws first while the caller still holds it: its row calling the
    // caller fails, cools down, and its other row is drawn.
    engine::Random::InitState(SeedFor({{101, 0}, {1, 0}}));
    // The caller's cooldown marks the end of the interaction. By then role 2 has drawn twice: 0
    // out of 101 gives row 201, whose call fails, then 0 out of 1 gives row 202.
    ASSERT_TRUE(Until([&] { return N(1).IsEventInCD(101); }));
    EXPECT_FALSE(N(2).isEventCall());
    EXPECT_TRUE(N(2).IsEventInCD(201));
    ASSERT_NE(N(2).interaction(), nullptr);
    EXPECT_EQ(N(2).interaction()->Id, 202);
    EXPECT_TRUE(N(1).calledNpcs().empty());
    EXPECT_TRUE(N(1).IsEventInCD(101));
}

// Role 1 has to cross from room 1 to the spot in room 2, while role 3 starts beside it. This lets
// role 3 be sent off only once the caller stands in the door and still arrive first.
TEST_F(NpcTest, ACallerLeavingABusySpotReleasesItsCalleeAndTheDoorItWasPassing) {
    Row call = kTv;
    call.called = "2";
    Start({call, R(301, 3, "tv_2")});
    Ready(N(1), "npc_amu");
    Ready(N(2), "npc_atao");
    Ready(N(3), "Guide_TG_3");
    N(1).NextEvent();
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::DoorSwitch; }));
    EXPECT_TRUE(door->HasNpc(1));
    N(3).NextEvent();  // role 3 is next to the spot and takes it
    ASSERT_TRUE(Until([&] { return N(3).state() == NpcState::InteractAni; }));
    // The target stays empty because role 1's only row points at the spot role 3 now occupies, so
    // it cannot be drawn again.
    ASSERT_TRUE(Until([&] { return N(1).eventTarget() == nullptr; }));
    EXPECT_FALSE(door->HasNpc(1)) << "left the door while stepping through it";
    EXPECT_FALSE(N(2).isEventCall()) << "the callee does not wait for good";
    EXPECT_EQ(N(2).eventTarget(), nullptr);
    // Eight frames are 2 s at 0.25 s a frame, time for the callee to clear the door as well; the
    // door closes only when nobody is registered in it.
    Frames(8);
    EXPECT_FALSE(door->HasNpc(2));
    EXPECT_FALSE(door->IsOpen());
}

// The caller starts beside the spot and the callee in another place, so the caller arrives first
// and waits. Waiting does not occupy the spot, which is why role 3 can still draw and take it.
TEST_F(NpcTest, ACallerWaitingOnASpotSomeoneElseTookLeavesItAndItsCallee) {
    Row call = kTv;
    call.called = "2";
    Start({call, R(301, 3, "tv_2")});
    Ready(N(1), "Guide_TG_3");
    Ready(N(2), "npc_atao");
    Ready(N(3), "bed_2");
    N(1).NextEvent();
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::EventCallWait; }));
    N(3).NextEvent();
    ASSERT_TRUE(Until([&] { return N(3).state() == NpcState::InteractAni; }));
    Frames(1);
    EXPECT_EQ(N(1).eventTarget(), nullptr) << "the caller gives the spot up";
    EXPECT_FALSE(N(2).isEventCall());
    // Role 3 has finished and freed the spot here; the former caller must not have started playing
    // on it in the meantime.
    ASSERT_TRUE(Until([&] { return N(3).eventTarget() == nullptr; }));
    EXPECT_NE(N(1).state(), NpcState::InteractAni) << "never two interactions on one spot";
}

// A callee taken by a party, whether its caller walks, waits on the spot or plays: the caller lets
// the call go in the same frame (with the party's event or without it), cools the interaction down
// and goes back to its own rows; nothing is left waiting.
TEST_F(NpcTest, APartyTakingTheCalleeReleasesTheCallerWhereverTheCallStands) {
    // `callerState` is how far the caller has got when the party takes the callee. `raised` tells
    // whether the PartyStart event is also sent, or the caller has to notice by itself in its next
    // frame.
    struct Case {
        const char* name;
        NpcState callerState;
        bool raised;
    } cases[] = {{"walking", NpcState::Move, false},
                 {"waiting on the spot", NpcState::EventCallWait, false},
                 {"waiting, party event", NpcState::EventCallWait, true},
                 {"playing", NpcState::InteractAni, false},
                 {"playing, party event", NpcState::InteractAni, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new game, since the cooldowns and done marks of the previous one
        // would change the weights and the draw.
        driver.reset();
        GameReset::Run();
        Row call = kTv;
        call.called = "2";
        Start({call, R(102, 1, "bed_2"), R(201, 2, "sofa_1")});
        Ready(N(1), "Guide_TG_3");
        Ready(N(2), "npc_atao");
        engine::Random::InitState(SeedFor({{4, 0}}));
        N(1).NextEvent();
        ASSERT_EQ(N(1).interaction()->Id, 101);
        ASSERT_TRUE(Until([&] { return N(1).state() == c.callerState; }));
        std::set<int> party{2};
        NpcHooks::isPartyNpc = [&](int id) { return party.count(id) > 0; };
        // Only the callee is told directly. The caller learns of it from the event, which is
        // handled without a frame passing, or from the single frame stepped below.
        N(2).PartyStart();
        if (c.raised) {
            ListenerManager::Trigger(GEventType::PartyStart);
        } else {
            Frames(1);
        }
        EXPECT_EQ(N(2).state(), NpcState::Party);
        EXPECT_TRUE(N(1).calledNpcs().empty());
        EXPECT_TRUE(N(1).IsEventInCD(101));
        ASSERT_NE(N(1).interaction(), nullptr) << "back to its own rows";
        EXPECT_EQ(N(1).interaction()->Id, 102);
        EXPECT_FALSE(E("tv_2")->IsOccupy);
        ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
        // The hook refers to this pass's `party` set, so it is cleared before the set goes out of
        // scope.
        NpcHooks::isPartyNpc = nullptr;
    }
}

// Both roles take the same way from room 1 to room 2, one after the other. Only the state and clip
// while the door opens differ: role 6 stands idle where role 1 plays the door clip.
TEST_F(NpcTest, ARoomDoorOpensWaitsAndClosesRoleSixWaitsIdle) {
    Start({kTv, R(601, 6, "tv_2")});
    for (int id : {1, 6}) {
        Ready(N(id), id == 1 ? "npc_amu" : "npc_aduo");
        N(id).NextEvent();
        EXPECT_EQ(N(id).curTarget(), Mgr().GetRoomDoorTarget(1, 2));
        ASSERT_TRUE(Until([&] { return N(id).state() != NpcState::Move; }));
        EXPECT_EQ(N(id).state(), id == 6 ? NpcState::Wait : NpcState::DoorSwitch);
        EXPECT_EQ(N(id).clip(), id == 6 ? "Idle_L_Down" : "Door_L_Down");
        EXPECT_TRUE(door->IsOpen());
        EXPECT_TRUE(door->HasNpc(id));
        Frames(2);  // the door's 0.5 s
        EXPECT_EQ(N(id).state(), NpcState::Move);
        EXPECT_TRUE(N(id).isGotoOutPos());
        ASSERT_TRUE(Until([&] { return N(id).roomId() == 2; }));
        EXPECT_FALSE(door->HasNpc(id));
        EXPECT_FALSE(door->IsOpen());
        EXPECT_EQ(N(id).curTarget(), E("tv_2"));
        ASSERT_TRUE(Until([&] { return N(id).state() == NpcState::InteractAni; }));
        // Role 1 must have left the spot before role 6 starts, or role 6 would find it occupied.
        ASSERT_TRUE(Until([&] { return N(id).eventTarget() == nullptr; }));
    }
}

// The route is worked out in legs, each with its own `curTarget`: the door from room 2 to room 1,
// the floor door of floor 1, the jump to floor 2, and last the desk itself.
TEST_F(NpcTest, AnotherFloorIsReachedThroughTheDoorsAndAJumpBetweenFloorDoors) {
    Start({R(101, 1, "desk_4")});
    Ready(N(1), "Guide_TG_3");  // room 2
    N(1).NextEvent();
    EXPECT_EQ(N(1).curTarget(), Mgr().GetRoomDoorTarget(2, 1));
    ASSERT_TRUE(Until([&] { return N(1).curTarget() == Mgr().GetFloorDoorTarget(1); }));
    EXPECT_EQ(N(1).roomId(), 1);
    ASSERT_TRUE(Until([&] { return N(1).floorId() == 2; }));
    EXPECT_EQ(N(1).position().y, 10) << "jumped to the floor door of floor 2";
    EXPECT_EQ(N(1).roomId(), 4);
    EXPECT_EQ(N(1).curTarget(), E("desk_4"));
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
}

TEST_F(NpcTest, TheOpeningWalkGoesToTheSecondTutorialSpotAndBackThenEndsItsStep) {
    std::vector<int> ended;
    StateHooks::guideViewExists = [] { return true; };
    StateHooks::guideIsEnd = [](int) { return false; };
    StateHooks::guideEnd = [&](int step) { ended.push_back(step); };
    lockedRole = 6;  // role 6 plays its part in the tutorial before it is unlocked
    Start({kTv, R(601, 6, "bed_2")});
    EXPECT_EQ(X(N(6)), 2) << "role 6 waits on the third tutorial spot";
    EXPECT_EQ(N(6).state(), NpcState::Wait);
    ListenerManager::Trigger(GEventType::DoGuide, {10100});
    EXPECT_EQ(N(1).guideIndex(), 0) << "another step does not start the walk";
    ListenerManager::Trigger(GEventType::DoGuide, {NpcBase::kGuideWalkStep});
    EXPECT_EQ(X(N(1)), -4);
    std::vector<float> turns;
    ASSERT_TRUE(Until([&] {
        // A stop lasts several frames, so a position is recorded only when it is more than 1 away
        // from the last one. The two spots are 2 apart, so each stop is listed once and the return
        // to A counts as new.
        if (N(1).state() == NpcState::Wait && (turns.empty() || std::abs(turns.back() - X(N(1))) > 1)) turns.push_back(X(N(1)));
        return !ended.empty();
    }));
    ASSERT_EQ(turns.size(), 3u) << "A, B, back to A";
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(turns[i], i == 1 ? -2 : -4, NpcBase::kArriveDistance);
    EXPECT_EQ(N(1).position().y, 0) << "straight, not through the doors";
    EXPECT_EQ(ended, std::vector<int>{NpcBase::kGuideWalkStep});
    EXPECT_EQ(N(1).interaction(), nullptr);
    EXPECT_TRUE(N(6).shown());
    // Each step's end concerns one character: this one finishes role 6's part and leaves the lead
    // without an interaction until kGuideLeadStep ends.
    ListenerManager::Trigger(GEventType::GuideEnd, {NpcBase::kGuideAduoStep});
    EXPECT_EQ(N(1).interaction(), nullptr) << "the lead waits for its own step";
    EXPECT_FALSE(N(6).shown()) << "still locked: hidden after its tutorial part";
    EXPECT_EQ(N(6).interaction(), nullptr);
    ListenerManager::Trigger(GEventType::NpcUnlock, {6});
    EXPECT_TRUE(N(6).shown());
    ASSERT_NE(N(6).interaction(), nullptr);
    ListenerManager::Trigger(GEventType::GuideEnd, {NpcBase::kGuideLeadStep});
    ASSERT_NE(N(1).interaction(), nullptr);
    EXPECT_EQ(N(1).state(), NpcState::Move);
    EXPECT_TRUE(N(1).isInitOk());
}

TEST_F(NpcTest, APendingEventIsRestoredOnItsSpotWithItsCalleeAndGoesWithTheInteraction) {
    Row call = kTv;
    call.called = "2";
    Start({call, R(201, 2, "bed_2")});
    RandomEventData pending;
    pending.sceneType = static_cast<int>(ScenesType::Home);
    pending.eventType = static_cast<int>(RandomEvent::ROLE_ANI);
    // `triggerID` names the interaction row to resume, here the one that calls role 2. The entry
    // has to be in the list before Play(), which restores from it.
    pending.triggerID = 101;
    pending.ID = 1;
    RandomEventProxy::GetRandomEventDataList(ScenesType::Home)->push_back(pending);
    int offers = 0;
    // Counts how often a new event is asked for, then returns 100; the comma operator discards the
    // count.
    RandomEventProxy::roll = [&] { return ++offers, 100; };
    Play();
    EXPECT_EQ(X(N(1)), 3) << "jumped to the event's spot";
    EXPECT_EQ(N(1).state(), NpcState::EventCallWait);
    EXPECT_TRUE(N(2).isEventCall());
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
    EXPECT_TRUE(N(1).bubbleShown());
    ASSERT_TRUE(N(1).randomEvent().has_value());
    EXPECT_EQ(offers, 0) << "the restored event is shown, no new one asked for";
    ASSERT_TRUE(Until([&] { return N(1).eventTarget() == nullptr; }));
    EXPECT_FALSE(N(1).bubbleShown());
    EXPECT_TRUE(RandomEventProxy::GetRandomEventDataList(ScenesType::Home)->empty());
}

TEST_F(NpcTest, ALockedCharacterHidesUntilUnlockedAndWalksOutAfterAParty) {
    Start({kTv, R(102, 1, "bed_2"), R(501, 5, "sofa_1")});
    Play();
    EXPECT_FALSE(N(5).shown());
    EXPECT_TRUE(N(1).shown());
    std::set<int> party{1, 5};
    NpcHooks::isPartyNpc = [&](int id) { return party.count(id) > 0; };
    for (int id : {1, 5}) N(id).PartyStart();
    ListenerManager::Trigger(GEventType::PartyStart);
    EXPECT_EQ(N(1).state(), NpcState::Party);
    EXPECT_FALSE(N(1).shown());
    EXPECT_EQ(N(1).interaction(), nullptr);
    // The set is emptied before PartyEnd(), so the hook no longer reports either role as a guest
    // when they choose what to do next.
    party.clear();
    for (int id : {1, 5}) N(id).PartyEnd(E("sofa_1"));
    EXPECT_TRUE(N(1).shown());
    EXPECT_NE(N(1).interaction(), nullptr) << "an unlocked character chooses again";
    EXPECT_TRUE(N(5).shown()) << "a locked one shows at the party's spot";
    EXPECT_EQ(X(N(5)), -3);
    EXPECT_EQ(N(5).eventTarget(), E(NpcBase::kPartyExitSpot));
    ASSERT_TRUE(Until([&] { return !N(5).shown(); }));
    EXPECT_EQ(X(N(5)), 5.5f) << "and hides at the exit";
    ListenerManager::Trigger(GEventType::NpcUnlock, {5});
    EXPECT_TRUE(N(5).shown());
    EXPECT_EQ(N(5).interaction()->Id, 501);
    EXPECT_EQ(N(5).roomId(), 1) << "from its birth spot";
}

TEST_F(NpcTest, APartPlaysItsInteractionUnlessAChoreHoldsIt) {
    // The 2 in the fourth field makes this an interaction played by the part: the character is
    // hidden while the part shows the scene. With a first weight of 100 against 1, a draw of 0 out
    // of 101 picks it.
    Row onPart{101, 1, "sofa_1", 2, "0", "sit", 0, 1, 30, 100, 100};
    Row chore = onPart;
    chore.id = 201, chore.role = 2;
    Start({onPart, R(102, 1, "bed_2"), chore});
    Ready(N(1), "Guide_TG_2");
    engine::Random::InitState(SeedFor({{101, 0}}));
    N(1).NextEvent();
    ASSERT_TRUE(Until([&] { return N(1).state() == NpcState::InteractAni; }));
    EXPECT_FALSE(N(1).shown()) << "the part shows the character";
    EXPECT_EQ(part->CurState(), PartState::MapEvent);
    ASSERT_TRUE(Until([&] { return N(1).state() != NpcState::InteractAni; }));
    EXPECT_TRUE(N(1).shown());
    EXPECT_EQ(part->CurState(), PartState::Wait);

    // With the part busy with a chore the interaction is dropped without a cooldown or done mark.
    part->SetState(PartState::Housework);
    Ready(N(2), "Guide_TG_2");
    N(2).NextEvent();
    // Several outcomes end the wait, because the dropped row gets no cooldown and may be drawn
    // again at once, so an empty target need not be seen. The target is tested first, so
    // `interaction()` is read only while there is one.
    ASSERT_TRUE(Until([&] { return N(2).eventTarget() == nullptr || N(2).interaction()->Id != 201 ||
                                   Vec(N(2)) == Vec(E("sofa_1")); }));
    Frames(2);
    EXPECT_TRUE(N(2).shown());
    EXPECT_NE(N(2).state(), NpcState::InteractAni);
    EXPECT_FALSE(N(2).IsEventInCD(201));
    EXPECT_TRUE(HouseProxy::IsEventFirst(201));
    EXPECT_EQ(part->CurState(), PartState::Housework);
}

TEST_F(NpcTest, TheFigureTakesTheWornOutfitAndFollowsItsChange) {
    Start({kTv});
    const RoleDecorateInfo* worn = RoleProxy::GetDecorateInfo(1);
    ASSERT_NE(worn, nullptr);
    auto resource = [](int outfit) { return CfgManager::GetCfgByUniqueKey<DecorationCfg>(outfit, 1)->Resource; };
    EXPECT_EQ(N(1).outfitResource(), resource(worn->DecorateId));
    RoleProxy::ChangeDecorate(1, 610012);
    ListenerManager::Trigger(GEventType::RoleDresChange, {2});
    EXPECT_EQ(N(1).outfitResource(), resource(worn->DecorateId == 610012 ? 610012 : 610011)) << "another role's change";
    // The event's argument is the role whose outfit changed, so this is the one role 1's figure
    // must answer.
    ListenerManager::Trigger(GEventType::RoleDresChange, {1});
    EXPECT_EQ(N(1).outfitResource(), resource(610012));
}

}  // namespace
}  // namespace npc_test
