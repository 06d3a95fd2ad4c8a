#pragma once
// The one list of the game's features. Each feature folder has one registration file
// (<Feature>Feature.cpp) whose Register() puts the feature's model hooks, windows, scene builders,
// queries and reset in place; Main::Boot calls RegisterAll before anything of the boot runs. The
// features register once per run: a second boot object registers nothing again (a handler added
// twice would run twice); GameReset::Run starts a new run.

class GameFeatures {
public:
    static void RegisterAll();
    static void Reset() { registered_ = false; }

private:
    static void ConnectGuide();
    static void WireHome();
    static void WireMemories();
    static void WireMiniGames();
    static inline bool registered_ = false;
};
