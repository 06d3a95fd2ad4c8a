// Every registered window's layout, built as the window manager builds it and given the theme's
// pass: no label is clipped by its box and none reads at less than 3:1 against what is behind it,
// nor does a cell the window makes while it is open.
#include <gtest/gtest.h>

#include <string>

#include "BootFlowFixture.h"
#include "boot/GameFeatures.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGameRankManager.h"
#include "progress/TaskMainChainItem.h"
#include "support/TableOverlay.h"
#include "ui/frame/MainCanvas.h"
#include "ui/frame/Theme.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/widgets/LabelFit.h"

namespace {

using ThemeLayout = BootDriverTest;

// The theme's pass as a window gets it on its first frame: colours, then each label fitted.
std::vector<Theme::Problem> Audited(engine::Node& root) {
    Theme::Finish(root);
    for (LabelFit* fit : root.GetComponentsInChildren<LabelFit>(true)) fit->Fit();
    return Theme::Audit(root);
}

TEST_F(ThemeLayout, NoWindowHasAClippedOrUnreadableLabel) {
    ASSERT_TRUE(hmtest::LoadShippedOver({}));
    GameFeatures::RegisterAll();
    engine::Node* canvas = MainCanvas::Create();
    driver->Step();
    engine::Node* asleep = engine::Node::CreateUI("Asleep", canvas);
    asleep->SetActive(false);
    asleep->rectTransform()->StretchToParent();
    size_t windows = 0;
    for (const auto& [type, build] : ViewLayouts::All()) {
        engine::Node* root = engine::Node::CreateUI(std::string(ViewTypeName(type)), asleep);
        build(*root);
        ++windows;
        for (const Theme::Problem& p : Audited(*root)) ADD_FAILURE() << ViewTypeName(type) << "/" << p.path << ": " << p.what;
        engine::Node::DestroyImmediate(root);
    }
    EXPECT_GT(windows, 40u);
    // The home page's task slots, made by the home page at run time, with a long task text.
    engine::Node* home = engine::Node::CreateUI("Home", asleep);
    home->rectTransform()->StretchToParent();
    TaskMainChainItem::PlaceOnHome(*home);
    for (engine::Text* t : home->GetComponentsInChildren<engine::Text>(true)) {
        if (t->node()->name() == "DesText") t->SetText("领取一次免费金币，累计获得500金币（0/500）");
        if (t->node()->name() == "NumText") t->SetText("100000");
    }
    for (const Theme::Problem& p : Audited(*home)) ADD_FAILURE() << "home/" << p.path << ": " << p.what;
    // A window's cells made while it is open: game 7's rank row makes a mark as each turn ends.
    engine::Node* game = engine::Node::CreateUI("MiniGame6View", canvas);
    game->rectTransform()->StretchToParent();
    ViewLayouts::All().at(ViewType::MiniGame6View)(*game);
    game->AddComponent<Theme::ThemeFinish>();  // as the window loader gives it
    driver->Step();
    auto* ranks = game->GetComponentInChildren<MiniGameRankManager>(true);
    ASSERT_NE(ranks, nullptr);
    ranks->AddNode(MiniGameRankManager::RankData::S);
    driver->Step();
    ASSERT_NE(game->Find("rankStrip/Grid/Rank0/S"), nullptr);
    for (engine::Text* t : game->GetComponentsInChildren<engine::Text>(true))
        EXPECT_NE(t->node()->GetComponent<LabelFit>(), nullptr) << t->node()->name() << " had no theme pass";
    for (const Theme::Problem& p : Theme::Audit(*game)) ADD_FAILURE() << "MiniGame6View/" << p.path << ": " << p.what;
}

TEST_F(ThemeLayout, AuditFindsWhiteOnCreamAndANumberTooWideForItsBox) {
    engine::Node* canvas = MainCanvas::Create();
    driver->Step();
    engine::Node* root = engine::Node::CreateUI("Probe", canvas);
    root->rectTransform()->StretchToParent();
    engine::Node* panel = engine::Node::CreateUI("Panel", root);
    panel->rectTransform()->SetSizeDelta({300, 200});
    panel->AddComponent<engine::Image>()->SetColor({0.98f, 0.95f, 0.88f, 1});
    engine::Node* label = engine::Node::CreateUI("Value", panel);
    label->rectTransform()->SetSizeDelta({40, 30});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("100/100");
    text->SetFontSize(26);
    text->SetColor(engine::Color::White());
    auto problems = Theme::Audit(*root);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].what.find("clipped"), std::string::npos) << problems[0].what;
    EXPECT_NE(problems[1].what.find("contrast"), std::string::npos) << problems[1].what;
    // The theme's pass mends both: a dark label, and a size that fits (or the box is too small
    // even at the smallest size, which the audit still names).
    label->rectTransform()->SetSizeDelta({80, 30});
    EXPECT_TRUE(Audited(*root).empty());
    EXPECT_LT(text->fontSize(), 26);
    EXPECT_GE(Theme::Contrast(text->color(), {0.98f, 0.95f, 0.88f, 1}), Theme::kMinContrast);
}

}  // namespace
