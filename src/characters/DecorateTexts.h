#pragma once
// Language ids of the dress-up windows.

#include <array>

namespace DecorateTexts {

inline constexpr int kSellTitle = 9500100;
inline constexpr int kSell = 9500101;
inline constexpr int kRolePage = 9500102;
inline constexpr int kRoomPage = 9500103;
inline constexpr int kWearing = 9500104;

inline constexpr std::array<int, 5> kAll = {kSellTitle, kSell, kRolePage, kRoomPage, kWearing};

}  // namespace DecorateTexts
