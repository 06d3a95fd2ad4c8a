#pragma once
// The engine time scale, held by reasons. Anything that must freeze the game (the network-time
// error window, a paused mini-game) holds its reason; the scale is 1 only while no reason is held,
// so releasing one reason never unfreezes a game that another reason still holds.

#include <cstdint>

class TimeScaleReasons {
public:
    enum Reason : uint8_t {
        NetTimeError = 1 << 0,  // the network-time error window is showing
        GamePaused = 1 << 1,    // a mini-game's pause popup
        TravelGameMask = 1 << 2,  // a travel-event game's start or pause overlay (NewMask)
    };

    static void Hold(Reason reason);
    static void Release(Reason reason);
    static bool Holds(Reason reason) { return (held_ & reason) != 0; }
    static bool Any() { return held_ != 0; }
    static void Reset();  // no reason held, time scale 1

private:
    static void Apply();
    static inline uint8_t held_ = 0;
};
