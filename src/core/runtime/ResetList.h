#pragma once
// The resets of the features' static state. A feature adds its reset from its registration file;
// the game's one reset (GameReset::Run, src/boot) runs them before the base modules' resets, the
// latest added first. The list outlives the resets it runs, so a feature that registered once in
// this process is reset by every later restart and test fixture.

class ResetList {
public:
    using Reset = void (*)();
    static void Add(Reset reset);  // a reset already listed is not added again
    static void RunAll();
};
