#pragma once
// Tuning of the fruits game (game 13): the values its window asset and fruit templates carry.
// Positions are design pixels with the origin at the stage's bottom-left corner. Check() names the
// first value out of range so a bad tuning never starts a game.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct FruitsData {
    enum class FruitsType { APPLE = 0, BANANA = 1, BLUEBERRY = 2, CARAMBOLA = 3, ORANGE = 4, STRAWBERRY = 5, WATERMELON = 6 };
    static constexpr int kKinds = 7;

    struct Fruit {        // one fruit template
        int score = 1;    // its price
        float radius = 40;  // a circle's radius; a box's half height
        float width = 0;    // a box's width when above 0 (the banana), else a circle
        float mass = 1;
    };

    std::array<Fruit, kKinds> fruits{{
        {3, 40, 0, 1.0f},    // apple
        {2, 22, 110, 0.8f},  // banana: a long box
        {1, 20, 0, 0.3f},    // blueberry
        {4, 36, 0, 0.9f},    // carambola
        {3, 42, 0, 1.1f},    // orange
        {2, 28, 0, 0.6f},    // strawberry
        {8, 70, 0, 3.0f},    // watermelon
    }};
    int passScore = 20;
    int maxScore = 45;
    engine::Vec2 levelscoreLine{28.f, 38.f};  // x the A price, y the S price
    float levelTime = 60;
    std::vector<FruitsType> theFirstThreeFruits{FruitsType::WATERMELON, FruitsType::ORANGE, FruitsType::APPLE};

    // The scene: where each fruit waits, and the plate the pile stands on.
    engine::Vec2 spawnPosition{360.f, 1050.f};
    engine::Vec2 platePosition{360.f, 300.f};
    engine::Vec2 plateSize{380.f, 40.f};

    std::string Check() const;
};
