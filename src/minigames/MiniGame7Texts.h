#pragma once
// Language ids the power game (7) names in code (the content linter requires each).

namespace MiniGame7Texts {

inline constexpr int kPowerFirstTeaching = 6770001;
inline constexpr int kPowerPassTeaching = 6770002;
inline constexpr int kAll[] = {kPowerFirstTeaching, kPowerPassTeaching};

}  // namespace MiniGame7Texts
