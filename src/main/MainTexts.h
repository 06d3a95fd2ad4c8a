#pragma once
// The language-text ids the main screen shows (LanguageCfg rows from 8300001; the rating window
// lists its own). The content linter requires every id of kAll.

#include <array>

namespace MainTexts {

// The titles of the five pages, in the pager's slot order.
inline constexpr std::array<int, 5> kPageTitle = {8300001, 8300002, 8300003, 8300004, 8300005};
inline constexpr int kComingSoon = 8300006;  // under the title of a page not built yet
inline constexpr int kRoleBtn = 8300007;

// The get-more popup.
inline constexpr int kHeld = 8300020;
inline constexpr int kNeeded = 8300021;
inline constexpr int kFreeClaim = 8300022;
inline constexpr int kVideosUsedUp = 8300023;
inline constexpr int kGiftHint = 8300024;

// kAll also holds the link captions of item rows (8300025 to 8300027: the gacha, travel, the activity).
inline constexpr std::array<int, 15> kAll = {8300001, 8300002, 8300003, 8300004, 8300005,
                                             8300006, 8300007, 8300020, 8300021, 8300022,
                                             8300023, 8300024, 8300025, 8300026, 8300027};

}  // namespace MainTexts
