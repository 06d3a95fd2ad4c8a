#pragma once
// The arrows game's rules (game 4): a memory game in stages. Each stage shows a row of random
// arrows while a viewing countdown runs; the arrows then leave and come back shuffled in an input
// row, and the player taps them in the order they were shown while an input countdown runs. The
// stage's rank is S, A or B by the share of the input time left at the last right tap, X for a
// wrong tap or when the time runs out. The character answers each stage with "R{n}win" or
// "R{n}fail"; at the end of that answer the next stage is shown. After the last stage the game is a
// win graded by the lowest stage rank (X counting as B). The model runs on the scaled frame time it
// is given (the frame's pause stops it); its pop-in and hide timings are those of the window's
// tweens, so taps and countdowns line up with what the player sees.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame3Data.h"

class MiniGame3Logic {
public:
    enum class BeatType { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    enum class GameState { SHOWBEAT = 0, INPUTBEAT = 1, INPUTEND = 2, PAUSE = 3 };
    enum class Rank { X = -1, B = 0, A = 1, S = 2 };

    // The row timings: the panel grows in 0.2 s, arrow i pops in from 0.2 + 0.2 i for 0.3 s; hiding,
    // arrow i shrinks from 0.2 i for 0.3 s and the panel then shrinks in 0.2 s.
    static constexpr float kPanelSeconds = 0.2f;
    static constexpr float kArrowStep = 0.2f;
    static constexpr float kArrowSeconds = 0.3f;
    static float PopInSeconds(int n);
    static float HideSeconds(int n);

    struct InputBeat {
        BeatType type;
        bool canTouch = true;
    };

    explicit MiniGame3Logic(MiniGame3Data data, uint64_t seed = 1);

    // Shows the current stage (the begin button, or 1.5 s after a replay's start).
    void ShowBeat();
    void Update(float dt);
    // MiniGamePause [true/false]; the quit action sets PAUSE alone (SetStateDirect).
    void PauseGame(bool paused);
    void SetState(GameState state);
    void SetStateDirect(GameState state) { gameState = state; }
    // A tap on input arrow `index` (its place in the input row); false when it is ignored.
    bool Tap(int index);
    // The rank of a complete right answer with `left` of `inputTime` seconds still to go.
    Rank CheckRank(float left, float inputTime) const;
    const MiniGame3Data::Data* GetCurLevelData() const;
    const MiniGame3Data& Data() const { return data_; }

    GameState lastGameState = GameState::SHOWBEAT;
    GameState gameState = GameState::SHOWBEAT;
    int curLevel = 0;
    float curViewingTime = 0, curInputTime = 0;
    float viewingMax = 0, inputMax = 0;  // 0 while that countdown is not running
    std::vector<BeatType> beatTypeList;       // the stage's sequence
    std::vector<BeatType> touchBeatTypeList;  // tapped so far
    std::vector<BeatType> previewRow;         // arrows in the shown row (the answers join it)
    std::vector<InputBeat> inputRow;          // the shuffled input row
    std::vector<Rank> stageRanks;
    std::string niuClip = "idle";  // the character's animation
    bool stalled = false;          // a stage without a row: nothing more starts
    bool ended = false;

    std::function<void(int stage, Rank rank)> onStageEnd;
    std::function<void(int grade)> onEnd;  // once, after the last stage's answer
    std::function<void(const std::string& clip)> onSound;  // "TitleClick", "BeatClick", "BeatMiss"

    int Grade() const;  // the lowest stage rank: 2 S, 1 A, 0 B (X counts as B)

private:
    enum class Phase { Idle, PreviewIn, Viewing, PreviewOut, InputIn, Input, InputOut, Answer };
    void ShowInputBeat();
    void ToNextLevel(Rank rank, bool isRight);
    void AnimationCallback();

    MiniGame3Data data_;
    engine::RandomGenerator rng_;
    Phase phase_ = Phase::Idle;
    float phaseLeft_ = 0;
};
