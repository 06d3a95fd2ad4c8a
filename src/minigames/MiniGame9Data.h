#pragma once
// Tuning of the tricks game (game 10): the values its window asset carries. Check() names the
// first value out of range so a bad tuning never starts a game.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame9Data {
    enum class BtType { TOJUMP = 0, POWER = 1, SKILL = 2 };
    static constexpr int kTricks = 5;  // "guanlan", "kuaxia", "dafengche", "xuanzhuan", "time"
    static constexpr int kShownTricks = 4;

    struct Data {  // one stage
        std::vector<int> targetWeight;  // draw weight of each trick, by trick number
        float time = 6;                 // seconds for the input
        // The most time left that still gives B (x), A (y) and S (z). z is the stage's whole time,
        // so finishing faster never grades worse.
        engine::Vec3 levelLine{1.5f, 4.f, 6.f};
    };

    float waitTime = 3;  // the countdown before each stage's input
    std::vector<std::vector<BtType>> skillBtType{
        {BtType::TOJUMP, BtType::POWER, BtType::SKILL},
        {BtType::POWER, BtType::POWER, BtType::TOJUMP},
        {BtType::SKILL, BtType::TOJUMP, BtType::SKILL, BtType::POWER},
        {BtType::TOJUMP, BtType::SKILL, BtType::SKILL},
        {BtType::POWER, BtType::SKILL, BtType::TOJUMP, BtType::TOJUMP},
    };
    // Trick 4's moves are never listed on the screen, so no stage draws it.
    std::vector<Data> levelData{
        {{1, 1, 1, 1, 0}, 6, {1.5f, 4.f, 6.f}}, {{1, 1, 1, 1, 0}, 6, {1.5f, 4.f, 6.f}},
        {{1, 1, 2, 1, 0}, 5.5f, {1.2f, 3.5f, 5.5f}}, {{1, 1, 2, 2, 0}, 5, {1.f, 3.f, 5.f}},
        {{1, 1, 2, 2, 0}, 5, {1.f, 3.f, 5.f}},
    };
    float resultClipSeconds = 1.2f;  // the character's "win" / "fail" before the next stage

    std::string Check() const;
};
