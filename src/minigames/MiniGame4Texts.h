#pragma once
// Language ids the arrows game (4) names in code (the content linter requires each).

namespace MiniGame4Texts {

inline constexpr int kArrowsFirstTeaching = 6740001;
inline constexpr int kArrowsPassTeaching = 6740002;
inline constexpr int kAll[] = {kArrowsFirstTeaching, kArrowsPassTeaching};

}  // namespace MiniGame4Texts
