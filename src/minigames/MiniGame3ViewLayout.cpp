// The arrows game's window layout (placeholder looks): the character with its animation name, the
// viewing info with the viewing bar and the shown row, the input info with the S/A/B input bar and
// the input row, the stage-rank strip with its head mark, the pause button, the teaching texts and
// the first-play mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/Mask.h"
#include "minigames/MiniGame3View.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kStage{0.2f, 0.3f, 0.35f, 1};
constexpr float kBarWidth = 560;

// The rect keeps its full size and only the fill amount decides how much is drawn: 1 shows the
// whole bar, 0.5 half of its width. Raycasts are off so that the bar can't take a tap meant for a
// button.
engine::Image* Fill(const std::string& name, engine::Node* parent, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color color) {
    auto* img = UILayout::Panel(name, parent, pos, size, color);
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::Image::FillMethod::Horizontal);
    img->SetFillAmount(1);
    img->SetRaycastTarget(false);
    return img;
}

}  // namespace

void MiniGame3View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame3View>(root, kStage);

    v->niuSpine = GamePieces::Performer("MiniGame3View", "niuSpine", &root, {0, -380}, {200, 260}, "dancer");

    v->preiviewInfo = UILayout::Rect("preiviewInfo", &root, {0, 260}, {720, 120});
    // The bar is a child of its track and centred on it. At 20 units high inside 24, it leaves a
    // 2-unit rim of the track visible above and below.
    auto* vtrack = UILayout::Panel("viewingTrack", v->preiviewInfo, {0, 60}, {kBarWidth, 24}, {0.2f, 0.2f, 0.2f, 1});
    vtrack->SetRaycastTarget(false);
    v->viewingTimeBar = UILayout::Panel("viewingTimeBar", vtrack->node(), {0, 0}, {kBarWidth, 20}, {0.4f, 0.8f, 0.95f, 1});
    v->viewingTimeBar->SetRaycastTarget(false);
    // Has to match the width the bar was just built with, since it records the full size
    // separately from the bar itself.
    v->initViewingTimeBarWidth = kBarWidth;
    v->beatPreView = UILayout::Rect("beatPreView", &root, {0, 200}, {720, 100});

    v->inputInfo = UILayout::Rect("inputInfo", &root, {0, 60}, {720, 60});
    engine::Node* ibar = UILayout::Rect("inputTimeBar", v->inputInfo, {0, 0}, {kBarWidth, 24});
    v->initInputTimeBarWidth = kBarWidth;
    const engine::Color kSeg[3] = {{0.95f, 0.45f, 0.5f, 1}, {0.95f, 0.7f, 0.3f, 1}, {0.5f, 0.75f, 0.5f, 1}};
    // Pointers to the view's own fields, so the loop below can assign them by index. The colours,
    // nodes, fills and names are parallel arrays and must all keep the order S, A, B.
    engine::Node** segs[3] = {&v->inputTimeBarS, &v->inputTimeBarA, &v->inputTimeBarB};
    engine::Image** fills[3] = {&v->inputTimeBarImageS, &v->inputTimeBarImageA, &v->inputTimeBarImageB};
    const char* kNames[3] = {"S", "A", "B"};
    for (int i = 0; i < 3; ++i) {
        // Each segment starts as a third of the bar, 560 / 3 or about 186.7 units, and all three
        // start at the same position. The fill is then stretched to its segment, so it follows the
        // segment's size from there on.
        auto* back = UILayout::Panel(std::string("inputTimeBar") + kNames[i], ibar, {0, 0}, {kBarWidth / 3, 24},
                                     {0.2f, 0.2f, 0.2f, 1});
        back->SetRaycastTarget(false);
        *segs[i] = back->node();
        *fills[i] = Fill("fill", back->node(), {0, 0}, {kBarWidth / 3, 20}, kSeg[i]);
        (*fills[i])->node()->rectTransform()->StretchToParent();
    }
    v->beatInput = UILayout::Rect("beatInput", &root, {0, -60}, {720, 120});

    v->rankManager = MiniGameRankManager::Build(&root, {0, 480});

    engine::Button* pause = UILayout::MakeButton("btnPause", &root, {310, 580}, {80, 80}, UILayout::kCancel, "||");
    auto* frame = root.AddComponent<MiniGameFrame>();
    // The frame pointer is captured by value because the local variable is gone once this function
    // returns. The frame component sits on the root that also holds the button.
    pause->onClick.AddListener([frame] { frame->OnPause(); });

    frame->gameId = kGameId;
    frame->firstPlayId = kGameId;
    frame->window = ViewType::MiniGame3View;
    frame->firstTeaching = UILayout::Label("firstTeaching", &root, {0, 360}, {600, 200}, "", 30)->node();
    frame->passTeaching = UILayout::Label("passTeaching", &root, {0, 360}, {600, 120}, "", 34)->node();
    frame->mask = Mask::Build(&root);
    // Later siblings draw on top. The mask was added after both labels and would cover them, so
    // they are moved behind it in the child list, with the pass text ending up topmost.
    frame->firstTeaching->SetAsLastSibling();
    frame->passTeaching->SetAsLastSibling();
    v->frame = frame;
}
