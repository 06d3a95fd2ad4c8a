/*
 * Drives a PhysicsWorld through its public calls and checks what falls, touches, overlaps and is
 * hit by rays, in pixels, degrees and seconds with y pointing up. A test builds bodies, attaches
 * colliders to them, hooks callbacks that write into local counters or lists, then moves time on
 * and compares the results. Time moves either through Simulate, which cuts the given time into
 * fixed steps and keeps the rest, or through Step, which runs one step of the stated length.
 * Callbacks have to be set before the step that makes the contact.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using engine::BodyType;
using engine::PhysicsBody;
using engine::PhysicsCollider;
using engine::PhysicsContact;
using engine::PhysicsWorld;
using engine::Vec2;

namespace {

// Returns the same collider it was given, so it can wrap an AddBox or AddCircle call and still
// yield the reference. The layer is a bit number: queries select it with a mask of 1u << layer.
PhysicsCollider& Named(PhysicsCollider& c, std::string name, std::string tag, int layer = 0) {
    c.name = std::move(name);
    c.tag = std::move(tag);
    c.layer = layer;
    return c;
}

// Feeds frames of 1/60 s, about 0.0167 s, which is shorter than the 0.02 s step. The first call on
// a new world therefore runs no step, and the world must carry the remainder from call to call.
void Advance(PhysicsWorld& w, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) w.Simulate(1.0f / 60);
}

TEST(PhysicsWorld, FallingBoxLandsOnTheFloorAndReportsTheCollisionOnce) {
    PhysicsWorld w;
    PhysicsBody& floor = w.CreateBody(BodyType::Static, {0, 0});
    Named(floor.AddBox({1000, 20}), "Floor", "Border");
    PhysicsBody& box = w.CreateBody(BodyType::Dynamic, {0, 300});
    Named(box.AddBox({50, 50}), "Fruit", "Enemy");
    std::vector<std::string> seen;
    // One contact is watched from both sides: here on the box's collider, below on the floor's
    // body. In both, self is the side that owns the callback and other is what it met.
    box.colliders()[0]->callbacks.onCollisionEnter = [&](const PhysicsContact& c) {
        seen.push_back(c.other->name + "/" + c.other->tag);
    };
    int bodyEvents = 0;
    floor.callbacks.onCollisionEnter = [&](const PhysicsContact& c) {
        EXPECT_EQ(c.self->name, "Floor");
        EXPECT_EQ(c.other->name, "Fruit");
        ++bodyEvents;
    };
    Advance(w, 0.3f);
    EXPECT_LT(box.position().y, 300);  // falling
    EXPECT_LT(box.velocity().y, -100);
    // Three more seconds leave the box time to land and settle. If resting contact were reported
    // again on later steps, the counts below would exceed one.
    Advance(w, 3);
    EXPECT_NEAR(box.position().y, 35, 2);  // floor top 10 + half the box
    EXPECT_NEAR(box.velocity().y, 0, 1);
    EXPECT_EQ(seen, std::vector<std::string>{"Floor/Border"});
    EXPECT_EQ(bodyEvents, 1);
}

TEST(PhysicsWorld, TriggerEnterAndExitFireOnceEach) {
    PhysicsWorld w;
    PhysicsBody& pot = w.CreateBody(BodyType::Static, {0, 0});
    PhysicsCollider& zone = Named(pot.AddBox({100, 100}), "Pot", "Pot");
    zone.SetTrigger(true);
    PhysicsBody& hand = w.CreateBody(BodyType::Kinematic, {-300, 0});
    Named(hand.AddCircle(20), "Hand", "Player");
    // The box reaches x = -50 and the circle has radius 20, so they touch at x = -70, after 1.15
    // s, and part at x = 70, after 1.85 s. The checks at 1 s, 1.8 s and 3.3 s fall on either side
    // of those moments.
    hand.SetVelocity({200, 0});
    std::vector<std::string> events;
    zone.callbacks.onTriggerEnter = [&](const PhysicsContact& c) {
        events.push_back("pot enter " + c.other->name);
    };
    zone.callbacks.onTriggerExit = [&](const PhysicsContact& c) {
        events.push_back("pot exit " + c.other->name);
    };
    // The hand's collider is not a trigger itself, yet its body hears the trigger events too. The
    // expected lists also fix the order: the zone's collider callback comes before the hand's body
    // callback.
    hand.callbacks.onTriggerEnter = [&](const PhysicsContact& c) {
        events.push_back("hand enter " + c.other->tag);
    };
    hand.callbacks.onTriggerExit = [&](const PhysicsContact& c) {
        events.push_back("hand exit " + c.other->tag);
    };
    Advance(w, 1);
    EXPECT_TRUE(events.empty());
    Advance(w, 0.8f);  // inside (x = 60)
    EXPECT_EQ(events, (std::vector<std::string>{"pot enter Hand", "hand enter Pot"}));
    Advance(w, 1.5f);  // through and out
    EXPECT_EQ(events, (std::vector<std::string>{"pot enter Hand", "hand enter Pot", "pot exit Hand",
                                                "hand exit Pot"}));
}

TEST(PhysicsWorld, TriggerExitsWhenAColliderIsDisabledOrItsBodyDestroyed) {
    PhysicsWorld w;
    PhysicsBody& pot = w.CreateBody(BodyType::Static, {0, 0});
    PhysicsCollider& zone = pot.AddBox({100, 100});
    zone.SetTrigger(true);
    int enters = 0, exits = 0;
    zone.callbacks.onTriggerEnter = [&](const PhysicsContact&) { ++enters; };
    zone.callbacks.onTriggerExit = [&](const PhysicsContact& c) {
        ++exits;
        EXPECT_EQ(c.other->name, "Fish");
    };
    PhysicsBody& fish = w.CreateBody(BodyType::Dynamic, {0, 0});
    // Without gravity the fish stays at the centre of the zone, so the exits come from disabling
    // and destroying it and not from falling out.
    fish.SetGravityScale(0);
    PhysicsCollider& body = Named(fish.AddBox({20, 20}), "Fish", "Enemy");
    w.Step(0.02f);
    EXPECT_EQ(enters, 1);
    // Disabling takes effect as an exit on the next step, and enabling again counts as a new
    // enter.
    body.SetEnabled(false);
    w.Step(0.02f);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(w.OverlapPoint({0, 0}), &zone);  // a disabled collider is not found either
    body.SetEnabled(true);
    w.Step(0.02f);
    EXPECT_EQ(enters, 2);
    // The exit fires inside DestroyBody, before another step runs, and the following step must not
    // report it twice. Both fish and body refer to destroyed objects from here on.
    w.DestroyBody(fish);
    EXPECT_EQ(exits, 2);
    w.Step(0.02f);
    EXPECT_EQ(exits, 2);
}

TEST(PhysicsWorld, OverlapPointHonoursLayersAndEnable) {
    PhysicsWorld w;
    constexpr int kUi = 5, kPart = 8;
    PhysicsBody& part = w.CreateBody(BodyType::Static, {100, 100});
    PhysicsCollider& partBox = Named(part.AddBox({80, 80}), "Sofa", "", kPart);
    PhysicsBody& bubble = w.CreateBody(BodyType::Static, {100, 100});
    PhysicsCollider& bubbleBox = Named(bubble.AddCircle(30, {10, 0}), "Bubble", "", kUi);
    bubbleBox.SetTrigger(true);  // queries find triggers too

    EXPECT_EQ(w.OverlapPoint({100, 100}, 1u << kUi), &bubbleBox);
    EXPECT_EQ(w.OverlapPoint({100, 100}, 1u << kPart), &partBox);
    EXPECT_EQ(w.OverlapPoint({100, 100}), &partBox);  // the first made
    EXPECT_EQ(w.OverlapPointAll({100, 100}).size(), 2u);
    // The circle's centre is at x = 110, so it reaches to 140 and covers 135; without the offset
    // it would end at 130. The mask is needed because the part's box, from 60 to 140, covers this
    // point as well.
    EXPECT_EQ(w.OverlapPoint({135, 100}, 1u << kUi), &bubbleBox);  // the offset counts
    EXPECT_EQ(w.OverlapPoint({100, 100}, 1u << 3), nullptr);
    EXPECT_EQ(w.OverlapPoint({300, 300}), nullptr);
    partBox.SetEnabled(false);
    EXPECT_EQ(w.OverlapPoint({100, 100}, 1u << kPart), nullptr);
    partBox.SetEnabled(true);
    // A moved body is found at its new place at once, with no step in between. It also clears the
    // area near (80, 80), which the box covered before and which must be empty for the triangle
    // checks.
    part.SetPosition({500, 500});
    EXPECT_EQ(w.OverlapPoint({500, 500}), &partBox);

    PhysicsBody& tri = w.CreateBody(BodyType::Static, {0, 0});
    PhysicsCollider& t = tri.AddPolygon({{0, 0}, {100, 0}, {0, 100}});
    EXPECT_EQ(w.OverlapPoint({20, 20}), &t);
    // This point lies in the triangle's bounding box but beyond its slanted side, where x + y =
    // 100, so the test must use the true shape.
    EXPECT_EQ(w.OverlapPoint({80, 80}), nullptr);
}

TEST(PhysicsWorld, RaycastFindsTheNearestOnTheMaskedLayers) {
    PhysicsWorld w;
    PhysicsBody& low = w.CreateBody(BodyType::Static, {0, 0});
    Named(low.AddBox({200, 20}), "Low", "", 1);
    PhysicsBody& high = w.CreateBody(BodyType::Static, {0, 200});
    Named(high.AddBox({200, 20}), "High", "", 2);

    // The top of High is at 200 + 10 = 210, which is 500 - 210 = 290 below the start. Low was
    // created first, so the result depends on distance and not on creation order.
    auto hit = w.Raycast({0, 500}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name, "High");
    EXPECT_NEAR(hit->point.y, 210, 0.5f);
    EXPECT_NEAR(hit->distance, 290, 0.5f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4f);
    auto all = w.RaycastAll({0, 500}, {0, -5});  // direction length does not matter
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider->name, "Low");
    EXPECT_EQ(w.Raycast({0, 500}, {0, -1}, 1e6f, 1u << 1)->collider->name, "Low");
    // A ray of length 100 ends at y = 400, well above both boxes.
    EXPECT_FALSE(w.Raycast({0, 500}, {0, -1}, 100).has_value());  // too short
    // A zero direction gives no hit instead of an error.
    EXPECT_FALSE(w.Raycast({0, 500}, {0, 0}).has_value());
}

TEST(PhysicsWorld, BodiesSwitchTypeAndTakeVelocityImpulseAndMoves) {
    PhysicsWorld w;
    PhysicsBody& b = w.CreateBody(BodyType::Static, {0, 0});
    b.AddBox({10, 10});
    Advance(w, 0.5f);
    EXPECT_EQ(b.position(), (Vec2{0, 0}));
    b.SetType(BodyType::Dynamic);
    EXPECT_EQ(b.type(), BodyType::Dynamic);
    b.SetGravityScale(0);
    // The mass has to be set before the impulse, since the velocity changes immediately: 100 / 2 =
    // 50. The half-second step then gives 50 * 0.5 = 25 pixels and 90 * 0.5 = 45 degrees.
    b.SetMass(2);
    b.AddImpulse({100, 0});
    EXPECT_NEAR(b.velocity().x, 50, 1e-3f);  // impulse / mass, in pixels per second
    b.SetAngularVelocity(90);
    EXPECT_NEAR(b.angularVelocity(), 90, 1e-3f);
    w.Step(0.5f);
    EXPECT_NEAR(b.position().x, 25, 0.5f);
    EXPECT_NEAR(b.rotation(), 45, 0.5f);

    PhysicsBody& k = w.CreateBody(BodyType::Kinematic, {0, 100});
    k.AddBox({10, 10});
    k.MovePosition({30, 140});
    w.Step(0.02f);
    EXPECT_NEAR(k.position().x, 30, 1e-3f);
    EXPECT_NEAR(k.position().y, 140, 1e-3f);
    EXPECT_EQ(k.velocity(), (Vec2{0, 0}));  // the move does not keep it going
    w.Step(0.02f);
    EXPECT_NEAR(k.position().x, 30, 1e-3f);

    // A dynamic body moved into a wall stops at the wall.
    PhysicsBody& wall = w.CreateBody(BodyType::Static, {200, 0});
    wall.AddBox({20, 400});
    PhysicsBody& fish = w.CreateBody(BodyType::Dynamic, {150, 0});
    fish.SetGravityScale(0);
    fish.AddBox({20, 20});
    // Unblocked, twenty moves of 5 would carry the fish to x = 250. The wall's near face is at 190
    // and the fish is 10 wide from its centre, so it should stop near 180.
    for (int i = 0; i < 20; ++i) {
        fish.MovePosition(fish.position() + Vec2{5, 0});
        w.Step(0.02f);
    }
    EXPECT_LT(fish.position().x, 181);
    EXPECT_GT(fish.position().x, 170);
}

TEST(PhysicsWorld, FixedStepsOnTheGivenTimeAndCallbacksMayDestroy) {
    PhysicsWorld w;
    EXPECT_EQ(w.Simulate(0.05f), 2);  // 0.01 s left over
    EXPECT_EQ(w.Simulate(0.01f), 1);
    EXPECT_EQ(w.Simulate(0), 0);  // a time scale of 0 stops the world

    PhysicsBody& floor = w.CreateBody(BodyType::Static, {0, 0});
    floor.AddBox({1000, 20});
    PhysicsBody& ball = w.CreateBody(BodyType::Dynamic, {0, 60});
    ball.AddCircle(10);
    // The body is destroyed from inside its own contact callback, while the world is stepping. The
    // ball reference must not be used after Advance; the floor is the one body left.
    ball.callbacks.onCollisionEnter = [&](const PhysicsContact& c) { w.DestroyBody(c.self->body()); };
    Advance(w, 2);
    EXPECT_EQ(w.bodyCount(), 1u);

    engine::LogCapture log;
    PhysicsBody& bad = w.CreateBody(BodyType::Dynamic, {0, 0});
    bad.AddPolygon({{0, 0}, {10, 10}, {20, 20}});  // collinear: no area
    EXPECT_EQ(log.Count("physics: polygon collider"), 1u);
    // The rejected polygon leaves a dynamic body without a usable shape, and stepping the world
    // must still work with it.
    Advance(w, 0.1f);
}

}  // namespace
