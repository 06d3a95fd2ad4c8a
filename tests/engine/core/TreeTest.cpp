/*
 * Exercises the node tree: searches, sibling order, reparenting, rect layout, cloning and building
 * outside the scene. Most tests build a small tree, change it and read back positions, rects or
 * links at once, without running a frame. The cloning and detached tests also use the journal, to
 * show when components wake.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using engine::CloneMap;
using engine::Component;
using engine::Handle;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

using Tree = hmtest::EngineTest;

// root
//   a
//     x      <- depth-first finds this "x" first
//       y
//   b (inactive)
//     x2
//   x        <- breadth-first finds this "x" first (level 1)
struct Fixture {
    // ax and x are both named "x", at different depths, so a search shows its order by which of
    // the two it returns.
    Node *root, *a, *ax, *ay, *b, *bx2, *x;
    Fixture() {
        root = Node::Create("root");
        a = Node::Create("a", root);
        ax = Node::Create("x", a);
        ay = Node::Create("y", ax);
        b = Node::Create("b", root);
        b->SetActive(false);
        bx2 = Node::Create("x2", b);
        x = Node::Create("x", root);
    }
};

TEST_F(Tree, FindByPathAndSearchOrders) {
    Fixture f;
    EXPECT_EQ(f.root->Find("a/x/y"), f.ay);
    EXPECT_EQ(f.root->Find("b/x2"), f.bx2) << "inactive nodes are found";
    EXPECT_EQ(f.root->Find("a/missing"), nullptr);
    // An empty path finds nothing; it does not mean the node itself.
    EXPECT_EQ(f.root->Find(""), nullptr);
    EXPECT_EQ(f.root->FindChild("y"), nullptr) << "direct children only";
    EXPECT_EQ(f.root->FindBreadthFirst("x"), f.x);
    EXPECT_EQ(f.root->FindDepthFirst("x"), f.ax);
    EXPECT_EQ(f.root->FindBreadthFirst("x2"), f.bx2);
    EXPECT_EQ(f.root->FindDepthFirst("y"), f.ay);
    EXPECT_EQ(engine::Scene::Find("root/a/x/y"), f.ay);
    // The scene-wide search by name also returns the shallower "x", not the one under a.
    EXPECT_EQ(engine::Scene::FindByName("x"), f.x);
    EXPECT_EQ(engine::Scene::FindByName("x2"), f.bx2);
    EXPECT_EQ(f.ay->Path(), "root/a/x/y");
}

TEST_F(Tree, SiblingOrderAndEffectiveActivity) {
    Fixture f;
    // The children start as a, b, x. Moving x first gives x, a, b; index 99 gives a, b, x; index 1
    // gives a, x, b.
    EXPECT_EQ(f.x->GetSiblingIndex(), 2);
    f.x->SetAsFirstSibling();
    EXPECT_EQ(f.root->GetChild(0), f.x);
    f.x->SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ(f.root->GetChild(2), f.x);
    f.x->SetSiblingIndex(1);
    EXPECT_EQ(f.root->GetChild(1), f.x);
    EXPECT_EQ(f.root->GetChild(2), f.b);

    // activeSelf is the node's own switch; activeInHierarchy also needs every ancestor on, and b
    // is off.
    EXPECT_TRUE(f.bx2->activeSelf());
    EXPECT_FALSE(f.bx2->activeInHierarchy());
    f.bx2->SetParent(f.a);
    EXPECT_TRUE(f.bx2->activeInHierarchy()) << "moved out of the inactive branch";
    EXPECT_EQ(f.a->GetChild(1), f.bx2) << "last among new siblings";

    engine::LogCapture log;
    // Accepting this would make a its own ancestor, so the call logs a refusal and leaves the
    // parent as it was.
    f.a->SetParent(f.ay);  // under its own subtree
    EXPECT_EQ(f.a->parent(), f.root);
    EXPECT_TRUE(log.Contains("SetParent refused"));
}

TEST_F(Tree, ReparentKeepsWorldOrLocalPlacement) {
    Node* p = Node::Create("p");
    p->transform()->SetLocalPosition({100, 50});
    p->transform()->SetLocalScale({2, 2, 1});
    p->transform()->SetLocalRotation(90);
    Node* n = Node::Create("n");
    n->transform()->SetLocalPosition({10, 20, 3});

    // Keeping the world placement means new local values: the parent's 90 degree turn and double
    // scale are cancelled, so world rotation still reads 0 and world scale 1.
    n->SetParent(p, true);
    Vec3 w = n->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 20, 1e-4);
    EXPECT_NEAR(w.z, 3, 1e-4);
    EXPECT_NEAR(n->transform()->rotation(), 0, 1e-4);
    EXPECT_NEAR(n->transform()->lossyScale().x, 1, 1e-4);
    // Local: rotate (-90) and halve the offset (-90, -30) -> (-15, 45).
    EXPECT_NEAR(n->transform()->localPosition().x, -15, 1e-4);
    EXPECT_NEAR(n->transform()->localPosition().y, 45, 1e-4);

    Node* m = Node::Create("m");
    m->transform()->SetLocalPosition({10, 0});
    // Without keeping it, the local position stays (10, 0) and the world position follows from the
    // new parent.
    m->SetParent(p, false);
    EXPECT_EQ(m->transform()->localPosition(), Vec3(10, 0));
    Vec3 mw = m->transform()->position();  // 100 + rot90(20, 0) = (100, 70)
    EXPECT_NEAR(mw.x, 100, 1e-4);
    EXPECT_NEAR(mw.y, 70, 1e-4);
}

TEST_F(Tree, RectTransformLayout) {
    Node* canvas = Node::CreateUI("canvas");
    auto* c = canvas->rectTransform();
    c->SetSizeDelta({720, 1280});
    c->SetPivot({0, 0});
    c->SetAnchors({0, 0}, {0, 0});  // a root rect: its rect is its size delta

    Node* panel = Node::CreateUI("panel", canvas);
    auto* p = panel->rectTransform();
    p->StretchToParent();
    p->SetOffsetMin({20, 40});
    // The offsets inset the stretched panel: 720 - 20 - 20 = 680 wide and 1280 - 40 - 40 = 1200
    // high.
    p->SetOffsetMax({-20, -40});
    // rect is measured from the panel's own pivot at its centre, hence -680 / 2 and -1200 / 2.
    // rectInParent is measured from the parent's pivot, which for the canvas is its lower-left
    // corner.
    EXPECT_EQ(p->rect(), engine::Rect(-340, -600, 680, 1200));
    EXPECT_EQ(p->rectInParent(), engine::Rect(20, 40, 680, 1200));

    Node* btn = Node::CreateUI("btn", panel);
    auto* b = btn->rectTransform();
    b->SetAnchors({1, 1}, {1, 1});  // top-right corner of the panel
    b->SetPivot({1, 1});
    b->SetSizeDelta({100, 50});
    b->SetAnchoredPosition({-10, -10});
    // The panel's pivot is its centre, so its top-right corner is (340, 600). Less 10 each way
    // that is (330, 590), and less the size of 100 by 50 the lower-left corner is (230, 540).
    EXPECT_EQ(b->rectInParent(), engine::Rect(230, 540, 100, 50));
    // On screen (y-down): right edge 700-10=690, top edge 1280-40-10=1230 from bottom -> 50 from top.
    EXPECT_EQ(b->ScreenRect(), engine::Rect(590, 50, 100, 50));
    // The button covers x from 590 to 690 on screen, so 600 is inside and 580 is left of it.
    EXPECT_TRUE(b->ContainsScreenPoint({600, 60}));
    EXPECT_FALSE(b->ContainsScreenPoint({580, 60}));

    b->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(b->size().x, 300);
    // Moving by local position keeps the anchors and shifts the anchored position.
    b->SetLocalPosition(b->localPosition() + Vec3(5, 0));
    // The pivot is on the right edge, so the wider size left the anchored x at -10; the move by 5
    // makes it -5.
    EXPECT_EQ(b->anchoredPosition(), Vec2(-5, -10));
}

// A component with a reference into its own tree and one outside it.
class Linker : public Component {
public:
    // Needed for the component to be carried over by Instantiate; NotCopied lacks it and is left
    // out of the copy.
    HM_CLONEABLE(Linker)
    int value = 0;
    // OnCloned passes both through the map: a node within the copied tree becomes its counterpart
    // in the copy, and one outside it comes back as itself.
    Handle<Node> inside, outside;
    void OnCloned(const CloneMap& map) override {
        inside = map.Map(inside.get());
        outside = map.Map(outside.get());
    }
};

class NotCopied : public Component {};

TEST_F(Tree, InstantiateCopiesTreeAndComponents) {
    auto& j = journal;
    Node* other = Node::Create("other");
    Node* tpl = Node::CreateUI("Item");
    tpl->SetTag("Card");
    tpl->SetLayer(5);
    tpl->rectTransform()->SetSizeDelta({80, 40});
    Node* label = Node::Create("label", tpl);
    // Switched off before its recorder is added, so the template's label never wakes and the
    // journal holds only what the copy does.
    label->SetActive(false);
    auto* l = tpl->AddComponent<Linker>();
    l->value = 7;
    l->inside = label;
    l->outside = other;
    tpl->AddComponent<NotCopied>();
    label->AddComponent<hmtest::Recorder>(&j, "label");

    Node* list = Node::Create("list");
    Node* copy = Node::Instantiate(*tpl, list);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parent(), list);
    EXPECT_EQ(copy->tag(), "Card");
    EXPECT_EQ(copy->layer(), 5);
    ASSERT_NE(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), Vec2(80, 40));
    auto* cl = copy->GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    EXPECT_NE(cl, l);
    EXPECT_EQ(cl->value, 7);
    EXPECT_EQ(cl->inside.get(), copy->Find("label")) << "references into the tree point into the copy";
    EXPECT_EQ(cl->outside.get(), other);
    EXPECT_EQ(copy->GetComponent<NotCopied>(), nullptr);
    Node* clabel = copy->Find("label");
    ASSERT_NE(clabel, nullptr);
    EXPECT_FALSE(clabel->activeSelf());
    ASSERT_NE(clabel->GetComponent<hmtest::Recorder>(), nullptr);
    EXPECT_TRUE(j.empty()) << "inactive copies do not wake";
    clabel->SetActive(true);
    // One pair only: the copied recorder writes to the same journal under the same name, and the
    // template's label is still off.
    EXPECT_EQ(j, (std::vector<std::string>{"label:Awake", "label:OnEnable"}));
}

// A tree built detached is not among the scene's roots and its components stay asleep, though its
// nodes are active.
TEST_F(Tree, DetachedBuildWakesWhenPlaced) {
    auto& j = journal;
    Node* built = Node::CreateDetached("Window");
    Node::Create("child", built)->AddComponent<hmtest::Recorder>(&j, "c");
    EXPECT_FALSE(built->inScene());
    EXPECT_TRUE(engine::Scene::Roots().empty());
    EXPECT_TRUE(j.empty());
    // A null parent makes it a scene root, and the child's component wakes inside this call, with
    // no frame needed.
    built->SetParent(nullptr);
    EXPECT_EQ(engine::Scene::FindRoot("Window"), built);
    EXPECT_EQ(j, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

}  // namespace
