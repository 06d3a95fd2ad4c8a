#pragma once
// Resets the static modules of the core runtime that this file knows (event bus, timers, save
// manager, hooks, vitality, pool roots), so one process can run the game again. The network clock
// has its own TimeHelper::Reset, called by whoever owns the boot.

class CoreRuntime {
public:
    static void Reset();
};
