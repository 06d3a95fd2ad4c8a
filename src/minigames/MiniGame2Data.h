#pragma once
// Tuning of the rings game (game 3): the values its window asset carries, with the editing helpers
// the tuning tools use. Check() names the first value out of range so a bad tuning never starts a
// game.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame2Data {
    // One spawn table: seconds after the start -> (x shortest shrink time, y unused, z rings and
    // longest shrink time), in the table's order.
    struct BeatRefleshTime {
        std::vector<std::pair<float, engine::Vec3>> beatTimeData;
        void SedValue(float key, engine::Vec3 value);
    };

    float endWaitTime = 1.5f;
    int lifeTime = 5;
    std::string bgm = "suona";
    float bgmLength = 30;
    float beatRingScale = 2.5f;
    int maxScore = 1000;
    int perfectScore = 50, greatScore = 30, normalScore = 10, missScore = -20;
    engine::Vec2 scoreLine{400.f, 700.f};
    int range3 = 60, range2 = 35, range1 = 15;
    std::vector<BeatRefleshTime> beatRefleshTimeList;

    // The scene: the spawn box (centre and size, screen pixels) and the performer's "pass"/"lose"
    // clip length, whose end may end a lost game.
    engine::Vec2 spawnCenter{360.f, 700.f};
    engine::Vec2 spawnSize{480.f, 560.f};
    float performerClipTime = 0.5f;

    MiniGame2Data();  // the shipped table

    // Editing: sets the key in table `index`, or appends a table when `index` is the count.
    void AddNewBeatTime(float key, engine::Vec3 value, int index);
    // Keeps range1 < range2 < range3 after one of them was edited.
    void RangeChange();
    std::string Check() const;
};
