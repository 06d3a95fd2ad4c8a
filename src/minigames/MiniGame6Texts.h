#pragma once
// Language ids the cats game (6) names in code (the content linter requires each).

namespace MiniGame6Texts {

inline constexpr int kCatsFirstTeaching = 6760001;
inline constexpr int kCatsPassTeaching = 6760002;
inline constexpr int kAll[] = {kCatsFirstTeaching, kCatsPassTeaching};

}  // namespace MiniGame6Texts
