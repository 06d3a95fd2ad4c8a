/*
 * Connects the lanes model to the screen, the score bar and the frame that steers the game's start
 * and end. StartGame builds the model, hooks up its callbacks and the event listeners, then starts
 * the frame, which begins play through onBegin. Each Update advances the model first, then reports
 * time and end, and finally makes the nodes match the model. Taps travel the other way, from an
 * item's button by id into OnTouch, and the node changes at the next Sync.
 */
#include "minigames/MiniGame4View.h"

#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/MiniGame5Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kBeatSize{120, 90};
const engine::Color kLaneLooks[3] = {{0.95f, 0.7f, 0.4f, 1}, {0.5f, 0.8f, 0.95f, 1}, {0.8f, 0.6f, 0.95f, 1}};

// Does nothing when the node or its text component is absent.
void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

}  // namespace

// With no frame there is no model either, and Update returns at once.
void MiniGame4View::Start() {
    if (frame) StartGame();
}

void MiniGame4View::StartGame() {
    SetText(frame->firstTeaching, MiniGame5Texts::kLanesFirstTeaching);
    SetText(frame->passTeaching, MiniGame5Texts::kLanesPassTeaching);
    logic_ = std::make_unique<MiniGame4Logic>(MiniGameFrame::Tuned(tuning, "MiniGame4Data"),
                                              engine::Screen::width(), engine::Random::Source().NextUInt());
    logic_->onPopup = [this](const MiniGame4Logic::Popup& p) { OnPopup(p); };
    logic_->onScore = [this](int score) {
        if (scoreBar) {
            scoreBar->SetScore(score);
            scoreBar->SetLevel(logic_->scoreLevel);
        }
        // The bar is updated directly, while other displays of the score depend on this event.
        ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {score});
    };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    endShown_ = false;
    if (scoreBar) {
        scoreBar->SetTime(logic_->SecondsLeft());
        scoreBar->SetLevel(logic_->scoreLevel);
    }
    // Registered under this view as owner, the same key OnDisable uses to remove them, so no
    // handler outlives the view with a stale this.
    MiniGameFrame::Listen(this, {.score = [this](int s) { RefleshScore(s); },
                                 .time = [this](float s) { RefleshTime(s); },
                                 .pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->OnBegin();
    };
    // Quitting only pauses the model; it stays alive, so Update and Sync keep working on valid
    // data.
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame4Logic::GameState::PAUSE);
    };
    // Fills the texts with the starting values, as no event has been sent yet. StartFrame comes
    // last because the frame's callbacks must already be in place.
    RefleshScore(0);
    RefleshTime(logic_->gameTime);
    frame->StartFrame();
}

void MiniGame4View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame4View::RefleshScore(int score) {
    if (scoreText) scoreText->SetText(CfgManager::GetLanguage(MiniGame5Texts::kLanesScoreLabel) + ":" + std::to_string(score));
}

void MiniGame4View::RefleshTime(float seconds) {
    // The cast drops the fraction, so 29.9 seconds shows as 29.
    if (timeText) timeText->SetText(TimeHelper::GetFormatTimeMinute(static_cast<int>(seconds)));
}

void MiniGame4View::Update() {
    if (!logic_) return;
    // Read before the model advances, so the frame that ends the game still reports its final time
    // even though the state is PAUSE by then.
    bool playing = logic_->gameState == MiniGame4Logic::GameState::GAMING;
    logic_->Update(engine::Time::deltaTime());
    if (playing) {
        if (scoreBar) scoreBar->SetTime(logic_->SecondsLeft());
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->gameTime});
    }
    // Sent after the model's Update has returned, and once only, though ended stays true on later
    // frames.
    if (logic_->ended && !endShown_) {
        endShown_ = true;
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    // Must follow the model's Update, so that new, moved and removed items show in the same frame.
    Sync();
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= engine::Time::deltaTime();
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
}

void MiniGame4View::OnPopup(const MiniGame4Logic::Popup& p) {
    // The placeholder shows the characters the sprite text names, tinted by its sheet.
    std::string plain;
    // The search text is 6 characters long, so the wanted character is at offset 6. The three tags
    // made for "+10" come back as "+10".
    for (size_t at = p.text.find("name=\""); at != std::string::npos; at = p.text.find("name=\"", at + 1))
        plain += p.text[at + 6];
    // A lane of -1 means the combo spot. With no parent node the popup is dropped, and its sound
    // with it.
    engine::Node* parent = p.lane >= 0 ? lanes[p.lane] : comboRoot;
    if (!parent) return;
    // Lane numbers appear 60 units above the lane's end, at -300 by default.
    engine::Vec2 pos = p.lane >= 0 ? engine::Vec2{0, logic_->Data().laneEndY + 60} : engine::Vec2{0, 0};
    engine::Color c = p.sheet == "jian" ? engine::Color{0.6f, 0.6f, 0.7f, 1}
                                        : (p.sheet == "combo" ? engine::Color{0.95f, 0.3f, 0.5f, 1}
                                                              : engine::Color{0.95f, 0.7f, 0.2f, 1});
    std::string label = p.sheet == "combo" ? "combo " + plain : plain;
    auto* t = UILayout::Label(p.sheet, parent, pos, {200, 50}, label, 32, engine::TextAnchor::MiddleCenter, c);
    popups_.push_back({t->node(), kPopupSeconds});
    // A combo hit raises two popups, but only the points one gets past this test, so each hit
    // clicks once and misses are silent.
    if (p.sheet != "jian" && p.sheet != "combo")
        AudioManager::instance().PlaySound("BeatClick", engine::Random::Range(0.3f, 1.f), nullptr);
}

// Hands over the item's node and takes it out of beatNodes_, making a new one for an unknown id.
// Sync relies on this removal: what is left in the map afterwards has no item any more.
engine::Node* MiniGame4View::BeatNode(const MiniGame4Logic::Beat& b) {
    auto it = beatNodes_.find(b.id);
    if (it != beatNodes_.end()) {
        engine::Node* n = it->second;
        beatNodes_.erase(it);
        return n;
    }
    int l = static_cast<int>(b.line);
    engine::Button* btn = UILayout::MakeButton("Beat" + std::to_string(b.id), lanes[l], {0, b.y}, kBeatSize,
                                               kLaneLooks[l]);
    GamePieces::Performer("MiniGame4View", "item", btn->node(), {0, 0}, kBeatSize * 0.8f, "box");
    // The id is copied because b refers to an element of a vector that shifts as items are
    // removed.
    int id = b.id;
    btn->onClick.AddListener([this, id] {
        if (logic_) logic_->OnTouch(id);
    });
    btn->node()->SetAsFirstSibling();  // drawn behind the older items
    return btn->node();
}

// Mirrors the model: a node per moving or dying item, the characters' clips.
void MiniGame4View::Sync() {
    // Collects the nodes still in use. A tapped item keeps its id when it moves to dying, so it
    // also keeps its node.
    std::map<int, engine::Node*> next;
    for (const auto& lane : logic_->lanes)
        for (const auto& b : lane.beats) {
            engine::Node* n = BeatNode(b);
            n->rectTransform()->SetAnchoredPosition({0, b.y});
            next[b.id] = n;
        }
    // Dying items are not repositioned; their nodes stay where the last Sync put them and no
    // longer accept taps.
    for (const auto& b : logic_->dying) {
        engine::Node* n = BeatNode(b);
        if (auto* btn = n->GetComponent<engine::Button>()) btn->SetInteractable(false);
        if (auto* t = n->GetComponentInChildren<engine::Text>()) t->SetText("dead");
        next[b.id] = n;
    }
    // These belong to items that were missed or whose "dead" time ran out. They are destroyed
    // before the map is replaced, as it holds the last pointers to them here.
    for (auto& [id, n] : beatNodes_) engine::Node::Destroy(n);
    beatNodes_ = std::move(next);
    for (int l = 0; l < 3; ++l)
        if (laneSpine[l]) laneSpine[l]->SetText(logic_->lanes[static_cast<size_t>(l)].clip);
    if (grilSpine) grilSpine->SetText(logic_->girlClip);
}
