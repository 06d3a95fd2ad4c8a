/*
 * Steps a MiniGame3Logic on each frame and then redraws what changed: the two info panels, the
 * time bars, the character's clip and the two arrow rows. Taps go back to the model as an index
 * into its input row, and sounds, stage ranks and the final grade arrive through callbacks. The
 * row nodes are rebuilt only when the stage or a row's length changes, so the counts and stage
 * kept here must follow the model. The frame decides when the first stage is shown.
 */
#include "minigames/MiniGame3View.h"

#include <algorithm>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/MiniGame4Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Color kArrowLook{0.95f, 0.8f, 0.35f, 1};

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

// Places a bar segment at x (from the bar's left end) with width w, keeping its height and y.
void PlaceSegment(engine::Node* seg, float x, float w, float barWidth) {
    if (!seg || !seg->rectTransform()) return;
    engine::RectTransform* rt = seg->rectTransform();
    rt->SetSizeDelta({w, rt->sizeDelta().y});
    // Turns a left edge into a centre offset: in a bar 400 wide, a segment at 120 with width 140
    // sits at 120 + 70 - 200 = -10.
    rt->SetAnchoredPosition({x + w / 2 - barWidth / 2, rt->anchoredPosition().y});
}

// Gives the share of the segment from lo to hi that e covers; an empty segment gives 0 instead of
// dividing by zero. For e = 50 between 35 and 70 it is 15 / 35, about 0.43.
float Fill(float e, float lo, float hi) { return hi > lo ? std::clamp((e - lo) / (hi - lo), 0.f, 1.f) : 0.f; }

}  // namespace

// The name is joined to "arrow_" to name the picture, so the table must keep the order of
// BeatType.
const char* MiniGame3View::BeatName(MiniGame3Logic::BeatType type) {
    static const char* kNames[] = {"LEFT", "RIGHT", "UP", "DOWN"};
    return kNames[std::clamp(static_cast<int>(type), 0, 3)];
}

// The game starts once every part of the window has woken (the mask among them).
void MiniGame3View::Start() {
    if (frame) StartGame();
}

// LayOutInputBar reads the model's tuning, so the model must exist before it, and StartFrame comes
// after the callbacks are set.
void MiniGame3View::StartGame() {
    SetText(frame->firstTeaching, MiniGame4Texts::kArrowsFirstTeaching);
    SetText(frame->passTeaching, MiniGame4Texts::kArrowsPassTeaching);
    logic_ = std::make_unique<MiniGame3Logic>(MiniGameFrame::Tuned(tuning, "MiniGame3Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onSound = [](const std::string& clip) {
        float pitch = clip == "TitleClick" ? engine::Random::Range(0.7f, 1.f) : 1.f;
        AudioManager::instance().PlaySound(clip, pitch, nullptr);
    };
    logic_->onStageEnd = [this](int, MiniGame3Logic::Rank rank) {
        // The rank is cast by number, so RankData has to use the same values as Rank, with X at
        // -1.
        if (rankManager) rankManager->AddNode(static_cast<MiniGameRankManager::RankData>(rank));
    };
    logic_->onEnd = [this](int grade) {
        // Reaching the end counts as a win whatever the ranks were; they only decide the grade.
        if (frame) frame->End(true, grade);
    };
    // No stage has this number, so the next Sync builds both rows afresh.
    rowsStage_ = -1;
    LayOutInputBar();
    if (preiviewInfo) preiviewInfo->SetActive(false);
    if (inputInfo) inputInfo->SetActive(false);
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->ShowBeat();
    };
    frame->onQuit = [this] {
        // Writes the state without touching lastGameState. If the game is already paused,
        // PauseGame(true) would store PAUSE there and lose the state that Sync shows.
        if (logic_) logic_->SetStateDirect(MiniGame3Logic::GameState::PAUSE);
    };
    frame->StartFrame();
}

void MiniGame3View::OnDisable() { ListenerManager::RemoveAll(this); }

// The S, A and B segments take the input bar's width by the tuning's lines, S on the left.
void MiniGame3View::LayOutInputBar() {
    // With lines at 70 and 35 and a width of 400, S takes 120, A 140 and B 140. B gets what is
    // left over, so rounding leaves no gap at the right end.
    const MiniGame3Data& d = logic_->Data();
    float w = initInputTimeBarWidth;
    zbS = w * (static_cast<float>(100 - d.range1) * 0.01f);
    zbA = w * (static_cast<float>(d.range1 - d.range2) * 0.01f);
    zbB = w - zbS - zbA;
    PlaceSegment(inputTimeBarS, 0, zbS, w);
    PlaceSegment(inputTimeBarA, zbS, zbA, w);
    PlaceSegment(inputTimeBarB, zbS + zbA, zbB, w);
}

// A maximum of 0 leaves that bar as it is. The input time is turned into percent and shared out,
// so S empties first, then A, then B: 3 of 4 s is 75, which fills S to 5 / 30 and A and B fully.
void MiniGame3View::RefleshTime(float vl, float vm, float il, float im) {
    if (vm > 0 && viewingTimeBar && viewingTimeBar->node()->rectTransform()) {
        engine::RectTransform* rt = viewingTimeBar->node()->rectTransform();
        rt->SetSizeDelta({std::max(vl, 0.f) / vm * initViewingTimeBarWidth, rt->sizeDelta().y});
    }
    if (im > 0) {
        const MiniGame3Data& d = logic_->Data();
        float e = std::max(il, 0.f) / im * 100;
        if (inputTimeBarImageS) inputTimeBarImageS->SetFillAmount(Fill(e, static_cast<float>(d.range1), 100));
        if (inputTimeBarImageA)
            inputTimeBarImageA->SetFillAmount(Fill(e, static_cast<float>(d.range2), static_cast<float>(d.range1)));
        if (inputTimeBarImageB)
            inputTimeBarImageB->SetFillAmount(Fill(e, static_cast<float>(d.range3), static_cast<float>(d.range2)));
    }
}

void MiniGame3View::Update() {
    if (!logic_) return;
    logic_->Update(engine::Time::deltaTime());
    Sync();
}

// Mirrors the model: the phase's info, both rows, the bars and the character's animation.
void MiniGame3View::Sync() {
    using GS = MiniGame3Logic::GameState;
    const MiniGame3Logic& m = *logic_;
    // During a pause the window keeps showing the state the game will return to.
    GS shown = m.gameState == GS::PAUSE ? m.lastGameState : m.gameState;
    // After a tap ends the stage the input row is still filled, so its panel stays through the
    // character's answer. After a timeout the row is cleared first and the other panel shows.
    bool input = shown == GS::INPUTBEAT || (shown == GS::INPUTEND && !m.inputRow.empty());
    if (preiviewInfo) preiviewInfo->SetActive(m.curLevel < m.Data().maxLevel && !m.stalled && !input);
    if (inputInfo) inputInfo->SetActive(input);
    if (niuSpine) niuSpine->SetText(m.niuClip);
    // With neither countdown running both bars are drawn full; otherwise the one whose maximum is
    // 0 stays unchanged.
    if (m.viewingMax <= 0 && m.inputMax <= 0)
        RefleshTime(1, 1, 1, 1);
    else
        RefleshTime(m.curViewingTime, m.viewingMax, m.curInputTime, m.inputMax);

    // The length alone is not enough: the model can clear a row and fill it for the next stage
    // within one Update, and two stages may have equally many arrows.
    bool rebuild = rowsStage_ != m.curLevel;
    rowsStage_ = m.curLevel;
    if (rebuild || shownCount_ != m.previewRow.size()) {
        for (auto* n : shown_) engine::Node::Destroy(n);
        shown_.clear();
        for (size_t i = 0; i < m.previewRow.size(); ++i) {
            // Centres the row on 0: three arrows stand at -1, 0 and 1 times the spacing.
            float x = (static_cast<float>(i) - static_cast<float>(m.previewRow.size() - 1) / 2) * kArrowSize * 0.8f;
            engine::Image* img = GamePieces::Piece("MiniGame3View", "Shown" + std::to_string(i), beatPreView, {x, 0},
                                                   {kArrowSize * 0.7f, kArrowSize * 0.7f},
                                                   std::string("arrow_") + BeatName(m.previewRow[i]));
            shown_.push_back(img->node());
        }
        shownCount_ = m.previewRow.size();
    }
    if (rebuild || inputCount_ != m.inputRow.size()) {
        for (auto* n : input_) engine::Node::Destroy(n);
        input_.clear();
        for (size_t i = 0; i < m.inputRow.size(); ++i) {
            float x = (static_cast<float>(i) - static_cast<float>(m.inputRow.size() - 1) / 2) * kArrowSize * 1.1f;
            engine::Button* btn = UILayout::MakeButton("Input" + std::to_string(i), beatInput, {x, 0},
                                                       {kArrowSize, kArrowSize}, kArrowLook);
            GamePieces::Piece("MiniGame3View", "type", btn->node(), {0, 0}, {kArrowSize * 0.7f, kArrowSize * 0.7f},
                              std::string("arrow_") + BeatName(m.inputRow[i].type));
            // The index stays right for the whole stage, because a tapped arrow only loses
            // canTouch and is not taken out of the row.
            int index = static_cast<int>(i);
            btn->onClick.AddListener([this, index] {
                if (logic_) logic_->Tap(index);
            });
            input_.push_back(btn->node());
        }
        inputCount_ = m.inputRow.size();
    }
    // Hides used arrows without moving the others. When the time runs out the model clears
    // canTouch on the whole row, so all of them vanish together.
    for (size_t i = 0; i < input_.size() && i < m.inputRow.size(); ++i) input_[i]->SetActive(m.inputRow[i].canTouch);
}
