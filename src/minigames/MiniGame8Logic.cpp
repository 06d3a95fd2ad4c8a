/*
 * Runs the lantern's flight as a set of countdowns and clocks advanced by Update, where a negative
 * clock means idle. OnClick starts the opening, UpdateStart carries it through the clip and the
 * jump into GAMING, and from then on height, gusts and drift advance each step until ToEnd.
 * Results leave through onEnd, at once for a win and after the fall clip for a loss.
 */
#include "minigames/MiniGame8Logic.h"

#include <algorithm>
#include <utility>

MiniGame8Logic::MiniGame8Logic(MiniGame8Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {
    amu = data_.amuStart;
    playerInitX = amu.x;
}

void MiniGame8Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

// Pausing during GAMING stores GAMING in lastGameState, and resuming puts it back.
void MiniGame8Logic::PauseGame(bool paused) { SetState(paused ? GameState::PAUSE : lastGameState); }

// Both lines belong to the lower grade: with 150 and 250, a height of 150 gives 0, 250 gives 1 and
// 251 gives 2.
int MiniGame8Logic::GetScoreLevel(float hight, engine::Vec3 lines) {
    if (hight <= lines.x) return 0;
    if (hight <= lines.y) return 1;
    return 2;
}

// Rows must rise in x, since the first match wins: by default height 100 gives 2.5 s and 101 gives
// 2 s.
float MiniGame8Logic::NextWindInterval() const {
    for (const auto& r : data_.changeWindIntervel)
        if (r.x >= hight) return r.y;
    return data_.changeWindIntervel.back().y;
}

bool MiniGame8Logic::OnClick() {
    if (gameState != GameState::READY || !f_ || ended) return false;
    f_ = false;
    taoClip = "go";
    goLeft_ = data_.goClipSeconds;
    hightClock_ = 0;
    hightFrom_ = hight;
    return true;
}

bool MiniGame8Logic::OnArrow(bool isLeft) {
    if (gameState != GameState::GAMING || ended) return false;
    nudgeLeft_ = kNudgeSeconds;
    // 45 units over 0.1 s is 450 units per second; a new press replaces what is left of the
    // previous one.
    nudgeSpeed_ = (isLeft ? -data_.clickMoveOffsetX : data_.clickMoveOffsetX) / kNudgeSeconds;
    return true;
}

void MiniGame8Logic::Update(float dt) {
    if (dt <= 0) return;
    // Must come before the state check, because ToEnd has already set PAUSE while this countdown
    // runs.
    if (deadLeft_ > 0) {  // the fall clip plays on whatever the state
        deadLeft_ -= dt;
        if (deadLeft_ <= 0 && onEnd) onEnd(false, GetScoreLevel());
    }
    if (ended || gameState == GameState::PAUSE) return;
    UpdateStart(dt);
    if (gameState != GameState::GAMING) return;
    amu.y += data_.amuSpeed * dt;
    UpdateHight(dt);
    if (ended) return;
    ChangeWindDir(dt);
    UpdateWind(dt);
}

// The start: "go" on the ground, then the lantern's jump; the height tweens to initHight meanwhile.
void MiniGame8Logic::UpdateStart(float dt) {
    if (hightClock_ >= 0) {
        hightClock_ += dt;
        float t = std::clamp((hightClock_ - kHightDelay) / kHightSeconds, 0.f, 1.f);
        // By default the jump ends about 1.4 s after the tap but the tween needs 1.5 s, so once
        // play starts UpdateHight alone owns the height.
        if (gameState != GameState::GAMING) hight = hightFrom_ + (data_.initHight - hightFrom_) * t;
        if (t >= 1) hightClock_ = -1;
    }
    if (goLeft_ >= 0) {
        goLeft_ -= dt;
        if (goLeft_ > 0) return;
        goLeft_ = -1;
        taoClip = "tao";
        jumpClock_ = 0;
        if (onJump) onJump();
    }
    if (jumpClock_ < 0) return;
    jumpClock_ += dt;
    float t = std::min(1.f, jumpClock_ / kJumpSeconds);
    float e = t * t * (3 - 2 * t);  // eased in and out
    amu.y = data_.amuStart.y + (data_.amuOpenY - data_.amuStart.y) * e;
    if (t < 1) return;
    jumpClock_ = -1;
    jumped_ = true;
    SetState(GameState::GAMING);
    if (onPlay) onPlay();
}

void MiniGame8Logic::UpdateHight(float dt) {
    hight = std::min(data_.maxHight, hight + data_.upSpeed * dt);
    if (hight >= data_.maxHight) ToEnd(true);
}

void MiniGame8Logic::ChangeWindDir(float dt) {
    // Starts at 1, so the first gust comes after one second of play.
    changeWindIntervel -= dt;
    if (changeWindIntervel > 0) return;
    int r = rng_.Range(0, 2);
    windDir = r == 1 ? 1 : -1;
    windKind = rng_.Range(0, 3);
    windPower = data_.windPower[static_cast<size_t>(windKind)] * static_cast<float>(windDir);
    changeWindIntervel = NextWindInterval();
}

void MiniGame8Logic::UpdateWind(float dt) {
    amu.x += windPower * dt;
    if (nudgeLeft_ > 0) {
        // Capping the step keeps a press at its full offset whatever the frame time: frames of
        // 0.04 s use 0.04, 0.04 and then 0.02.
        float step = std::min(dt, nudgeLeft_);
        amu.x += nudgeSpeed_ * step;
        nudgeLeft_ -= step;
    }
    if (amu.x <= MinX()) {
        amu.x = MinX();
        ToEnd(false);
    } else if (amu.x >= MaxX()) {
        amu.x = MaxX();
        ToEnd(false);
    }
}

void MiniGame8Logic::ToEnd(bool win) {
    if (ended) return;
    ended = true;
    isWin = win;
    SetState(GameState::PAUSE);
    if (win) {
        if (onEnd) onEnd(true, GetScoreLevel());
        return;
    }
    amuClip = windDir == -1 ? "deadL" : "deadR";
    // Update only counts down a positive value, so a zero clip length is raised slightly or onEnd
    // would never fire.
    deadLeft_ = std::max(data_.deadClipSeconds, 1e-4f);
}
