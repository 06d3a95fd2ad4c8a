#pragma once
// The lanes game's rules (game 5): items fall down three lanes towards a character at each lane's
// end. A tap counts once the item has come within touchOffset.x of the end; an item past
// touchOffset.y below the end is missed. Hits score passScore, runs of comboTime hits on score
// comboScore, misses add missScore (the score is not bounded below). Each lane character's idle is
// stretched to end when its oldest item arrives, and it answers a hit with "win" and a miss with
// "lose"; the girl in the middle answers every hit with the lane's gesture. At time-up the game is
// won when the score reached winScore. The model runs on the scaled frame time it is given.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "minigames/MiniGame4Data.h"

class MiniGame4Logic {
public:
    enum class GameState { GAMING = 0, PAUSE = 1 };
    enum class BeatLine { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

    struct Beat {  // MiniGame4Beat: y in lane-local units, speed in world units per second
        int id = 0;
        BeatLine line = BeatLine::LEFT;
        float y = 0;
        float speed = 0;
        bool isMoving = true;
        float deadLeft = 0;  // tapped: plays "dead" where it stopped
    };
    struct Lane {
        std::vector<Beat> beats;  // moving, oldest first
        std::string clip = "idle";
        float clipLeft = 0;     // time left of "win" / "lose"
        float timeScale = 1;    // of the idle, stretched to the next item's arrival
        bool frozen = false;    // holds still until the next item
        bool syncPending = false;
    };
    // A floating number: its text, its sprite sheet, and where (a lane's end, or -1 the combo spot).
    struct Popup {
        std::string text;
        std::string sheet;
        int lane;
    };

    // `screenWidth` in pixels: one lane-local unit spans screenWidth / 720 world units.
    explicit MiniGame4Logic(MiniGame4Data data, int screenWidth = 720, uint64_t seed = 1);

    void OnBegin() { SetState(GameState::GAMING); }
    void SetState(GameState s);
    void PauseGame(bool paused);  // MiniGamePause
    void Update(float dt);
    // A tap on item `id`: false when it does not count (no such item, not yet near the end, done).
    bool OnTouch(int id);
    void AddNewBeat(BeatLine line);

    float NextInterval(float elapsed) const;
    int SecondsLeft() const { return static_cast<int>(gameTime); }
    float TapY() const { return data_.laneEndY - data_.touchOffset.x; }
    float MissY() const { return data_.laneEndY - data_.touchOffset.y; }
    int K() const { return k_; }
    static int CheckScoreLevel(int score, engine::Vec2 scoreLine);
    static std::string GetTextMeshPro(int number, const std::string& sheet);
    static std::string GetTextMeshPro(const std::string& text, const std::string& sheet);

    float gameTime = 0;
    int passTime = 0;
    int score = 0;
    float curRefleshBeatTime = 1;
    int scoreLevel = 0;  // 0 B, 1 A, 2 S
    GameState gameState = GameState::PAUSE;
    GameState lastGameState = GameState::PAUSE;
    std::array<Lane, 3> lanes;
    std::vector<Beat> dying;  // tapped items playing "dead"
    std::string girlClip = "idle";
    bool ended = false;
    bool isWin = false;

    std::function<void(bool isWin, int grade)> onEnd;
    std::function<void(const Popup&)> onPopup;
    std::function<void(int score)> onScore;

    const MiniGame4Data& Data() const { return data_; }

private:
    void RemoveBeat(BeatLine line, int id, bool isMiss);
    void AddScore(bool isMiss, BeatLine line);
    void SyncIdle(Lane& lane, float fromY, float speed);
    void UpdateLane(Lane& lane, float dt);

    MiniGame4Data data_;
    engine::RandomGenerator rng_;
    float worldPerUnit_ = 1;
    int k_ = 1;
    float girlLeft_ = 0;
    int nextId_ = 1;
};
