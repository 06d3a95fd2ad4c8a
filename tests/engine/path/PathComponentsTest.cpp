/*
 * Tests the path components in a live scene, from colliders through a scanned grid to a node that
 * walks. The fixture builds a grid cut in two by a wall with one gap and scans it once; the
 * follower then has to find its way round as frames run. The destination component supplies the
 * target, the follower moves the node, and the tests read the result from the node's transform.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/path/PathComponents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PathComponentsTest : public hmtest::EngineTest {
protected:
    void SetUp() override {
        hmtest::EngineTest::SetUp();
        GridGraph::ResetMain();
        // A 20 x 20 grid of 10-pixel nodes around the origin, with a wall of box colliders on
        // layer 9 across x = 0 and a gap at the top.
        Node* grid = Node::Create("AStart");
        pathGrid_ = grid->AddComponent<PathGrid>();
        // 20 nodes of 10 pixels make 200, so the grid runs from -100 to 100 on both axes.
        pathGrid_->graph().SetDimensions(20, 20, 10);
        // A bit mask with one bit per layer; only bit 9 is set.
        pathGrid_->obstacleLayers = 1u << 9;
        Node* wall = Node::Create("Wall");
        wall->SetLayer(9);
        wall->transform()->SetPosition({5, -20, 0});
        // Covers x from 1 to 9, inside the node column from 0 to 10, and y from -100 to 60. The
        // rows above 60 are the gap.
        wall->AddComponent<BoxCollider2D>()->SetSize({8, 160});
        Node* other = Node::Create("NotAnObstacle");  // another layer: ignored
        other->transform()->SetPosition({-50, -50, 0});
        other->AddComponent<BoxCollider2D>()->SetSize({30, 30});
        // Comes last because the scan reads the colliders that exist at that moment.
        pathGrid_->Scan();
    }
    void TearDown() override {
        // The scene is taken down before the physics world and the main graph that its components
        // use.
        hmtest::EngineTest::TearDown();
        Physics2D::Reset();
        GridGraph::ResetMain();
    }
    PathGrid* pathGrid_ = nullptr;
};

TEST_F(PathComponentsTest, ScanTakesBoxCollidersOfTheObstacleLayers) {
    const GridGraph& g = pathGrid_->graph();
    EXPECT_FALSE(g.IsWalkable(*g.NodeAt({5, -50})));
    EXPECT_TRUE(g.IsWalkable(*g.NodeAt({5, 85})));     // the gap
    EXPECT_TRUE(g.IsWalkable(*g.NodeAt({-50, -50})));  // not an obstacle layer
}

TEST_F(PathComponentsTest, FollowerWalksToItsDestinationThroughTheGapAndStopsWithoutOne) {
    Node* npc = Node::Create("Npc");
    npc->transform()->SetPosition({-60, -60, 3});
    auto* follower = npc->AddComponent<GridPathFollower>();
    follower->SetSpeed(120);
    auto* dest = npc->AddComponent<GridPathDestination>();
    Node* spot = Node::Create("Spot");
    spot->transform()->SetPosition({60, -60, 0});
    dest->SetTarget(spot->transform());

    Frames(2);
    EXPECT_GT(follower->desiredVelocity().Length(), 100);
    float highest = -1000;
    // The way round the wall is roughly 300 pixels, which at speed 120 takes 2.5 s or 150 frames,
    // so 600 is only a stop for a walk that never ends.
    for (int i = 0; i < 600 && !follower->reachedEndOfPath(); ++i) {
        Frames(1);
        highest = std::max(highest, npc->transform()->position().y);
    }
    EXPECT_TRUE(follower->reachedEndOfPath());
    EXPECT_LT(Vec2::Distance(npc->transform()->position().xy(), {60, -60}), 0.2f);
    // 60 is the top edge of the wall: -20 plus half of 160.
    EXPECT_GT(highest, 60);  // it went round by the gap
    // Walking changes x and y only; the depth set at the start is kept.
    EXPECT_EQ(npc->transform()->position().z, 3);

    spot->transform()->SetPosition({-60, 60, 0});  // the target moves: a new walk
    Frames(2);
    EXPECT_FALSE(follower->reachedEndOfPath());
    Vec2 before = npc->transform()->position().xy();
    dest->SetTarget(nullptr);  // no target stops it
    Frames(5);
    EXPECT_EQ(follower->desiredVelocity(), (Vec2{}));
    // One frame at speed 120 is 2 pixels, so walking on for all 5 frames would cover 10.
    EXPECT_LT(Vec2::Distance(npc->transform()->position().xy(), before), 5);

    // The target was cleared first, so the destination no longer refers to the node being
    // destroyed.
    Node::Destroy(spot);
    dest->SetTarget(npc->transform());
    follower->SetEnabled(false);  // switched off: stands still
    Vec2 at = npc->transform()->position().xy();
    Frames(10);
    EXPECT_EQ(npc->transform()->position().xy(), at);
    EXPECT_EQ(follower->desiredVelocity(), (Vec2{}));
}

}  // namespace
