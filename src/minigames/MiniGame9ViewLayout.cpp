// The tricks game's window layout: the stage rank row, the time bar with its warning rings, the
// demonstration with the drawn trick's picture, the countdown number, the character, the four
// listed tricks with their moves, the three move buttons, the pause button, the teaching texts and
// the first-play mask.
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
#include "minigames/MiniGame9View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/Theme.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame9View";

constexpr engine::Color kStage{0.28f, 0.32f, 0.45f, 1};
// A panel that starts full and is cut down later through its fill amount. It takes no taps, as it
// only shows time.
engine::Image* Filled(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                      engine::Color c, engine::Image::FillMethod m) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, c);
    img->SetRaycastTarget(false);
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(m);
    img->SetFillAmount(1);
    return img;
}

}  // namespace

// Fills the view's fields with the built nodes. List positions carry meaning: a trick's number
// picks its picture and text, and a move's number picks its button, so the loops must keep these
// orders.
void MiniGame9View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame9View>(root, kStage);
    v->rankManager = MiniGameRankManager::Build(&root, {0, 560});

    auto* track = UILayout::Panel("timeBar", &root, {0, 480}, {600, 28}, {0.15f, 0.15f, 0.2f, 1});
    track->SetRaycastTarget(false);
    UILayout::Label("timeBarCaption", track->node(), {0, 36}, {200, 36}, CfgManager::GetLanguage(MiniGameTexts::kTimeCaption), 24,
                    engine::TextAnchor::MiddleCenter, Theme::kTextLight);
    // Two units smaller than the track on each side, which leaves a thin border around the bar.
    v->timeImage = Filled("timeImage", track->node(), {0, 0}, {596, 24}, {0.45f, 0.85f, 0.5f, 1},
                          engine::Image::FillMethod::Horizontal);
    // One ring stands on each side of the demonstration, at x -250 and 250. RefleshTime fills them
    // like the bar, and Sync shows them only while the model has them on.
    for (int i = 0; i < 2; ++i)
        v->circleRingTime.push_back(Filled("circleRing" + std::to_string(i), &root, {i ? 250.f : -250.f, 300},
                                           {110, 110}, {0.95f, 0.4f, 0.35f, 0.9f},
                                           engine::Image::FillMethod::Radial360));

    v->tsSpine = GamePieces::Piece(kView, "tsSpine", &root, {0, 250}, {220, 220}, "demo")->node();
    // The pictures of all the tricks lie on one spot, and Sync leaves only the drawn one active.
    // Trick 4 gets one too, though the list below leaves it out.
    for (int t = 0; t < MiniGame9Data::kTricks; ++t)
        v->targetImage[t] =
            GamePieces::Piece(kView, std::string("target_") + MiniGame9Logic::kTrickNames[t], &root, {0, 420},
                              {140, 70}, std::string("trick_") + MiniGame9Logic::kTrickNames[t])
                ->node();
    // Shares its middle with the demonstration and is added after it.
    v->readyTimeText = UILayout::Label("readyTimeText", &root, {0, 250}, {200, 160}, "", 120,
                                       engine::TextAnchor::MiddleCenter, engine::Color::White());
    v->taoSpine = GamePieces::Piece(kView, "taoSpine", &root, {0, -10}, {200, 240}, "tao")->node();
    // Centred on the character and larger, so it shows 50 units past each side and 30 above and
    // below.
    v->sd = GamePieces::Piece(kView, "sd", &root, {0, -10}, {300, 300}, "result_glow")->node();

    engine::Node* info = UILayout::Panel("infoPanel", &root, {0, -260}, {660, 230}, {1, 1, 1, 0.85f})->node();
    for (int t = 0; t < MiniGame9Data::kShownTricks; ++t) {
        // Rows come at 80, 28, -24 and -76. At 48 high they keep a gap of 4, and the last ends at
        // -100, inside the panel's edge at -115.
        float y = 80.f - 52 * t;
        // Uses the same art as the trick's large picture. The view keeps no pointer to it, since
        // it never changes.
        GamePieces::Piece(kView, std::string("icon_") + MiniGame9Logic::kTrickNames[t], info, {-270, y},
                          {90, 44}, std::string("trick_") + MiniGame9Logic::kTrickNames[t]);
        // Reaches from -210 to 310, which clears the icon ending at -225 and stays inside the
        // panel's half width of 330.
        v->infoText[t] = UILayout::Label("infoText" + std::to_string(t), info, {50, y}, {520, 48}, "", 28,
                                         engine::TextAnchor::MiddleLeft);
    }

    const char* names[3] = {"btnJump", "btnPower", "btnSkill"};
    // The index is the BtType value, so names must follow the enum's order. The buttons stand at
    // -220, 0 and 220 with gaps of 30.
    for (int i = 0; i < 3; ++i) {
        engine::Button* b = UILayout::MakeButton(names[i], &root, {-220.f + 220 * i, -500}, {190, 130},
                                                 {1, 1, 1, 1}, MiniGame9Logic::kMoveNames[i]);
        b->GetComponent<engine::Image>()->LoadSprite(
            GamePieces::Address(kView, "button_" + std::to_string(i)));
        // The move's name under its picture, light on the stage, not over the picture.
        if (engine::Node* caption = b->node()->FindChild("Text")) {
            // The button's lower edge is at -65 and the caption's upper edge at -66, so the two do
            // not overlap.
            caption->rectTransform()->SetAnchoredPosition({0, -86});
            caption->rectTransform()->SetSizeDelta({190, 40});
            caption->GetComponent<engine::Text>()->SetColor(Theme::kTextLight);
        }
        auto type = static_cast<MiniGame9Data::BtType>(i);
        // The type is copied into the listener, because the loop's variables are gone when the
        // button is pressed.
        b->onClick.AddListener([v, type] { v->OnButton(type); });
        // Sync colours this image to show a right or a wrong move.
        v->buttons[i] = b->GetComponent<engine::Image>();
    }

    // Start begins the game only when this field is set.
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame9View, {310, 400});
}
