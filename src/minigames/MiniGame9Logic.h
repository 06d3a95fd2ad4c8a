#pragma once
// The tricks game's rules (game 10): a fixed list of stages. Each stage draws a trick by weight
// and shows its demonstration, a countdown runs, then the player enters the trick's moves on three
// buttons before the stage's time runs out; a wrong move clears the input. The stage's grade comes
// from the time left; after the last stage the game ends as a win graded by the worst stage (X
// counts as B). The model runs on the scaled frame time it is given and draws from its own source.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame9Data.h"

class MiniGame9Logic {
public:
    enum class GameState { READY = 0, GAMING = 1, PAUSE = 2, DEAD = 3 };
    using BtType = MiniGame9Data::BtType;
    static constexpr float kRingLead = 2;  // the warning rings start this long before time-up
    static const char* const kTrickNames[MiniGame9Data::kTricks];
    static const char* const kMoveNames[3];

    explicit MiniGame9Logic(MiniGame9Data data, uint64_t seed = 1);

    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    void OnBeging();              // the first trick drawn, READY
    // A move button: true right, false wrong, nothing when not taking input.
    std::optional<bool> OnButton(BtType b);
    void Update(float dt);

    static int CheckLevelScore(float curTime, engine::Vec3 line);  // -1 X, 0 B, 1 A, 2 S
    int FinalGrade() const;  // the lowest stage grade, X counted as B
    std::string InfoText(int trick) const;
    int StageCount() const { return static_cast<int>(data_.levelData.size()); }
    const MiniGame9Data& Data() const { return data_; }

    GameState gameState = GameState::PAUSE;
    GameState lastGameState = GameState::PAUSE;
    int targetIndex = 0;
    int curLevel = 0;
    float curTime = 0;
    float maxTime = 0;
    std::vector<BtType> inputBtType;
    float readyTime = 0;
    int lastReadyTime = 0;
    bool readyShown = false;  // the countdown number shows
    std::string tsClip;       // the demonstration
    std::string taoClip = "idle";
    bool sdShown = false;     // a stage's result animation plays
    bool ringsOn = false;     // the warning rings run
    std::vector<int> ranks;   // each stage's grade, -1 X
    bool ended = false;

    std::function<void(const std::string& sound)> onSound;
    std::function<void(int countdown)> onReady;        // a new countdown number
    std::function<void(int stage, int rank)> onRank;   // a stage's grade
    std::function<void(int grade)> onEnd;

private:
    void InitTarget();
    void InitLevel();
    void ToNextLevel(bool passed);
    void NextStage();

    MiniGame9Data data_;
    engine::RandomGenerator rng_;
    float ringDelay_ = -1;
    float resultLeft_ = -1;
};
