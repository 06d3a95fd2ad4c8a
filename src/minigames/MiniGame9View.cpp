/*
 * Joins the rules in MiniGame9Logic to the window. StartGame makes the model, wires its callbacks
 * to the rank row and the frame, and starts the frame, whose begin step sets the model going. From
 * then on Update advances the model by the frame time, raises the shared events and copies the
 * state to the nodes through Sync. Button presses go straight to the model, and its answer sets a
 * short colour feedback that Update runs down.
 */
#include "minigames/MiniGame9View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/util/MathHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame1011Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameRankManager.h"

namespace {

const engine::Color kButtonLook{1, 1, 1, 1};
const engine::Color kRightLook{0.55f, 1, 0.55f, 1};
const engine::Color kWrongLook{1, 0.5f, 0.5f, 1};

// Does nothing when the node is null or carries no Text.
void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

}  // namespace

// Without a frame no model is made, and OnButton and Update then return at once.
void MiniGame9View::Start() {
    if (frame) StartGame();
}

// The order matters: Sync reads the model, so it has to exist by then, and onBegin has to be set
// before StartFrame leads to it.
void MiniGame9View::StartGame() {
    SetText(frame->firstTeaching, MiniGame1011Texts::kTricksFirstTeaching);
    SetText(frame->passTeaching, MiniGame1011Texts::kTricksPassTeaching);
    logic_ = std::make_unique<MiniGame9Logic>(MiniGameFrame::Tuned(tuning, "MiniGame9Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onSound = [](const std::string& s) { AudioManager::instance().PlaySound(s); };
    logic_->onRank = [this](int, int rank) {
        if (rankManager) rankManager->AddNode(static_cast<MiniGameRankManager::RankData>(rank));
    };
    // The game cannot be lost, so the frame is told of a win whatever the grade.
    logic_->onEnd = [this](int grade) {
        if (frame) frame->End(true, grade);
    };
    endRaised_ = false;
    // Registered under this view, which is how OnDisable finds and removes it.
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->OnBeging();
    };
    // Stops the countdown and the stage clock while the window closes.
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame9Logic::GameState::PAUSE);
    };
    RefleshTime(1, 1);
    Sync();
    frame->StartFrame();
}

void MiniGame9View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame9View::OnButton(MiniGame9Data::BtType b) {
    if (!logic_) return;
    std::optional<bool> right = logic_->OnButton(b);
    // No answer means the model was not taking input, so the button keeps its look.
    if (!right) return;
    int i = static_cast<int>(b);
    feedbackLeft_[i] = kFeedbackSeconds;
    feedbackRight_[i] = *right;
    Sync();
}

// Shows the share of time left on the bar and on the rings alike: 3 of 6 seconds fill half. A time
// of zero or less is refused, as it gives no range to map.
void MiniGame9View::RefleshTime(float left, float time) {
    if (!timeImage || time <= 0) return;
    float fill = MathHelper::MappingRange(left, 0, time, 0, 1);
    timeImage->SetFillAmount(fill);
    for (engine::Image* ring : circleRingTime) ring->SetFillAmount(fill);
}

void MiniGame9View::Update() {
    if (!logic_) return;
    float dt = engine::Time::deltaTime();
    int stage = logic_->curLevel;
    // Taken before the model moves, so the level event below fires once as a stage's input starts.
    // A resume comes between two updates and is already seen as gaming here, so it does not raise
    // the event again.
    bool wasGaming = logic_->gameState == MiniGame9Logic::GameState::GAMING;
    logic_->Update(dt);
    bool gaming = logic_->gameState == MiniGame9Logic::GameState::GAMING;
    if (gaming) {
        RefleshTime(logic_->curTime, logic_->maxTime);
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->curTime, logic_->maxTime});
    }
    if (gaming && !wasGaming) ListenerManager::Trigger(GEventType::MiniGameRefleshLevel, {stage});
    // The model stays ended, so the flag is what keeps the pause event from being raised on every
    // later frame.
    if (logic_->ended && !endRaised_) {
        endRaised_ = true;
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    for (float& f : feedbackLeft_) f = std::max(0.f, f - dt);
    Sync();
}

// Mirrors the model: the drawn trick, the demonstration and the character, the countdown, the
// info texts, the buttons' feedback and the rings.
void MiniGame9View::Sync() {
    // Needs a model; the callers make sure of it. Apart from logic_, missing single nodes are
    // skipped.
    const MiniGame9Logic& g = *logic_;
    bool drawn = !g.tsClip.empty();
    for (int t = 0; t < MiniGame9Data::kTricks; ++t)
        if (targetImage[t]) targetImage[t]->SetActive(drawn && t == g.targetIndex);
    if (tsSpine) {
        tsSpine->SetActive(drawn);
        // The demonstration sways while it shows the trick, and spins on in its "time" loop.
        float phase = static_cast<float>(engine::Time::time());
        // The length test leaves out the bare name "time" of trick 4, whose demonstration sways
        // like the others; "guanlantime" passes.
        bool looping = g.tsClip.size() > 4 && g.tsClip.compare(g.tsClip.size() - 4, 4, "time") == 0;
        // The loop turns 90 degrees a second, a full turn in 4 seconds. The sway swings 10 degrees
        // to each side about once a second.
        tsSpine->transform()->SetLocalRotation(looping ? std::fmod(phase * 90.f, 360.f) : 10.f * std::sin(phase * 6));
    }
    if (taoSpine) {
        bool win = g.taoClip.find("win") != std::string::npos, fail = g.taoClip.find("fail") != std::string::npos;
        float s = win ? 1.15f : fail ? 0.9f : 1.f;
        taoSpine->transform()->SetLocalScale({s, s, 1});
        taoSpine->transform()->SetLocalRotation(fail ? -15.f : 0.f);
    }
    if (sd) sd->SetActive(g.sdShown);
    if (readyTimeText) {
        // readyShown stays true during a pause, so the state is tested too: the number hides while
        // paused and returns with the countdown.
        readyTimeText->node()->SetActive(g.readyShown && g.gameState == MiniGame9Logic::GameState::READY);
        readyTimeText->SetText(std::to_string(g.lastReadyTime));
    }
    for (int t = 0; t < MiniGame9Data::kShownTricks; ++t)
        if (infoText[t]) infoText[t]->SetText(g.InfoText(t));
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->SetColor(feedbackLeft_[i] > 0 ? (feedbackRight_[i] ? kRightLook : kWrongLook) : kButtonLook);
    for (engine::Image* ring : circleRingTime) ring->node()->SetActive(g.ringsOn);
}
