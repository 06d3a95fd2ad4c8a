#pragma once
// A character's state in the house and an entry of its interaction cooldowns.

enum class NpcState { None = 0, Wait = 1, DoorSwitch = 2, EventCallWait = 3, Move = 4, InteractAni = 5, Party = 6 };

// An interaction in cooldown: its id and the seconds left. A character lists each id once.
struct NpcEventCDMsg {
    int Id = 0;
    float CD = 0;
};

const char* NpcStateName(NpcState s);
