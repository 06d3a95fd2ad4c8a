// The cats game's window layout: the score and time texts, the grade badges, the pause button,
// the boxes in rows of three (each a button with its box and occupant sprites), the combo spot,
// the teaching texts and the first-play mask. Laid out from the checked tuning.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame5View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGamePopView.h"
#include "minigames/MiniGameScoreBar.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.3f, 0.24f, 0.2f, 1};
constexpr engine::Vec2 kBoxSize{190, 190};
// Measured from centre to centre, so boxes 190 wide stand 30 apart.
constexpr float kBoxGap = 220;
const char* const kBadgeNames[3] = {"b", "a", "s"};

engine::Image* Sprite(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                      const std::string& address) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, {1, 1, 1, 1});
    img->SetPreserveAspect(true);
    img->LoadSprite(address);
    return img;
}

}  // namespace

void MiniGame5View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame5View>(root, kStage);
    // Passing the check also keeps boxCount between 1 and 16, so the loop below makes at least one
    // box.
    const MiniGame5Data& d = MiniGame5Data::Checked(tuning);

    engine::Node* field = UILayout::Rect("Boxes", &root, {0, -60}, {720, 900});
    // Rounds up: 9 boxes give (9 + 2) / 3 = 3 rows, and 7 boxes give 3 as well.
    int rows = (d.boxCount + 2) / 3;
    for (int i = 0; i < d.boxCount; ++i) {
        int row = i / 3, col = i % 3;
        // A short last row is centred by its own count: with 7 boxes the seventh has inRow 1 and
        // lands at x = 0, while a full row stands at -220, 0 and 220.
        int inRow = std::min(3, d.boxCount - row * 3);
        // Rows run downwards around the field's centre: three rows lie at y = 220, 0 and -220.
        engine::Vec2 pos{(static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * kBoxGap,
                         ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * kBoxGap};
        engine::Button* box = UILayout::MakeButton("Box" + std::to_string(i), field, pos, kBoxSize, {1, 1, 1, 0.12f}, "");
        Sprite("box", box->node(), {0, -20}, {170, 130}, std::string(kSpriteFolder) + "box")->SetRaycastTarget(false);
        engine::Image* occ = Sprite("cat", box->node(), {0, 30}, {130, 130}, OccupantSprite(1));
        // The pictures let taps through to the button that carries them.
        occ->SetRaycastTarget(false);
        occ->node()->SetActive(false);
        int index = i;
        // The logic is created only when the game starts, hence the null check. The index is
        // passed straight to the logic, so buttons and logic boxes must keep the same order.
        box->onClick.AddListener([v, index] {
            if (v->logic()) v->logic()->TapBox(index);
        });
        // Takes no taps until Sync() finds the box in its catch time.
        box->SetInteractable(false);
        v->boxButtons.push_back(box);
        v->occupants.push_back(occ);
    }
    v->comboRoot = UILayout::Rect("comboRoot", &root, {0, 420}, {300, 80});

    engine::Node* bar = UILayout::Panel("ScoreBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->scoreText = MiniGameScoreBar::Captioned("scoreText", bar, {-220, 0}, 200, MiniGameTexts::kScoreCaption, "0", 40);
    v->timeText = MiniGameScoreBar::Captioned("timeText", bar, {0, 0}, 160, MiniGameTexts::kTimeCaption, "", 40);
    for (int g = 0; g < 3; ++g) {
        // The order b, a, s matches the levels 0, 1 and 2 by which ShowLevel() picks a badge. The
        // three stand at x = 150, 210 and 270.
        engine::Image* badge = Sprite(std::string("Level") + kBadgeNames[g], bar, {150.f + 60.f * g, 0}, {56, 56},
                                      std::string(MiniGamePopView::kBadgeFolder) + kBadgeNames[g]);
        badge->SetRaycastTarget(false);
        badge->node()->SetActive(false);
        v->scoreLevel[static_cast<size_t>(g)] = badge->node();
    }
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame5View);
}
