#pragma once
// The one list of the game's features. Each feature folder has one registration file
// (<Feature>Feature.cpp) whose Register() puts the feature's model hooks, windows, scene builders,
// queries and reset in place; Main::Boot calls RegisterAll before anything of the boot runs.

class GameFeatures {
public:
    static void RegisterAll();
};
