#pragma once
// Puts the player-state models into the game: their Inits in the boot's order, the attribute
// regeneration tick, the day-reset refills, the start-button call, the debug shortcuts and the
// values the UI frame asks of them.

class StateFeature {
public:
    static void Register();
    static void Reset();  // every model of this folder back to its start (tests, restarts)
};
