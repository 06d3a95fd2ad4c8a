#pragma once
// The placeholder layout of the house, made from the loaded house tables until art exists: floors
// stacked bottom to top, each floor's rooms side by side (BuildRoom by FloorType, in id order),
// every part of BuildParts in a row in its room, a door and a room-door pair between neighbours,
// a floor door per floor, an interaction spot for every SenceInteraction IcId at its part, a birth
// spot per character, the tutorial's spots and the party's exit spot "10001". tools/housegen writes
// it to assets/House/ and CI checks the committed documents are what it makes.

#include "house/HouseDoc.h"

namespace house {

class HouseLayoutGen {
public:
    static constexpr float kRoomWidth = 6, kRoomHeight = 4;
    static constexpr int kGuidePartId = 101003;  // the part the tutorial builds first
    static HouseDoc Generate();
};

}  // namespace house
