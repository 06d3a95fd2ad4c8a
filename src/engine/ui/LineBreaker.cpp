/*
 * Splits text into lines greedily by adding up character widths. Break scans from a line's start,
 * notes the latest position CanBreakBefore allows, and cuts there once a character no longer fits.
 * No state is kept between calls, and adv must hold a width for each character of chars.
 */
#include "engine/ui/LineBreaker.h"

namespace engine {
namespace {

constexpr std::u32string_view kClosing =
    U"，。！？、；：）」』】》〉”’…—～·%,.!?;:)]}>\u3009\u300B\uFF09\uFF3D\uFF5D\u30FC\u3001\u3002";
constexpr std::u32string_view kOpening = U"（「『【《〈“‘([{<\uFF08\uFF3B\uFF5B";

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

float Width(const std::vector<float>& adv, size_t b, size_t e) {
    float w = 0;
    for (size_t k = b; k < e; ++k) w += adv[k];
    return w;
}

}  // namespace

bool LineBreaker::IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c == 0xFFFC ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool LineBreaker::IsLineStartForbidden(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}
bool LineBreaker::IsLineEndForbidden(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}

bool LineBreaker::CanBreakBefore(std::u32string_view chars, size_t i) {
    if (i == 0 || i >= chars.size()) return false;
    char32_t prev = chars[i - 1], cur = chars[i];
    if (IsSpace(cur)) return false;  // spaces hang at the end of the line
    // Tested before the space and CJK rules, so punctuation wins: an opening bracket stays with
    // the character after it even when that one is CJK.
    if (IsLineStartForbidden(cur) || IsLineEndForbidden(prev)) return false;
    if (IsSpace(prev)) return true;
    return IsCjk(prev) || IsCjk(cur);
}

std::vector<LineRange> LineBreaker::Break(std::u32string_view chars, const std::vector<float>& adv,
                                          float maxWidth) {
    std::vector<LineRange> lines;
    auto emit = [&](size_t b, size_t e) {
        size_t shown = e;
        while (shown > b && IsSpace(chars[shown - 1])) --shown;
        lines.push_back({b, shown, Width(adv, b, shown)});
    };
    size_t start = 0;
    while (true) {
        size_t lastBreak = 0;
        float width = 0;
        size_t i = start;
        for (; i < chars.size() && chars[i] != U'\n'; ++i) {
            if (i > start && CanBreakBefore(chars, i)) lastBreak = i;
            width += adv[i];
            // The first character stays even if it is wider than maxWidth, so a wrapped line uses
            // up at least one and the loop advances. Spaces may overrun because emit trims them:
            // at 10 per character and maxWidth 30, "ab cd" gives [0,2) and [3,5), each 20 wide.
            if (maxWidth <= 0 || width <= maxWidth || i == start || IsSpace(chars[i])) continue;
            break;
        }
        if (i < chars.size() && chars[i] != U'\n') {
            // A forced cut must still not leave closing punctuation at the start of the next line.
            size_t cut = lastBreak > start ? lastBreak : i;
            // At 10 per character and maxWidth 30, "abc," overflows at the comma (i = 3) with no
            // break found, so the cut moves to 2 and gives "ab" and "c,". The i - 1 > start test
            // keeps the line from becoming empty.
            if (cut == i && (IsLineStartForbidden(chars[i]) || IsLineEndForbidden(chars[i - 1])) &&
                i - 1 > start)
                cut = i - 1;
            emit(start, cut);
            start = cut;
            continue;
        }
        emit(start, i);
        if (i >= chars.size()) break;
        // Text ending in '\n' goes round once more and yields an empty last line.
        start = i + 1;
    }
    return lines;
}

}  // namespace engine
