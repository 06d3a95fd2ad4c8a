// The peek game's window layout: part one with the watcher at her screen, the left background
// (normal and peeking), the peeker's face and the peeking character, the warning, the peek control
// with its target and hint hand, the totals and the grade badges, the chat; part two with the
// question and its two answers; the close and detail buttons and the detail panel.
#include <string>

#include "config/CfgManager.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/GameWindowRoot.h"
#include "minigames/MiniGame11View.h"
#include "minigames/MiniGame12Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/PointerRelay.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kView = "MiniGame11View";

constexpr engine::Color kRoom{0.93f, 0.86f, 0.76f, 1};
std::string Text(int id) {
    return CfgManager::GetLanguage(id);
}

}  // namespace

void MiniGame11View::BuildLayout(engine::Node& root) {
    auto* v = GameWindowRoot::Add<MiniGame11View>(root, kRoom);

    v->part1 = UILayout::Stretch("part1", &root);
    v->imageleft = GamePieces::Flat("imageLeft", v->part1, {-200, 120}, {300, 520}, {0.75f, 0.85f, 0.95f, 1});
    v->imageLeftUper =
        GamePieces::Flat("imageLeftUper", v->part1, {-200, 120}, {300, 520}, {0.95f, 0.8f, 0.85f, 1});
    v->ataoSpine = GamePieces::Piece(kView, "ataoSpine", v->part1, {150, 150}, {260, 360}, "atao")->node();
    GamePieces::Piece(kView, "screen", v->part1, {60, 260}, {140, 100}, "screen");
    v->faceStart =
        GamePieces::Piece(kView, "faceStart", v->part1, v->originFacePos, {180, 180}, "face")->node();
    v->amuSpine = GamePieces::Piece(kView, "amuSpine", v->part1, {-40, 120}, {220, 260}, "amu_peek")->node();
    v->tipsSpine = GamePieces::Piece(kView, "tipsSpine", v->part1, {150, 380}, {90, 90}, "warning")->node();
    v->textPeepingTips = UILayout::Label("textPeepingTips", v->part1, {0, -180}, {500, 50},
                                         Text(MiniGame12Texts::kPeeping), 30)
                             ->node();
    v->imageTalk = GamePieces::Piece(kView, "imageTalk", v->part1, {60, 260}, {300, 200}, "talk")->node();

    // The peek control: its area takes the press and the drag, its target follows within -70..70.
    engine::Image* area = UILayout::Panel("pressCtr", v->part1, {0, -380}, {420, 160}, {1, 1, 1, 0.35f});
    auto* peek = area->node()->AddComponent<PointerRelay>();
    peek->onDown = [v](engine::Vec2 p) {
        if (v->pressCtr()) v->pressCtr()->PointerDown(p.x);
    };
    peek->onMove = [v](engine::Vec2 p) {
        if (v->pressCtr()) v->pressCtr()->PointerMove(p.x);
    };
    peek->onUp = [v](engine::Vec2) {
        if (v->pressCtr()) v->pressCtr()->PointerUp();
    };
    engine::Node* track = UILayout::Rect("track", area->node(), {0, 0}, {140, 120});
    v->targetImage = GamePieces::Piece(kView, "imageTarget", track, {0, 0}, {110, 110}, "eye")->node();
    v->hand = GamePieces::Piece(kView, "hand", area->node(), {60, -40}, {80, 80}, "hand")->node();
    UILayout::Label("dragTips", area->node(), {0, -100}, {420, 40}, Text(MiniGame12Texts::kDragHint), 24);

    engine::Node* top = UILayout::Panel("TopBar", &root, {0, 580}, {720, 120}, {1, 1, 1, 0.7f})->node();
    // The peek count is labelled once, in the top bar; the peeking side shows, by the eye, the count
    // the peek began from.
    v->textTips = UILayout::Label("textTips", top, {-100, 0}, {380, 60}, "", 32);
    GamePieces::Piece(kView, "iconTips", v->imageLeftUper, {-50, 210}, {60, 60}, "eye");
    v->textIconTips = UILayout::Label("textIconTips", v->imageLeftUper, {40, 210}, {120, 60}, "0/5", 34);
    const char* letters[] = {"B", "A", "S"};
    for (int i = 0; i < 3; ++i)
        v->scoreLevel[i] = GamePieces::Piece(kView, letters[i], top, {150.f + 60 * i, 0}, {54, 54},
                                             std::string("badge_") + letters[i])
                               ->node();

    v->part2 = UILayout::Stretch("part2", &root);
    UILayout::Panel("questionBg", v->part2, {0, 180}, {620, 260}, UILayout::kPanel);
    UILayout::Label("question", v->part2, {0, 180}, {580, 220}, Text(MiniGame12Texts::kQuestion), 34);
    engine::Button* a = UILayout::MakeButton("btnA", v->part2, {0, -60}, {560, 110}, UILayout::kConfirm,
                                             Text(MiniGame12Texts::kAnswerRight));
    a->onClick.AddListener([v] { v->OnBtnAClick(); });
    engine::Button* b = UILayout::MakeButton("btnB", v->part2, {0, -200}, {560, 110}, UILayout::kVideo,
                                             Text(MiniGame12Texts::kAnswerWrong));
    b->onClick.AddListener([v] { v->OnBtnBClick(); });

    engine::Button* close =
        UILayout::MakeButton("btnClose", &root, {310, 480}, {80, 80}, UILayout::kCancel, "||");
    close->onClick.AddListener([v] { v->OnCloseClick(); });
    engine::Button* detail =
        UILayout::MakeButton("btnDetail", &root, {-310, 480}, {80, 80}, UILayout::kIcon, "?");
    detail->onClick.AddListener([v] { v->OnDetailBtnClick(); });
    v->maskObj = UILayout::Panel("maskObj", &root, {0, 0}, {720, 1280}, {0, 0, 0, 0.6f})->node();
    UILayout::Panel("detailBg", v->maskObj, {0, 60}, {600, 420}, UILayout::kPanel);
    UILayout::Label("detailText", v->maskObj, {0, 110}, {540, 260}, Text(MiniGame12Texts::kDetail), 28);
    engine::Button* goOn = UILayout::MakeButton("btnGoOn", v->maskObj, {0, -90}, {260, 90},
                                                UILayout::kConfirm, Text(MiniGame12Texts::kGoOn));
    goOn->onClick.AddListener([v] { v->OnGoOnClick(); });

    auto* frame = root.AddComponent<MiniGameFrame>();
    frame->gameId = kGameId;
    frame->firstPlayId = 0;
    frame->window = ViewType::MiniGame11View;
    frame->bgm.clear();  // the music that plays goes on
    v->frame = frame;
}
