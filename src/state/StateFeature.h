#pragma once
// Registration of the player-state models (see README.md in this folder).

class StateFeature {
public:
    static void Register();
    static void Reset();
};
