#pragma once
// Language ids the throw game (2) and the rings game (3) name in code (the content linter
// requires each).

namespace MiniGame23Texts {

inline constexpr int kThrowFirstTeaching = 6720001;
inline constexpr int kThrowPassTeaching = 6720002;
inline constexpr int kRingsFirstTeaching = 6730001;
inline constexpr int kRingsPassTeaching = 6730002;
inline constexpr int kAll[] = {kThrowFirstTeaching, kThrowPassTeaching, kRingsFirstTeaching, kRingsPassTeaching};

}  // namespace MiniGame23Texts
