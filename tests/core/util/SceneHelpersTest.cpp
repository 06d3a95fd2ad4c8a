/*
 * Builds small node trees in engine::Scene and checks the helpers that work on them: searches,
 * visits, child removal, an object pool, a single-instance component and a few small components.
 * The fixture resets the scene and the game state around each test, so node pointers hold only
 * within one. Some effects are deferred: destroyed nodes go when FlushDestroyed runs and start
 * work is done in RunPendingStarts, so tests call these before looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/FPSDisplay.h"
#include "boot/GameReset.h"
#include "core/util/ObjPool.h"
#include "core/util/Singleton.h"
#include "core/util/SmallComponents.h"
#include "core/util/TransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"

using engine::Node;
using engine::Transform;

namespace {

// The id tells which node a search ended on, and it has to survive cloning: the pool test expects
// a copy to carry the template's 7.
struct Marker : engine::Component {
    int id = 0;
    explicit Marker(int i = 0) : id(i) {}
    HM_CLONEABLE(Marker)
};

class Unique : public Singleton<Unique> {};

class SceneHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Scene::Reset();
        GameReset::Run();
    }
    void TearDown() override {
        engine::Scene::Reset();
        GameReset::Run();
        engine::Log::SetEcho(true);
    }

    // root ─ a ─ a1 ─ x (grandchild of the first child)
    //      └ b ("x" as second child)
    void BuildTree() {
        root = Node::Create("root");
        a = Node::Create("a", root);
        a1 = Node::Create("x", a);
        b = Node::Create("x", root);
        // Both marked nodes are named x, one deeper in the first branch and one directly under the
        // root. Depth-first search therefore ends on 1 and breadth-first on 2, so mixing up the
        // orders shows.
        a1->AddComponent<Marker>(1);
        b->AddComponent<Marker>(2);
    }
    Node *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr;
};

TEST_F(SceneHelpersTest, SearchOrders) {
    BuildTree();
    Transform* t = root->transform();
    EXPECT_EQ(TransformExtensions::GetChildByName(t, "x"), a1->transform());  // depth-first
    EXPECT_EQ(TransformExtensions::FindChildEx(t, "x"), b->transform());      // direct children first
    EXPECT_EQ(TransformExtensions::FindComponent_BFS<Marker>(t, "x")->id, 2);
    EXPECT_EQ(TransformExtensions::FindComponent_DFS<Marker>(t, "x")->id, 1);
    EXPECT_EQ(TransformExtensions::FindComponent<Marker>(t, "a/x")->id, 1);
    // The search begins at the node itself and only goes up: a1 finds its own marker, while a
    // finds none although its child has one.
    EXPECT_EQ(TransformExtensions::GetComponentsInParent<Marker>(a1->transform())->id, 1);
    EXPECT_EQ(TransformExtensions::GetComponentsInParent<Marker>(a->transform()), nullptr);
    EXPECT_EQ(TransformExtensions::GetChildByName(t, "none"), nullptr);

    b->SetTag("Player");
    EXPECT_EQ(TransformExtensions::FindChild_ByTag(t, "Player"), b->transform());
    EXPECT_EQ(TransformExtensions::FindChild_ByTag(t, "Enemy"), nullptr);
}

TEST_F(SceneHelpersTest, SearchFailuresAreLogged) {
    BuildTree();
    engine::LogCapture log;
    EXPECT_EQ(TransformExtensions::FindComponent_BFS<Marker>(root->transform(), "nope"), nullptr);
    EXPECT_TRUE(log.Contains("cann't find child transform nope in root"));
    // The node a exists but has no Marker, so the message names the component; a missing node is
    // reported differently.
    EXPECT_EQ(TransformExtensions::FindComponent_DFS<Marker>(root->transform(), "a"), nullptr);
    EXPECT_TRUE(log.Contains("Component is null, type = "));
    EXPECT_EQ(TransformExtensions::FindComponent<Marker>(root->transform(), "a/zz"), nullptr);
    EXPECT_TRUE(log.Contains("Transform is null, name = a/zz"));
    // Empties the capture so that the last check covers only the call with logging switched off.
    log.Clear();
    EXPECT_EQ(TransformExtensions::FindComponent<Marker>(root->transform(), "a/zz", false), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneHelpersTest, GetChildrenIsPostOrderAndSkipsInactive) {
    BuildTree();
    root->AddComponent<Marker>(0);
    a->AddComponent<Marker>(3);
    std::vector<Marker*> list;
    TransformExtensions::GetChildren(root->transform(), true, list);
    std::vector<int> ids;
    for (auto* m : list) ids.push_back(m->id);
    // Children come before their parent: a1 (1), a (3), b (2), then the root (0).
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2, 0}));
    // Switching off a also hides a1 below it, which leaves b and the root.
    a->SetActive(false);
    auto active = TransformExtensions::FindComponentsInChildren<Marker>(root->transform(), true, false);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->id, 2);
}

TEST_F(SceneHelpersTest, VisitReturnsFirstAcceptedResult) {
    BuildTree();
    // Returns the marker's id on an x node and -1 elsewhere. As -1 is also passed as the value for
    // no result, the visit goes on until something else comes back. The component is used without
    // a check because both x nodes carry one.
    auto depth = [](Transform* t, int) -> int {
        return t->node()->name() == "x" ? t->node()->GetComponent<Marker>()->id : -1;
    };
    EXPECT_EQ(TransformExtensions::BFSVisit<int>(root->transform(), depth, 0, -1), 2);
    EXPECT_EQ(TransformExtensions::DFSVisit<int>(root->transform(), depth, 0, -1), 1);
}

TEST_F(SceneHelpersTest, DestroyAllChildrenAndCoordinates) {
    Node* lone = Node::Create("lone");
    TransformExtensions::DestroyAllChildren(lone->transform());  // no children: nothing happens
    BuildTree();
    TransformExtensions::DestroyAllChildren(root->transform());
    engine::Scene::FlushDestroyed();
    EXPECT_EQ(root->childCount(), 0);

    Transform* t = lone->transform();
    t->SetLocalPosition({1, 2, 3});
    TransformExtensions::SetLocalPositionY(t, 9);
    EXPECT_EQ(t->localPosition(), (engine::Vec3{1, 9, 3}));
    // The node has no parent, so its world and local positions agree and only x may differ from
    // the values set above.
    TransformExtensions::SetPositionX(t, -4);
    EXPECT_EQ(t->position(), (engine::Vec3{-4, 9, 3}));
    t->SetLocalScale({2, 2, 2});
    TransformExtensions::InitTransformLocal(t);
    EXPECT_EQ(t->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(t->localScale(), engine::Vec3::One());
}

TEST_F(SceneHelpersTest, PoolMakesCopiesWhenEmptyAndReusesFirstInFirstOut) {
    Node* templ = Node::Create("Bullet");
    templ->AddComponent<Marker>(7);
    Node* parent = Node::Create("parent");
    // The final 1 fills the pool with one object up front, so the first Get takes that one and the
    // second finds the pool empty.
    ObjPool pool(templ->transform(), true, false, false, 1);
    EXPECT_EQ(pool.PooledCount(), 1u);
    EXPECT_FALSE(pool.Template()->node()->activeSelf());

    Transform* first = pool.Get(parent->transform(), true);
    Transform* second = pool.Get(parent->transform(), true);  // pool empty: a new copy
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->node()->parent(), parent);
    EXPECT_TRUE(second->node()->activeInHierarchy());
    EXPECT_EQ(second->node()->GetComponent<Marker>()->id, 7);

    // Returned in the opposite order to their creation: first in, first out must hand back second
    // before first, where a stack would do the reverse.
    pool.Put(second);
    pool.Put(first);
    EXPECT_FALSE(first->node()->activeSelf());
    EXPECT_EQ(pool.Get(parent->transform(), false), second);
    EXPECT_EQ(pool.Get(parent->transform(), engine::Vec3{5, 6, 0}), first);
    EXPECT_EQ(first->position(), (engine::Vec3{5, 6, 0}));

    pool.Clear();
    engine::Scene::FlushDestroyed();
    EXPECT_EQ(pool.Template(), nullptr);
}

TEST_F(SceneHelpersTest, PoolWithoutTemplateIsLogged) {
    engine::LogCapture log;
    ObjPool pool(nullptr, false, false, true, 3);
    EXPECT_TRUE(log.Contains("生成对象池错误:传入对象为null"));
    EXPECT_EQ(pool.PooledCount(), 0u);
    EXPECT_EQ(pool.Get(nullptr), nullptr);
}

TEST_F(SceneHelpersTest, SingletonKeepsTheFirstInstance) {
    Node* one = Node::Create("one");
    Unique* u1 = one->AddComponent<Unique>();
    EXPECT_EQ(Unique::instance(), u1);
    Node* two = Node::Create("two");
    // The returned pointer is not kept, because the newcomer gives way to the first instance and
    // its whole node is gone after the flush.
    two->AddComponent<Unique>();
    engine::Scene::FlushDestroyed();
    EXPECT_EQ(engine::Scene::FindRoot("two"), nullptr);
    EXPECT_EQ(Unique::instance(), u1);
    // Immediate destruction needs no flush, and it must also clear the stored instance so that no
    // stale pointer remains.
    Node::DestroyImmediate(one);
    EXPECT_FALSE(Unique::IsInitialized());
}

TEST_F(SceneHelpersTest, SmallComponents) {
    Node* parent = Node::Create("room");
    for (const char* n : {"a", "b", "c"}) Node::Create(n, parent);
    Node* last = Node::Create("sorted", parent);
    // The index is set after the component has been added, which works because it is applied only
    // when the pending starts run.
    last->AddComponent<SetSiblingIndex>()->index = RoomSiblingEnum::Bottom_1;
    Node* top = Node::Create("top", parent);
    // Moved to the front first, so that ending up last proves the component moved it.
    top->SetSiblingIndex(0);
    top->AddComponent<SetSiblingIndex>()->index = RoomSiblingEnum::Top_2;  // past the end: last
    engine::Scene::RunPendingStarts();
    EXPECT_EQ(last->GetSiblingIndex(), 0);
    EXPECT_EQ(top->GetSiblingIndex(), parent->childCount() - 1);

    FPSDisplay* fps = Node::Create("fps")->AddComponent<FPSDisplay>();
    // 1/60 s is 16.67 ms, shown with one decimal as 16.7, and its inverse is 60 fps.
    fps->deltaTime = 1.0f / 60;
    EXPECT_EQ(fps->Text(), "16.7 ms (60 fps)");
    EXPECT_EQ(fps->FontSize(), 25);
    engine::Render::Frame();  // no renderer: nothing drawn, nothing fails
    ASSERT_TRUE(engine::Render::Init({engine::RenderBackend::Offscreen, 720, 1280}));
    engine::Render::Frame();
    EXPECT_GE(engine::Render::Get()->stats().drawCalls, 1);
    // With the display off the next frame counts no draw calls, so the count covers a single frame
    // and the earlier calls came from the display.
    fps->SetEnabled(false);
    engine::Render::Frame();
    EXPECT_EQ(engine::Render::Get()->stats().drawCalls, 0);
    engine::Render::Reset();
}

}  // namespace
