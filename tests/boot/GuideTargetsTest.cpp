// The tutorial's button markers of every window against what the features declare: the step table
// checks its focus steps against the declarations, so a marker without one (or a declaration
// without a marker) would slip past that check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BootFlowFixture.h"
#include "boot/GameFeatures.h"
#include "engine/core/Node.h"
#include "house/HouseworkMsgCtl.h"
#include "house/RoomLockMsgCtl.h"
#include "jobs/UpgradeItem.h"
#include "jobs/WorkNode.h"
#include "progress/TaskChapterBoxItem.h"
#include "progress/TaskMainChainItem.h"
#include "support/TableOverlay.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/GuideBtn.h"

namespace {

using GuideTargets = BootDriverTest;

void Collect(const engine::Node& root, std::set<int>& steps) {
    for (GuideBtn* b : root.GetComponentsInChildren<GuideBtn>(true)) steps.insert(b->GuideStep.begin(), b->GuideStep.end());
}

TEST_F(GuideTargets, EveryMarkerIsDeclaredAndEveryDeclarationHasAMarker) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    GameFeatures::RegisterAll();
    engine::Node* canvas = MainCanvas::Create();
    driver->Step();

    std::set<int> marked;
    engine::Node* asleep = engine::Node::CreateUI("Asleep", canvas);  // layouts built as the manager builds them
    asleep->SetActive(false);
    for (const auto& [type, build] : ViewLayouts::All()) {
        engine::Node* root = engine::Node::CreateUI(std::string(ViewTypeName(type)), asleep);
        build(*root);
        Collect(*root, marked);
        engine::Node::DestroyImmediate(root);
    }
    // The cards, rows and panels the windows make at run time.
    engine::Node* parts = engine::Node::CreateUI("Parts", asleep);
    WorkNode::Build(parts);
    UpgradeItem::Create(parts, 0);
    HouseworkMsgCtl::Build("HouseworkMsg", parts);
    RoomLockMsgCtl::Build("RoomLockMsg", parts);
    TaskChapterBoxItem::Create("Box", parts);
    TaskMainChainItem::PlaceOnHome(*parts);
    Collect(*parts, marked);

    for (int step : marked) EXPECT_NE(GuideBtn::DeclaredOwner(step), "") << step << " has a marker but no declaration";
    // The random-event row and the first option, made by their windows when filled.
    const std::set<int> rowMarked = {43200, 43300};
    for (const auto& [step, owner] : GuideBtn::Declared()) {
        if (rowMarked.count(step)) continue;
        EXPECT_TRUE(marked.count(step)) << step << " (" << owner << ") is declared but no window marks it";
    }
    EXPECT_GT(marked.size(), 50u);
}

}  // namespace
