// Game 1's window layout (placeholder looks): the door, the stage number, the hint, three panels of
// two choices (which side is right differs per panel), the stage badges, the pause button, the
// teaching nodes and the first-play mask, and the frame's settings.
#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/Mask.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameTexts.h"
#include "minigames/MiniGameView.h"
#include "ui/frame/Theme.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kBackdrop{0.55f, 0.72f, 0.82f, 1};
// Per panel: whether "Left" is the right choice.
constexpr bool kLeftIsRight[] = {true, false, true};

// Builds panel i (0 to 2), the shared index into kDoorsPanels and kLeftIsRight, and appends it
// hidden to levelBottomRect. Init later shows the one panel of the current stage.
void BuildPanel(MiniGameView* v, engine::Node* parent, int i) {
    engine::Node* panel = UILayout::Rect("Level" + std::to_string(i), parent, {0, -330}, {680, 300});
    // Counted from 1 to fit the door clip names, so panel 0 plays "t1pass" or "t1fail".
    panel->AddComponent<LevelIndex>()->index = i + 1;
    const auto& ids = MiniGameTexts::kDoorsPanels[static_cast<size_t>(i)];
    UILayout::Label("Question", panel, {0, 100}, {640, 60}, CfgManager::GetLanguage(ids[0]), 34);
    bool leftRight = kLeftIsRight[i];
    for (bool isLeft : {true, false}) {
        // A side is right when it matches the table. For panel 1 the table says false, so "Left"
        // gives true == false, a wrong choice, and "Right" gives false == false, the right one.
        bool right = isLeft == leftRight;
        // Init and OnSelece find the choices by the names "Left" and "Right"; under other names
        // they would neither pop in nor hide.
        engine::Button* b = UILayout::MakeButton(isLeft ? "Left" : "Right", panel, {isLeft ? -160.0f : 160.0f, -40},
                                                 {280, 140}, UILayout::kPanel,
                                                 CfgManager::GetLanguage(right ? ids[1] : ids[2]));
        // `right` is captured by value because it is a local of this loop pass and the click comes
        // long after.
        b->onClick.AddListener([v, right] { v->OnSelece(right); });
        // Dark captions on the cream choice cards.
        if (auto* caption = b->node()->FindChild("Text")) caption->GetComponent<engine::Text>()->SetColor(UILayout::kTextDark);
    }
    panel->SetActive(false);
    v->levelBottomRect.push_back(panel);
}

}  // namespace

void MiniGameView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<MiniGameView>();
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    v->viewLayer = ViewLayer::Window;
    v->isMask = false;
    v->touchMaskClose = false;
    v->IsWindowOpenAni = false;
    v->coversScreen = true;  // the opaque backdrop
    UILayout::Panel("Bg", &root, {0, 0}, {720, 1280}, kBackdrop);
    // Set directly, so StartGame does not fall back to MiniGameData::instance.
    v->data = root.AddComponent<MiniGameData>();

    engine::Image* frameImg = GamePieces::Piece("MiniGameView", "DoorFrame", &root, {0, 200}, {360, 520}, "door_frame");
    v->doorSpine = GamePieces::Piece("MiniGameView", "doorSpine", frameImg->node(), {0, 0}, {340, 500}, "door");
    // The game shows the door's progress through SetFillAmount, which works on a Filled image.
    v->doorSpine->SetType(engine::Image::Type::Filled);
    v->doorSpine->SetFillMethod(engine::Image::FillMethod::Horizontal);  // the door swings aside
    v->levelSpine = UILayout::Label("levelSpine", &root, {0, 200}, {300, 200}, "", 120);
    v->infoImg = UILayout::Label("infoImg", &root, {0, -110}, {640, 60},
                                 CfgManager::GetLanguage(MiniGameTexts::kDoorsHint), 32)->node();
    engine::Node* levels = UILayout::Rect("LevelRoot", &root, {0, 0}, {720, 1280});
    // Three panels match maxLevel and the rows of both tables. A fourth pass would read past the
    // end of the tables, and fewer panels would leave a stage without choices.
    for (int i = 0; i < 3; ++i) BuildPanel(v, levels, i);
    // Badges follow the stage order from left to right, at x -120, 0 and 120. Badge indexes them
    // by curLevel - 1, so the shuffle of the panels does not affect them.
    for (int i = 0; i < 3; ++i)
        v->scoreLeveSpine.push_back(
            UILayout::Label("ScoreLevel" + std::to_string(i), &root, {-120.0f + i * 120, 540}, {100, 80}, "", 40));
    engine::Button* pause = UILayout::MakeButton("btnPause", &root, {300, 580}, {100, 80}, UILayout::kTitleBar, "暂停");
    pause->onClick.AddListener([v] { v->OnPause(); });
    v->btnPause = pause->node();

    auto* frame = root.AddComponent<MiniGameFrame>();
    frame->gameId = kGameId;
    frame->firstPlayId = kGameId;
    frame->window = ViewType::MiniGameView;
    frame->passTeaching =
        UILayout::Label("passTeaching", &root, {0, 0}, {600, 120}, CfgManager::GetLanguage(MiniGameTexts::kReady), 60)
            ->node();
    frame->passTeaching->SetActive(false);
    // The mask must exist before the teaching label, which is placed under the mask's child named
    // "mask".
    frame->mask = Mask::Build(&root);
    // Light on the dark mask.
    frame->firstTeaching = UILayout::Label("firstTeaching", frame->mask->node()->FindChild("mask"), {0, 100},
                                           {600, 400}, CfgManager::GetLanguage(MiniGameTexts::kDoorsTeaching), 36,
                                           engine::TextAnchor::MiddleCenter, Theme::kTextLight)
                               ->node();
    // StartGame returns early without a frame, so no stage would begin if this were left unset.
    v->frame = frame;
}
