#pragma once
// Tuning of the lantern game (game 9): the values its window asset carries. Heights are metres;
// lengths are design units on a 720x1280 stage whose origin is its bottom-left corner. Check()
// names the first value out of range so a bad tuning never starts a game.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame8Data {
    float maxHight = 300;  // metres that win
    float initHight = 10;  // reached by the start animation
    float upSpeed = 10;    // metres per second while playing
    // The gust schedule: the first row whose x is at least the height gives the seconds to the
    // next gust change (y); above every row, the last row's y.
    std::vector<engine::Vec2> changeWindIntervel{{100.f, 2.5f}, {200.f, 2.f}, {300.f, 1.5f}};
    std::vector<float> windPower{30.f, 55.f, 80.f};  // the three gust strengths, units per second
    float maxOffsetX = 260;                           // how far the lantern may drift from its start x
    float clickMoveOffsetX = 45;                      // one arrow press's nudge
    engine::Vec3 scoreLevelLine{150.f, 250.f, 0.f};  // x the highest height graded B, y graded A

    // The scene: the lantern's start and the spot its opening jump reaches, its climb on screen,
    // and the lengths of the clips the play waits for.
    engine::Vec2 amuStart{360.f, 250.f};
    float amuOpenY = 620;
    float amuSpeed = 6;
    engine::Vec2 taoPos{360.f, 170.f};
    float goClipSeconds = 0.8f;
    float deadClipSeconds = 1.f;

    std::string Check() const;
};
