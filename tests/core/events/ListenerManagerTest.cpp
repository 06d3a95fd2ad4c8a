/*
 * Pins down the order and lifetime rules of the event dispatcher. The tests register handlers that
 * write their name into the shared calls list, raise events and compare the list with the expected
 * order. Handlers added without an owner object run first, in the order they were added; handlers
 * added with one follow, newest owner first. The dispatcher keeps static state, so the fixture
 * resets the game on both sides of a test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"

namespace {

class ListenerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameReset::Run();
        // Some tests make handlers throw on purpose; with the echo off their log lines stay out of
        // the test output. TearDown turns it on again.
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        GameReset::Run();
        engine::Log::SetEcho(true);
    }

    // The key made of the fixture and the name decides equality, as two std::function objects
    // cannot be compared. Two calls of Rec("x") therefore give equal handlers, which removal and
    // replacement depend on.
    EventHandler Rec(const std::string& name) {
        return {{this, name}, [this, name](const EventArgs&) { calls.push_back(name); }};
    }

    std::vector<std::string> calls;
    // Their addresses serve as owner identities; the values are not read.
    int a = 0, b = 0, c = 0;  // listener objects
};

// Fixes the numeric values at points spread over the enum, so an entry inserted or removed between
// them shifts a later number and fails here.
TEST_F(ListenerManagerTest, FixedNumbering) {
    EXPECT_EQ(static_cast<int>(GEventType::NetTimeOK), 3);
    EXPECT_EQ(static_cast<int>(GEventType::MoneyChange), 8);
    EXPECT_EQ(static_cast<int>(GEventType::GameInitLoadingOk), 16);
    EXPECT_EQ(static_cast<int>(GEventType::ChangeMainFunc), 47);
    EXPECT_EQ(static_cast<int>(GEventType::RewardViewClose), 96);
    EXPECT_EQ(static_cast<int>(GEventType::RefreshAddressNode), 108);
}

TEST_F(ListenerManagerTest, DirectInOrderThenListenersNewestFirst) {
    ListenerManager::Add(GEventType::MoneyChange, Rec("A"), &a);
    ListenerManager::Add(GEventType::MoneyChange, Rec("d1"));
    ListenerManager::Add(GEventType::MoneyChange, Rec("B"), &b);
    ListenerManager::Add(GEventType::MoneyChange, Rec("d2"));
    ListenerManager::Add(GEventType::MoneyChange, Rec("d1"));  // an equal handler twice runs twice
    ListenerManager::Add(GEventType::MoneyChange, Rec("C"), &c);
    ListenerManager::Trigger(GEventType::MoneyChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"d1", "d2", "d1", "C", "B", "A"}));
    // Raising an event without handlers is allowed and leaves the six recorded calls as they are.
    ListenerManager::Trigger(GEventType::DiamondChange);  // nobody listens
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(ListenerManagerTest, PayloadReachesEveryHandler) {
    int seen = 0;
    ListenerManager::Add(GEventType::ItemNumChanged,
                         {{nullptr, "h"}, [&](const EventArgs& args) { seen += EventArg<int>(args, 0); }});
    ListenerManager::Add(GEventType::ItemNumChanged,
                         {{nullptr, "l"}, [&](const EventArgs& args) { seen += EventArg<int>(args, 0); }},
                         &a);
    ListenerManager::Trigger(GEventType::ItemNumChanged, {21});
    // 21 from the direct handler plus 21 from the owned one.
    EXPECT_EQ(seen, 42);
}

TEST_F(ListenerManagerTest, RemoveDropsNewestEqualDirectHandler) {
    ListenerManager::Add(GEventType::DayReset, Rec("x"));
    ListenerManager::Add(GEventType::DayReset, Rec("y"));
    ListenerManager::Add(GEventType::DayReset, Rec("x"));
    // Removal looks from the newest end: x, y, x becomes x, y. Taking the oldest x would leave y,
    // x and fail the check below.
    ListenerManager::Remove(GEventType::DayReset, CallbackKey{this, "x"});
    // An unknown key, and an event that has no handlers, are both ignored.
    ListenerManager::Remove(GEventType::DayReset, CallbackKey{this, "unknown"});
    ListenerManager::Remove(GEventType::VitalityChange, CallbackKey{this, "x"});
    ListenerManager::Trigger(GEventType::DayReset);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "y"}));
    ListenerManager::Remove(GEventType::DayReset, CallbackKey{this, "x"});
    ListenerManager::Remove(GEventType::DayReset, CallbackKey{this, "y"});
    EXPECT_FALSE(ListenerManager::HasHandlers(GEventType::DayReset));
}

TEST_F(ListenerManagerTest, ChangesDuringRaise) {
    // A direct handler removing itself and adding another: both take effect from the next raise.
    ListenerManager::Add(GEventType::Test,
                         {{this, "self"}, [this](const EventArgs&) {
                              calls.push_back("self");
                              // Removing itself while the raise is under way must not make the
                              // raise skip the next handler, "after".
                              ListenerManager::Remove(GEventType::Test, CallbackKey{this, "self"});
                              ListenerManager::Add(GEventType::Test, Rec("late"));
                          }});
    ListenerManager::Add(GEventType::Test, Rec("after"));
    // Listener C (called first) removes A and registers D; B runs, A is skipped, D waits.
    ListenerManager::Add(GEventType::Test, Rec("A"), &a);
    ListenerManager::Add(GEventType::Test, Rec("B"), &b);
    int d = 0;
    ListenerManager::Add(GEventType::Test,
                         {{this, "C"},
                          [&](const EventArgs&) {
                              calls.push_back("C");
                              ListenerManager::RemoveAll(&a);
                              ListenerManager::Add(GEventType::Test, Rec("D"), &d);
                          }},
                         &c);
    // The direct handlers run first, then C as the newest owner. C's removal of A takes effect at
    // once, while its new handler D waits. In the second raise "self" is gone, "late" has joined
    // the direct handlers and D leads the owned ones.
    ListenerManager::Trigger(GEventType::Test);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "C", "B"}));
    calls.clear();
    ListenerManager::Trigger(GEventType::Test);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late", "D", "C", "B"}));
}

TEST_F(ListenerManagerTest, OnceHandlersAndReplacement) {
    ListenerManager::AddOnce(GEventType::Test, Rec("once"), &a);
    ListenerManager::AddOnce(GEventType::Test, Rec("keep"), &b);
    ListenerManager::Add(GEventType::Test, Rec("keep"), &b);  // same handler again: becomes permanent
    ListenerManager::Add(GEventType::Test, Rec("first"), &c);
    // An owner has one handler per event, so a different one takes over the place of the old. The
    // first raise gives second, keep, once; the second raise lacks "once", which was dropped after
    // its single call.
    ListenerManager::Add(GEventType::Test, Rec("second"), &c);  // replaces c's handler in its place
    ASSERT_NE(ListenerManager::Find(GEventType::Test, &b, CallbackKey{this, "keep"}), nullptr);
    EXPECT_FALSE(ListenerManager::Find(GEventType::Test, &b, CallbackKey{this, "keep"})->isOnce);
    EXPECT_EQ(ListenerManager::Find(GEventType::Test, &c, CallbackKey{this, "first"}), nullptr);
    ListenerManager::Trigger(GEventType::Test);
    ListenerManager::Trigger(GEventType::Test);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "keep", "once", "second", "keep"}));
}

TEST_F(ListenerManagerTest, ListenerRegisteredAgainKeepsItsPlaceInTheOrder) {
    ListenerManager::Add(GEventType::Test, Rec("A"), &a);
    ListenerManager::Add(GEventType::Test, Rec("B"), &b);
    ListenerManager::Add(GEventType::Test, Rec("C"), &c);
    // A keeps its oldest place and so still runs last in the first raise, but as a once handler it
    // is missing from the second.
    ListenerManager::AddOnce(GEventType::Test, Rec("A"), &a);  // same handler: only the flag changes
    ListenerManager::Add(GEventType::Test, Rec("B2"), &b);     // another handler, in B's place
    ListenerManager::Trigger(GEventType::Test);
    ListenerManager::Trigger(GEventType::Test);
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B2", "A", "C", "B2"}));
}

TEST_F(ListenerManagerTest, ThrowingHandlerIsLoggedAndRaiseGoesOn) {
    engine::LogCapture log;
    ListenerManager::Add(GEventType::Test,
                         {{this, "bad"}, [](const EventArgs&) { throw std::runtime_error("boom"); }});
    ListenerManager::Add(GEventType::Test, Rec("direct"));
    ListenerManager::Add(GEventType::Test, Rec("A"), &a);
    // The event is raised without arguments, so reading argument 3 throws inside the handler.
    // Together with the runtime_error that makes two "failed" lines, and the handlers around them
    // still run.
    ListenerManager::Add(GEventType::Test,
                         {{this, "bad2"}, [](const EventArgs& args) { EventArg<int>(args, 3); }}, &b);
    ListenerManager::Trigger(GEventType::Test);
    EXPECT_EQ(calls, (std::vector<std::string>{"direct", "A"}));
    EXPECT_EQ(log.Count("failed"), 2u);
}

TEST_F(ListenerManagerTest, RemoveListener) {
    ListenerManager::Add(GEventType::Test, Rec("A"), &a);
    ListenerManager::Add(GEventType::MoneyChange, Rec("A2"), &a);
    ListenerManager::Add(GEventType::Test, Rec("B"), &b);
    ListenerManager::Add(GEventType::Test, Rec("direct"));
    // Removing by owner clears b from this one event, RemoveAll clears a from both events, and the
    // direct handler belongs to no owner and stays.
    ListenerManager::Remove(GEventType::Test, &b);
    ListenerManager::RemoveAll(&a);
    ListenerManager::Trigger(GEventType::Test);
    ListenerManager::Trigger(GEventType::MoneyChange);
    EXPECT_EQ(calls, (std::vector<std::string>{"direct"}));
}

}  // namespace
