#pragma once
// The one-second travel tick: a repeating timer of its own beside the game tick, the clock of the
// travel offers and trip and of the job clocks (running job, secretary, idle income). Its steps are
// the travel slots of GameSlots.def, in their order, filled by the features that answer them.
//
// It starts on FeatureTicksStart (play starts, focus regained with a valid clock) and stops on
// FeatureTicksStop (focus lost). Each start first runs the catch-up slots (the time away applied
// from the features' own stamps), then (re)starts the one timer: there is never more than one.
// A tick while the network clock is not valid does nothing. The tick asks for no save of its own.

class TravelTick {
public:
    // Hears FeatureTicksStart and FeatureTicksStop (once per run, however often it is called).
    static void Install();
    static void Start();  // catch-up slots, then the timer (re)started
    static void Stop();
    static bool Running();
    static void Tick();  // one second: the per-second slots, only while the clock is valid
    static void Reset();
};
