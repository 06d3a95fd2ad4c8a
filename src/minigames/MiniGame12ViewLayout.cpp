// The fruits game's window layout: the background, the plate, the fruits' root, the aiming line,
// the boss, the price line and the time bar, the grade effects, the retry and pause buttons, the
// teaching texts and the first-play mask. The stage takes the press and drag.
#include <string>

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame12View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameTexts.h"
#include "minigames/PointerRelay.h"
#include "ui/frame/Theme.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame12View";

constexpr engine::Color kStage{0.98f, 0.9f, 0.75f, 1};
}  // namespace

void MiniGame12View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame12View>(root, kStage);
    auto* relay = root.AddComponent<PointerRelay>();
    relay->onDown = [v](engine::Vec2 p) {
        if (v->logic()) v->logic()->PointerDown(p);
    };
    relay->onMove = [v](engine::Vec2 p) {
        if (v->logic()) v->logic()->PointerMove(p);
    };
    relay->onUp = [v](engine::Vec2 p) {
        if (v->logic()) v->logic()->PointerUp(p);
    };

    const FruitsData& d = tuning;
    v->bossSpine = GamePieces::Piece(kView, "bossSpine", &root, {-230, -470}, {200, 240}, "boss")->node();
    GamePieces::Flat("plate", &root, {d.platePosition.x - 360, d.platePosition.y - 640},
                     {d.plateSize.x + 20, d.plateSize.y}, {0.85f, 0.72f, 0.55f, 1});
    v->line = UILayout::Panel("Line", &root, {0, 0}, {6, 100}, {1, 1, 1, 0.8f})->node();
    v->line->GetComponent<engine::Image>()->SetRaycastTarget(false);
    v->fruitsRoot = UILayout::Stretch("FruitsRoot", &root);

    // A dark bar: the price line's red and green read on it (the labels turn light).
    engine::Node* top = UILayout::Panel("TopBar", &root, {0, 580}, {720, 120}, {0.24f, 0.18f, 0.17f, 0.9f})->node();
    v->curFruitsPrice = UILayout::Label("curFruitsPrice", top, {-60, 25}, {480, 50}, "", 32,
                                        engine::TextAnchor::MiddleCenter, Theme::kTextLight);
    UILayout::Label("sliderCaption", top, {-290, -25}, {80, 36}, CfgManager::GetLanguage(MiniGameTexts::kTimeCaption), 24,
                    engine::TextAnchor::MiddleCenter, Theme::kTextLight);
    auto* track = UILayout::Panel("sliderBg", top, {-30, -25}, {420, 20}, {0.9f, 0.84f, 0.76f, 1});
    track->SetRaycastTarget(false);
    v->slider = UILayout::Panel("slider", track->node(), {0, 0}, {416, 16}, {0.95f, 0.6f, 0.3f, 1});
    v->slider->SetRaycastTarget(false);
    v->slider->SetType(engine::Image::Type::Filled);
    v->slider->SetFillMethod(engine::Image::FillMethod::Horizontal);
    v->slider->SetFillAmount(1);
    const char* letters[] = {"B", "A", "S"};
    for (int i = 0; i < 3; ++i)
        v->scoreLevel[i] = GamePieces::Piece(kView, std::string("level") + letters[i], top, {250, 0},
                                             {80, 80}, std::string("badge_") + letters[i])
                               ->node();

    engine::Button* retry =
        UILayout::MakeButton("btnReTry", &root, {310, 380}, {80, 80}, UILayout::kIcon, "↻");
    retry->onClick.AddListener([v] { v->ReTry(); });
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame12View);
}
