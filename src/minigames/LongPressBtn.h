#pragma once
// The peek game's rules (game 12), part one: the player holds the peek control and drags it left;
// at the drag limit a peek starts. Half a second into a peek the watcher begins to turn ("map2faxian1",
// 1 s later "map2faxian2", 1 s later the check); a player still peeking then is caught. A peek that
// ends in time adds its whole seconds (on the monotonic clock the game is given) to the total; once
// the total passes 4 it is 5 and part two opens 2 s later. Once caught, every input is refused and
// no more time is added. Timers run on the scaled frame time given to Update.

#include <functional>
#include <string>

#include "engine/core/Math.h"

class LongPressBtn {
public:
    static constexpr float kLimit = 70;       // the target's local x stays within -70..70
    static constexpr float kLeanWidth = 140;  // the drag that leans the face all the way
    static constexpr float kInterval = 0.5f;  // from a peek's start to the watcher's turn
    static constexpr float kTurnStep = 1;     // the turn's two steps before the check
    static constexpr float kFailDelay = 1.5f;
    static constexpr float kSecondPartDelay = 2;
    static constexpr int kPeekTotal = 5;

    // `clock`: seconds on a monotonic clock (the peek's length is measured on it).
    LongPressBtn(engine::Vec3 scoreLevelLine, std::function<double()> clock);

    void Reset();  // part one, as when the control is enabled
    void PointerDown(float x);
    void PointerMove(float x);
    void PointerUp();
    void Update(float dt);
    // The wrong answer of part two: the watcher turns ("map2faxian2") and 1 s later it ends as a
    // catch. False when the game is already over.
    bool AnswerWrong();

    int GetScoreLevel() const;  // 0 B, 1 A, 2 S by the total, inclusive lines
    int GetTotalPeepingTime() const { return totalPeepingTime; }
    int BadgeLevel() const;     // the badge shown during play: lines reached, inclusive

    // The pose the window draws.
    float targetX = 0;  // the dragged target's local x
    float per = 0;      // how far the face has leaned, 0..1
    std::string ataoClip = "map2start";
    bool amuShown = false;   // the peeking character
    bool faceShown = true;   // the face at rest
    bool peepingTipsShown = false;
    bool talkShown = false;  // the chat reached at the end of part one
    bool partTwo = false;    // part two is open

    bool isMouseDown = false, isPeeping = false, isStartCount = false, isStartPeeping = false;
    bool isAtaoKnown = false, isSecondPart = false, isFail = false, isCanProgressMove = true;
    float interval = kInterval;
    int totalPeepingTime = 0;
    int nowLevel = -1;

    std::function<void(const std::string&)> onSound;
    std::function<void(int level)> onBadge;  // a badge lit for the first time
    // 1.5 s after a catch: the caught banner (wrongAnswer: caught by part two's wrong answer).
    std::function<void(bool wrongAnswer)> onCaught;

private:
    void StartPeeping();
    void StopPeeping();
    void AddTime();
    void CheckScoreLevel();
    void ShowRedTips();
    void JudgeIsPeeping();
    void Caught();

    engine::Vec3 lines_;
    std::function<double()> clock_;
    float originMouseX_ = 0;
    double startTime_ = 0;
    float turnClock_ = -1;   // the watcher's turn, from its start
    float failClock_ = -1;   // to the caught banner
    float partTwoClock_ = -1;
    float wrongClock_ = -1;  // a wrong answer's turn before its catch
    bool wrongAnswer_ = false;
    bool badges_[3] = {false, false, false};
};
