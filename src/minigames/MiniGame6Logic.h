#pragma once
// The power game's rules (game 7): three turns, one per character (roles 3, 4 and 2, skins "luo",
// "dun" and "tao"). In a turn an arrow swings from 0 to maxAngle and back at arrowSpeed; a press
// (or the press's time running out, power 0) takes the power of the band of the truncated angle,
// and play holds 1.5 s. After the turn's last press the summed power is ranked against the turn's
// target (S / A / B by the scoreLevel lines above it, else X), the character plays its win or fail,
// and 2 s later the next turn begins; after the last one the game ends, always a win, graded by
// the lowest turn rank (X counts as B). The model runs on the scaled frame time it is given and
// owns its holds, so nothing fires once it is gone.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame6Data.h"

class MiniGame6Logic {
public:
    enum class GameState { GAMING = 0, PAUSE = 1 };
    static constexpr float kPressHold = 1.5f;  // after a press that leaves presses in the turn
    static constexpr float kTurnHold = 2.f;    // after a turn's last press
    static constexpr int kRankX = -1;
    static constexpr std::array<int, MiniGame6Data::kMaxTurns> kRoles{3, 4, 2};
    static constexpr std::array<const char*, MiniGame6Data::kMaxTurns> spineName{"luo", "dun", "tao"};

    struct Popup {  // a floating number: its sprite text and sheet ("jia", or "jian" for a miss)
        std::string text;
        std::string sheet;
    };

    explicit MiniGame6Logic(MiniGame6Data data, uint64_t seed = 1);

    void OnStartClick();  // play begins at the first turn
    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    bool CanUpdate() const { return gameState != GameState::PAUSE; }
    void Update(float dt);
    // The power button: false when it does nothing (the play holds, or the game is over).
    bool Press() { return OnPower(false); }

    int PowerAt(float angle) const;          // the band of the truncated angle; 0 in no band
    int GetRankLevel(int power) const;       // of the current turn: 2 S, 1 A, 0 B, kRankX
    static int FinalGrade(const std::vector<int>& ranks);  // the lowest, X as B
    std::string Clip(const char* format) const;  // "ready_{0}" with the turn's skin word
    float ArrowRotation() const;             // degrees about z: the angle centred on the dial, negated

    const MiniGame6Data& Data() const { return data_; }

    float curAngle = 0;
    int dir = 1;
    int powerCount = 0;
    int curLevel = 0;
    int clickTimeLeft = 0;
    float missTime = 0;
    MiniGame6Data::TurnData turnData;
    std::string spineClip;
    bool spineLoops = true;
    std::vector<int> ranks;  // each finished turn's rank
    GameState gameState = GameState::PAUSE;
    GameState lastGameState = GameState::PAUSE;
    bool ended = false;

    std::function<void(int needPower, int powerCount)> onPower;
    std::function<void(const Popup&)> onPopup;
    std::function<void(const std::string& sound, float pitch)> onSound;
    std::function<void(int turn, int rank)> onRank;
    std::function<void(int turn)> onTurn;  // a turn is set up (its background shows)
    std::function<void(bool isWin, int grade)> onEnd;

private:
    bool OnPower(bool isMiss);
    void InitLevelData();
    void RotationArrow(float dt);
    void ChangeSpineAnimationByPower(int curPower, int targetPower);
    void NextTurn();
    void Play(const char* format, bool loop);

    MiniGame6Data data_;
    float pressHoldLeft_ = 0;  // > 0: GAMING again when it runs out
    float turnHoldLeft_ = 0;   // > 0: the next turn when it runs out
    engine::RandomGenerator rng_;  // the sounds' pitch
};
