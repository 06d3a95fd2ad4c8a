// World matrices and rects are cached until a transform or one of its parents changes; the frame's
// update list is collected again only when the tree changed; covered subtrees rest.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

using CachedPlacement = hmtest::EngineTest;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Every read below comes after an earlier read cached the placement, so each checks that the
// change in between reached the cache of every node beneath it.
TEST_F(CachedPlacement, WorldPlacementFollowsEveryChangeAbove) {
    Node* root = Node::Create("root");
    Node* mid = Node::Create("mid", root);
    Node* leaf = Node::Create("leaf", mid);
    leaf->transform()->SetLocalPosition({10, 0, 0});
    ExpectNear(leaf->transform()->position(), {10, 0, 0});

    root->transform()->SetLocalPosition({100, 50, 0});
    ExpectNear(leaf->transform()->position(), {110, 50, 0});
    mid->transform()->SetLocalRotation(90);
    ExpectNear(leaf->transform()->position(), {100, 60, 0});
    root->transform()->SetLocalScale({2, 2, 1});
    ExpectNear(leaf->transform()->position(), {100, 70, 0});
    mid->transform()->SetLocalEulerAngles({0, 0, 0});
    ExpectNear(leaf->transform()->position(), {120, 50, 0});
    mid->transform()->SetPosition({0, 0, 0});  // through the parent's inverse
    ExpectNear(leaf->transform()->position(), {20, 0, 0});

    // A new parent, with and without keeping the world placement.
    Node* other = Node::Create("other");
    other->transform()->SetLocalPosition({-5, -5, 0});
    ExpectNear(other->transform()->position(), {-5, -5, 0});
    leaf->SetParent(other, false);
    ExpectNear(leaf->transform()->position(), {5, -5, 0});
    leaf->SetParent(root, true);
    ExpectNear(leaf->transform()->position(), {5, -5, 0});
    root->transform()->SetLocalPosition({0, 0, 0});
    ExpectNear(leaf->transform()->position(), {-95, -55, 0});
}

TEST_F(CachedPlacement, RectsFollowTheParentsSizesAndATransformBecomingARect) {
    Node* canvas = Node::CreateUI("canvas");
    canvas->rectTransform()->SetSizeDelta({400, 200});
    Node* panel = Node::CreateUI("panel", canvas);
    panel->rectTransform()->StretchToParent();
    Node* corner = Node::CreateUI("corner", panel);
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetSizeDelta({10, 10});
    EXPECT_EQ(panel->rectTransform()->rect().width, 400);
    ExpectNear(corner->transform()->position(), {200, 100, 0});

    canvas->rectTransform()->SetSizeDelta({600, 300});
    EXPECT_EQ(panel->rectTransform()->rect().width, 600);
    ExpectNear(corner->transform()->position(), {300, 150, 0});
    panel->rectTransform()->SetOffsetMax({-20, -10});
    ExpectNear(corner->transform()->position(), {280, 140, 0});
    corner->rectTransform()->SetAnchoredPosition({-5, 0});
    ExpectNear(corner->transform()->position(), {275, 140, 0});

    // A plain node with a cached child becomes a rect transform.
    Node* plain = Node::Create("plain");
    Node* child = Node::Create("child", plain);
    child->transform()->SetLocalPosition({1, 2, 0});
    plain->transform()->SetLocalPosition({10, 0, 0});
    ExpectNear(child->transform()->position(), {11, 2, 0});
    plain->AddComponent<engine::RectTransform>()->SetAnchoredPosition({30, 0});
    ExpectNear(child->transform()->position(), {31, 2, 0});
}

class CountUpdates : public engine::Component {
public:
    int updates = 0, lates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

TEST_F(CachedPlacement, AnIdleTreeIsCollectedOnceAndChangesAreSeenInTheirFrame) {
    Node* root = Node::Create("root");
    auto* a = Node::Create("a", root)->AddComponent<CountUpdates>();
    Frames(2);
    long before = engine::Loop::Collections();
    Frames(5);
    EXPECT_EQ(engine::Loop::Collections(), before);  // nothing changed: no walk at all
    EXPECT_EQ(a->updates, 7);

    // Made, switched and removed during play: each takes effect as a fresh walk would.
    auto* b = Node::Create("b", root)->AddComponent<CountUpdates>();
    Frames(1);
    EXPECT_EQ(b->updates, 1);  // started and updated in its first frame
    EXPECT_EQ(a->updates, 8);
    a->node()->SetActive(false);
    Frames(1);
    EXPECT_EQ(a->updates, 8);
    a->node()->SetActive(true);
    b->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(a->updates, 9);
    EXPECT_EQ(b->updates, 2);
    b->SetEnabled(true);
    Node::Destroy(a->node());
    Frames(3);  // a goes at the end of the first
    EXPECT_EQ(b->updates, 5);
    EXPECT_EQ(b->lates, 5);
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(CachedPlacement, ACoveredSubtreeIsNeitherUpdatedNorDisabled) {
    Node* root = Node::Create("root");
    Node* house = Node::Create("house", root);
    auto* c = Node::Create("walker", house)->AddComponent<CountUpdates>();
    Frames(1);
    house->SetCovered(true);
    Frames(3);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(c->lates, 1);
    EXPECT_TRUE(c->isActiveAndEnabled());
    EXPECT_TRUE(c->node()->coveredInHierarchy());
    house->SetCovered(false);
    Frames(1);
    EXPECT_EQ(c->updates, 2);
    EXPECT_FALSE(c->node()->coveredInHierarchy());
}

}  // namespace
