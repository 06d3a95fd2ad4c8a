// The lanes game's window layout (placeholder looks): the score bar with the score and time texts,
// the pause button, three lanes (each with its end mark and its character), the girl in the middle,
// the combo spot, the teaching texts and the first-play mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame4View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.2f, 0.28f, 0.3f, 1};
constexpr float kLaneX[3] = {-220, 0, 220};

}  // namespace

void MiniGame4View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame4View>(root, kStage);

    const MiniGame4Data& d = tuning;
    for (int l = 0; l < 3; ++l) {
        engine::Node* lane = UILayout::Rect("Lane" + std::to_string(l), &root, {kLaneX[l], 0}, {200, 1280});
        UILayout::Panel("track", lane, {0, (d.laneBeginY + d.laneEndY) / 2}, {160, d.laneBeginY - d.laneEndY},
                        {1, 1, 1, 0.06f})
            ->SetRaycastTarget(false);
        UILayout::Panel("end", lane, {0, d.laneEndY}, {180, 8}, {1, 1, 1, 0.6f})->SetRaycastTarget(false);
        v->laneSpine[l] = GamePieces::Performer("MiniGame4View", "spine", lane, {0, d.laneEndY - 110}, {130, 110},
                                                "lane_" + std::to_string(l + 1));
        v->lanes[l] = lane;
    }
    v->grilSpine = GamePieces::Performer("MiniGame4View", "grilSpine", &root, {0, -570}, {160, 110}, "catcher");
    v->comboRoot = UILayout::Rect("test", &root, {0, 300}, {300, 80});

    engine::Node* bar = UILayout::Panel("ScoreBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->scoreBar = MiniGameScoreBar::Build(bar, {-20, -20});
    // The window's own score ("当前得分:N") and time ("mm:ss") are what the bar shows: the bar keeps
    // its badges, its numbers stay hidden, so each is shown once.
    for (const char* n : {"scoreText", "scoreTextCaption", "timeText", "timeTextCaption"})
        if (engine::Node* dup = v->scoreBar->node()->FindChild(n)) dup->SetActive(false);
    v->scoreText = UILayout::Label("scoreText", bar, {-210, 0}, {260, 60}, "", 34);
    v->timeText = MiniGameScoreBar::Captioned("timeText", bar, {-10, 0}, 140, MiniGameTexts::kTimeCaption, "", 34);
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame4View);
}
