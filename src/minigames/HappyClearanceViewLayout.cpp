// The tap-to-clear board's window: the score and time bar at the top, the 7 x 9 grid of tile buttons
// (each with its clearing back "Bg", its hint back "TipsBg" and its picture "Icon"), the refresh
// button over the grid, the rules and close buttons, and the start and pause overlay.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/HappyClearanceView.h"
#include "minigames/NewMask.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr engine::Color kStage{0.55f, 0.78f, 0.86f, 1};
constexpr engine::Color kBoard{0.2f, 0.42f, 0.55f, 0.55f};
constexpr engine::Color kCellBack{1, 1, 1, 0.3f};
constexpr const char* kRules = "点击三个或以上相连的相同图案即可消除，时间结束前得分越多，纪念品商店的积分越多";

// The picture does not take raycasts, so a press reaches the button under it. With an empty
// address no sprite is loaded here; the tile pictures get theirs from DrawTile once a kind is
// known.
engine::Image* Sprite(const std::string& name, engine::Node* parent, engine::Vec2 size, const std::string& address) {
    engine::Image* img = UILayout::Panel(name, parent, {0, 0}, size, {1, 1, 1, 1});
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    if (!address.empty()) img->LoadSprite(address);
    return img;
}

}  // namespace

void HappyClearanceView::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<HappyClearanceView>(root, kStage);
    using L = HappyClearanceLogic;

    engine::Node* top = UILayout::Panel("TopBar", &root, {0, 540}, {680, 150}, UILayout::kPanel)->node();
    UILayout::Label("ScoreLabel", top, {-230, 30}, {160, 50}, "得分", 28);
    v->ScoreText = UILayout::Label("ScoreText", top, {-230, -25}, {200, 60}, "0", 40);
    // Left empty: shownSeconds_ starts at -1, so the first Draw writes the time.
    v->TimeText = UILayout::Label("TimeText", top, {120, 30}, {200, 50}, "", 32);
    v->PGBar = UILayout::Bar("PGBar", top, {120, -30}, {360, 28}, ProgressBarMode::FILLED);

    // 630 by 810; the panel adds 20 each way, a 10-unit border around the grid.
    const engine::Vec2 grid{kCell * L::kColumns, kCell * L::kRows};
    v->ItemNode = UILayout::Panel("ItemNode", &root, {0, -40}, {grid.x + 20, grid.y + 20}, kBoard)->node();
    // The nesting fixes the order of items: DrawTile looks a cell up at x * kRows + y, so x must
    // stay the outer loop. Cell (1, 0) is item 9.
    for (int x = 0; x < L::kColumns; ++x)
        for (int y = 0; y < L::kRows; ++y) {
            // The buttons are built at one shared position and moved to their cells by the first
            // Draw. At 86 in a 90-unit cell they leave 4 units between neighbours.
            engine::Button* b = UILayout::MakeButton("Item" + std::to_string(x) + "_" + std::to_string(y), v->ItemNode,
                                                     {0, 0}, {kCell - 4, kCell - 4}, kCellBack);
            ClearanceItem it;
            it.node = b->node();
            it.Bg = Sprite("Bg", it.node, {86, 86}, std::string(kTextureFolder) + "tile_bg");
            it.TipsBg = Sprite("TipsBg", it.node, {86, 86}, std::string(kTextureFolder) + "tile_tips");
            it.Icon = Sprite("Icon", it.node, {76, 76}, "");
            it.Bg->node()->SetActive(false);
            it.TipsBg->node()->SetActive(false);
            // x and y are captured by value, so each button keeps its own cell after the loop
            // moves on.
            b->onClick.AddListener([v, x, y] { v->OnItemClick(x, y); });
            v->items.push_back(it);
        }

    engine::Button* refresh =
        UILayout::MakeButton("RefreshNode", &root, {0, -40}, {300, 110}, UILayout::kConfirm, "刷新");
    refresh->onClick.AddListener([v] { v->OnRefreshBtnClick(); });
    v->RefreshNode = refresh->node();
    // Draw shows it while the logic is in the Refresh state.
    v->RefreshNode->SetActive(false);

    engine::Button* des = UILayout::MakeButton("DesBtn", &root, {-290, 420}, {90, 70}, UILayout::kVideo, "规则");
    des->onClick.AddListener([v] { v->OnDesBtnClick(); });
    engine::Button* close = UILayout::MakeButton("CloseBtn", &root, {290, 420}, {90, 70}, UILayout::kCancel, "X");
    close->onClick.AddListener([v] { v->OnClose(); });

    v->MaskCtl = NewMask::Build(&root);
    // The rules text hangs under the overlay's rectRoot, not directly under the window root.
    UILayout::Label("Rules", v->MaskCtl->rectRoot, {0, 60}, {460, 220}, kRules, 28);
}
