#pragma once
// Language ids the live activities name in code (the content linter requires each).

namespace LiveopsTexts {

inline constexpr int kPartyRules = 1200101;  // the party window's rules

}  // namespace LiveopsTexts
