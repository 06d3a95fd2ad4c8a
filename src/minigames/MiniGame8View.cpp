/*
 * Connects the lantern model to the scene. StartGame builds the model, hooks its callbacks and the
 * frame's, then starts the frame; taps and arrows are passed to the model. Each Update advances
 * the model first, then moves clouds and rope, raises the score and time events, and mirrors the
 * result in Sync. The model works from the stage's bottom-left corner, so positions pass through
 * Anchored and Stage on their way to and from the nodes.
 */
#include "minigames/MiniGame8View.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CfgManager.h"
#include "core/audio/AudioManager.h"
#include "core/events/ListenerManager.h"
#include "core/util/MathHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame89Texts.h"
#include "minigames/MiniGameFrame.h"

namespace {

constexpr float kHalfW = 360;
constexpr float kHalfH = 640;
constexpr float kRopeWidth = 5;

void SetText(engine::Node* n, int languageId) {
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->SetText(CfgManager::GetLanguage(languageId));
}

// Shifts the origin from the bottom-left corner to the stage centre: (360, 640) becomes (0, 0).
// Stage is the inverse.
engine::Vec2 Anchored(engine::Vec2 p) { return {p.x - kHalfW, p.y - kHalfH}; }
engine::Vec2 Stage(engine::Node* n) {
    engine::Vec2 a = n->rectTransform()->anchoredPosition();
    return {a.x + kHalfW, a.y + kHalfH};
}

// Lays a rope segment (a thin image) from a to b.
void PlaceSegment(engine::Node* seg, engine::Vec2 a, engine::Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    // The segment sits at the midpoint, is as wide as the distance, and is turned to the slope in
    // degrees; a segment running straight down gets -90.
    seg->rectTransform()->SetAnchoredPosition(Anchored({(a.x + b.x) / 2, (a.y + b.y) / 2}));
    seg->rectTransform()->SetSizeDelta({std::sqrt(dx * dx + dy * dy), kRopeWidth});
    seg->transform()->SetLocalRotation(std::atan2(dy, dx) * 180.f / 3.14159265f);
}

}  // namespace

void MiniGame8View::Start() {
    // Without a frame no model is made, and Update, OnClick and OnArrow then do nothing.
    if (frame) StartGame();
}

void MiniGame8View::StartGame() {
    SetText(frame->firstTeaching, MiniGame89Texts::kLanternFirstTeaching);
    SetText(frame->passTeaching, MiniGame89Texts::kLanternPassTeaching);
    SetText(imageTips, MiniGame89Texts::kLanternTapToStart);
    logic_ = std::make_unique<MiniGame8Logic>(MiniGameFrame::Tuned(tuning, "MiniGame8Data"),
                                              engine::Random::Source().NextUInt());
    logic_->onJump = [this] { cloudDrop_ = 0; };
    logic_->onPlay = [this] { OnPlay(); };
    logic_->onEnd = [this](bool win, int grade) {
        if (frame) frame->End(win, grade);
    };
    for (engine::Node* w : windSpine)
        if (w) w->SetActive(false);
    for (engine::Node* b : dirBtArray)
        if (b) b->SetActive(false);
    if (lineRoot) lineRoot->SetActive(false);
    // Six segments need seven points. UpdateLine writes them by index, so they must be sized
    // before play starts.
    ropePoints_.assign(static_cast<size_t>(kRopeSegments) + 1, logic_->amu);
    endRaised_ = false;
    // The handler uses logic_ unchecked, so the model has to exist before this registration.
    MiniGameFrame::Listen(this, {.pause = [this](bool p) { logic_->PauseGame(p); }});
    frame->onBegin = [this] {
        if (logic_) logic_->OnBeginGame();
    };
    frame->onQuit = [this] {
        if (logic_) logic_->SetState(MiniGame8Logic::GameState::PAUSE);
    };
    RefleshHight(0);
    RefleshOffsetBar(logic_->playerInitX, logic_->MinX(), logic_->MaxX());
    // Comes last so that onBegin, onQuit and the pause listener are in place before the frame
    // runs.
    frame->StartFrame();
}

// The listeners capture this, so they are dropped when the view is disabled.
void MiniGame8View::OnDisable() { ListenerManager::RemoveAll(this); }

void MiniGame8View::OnClick() {
    // The model accepts only the first tap in READY, so the sound plays once and later taps change
    // nothing.
    if (logic_ && logic_->OnClick()) {
        if (imageTips) imageTips->SetActive(false);
        AudioManager::instance().PlaySound("TitleClick");
    }
}

void MiniGame8View::OnArrow(bool isLeft) {
    if (logic_) logic_->OnArrow(isLeft);
}

// Play starts: the arrows and the rope show, and the rope lies straight.
void MiniGame8View::OnPlay() {
    if (dirBtArray[0]) dirBtArray[0]->rectTransform()->SetAnchoredPosition({-200, -500});
    if (dirBtArray[1]) dirBtArray[1]->rectTransform()->SetAnchoredPosition({200, -500});
    for (engine::Node* b : dirBtArray)
        if (b) b->SetActive(true);
    // An unbent update moves every point fully to its target, clearing the starting positions
    // before the rope is shown.
    UpdateLine(false);
    if (lineRoot) lineRoot->SetActive(true);
}

void MiniGame8View::RefleshHight(float hight) {
    // The cast drops the fraction, so 149.9 reads 149M.
    if (hightText) hightText->SetText(std::to_string(static_cast<int>(hight)) + "M");
}

void MiniGame8View::RefleshOffsetBar(float x, float min, float max) {
    // An empty range would make the mappings below divide by zero.
    if (!Head || max <= min) return;
    float half = halfMaxBarWidth, f = (max - min) * 0.5f;
    engine::RectTransform* rt = Head->rectTransform();
    // With limits 100 and 620 and a half width of 260, x 490 puts the head at 130 and fills the
    // right bar by half; x 230 does the same on the left.
    rt->SetAnchoredPosition({MathHelper::MappingRange(x, min, max, -half, half), rt->anchoredPosition().y});
    if (leftBar) leftBar->SetFillAmount(1 - MathHelper::MappingRange(x, min, min + f, 0, 1));
    if (rightBar) rightBar->SetFillAmount(MathHelper::MappingRange(x, max - f, max, 0, 1));
}

void MiniGame8View::Update() {
    if (!logic_) return;
    float dt = engine::Time::deltaTime();
    logic_->Update(dt);
    // Read after the model's step, so the frame that ends the game no longer moves clouds or rope,
    // while Sync still draws the final pose.
    bool playing = logic_->gameState == MiniGame8Logic::GameState::GAMING;
    if (playing) {
        CloudMove(dt);
        UpdateLine(true);
        ListenerManager::Trigger(GEventType::MiniGameRefleshTime, {logic_->amu.x, logic_->MinX(), logic_->MaxX()});
        RefleshOffsetBar(logic_->amu.x, logic_->MinX(), logic_->MaxX());
    }
    if (cloudDrop_ >= 0) {  // each cloud drops 400 units as the lantern jumps, the later ones slower
        cloudDrop_ += dt;
        for (size_t i = 0; i < cloudArr.size(); ++i) {
            float len = 0.4f + 0.03f * static_cast<float>(i);
            // The time left in this cloud's drop caps the step, so the total is 400 whatever the
            // frame rate. Cloud 0 takes 0.4 s, cloud 2 takes 0.46 s.
            float step = 400 * std::min(dt, std::max(0.f, len - (cloudDrop_ - dt))) / len;
            engine::Vec2 p = Stage(cloudArr[i]);
            cloudArr[i]->rectTransform()->SetAnchoredPosition(Anchored({p.x, p.y - step}));
        }
        // This limit is one step longer than the last cloud's drop, so all have finished by then.
        if (cloudDrop_ > 0.4f + 0.03f * static_cast<float>(cloudArr.size())) cloudDrop_ = -1;
    }
    ListenerManager::Trigger(GEventType::MiniGameRefleshScore, {logic_->hight});
    RefleshHight(logic_->hight);
    // endRaised_ lets the pause event out once. After a loss the model's fall countdown goes on
    // despite the pause, and its result follows later.
    if (logic_->ended && !endRaised_) {
        endRaised_ = true;
        for (engine::Node* b : dirBtArray)
            if (b) b->SetActive(false);
        ListenerManager::Trigger(GEventType::MiniGamePause, {true});
    }
    Sync();
}

void MiniGame8View::CloudMove(float dt) {
    for (engine::Node* c : cloudArr) {
        engine::Vec2 p = Stage(c);
        p.y -= cloudSpeed * dt;
        // A cloud that has left the bottom returns above the top at a random x, so the same nodes
        // serve the whole climb.
        if (p.y < -300) p = {static_cast<float>(engine::Random::Range(0, 720)), 1280 + 300};
        c->rectTransform()->SetAnchoredPosition(Anchored(p));
    }
}

// The rope from the lantern down to the ground character: straight, or bowing away from the wind
// with each point further down following more slowly.
void MiniGame8View::UpdateLine(bool bend) {
    engine::Vec2 a = logic_->amu, t = logic_->Data().taoPos;
    float dx = a.x - t.x, dy = a.y - t.y;
    float dist = std::sqrt(dx * dx + dy * dy);
    int n = kRopeSegments;
    // Negative because dir points up from the anchor to the lantern. Dividing by n + 3 ends the
    // rope short of the character: at distance 450 the step is -50 and the sixth point hangs 300
    // below the lantern.
    float step = -dist / static_cast<float>(n + 3);
    ropePoints_[0] = a;
    for (int i = 1; i <= n; ++i) {
        // The aim point moves 10 units per index against the wind, so lower points bow further:
        // with wind to the right, point 6 aims 60 units to the left.
        engine::Vec2 anchor = bend ? engine::Vec2{t.x - 10.f * i * logic_->windDir, t.y} : t;
        float ax = a.x - anchor.x, ay = a.y - anchor.y;
        float len = std::sqrt(ax * ax + ay * ay);
        // When lantern and anchor coincide there is no direction to normalise, so straight up is
        // used.
        engine::Vec2 dir = len > 0 ? engine::Vec2{ax / len, ay / len} : engine::Vec2{0, 1};
        engine::Vec2 target{a.x + dir.x * i * step, a.y + dir.y * i * step};
        engine::Vec2& p = ropePoints_[static_cast<size_t>(i)];
        // The share of the gap closed per call falls from 0.3 at the first point to 0.05 at the
        // sixth, which makes the lower rope lag.
        float k = bend ? 0.3f / static_cast<float>(i) : 1.f;
        p = {p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k};
    }
    for (size_t i = 0; i < lineRTList.size() && i + 1 < ropePoints_.size(); ++i)
        PlaceSegment(lineRTList[i], ropePoints_[i], ropePoints_[i + 1]);
}

// Mirrors the model: the lantern, the gust shown, the pose when it falls.
void MiniGame8View::Sync() {
    if (amuSpine) {
        amuSpine->rectTransform()->SetAnchoredPosition(Anchored(logic_->amu));
        const std::string& c = logic_->amuClip;
        amuSpine->transform()->SetLocalRotation(c == "deadL" ? 35.f : c == "deadR" ? -35.f : 0.f);
    }
    // Before the first gust windDir is 0, so both effects stay hidden.
    if (windSpine[0]) windSpine[0]->SetActive(logic_->windDir == 1 && !logic_->ended);
    if (windSpine[1]) windSpine[1]->SetActive(logic_->windDir == -1 && !logic_->ended);
    // The three strengths scale the effect to 0.8, 1.05 and 1.3.
    float s = logic_->windKind < 0 ? 1.f : 0.8f + 0.25f * static_cast<float>(logic_->windKind);
    for (engine::Node* w : windSpine)
        if (w) w->transform()->SetLocalScale({s, s, 1});
}
