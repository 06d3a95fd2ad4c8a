#pragma once
// Tuning of the power game (game 7): the values its window asset carries. Check() names the first
// value out of range so a bad tuning never starts a game, and the window is laid out only from a
// tuning that passed it (Checked()).

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame6Data {
    static constexpr int kMaxTurns = 3;  // the turns' characters: roles 3, 4 and 2

    struct TurnData {
        int needPower = 30;
        int checkTime = 3;                 // presses in the turn, at least 1
        float time = 3;                    // seconds for each press
        engine::Vec3 scoreLevel{0, 10, 20};  // power above the target for B, A and S
    };

    int maxTurn = 3;
    std::vector<TurnData> turnData{{}, {}, {}};
    float maxAngle = 180;    // the arrow's swing, degrees
    float arrowSpeed = 180;  // degrees per second
    // x the first and y the last whole angle of a band, z its power.
    std::vector<engine::Vec3> angleData{{0, 59, 5}, {60, 79, 10}, {80, 99, 20}, {100, 119, 10}, {120, 180, 5}};
    float loseRange = 0;  // percent of the target: at or below it the "lose" pose
    float goRange = 99;   // at or below it the "go" pose, above it "get"
    float getRange = 999; // not used by the play

    std::string Check() const;
    // `tuning` when it passes Check(), else the shipped values.
    static const MiniGame6Data& Checked(const MiniGame6Data& tuning);
};
