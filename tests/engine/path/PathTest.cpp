#include <gtest/gtest.h>

#include <cmath>

#include "engine/path/GridGraph.h"
#include "engine/path/PathFollower.h"

using engine::GridBox;
using engine::GridGraph;
using engine::GridNode;
using engine::PathAgent;
using engine::PathFollower;
using engine::Vec2;

namespace {

// 10 x 10 nodes of size 1 centred on the origin: node (0,0) is at (-4.5, -4.5).
GridGraph OpenGrid() {
    GridGraph g;
    g.SetDimensions(10, 10, 1);
    g.Scan();
    return g;
}

// A wall across x = 0 (node column 5) with the rows in `gapRows` left open.
GridGraph Walled(std::vector<int> gapRows) {
    GridGraph g;
    g.SetDimensions(10, 10, 1);
    for (int row = 0; row < 10; ++row) {
        if (std::find(gapRows.begin(), gapRows.end(), row) == gapRows.end()) {
            g.AddObstacle({{0.5f, row - 4.5f}, {0.8f, 0.8f}});
        }
    }
    g.Scan();
    return g;
}

void ExpectValidSteps(const GridGraph& g, const std::vector<Vec2>& path) {
    // Between the exact start and end points every waypoint is a walkable node centre, one move apart,
    // and a diagonal never squeezes past a blocked corner.
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        auto n = g.NodeAt(path[i]);
        ASSERT_TRUE(n && g.IsWalkable(*n));
        if (i + 2 < path.size()) {
            auto m = *g.NodeAt(path[i + 1]);
            int dx = m.x - n->x, dy = m.y - n->y;
            ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy));
            if (dx && dy) {
                EXPECT_TRUE(g.IsWalkable({n->x + dx, n->y}) && g.IsWalkable({n->x, n->y + dy}));
            }
        }
    }
}

TEST(GridGraph, NodesFollowCentreSizeAndScan) {
    GridGraph g;
    g.SetCenter({300, 500});
    g.SetDimensions(100, 70, 20);
    EXPECT_FALSE(g.IsWalkable({0, 0}));  // not scanned yet
    g.AddObstacle({{300, 500}, {40, 40}});
    g.Scan();
    EXPECT_EQ(g.NodePosition({0, 0}), (Vec2{300 - 1000 + 10, 500 - 700 + 10}));
    EXPECT_EQ(g.NodeAt({300 - 1000, 500 - 700})->x, 0);
    EXPECT_FALSE(g.NodeAt({300 + 1000, 500}).has_value());  // the far edge is outside
    EXPECT_FALSE(g.IsWalkable(*g.NodeAt({301, 501})));
    EXPECT_TRUE(g.IsWalkable(*g.NodeAt({300 + 31, 500})));  // touching the box edge is not blocked
    g.SetDimensions(50, 35, 40);                            // new dimensions need a rescan
    EXPECT_FALSE(g.IsWalkable({0, 0}));
    g.Scan();
    EXPECT_TRUE(g.IsWalkable({0, 0}));
}

TEST(GridGraph, AStarCrossesTheOpenGridDiagonally) {
    GridGraph g = OpenGrid();
    auto path = g.FindPath({-4.5f, -4.5f}, {4.5f, 4.5f});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (Vec2{-4.5f, -4.5f}));
    EXPECT_EQ(path.back(), (Vec2{4.5f, 4.5f}));
    EXPECT_EQ(path.size(), 12u);  // start, 10 node centres on the diagonal, end
    ExpectValidSteps(g, path);
}

TEST(GridGraph, AStarFindsTheGapAndNothingWhenWalledOff) {
    GridGraph g = Walled({7});
    auto path = g.FindPath({-3.2f, -4.0f}, {3.7f, -4.0f});
    ASSERT_FALSE(path.empty());
    ExpectValidSteps(g, path);
    bool throughGap = false;
    for (const auto& p : path) throughGap |= (g.NodeAt(p) == std::optional<GridNode>(GridNode{5, 7}));
    EXPECT_TRUE(throughGap);
    EXPECT_EQ(path.back(), (Vec2{3.7f, -4.0f}));

    GridGraph closed = Walled({});
    EXPECT_TRUE(closed.FindPath({-3, 0}, {3, 0}).empty());
    EXPECT_FALSE(closed.FindPath({-3, 0}, {-1, 3}).empty());  // same side still works

    // A target inside the wall ends at the nearest walkable node instead.
    auto near = g.FindPath({-3, 0}, {0.5f, 0.5f});
    ASSERT_FALSE(near.empty());
    EXPECT_TRUE(g.IsWalkable(*g.NodeAt(near.back())));
    EXPECT_LT(Vec2::Distance(near.back(), {0.5f, 0.5f}), 1.01f);
}

TEST(PathFollower, MovesAtSpeedAndReachesTheEnd) {
    PathFollower f;
    f.speed = 2;
    EXPECT_FALSE(f.reachedEndOfPath());
    EXPECT_EQ(f.Step({0, 0}, 1), (Vec2{0, 0}));  // no path: stays
    f.SetPath({{0, 0}, {1, 0}, {1, 3}});
    Vec2 p = f.Step({0, 0}, 0.25f);
    EXPECT_NEAR(p.x, 0.5f, 1e-5f);
    EXPECT_NEAR(f.desiredVelocity().x, 2, 1e-5f);
    p = f.Step(p, 0.5f);  // turns the corner within one step
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-5f);
    EXPECT_NEAR(f.desiredVelocity().y, 2, 1e-5f);

    f.SetEnabled(false);
    EXPECT_EQ(f.Step(p, 1), p);
    EXPECT_EQ(f.desiredVelocity(), (Vec2{}));
    f.SetEnabled(true);
    for (int i = 0; i < 10; ++i) p = f.Step(p, 0.25f);
    EXPECT_EQ(p, (Vec2{1, 3}));
    EXPECT_TRUE(f.reachedEndOfPath());
    EXPECT_EQ(f.desiredVelocity(), (Vec2{}));
}

TEST(PathAgent, WalksToItsDestinationAndReplansWhenItMoves) {
    GridGraph g = Walled({7});
    PathAgent agent(&g);
    agent.follower().speed = 4;
    Vec2 p{-3, -4};
    EXPECT_EQ(agent.Update(p, 0.1f), p);  // no destination: stays
    agent.SetDestination({3, -4});
    for (int i = 0; i < 200 && !agent.follower().reachedEndOfPath(); ++i) p = agent.Update(p, 0.05f);
    EXPECT_TRUE(agent.follower().reachedEndOfPath());
    EXPECT_LT(Vec2::Distance(p, {3, -4}), 0.2f);

    agent.SetDestination({3, 4});
    p = agent.Update(p, 0.05f);
    EXPECT_FALSE(agent.follower().reachedEndOfPath());
    EXPECT_GT(agent.follower().desiredVelocity().y, 0);
    agent.ClearDestination();
    EXPECT_EQ(agent.Update(p, 0.05f), p);
}

}  // namespace
