#pragma once
// Language ids the tricks game (10) and the fish game (11) name in code (the content linter
// requires each).

namespace MiniGame1011Texts {

inline constexpr int kTricksFirstTeaching = 6810001;
inline constexpr int kTricksPassTeaching = 6810002;
inline constexpr int kFishFirstTeaching = 6811001;
inline constexpr int kFishPassTeaching = 6811002;
inline constexpr int kAll[] = {kTricksFirstTeaching, kTricksPassTeaching, kFishFirstTeaching, kFishPassTeaching};

}  // namespace MiniGame1011Texts
