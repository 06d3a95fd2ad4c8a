/*
 * Steps one MiniGame2Logic per game and copies its state onto nodes after each step. Control goes
 * out through the frame's begin, pause and quit callbacks, and taps go in through each ring's
 * button, which passes the ring's id to OnTouch. Judgements come back through onJudge as a sound,
 * a floating text and a new score, while rings, lives, clip and time are read from the model in
 * Sync. StartGame must have built the model before the rest has anything to show, so Update does
 * nothing until then.
 */
#include "minigames/MiniGame2View.h"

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
#include "minigames/MiniGame23Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

// Model positions count from a corner of the 720 x 1280 screen and node positions from its centre,
// so this is subtracted when a ring or text is placed: (360, 640) becomes (0, 0).
constexpr engine::Vec2 kHalfScreen{360, 640};
constexpr engine::Color kLifeOn{0.95f, 0.4f, 0.45f, 1};
constexpr engine::Color kLifeOff{0.5f, 0.5f, 0.5f, 1};

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

}  // namespace

// The game starts once every part of the window has woken (the mask among them).
void MiniGame2View::Start() {
    if (frame) StartGame();
}

// The model and its callbacks come first because ShowScore reads the model and the pause listener
// uses it unchecked. StartFrame comes last, when the callbacks it may need are set.
void MiniGame2View::StartGame() {
    SetText(frame->firstTeaching, MiniGame23Texts::kRingsFirstTeaching);
    SetText(frame->passTeaching, MiniGame23Texts::kRingsPassTeaching);
    logic_ = std::make_unique<MiniGame2Logic>(MiniGameFrame::Tuned(tuning, "MiniGame2Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onJudge = [this](const MiniGame2Logic::Judgement& j) { OnJudge(j); };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    // Sync greys the marks from this count onwards, so it must go back to 0 together with the
    // marks' colour and text.
    livesShown_ = 0;
    endShown_ = false;
    for (auto* life : lifeSpine) {  // every life mark plays "appear"
        if (auto* img = life->GetComponent<engine::Image>()) img->SetColor(kLifeOn);
        if (auto* t = life->GetComponentInChildren<engine::Text>()) t->SetText("appear");
    }
    ShowScore();
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->SetPause(p); }});
    frame->bgm.clear();  // the game plays its own music
    // The model is built in PAUSE; OnBegin switches it to GAMEING, so the rings wait for the
    // frame's begin.
    frame->onBegin = [this] {
        if (!logic_) return;
        logic_->OnBegin();
        AudioManager::instance().PlayBgm("suonabgm", true);
    };
    // Quitting only pauses the model. It is kept because the window stays open for the frame's
    // close delay and Update still reads it.
    frame->onQuit = [this] {
        if (logic_) logic_->SetPause(true);
    };
    frame->StartFrame();
}

// The listeners hold this pointer, so they are taken off before the window can go away.
void MiniGame2View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame2View::Update() {
    if (!logic_) return;
    logic_->Update(engine::Time::deltaTime());
    // ended stays true once play is over; endShown_ makes the pause event go out once and not on
    // each later frame.
    if (logic_->ended && !endShown_) {
        endShown_ = true;
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    Sync();
    // erase returns the entry after the removed one, so the iterator moves on by itself only when
    // the text is kept. The node is destroyed first, while its entry still exists.
    for (auto it = texts_.begin(); it != texts_.end();) {
        it->left -= engine::Time::deltaTime();
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// The judgement's number, 0 for MISS to 3 for PERFECT, indexes the texts, colours and pitches, so
// the tables must keep the order of TouchState.
void MiniGame2View::OnJudge(const MiniGame2Logic::Judgement& j) {
    using TS = MiniGame2Logic::TouchState;
    static const char* kTexts[4] = {"MISS~", "GOOD", "GREAT!", "PERFECT!!!!"};
    static const engine::Color kColors[4] = {
        {0.6f, 0.6f, 0.6f, 1}, {0.3f, 0.7f, 0.95f, 1}, {0.95f, 0.6f, 0.2f, 1}, {0.95f, 0.25f, 0.5f, 1}};
    int s = static_cast<int>(j.state);
    if (j.state == TS::MISS) {
        AudioManager::instance().PlaySound("BeatMiss", engine::Random::Range(0.6f, 1.f), nullptr);
    } else {
        // A better hit sounds higher: 0.4 for GOOD, 0.7 for GREAT, 1 for PERFECT. Slot 0 only
        // keeps the index in line, as a MISS takes the branch above.
        static const float kPitch[4] = {1, 0.4f, 0.7f, 1};
        AudioManager::instance().PlaySound("BeatClick", kPitch[s], nullptr);
    }
    auto* label = UILayout::Label(kTexts[s], jumpRoot, j.pos - kHalfScreen, {300, 60}, kTexts[s], 36,
                                  engine::TextAnchor::MiddleCenter, kColors[s]);
    texts_.push_back({label->node(), kJudgeSeconds});
    ShowScore();
}

void MiniGame2View::ShowScore() {
    ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {logic_->score});
    if (scoreBar) {
        scoreBar->SetScore(logic_->score);
        scoreBar->SetLevel(logic_->scoreLevel);  // a lit badge stays lit
    }
    // Both sides are cast because integer division would give 0 until the bar is full. With a
    // maxScore of 200, a score of 50 fills 0.25.
    if (scoreBarImage)
        scoreBarImage->SetFillAmount(static_cast<float>(logic_->score) / static_cast<float>(logic_->Data().maxScore));
}

// Mirrors the model: a node per live ring, the lives lost, the performer's clip and the time.
void MiniGame2View::Sync() {
    if (scoreBar) scoreBar->SetTime(logic_->SecondsLeft());
    if (player) player->SetText(logic_->performerClip);
    if (spectator && logic_->ended) spectator->SetText(logic_->isWin ? "win" : "fail");
    // A loop, not a single step, so several lives lost in one frame are all greyed. The second
    // bound stops it at the last mark if more lives are lost than there are marks.
    for (; livesShown_ < logic_->subtractLife && livesShown_ < static_cast<int>(lifeSpine.size()); ++livesShown_) {
        engine::Node* life = lifeSpine[static_cast<size_t>(livesShown_)];
        if (auto* img = life->GetComponent<engine::Image>()) img->SetColor(kLifeOff);
        if (auto* t = life->GetComponentInChildren<engine::Text>()) t->SetText("cha");
    }
    // Nodes of rings still alive move from beatNodes_ to next, so what remains in beatNodes_
    // belongs to rings that are gone. With nodes 4 and 5 and live rings 5 and 6, node 5 is kept, 6
    // is made and 4 is destroyed.
    std::map<int, engine::Node*> next;
    for (const auto& b : logic_->beats) {
        engine::Node* n = nullptr;
        auto it = beatNodes_.find(b.id);
        if (it != beatNodes_.end()) {
            n = it->second;
            beatNodes_.erase(it);
        } else {
            static const engine::Color kLooks[3] = {
                {0.95f, 0.75f, 0.3f, 0.5f}, {0.5f, 0.8f, 0.95f, 0.5f}, {0.8f, 0.6f, 0.95f, 0.5f}};
            engine::Button* btn = UILayout::MakeButton("Beat" + std::to_string(b.id), beatRoot, b.pos - kHalfScreen,
                                                       {kRingSize, kRingSize}, kLooks[b.look % 3]);
            // The listener keeps the id, not b, which refers to an element of a vector that
            // changes as rings come and go. A tap with an id no longer there just gets false from
            // OnTouch.
            int id = b.id;
            btn->onClick.AddListener([this, id] {
                if (logic_) logic_->OnTouch(id);
            });
            GamePieces::Piece("MiniGame2View", "insideRing", btn->node(), {0, 0}, {kRingSize, kRingSize}, "ring_inside");
            GamePieces::Piece("MiniGame2View", "beatRing", btn->node(), {0, 0}, {kRingSize, kRingSize}, "ring");
            n = btn->node();
        }
        // Both pieces are resized on each frame from the model's scales: a ringScale of 1.5 gives
        // a circle 150 pixels wide. The button itself keeps its size, so the tap target does not
        // shrink with the circle.
        if (auto* inside = n->FindChild("insideRing"))
            inside->rectTransform()->SetSizeDelta({kRingSize * b.insideScale, kRingSize * b.insideScale});
        if (auto* ring = n->FindChild("beatRing"))
            ring->rectTransform()->SetSizeDelta({kRingSize * b.ringScale, kRingSize * b.ringScale});
        next[b.id] = n;
    }
    for (auto& [id, n] : beatNodes_) engine::Node::Destroy(n);
    beatNodes_ = std::move(next);
}
