#pragma once
// Tuning of the lanes game (game 5): the values its window asset carries. Check() names the first
// value out of range so a bad tuning never starts a game.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame4Data {
    float gameTime = 30;
    // x: how far below a lane's end an item must have come before a tap counts (negative opens the
    // window above the end); y: how far below the end it is missed. Lane-local units.
    engine::Vec2 touchOffset{-160.f, 60.f};
    int passScore = 10;
    int missScore = -5;
    int comboScore = 20;
    int comboTime = 5;  // from this many hits in a row on, hits are combo hits
    int winScore = 100;  // at most the A line: a B is a win too
    engine::Vec2 scoreLine{150.f, 300.f};  // x the A line, y the S line (strictly above)
    // Spawn schedule: x a mark in seconds of play, y the interval to the next item until then.
    std::vector<engine::Vec2> refleshBeatData{{10.f, 1.2f}, {20.f, 0.9f}, {30.f, 0.7f}};

    // The scene (lane-local units): where items enter and the lanes' end, the length of each lane
    // character's idle and of its "win" / "lose" answer.
    float laneBeginY = 460;
    float laneEndY = -360;
    float idleTime = 2;
    float reactionTime = 0.5f;

    std::string Check() const;
};
