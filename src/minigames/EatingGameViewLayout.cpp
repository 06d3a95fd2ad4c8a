// The eating battle's window layout: the dining hall, the title bar with the round clock and both
// HP bars, the two characters, the round title, the recommended foods, the five food buttons, the
// throws' and numbers' layers, the combo icon, the teaching and close buttons and the teaching
// overlay.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/EatingGameView.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/NewMask.h"
#include "ui/frame/UILayout.h"
#include "ui/widgets/ProgressBar.h"

namespace {

// The alpha of 1 matters: GameWindowRoot::Add sets coversScreen only when the stage colour's alpha
// is at least 1.
constexpr engine::Color kHall{0.96f, 0.86f, 0.66f, 1};
constexpr engine::Color kHpColor{0.86f, 0.3f, 0.3f, 1};
constexpr const char* kTeaching = "每回合从五种食物中最多选三种，凑齐组合可合成技能；双方互相投掷，先吃撑对方者获胜。";

// Tints the picture white so the sprite keeps its own colours, and turns its raycast off. The
// second part is what lets a touch on a food icon reach the button beneath it.
engine::Image* Piece(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                     const std::string& sprite) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, {1, 1, 1, 1});
    img->SetRaycastTarget(false);
    img->LoadSprite(std::string(EatingGameView::kTextureFolder) + sprite);
    return img;
}

// Builds one side's bar and number and stores them in the matching fields of the view, so it has
// to run once for each side. Both texts start empty and show nothing until the view sets them.
void HpSide(EatingGameView* v, engine::Node* bar, bool left) {
    float x = left ? -170.f : 170.f;
    ProgressBar* slider = UILayout::Bar(left ? "leftSlider" : "rightSlider", bar, {x, -20}, {280, 30},
                                        ProgressBarMode::FILLED, kHpColor);
    engine::Text* hp = UILayout::Label(left ? "leftHpText" : "rightHpText", bar, {x, 20}, {280, 40}, "", 30);
    (left ? v->leftSlider : v->rightSlider) = slider;
    (left ? v->leftHpText : v->rightHpText) = hp;
}

void FoodButtons(EatingGameView* v, engine::Node& root) {
    for (int i = 0; i < EatingGameData::kOfferSize; ++i) {
        // The centres run -260, -130, 0, 130, 260 for five buttons. The row is centred for that
        // count only, so another kOfferSize needs a new start or step.
        engine::Vec2 pos{-260.f + 130.f * static_cast<float>(i), -440};
        engine::Button* b = UILayout::MakeButton("item" + std::to_string(i), &root, pos, {120, 120}, UILayout::kPanel);
        EatingGameView::FoodButton f;
        f.node = b->node();
        // Keeps the resting place beside the node, so the button can be moved and still find its
        // way back.
        f.initPosition = pos;
        // Siblings made later draw on top, so both backgrounds come before the icon. Neither
        // background is hidden here.
        f.NoPickBG = Piece("NoPickBG", f.node, {0, 0}, {120, 120}, "item_bg.png")->node();
        f.pickBG = Piece("pickBG", f.node, {0, 0}, {120, 120}, "item_bg_pick.png")->node();
        f.icon = Piece("icon", f.node, {0, 0}, {96, 96}, "food_1.png");
        // The index is captured by value because the loop variable is gone by the time of a click.
        // It matches the button's place in itemBTs, since each pass adds exactly one entry.
        b->onClick.AddListener([v, i] { v->OnItemClick(i); });
        v->itemBTs.push_back(f);
    }
}

}  // namespace

// Builds the window from back to front, as the order of creation is also the drawing order. The
// view component comes first because the later steps fill its fields and their click handlers hold
// its pointer.
void EatingGameView::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<EatingGameView>(root, kHall);
    Piece("bg", &root, {0, 0}, {720, 1280}, "bg.png");
    v->leftSpine = Piece("leftSpine", &root, {-220, -80}, {240, 300}, "role_1.png");
    v->rightSpine = Piece("rightSpine", &root, {220, -80}, {240, 300}, "role_2.png");

    engine::Node* top = UILayout::Panel("topTile", &root, {0, 560}, {720, 160}, {1, 1, 1, 0.75f})->node();
    v->topTile = top;
    v->timeText = UILayout::Label("timeText", top, {0, 0}, {160, 60}, "", 36);
    HpSide(v, top, true);
    HpSide(v, top, false);

    v->roundText = UILayout::Label("roundText", &root, {0, 200}, {400, 100}, "", 60, engine::TextAnchor::MiddleCenter,
                                   {0.7f, 0.25f, 0.1f, 1});
    engine::Node* recommend = UILayout::Rect("recommend", &root, {0, 360}, {600, 120});
    UILayout::Label("title", recommend, {0, 40}, {400, 40}, "推荐食物", 26);
    v->recommendGroup = UILayout::Rect("recommendGroup", recommend, {0, -15}, {560, 80});
    v->recommendImagePrefab = Piece("recommendImagePrefab", v->recommendGroup, {0, 0}, {70, 70}, "food_1.png");

    FoodButtons(v, root);
    // Both layers come after the food buttons, so throws and damage numbers are drawn over them,
    // with the numbers above the throws.
    v->throwRoot = UILayout::Stretch("throwRoot", &root);
    v->numberRoot = UILayout::Stretch("numberRoot", &root);
    v->mixImage = Piece("mixImage", &root, {0, 60}, {140, 140}, "skill_101.png");
    // Starts hidden, so no combo icon shows before a combo is made.
    v->mixImage->node()->SetActive(false);

    engine::Button* teach = UILayout::MakeButton("btnTeach", &root, {-300, 440}, {80, 80}, UILayout::kVideo, "?");
    teach->onClick.AddListener([v] { v->OnTeach(); });
    engine::Button* close = UILayout::MakeButton("btnClose", &root, {300, 440}, {80, 80}, UILayout::kCancel, "X");
    close->onClick.AddListener([v] { v->OnClose(); });
    // The mask is built last so that it lies over the whole window, the close button included. Its
    // text is a child of rectRoot and so shows and hides with it.
    v->gameTeachMask = NewMask::Build(&root);
    UILayout::Label("teaching", v->gameTeachMask->rectRoot, {0, 60}, {460, 220}, kTeaching, 28);
}
