#pragma once
// Greedy line breaking for mixed Chinese and Latin text. Breaks may fall between any two Chinese
// characters and after spaces; Latin words stay whole unless one alone is wider than the line. No line
// starts with closing punctuation ("，。！？、；：）」』" ...) and none ends with an opening bracket: the
// character before such a break moves down with it. '\n' always breaks.

#include <string_view>
#include <vector>

namespace engine {

struct LineRange {
    size_t begin = 0;  // index of the first character
    size_t end = 0;    // one past the last character shown (trailing spaces and '\n' excluded)
    float width = 0;
};

class LineBreaker {
public:
    // `advances[i]` is the width of `chars[i]`. maxWidth <= 0 means no wrapping.
    static std::vector<LineRange> Break(std::u32string_view chars, const std::vector<float>& advances,
                                        float maxWidth);
    static bool IsCjk(char32_t c);
    static bool IsLineStartForbidden(char32_t c);  // closing punctuation
    static bool IsLineEndForbidden(char32_t c);    // opening brackets
    static bool CanBreakBefore(std::u32string_view chars, size_t i);
};

}  // namespace engine
