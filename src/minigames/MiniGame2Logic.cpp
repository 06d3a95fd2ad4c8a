/*
 * Runs the rings game: rings spawn at table times, shrink, and are judged by their size when
 * tapped or as a miss when they run out. Update drives the clocks, and OnTouch takes the taps;
 * both end a ring through OnJudgement, which changes score, lives and the performer's clip. Play
 * ends through EndPlay, lost when a clip finishes with no lives left or won at the song's length,
 * and onEnd follows after a wait.
 */
#include "minigames/MiniGame2Logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float kMinSpawnDistance = 100;
constexpr int kSpawnTries = 30;  // a small spawn box may hold no point far enough away
}  // namespace

MiniGame2Logic::MiniGame2Logic(MiniGame2Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {
    // A list of keys still to spawn; Update erases each one once used, while the table itself
    // stays whole.
    if (!data_.beatRefleshTimeList.empty())
        for (const auto& e : data_.beatRefleshTimeList.front().beatTimeData) refleshTimeList.push_back(e.first);
}

int MiniGame2Logic::SecondsLeft() const {
    // Both parts are cut to whole seconds before subtracting, so with a length of 30 the result is
    // still 30 at 0.9 and turns 29 at 1.0.
    return static_cast<int>(data_.bgmLength) - static_cast<int>(curTime);
}

void MiniGame2Logic::Update(float dt) {
    // Rings, the performer's clip and the end wait come before the gameState test, so they advance
    // by dt in either state.
    for (auto it = beats.begin(); it != beats.end();) {
        it->ringScale -= it->scaleSpeed * dt;
        it->insideScale += it->insideScaleSpeed * dt;
        if (it->ringScale <= it->initScale) {
            engine::Vec2 pos = it->pos;
            it = beats.erase(it);  // ends untapped
            OnJudgement(TouchState::MISS, pos);
            // EndPlay clears `beats`, which would leave `it` invalid, so the loop must stop if the
            // judgement ended play.
            if (ended) return;
        } else {
            ++it;
        }
    }
    if (performerLeft_ >= 0) {
        performerLeft_ -= dt;
        if (performerLeft_ < 0) {
            performerClip = "idle";
            // The last miss doesn't end the game at once; its clip plays out first, and a new
            // judgement meanwhile restarts that wait.
            if (subtractLife >= data_.lifeTime) EndPlay(false);
        }
    }
    if (endWaitLeft_ >= 0) {
        endWaitLeft_ -= dt;
        // Dropping below 0 also closes this branch, so the result is reported once.
        if (endWaitLeft_ < 0 && onEnd) onEnd(isWin, scoreLevel);
        return;
    }
    if (gameState != GameState::GAMEING) return;
    curTime += dt;
    for (auto it = refleshTimeList.begin(); it != refleshTimeList.end();) {
        if (curTime < *it) {
            ++it;
            continue;
        }
        for (const auto& [key, v] : data_.beatRefleshTimeList.front().beatTimeData) {
            // Exact float comparison works because the pending keys were copied from this same
            // table.
            if (key != *it) continue;
            // Spawns z rounded up: 1.8 passes for n = 1 and 2 and stops at 3. The same z is the
            // longest shrink time.
            for (int n = 1; v.z > static_cast<float>(n - 1); ++n) ShowBeat(GetSpawnLocation(), v.x, v.z);
            break;
        }
        it = refleshTimeList.erase(it);
    }
    if (curTime >= data_.bgmLength) EndPlay(true);
}

engine::Vec2 MiniGame2Logic::GetSpawnLocation() {
    engine::Vec2 half = data_.spawnSize / 2;
    engine::Vec2 p;
    // Keeps drawing until the point is far enough from the previous one; if every try fails, the
    // last draw is used.
    for (int i = 0; i < kSpawnTries; ++i) {
        p = {rng_.Range(data_.spawnCenter.x - half.x, data_.spawnCenter.x + half.x),
             rng_.Range(data_.spawnCenter.y - half.y, data_.spawnCenter.y + half.y)};
        if ((p - lastSpawnLocation).Length() >= kMinSpawnDistance) break;
    }
    lastSpawnLocation = p;
    return p;
}

void MiniGame2Logic::ShowBeat(engine::Vec2 pos, float minTime, float maxTime) {
    Beat b;
    b.id = nextId_++;
    b.pos = pos;
    b.look = rng_.Range(0, 3);
    float start = b.initScale * data_.beatRingScale;
    b.ringScale = start;
    b.insideScale = 0;
    float t = rng_.Range(minTime, maxTime);
    // Both speeds come from the same t, so the ring reaches initScale just as the inside reaches
    // 1. t must be above 0, which Check() guards by requiring a positive x.
    b.scaleSpeed = (start - b.initScale) / t;
    b.insideScaleSpeed = 1 / t;
    float d = start - b.initScale;
    // Percentages of the shrink distance, measured up from the end size. With initScale 1, a start
    // of 2.5 and 15, 35 and 60, the limits are 1.225, 1.525 and 1.9.
    b.range[0] = b.initScale + d * static_cast<float>(data_.range1) / 100;
    b.range[1] = b.initScale + d * static_cast<float>(data_.range2) / 100;
    b.range[2] = b.initScale + d * static_cast<float>(data_.range3) / 100;
    b.isStart = true;
    beats.push_back(b);
}

// Smaller is better, and limits are inclusive. With those limits 1.5 is GREAT, while 2.0 is a MISS
// for tapping too early.
MiniGame2Logic::TouchState MiniGame2Logic::Judge(const Beat& b, float s) {
    if (s <= b.range[0]) return TouchState::PERFECT;
    if (s <= b.range[1]) return TouchState::GREAT;
    if (s <= b.range[2]) return TouchState::NORMAL;
    return TouchState::MISS;
}

bool MiniGame2Logic::OnTouch(int id) {
    auto it = std::find_if(beats.begin(), beats.end(), [id](const Beat& b) { return b.id == id; });
    if (it == beats.end()) return false;
    TouchState state = Judge(*it, it->ringScale);
    engine::Vec2 pos = it->pos;
    // The ring is used up whatever the verdict, and is gone before the callbacks run; a second tap
    // on its id returns false.
    beats.erase(it);  // ends tapped
    OnJudgement(state, pos);
    return true;
}

void MiniGame2Logic::OnJudgement(TouchState state, engine::Vec2 pos) {
    if (gameState != GameState::GAMEING) return;
    int points = 0;
    switch (state) {
        case TouchState::NORMAL: points = data_.normalScore; break;
        case TouchState::GREAT: points = data_.greatScore; break;
        case TouchState::PERFECT: points = data_.perfectScore; break;
        case TouchState::MISS: points = data_.missScore; break;
    }
    performerClip = state == TouchState::MISS ? "lose" : "pass";
    performerLeft_ = data_.performerClipTime;  // a new clip replaces the one playing
    AddScore(points);
    if (state == TouchState::MISS) {
        // Caps the lives lost at lifeTime: with 5 lives and 5 lost, i is 4 and the count stays 5.
        int i = std::min(data_.lifeTime - 1, subtractLife);
        subtractLife = i + 1;
    }
    if (onJudge) onJudge({state, pos});
}

void MiniGame2Logic::AddScore(int points) {
    // Summed in a wider type so the addition can't overflow before the clamp. A miss of -20 at
    // score 10 gives 0, and the level can drop again with the score.
    long long s = static_cast<long long>(score) + points;
    score = static_cast<int>(std::clamp<long long>(s, 0, data_.maxScore));
    if (static_cast<float>(score) >= data_.scoreLine.y)
        scoreLevel = 2;
    else if (static_cast<float>(score) >= data_.scoreLine.x)
        scoreLevel = 1;
    else
        scoreLevel = 0;
}

void MiniGame2Logic::EndPlay(bool win) {
    // The first outcome stands; later calls change nothing.
    if (ended) return;
    ended = true;
    isWin = win;
    gameState = GameState::PAUSE;
    beats.clear();
    performerLeft_ = -1;  // the performer's completion callback is cleared
    performerClip = win ? "win" : "fail";
    endWaitLeft_ = data_.endWaitTime;
}
