#pragma once
// The game's one reset: every static module of the game back to its start, so one process can
// run the game again. The restart path (the app before each run) and every test fixture call it.
// Features first (their registered resets, ResetList), then the boot, the UI frame, the tables and
// core. The engine's services are the engine's own (Engine::ResetServices, the test Driver).
// The settings must be applied again afterwards.

class GameReset {
public:
    static void Run();
};
