// The birds game's window layout: the sky with two cloud layers and two grass layers, the play area
// with the character and its hit effect, the stage taking the taps, the score bar, the pause
// button, the start and play hints, the teaching texts and the first-play mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame7View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame7View";

constexpr engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
}  // namespace

void MiniGame7View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame7View>(root, kSky);

    for (int i = 0; i < 3; ++i) {
        v->cloundBack.push_back(GamePieces::Piece(kView, "cloudBack" + std::to_string(i), &root,
                                                  {-260.f + 330 * i, 420.f - 90 * i}, {200, 110},
                                                  "cloud_back")
                                    ->node());
    }
    for (int i = 0; i < 2; ++i)
        v->grassBack.push_back(GamePieces::Flat("grassBack" + std::to_string(i), &root, {1439.f * i, -560},
                                                {1440, 200}, {0.45f, 0.7f, 0.35f, 1}));
    for (int i = 0; i < 2; ++i)
        v->grassFront.push_back(GamePieces::Flat("grassFront" + std::to_string(i), &root, {1439.f * i, -600},
                                                 {1440, 140}, {0.33f, 0.58f, 0.28f, 1}));

    // The stage itself takes the taps that no piece above it takes (it keeps its colour when pressed).
    auto* tap = root.AddComponent<engine::Button>();
    tap->onClick.AddListener([v] { v->OnClick(); });

    v->stage = UILayout::Rect("stage", &root, {0, 0}, {720, 1280});
    const MiniGame7Data& d = tuning;
    float size = d.playerRadius * 2;
    v->player = GamePieces::Piece(kView, "Player", v->stage, {d.startPos.x - 360, d.startPos.y - 640},
                                  {size, size}, "player")
                    ->node();
    v->spineHit = GamePieces::Piece(kView, "spineHit", v->stage, {}, {size, size}, "hit")->node();
    for (int i = 0; i < 3; ++i)
        v->cloundFront.push_back(GamePieces::Piece(kView, "cloudFront" + std::to_string(i), &root,
                                                   {-200.f + 300 * i, 250.f - 200 * i}, {240, 130},
                                                   "cloud_front")
                                     ->node());

    engine::Node* bar = UILayout::Panel("ScoreBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->scoreBar = MiniGameScoreBar::Build(bar, {-20, -20});
    v->imageTips = UILayout::Label("imageTips", &root, {0, -120}, {560, 80}, "", 34)->node();
    v->playImageTips = UILayout::Label("playImageTips", &root, {0, -470}, {560, 60}, "", 26)->node();
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame7View);
}
