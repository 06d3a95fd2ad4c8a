/*
 * Plays the power game as a series of turns, each a set number of timed presses on a swinging
 * arrow. A press, or a miss when its time runs out, goes through OnPower(), which adds the power,
 * sets PAUSE and starts a hold. Update() counts the hold down and then either resumes the turn or
 * moves on through NextTurn(). The last press of a turn also records its rank, and the ranks
 * together make the grade handed to onEnd.
 */
#include "minigames/MiniGame6Logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "minigames/MiniGame4Logic.h"

MiniGame6Logic::MiniGame6Logic(MiniGame6Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {
    if (!data_.turnData.empty()) turnData = data_.turnData.front();
    Play("ready_{0}", true);
}

void MiniGame6Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

void MiniGame6Logic::PauseGame(bool paused) {
    if (paused)
        SetState(GameState::PAUSE);
    else
        SetState(lastGameState);
}

std::string MiniGame6Logic::Clip(const char* format) const {
    std::string f = format;
    size_t at = f.find("{0}");
    int turn = std::clamp(curLevel, 0, MiniGame6Data::kMaxTurns - 1);
    return at == std::string::npos ? f : f.replace(at, 3, spineName[static_cast<size_t>(turn)]);
}

void MiniGame6Logic::Play(const char* format, bool loop) {
    spineClip = Clip(format);
    spineLoops = loop;
}

void MiniGame6Logic::OnStartClick() {
    if (ended) return;
    SetState(GameState::GAMING);
    curLevel = 0;
    InitLevelData();
}

void MiniGame6Logic::InitLevelData() {
    curAngle = 0;
    dir = 1;
    powerCount = 0;
    // Needs curLevel to be a valid row; NextTurn() returns before this call once the turns are
    // used up.
    turnData = data_.turnData[static_cast<size_t>(curLevel)];
    clickTimeLeft = turnData.checkTime;
    missTime = turnData.time;
    Play("ready_{0}", true);
    if (onPower) onPower(turnData.needPower, 0);
    if (onTurn) onTurn(curLevel);
}

void MiniGame6Logic::Update(float dt) {
    // The holds are the game's own timers: they run in every state, on scaled time.
    if (pressHoldLeft_ > 0 && (pressHoldLeft_ -= dt) <= 0) {
        // Reached once per hold, on the step that takes it to 0 or below. The next press gets its
        // full time, and play goes on within this same step.
        SetState(GameState::GAMING);
        missTime = turnData.time;
    }
    if (turnHoldLeft_ > 0 && (turnHoldLeft_ -= dt) <= 0) NextTurn();
    if (!CanUpdate() || ended) return;
    RotationArrow(dt);
    missTime -= dt;
    if (missTime <= 0) OnPower(true);
}

void MiniGame6Logic::RotationArrow(float dt) {
    // The clamp lands exactly on a bound, which is what makes the equality tests below work. A
    // press on the way back leaves dir at -1 with the angle at 0; the next step is clamped to 0
    // and turns the arrow forward.
    curAngle = std::clamp(curAngle + data_.arrowSpeed * dt * static_cast<float>(dir), 0.f, data_.maxAngle);
    if (curAngle == data_.maxAngle || curAngle == 0) dir = -dir;
}

float MiniGame6Logic::ArrowRotation() const {
    return -(curAngle - data_.maxAngle / 2);
}

int MiniGame6Logic::PowerAt(float angle) const {
    // Cutting to whole degrees closes the gaps between the bands: 59.7 counts as 59 and gives 5
    // instead of 0.
    float whole = std::trunc(angle);
    for (const engine::Vec3& b : data_.angleData)
        if (b.x <= whole && whole <= b.y) return static_cast<int>(std::trunc(b.z));
    return 0;
}

int MiniGame6Logic::GetRankLevel(int power) const {
    float n = static_cast<float>(turnData.needPower), p = static_cast<float>(power);
    // The highest level is tried first. With target 30 and levels 0, 10 and 20, power 50 gives 2,
    // 45 gives 1, 30 gives 0 and 29 gives kRankX.
    if (n + turnData.scoreLevel.z <= p) return 2;
    if (n + turnData.scoreLevel.y <= p) return 1;
    if (n + turnData.scoreLevel.x <= p) return 0;
    return kRankX;
}

int MiniGame6Logic::FinalGrade(const std::vector<int>& ranks) {
    if (ranks.empty()) return 0;
    // The weakest turn decides: ranks 2, 1 and 2 give 1.
    int low = *std::min_element(ranks.begin(), ranks.end());
    return std::max(0, low);
}

bool MiniGame6Logic::OnPower(bool isMiss) {
    if (gameState == GameState::PAUSE || ended) return false;
    int p = 0;
    if (isMiss) {
        if (onSound) onSound("BeatMiss", rng_.Range(0.8f, 1.f));
        if (onPopup) onPopup({MiniGame4Logic::GetTextMeshPro(0, "jian"), "jian"});
    } else {
        // The angle must be read before it is set back to 0 below.
        p = PowerAt(curAngle);
        if (onSound) onSound("cast", rng_.Range(0.8f, 1.f));
        if (onPopup) onPopup({MiniGame4Logic::GetTextMeshPro("+" + std::to_string(p), "jia"), "jia"});
    }
    curAngle = 0;
    powerCount += p;
    ChangeSpineAnimationByPower(powerCount, turnData.needPower);
    if (onPower) onPower(turnData.needPower, powerCount);
    SetState(GameState::PAUSE);
    clickTimeLeft -= 1;
    if (clickTimeLeft > 0) {
        pressHoldLeft_ = kPressHold;
        return true;
    }
    turnHoldLeft_ = kTurnHold;
    bool won = powerCount >= turnData.needPower;
    if (onSound) onSound(won ? "BeatClick" : "BeatMiss", 1.f);
    // Replaces the pose that ChangeSpineAnimationByPower() has just chosen for this press.
    Play(won ? "win_{0}" : "fail_{0}", false);
    int r = GetRankLevel(powerCount);
    ranks.push_back(r);
    if (onRank) onRank(curLevel, r);
    return true;
}

void MiniGame6Logic::ChangeSpineAnimationByPower(int curPower, int targetPower) {
    float target = static_cast<float>(targetPower), cur = static_cast<float>(curPower);
    // With target 30, loseRange 0 and goRange 99, power 0 takes the lose pose, 1 to 29 the go pose
    // (the limit is 29.7) and 30 the get pose.
    if (data_.loseRange / 100 * target >= cur)
        Play("lose_{0}", true);
    else if (cur <= data_.goRange / 100 * target)
        Play("go_{0}", true);
    else
        Play("get_{0}", true);
}

void MiniGame6Logic::NextTurn() {
    curLevel += 1;
    // A turn that missed its target does not stop the game; it tells only through the ranks. With
    // maxTurn 3 the game ends when curLevel reaches 3.
    if (curLevel >= data_.maxTurn) {
        ended = true;
        SetState(GameState::PAUSE);
        if (onEnd) onEnd(true, FinalGrade(ranks));
        return;
    }
    InitLevelData();
    SetState(GameState::GAMING);
}
