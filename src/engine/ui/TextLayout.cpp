/*
 * Turns text settings into placed runs, in block pixels, and remembers the results. Layout looks
 * the settings up by KeyOf and calls Compute on a miss; the preferred sizes go through Layout too,
 * so measuring fills the same cache. Compute flattens the rich runs into one character sequence,
 * has it broken into lines, then walks each line and cuts it back into pieces of one style. Line
 * widths must be known before placing starts, because alignment is relative to the widest line.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <unordered_map>

#include "engine/ui/Font.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

struct Char {
    char32_t cp;
    size_t run;
};

// A small LRU of layouts; a window full of texts re-measures every frame without re-breaking.
struct LayoutCache {
    static constexpr size_t kCapacity = 512;
    std::list<std::pair<std::string, std::shared_ptr<const TextLayoutResult>>> order;  // most recent first
    std::unordered_map<std::string, decltype(order)::iterator> index;
};

LayoutCache& Cache() {
    static LayoutCache c;
    return c;
}

TextLayoutResult Compute(const TextSettings& s) {
    std::vector<RichRun> rich = RichText::Parse(s.text, s.rich);
    // chars, info and adv run in parallel: index k is the same character in all three, and the
    // line ranges index them too. A push to one needs a push to the others.
    std::u32string chars;
    std::vector<Char> info;
    std::vector<float> adv;
    for (size_t r = 0; r < rich.size(); ++r) {
        const RichRun& run = rich[r];
        int size = run.size.value_or(s.fontSize);
        if (run.sprite) {
            // A sprite takes one slot, as wide as its font size, so it is broken, counted and
            // aligned like a character.
            chars.push_back(0xFFFC);
            info.push_back({0xFFFC, r});
            adv.push_back(static_cast<float>(size) + s.letterSpacing);
            continue;
        }
        Font& font = FontLibrary::Get(size, s.bold || run.bold);
        for (char32_t c : utf8::Decode(run.text)) {
            // Dropped so that a CR LF pair leaves just the newline, and the carriage return
            // neither takes up width nor counts as a visible character.
            if (c == U'\r') continue;
            chars.push_back(c);
            info.push_back({c, r});
            adv.push_back(c == U'\n' ? 0 : font.Advance(c) + s.letterSpacing);
        }
    }
    TextLayoutResult out;
    std::vector<LineRange> lines = LineBreaker::Break(chars, adv, s.wrapWidth);
    out.lineCount = static_cast<int>(lines.size());
    for (const LineRange& l : lines) out.width = std::max(out.width, l.width);
    Font& base = FontLibrary::Get(s.fontSize, s.bold);
    // Index of the first hidden character (newlines count as characters of the text too).
    size_t shown = s.maxVisibleCharacters < 0
                       ? chars.size()
                       : std::min(chars.size(), static_cast<size_t>(s.maxVisibleCharacters));
    float y = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        // The box starts from the base font, so an empty line still has a height. The loop below
        // covers the hidden characters too, so lines keep their height while a text is typed in.
        const LineRange& line = lines[li];
        // Line box: the tallest font on the line; the baseline is shared by all its runs.
        float ascent = base.Ascent(), height = base.Height();
        for (size_t k = line.begin; k < line.end; ++k) {
            const RichRun& run = rich[info[k].run];
            Font& f = FontLibrary::Get(run.size.value_or(s.fontSize), s.bold || run.bold);
            ascent = std::max(ascent, f.Ascent());
            height = std::max(height, f.Height());
        }
        float x = s.align == HAlign::Left     ? 0
                  : s.align == HAlign::Center ? std::floor((out.width - line.width) / 2)
                                              : out.width - line.width;
        size_t lineEnd = line.end;
        // With 14 characters shown, a line over 10 to 20 ends at 14; with 4 shown it ends at its
        // own begin, and nothing is placed.
        if (s.maxVisibleCharacters >= 0) lineEnd = std::min(lineEnd, std::max(line.begin, shown));
        for (size_t k = line.begin; k < lineEnd;) {
            size_t r = info[k].run, e = k + 1;
            const RichRun& run = rich[r];
            // Spaced text is placed character by character; plain runs go in one piece.
            while (!run.sprite && s.letterSpacing == 0 && e < lineEnd && info[e].run == r) ++e;
            PlacedRun p;
            p.color = run.color.value_or(s.color);
            p.size = run.size.value_or(s.fontSize);
            p.bold = s.bold || run.bold;
            p.sprite = run.sprite;
            p.spriteSheet = run.spriteSheet;
            p.spriteName = run.spriteName;
            for (size_t q = k; q < e; ++q) p.width += adv[q];
            if (run.sprite) {
                p.height = static_cast<float>(p.size);
                // Puts 85% of the sprite above the baseline: at size 40, 34 pixels above and 6
                // below.
                p.y = y + ascent - p.height * 0.85f;
            } else {
                Font& f = FontLibrary::Get(p.size, p.bold);
                p.text = utf8::Encode(std::u32string_view(chars).substr(k, e - k));
                p.height = f.Height();
                // Lowers smaller fonts onto the shared baseline: with a line ascent of 30, a run
                // whose ascent is 20 starts 10 pixels down.
                p.y = y + ascent - f.Ascent();
            }
            p.x = x;
            x += p.width;
            out.runs.push_back(std::move(p));
            k = e;
        }
        // Line spacing stretches the gap between lines, not the last line's box.
        y += li + 1 < lines.size() ? height * s.lineSpacing : height;
    }
    out.height = y;
    return out;
}

}  // namespace

std::string TextLayout::KeyOf(const TextSettings& s) {
    // Every setting that changes the layout or the pixels; the text last, as it is the longest.
    char buf[128];
    // Fractions are rounded to whole steps, 1/16 pixel for widths and 1/1000 for line spacing, so
    // wrap widths 200.01 and 200.02 share a key and the layout computed first. Since the text
    // comes last, a bar inside it cannot be taken for a field. A new setting that affects layout
    // or pixels must be added here, or stale results are returned.
    std::snprintf(buf, sizeof buf, "%d|%d|%d|%02x%02x%02x%02x|%ld|%ld|%d|%ld|%d|", s.fontSize, s.bold, s.rich,
                  ColorByte(s.color.r), ColorByte(s.color.g), ColorByte(s.color.b), ColorByte(s.color.a),
                  std::lround(s.wrapWidth * 16), std::lround(s.lineSpacing * 1000), static_cast<int>(s.align),
                  std::lround(s.letterSpacing * 16), s.maxVisibleCharacters);
    return buf + s.text;
}

std::shared_ptr<const TextLayoutResult> TextLayout::Layout(const TextSettings& s) {
    LayoutCache& c = Cache();
    std::string key = TextLayout::KeyOf(s);
    auto it = c.index.find(key);
    if (it != c.index.end()) {
        c.order.splice(c.order.begin(), c.order, it->second);
        return it->second->second;
    }
    c.order.emplace_front(key, std::make_shared<const TextLayoutResult>(Compute(s)));
    c.index.emplace(std::move(key), c.order.begin());
    // One insertion calls for at most one removal, so the cache settles at 512 entries. The new
    // entry is at the front and survives.
    if (c.order.size() > LayoutCache::kCapacity) {
        c.index.erase(c.order.back().first);
        c.order.pop_back();
    }
    return c.order.front().second;
}

float TextLayout::PreferredWidth(const TextSettings& s) {
    // Works on a copy with wrapping off, so it has a cache entry of its own unless the text was
    // unwrapped already.
    TextSettings unwrapped = s;
    unwrapped.wrapWidth = 0;
    return Layout(unwrapped)->width;
}

float TextLayout::PreferredHeight(const TextSettings& s) {
    return Layout(s)->height;
}

void TextLayout::Reset() {
    Cache().order.clear();
    Cache().index.clear();
}

}  // namespace engine
