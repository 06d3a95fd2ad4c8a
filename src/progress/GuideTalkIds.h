#pragma once
// The dialogue ids of the tutorial's talks (RandomEventsDialogue rows), one per talk step that
// plays a dialogue. Steps 20200, 20300 and 20400 end on the lines of the first, 40700 on the
// first line of the third, 50100 and 50200 on the lines of the fourth, 60100 to 60400 on the
// lines of the fifth, so those dialogues hold at least that many lines.

namespace GuideTalkIds {
inline constexpr int kTalk202 = 202;
inline constexpr int kTalk401 = 401;
inline constexpr int kTalk407 = 407;
inline constexpr int kTalk501 = 501;
inline constexpr int kTalk601 = 601;
// Each dialogue with the number of lines its steps walk through.
inline constexpr int kAll[][2] = {{kTalk202, 3}, {kTalk401, 1}, {kTalk407, 1}, {kTalk501, 2}, {kTalk601, 4}};
}  // namespace GuideTalkIds
