#pragma once
// Registration of the mini-game frame and the replay games built so far (see README.md here).

class MinigamesFeature {
public:
    static void Register();
    static void Reset();
};
