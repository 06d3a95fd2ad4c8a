/*
 * Steps a MiniGame1Logic once a frame and copies its state into nodes. Start builds the model,
 * hooks up its callbacks and the frame's, then starts the frame; touches are handed on to the
 * model. Each Update steps the model first, then turns its queued effects into nodes, matches the
 * target and bullet nodes to the model's lists by id, and ages the effect nodes. The rules and
 * positions live in the model, and the nodes follow it. OnDisable drops the repeating time
 * callback and the listeners tied to this window.
 */
#include "minigames/MiniGame1View.h"

#include <algorithm>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/time/ScheduleHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/GamePieces.h"
#include "minigames/MiniGame23Texts.h"
#include "minigames/MiniGameFrame.h"
#include "ui/frame/UILayout.h"

namespace {

// Half of a 720 by 1280 screen, so the model's point (360, 640) becomes node position (0, 0).
constexpr engine::Vec2 kHalfScreen{360, 640};
constexpr float kEffectSeconds = 1.2f;

// Model positions are screen pixels from the bottom-left; nodes sit relative to the window's centre.
engine::Vec2 ToNode(engine::Vec2 p) { return p - kHalfScreen; }

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

void Place(engine::Node* n, engine::Vec2 p, float scale = 1) {
    n->rectTransform()->SetAnchoredPosition(ToNode(p));
    n->transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace

// The game starts once every part of the window has woken (the mask among them).
void MiniGame1View::Start() {
    // With no frame no model is made, which is why Update and the touch handlers test logic_
    // first.
    if (frame) StartGame();
}

void MiniGame1View::StartGame() {
    SetText(frame->firstTeaching, MiniGame23Texts::kThrowFirstTeaching);
    SetText(frame->passTeaching, MiniGame23Texts::kThrowPassTeaching);
    logic_ = std::make_unique<MiniGame1Logic>(MiniGameFrame::Tuned(tuning, "MiniGame1Data"),
                                              engine::Random::Source().NextUInt());
    // The callbacks are set before Enable(), so whatever the model reports from then on has a
    // receiver.
    logic_->onEnd = [this](bool win, int grade) { End(win, grade); };
    logic_->onScore = [this](int score, int grade) { ShowScore(score, grade); };
    // The thrower returns to "idle" when the object is thrown, not at the release, which sets
    // "go".
    logic_->onThrow = [this] {
        AudioManager::instance().PlaySound("cast", engine::Random::Range(0.7f, 1.f), nullptr);
        if (boyClip) boyClip->SetText("idle");
    };
    logic_->Enable();
    for (auto* badge : scoreLevel)
        if (badge) badge->SetActive(false);
    if (scoreLevel[0]) scoreLevel[0]->SetActive(true);  // the window shows the B badge
    ShowScore(0, 0);
    if (PowerBar) PowerBar->SetActive(false);
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->SetPause(p); }});
    timeSchedule_ = ScheduleHelper::Schedule(
        {this, "MiniGame1View.time"},
        [this] {
            if (!logic_) return;
            // Cut to whole seconds and held at 0 or above: 12.9 shows 12, and -1.5 shows 0.
            int left = std::max(0, static_cast<int>(logic_->curTime));
            ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {left});
            if (timeText) timeText->SetText(std::to_string(left));
        },
        kTimeTextPeriod, ScheduleHelper::Repeatforever, 0);
    // Both frame callbacks are set before StartFrame(), so they are in place whenever it calls
    // them. This one sets isBegin, which presses and releases wait for.
    frame->onBegin = [this] {
        if (logic_) logic_->OnBegin();
    };
    frame->onQuit = [this] {
        if (logic_) logic_->SetPause(true);
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    };
    frame->StartFrame();
}

// The time callback captures this window and must not outlive it; -1 marks that no schedule is
// held.
void MiniGame1View::OnDisable() {
    ScheduleHelper::UnSchedule(timeSchedule_);
    timeSchedule_ = -1;
    ListenerManager::RemoveAll(this);
}

void MiniGame1View::End(bool isWin, int grade) {
    ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    if (frame) frame->End(isWin, grade);
}

// A grade outside 0 to 2 still updates the number and the event but lights no badge, which keeps
// the index inside scoreLevel.
void MiniGame1View::ShowScore(int score, int grade) {
    ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {score, grade});
    if (scoreText) scoreText->SetText(std::to_string(score));
    // A badge once lit stays lit.
    if (grade >= 0 && grade < 3 && scoreLevel[grade]) scoreLevel[grade]->SetActive(true);
}

void MiniGame1View::OnPointerDown(engine::PointerEventData& e) {
    if (!logic_ || !logic_->isBegin) return;
    logic_->OnPointerDown(e.position);
    if (boyClip) boyClip->SetText("ready");
}

void MiniGame1View::OnDrag(engine::PointerEventData& e) {
    if (logic_) logic_->OnDrag(e.position);
}

void MiniGame1View::OnPointerUp(engine::PointerEventData&) {
    if (!logic_ || !logic_->isBegin) return;
    logic_->OnPointerUp();
    // "go" stays until onThrow sets "idle" or a new press sets "ready".
    if (boyClip) boyClip->SetText("go");
}

void MiniGame1View::Update() {
    if (!logic_) return;
    // The model moves before its effects are taken and the nodes are synced, so the window shows
    // this frame's state, not the last one's.
    logic_->Update(engine::Time::deltaTime());
    for (const auto& fx : logic_->TakeEffects()) ShowEffect(fx);
    Sync();
    // An effect made above already loses this frame's delta here. erase() returns the next
    // element, so the iterator is advanced by hand just in the other branch.
    for (auto it = effects_.begin(); it != effects_.end();) {
        it->left -= engine::Time::deltaTime();
        if (it->left <= 0) {
            engine::Node::Destroy(it->node);
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
}

// Mirrors the model: a node per live target and thrown object, the thrower and the charge.
void MiniGame1View::Sync() {
    if (boy) {
        engine::Vec2 p = boy->rectTransform()->anchoredPosition();
        // Only x comes from the model; y stays where the layout put him. A boyX of 360 gives 0,
        // the middle.
        boy->rectTransform()->SetAnchoredPosition({logic_->boyX - kHalfScreen.x, p.y});
    }
    if (PowerBar) PowerBar->SetActive(logic_->showPowerBar);
    if (powerImage) powerImage->SetFillAmount(logic_->curPower / logic_->Data().maxPower);

    // Matches nodes to model items by id. A known id moves its node from `nodes` to `next`, and a
    // new id gets a fresh piece; what is left in `nodes` has no item any more and is destroyed.
    // With nodes 1, 2, 3 and items 2, 3, 4, nodes 2 and 3 are reused, 4 is created and 1 goes. Ids
    // must be unique within a list.
    auto sync = [](auto& list, std::map<int, engine::Node*>& nodes, engine::Node* root, const char* prefix,
                   engine::Vec2 size, const char* sprite, auto scaleOf) {
        std::map<int, engine::Node*> next;
        for (const auto& item : list) {
            engine::Node* n = nullptr;
            auto it = nodes.find(item.id);
            if (it != nodes.end()) {
                n = it->second;
                nodes.erase(it);
            } else {
                n = GamePieces::Piece("MiniGame1View", prefix + std::to_string(item.id), root, {0, 0}, size, sprite)->node();
            }
            Place(n, item.pos, scaleOf(item));
            next[item.id] = n;
        }
        for (auto& [id, n] : nodes) engine::Node::Destroy(n);
        nodes = std::move(next);
    };
    const auto& d = logic_->Data();
    sync(logic_->enemies, enemyNodes_, enemyRoot, "Enemy", d.targetSize, "enemy",
         [&d](const MiniGame1Logic::Enemy& e) {
             // A waiting target grows as appearLeft runs out: with an appearTime of 0.4, an
             // appearLeft of 0.5 gives scale 0, 0.25 gives 0.5 and 0 gives 1. The added 0.1 also
             // keeps the divisor above zero when appearTime is 0.
             return e.isMove || e.isHit || e.failLeft >= 0 ? 1.f
                                                           : std::clamp(1 - e.appearLeft / (d.appearTime + 0.1f), 0.f, 1.f);
         });
    sync(logic_->bullets, bulletNodes_, bulletRoot, "Bullet", {60, 60}, "bullet",
         [](const MiniGame1Logic::Bullet& b) { return b.scale; });
}

void MiniGame1View::ShowEffect(const MiniGame1Logic::Effect& fx) {
    using T = MiniGame1Logic::EffectType;
    // Serves as the node's name and also as the label's words or the piece's picture key.
    std::string text;
    engine::Color color{1, 1, 1, 1};
    switch (fx.type) {
        case T::Decal: text = "Decal"; color = {0.4f, 0.3f, 0.2f, 1}; break;
        case T::buzhongtx: text = "buzhongtx"; break;
        // The number shown is the tuned amount, not a difference measured on the score.
        case T::JumpNum: text = "-" + std::to_string(logic_->Data().subtractScore); color = {0.9f, 0.2f, 0.2f, 1}; break;
        case T::JumpNumAdd: text = "+" + std::to_string(logic_->Data().hitScore); color = {0.2f, 0.7f, 0.2f, 1}; break;
        case T::HitEff:
            text = "HitEff";
            AudioManager::instance().PlaySound("Hit", engine::Random::Range(0.7f, 1.f), nullptr);
            break;
    }
    // The splat, the miss and the hit are pictures; the score changes are numbers.
    engine::Node* n = fx.type == T::JumpNum || fx.type == T::JumpNumAdd
                          ? UILayout::Label(text, effectRoot, {0, 0}, {160, 50}, text, 30, engine::TextAnchor::MiddleCenter, color)->node()
                          : GamePieces::Piece("MiniGame1View", text, effectRoot, {0, 0}, {90, 90}, text)->node();
    Place(n, fx.pos, 1);
    // From here Update owns the node's end: it destroys it once the time has run out.
    effects_.push_back({n, kEffectSeconds});
}
