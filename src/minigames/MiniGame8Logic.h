#pragma once
// The lantern game's rules (game 9): after the start tap the ground character sends the lantern
// up; while playing it climbs at upSpeed metres a second to maxHight (a win), gusts of one of
// three strengths push it left or right at intervals by height, and the two arrows nudge it back.
// Drifting to maxOffsetX on either side loses once its fall clip has played. Grade by the height.
// Positions are design units with the origin at the stage's bottom-left corner; the model runs on
// the scaled frame time it is given and draws every random number from its own seeded source.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame8Data.h"

class MiniGame8Logic {
public:
    enum class GameState { READY = 0, GAMING = 1, PAUSE = 2, DEAD = 3 };
    static constexpr float kHightDelay = 0.5f;    // the start's height tween waits, then runs 1 s
    static constexpr float kHightSeconds = 1.f;
    static constexpr float kJumpSeconds = 0.6f;   // the lantern's jump to its open spot
    static constexpr float kNudgeSeconds = 0.1f;  // an arrow press moves the lantern over this time

    explicit MiniGame8Logic(MiniGame8Data data, uint64_t seed = 1);

    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    void OnBeginGame() { SetState(GameState::READY); }
    bool OnClick();  // the start tap; false when it did nothing
    bool OnArrow(bool isLeft);
    void Update(float dt);

    float NextWindInterval() const;
    int GetScoreLevel() const { return GetScoreLevel(hight, data_.scoreLevelLine); }
    static int GetScoreLevel(float hight, engine::Vec3 lines);  // 0 B, 1 A, 2 S
    float MinX() const { return playerInitX - data_.maxOffsetX; }
    float MaxX() const { return playerInitX + data_.maxOffsetX; }
    bool Jumped() const { return jumped_; }
    const MiniGame8Data& Data() const { return data_; }

    GameState gameState = GameState::PAUSE;
    GameState lastGameState = GameState::PAUSE;
    int windDir = 0;     // -1 to the left, 1 to the right, 0 no gust yet
    int windKind = -1;   // the gust strength's index, -1 none yet
    float windPower = 0; // signed drift speed, units per second
    float hight = 0;
    float changeWindIntervel = 1;
    float playerInitX = 0;
    engine::Vec2 amu;    // the lantern
    std::string taoClip = "idle";
    std::string amuClip = "idle";
    bool ended = false;
    bool isWin = false;

    std::function<void(bool isWin, int grade)> onEnd;
    std::function<void()> onJump;  // the ground character's "go" has ended: the lantern jumps
    std::function<void()> onPlay;  // the jump has ended: play starts (the arrows and rope show)

private:
    void UpdateStart(float dt);
    void UpdateHight(float dt);
    void ChangeWindDir(float dt);
    void UpdateWind(float dt);
    void ToEnd(bool win);

    MiniGame8Data data_;
    engine::RandomGenerator rng_;
    bool f_ = true;          // the start tap is still available
    float goLeft_ = -1;      // the ground character's "go" clip
    float hightClock_ = -1;  // the start's height tween, from its delay
    float hightFrom_ = 0;
    float jumpClock_ = -1;   // the lantern's jump
    bool jumped_ = false;
    float nudgeLeft_ = 0;    // time and speed of the arrow press under way
    float nudgeSpeed_ = 0;
    float deadLeft_ = -1;    // the fall clip before a loss's result
};
