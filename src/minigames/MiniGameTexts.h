#pragma once
// Language ids the mini-games name in code (the content linter requires each).

#include <array>

namespace MiniGameTexts {

inline constexpr int kDoorsHint = 6800001;      // game 1: the hint while the choices show
inline constexpr int kDoorsTeaching = 6800002;  // game 1: the first-play teaching
inline constexpr int kReady = 6800003;          // the short teaching of later plays
// The captions over the games' numbers: score, time, game 7's target and power, game 9's height.
inline constexpr int kScoreCaption = 6800004;
inline constexpr int kTimeCaption = 6800005;
inline constexpr int kTargetPowerCaption = 6800006;
inline constexpr int kPowerCaption = 6800007;
inline constexpr int kHeightCaption = 6800008;
// Game 1's three panels: the question, the right choice, the wrong choice.
inline constexpr std::array<std::array<int, 3>, 3> kDoorsPanels{{
    {6800011, 6800021, 6800022},
    {6800012, 6800023, 6800024},
    {6800013, 6800025, 6800026},
}};

inline constexpr std::array<int, 17> kAll{kDoorsHint, kDoorsTeaching, kReady, kScoreCaption, kTimeCaption,
                                          kTargetPowerCaption, kPowerCaption, kHeightCaption, 6800011, 6800012,
                                          6800013, 6800021, 6800022, 6800023, 6800024, 6800025, 6800026};

}  // namespace MiniGameTexts
