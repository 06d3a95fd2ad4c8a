#pragma once
// Tuning of the cats game (game 6): the values its window asset carries. Check() names the first
// value out of range so a bad tuning never starts a game, and the window is laid out only from a
// tuning that passed it (Checked()).

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MiniGame5Data {
    static constexpr int catNum = 6;  // occupant kinds: 1 to 3 cats, 4 to 6 decoys

    // One row of the opening schedule: it applies while the elapsed play has not passed timeSpace.
    struct Game5Data {
        float timeSpace = 0;
        float refleshInterval = 1;      // seconds between two openings
        engine::Vec2 number{1, 1};      // the least and the most boxes opened at once (whole)
        int canCatchnumber = 1;         // how many of them hold a cat; the rest hold decoys
        engine::Vec2 showTime{0.5f, 0}; // the least and the most seconds a box stays open
    };

    float gameTime = 30;
    int passScore = 10;
    int missScore = -10;
    int comboScore = 20;
    int comboTime = 3;  // from this many cats in a row on, catches are combo catches
    int winScore = 60;  // at most the A line: a B is a win too, below it a loss
    std::vector<Game5Data> refleshBoxData{
        {10, 2, {1, 2}, 1, {0.8f, 1.f}},
        {20, 1.8f, {2, 3}, 2, {0.6f, 0.75f}},
        {30, 1.5f, {2, 4}, 2, {0.4f, 0.5f}},
    };
    engine::Vec2 scoreLine{120, 250};  // x the A line, y the S line (each reached at its value)
    int boxCount = 9;                  // the boxes on screen, three rows of three

    std::string Check() const;
    // `tuning` when it passes Check(), else the shipped values.
    static const MiniGame5Data& Checked(const MiniGame5Data& tuning);
};
