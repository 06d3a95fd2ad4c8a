// The power game's window layout: a background per turn, the character's portrait and pose, the
// dial with its swinging arrow, the floating numbers' spot, the target and power texts, the
// press-time bar, the power and pause buttons, the turn-rank strip, the teaching texts and the
// first-play mask. Laid out from the checked tuning.
#include <memory>
#include <string>

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame6View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"
#include "minigames/MiniGameScoreBar.h"
#include "minigames/MiniGameTexts.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.22f, 0.26f, 0.34f, 1};

// Makes a picture that takes no input: white keeps the art's own colours, the aspect is kept
// inside the given box, and raycasts are off so a tap goes through to what lies behind. The piece
// is appended to the texture folder as it is, with no extension added.
engine::Image* Sprite(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                      const std::string& piece) {
    engine::Image* img = UILayout::Panel(name, parent, pos, size, {1, 1, 1, 1});
    img->SetPreserveAspect(true);
    img->SetRaycastTarget(false);
    img->LoadSprite(MiniGame6View::kSpriteFolder + piece);
    return img;
}

void RankStrip(MiniGame6View* v, engine::Node& root) {
    engine::Node* ranks = UILayout::Rect("rankStrip", &root, {0, 470}, {720, 80});
    auto* rm = ranks->AddComponent<MiniGameRankManager>();
    engine::Node* grid = UILayout::Rect("Grid", ranks, {60, 0}, {420, 70});
    rm->rankNodeRoot = grid->AddComponent<engine::GridLayoutGroup>();
    // Six marks fit the 420 wide grid: 6 * 60 + 5 * 10 = 410. A seventh would need 480.
    rm->rankNodeRoot->cellSize = {60, 60};
    rm->rankNodeRoot->spacing = {10, 0};
    rm->contentTF = grid;
    rm->HeadRank = MiniGameRankManager::MakeMark("HeadRank", ranks);
    rm->HeadRank->rectTransform()->SetAnchoredPosition({-240, 0});
    // The counter is shared with the factory below, which outlives this function; capturing a
    // local int by reference would dangle. Marks are named Rank0, Rank1 and so on across calls.
    auto made = std::make_shared<int>(0);
    rm->rankNodePool = [grid, made] { return MiniGameRankManager::MakeMark("Rank" + std::to_string((*made)++), grid); };
    v->rankManager = rm;
}

}  // namespace

void MiniGame6View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame6View>(root, kStage);
    // The turn count comes from the checked values, so the loop below does not run on a raw
    // tuning.
    const MiniGame6Data& d = MiniGame6Data::Checked(tuning);

    // Backgrounds are added in turn order because ShowTurn compares the list index with the turn
    // number.
    for (int t = 0; t < d.maxTurn; ++t) {
        engine::Image* bg = Sprite("bg" + std::to_string(t), &root, {0, 0}, {720, 1280}, "bg_" + std::to_string(t));
        // Undoes the aspect setting made in Sprite, so the background fills the whole stage.
        bg->SetPreserveAspect(false);
        bg->node()->SetActive(t == 0);
        v->bgList.push_back(bg->node());
    }
    v->portrait = UILayout::Panel("portrait", &root, {-170, 210}, {220, 220}, {1, 1, 1, 1});
    v->portrait->SetPreserveAspect(true);
    v->portrait->SetRaycastTarget(false);
    // Shows the first character's ready pose until Sync loads the model's clip; shownClip_ starts
    // empty, so the first clip that is not empty counts as a change.
    v->pose = Sprite("pose", &root, {130, 210}, {200, 200}, "ready_luo");

    engine::Node* dial = Sprite("dial", &root, {0, -170}, {440, 240}, "dial")->node();
    // The arrow turns about its foot at the dial's centre.
    v->arrow = UILayout::Rect("arrowPivot", dial, {0, -100}, {10, 10});
    // The image is 190 high and centred 95 above the pivot, so its foot lies on the pivot (95 -
    // 190 / 2 = 0). Changing the height means changing the offset too.
    Sprite("arrow", v->arrow, {0, 95}, {40, 190}, "arrow");
    v->numberTF = UILayout::Rect("numberTF", &root, {0, 40}, {300, 80});

    engine::Node* bar = UILayout::Panel("PowerBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    v->targetPowerText = MiniGameScoreBar::Captioned("targetPowerText", bar, {-200, 0}, 200,
                                                     MiniGameTexts::kTargetPowerCaption, "", 40);
    v->myPowerText =
        MiniGameScoreBar::Captioned("myPowerText", bar, {60, 0}, 200, MiniGameTexts::kPowerCaption, "0", 40);
    // The press-time bar on a light strip with its caption.
    engine::Node* strip = UILayout::Panel("timeStrip", &root, {-40, -360}, {kTimeBarWidth + 140, kTimeBarHeight + 24},
                                          {1, 1, 1, 0.7f})->node();
    UILayout::Label("timeBarCaption", strip, {-kTimeBarWidth / 2 - 20, 0}, {90, 40},
                    CfgManager::GetLanguage(MiniGameTexts::kTimeCaption), 24);
    engine::Node* track = UILayout::Panel("timeBar", &root, {0, -360}, {kTimeBarWidth, kTimeBarHeight}, {0, 0, 0, 0.4f})->node();
    v->timeImage = UILayout::Panel("timeImage", track, {-kTimeBarWidth / 2, 0}, {kTimeBarWidth, kTimeBarHeight},
                                   UILayout::kConfirm);
    // The pivot is the bar's left edge, placed at the track's left end (-227). When RefleshTime
    // narrows the bar, that end stays put and the right end moves in.
    v->timeImage->rectTransform()->SetPivot({0, 0.5f});
    v->timeImage->SetRaycastTarget(false);
    engine::Button* power = UILayout::MakeButton("btnPower", &root, {0, -480}, {260, 120}, UILayout::kTitleBar, "");
    // Being a Sprite, the icon takes no raycasts, so taps on it still reach the button.
    Sprite("icon", power->node(), {0, 0}, {100, 100}, "power");
    // The model does not exist until the view has started, so an earlier press is ignored. Press
    // itself refuses presses during a hold, and its result is not needed here.
    power->onClick.AddListener([v] {
        if (v->logic()) v->logic()->Press();
    });
    RankStrip(v, root);

    // Start does nothing unless this pointer is set.
    v->frame = GameWindowRoot::AddFrame(root, kGameId, ViewType::MiniGame6View, {310, 380});
}
