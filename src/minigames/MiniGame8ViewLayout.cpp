// The lantern game's window layout: the sky with its clouds, the ground character, the rising
// lantern with its gust effects and rope, the start tap over the whole screen, the two arrow
// buttons, the height text and the drift bar, the pause button, the teaching texts and the
// first-play mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame8View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame8View";

constexpr engine::Color kSky{0.35f, 0.45f, 0.75f, 1};
// Turns a point measured from the lower left corner of the 720 by 1280 stage into one measured
// from its middle, as the pieces here are placed: (360, 200) becomes (0, -440).
engine::Vec2 Anchored(engine::Vec2 p) {
    return {p.x - 360, p.y - 640};
}

}  // namespace

// Fills the view's fields with nodes hung under root. The positions in d are read once here, so a
// later change of the tuning does not move pieces that are already built.
void MiniGame8View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame8View>(root, kSky);
    const MiniGame8Data& d = tuning;

    // The clouds step down to the right, from (-260, 520) for cloud0 to (260, -400) for cloud4.
    for (int i = 0; i < 5; ++i)
        v->cloudArr.push_back(GamePieces::Piece(kView, "cloud" + std::to_string(i), &root,
                                                {-260.f + 130 * i, 520.f - 230 * i}, {200, 110}, "cloud")
                                  ->node());
    // The stage itself takes the taps that no piece above it takes (it keeps its colour when pressed).
    auto* tap = root.AddComponent<engine::Button>();
    // The listener keeps v as a plain pointer, so the view has to live as long as this button can
    // be pressed. The arrow listeners below do the same.
    tap->onClick.AddListener([v] { v->OnClick(); });

    GamePieces::Flat("ground", &root, {0, -560}, {720, 180}, {0.55f, 0.45f, 0.3f, 1});
    // The rope's parent has the stage's size and middle, so a segment's position is in the same
    // coordinates as the results of Anchored.
    v->lineRoot = UILayout::Rect("lineRoot", &root, {0, 0}, {720, 1280});
    for (int i = 0; i < kRopeSegments; ++i) {
        engine::Image* seg =
            UILayout::Panel("line" + std::to_string(i), v->lineRoot, {}, {10, 5}, {0.95f, 0.85f, 0.6f, 1});
        // The rope is only drawn; it takes no part in finding what a tap hits.
        seg->SetRaycastTarget(false);
        v->lineRTList.push_back(seg->node());
    }
    v->taoSpine = GamePieces::Piece(kView, "taoSpine", &root, Anchored(d.taoPos), {120, 140}, "tao")->node();
    v->amuSpine =
        GamePieces::Piece(kView, "amuSpine", &root, Anchored(d.amuStart), {110, 130}, "lantern")->node();
    // Both gusts are children of the lantern, so they travel with it. Index 0 is the wind to the
    // right and stands on the lantern's left side; index 1 mirrors it.
    v->windSpine[0] =
        GamePieces::Piece(kView, "windRight", v->amuSpine, {-110, 0}, {120, 80}, "wind_right")->node();
    v->windSpine[1] =
        GamePieces::Piece(kView, "windLeft", v->amuSpine, {110, 0}, {120, 80}, "wind_left")->node();

    engine::Button* left = UILayout::MakeButton("btnLeft", &root, {-420, -500}, {130, 130}, {1, 1, 1, 1});
    left->GetComponent<engine::Image>()->LoadSprite(GamePieces::Address(kView, "arrow_left"));
    left->onClick.AddListener([v] { v->OnArrow(true); });
    engine::Button* right = UILayout::MakeButton("btnRight", &root, {420, -500}, {130, 130}, {1, 1, 1, 1});
    right->GetComponent<engine::Image>()->LoadSprite(GamePieces::Address(kView, "arrow_right"));
    right->onClick.AddListener([v] { v->OnArrow(false); });
    // Index 0 is the left button here, while index 0 of windSpine is the wind to the right.
    v->dirBtArray[0] = left->node();
    v->dirBtArray[1] = right->node();

    engine::Node* top = UILayout::Panel("TopBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->hightText = MiniGameScoreBar::Captioned("hightText", top, {-220, 0}, 200, MiniGameTexts::kHeightCaption, "0M", 40);
    // The track is two half bars wide. With a half of 100 it spans -100 to 100, the left bar is
    // centred at -50 and the right bar at 50, so they meet in the middle.
    engine::Node* full =
        UILayout::Panel("fullRect", top, {80, 10}, {2 * v->halfMaxBarWidth, 24}, {0.2f, 0.25f, 0.35f, 1})
            ->node();
    v->leftBar = UILayout::Panel("leftBar", full, {-v->halfMaxBarWidth / 2, 0}, {v->halfMaxBarWidth, 24},
                                 {0.95f, 0.45f, 0.35f, 1});
    v->rightBar = UILayout::Panel("rightBar", full, {v->halfMaxBarWidth / 2, 0}, {v->halfMaxBarWidth, 24},
                                  {0.95f, 0.45f, 0.35f, 1});
    for (engine::Image* bar : {v->leftBar, v->rightBar}) {
        bar->SetType(engine::Image::Type::Filled);
        bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
        bar->SetFillAmount(0);
        bar->SetRaycastTarget(false);
    }
    v->leftBar->SetFillOrigin(1);  // fills from the middle to the left
    v->Head = GamePieces::Piece(kView, "Head", full, {0, 0}, {36, 44}, "head")->node();
    v->imageTips = UILayout::Label("imageTips", &root, {0, -120}, {560, 80}, "", 34)->node();

    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame8View);
}
