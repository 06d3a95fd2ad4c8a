/*
 * Connects the cats game's rules to its window. StartGame() builds the logic from the tuning, ties
 * its callbacks to sounds, popups, the score event and the frame, and leaves it paused until the
 * frame calls onBegin. From then on each Update() advances the logic, sends out the remaining
 * time, lights the badges reached and copies the box states onto the buttons and images through
 * Sync(). The end is reported twice: to the frame from inside the logic's step, and as a pause
 * event right after it.
 */
#include "minigames/MiniGame5View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame6Texts.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/UILayout.h"

namespace {

const char* const kOccupants[MiniGame5Data::catNum] = {"cat", "cat", "cat", "dog", "bird", "fish"};
constexpr engine::Color kCatTints[3] = {{1, 1, 1, 1}, {1, 0.85f, 0.6f, 1}, {0.8f, 0.8f, 0.8f, 1}};

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

}  // namespace

// Kinds 1 to 3 share one cat picture and are told apart by the tint Sync() gives them; kind 4
// gives the "dog" sprite. A kind out of range falls back to 1.
std::string MiniGame5View::OccupantSprite(int catId) {
    int k = catId >= 1 && catId <= MiniGame5Data::catNum ? catId : 1;
    return std::string(kSpriteFolder) + kOccupants[k - 1];
}

void MiniGame5View::Start() {
    if (frame) StartGame();
}

void MiniGame5View::StartGame() {
    SetText(frame->firstTeaching, MiniGame6Texts::kCatsFirstTeaching);
    SetText(frame->passTeaching, MiniGame6Texts::kCatsPassTeaching);
    // The logic has to exist before the Listen() call below, whose pause callback uses it without
    // a null check.
    logic_ = std::make_unique<MiniGame5Logic>(MiniGameFrame::Tuned(tuning, "MiniGame5Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onPopup = [this](const MiniGame5Logic::Popup& p) { OnPopup(p); };
    logic_->onSound = [](const std::string& sound, float pitch) {
        AudioManager::instance().PlaySound(sound, pitch, nullptr);
    };
    logic_->onScore = [](int score, int) { ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {score}); };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    endShown_ = false;
    MiniGameFrame::Listen(this, {.score = [this](int s) { RefleshScoreText(s); },
                                 .time = [this](float s) { RefleshTimeText(s); },
                                 .pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->OnStartClick();
    };
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame5Logic::GameState::PAUSE);
    };
    ShowLevel(0);
    RefleshScoreText(0);
    RefleshTimeText(logic_->gameTime);
    // Called last, so the frame starts with its callbacks and the first texts in place.
    frame->StartFrame();
}

void MiniGame5View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame5View::ShowLevel(int index) {
    if (index < 0 || index >= static_cast<int>(scoreLevel.size())) return;
    engine::Node* badge = scoreLevel[static_cast<size_t>(index)];
    if (badge && !badge->activeSelf()) badge->SetActive(true);
}

void MiniGame5View::RefleshScoreText(int score) {
    if (scoreText) scoreText->SetText(std::to_string(score));
}

void MiniGame5View::RefleshTimeText(float seconds) {
    // Whole seconds, rounded down: 2.9 shows 2. The clock can step below 0 on the last frame,
    // which shows as 0.
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(std::floor(std::max(0.f, seconds)))));
}

void MiniGame5View::Update() {
    if (!logic_) return;
    // Read before the step, because the step in which time runs out also sets PAUSE and its final
    // time still has to be sent.
    bool playing = logic_->gameState == MiniGame5Logic::GameState::GAMING;
    logic_->Update(engine::Time::deltaTime());
    if (playing) ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->gameTime});
    // `ended` stays true from here on, so the flag limits the pause event to one.
    if (logic_->ended && !endShown_) {
        endShown_ = true;
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    for (int lv = 0; lv <= logic_->scoreLevel; ++lv) ShowLevel(lv);
    Sync();
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= engine::Time::deltaTime();
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            // erase() returns the following entry, so the iterator is advanced only in the other
            // branch.
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
}

void MiniGame5View::OnPopup(const MiniGame5Logic::Popup& p) {
    // An index without a button, such as the combo's -1, goes to the combo spot.
    engine::Node* parent = p.box >= 0 && p.box < static_cast<int>(boxButtons.size())
                               ? boxButtons[static_cast<size_t>(p.box)]->node()
                               : comboRoot;
    if (!parent) return;
    auto* t = UILayout::Label(p.sheet, parent, {0, 0}, {220, 60}, "", 36);
    t->SetRichText(true);
    t->SetText(p.text);
    popups_.push_back({t->node(), kPopupSeconds});
}

// Mirrors the model: an open box shows its occupant (dimmed while it closes) and takes taps.
void MiniGame5View::Sync() {
    // The shorter of the two lists sets the limit. occupants and boxButtons are filled in pairs by
    // the layout, so one index serves both.
    for (size_t i = 0; i < logic_->boxes.size() && i < occupants.size(); ++i) {
        const MiniGame5Logic::Box& b = logic_->boxes[i];
        engine::Image* occ = occupants[i];
        bool shown = b.clip != "boxclose";
        if (occ->node()->activeSelf() != shown) occ->node()->SetActive(shown);
        if (occupantKinds_.size() < occupants.size()) occupantKinds_.resize(occupants.size(), 0);
        // The remembered kinds start at 0, which no opened box has, so the first opening loads a
        // sprite; opening again with the same kind skips the load.
        if (shown && occupantKinds_[i] != b.catId) {
            occupantKinds_[i] = b.catId;
            occ->LoadSprite(OccupantSprite(b.catId));
        }
        engine::Color tint = b.catId >= 1 && b.catId <= 3 ? kCatTints[b.catId - 1] : engine::Color{1, 1, 1, 1};
        if (!b.inCatchTime) tint.a = 0.5f;
        occ->SetColor(tint);
        boxButtons[i]->SetInteractable(b.inCatchTime);
    }
}
