/*
 * Connects the fish game's model to its window. StartGame creates the logic and hooks it to the
 * frame and the pause event; Update then advances it, shows the time, moves the score popups and
 * has Sync copy positions to the nodes. Scores and the end come back through the logic's
 * callbacks, and the event listeners are dropped on disable.
 */
#include "minigames/MiniGame10View.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame1011Texts.h"
#include "minigames/MiniGameFrame.h"
#include "minigames/MiniGameScoreBar.h"
#include "ui/frame/UILayout.h"

namespace {

const std::string kTextures = "Assets/AddressableAsset/Views/MiniGame10View/Textures/";

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

// Moves the origin from the stage's bottom-left corner to its centre: the default pond at {360,
// 620} lands at {0, -20}.
engine::Vec2 Anchored(engine::Vec2 p) { return {p.x - 360, p.y - 640}; }

}  // namespace

void MiniGame10View::Start() {
    // Without a frame no logic is created, and Update returns at once.
    if (frame) StartGame();
}

void MiniGame10View::StartGame() {
    SetText(frame->firstTeaching, MiniGame1011Texts::kFishFirstTeaching);
    SetText(frame->passTeaching, MiniGame1011Texts::kFishPassTeaching);
    // A fresh seed for each game, since the logic draws everything from its own generator and
    // would repeat itself with a fixed one.
    logic_ = std::make_unique<MiniGame10Logic>(MiniGameFrame::Tuned(tuning, "MiniGame10Data"),
                                               engine::Random::Source().NextUInt());
    logic_->onScore = [this](int points) { AddScore(points); };
    logic_->onEnd = [this](int grade) {
        if (frame) frame->End(true, grade);
    };
    endRaised_ = false;
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->PauseGame(p); }});
    // The hooks are set before StartFrame at the end, so they are in place once the frame's steps
    // run.
    frame->onBegin = [this] {
        if (logic_) logic_->OnBegin();
    };
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame10Logic::GameState::PAUSE);
    };
    if (scoreBar) {
        scoreBar->SetTime(static_cast<int>(logic_->gameTime));
        scoreBar->SetScore(0);
        scoreBar->SetLevel(0);
    }
    if (timeText) timeText->SetText(std::to_string(static_cast<int>(logic_->gameTime)));
    frame->StartFrame();
}

void MiniGame10View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame10View::AddScore(int points) {
    AudioManager::instance().PlaySound("BeatClick");
    if (scoreBar) {
        // The logic has already added the points when it calls here, so both the level and the
        // score are current.
        scoreBar->SetLevel(logic_->GetScoreLevel());
        scoreBar->SetScore(logic_->score);
    }
    if (!dnRt) return;
    auto* t = UILayout::Label("dn", dnRt, {0, 0}, {200, 60}, "+" + std::to_string(points), 40,
                              engine::TextAnchor::MiddleCenter, {0.98f, 0.78f, 0.2f, 1});
    // Each popup lives 0.8 to 1.2 seconds and rises 60 a second, so it climbs roughly 48 to 72
    // before it goes.
    popups_.push_back({t->node(), engine::Random::Range(0.8f, 1.2f)});
}

void MiniGame10View::Update() {
    if (!logic_) return;
    float dt = engine::Time::deltaTime();
    // Read before the logic moves on, so the frame in which the game ends still shows the final
    // time.
    bool playing = logic_->gameState == MiniGame10Logic::GameState::GAMING;
    logic_->Update(dt);
    if (playing) {
        int left = static_cast<int>(logic_->gameTime);
        if (timeText) timeText->SetText(std::to_string(left));
        if (scoreBar) scoreBar->SetTime(left);
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->gameTime});
    }
    // The logic's ended flag stays set, so endRaised_ limits the pause event to one per game.
    if (logic_->ended && !endRaised_) {
        endRaised_ = true;
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    // Runs outside the playing test, so popups still rise and vanish after the game has ended.
    for (auto it = popups_.begin(); it != popups_.end();) {
        it->left -= dt;
        engine::RectTransform* rt = it->node->rectTransform();
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y + 60 * dt});
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = popups_.erase(it);
        } else {
            ++it;
        }
    }
    Sync();
}

// Mirrors the model: an image per fish facing its heading (smaller in the pot), the hand's pose.
void MiniGame10View::Sync() {
    // Nodes still in use move from fishNodes_ to next; what is left in the old map has no fish any
    // more and is destroyed below.
    std::map<int, engine::Node*> next;
    for (const auto& f : logic_->fishes) {
        engine::Node* n = nullptr;
        if (auto it = fishNodes_.find(f.id); it != fishNodes_.end()) {
            n = it->second;
            fishNodes_.erase(it);
        } else {
            engine::Image* img = UILayout::Panel("Fish" + std::to_string(f.id), stage, {}, logic_->Data().fishSize,
                                                 {1, 1, 1, 1});
            // The picture must not catch pointer presses meant for what lies beneath it.
            img->SetRaycastTarget(false);
            // The kind's number picks the picture, so HEI loads fish_1.png.
            img->LoadSprite(kTextures + "fish_" + std::to_string(static_cast<int>(f.type)) + ".png");
            n = img->node();
        }
        n->rectTransform()->SetAnchoredPosition(Anchored(f.pos));
        n->transform()->SetLocalRotation(f.angle);
        float s = f.state == MiniGame10Logic::FishState::INPOT ? 0.6f : 1.f;
        n->transform()->SetLocalScale({s, s, 1});
        next[f.id] = n;
    }
    for (auto& [id, n] : fishNodes_) engine::Node::Destroy(n);
    fishNodes_ = std::move(next);
    if (hand) {
        hand->rectTransform()->SetAnchoredPosition(Anchored(logic_->handPos));
        float s = logic_->handState == MiniGame10Logic::HandState::GO ? 0.85f : 1.f;
        hand->transform()->SetLocalScale({s, s, 1});
        // Fish images are created after the hand, so it is moved back to the end of its siblings
        // to be drawn over them.
        hand->SetAsLastSibling();
    }
}
