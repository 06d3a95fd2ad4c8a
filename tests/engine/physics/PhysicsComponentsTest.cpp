/*
 * Tests colliders and bodies as components on scene nodes: contact messages, point and ray
 * queries, and how body settings act as frames run. Nodes are built with Make or Node::Create,
 * Frames advances the simulation, and the outcome is read from transforms, queries or the log.
 * ContactLog turns messages into strings that go to the fixture's log_, so whole sequences can be
 * compared. Changes made through a transform reach the physics side only when a step runs, hence
 * the Frames calls between a move and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes every contact message it gets as "<event> <other node>/<other tag>".
class ContactLog : public Component, public PhysicsMessages {
public:
    // The vector is not owned and has to outlive the component. The fixture's log_ does, as the
    // scene is torn down before the fixture's members are destroyed.
    explicit ContactLog(std::vector<std::string>* out) : out_(out) {}
    void OnTriggerEnter2D(Collider2D* other) override { Add("enter", other); }
    void OnTriggerExit2D(Collider2D* other) override { Add("exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Add("hit", c.collider); }

private:
    void Add(const char* what, Collider2D* other) {
        // Reads the other collider's node, which therefore must still exist when an exit is
        // reported.
        out_->push_back(std::string(what) + " " + other->node()->name() + "/" + other->node()->tag());
    }
    std::vector<std::string>* out_;
};

class PhysicsComponentsTest : public hmtest::EngineTest {
protected:
    void TearDown() override {
        hmtest::EngineTest::TearDown();  // the scene goes first, then the world
        Physics2D::Reset();
    }
    static Node* Make(const char* name, const char* tag, Vec2 at) {
        Node* n = Node::Create(name);
        n->SetTag(tag);
        n->transform()->SetPosition({at.x, at.y, 0});
        return n;
    }
    std::vector<std::string> log_;
};

TEST_F(PhysicsComponentsTest, FallingNodeLandsOnTheFloorAndHearsTheHit) {
    Node* floor = Make("Floor", "Border", {0, 0});
    // Has no Rigidbody2D, so it stays put. Its top edge is at y = 10, half of its height.
    floor->AddComponent<BoxCollider2D>()->SetSize({1000, 20});
    Node* fruit = Make("Fruit", "Enemy", {0, 300});
    fruit->transform()->SetLocalScale({2, 2, 1});  // the collider grows with the node
    fruit->AddComponent<Rigidbody2D>();
    fruit->AddComponent<BoxCollider2D>()->SetSize({25, 25});
    fruit->AddComponent<ContactLog>(&log_);
    Frames(240);
    // The box of 25 is scaled by 2 to 50, so its centre rests 25 above the floor's top edge: 10 +
    // 25 = 35.
    EXPECT_NEAR(fruit->transform()->position().y, 35, 2);
    // Lying on the floor for the remaining frames adds nothing: the hit is reported once, when
    // contact begins.
    EXPECT_EQ(log_, std::vector<std::string>{"hit Floor/Border"});
}

TEST_F(PhysicsComponentsTest, TriggerMessagesCarryTheOthersNameAndTag) {
    Node* pot = Make("Pot", "Pot", {0, 0});
    auto* zone = pot->AddComponent<BoxCollider2D>();
    zone->SetSize({100, 100});
    zone->SetTrigger(true);
    pot->AddComponent<ContactLog>(&log_);
    Node* hand = Make("Hand", "Player", {-300, 0});
    // Kinematic, so gravity does not pull it off the line and only the positions set below move
    // it.
    hand->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    hand->AddComponent<CircleCollider2D>()->SetRadius(20);

    // The zone reaches 50 to each side and the hand has a radius of 20, so they overlap while x is
    // between -70 and 70. Steps of 10 cannot jump over that.
    for (float x = -300; x <= 300; x += 10) {  // code moves the node; the body follows
        hand->transform()->SetPosition({x, 0, 0});
        Frames(1);
    }
    EXPECT_EQ(log_, (std::vector<std::string>{"enter Hand/Player", "exit Hand/Player"}));

    log_.clear();
    // Back inside the zone in one jump, which has to count as a new enter.
    hand->transform()->SetPosition({0, 0, 0});
    Frames(3);
    hand->SetActive(false);  // leaving by switching off still exits
    Frames(3);
    EXPECT_EQ(log_, (std::vector<std::string>{"enter Hand/Player", "exit Hand/Player"}));
}

TEST_F(PhysicsComponentsTest, OverlapPointByLayerNames) {
    Layers::SetName(8, "Part");
    Layers::SetName(9, "NpcClick");
    Node* sofa = Make("Sofa", "Untagged", {100, 100});
    sofa->SetLayer(8);
    auto* box = sofa->AddComponent<BoxCollider2D>();
    box->SetSize({80, 80});
    Node* bubble = Make("Bubble", "Untagged", {100, 100});
    bubble->SetLayer(Layers::NameToLayer("UI"));
    auto* circle = bubble->AddComponent<CircleCollider2D>();
    circle->SetRadius(20);
    // Moves the circle's centre to (100, 130), so it covers y from 110 to 150 at x = 100. The
    // node's own position lies outside it, which the second query below relies on.
    circle->SetOffset({0, 30});
    Frames(1);

    EXPECT_EQ(Physics2D::OverlapPoint({100, 130}, Physics2D::GetMask({"UI"})), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100}, Physics2D::GetMask({"UI"})), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100}, Physics2D::GetMask({"Part", "NpcClick"})), box);
    // An unknown name adds no bit to the mask and is not an error.
    EXPECT_EQ(Physics2D::GetMask({"Nope"}), 0u);
    box->SetEnabled(false);
    // Without a mask the query is not limited to the named layers, and still finds nothing: the
    // box is off and the circle does not reach this point.
    EXPECT_EQ(Physics2D::OverlapPoint({100, 100}), nullptr);
    box->SetEnabled(true);
    sofa->transform()->SetPosition({400, 100, 0});  // a static collider follows its node at the next step
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({400, 100}), box);

    auto hit = Physics2D::Raycast({400, 500}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // The ray starts at y = 500 and goes down, so it meets the top edge of the box first: 100 + 40
    // = 140.
    EXPECT_NEAR(hit->point.y, 140, 0.5f);
}

TEST_F(PhysicsComponentsTest, StepsFollowScaledTimeAndBodiesCanSwitchType) {
    Node* box = Make("Box", "Untagged", {0, 300});
    auto* rb = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>()->SetSize({20, 20});
    Time::setTimeScale(0);
    Frames(30);
    // At time scale 0 no step runs, so even a dynamic body hangs in the air.
    EXPECT_EQ(box->transform()->position().y, 300);
    Time::setTimeScale(1);
    // Now time runs again, and it is the static type alone that keeps the box from falling.
    rb->SetBodyType(BodyType::Static);
    Frames(30);
    EXPECT_EQ(box->transform()->position().y, 300);
    rb->SetBodyType(BodyType::Dynamic);
    rb->AddForce({0, 200}, ForceMode2D::Impulse);  // mass 1: 200 px/s upwards
    // The impulse shows in the velocity at once, before any frame has run.
    EXPECT_NEAR(rb->velocity().y, 200, 1e-3f);
    Frames(3);
    EXPECT_GT(box->transform()->position().y, 300);
    rb->SetSimulated(false);  // out of the world: no fall, no queries
    float y = box->transform()->position().y;
    Frames(10);
    EXPECT_EQ(box->transform()->position().y, y);
    EXPECT_EQ(Physics2D::OverlapPoint(box->transform()->position().xy()), nullptr);
    rb->SetSimulated(true);
    // Gravity is switched off so that drag is the only thing acting on the velocity.
    rb->SetGravityScale(0);
    rb->SetVelocity({100, 0});
    rb->SetDrag(5);
    Frames(30);
    // As plain exponential decay, drag 5 over 0.5 s leaves 100 * e^-2.5, about 8.
    EXPECT_LT(rb->velocity().x, 10);  // drag slows it down
    rb->SetEnabled(false);            // the collider stays, on a static body of its own
    EXPECT_NE(Physics2D::OverlapPoint(box->transform()->position().xy()), nullptr);
}

}  // namespace
