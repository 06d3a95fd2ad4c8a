#pragma once
// Language ids of the dress-up windows.

#include <array>

namespace DecorateTexts {

inline constexpr int kSellTitle = 9500100;
inline constexpr int kSell = 9500101;

inline constexpr std::array<int, 2> kAll = {kSellTitle, kSell};

}  // namespace DecorateTexts
