/*
 * Drives nodes and components through whole frames and checks which callbacks run, in what order,
 * and when destroyed objects really go. Recorder components append entries such as "a:Awake" to
 * the fixture's journal, Frames steps the loop, and the tests compare the journal or the state of
 * handles with what they expect. Waking, enabling and disabling happen inside the call that causes
 * them, while Start, the updates and the destruction wait for a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using engine::Component;
using engine::Handle;
using engine::Node;
using hmtest::Recorder;

namespace {

using Journal = std::vector<std::string>;

class Lifecycle : public hmtest::EngineTest {
protected:
    // The base set-up runs first, so the step set below has the last word.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::setFixedDeltaTime(10);  // no fixed steps in these short runs
    }
};

// Each case runs on an emptied journal and must match its list exactly, so an extra callback fails
// as surely as a missing one. The "--" entries mark a point in the run, to show what came before
// it.
TEST_F(Lifecycle, OrderTable) {
    struct Case {
        const char* name;
        std::function<void(Journal&)> run;
        Journal expect;
    } cases[] = {
        {"whole life on an active node",
         [](Journal& j) {
             // Start comes once, in the first of the two frames. Switching the node off already
             // gives OnDisable, so the destruction adds only OnDestroy.
             Node* n = Node::Create("n");
             n->AddComponent<Recorder>(&j, "a");
             Frames(2);
             n->SetActive(false);
             Node::Destroy(n);
             Frames(1);
         },
         {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate",
          "a:OnDisable", "a:OnDestroy"}},
        {"activation through an ancestor",
         [](Journal& j) {
             // The parent is off before the recorder is added, so nothing is logged ahead of the
             // "--". The first activation wakes the child; the later off and on repeat only
             // OnDisable and OnEnable, not Awake or Start.
             Node* p = Node::Create("p");
             p->SetActive(false);
             Node* c = Node::Create("c", p);
             c->AddComponent<Recorder>(&j, "c");
             Frames(1);
             j.push_back("--");
             p->SetActive(true);
             Frames(1);
             p->SetActive(false);
             p->SetActive(true);
         },
         {"--", "c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnEnable"}},
        {"a disabled component wakes but neither enables nor updates",
         [](Journal& j) {
             // The component wakes and enables inside AddComponent, before it can be switched off.
             // Start is held back until the first frame in which it is enabled.
             Node* n = Node::Create("n");
             auto* r = n->AddComponent<Recorder>(&j, "r");
             r->SetEnabled(false);
             Frames(1);
             j.push_back("--");
             r->SetEnabled(true);
             Frames(1);
         },
         {"r:Awake", "r:OnEnable", "r:OnDisable", "--", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}},
        {"a component added during Update starts next frame",
         [](Journal& j) {
             Node* n = Node::Create("n");
             auto* a = n->AddComponent<Recorder>(&j, "a");
             a->onUpdate = [&j](Recorder& self) {
                 // Cleared so that the second frame does not add another "b".
                 self.onUpdate = nullptr;
                 self.node()->AddComponent<Recorder>(&j, "b");
             };
             Frames(2);
         },
         {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "b:Start",
          "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
        {"destroy during iteration is deferred to the end of the frame",
         [](Journal& j) {
             // The node destroyed in a's Update still gets b's Update and LateUpdate in that
             // frame; OnDisable and OnDestroy follow the last LateUpdate.
             Node* n1 = Node::Create("n1");
             Node* n2 = Node::Create("n2");
             n1->AddComponent<Recorder>(&j, "a")->onUpdate = [n2](Recorder& self) {
                 self.onUpdate = nullptr;
                 Node::Destroy(n2);
             };
             n2->AddComponent<Recorder>(&j, "b");
             Frames(1);
             Frames(1);
         },
         {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update", "b:Update",
          "a:LateUpdate", "b:LateUpdate", "b:OnDisable", "b:OnDestroy", "a:Update", "a:LateUpdate"}},
        {"destroying a parent destroys the subtree; an inactive child never woke",
         [](Journal& j) {
             // Destroy is called before any frame has run, yet p still starts and updates once. c
             // never woke, so it gets no OnDestroy either.
             Node* p = Node::Create("p");
             p->AddComponent<Recorder>(&j, "p");
             Node* c = Node::Create("c", p);
             c->SetActive(false);
             c->AddComponent<Recorder>(&j, "c");
             Node::Destroy(p);
             Frames(1);
         },
         {"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}},
    };
    for (auto& c : cases) {
        Journal& j = journal;
        // The journal is shared by all cases, so entries left by the previous one, including any
        // from its reset, are dropped here.
        j.clear();
        c.run(j);
        EXPECT_EQ(j, c.expect) << c.name;
        engine::Scene::Reset();  // before the journal goes
        // Repeated so that the next case begins with the same long step as SetUp gave the first.
        engine::Time::setFixedDeltaTime(10);
    }
}

TEST_F(Lifecycle, HandlesReadNullOnlyAfterTheDeferredDestroy) {
    Journal& j = journal;
    Node* n = Node::Create("n");
    Node* child = Node::Create("child", n);
    Handle<Node> hn = n, hc = child;
    Handle<Recorder> hr = child->AddComponent<Recorder>(&j, "r");
    Handle<Recorder> lone = n->AddComponent<Recorder>(&j, "lone");

    // This component is due to go twice, by itself and with its node; the handle must still read
    // as set until the frame ends.
    Component::Destroy(lone.get());
    Node::Destroy(n);
    EXPECT_TRUE(hn && hc && hr && lone) << "still there until the end of the frame";
    // Only n was passed to Destroy; the mark reaches its child at once.
    EXPECT_TRUE(n->IsDestroying() && child->IsDestroying());
    EXPECT_EQ(engine::Scene::Find("n/child"), child);
    Frames(1);
    EXPECT_FALSE(hn);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(lone);
    EXPECT_TRUE(hn.Expired());
    EXPECT_EQ(engine::Scene::Find("n"), nullptr);
    EXPECT_TRUE(engine::Scene::Roots().empty());
    EXPECT_EQ(std::count(j.begin(), j.end(), "r:OnDestroy"), 1);
}

// The transform is refused with a log line and stays with its node, while the recorder goes at the
// end of the frame.
TEST_F(Lifecycle, ComponentDestroyRemovesOnlyIt_TransformStays) {
    Journal& j = journal;
    Node* n = Node::Create("n");
    auto* r = n->AddComponent<Recorder>(&j, "r");
    engine::LogCapture log;
    Component::Destroy(n->transform());
    EXPECT_TRUE(log.Contains("cannot be destroyed"));
    Component::Destroy(r);
    Frames(1);
    EXPECT_EQ(n->GetComponent<Recorder>(), nullptr);
    ASSERT_NE(n->transform(), nullptr);
    EXPECT_EQ(j.back(), "r:OnDestroy");
}

// Called from within an Update, even the immediate form waits: b still gets its own Update in this
// frame, and its handle reads null once the frame is over.
TEST_F(Lifecycle, ImmediateDestroyInsideUpdateIsDeferred) {
    Journal& j = journal;
    Node* a = Node::Create("a");  // updates first
    Node* b = Node::Create("b");
    b->AddComponent<Recorder>(&j, "b");
    a->AddComponent<Recorder>(&j, "a")->onUpdate = [b](Recorder& self) {
        self.onUpdate = nullptr;
        Node::DestroyImmediate(b);  // b is in this frame's update list: must stay valid
    };
    Handle<Node> hb = b;
    Frames(1);
    EXPECT_FALSE(hb);
    EXPECT_NE(std::find(j.begin(), j.end(), "b:Update"), j.end());
}

}  // namespace
