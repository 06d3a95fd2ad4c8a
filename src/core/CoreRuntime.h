#pragma once
// Resets every static module of the core runtime (event bus, timers, clock access, save manager,
// hooks, vitality, randomness, screen size), so one process can run the game again.

class CoreRuntime {
public:
    static void Reset();
};
