#pragma once
// The birds game's rules (game 8): the first tap sends the character to its flying spot, every
// later tap jumps it up while gravity pulls it down, and birds fly in from the right on the
// schedule. Each bird that passes the character scores passScore; touching a bird loses 2 s
// later, falling out of the bottom loses at once, surviving gameTime wins. Grade by the score.
// Positions are design units with the origin at the stage's bottom-left corner; the model runs on
// the scaled frame time it is given and draws every random number from its own seeded source.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame7Data.h"

class MiniGame7Logic {
public:
    enum class GameState { READY = 0, GAMING = 1, PAUSE = 2, DEAD = 3 };
    static constexpr float kStageWidth = 720;
    static constexpr float kCeiling = 1560 - 300;  // the highest the character may fly
    static constexpr float kFloor = -100;          // at or below it the character has fallen out
    static constexpr float kBirdEndX = -600;       // a bird this far left goes back to the pool
    static constexpr float kHitLossDelay = 2;

    struct Bird {
        int id = 0;
        engine::Vec2 pos;
        bool isPassPlayer = false;
    };
    struct Popup {  // a floating number at the character: "+N" in sprite digits, or the hit's boom
        std::string text;
        bool boom = false;
    };

    explicit MiniGame7Logic(MiniGame7Data data, uint64_t seed = 1);

    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    // A tap on the play area: starts play in READY, jumps when falling; false when it did nothing.
    bool OnClick();
    void Update(float dt);

    float NextInterval(float elapsed) const;
    int GetScoreLevel() const { return GetScoreLevel(score, data_.scroeLevelLine); }
    static int GetScoreLevel(int score, engine::Vec3 lines);  // 0 B, 1 A, 2 S
    float SecondsLeft() const { return data_.gameTime - gameTime; }
    const MiniGame7Data& Data() const { return data_; }

    GameState gameState = GameState::READY;
    GameState lastGameState = GameState::READY;
    float gameTime = 0;
    float refelshBirdTime = 0;
    int score = 0;
    bool isDrop = false;
    float vY = 0;  // fall speed, units per 60th of a second
    engine::Vec2 pos;
    std::string clip = "ready";
    std::vector<Bird> birds;
    int hits = 0;
    bool ended = false;
    bool isWin = false;

    std::function<void(bool isWin, int grade)> onEnd;
    std::function<void(int score)> onScore;
    std::function<void(const Popup&)> onPopup;
    std::function<void(const std::string& sound, float pitch)> onSound;

private:
    struct Move {  // the opening flight or a jump: a tween of the character's position
        bool running = false;
        bool opening = false;
        engine::Vec2 from, to;
        float delay = 0, elapsed = 0, length = 0;
    };

    void UpdateMove(float dt);
    void UpdatePlayer(float dt);
    void CheckGameEnd(float dt);
    void CheckRefleshBird(float dt);
    void UpdateBirds(float dt);
    void AddBird();
    void ColliderBird();
    void PassBird();
    void ToEnd(bool win);

    MiniGame7Data data_;
    engine::RandomGenerator rng_;
    Move move_;
    float deadLeft_ = -1;
    int nextBirdId_ = 1;
};
