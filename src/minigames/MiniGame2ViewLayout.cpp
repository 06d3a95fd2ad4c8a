// The rings game's window layout (placeholder looks): the score bar (score, time and grade badges)
// with its fill, the pause button, the life marks, the stage with the performer and the audience, the
// spawn area with the rings' root, the judgement texts' root, the teaching texts and the first-play
// mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame2View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.25f, 0.2f, 0.35f, 1};

}  // namespace

void MiniGame2View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame2View>(root, kStage);

    // The spawn area and the number of life marks come from the tuning as it stands when the
    // window is built; a later change to it does not move or add nodes.
    const MiniGame2Data& d = tuning;
    // The area is only a faint backdrop, so it takes no raycasts and leaves taps to the rings.
    UILayout::Panel("spawnBeatArea", &root, d.spawnCenter - engine::Vec2{360, 640}, d.spawnSize,
                    {1, 1, 1, 0.05f})
        ->SetRaycastTarget(false);
    engine::Node* stage = UILayout::Rect("Stage", &root, {0, -470}, {720, 260});
    v->player = GamePieces::Performer("MiniGame2View", "player", stage, {-120, 0}, {140, 200}, "dancer");
    v->spectator = GamePieces::Performer("MiniGame2View", "spectator", stage, {160, -20}, {220, 140}, "spectator");
    v->beatRoot = UILayout::Stretch("beatRoot", &root);
    // Made after beatRoot, so the judgement texts are later siblings than the rings.
    v->jumpRoot = UILayout::Stretch("jumpRoot", &root);

    engine::Node* bar = UILayout::Panel("ScoreBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    auto* track = UILayout::Panel("scoreTrack", bar, {-120, 40}, {360, 20}, {0.2f, 0.2f, 0.2f, 1});
    track->SetRaycastTarget(false);
    // 2 pixels smaller than the track on each side, which leaves a dark border. The fill starts at
    // 0 and ShowScore drives it from there.
    v->scoreBarImage = UILayout::Panel("scoreBarImage", track->node(), {0, 0}, {356, 16}, {0.95f, 0.45f, 0.5f, 1});
    v->scoreBarImage->SetType(engine::Image::Type::Filled);
    v->scoreBarImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    v->scoreBarImage->SetFillAmount(0);
    v->scoreBarImage->SetRaycastTarget(false);
    v->scoreBar = MiniGameScoreBar::Build(bar, {-20, -20});
    engine::Node* lives = UILayout::Rect("lifeSpine", &root, {0, 480}, {720, 60});
    for (int i = 0; i < d.lifeTime; ++i) {
        // Centres the row on 0 with 90 pixels between marks: three marks stand at -90, 0 and 90,
        // four at -135, -45, 45 and 135.
        float x = (static_cast<float>(i) - static_cast<float>(d.lifeTime - 1) / 2) * 90;
        engine::Text* life = GamePieces::Performer("MiniGame2View", "life" + std::to_string(i + 1), lives, {x, 0}, {60, 50},
                                                   "heart", "appear");
        // Performer hands back the text, but the view needs the node above it: it looks for the
        // Image on that node and for the Text among its children.
        v->lifeSpine.push_back(life->node()->parent());
    }
    engine::Button* pause = UILayout::MakeButton("btnPause", &root, {310, 480}, {80, 80}, UILayout::kCancel, "||");
    auto* frame = root.AddComponent<MiniGameFrame>();
    pause->onClick.AddListener([frame] { frame->OnPause(); });

    frame->gameId = kGameId;
    frame->firstPlayId = kGameId;
    frame->window = ViewType::MiniGame2View;
    frame->quitCloseDelay = 0.2f;
    frame->bgm.clear();
    // Both teaching labels are made empty; StartGame fills them with the current language's texts.
    frame->firstTeaching = UILayout::Label("firstTeaching", &root, {0, 120}, {600, 200}, "", 30)->node();
    frame->passTeaching = UILayout::Label("passTeaching", &root, {0, 120}, {600, 120}, "", 34)->node();
    frame->mask = Mask::Build(&root);
    // The mask is built after the labels and would come later among the siblings, so the labels
    // are moved behind it in the order to end up last.
    frame->firstTeaching->SetAsLastSibling();
    frame->passTeaching->SetAsLastSibling();
    // Start begins the game only if this pointer is set.
    v->frame = frame;
}
