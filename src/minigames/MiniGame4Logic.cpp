/*
 * Runs the falling items, the scoring and the character clips as a plain model that knows nothing
 * of nodes or drawing. Update moves items, removes missed ones, ends the game and spawns new
 * items, while OnTouch handles taps between updates. Hits and misses both go through RemoveBeat,
 * which scores first and then starts the lane's answer clip. The model starts paused, so OnBegin
 * must be called before anything falls, and callbacks have to be set before that to catch every
 * event.
 */
#include "minigames/MiniGame4Logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr float kDeadSeconds = 0.4f;  // the tapped item's "dead" clip
// Indexed by BeatLine, so the order must stay left, middle, right.
const char* const kGestures[3] = {"hand", "book", "photo"};
}  // namespace

MiniGame4Logic::MiniGame4Logic(MiniGame4Data data, int screenWidth, uint64_t seed)
    : data_(std::move(data)), rng_(seed) {
    // k is the whole number of 720-pixel widths; below 720 pixels it would be 0 and items would
    // stand still, so such screens move them as a 720-pixel screen does.
    k_ = std::max(1, screenWidth / 720);
    // Speeds are in world units and positions in lane units, so movement is divided by this. At
    // 1440 pixels both k_ and this are 2 and cancel out, giving the same fall as at 720.
    worldPerUnit_ = std::max(1.f, static_cast<float>(screenWidth) / 720.f);
    gameTime = data_.gameTime;
    scoreLevel = CheckScoreLevel(score, data_.scoreLine);
}

// Only one earlier state is remembered. Setting PAUSE twice leaves PAUSE in both fields, and
// PauseGame(false) then stays paused.
void MiniGame4Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

void MiniGame4Logic::PauseGame(bool paused) {
    if (paused)
        SetState(GameState::PAUSE);
    else
        SetState(lastGameState);
}

// Both lines must be passed, not just reached: with 150 and 300, a score of 150 gives 0, 151 gives
// 1, 300 still gives 1 and 301 gives 2.
int MiniGame4Logic::CheckScoreLevel(int score, engine::Vec2 scoreLine) {
    float s = static_cast<float>(score);
    if (s > scoreLine.y) return 2;
    if (s > scoreLine.x) return 1;
    return 0;
}

std::string MiniGame4Logic::GetTextMeshPro(int number, const std::string& sheet) {
    return GetTextMeshPro(std::to_string(number), sheet);
}

std::string MiniGame4Logic::GetTextMeshPro(const std::string& text, const std::string& sheet) {
    std::string out;
    for (char c : text) out += "<sprite=\"" + sheet + "\" name=\"" + std::string(1, c) + "\">";
    return out;
}

// Picks the first mark not yet passed. With the default schedule 10 seconds gives 1.2, 10.5 gives
// 0.9, and anything beyond 30 keeps the last interval. The list must not be empty.
float MiniGame4Logic::NextInterval(float elapsed) const {
    for (const auto& r : data_.refleshBeatData)
        if (r.x >= elapsed) return r.y;
    return data_.refleshBeatData.back().y;
}

// Dying items and reaction clips run down even while paused; only movement, the game clock and
// spawning stop.
void MiniGame4Logic::Update(float dt) {
    for (auto it = dying.begin(); it != dying.end();) {
        it->deadLeft -= dt;
        it = it->deadLeft <= 0 ? dying.erase(it) : it + 1;
    }
    for (auto& lane : lanes) UpdateLane(lane, dt);
    if (girlLeft_ > 0 && (girlLeft_ -= dt) <= 0) girlClip = "idle";
    if (gameState != GameState::GAMING) return;

    // Items move, and the first past the miss line of each lane is missed.
    for (int l = 0; l < 3; ++l) {
        auto& beats = lanes[static_cast<size_t>(l)].beats;
        for (size_t i = 0; i < beats.size();) {
            Beat& b = beats[i];
            b.y -= b.speed * dt / worldPerUnit_;
            // With the default tuning the miss line is at -360 - 60 = -420. Removal shifts the
            // next item into slot i, so the index stays put, and b must not be used afterwards.
            if (b.y <= MissY()) {
                RemoveBeat(static_cast<BeatLine>(l), b.id, true);  // erases beats[i]
                continue;
            }
            ++i;
        }
    }

    gameTime -= dt;
    // The flag lets the end fire only once. Misses from this same frame are already in the score,
    // and the state is PAUSE before onEnd runs.
    if (gameTime <= 0 && !ended) {
        ended = true;
        isWin = score >= data_.winScore;
        SetState(GameState::PAUSE);  // stops every item
        if (onEnd) onEnd(isWin, scoreLevel);
    }
    // The spawn clock runs on the frame that ended the game too.
    curRefleshBeatTime -= dt;
    if (curRefleshBeatTime > 0) return;
    AddNewBeat(static_cast<BeatLine>(rng_.Range(0, 3)));
    curRefleshBeatTime = NextInterval(data_.gameTime - gameTime);
}

void MiniGame4Logic::AddNewBeat(BeatLine line) {
    Lane& lane = lanes[static_cast<size_t>(line)];
    Beat b;
    b.id = nextId_++;
    b.line = line;
    b.y = data_.laneBeginY;
    float d = data_.laneBeginY - data_.laneEndY;
    // By default (460 + 360) * 1 / 2 = 410 world units per second on a 720-pixel screen.
    b.speed = d * static_cast<float>(k_) / data_.idleTime;
    lane.beats.push_back(b);
    // Only the oldest item drives the lane's idle, so one that joins a queue changes nothing yet.
    if (lane.beats.size() != 1) return;
    if (lane.clip != "idle")
        lane.syncPending = true;  // once its "win" / "lose" ends, from where the item is then
    else
        SyncIdle(lane, b.y, b.speed);
}

// The idle, idleTime long at scale 1, is stretched to the time the item needs to reach the end.
void MiniGame4Logic::SyncIdle(Lane& lane, float fromY, float speed) {
    // An item already below the end gives distance 0, and the scale falls back to 1 instead of
    // dividing by zero. With defaults and k_ 1, an item at y 50 has 410 units left, arrives in 1
    // second and doubles the idle's speed.
    float d = std::max(0.f, fromY - data_.laneEndY);
    float arrive = d * static_cast<float>(k_) / speed;
    lane.timeScale = arrive > 0 ? data_.idleTime / arrive : 1;
    lane.frozen = false;
    lane.clip = "idle";
}

void MiniGame4Logic::UpdateLane(Lane& lane, float dt) {
    // Zero means no reaction is running, so the code below acts once, on the frame a "win" or
    // "lose" runs out.
    if (lane.clipLeft <= 0) return;
    lane.clipLeft -= dt;
    if (lane.clipLeft > 0) return;
    lane.syncPending = false;
    if (!lane.beats.empty()) {
        SyncIdle(lane, lane.beats.front().y, lane.beats.front().speed);
    } else {
        lane.clip = "idle";
        lane.frozen = true;
    }
}

bool MiniGame4Logic::OnTouch(int id) {
    if (gameState != GameState::GAMING) return false;
    for (int l = 0; l < 3; ++l) {
        auto& beats = lanes[static_cast<size_t>(l)].beats;
        auto it = std::find_if(beats.begin(), beats.end(), [id](const Beat& b) { return b.id == id; });
        if (it == beats.end()) continue;
        if (it->y > TapY()) return false;  // not near the end yet: it keeps moving
        // Copied before RemoveBeat erases the original. Once in dying, the item is no longer found
        // by this search, so a second tap can't score it again.
        Beat dead = *it;
        dead.isMoving = false;
        dead.deadLeft = kDeadSeconds;
        dying.push_back(dead);
        RemoveBeat(static_cast<BeatLine>(l), id, false);
        return true;
    }
    return false;
}

void MiniGame4Logic::RemoveBeat(BeatLine line, int id, bool isMiss) {
    AddScore(isMiss, line);
    Lane& lane = lanes[static_cast<size_t>(line)];
    std::erase_if(lane.beats, [id](const Beat& b) { return b.id == id; });
    lane.timeScale = 1;
    lane.frozen = false;
    lane.clip = isMiss ? "lose" : "win";
    // Kept above zero because UpdateLane ignores a clip with no time left, and the lane would stay
    // on "win" or "lose".
    lane.clipLeft = std::max(data_.reactionTime, 0.001f);
    if (!isMiss) {
        girlClip = kGestures[static_cast<int>(line)];
        girlLeft_ = std::max(data_.reactionTime, 0.001f);
    }
}

void MiniGame4Logic::AddScore(bool isMiss, BeatLine line) {
    int at = static_cast<int>(line);
    if (isMiss) {
        passTime = 0;
        score += data_.missScore;
        if (data_.missScore != 0 && onPopup) onPopup({GetTextMeshPro(data_.missScore, "jian"), "jian", at});
    } else {
        ++passTime;
        // With comboTime 5, four hits give 10 each, the fifth gives 20 and shows combo 1, the
        // sixth shows combo 2. A miss starts the run over.
        bool combo = passTime >= data_.comboTime;
        int points = combo ? data_.comboScore : data_.passScore;
        score += points;
        if (onPopup) onPopup({GetTextMeshPro("+" + std::to_string(points), "jia"), "jia", at});
        if (combo && onPopup) onPopup({GetTextMeshPro(passTime - data_.comboTime + 1, "combo"), "combo", -1});
    }
    // Updated before onScore, since the window reads scoreLevel inside that callback.
    scoreLevel = CheckScoreLevel(score, data_.scoreLine);
    if (onScore) onScore(score);
}
