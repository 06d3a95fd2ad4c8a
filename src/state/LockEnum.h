#pragma once
// The state of a floor, a room or a character interaction. Stored in the save record as its integer.

enum class LockEnum {
    Lock = 0,
    UnlockCD = 1,  // the unlock countdown runs
    Open = 2,
};

inline int ToInt(LockEnum s) {
    return static_cast<int>(s);
}
