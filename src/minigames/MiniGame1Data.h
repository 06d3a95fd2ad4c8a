#pragma once
// Tuning of the throw game (game 2): the values its window asset carries. The defaults are the
// shipped ones; Check() names the first value out of range so a bad tuning never starts a game.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame1Data {
    float powerStep = 10;       // power gained per second while charging
    float maxPower = 22;        // the most power
    float scaleTime = 0.9f;        // seconds a thrown object shrinks before it lands
    engine::Vec2 scaleRange{0.5f, 1.f};        // x landing scale, y start scale
    engine::Vec2 moveSpeedRange{60.f, 110.f};  // a target's climbing speed, pixels per second
    int subtractScore = 5;      // lost when a target reaches a window
    int hitScore = 10;          // won per hit
    int passScore = 60;         // needed to win
    float levelTime = 30;       // the game's length in seconds
    engine::Vec2 scoreLine{90.f, 130.f};       // x score for A, y score for S
    // Elapsed whole seconds -> spawn interval up to that time, in entry order.
    std::vector<std::pair<int, float>> timeSpace{{10, 2.f}, {20, 1.5f}, {30, 1.f}};

    // The scene the game plays on (screen pixels, y up from the bottom).
    float throwEventTime = 0.15f;  // from release to the throw ("zidan" of the "go" clip)
    float boyY = 160;              // the throw point's height
    std::vector<float> spawnX{140.f, 290.f, 430.f, 580.f};
    float spawnY = 420;            // the targets' spawn height
    float windowY = 1120;          // a target whose top reaches this line is at a window
    engine::Vec2 targetSize{110.f, 150.f};
    float failTime = 0.5f;         // the target's "fail" clip at a window
    float appearTime = 0.3f;       // a target's pop-in, then 0.1 s before it climbs

    static constexpr float kStartPower = 10;

    float GetSpawnEnemyTime(float t) const;
    std::string Check() const;  // empty when the tuning is usable
};
