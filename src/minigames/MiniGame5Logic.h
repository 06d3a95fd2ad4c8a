#pragma once
// The cats game's rules (game 6): boxes open on the schedule of MiniGame5Data by the elapsed play,
// some holding a cat (kinds 1 to 3), the rest a decoy (4 to 6); an untouched box closes again after
// its open time. A tap on an open box catches what is in it: a cat scores passScore, or comboScore
// from the comboTime-th cat in a row on; a decoy adds missScore and breaks the run; the score never
// drops below 0. At time-up the game is won when the score reached winScore, graded S / A / B by
// scoreLine (each line reached at its value). The model runs on the scaled frame time it is given;
// the boxes' countdowns and clips run in every state (a pause popup freezes them through the time
// scale), the clock and the openings only while the state is GAMING.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame5Data.h"

class MiniGame5Logic {
public:
    enum class GameState { GAMING = 0, PAUSE = 1 };
    static constexpr float kOpenClip = 0.3f;   // "{k}catopen", then "{k}catidle" looped
    static constexpr float kCloseClip = 0.3f;  // "{k}catclose" or "{k}catwin", then "boxclose"

    struct Box {  // MiniGame5Box
        int catId = 0;
        int index = 0;
        float showTime = 0;      // seconds the box stays open still
        bool counting = false;   // the open-time countdown runs
        bool inCatchTime = false;
        bool isClose = true;
        std::string clip = "boxclose";
        float clipLeft = 0;      // of a clip played once
        std::string next;        // what follows it ("{k}catidle" or "boxclose")
    };
    // A floating number: its sprite text, its sheet and where (a box's index, or -1 the combo spot).
    struct Popup {
        std::string text;
        std::string sheet;
        int box;
    };

    explicit MiniGame5Logic(MiniGame5Data data, uint64_t seed = 1);

    void OnStartClick() { SetState(GameState::GAMING); }
    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    bool CanUpdate() const { return gameState != GameState::PAUSE; }
    void Update(float dt);
    // A tap on box `i`: false when it catches nothing (no such box, not open for catching, or the
    // game is over).
    bool TapBox(int i);

    // The schedule row of `elapsed` seconds of play: the first whose timeSpace is at or past it,
    // the last past every mark.
    const MiniGame5Data::Game5Data& RowAt(float elapsed) const;
    // Up to `count` closed boxes in a random order, each given its index.
    std::vector<int> FindCanOpenList(int count);
    void CheckOpenBox(float dt);
    static int CheckScoreLevel(int score, engine::Vec2 scoreLine);
    static std::string ClipOf(int catId, const char* what);  // "2catopen"

    const MiniGame5Data& Data() const { return data_; }

    std::vector<Box> boxes;
    float openInterval = 1;
    float gameTime = 0;
    int passTime = 0;
    int score = 0;
    int scoreLevel = 0;  // 0 B, 1 A, 2 S
    GameState gameState = GameState::PAUSE;
    GameState lastGameState = GameState::PAUSE;
    bool ended = false;
    bool isWin = false;

    std::function<void(bool isWin, int grade)> onEnd;
    std::function<void(const Popup&)> onPopup;
    std::function<void(int score, int grade)> onScore;
    std::function<void(const std::string& sound, float pitch)> onSound;

private:
    void SetOpen(Box& b, int catId, float showTime);
    void Play(Box& b, const std::string& once, float seconds, const std::string& then);
    void UpdateBox(Box& b, float dt);
    void TouchBoxCallBack(int catId, int index);
    void CheckEnd(float dt);

    MiniGame5Data data_;
    engine::RandomGenerator rng_;
};
