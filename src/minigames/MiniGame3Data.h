#pragma once
// Tuning of the arrows game (game 4): the values its window asset carries, with the editing rule
// the tuning tools apply. Check() names the first value out of range so a bad tuning never starts
// a game.

#include <string>
#include <vector>

struct MiniGame3Data {
    // One stage: how many arrows, how long they are shown and how long the answer may take.
    struct Data {
        int level = 1;  // the stage number, from 1
        int levelBeatNum = 1;
        float viewingTime = 2;
        float inputTime = 4;
    };

    int maxLevel = 5;
    int range1 = 70;  // percent of the input time left: the S line
    int range2 = 35;  // the A line
    int range3 = 0;   // the lower end of the B segment
    std::vector<Data> levelBeatData;

    // The scene: the length of the character's "R{n}win" / "R{n}fail" answer, whose end starts the
    // next stage.
    float answerClipTime = 1.2f;

    MiniGame3Data();  // the shipped stages

    // Editing: range2 >= 1, range1 >= 2, range2 below range1, range3 0, each row's level its index + 1.
    void RangeChange();
    std::string Check() const;
};
