/*
 * Turns pointer drags into peeks and decides whether a peek is counted or caught. PointerMove
 * starts a peek at the left limit, PointerUp ends it and adds its time, and Update runs the
 * watcher's turn that may catch it first. Peek length is read from clock_, while the turn and the
 * delays count the dt given to Update. The clock fields set to -1 in Reset are idle at that value,
 * and isFail shuts out further peeks and answers until Reset.
 */
#include "minigames/LongPressBtn.h"

#include <algorithm>
#include <cmath>
#include <utility>

LongPressBtn::LongPressBtn(engine::Vec3 scoreLevelLine, std::function<double()> clock)
    : lines_(scoreLevelLine), clock_(std::move(clock)) {
    Reset();
}

void LongPressBtn::Reset() {
    targetX = 0;
    per = 0;
    ataoClip = "map2start";
    amuShown = peepingTipsShown = talkShown = partTwo = false;
    faceShown = true;
    isMouseDown = isPeeping = isStartCount = isStartPeeping = false;
    isAtaoKnown = isSecondPart = isFail = false;
    isCanProgressMove = true;
    interval = kInterval;
    totalPeepingTime = 0;
    nowLevel = -1;
    turnClock_ = failClock_ = partTwoClock_ = wrongClock_ = -1;
    wrongAnswer_ = false;
    std::fill(std::begin(badges_), std::end(badges_), false);
}

void LongPressBtn::PointerDown(float x) {
    if (isFail || isSecondPart) return;
    isMouseDown = true;
    isCanProgressMove = true;
    originMouseX_ = x;
}

void LongPressBtn::PointerMove(float x) {
    if (!isMouseDown || isSecondPart || isFail) return;
    float dx = x - originMouseX_;
    // Taken from the raw drag in either direction, not the clamped target: 70 units give 0.5 and
    // 140 or more give 1.
    per = std::min(std::abs(dx / kLeanWidth), 1.f);
    float target = dx;  // the target rests at local x 0
    if (target > -kLimit) {
        target = std::min(target, kLimit);
    } else {
        target = -kLimit;
        if (!isStartPeeping) {
            startTime_ = clock_();
            // Holds the target at the limit until release, even if the pointer moves back, and
            // tells PointerUp that this press has a peek to count.
            isCanProgressMove = false;
            interval = kInterval;
            isStartPeeping = true;
            faceShown = false;
            amuShown = true;
            StartPeeping();
            targetX = target;
            return;
        }
    }
    if (isCanProgressMove) targetX = target;
}

void LongPressBtn::StartPeeping() {
    if (isPeeping) return;
    isPeeping = true;
    isStartCount = true;
    peepingTipsShown = true;
}

void LongPressBtn::PointerUp() {
    if (!isMouseDown) return;
    isMouseDown = false;
    if (isFail) return;  // caught: the pose stays and no time is added
    isStartCount = false;
    targetX = 0;
    isStartPeeping = false;
    faceShown = true;
    amuShown = false;
    StopPeeping();
    if (!isCanProgressMove) AddTime();
}

void LongPressBtn::StopPeeping() {
    isPeeping = false;
    peepingTipsShown = false;
    per = 0;
}

// Whole seconds of the peek; past 4 the total is 5 and part two opens 2 s later.
void LongPressBtn::AddTime() {
    double peek = std::max(0.0, clock_() - startTime_);
    // Each peek is rounded down by itself: 1.9 s and 2.2 s add 1 + 2 = 3. The cap of 60 comes
    // before the cast to int.
    totalPeepingTime += static_cast<int>(std::min(60.0, std::floor(peek)));
    CheckScoreLevel();
    if (totalPeepingTime > 4) {
        talkShown = true;
        isSecondPart = true;
        totalPeepingTime = kPeekTotal;
        partTwoClock_ = kSecondPartDelay;
    }
}

// A peek of less than a second adds 0 but still lights level 0 the first time. A total that jumps
// past a level does not light the skipped one.
void LongPressBtn::CheckScoreLevel() {
    float t = static_cast<float>(totalPeepingTime);
    int index = t >= lines_.y ? 2 : t >= lines_.x ? 1 : 0;
    nowLevel = index;
    if (badges_[index]) return;
    badges_[index] = true;
    if (onBadge) onBadge(index);
}

int LongPressBtn::GetScoreLevel() const {
    float t = static_cast<float>(totalPeepingTime);
    if (t <= lines_.x) return 0;
    if (t <= lines_.y) return 1;
    return 2;
}

int LongPressBtn::BadgeLevel() const { return nowLevel; }

void LongPressBtn::Update(float dt) {
    if (dt <= 0) return;
    if (isStartCount && !isFail) {
        interval -= dt;
        if (interval <= 0 && !isAtaoKnown) {
            isAtaoKnown = true;
            ShowRedTips();
        }
    }
    if (turnClock_ >= 0) {  // the turn runs to its check whatever the player does meanwhile
        float before = turnClock_;
        turnClock_ += dt;
        if (before < kTurnStep && turnClock_ >= kTurnStep) ataoClip = "map2faxian2";
        if (turnClock_ >= 2 * kTurnStep) {
            turnClock_ = -1;
            JudgeIsPeeping();
        }
    }
    if (failClock_ >= 0) {
        failClock_ -= dt;
        if (failClock_ <= 0) {
            failClock_ = -1;
            if (onSound) onSound("Sound200412");
            if (onCaught) onCaught(wrongAnswer_);
        }
    }
    if (wrongClock_ >= 0) {
        wrongClock_ -= dt;
        if (wrongClock_ <= 0) {
            wrongClock_ = -1;
            Caught();
        }
    }
    if (partTwoClock_ >= 0) {
        partTwoClock_ -= dt;
        if (partTwoClock_ <= 0) {
            partTwoClock_ = -1;
            partTwo = true;
        }
    }
}

void LongPressBtn::ShowRedTips() {
    if (onSound) onSound("Sound200203");
    ataoClip = "map2faxian1";
    turnClock_ = 0;
}

void LongPressBtn::JudgeIsPeeping() {
    if (isFail) return;
    // What counts is the state at this moment: letting go and starting a new peek during the same
    // turn is caught too.
    if (isPeeping) {
        Caught();
        return;
    }
    ataoClip = "map2faxian3";
    // Lets the next peek be noticed again.
    isAtaoKnown = false;
    isStartCount = false;
}

void LongPressBtn::Caught() {
    isFail = true;
    isStartCount = false;
    if (onSound) onSound("Sound200204");
    ataoClip = "map2end";
    amuShown = false;
    faceShown = false;
    peepingTipsShown = false;
    partTwoClock_ = -1;
    failClock_ = kFailDelay;
}

bool LongPressBtn::AnswerWrong() {
    // wrongAnswer_ stays set until Reset, so a second wrong answer cannot restart the clock.
    if (isFail || !partTwo || wrongAnswer_) return false;
    wrongAnswer_ = true;
    ataoClip = "map2faxian2";
    wrongClock_ = kTurnStep;
    return true;
}
