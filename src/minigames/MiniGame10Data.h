#pragma once
// Tuning of the fish game (game 11): the values its window asset carries. Positions are design
// pixels with the origin at the stage's bottom-left corner. Check() names the first value out of
// range so a bad tuning never starts a game.

#include <map>
#include <string>

#include "engine/core/Math.h"

struct MiniGame10Data {
    enum class Type { HEI = 1, HONG = 2, QING = 3 };  // black, red, cyan

    struct FishData {
        int score = 10;                       // points when put in the pot
        engine::Vec2 speed{60, 120};          // range of the swimming speed, units per second
        engine::Vec2 changeSpeedTime{1, 3};   // range of seconds between speed changes
        engine::Vec2 struggleTime{2, 3};      // range of seconds a held fish stays held
        int spawnNum = 1;
    };

    float gameTime = 40;
    engine::Vec3 scoreLine{0.f, 60.f, 100.f};  // y the A score, z the S score
    std::map<Type, FishData> fishData{
        {Type::HEI, {10, {60, 110}, {1, 3}, {2.5f, 3.5f}, 3}},
        {Type::HONG, {20, {80, 140}, {1, 2.5f}, {1.8f, 2.8f}, 2}},
        {Type::QING, {30, {110, 170}, {0.8f, 2}, {1.2f, 2}, 1}},
    };

    // The scene: the pond, the pot (with the area its fish swim in) and the fish's box.
    engine::Vec2 areaPos{360.f, 620.f};
    engine::Vec2 areaSize{560.f, 440.f};
    engine::Vec2 potPos{360.f, 200.f};
    engine::Vec2 potSize{260.f, 150.f};
    engine::Vec2 fishSize{90.f, 46.f};
    float handRadius = 40;
    float goClipSeconds = 0.35f;   // the hand reaching down
    float getClipSeconds = 0.3f;   // the hand closing

    std::string Check() const;
};
