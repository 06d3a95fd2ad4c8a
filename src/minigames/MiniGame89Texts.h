#pragma once
// Language ids the birds game (8) and the lantern game (9) name in code (the content linter
// requires each).

namespace MiniGame89Texts {

inline constexpr int kBirdsFirstTeaching = 6780001;
inline constexpr int kBirdsPassTeaching = 6780002;
inline constexpr int kBirdsTapToStart = 6780003;  // the start image's words
inline constexpr int kBirdsTapToJump = 6780004;   // shown during play
inline constexpr int kLanternFirstTeaching = 6790001;
inline constexpr int kLanternPassTeaching = 6790002;
inline constexpr int kLanternTapToStart = 6790003;
inline constexpr int kAll[] = {kBirdsFirstTeaching, kBirdsPassTeaching,   kBirdsTapToStart,   kBirdsTapToJump,
                               kLanternFirstTeaching, kLanternPassTeaching, kLanternTapToStart};

}  // namespace MiniGame89Texts
