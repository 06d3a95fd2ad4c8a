/*
 * Steps the birds game: Update moves the character by tween or by fall, then advances the clock
 * and the spawning, and last moves the birds and tests them against the character's new place. A
 * tap starts a tween, and the tween's end sets isDrop, which hands the character to gravity. A hit
 * only starts a countdown, during which the fall and the birds go on. Every ending goes through
 * ToEnd, which lets just the first one count.
 */
#include "minigames/MiniGame7Logic.h"

#include <algorithm>
#include <utility>

#include "minigames/MiniGame4Logic.h"

namespace {
constexpr float kOpeningDelay = 0.1f;
constexpr float kOpeningSeconds = 0.3f;
// At x 1020, 300 units beyond the right edge, so birds appear out of sight.
constexpr float kSpawnX = MiniGame7Logic::kStageWidth + 300;

// Fast at first, then slowing: half the time covers 0.75 of the way.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

MiniGame7Logic::MiniGame7Logic(MiniGame7Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {
    pos = data_.startPos;
}

void MiniGame7Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

// Resuming returns to the state before the pause, so a game paused in READY still waits for its
// first tap.
void MiniGame7Logic::PauseGame(bool paused) { SetState(paused ? GameState::PAUSE : lastGameState); }

int MiniGame7Logic::GetScoreLevel(int score, engine::Vec3 lines) {
    float s = static_cast<float>(score);
    if (s >= lines.z) return 2;
    if (s >= lines.y) return 1;
    return 0;
}

// Every row among the first n-1 whose bound is not yet passed overwrites the interval, so the last
// matching row wins; with none, the last row's.
float MiniGame7Logic::NextInterval(float elapsed) const {
    const auto& rows = data_.refleshData;
    float interval = -1;
    // With the default rows, 15 s matches bounds 30 and 20 but not 10, so 1.2 overwrites 0.9. At
    // 35 s no row matches.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (elapsed <= rows[i].x) interval = rows[i].y;
    return interval < 0 ? rows.back().y : interval;
}

bool MiniGame7Logic::OnClick() {
    if (gameState == GameState::READY && !ended) {
        SetState(GameState::GAMING);
        clip = "go";
        // isDrop is still false here, so taps are refused until this flight ends.
        move_ = {true, true, pos, data_.playerLocation, kOpeningDelay, 0, kOpeningSeconds};
        return true;
    }
    if (gameState != GameState::GAMING || !isDrop) return false;
    // The fall after the jump starts from rest instead of resuming the old speed.
    vY = 0;
    isDrop = false;
    clip = "up";
    if (onSound) onSound("TitleClick", rng_.Range(0.7f, 1.f));
    move_ = {true, false, pos, {pos.x, pos.y + data_.jumpdata.x}, 0, 0, data_.jumpdata.y};
    return true;
}

void MiniGame7Logic::Update(float dt) {
    if (gameState == GameState::PAUSE || dt <= 0) return;
    UpdateMove(dt);
    UpdatePlayer(dt);
    // The state is read again before each step because the one before may have ended the game. A
    // fall out in the frame the time runs out is therefore a loss.
    if (gameState == GameState::GAMING) CheckGameEnd(dt);
    if (gameState == GameState::GAMING) CheckRefleshBird(dt);
    pos.y = std::min(pos.y, kCeiling);
    UpdateBirds(dt);
    if (deadLeft_ > 0) {
        deadLeft_ -= dt;
        if (deadLeft_ <= 0) ToEnd(false);
    }
}

void MiniGame7Logic::UpdateMove(float dt) {
    if (!move_.running) return;
    if (move_.delay > 0) {
        move_.delay -= dt;
        if (move_.delay > 0) return;
        // Carries the overshoot into the tween: 0.02 s of delay and a 0.05 s frame leave 0.03 s of
        // movement.
        dt = -move_.delay;
    }
    move_.elapsed += dt;
    float t = std::min(1.f, move_.elapsed / move_.length);
    float e = move_.opening ? t : OutQuad(t);
    pos = {move_.from.x + (move_.to.x - move_.from.x) * e, move_.from.y + (move_.to.y - move_.from.y) * e};
    if (t < 1) return;
    move_.running = false;
    isDrop = true;
    clip = "down";
}

// The fall speed is counted per 60th of a second, so the fall is the same at every frame rate.
void MiniGame7Logic::UpdatePlayer(float dt) {
    if ((gameState != GameState::GAMING && gameState != GameState::DEAD) || !isDrop) return;
    // With gravity 20, one second of falling gives vY 20, which is 20 * 60 = 1200 units per
    // second.
    vY += data_.gravity * dt;
    pos.y -= vY * dt * 60;
    // A character already hit may sink below the floor; its loss comes from the countdown.
    if (pos.y <= kFloor && gameState != GameState::DEAD) ToEnd(false);
}

void MiniGame7Logic::CheckGameEnd(float dt) {
    gameTime += dt;
    if (gameTime >= data_.gameTime) ToEnd(true);
}

void MiniGame7Logic::CheckRefleshBird(float dt) {
    // Starts at 0, so the first bird comes with the first step of play.
    refelshBirdTime -= dt;
    if (refelshBirdTime > 0) return;
    AddBird();
    refelshBirdTime = NextInterval(gameTime);
}

void MiniGame7Logic::AddBird() {
    float half = data_.spawnHeight * 0.5f;
    float y = rng_.Range(data_.spawnCentreY - half, data_.spawnCentreY + half);
    birds.push_back({nextBirdId_++, {kSpawnX, y}, false});
}

// Birds fly on after a hit; they stand still only while the game is paused.
void MiniGame7Logic::UpdateBirds(float dt) {
    float reach = data_.playerRadius + data_.birdRadius;
    for (size_t i = 0; i < birds.size();) {
        Bird& b = birds[i];
        b.pos.x -= data_.birdSpeed * dt;
        // The flag makes a bird score once. Passing is tested before contact, so a bird that does
        // both in one frame scores and then hits.
        if (!b.isPassPlayer && b.pos.x <= pos.x) {
            b.isPassPlayer = true;
            PassBird();
        }
        float dx = b.pos.x - pos.x, dy = b.pos.y - pos.y;
        if (dx * dx + dy * dy < reach * reach) ColliderBird();
        // Erasing moves the next bird into this index, so i stays; b must not be used afterwards.
        if (b.pos.x <= kBirdEndX)
            birds.erase(birds.begin() + static_cast<long>(i));
        else
            ++i;
    }
}

void MiniGame7Logic::ColliderBird() {
    // An overlap lasts many frames, but only its first one counts as a hit.
    if (gameState == GameState::DEAD || ended) return;
    ++hits;
    if (onSound) onSound("Hit", 1);
    isDrop = true;
    SetState(GameState::DEAD);
    move_.running = false;  // an unfinished jump ends where it is
    clip = "dead";
    if (onPopup) onPopup({"boom", true});
    deadLeft_ = kHitLossDelay;
}

void MiniGame7Logic::PassBird() {
    if (gameState == GameState::DEAD || ended) return;
    score += data_.passScore;
    if (onPopup) onPopup({MiniGame4Logic::GetTextMeshPro("+" + std::to_string(data_.passScore), "jia"), false});
    if (onSound) onSound("BeatClick", rng_.Range(0.7f, 1.f));
    if (onScore) onScore(score);
}

void MiniGame7Logic::ToEnd(bool win) {
    if (ended) return;
    ended = true;
    isWin = win;
    deadLeft_ = -1;
    // A win freezes the model, while a loss lets the birds and the falling character move on.
    SetState(win ? GameState::PAUSE : GameState::DEAD);
    if (onEnd) onEnd(win, GetScoreLevel());
}
