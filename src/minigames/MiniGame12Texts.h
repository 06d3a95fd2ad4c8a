#pragma once
// Language ids the peek game (12) and the fruits game (13) name in code (the content linter requires each).

namespace MiniGame12Texts {

inline constexpr int kPeeping = 6820001;      // shown while peeking
inline constexpr int kDragHint = 6820002;     // under the peek control
inline constexpr int kQuestion = 6820003;     // part two's question
inline constexpr int kAnswerRight = 6820004;  // its right answer
inline constexpr int kAnswerWrong = 6820005;  // its wrong answer
inline constexpr int kDetail = 6820006;       // the detail panel
inline constexpr int kGoOn = 6820007;         // the detail panel's button
// The fruits game (13): its teaching texts.
inline constexpr int kFruitsFirstTeaching = 6830001;
inline constexpr int kFruitsPassTeaching = 6830002;
inline constexpr int kAll[] = {kPeeping, kAnswerRight, kAnswerWrong,         kDetail,
                               kGoOn,    kDragHint,    kQuestion, kFruitsFirstTeaching, kFruitsPassTeaching};

}  // namespace MiniGame12Texts
