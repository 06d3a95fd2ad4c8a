/*
 * Opens a playable row as a board, steps the logic in Update and redraws the tiles from its
 * queries. Clicks are passed to the logic and their results are not read back; the change shows in
 * the next Draw. The final report can come from OnOpen for a refused row, from OnClose or from
 * OnEnd, and reported_ records that it was made. The logic exists only from the moment OnOpen
 * accepts a row until OnDestroy, so the handlers that use it test logic_ first.
 */
#include "minigames/HappyClearanceView.h"

#include <cmath>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/NewMask.h"
#include "ui/widgets/ProgressBar.h"

namespace {

using L = HappyClearanceLogic;

// Centres the grid on its parent: column 0 gives 45 - 315 = -270 and column 3 gives 0. The row may
// be fractional, which is how DrawTile places a falling tile between cells.
engine::Vec2 CellPos(float x, float y) {
    constexpr float k = HappyClearanceView::kCell;
    return {k * x + k / 2 - k * L::kColumns / 2, k * y + k / 2 - k * L::kRows / 2};
}

// The pop-in: 0 to 1.1, 0.9 and back to 1 over the animation.
float PopScale(float t) {
    if (t < 0.5f) return 1.1f * t / 0.5f;
    if (t < 0.75f) return 1.1f - 0.2f * (t - 0.5f) / 0.25f;
    return 0.9f + 0.1f * (t - 0.75f) / 0.25f;
}

}  // namespace

void HappyClearanceView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    closeNext_ = false;
    std::optional<int> id = ViewIntArg(data, 0);
    const EliminateCfg* row = id ? CfgManager::GetCfg<EliminateCfg>(*id, false) : nullptr;
    std::string bad = row ? L::CheckRow(*row) : "no row";
    if (!bad.empty()) {
        engine::Log::Error("HappyClearanceView: EliminateCfg " + (id ? std::to_string(*id) : std::string("(no id)")) +
                           " cannot be played: " + bad);
        reported_ = true;  // left unplayed: a route ornament keeps its event
        ListenerManager::Trigger(GEventType::NewTravelingNewMiniGameComplete, {1, 0, false});
        closeNext_ = true;  // the window manager is still opening it
        return;
    }
    icons_ = row->Icon;
    logic_ = std::make_unique<L>(*row, engine::Random::Source().NextUInt());
    logic_->onEnd = [this](int score) { OnEnd(score); };
    if (PGBar) PGBar->SetProgress(1);
    logic_->NewBoard();
    Draw();
    if (PlayerPrefsManager::userData.isFirstHappyGame && MaskCtl) {
        PlayerPrefsManager::userData.isFirstHappyGame = false;  // written with the next save
        MaskCtl->Show(NewMask::MaskType::FIRSTTIME, nullptr);
    }
}

void HappyClearanceView::OnDestroy() {
    logic_.reset();
    BaseView::OnDestroy();
}

void HappyClearanceView::Update() {
    if (closeNext_ && !isClosing) Close(true);
    if (!logic_ || isClosing) return;
    logic_->Step(engine::Time::deltaTime());
    // Step may have run OnEnd, which closes the window, so the pointer is tested again.
    if (logic_) Draw();
}

void HappyClearanceView::OnItemClick(int x, int y) {
    if (logic_ && !isClosing) logic_->Tap(x, y);
}

void HappyClearanceView::OnRefreshBtnClick() {
    if (logic_ && !isClosing) logic_->Refresh();
}

void HappyClearanceView::OnDesBtnClick() {
    if (MaskCtl && !isClosing) MaskCtl->Show(NewMask::MaskType::PAUSE, nullptr);
}

// The close button reports the board as left unfinished, unless its end was reported already.
void HappyClearanceView::OnClose() {
    if (reported_) return;
    reported_ = true;
    // Points are added when a group's clearing animation ends, so a group still shaking is not in
    // this score.
    int score = logic_ ? logic_->score() : 0;
    ListenerManager::Trigger(GEventType::NewTravelingNewMiniGameComplete, {1, score, false});
    Close(true);
}

// The countdown ran out: the score is taken now and reported once the window has begun closing.
void HappyClearanceView::OnEnd(int score) {
    if (reported_) return;
    reported_ = true;
    // Shows the final score and 0 seconds now, since Update returns early once the window is
    // closing.
    Draw();
    // The lambda holds the score by value and nothing of the window, which may be gone when it
    // fires.
    ScheduleHelper::ScheduleOnce(
        [score] { ListenerManager::Trigger(GEventType::NewTravelingNewMiniGameComplete, {1, score, true}); },
        kReportDelay);
    Close(true);
}

void HappyClearanceView::Draw() {
    if (ScoreText && shownScore_ != logic_->score()) {
        shownScore_ = logic_->score();
        ScoreText->SetText(std::to_string(shownScore_));
    }
    // Text and bar change once a second; the -1 in shownSeconds_ makes the first Draw write them.
    // With 45 of 60 s left the bar stands at 0.75, and CheckRow has refused a time of 0.
    if (TimeText && shownSeconds_ != logic_->secondsLeft()) {
        shownSeconds_ = logic_->secondsLeft();
        TimeText->SetText(std::to_string(std::max(0, shownSeconds_)) + "秒");
        if (PGBar) PGBar->SetProgress(static_cast<float>(std::max(0, shownSeconds_)) / static_cast<float>(logic_->time()));
    }
    if (RefreshNode) RefreshNode->SetActive(logic_->state() == L::State::Refresh);
    for (int x = 0; x < L::kColumns; ++x)
        for (int y = 0; y < L::kRows; ++y) DrawTile(x, y);
}

void HappyClearanceView::DrawTile(int x, int y) {
    size_t i = static_cast<size_t>(x * L::kRows + y);
    if (i >= items.size()) return;
    ClearanceItem& it = items[i];
    const int kind = logic_->kind(x, y);
    const L::TileState s = logic_->tileState(x, y);
    it.node->SetActive(kind >= 0);
    if (kind < 0) return;
    // Loads a picture when the cell's kind changes, not on each frame.
    if (kind != it.shownKind && it.Icon) {
        it.shownKind = kind;
        it.Icon->LoadSprite(kTextureFolder + icons_[static_cast<size_t>(kind)]);
    }
    const float t = logic_->phase();
    float row = static_cast<float>(y);
    // From row 4 to row 1, half way through the animation, the tile is drawn at 4 - 3 * 0.5 = 2.5.
    if (s == L::TileState::Move) row = static_cast<float>(logic_->fromRow(x, y)) + (static_cast<float>(y - logic_->fromRow(x, y))) * t;
    it.node->rectTransform()->SetAnchoredPosition(CellPos(static_cast<float>(x), row));
    float scale = 1;
    if (s == L::TileState::Match) {
        // The animation lasts 0.6 s, so the scale stays 1 until 0.2 s are left; at 0.1 s left it
        // is 0.5. The shake below stops at t 0.66, just before the shrinking begins.
        float left = (1 - t) * L::kMatchSeconds;  // the last 0.2 s scale the tile away
        scale = std::min(1.f, left / 0.2f);
    } else if (logic_->popping(x, y) && (logic_->state() == L::State::ShowNewItem || logic_->state() == L::State::Init)) {
        scale = logic_->state() == L::State::Init ? 1 : PopScale(t);
    }
    it.node->transform()->SetLocalScale({scale, scale, 1});
    if (it.Icon) {
        bool shake = s == L::TileState::Error || (s == L::TileState::Match && t < 0.66f);
        float dx = shake ? 4 * std::sin(static_cast<float>(engine::Time::time()) * 60) : 0;
        it.Icon->node()->rectTransform()->SetAnchoredPosition({dx, 0});
    }
    if (it.Bg) it.Bg->node()->SetActive(s == L::TileState::Match);
    if (it.TipsBg) {
        bool hinted = false;
        if (logic_->hintShown())
            for (const L::Cell& c : logic_->hint()) hinted = hinted || (c.x == x && c.y == y);
        it.TipsBg->node()->SetActive(hinted);
    }
}
