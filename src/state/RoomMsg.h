#pragma once
// Run-time summary of one room, rebuilt from the house records at every start; never saved.

#include <vector>

struct RoomMsg {
    int ID = 0;
    int FloorId = 0;            // the floor whose room list names the room; 0 when none does
    std::vector<int> PartList;  // the room's part ids in ascending Sort of their rows (table order on ties)
    int TotalMaxLv = 0;         // sum of MaxLv over the room's parts
    int TotalCurLv = 0;         // sum of the parts' levels, whatever the room's state
};
