// The small widgets: texture scrolling, collider outlines, text spacing on a text and drag handing.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "ui/widgets/BoxColliderGizmo.h"
#include "ui/widgets/RawImage.h"
#include "ui/widgets/TextSpacing.h"
#include "ui/widgets/UIImageUVMoveHelp.h"

namespace {

using engine::Node;

class SmallWidgets : public hmtest::EngineTest {};

// The first three frames run before SpeedX is set here, and x must stay at 0.5. The next four add
// 0.25 each, so x ends at 0.5 + 4 * 0.25 = 1.5. The width changed in between has to survive, which
// means the helper may not write back a rectangle it kept from its start.
TEST_F(SmallWidgets, UvHelperMovesTheTextureRectPerFrameOnlyWithASpeed) {
    Node* n = Node::CreateUI("scroll");
    auto* img = n->AddComponent<RawImage>();
    img->uvRect = {0.5f, 0, 0.5f, 1};
    auto* help = n->AddComponent<UIImageUVMoveHelp>();
    Frames(3);
    EXPECT_EQ(img->uvRect.x, 0.5f);
    help->SpeedX = 0.25f;
    img->uvRect.width = 0.75f;
    Frames(4);
    EXPECT_FLOAT_EQ(img->uvRect.x, 1.5f);  // per frame, no wrap
    EXPECT_FLOAT_EQ(img->uvRect.width, 0.75f);
    EXPECT_FLOAT_EQ(img->uvRect.y, 0);
}

TEST_F(SmallWidgets, GizmoOutlinesEveryBoxColliderOfItsNode) {
    Node* n = Node::Create("box");
    auto* gizmo = n->AddComponent<BoxColliderGizmo>();
    EXPECT_TRUE(gizmo->Edges().empty());
    EXPECT_EQ(gizmo->color().g, 1);
    n->transform()->SetLocalPosition({10, 0, 0});
    auto* box = n->AddComponent<engine::BoxCollider2D>();
    box->SetSize({4, 2});
    // The box is 4 by 2 around the node's position (10, 0), so it spans x 8 to 12 and y -1 to 1.
    // The first edge starts at the lowest corner and the second ends at the opposite one.
    auto edges = gizmo->Edges();
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_FLOAT_EQ(edges[0].first.x, 8);
    EXPECT_FLOAT_EQ(edges[0].first.y, -1);
    EXPECT_FLOAT_EQ(edges[1].second.x, 12);
    EXPECT_FLOAT_EQ(edges[1].second.y, 1);
}

TEST_F(SmallWidgets, TextSpacingNeedsItsTextAndSetsItsSpacing) {
    engine::LogCapture log;
    Node* bare = Node::CreateUI("bare");
    auto* lone = bare->AddComponent<TextSpacing>();
    std::vector<engine::Vec3> quads(4);
    lone->ModifyMesh(quads);
    EXPECT_TRUE(log.Contains("Missing Text component"));

    Node* n = Node::CreateUI("label");
    auto* text = n->AddComponent<engine::Text>();
    auto* spacing = n->AddComponent<TextSpacing>();
    spacing->Spacing = 3;
    // The spacing reaches the text after a frame, while disabling the component must put it back
    // to 0 with no frame in between.
    Frames(1);
    EXPECT_EQ(text->characterSpacing(), 3);
    spacing->SetEnabled(false);
    EXPECT_EQ(text->characterSpacing(), 0);
}

}  // namespace
