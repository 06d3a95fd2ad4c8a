/*
 * Runs the cats game from two inputs, frame time and taps, and reports back through optional
 * callbacks. Update() moves the boxes' countdowns and clips first and then, while the game is
 * running, opens new boxes and charges the clock, so a box just opened starts counting on the next
 * step. A tap ends the box's catch window and hands its kind to the scoring. Openings, kinds and
 * sound pitches draw on one seeded generator, so the order of the draws decides what a given seed
 * plays.
 */
#include "minigames/MiniGame5Logic.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "minigames/MiniGame4Logic.h"

MiniGame5Logic::MiniGame5Logic(MiniGame5Data data, uint64_t seed) : data_(std::move(data)), rng_(seed) {
    boxes.resize(static_cast<size_t>(std::max(0, data_.boxCount)));
    for (size_t i = 0; i < boxes.size(); ++i) boxes[i].index = static_cast<int>(i);
    gameTime = data_.gameTime;
    scoreLevel = CheckScoreLevel(score, data_.scoreLine);
}

void MiniGame5Logic::SetState(GameState s) {
    lastGameState = gameState;
    gameState = s;
}

// Only the state just before is remembered, so one resume undoes one pause.
void MiniGame5Logic::PauseGame(bool paused) {
    if (paused)
        SetState(GameState::PAUSE);
    else
        SetState(lastGameState);
}

int MiniGame5Logic::CheckScoreLevel(int score, engine::Vec2 scoreLine) {
    float s = static_cast<float>(score);
    if (s >= scoreLine.y) return 2;
    if (s >= scoreLine.x) return 1;
    return 0;
}

std::string MiniGame5Logic::ClipOf(int catId, const char* what) {
    return std::to_string(catId) + what;
}

// The schedule must not be empty, as back() serves the times past the last mark. With marks 10, 20
// and 30, an elapsed 10 still uses the first row and 10.1 the second.
const MiniGame5Data::Game5Data& MiniGame5Logic::RowAt(float elapsed) const {
    for (const auto& r : data_.refleshBoxData)
        if (r.timeSpace >= elapsed) return r;
    return data_.refleshBoxData.back();
}

void MiniGame5Logic::Update(float dt) {
    for (Box& b : boxes) UpdateBox(b, dt);
    if (!CanUpdate() || ended) return;
    CheckOpenBox(dt);
    CheckEnd(dt);
}

void MiniGame5Logic::CheckEnd(float dt) {
    gameTime -= dt;
    if (gameTime > 0) return;
    ended = true;
    isWin = score >= data_.winScore;
    SetState(GameState::PAUSE);  // no more openings
    if (onEnd) onEnd(isWin, scoreLevel);
}

void MiniGame5Logic::CheckOpenBox(float dt) {
    openInterval -= dt;
    if (openInterval > 0) return;
    const auto& row = RowAt(data_.gameTime - gameTime);
    openInterval = row.refleshInterval;
    float openTime = rng_.Range(row.showTime.x, row.showTime.y + 0.1f);
    int count = static_cast<int>(rng_.Range(row.number.x, row.number.y + 1));
    std::vector<int> chosen = FindCanOpenList(count);
    for (size_t j = 0; j < chosen.size(); ++j) {
        // Cats take the first places, so when few boxes are free the decoys drop out first: with
        // canCatchnumber 2, three boxes give two cats and a decoy, two boxes give cats only.
        bool cat = static_cast<int>(j) < row.canCatchnumber;
        int kind = cat ? rng_.Range(1, 4) : rng_.Range(4, 7);
        SetOpen(boxes[static_cast<size_t>(chosen[j])], kind, openTime);
    }
}

std::vector<int> MiniGame5Logic::FindCanOpenList(int count) {
    std::vector<int> order(boxes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    for (size_t i = order.size(); i > 1; --i)  // Fisher-Yates on the game's own random source
        std::swap(order[i - 1], order[static_cast<size_t>(rng_.Range(0, static_cast<int>(i)))]);
    std::vector<int> out;
    size_t want = static_cast<size_t>(std::max(0, std::min(count, static_cast<int>(boxes.size()))));
    for (int i : order) {
        if (out.size() >= want) break;
        Box& b = boxes[static_cast<size_t>(i)];
        // A box still playing its closing clip does not count as closed, so the list can be
        // shorter than asked.
        if (!b.isClose) continue;
        b.index = i;
        out.push_back(i);
    }
    return out;
}

void MiniGame5Logic::Play(Box& b, const std::string& once, float seconds, const std::string& then) {
    b.clip = once;
    b.clipLeft = seconds;
    b.next = then;
}

void MiniGame5Logic::SetOpen(Box& b, int catId, float showTime) {
    b.isClose = false;
    b.showTime = showTime;
    b.catId = catId;
    b.counting = true;
    Play(b, ClipOf(catId, "catopen"), kOpenClip, ClipOf(catId, "catidle"));
    b.inCatchTime = true;
}

// The countdown only ends the catch window; the box can be opened again once the closing clip has
// run out too, 0.3 seconds later.
void MiniGame5Logic::UpdateBox(Box& b, float dt) {
    if (b.counting) {
        b.showTime -= dt;
        if (b.showTime <= 0) {  // it closes untouched: nothing scored, the run goes on
            b.inCatchTime = false;
            b.counting = false;
            Play(b, ClipOf(b.catId, "catclose"), kCloseClip, "boxclose");
        }
    }
    if (b.clipLeft <= 0) return;
    b.clipLeft -= dt;
    if (b.clipLeft > 0) return;
    b.clip = b.next;
    if (b.clip == "boxclose") b.isClose = true;
}

bool MiniGame5Logic::TapBox(int i) {
    if (i < 0 || i >= static_cast<int>(boxes.size()) || ended) return false;
    Box& b = boxes[static_cast<size_t>(i)];
    if (!b.inCatchTime) return false;
    b.inCatchTime = false;
    b.counting = false;
    Play(b, ClipOf(b.catId, "catwin"), kCloseClip, "boxclose");
    TouchBoxCallBack(b.catId, i);
    return true;
}

void MiniGame5Logic::TouchBoxCallBack(int catId, int index) {
    auto pop = [this](const std::string& text, const char* sheet, int at) {
        if (onPopup) onPopup({MiniGame4Logic::GetTextMeshPro(text, sheet), sheet, at});
    };
    auto sound = [this](const char* name, float lo, float hi) {
        // The pitch is drawn even when nobody listens, so the seeded sequence stays the same
        // either way. Equal bounds draw nothing.
        float pitch = lo == hi ? lo : rng_.Range(lo, hi);
        if (onSound) onSound(name, pitch);
    };
    if (catId < 4) {
        ++passTime;
        // With comboTime 3 and the default scores, three cats in a row give 10 + 10 + 20 = 40, and
        // the third shows combo 1.
        if (passTime < data_.comboTime) {
            sound("BeatClick", 0.5f, 0.7f);
            score += data_.passScore;
            pop("+" + std::to_string(data_.passScore), "jia", index);
        } else {
            score += data_.comboScore;
            pop("+" + std::to_string(data_.comboScore), "jia", index);
            pop(std::to_string(passTime - data_.comboTime + 1), "combo", -1);
            sound("BeatClick", 0.8f, 1.f);
        }
    } else {
        sound("BeatMiss", 0.5f, 0.5f);
        passTime = 0;
        score += data_.missScore;
        if (data_.missScore != 0) pop(std::to_string(data_.missScore), "jian", index);
    }
    // The clamp comes after the popup: a decoy at score 0 still shows -10 while the score stays 0.
    // The grade is worked out afresh, so it can fall as well as rise.
    score = std::max(0, score);
    scoreLevel = CheckScoreLevel(score, data_.scoreLine);
    if (onScore) onScore(score, scoreLevel);
}
