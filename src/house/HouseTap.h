#pragma once
// Taps on the house scene: a released tap not over the UI becomes one overlap test per named layer,
// in the order "UI" (character bubbles), "Part", "PiggyBank", "NpcClick"; the first layer with a hit
// clicks one actor. Where colliders of one layer overlap, the topmost (drawn last: the higher
// sorting layer, then the higher sorting order) takes the tap.

#include <string>

#include "engine/core/Math.h"

class MapActorBase;

class HouseTap {
public:
    static constexpr const char* kLayers[] = {"UI", "Part", "PiggyBank", "NpcClick"};

    // The actor a tap at `screen` (design pixels, y down) hits, or null.
    static MapActorBase* Hit(engine::Vec2 screen);
    // Hit, then its OnClick; returns the actor clicked.
    static MapActorBase* Click(engine::Vec2 screen);
    static void RegisterLayers();  // names the layers the house uses
};
