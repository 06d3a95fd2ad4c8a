#pragma once
// The kinds of the shared attribute sheet (values as stored). The favour of role r (2 to 6) is
// type r + 7 and its maximum type r + 13.

enum class AttType : int {
    AttWork = 1,   // work ability
    AttSpirit = 2, // maximum spirit
    AttMood = 3,   // maximum mood
    AttFavor = 4,  // favour (generic kind)
    AttSpeed = 5,  // maximum speed-up points
    Spirit = 6,
    Mood = 7,
    Accelerate = 8,  // speed-up points
    AttFavor1 = 9,
    AttFavor2 = 10,
    AttFavor3 = 11,
    AttFavor4 = 12,
    AttFavor5 = 13,
    RecallValue = 14,
    MaxAttFavor1 = 15,
    MaxAttFavor2 = 16,
    MaxAttFavor3 = 17,
    MaxAttFavor4 = 18,
    MaxAttFavor5 = 19,
};

inline constexpr int kAttTypeFirst = 1;
inline constexpr int kAttTypeLast = 19;
// The item that stands for an attribute in item-information and get-more popups.
inline constexpr int kAttItemOffset = 100;

inline constexpr AttType AttOf(int value) {
    return static_cast<AttType>(value);
}
