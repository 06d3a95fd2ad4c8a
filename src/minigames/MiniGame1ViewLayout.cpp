// The throw game's window layout (placeholder looks): the score and time bar with the grade
// badges, the pause button, the windows row the targets climb to, the spawn points, the thrower
// with its power bar, the roots of targets, thrown objects and effects, the teaching texts and the
// first-play mask. The whole window is the touch area.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame1View.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kSky{0.62f, 0.8f, 0.92f, 1};
constexpr engine::Color kWall{0.9f, 0.82f, 0.7f, 1};
constexpr engine::Color kBadge{0.98f, 0.8f, 0.3f, 1};

}  // namespace

void MiniGame1View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame1View>(root, kSky);  // the touch area

    const MiniGame1Data& d = tuning;
    UILayout::Panel("House", &root, {0, d.windowY - 640 + 60}, {720, 200}, kWall)->SetRaycastTarget(false);
    engine::Node* windows = UILayout::Rect("Windows", &root, {0, d.windowY - 640 + 40}, {720, 80});
    for (size_t i = 0; i < d.spawnX.size(); ++i)
        UILayout::Panel("window" + std::to_string(i + 1), windows, {d.spawnX[i] - 360, 0}, {120, 80},
                        {0.35f, 0.5f, 0.7f, 1})
            ->SetRaycastTarget(false);
    engine::Node* points = UILayout::Rect("spawnEnemyPointsRoot", &root, {0, d.spawnY - 640}, {720, 20});
    for (size_t i = 0; i < d.spawnX.size(); ++i)
        UILayout::Panel("point" + std::to_string(i + 1), points, {d.spawnX[i] - 360, 0}, {40, 10},
                        {0.3f, 0.3f, 0.3f, 0.5f})
            ->SetRaycastTarget(false);
    v->enemyRoot = UILayout::Stretch("enemyRoot", &root);
    v->bulletRoot = UILayout::Stretch("bulletRoot", &root);
    v->effectRoot = UILayout::Stretch("effectRoot", &root);

    v->boy = GamePieces::Piece("MiniGame1View", "Boy", &root, {0, d.boyY - 640 - 60}, {110, 150}, "player")->node();
    v->boyClip = UILayout::Label("clip", v->boy, {0, 0}, {110, 40}, "idle", 24);
    v->boyClip->node()->SetActive(false);  // the thrower's state, kept for the view; the picture shows him
    UILayout::Rect("BulletPoint", v->boy, {0, 60}, {10, 10});
    v->PowerBar = UILayout::Panel("PowerBar", v->boy, {0, 100}, {120, 24}, {0.2f, 0.2f, 0.2f, 1})->node();
    v->PowerBar->GetComponent<engine::Image>()->SetRaycastTarget(false);
    v->powerImage = UILayout::Panel("powerImage", v->PowerBar, {0, 0}, {116, 20}, {0.95f, 0.45f, 0.2f, 1});
    v->powerImage->SetType(engine::Image::Type::Filled);
    v->powerImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    v->powerImage->SetRaycastTarget(false);

    engine::Node* top = UILayout::Panel("TopBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    UILayout::Label("scoreTitle", top, {-250, 20}, {160, 40}, "分数", 26);
    v->scoreText = UILayout::Label("scoreText", top, {-250, -25}, {160, 50}, "0", 36);
    UILayout::Label("timeTitle", top, {0, 20}, {160, 40}, "时间", 26);
    v->timeText = UILayout::Label("timeText", top, {0, -25}, {160, 50}, "", 36);
    const char* badges[3] = {"LevelB", "LevelA", "LevelS"};
    const char* letters[3] = {"B", "A", "S"};
    for (int i = 0; i < 3; ++i) {
        auto* b = UILayout::Panel(badges[i], top, {140.f + 50.f * static_cast<float>(i), 0}, {44, 44}, kBadge);
        b->SetRaycastTarget(false);
        UILayout::Label("Text", b->node(), {0, 0}, {44, 44}, letters[i], 28);
        v->scoreLevel[i] = b->node();
        b->node()->SetActive(false);
    }
    engine::Button* pause = UILayout::MakeButton("btnPause", top, {310, 0}, {80, 80}, UILayout::kCancel, "||");
    auto* frame = root.AddComponent<MiniGameFrame>();
    pause->onClick.AddListener([frame] { frame->OnPause(); });

    frame->gameId = kGameId;
    frame->firstPlayId = kGameId;
    frame->window = ViewType::MiniGame1View;
    frame->quitCloseDelay = 0.2f;
    frame->firstTeaching = UILayout::Label("firstTeaching", &root, {0, 120}, {600, 200}, "", 30)
                               ->node();
    frame->passTeaching = UILayout::Label("passTeaching", &root, {0, 120}, {600, 120}, "", 34)
                              ->node();
    frame->mask = Mask::Build(&root);
    // The mask sits under the teaching text so both show during the first play's countdown.
    frame->firstTeaching->SetAsLastSibling();
    frame->passTeaching->SetAsLastSibling();
    v->frame = frame;
}
