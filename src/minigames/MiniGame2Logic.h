#pragma once
// The rings game's rules (game 3): while the music plays, rings pop up at the table's times at
// random places of the spawn box; each ring's outer circle shrinks towards its inner size and a tap
// is judged by how near it is: PERFECT, GREAT, GOOD (NORMAL) or MISS; a ring left alone is a MISS.
// Judgements add to a capped score that sets the grade; every MISS costs a life. The game is won
// when the music's length has passed and lost when the lives are gone (at the end of the
// performer's "lose" clip). The window (MiniGame2View) draws this state and forwards the taps; the
// model runs on the scaled frame time it is given, so the frame's pause stops it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame2Data.h"

class MiniGame2Logic {
public:
    enum class GameState { GAMEING = 0, PAUSE = 1 };
    enum class TouchState { MISS = 0, NORMAL = 1, GREAT = 2, PERFECT = 3 };

    // One ring (MiniGame2Beat): the outer circle's scale runs from initScale x beatRingScale down
    // to initScale; `range` holds its limits for PERFECT, GREAT and GOOD.
    struct Beat {
        int id = 0;
        engine::Vec2 pos;
        float initScale = 1;
        float ringScale = 1;
        float insideScale = 0;
        float scaleSpeed = 0, insideScaleSpeed = 0;
        float range[3] = {0, 0, 0};
        int look = 0;  // which of the three ring looks
        bool isStart = false;
    };
    // A judgement the window shows as floating text.
    struct Judgement {
        TouchState state;
        engine::Vec2 pos;
    };

    explicit MiniGame2Logic(MiniGame2Data data, uint64_t seed = 1);

    void OnBegin() { gameState = GameState::GAMEING; }
    void Update(float dt);
    void SetPause(bool paused) { gameState = paused ? GameState::PAUSE : GameState::GAMEING; }
    // A tap on ring `id`; false when there is no such ring.
    bool OnTouch(int id);
    // The judgement of a tap at outer-circle scale s.
    static TouchState Judge(const Beat& b, float s);

    int SecondsLeft() const;
    int score = 0;
    int scoreLevel = 0;  // 0 B, 1 A, 2 S
    int subtractLife = 0;
    float curTime = 0;
    GameState gameState = GameState::PAUSE;
    std::vector<Beat> beats;
    std::vector<float> refleshTimeList;
    engine::Vec2 lastSpawnLocation{0, 0};
    std::string performerClip = "idle";
    bool ended = false;
    bool isWin = false;

    // [isWin, grade] once, endWaitTime after the end of play.
    std::function<void(bool isWin, int grade)> onEnd;
    std::function<void(const Judgement&)> onJudge;

    const MiniGame2Data& Data() const { return data_; }
    engine::Vec2 GetSpawnLocation();
    void ShowBeat(engine::Vec2 pos, float minTime, float maxTime);

private:
    void OnJudgement(TouchState state, engine::Vec2 pos);
    void AddScore(int points);
    void EndPlay(bool win);

    MiniGame2Data data_;
    engine::RandomGenerator rng_;
    float performerLeft_ = -1;  // time left of "pass"/"lose"
    float endWaitLeft_ = -1;
    int nextId_ = 1;
};
