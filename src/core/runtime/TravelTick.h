#pragma once
// The one-second travel tick: a repeating timer of its own beside the game tick, the clock of the
// travel offers and trip and of the job clocks (running job, secretary, idle income). Its steps are
// the travel slots of GameSlots.def, in their order, filled by the features that answer them.
//
// It starts on FeatureTicksStart (play starts, focus regained with a valid clock) and stops on
// FeatureTicksStop (focus lost). Each start first runs the catch-up slots (the time away applied
// from the features' own stamps), then (re)starts the one timer: there is never more than one.
// A tick while the network clock is not valid does nothing. The tick asks for no save of its own.
//
// The timer only asks; the tick counts on the clock (Countdown): a tick runs its per-second slots
// only when at least a whole second of the clock has passed since the last tick that counted (or
// the start), and Seconds() says how many. So the timer's first call right after a start (a focus
// regain) counts nothing, and a clock behind the last tick (an early reading) counts nothing until
// it has caught up. Slots with a stamp of their own count on it; the others take Seconds().

class TravelTick {
public:
    // Hears FeatureTicksStart and FeatureTicksStop (once per run, however often it is called).
    static void Install();
    static void Start();  // catch-up slots, then the timer (re)started
    static void Stop();
    static bool Running();
    static void Tick();  // the per-second slots, when the clock is valid and a second has passed
    static int Seconds();  // the whole seconds the tick under way counts (1 outside a tick)
    static void Reset();
};
