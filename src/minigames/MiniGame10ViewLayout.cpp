// The fish game's window layout: the pond and the pot, the play area with the fish and the hand,
// the floating points' spot, the score bar with the time, the pause button, the teaching texts and
// the first-play mask. The stage takes the press, drag and release.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame10View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "minigames/PointerRelay.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame10View";

constexpr engine::Color kGrass{0.55f, 0.75f, 0.45f, 1};
engine::Vec2 Anchored(engine::Vec2 p) {
    return {p.x - 360, p.y - 640};
}

}  // namespace

void MiniGame10View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame10View>(root, kGrass);
    auto* relay = root.AddComponent<PointerRelay>();
    relay->onDown = [v](engine::Vec2 p) {
        if (v->logic()) v->logic()->PointerDown(p);
    };
    relay->onMove = [v](engine::Vec2 p) {
        if (v->logic()) v->logic()->PointerMove(p);
    };
    relay->onUp = [v](engine::Vec2) {
        if (v->logic()) v->logic()->PointerUp();
    };

    const MiniGame10Data& d = tuning;
    GamePieces::Flat("area", &root, Anchored(d.areaPos), {d.areaSize.x + 40, d.areaSize.y + 40},
                     {0.4f, 0.65f, 0.9f, 1});
    GamePieces::Piece(kView, "pot", &root, Anchored(d.potPos), d.potSize, "pot");
    v->stage = UILayout::Stretch("stage", &root);
    v->hand = GamePieces::Piece(kView, "hand", v->stage,
                                Anchored({d.areaPos.x, d.areaPos.y + d.areaSize.y / 2 + 80}),
                                {2 * d.handRadius, 2 * d.handRadius + 40}, "hand")
                  ->node();
    v->dnRt = UILayout::Rect("dnRt", &root, {0, 200}, {300, 100});

    engine::Node* bar = UILayout::Panel("ScoreBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->scoreBar = MiniGameScoreBar::Build(bar, {-20, -20});
    v->timeText = v->scoreBar->timeText;
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame10View);
}
