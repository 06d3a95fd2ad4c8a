#pragma once
// Language ids the lanes game (5) names in code (the content linter requires each).

namespace MiniGame5Texts {

inline constexpr int kLanesFirstTeaching = 6750001;
inline constexpr int kLanesPassTeaching = 6750002;
inline constexpr int kLanesScoreLabel = 6750003;  // four characters before the score
inline constexpr int kAll[] = {kLanesFirstTeaching, kLanesPassTeaching, kLanesScoreLabel};

}  // namespace MiniGame5Texts
