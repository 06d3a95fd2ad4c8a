#pragma once
// Tuning of the birds game (game 8): the values its window asset carries. Lengths are design units
// on a 720x1280 stage whose origin is its bottom-left corner. Check() names the first value out of
// range so a bad tuning never starts a game.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame7Data {
    float birdSpeed = 330;  // units per second to the left
    float gravity = 20;     // added to the fall speed (units per 60th of a second) each second
    int passScore = 10;
    engine::Vec3 scroeLevelLine{0.f, 60.f, 200.f};  // y the A score, z the S score; x not read
    engine::Vec2 jumpdata{150.f, 0.25f};            // x the jump height, y its seconds
    float gameTime = 30;
    // The bird schedule: among the first n-1 rows, the last whose bound x the elapsed seconds have
    // not passed gives the seconds to the next bird (y); with none, the last row's y. Rows are
    // written with falling bounds, so the birds come faster as play goes on: 1.6 s apart for the
    // first 10 s, 1.2 s to 20 s, then 0.9 s.
    std::vector<engine::Vec2> refleshData{{30.f, 0.9f}, {20.f, 1.2f}, {10.f, 1.6f}, {0.f, 0.9f}};

    // The scene: the band birds are spawned in (centre y and height), the character's start and
    // flying spots, and the radii that make a contact.
    float spawnCentreY = 760;
    float spawnHeight = 760;
    engine::Vec2 startPos{150.f, 260.f};
    engine::Vec2 playerLocation{200.f, 640.f};
    float playerRadius = 46;
    float birdRadius = 38;

    std::string Check() const;
};
