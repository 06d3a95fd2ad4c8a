/*
 * Turns tagged text into runs that each have one style. Parse looks for '<', lets ApplyTag try the
 * tag on a copy of the current style, and on success emits the text before it through AppendText
 * in the old style. A rejected tag stays in the pending literal text. StripTags joins the text of
 * the same runs, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

// The styles open at one point of the text. The back of each stack is the innermost value, so a
// closing tag brings back the one around it; bold has no value and needs only a nesting count.
struct Style {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
};

std::string_view Unquote(std::string_view v) {
    // Only a matching pair is removed. The length test keeps a lone quote from counting as both
    // ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Value of attribute `key` inside a tag body such as `sprite="digits" name="3"`.
std::string_view Attribute(std::string_view body, std::string_view key) {
    size_t at = 0;
    while ((at = body.find(key, at)) != std::string_view::npos) {
        // The key must open the body or follow a space and be followed directly by '=', so looking
        // for name does not match inside filename="x".
        bool starts = at == 0 || body[at - 1] == ' ';
        size_t eq = at + key.size();
        if (starts && eq < body.size() && body[eq] == '=') {
            size_t begin = eq + 1, end = begin;
            if (begin < body.size() && (body[begin] == '"' || body[begin] == '\'')) {
                end = body.find(body[begin], begin + 1);
                // An unclosed quote counts as no value.
                if (end == std::string_view::npos) return {};
                return body.substr(begin + 1, end - begin - 1);
            }
            end = body.find(' ', begin);
            return body.substr(begin, end == std::string_view::npos ? end : end - begin);
        }
        at = eq;
    }
    return {};
}

// Applies one tag to the style; returns false when the tag is not ours (then it stays literal).
bool ApplyTag(std::string_view body, Style& st, RichRun& spriteOut) {
    if (body == "b") return ++st.bold, true;
    // A closing tag with nothing open is still consumed, so it does not show up as text.
    if (body == "/b") return st.bold > 0 ? (--st.bold, true) : true;
    if (body == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
        return true;
    }
    if (body == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
        return true;
    }
    if (body.starts_with("color=")) {
        auto c = ParseColor(Unquote(body.substr(6)));
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (body.starts_with("size=")) {
        auto v = Unquote(body.substr(5));
        int n = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The whole value must be a positive number: "12px" stops at the p and is refused, as is a
        // number too large for int. The tag then stays visible as text.
        if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return false;
        st.sizes.push_back(n);
        return true;
    }
    if (body.starts_with("sprite")) {
        spriteOut = RichRun{};
        spriteOut.sprite = true;
        spriteOut.spriteSheet = std::string(Attribute(body, "sprite"));
        spriteOut.spriteName = std::string(Attribute(body, "name"));
        if (spriteOut.spriteName.empty()) spriteOut.spriteName = std::string(Attribute(body, "index"));
        // For <sprite=5> the first lookup puts "5" in the sheet and finds no name, so the value
        // moves over to the name and the sheet is left empty.
        if (spriteOut.spriteName.empty() && !spriteOut.spriteSheet.empty()) {
            // <sprite=N>: the N-th sprite of the default sheet.
            spriteOut.spriteName = spriteOut.spriteSheet;
            spriteOut.spriteSheet.clear();
        }
        return !spriteOut.spriteName.empty();
    }
    return false;
}

void AppendText(std::vector<RichRun>& runs, const Style& st, std::string_view text) {
    if (text.empty()) return;
    std::optional<Color> color = st.colors.empty() ? std::nullopt : std::optional(st.colors.back());
    std::optional<int> size = st.sizes.empty() ? std::nullopt : std::optional(st.sizes.back());
    bool bold = st.bold > 0;
    if (!runs.empty()) {
        RichRun& last = runs.back();
        // Merging keeps tags without effect from splitting text: "a<b></b>c" gives the single run
        // "ac". Sprite runs are not extended, since they carry no text.
        if (!last.sprite && last.color == color && last.size == size && last.bold == bold) {
            last.text.append(text);
            return;
        }
    }
    RichRun run;
    run.text = std::string(text);
    run.color = color;
    run.size = size;
    run.bold = bold;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<RichRun> RichText::Parse(std::string_view text, bool rich) {
    std::vector<RichRun> runs;
    Style st;
    if (!rich) {
        AppendText(runs, st, text);
        return runs;
    }
    // `literal` marks the start of the text not yet emitted, and `i` is the scan position.
    size_t i = 0, literal = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        // Without another '>' no further tag can close, so the rest is literal.
        if (close == std::string_view::npos) break;
        RichRun sprite;
        // Works on a copy because the text before the tag still needs the old style.
        Style next = st;
        if (!ApplyTag(text.substr(i + 1, close - i - 1), next, sprite)) {
            // Moves on by one character, not past the '>', since a real tag may begin inside the
            // rejected span: in "1<2<b>" the body "2<b" fails, then "b" is accepted and "1<2"
            // remains text.
            ++i;
            continue;
        }
        AppendText(runs, st, text.substr(literal, i - literal));
        st = std::move(next);
        if (sprite.sprite) {
            // A sprite takes the innermost colour and size but not bold.
            sprite.color = st.colors.empty() ? std::nullopt : std::optional(st.colors.back());
            sprite.size = st.sizes.empty() ? std::nullopt : std::optional(st.sizes.back());
            runs.push_back(std::move(sprite));
        }
        i = literal = close + 1;
    }
    AppendText(runs, st, text.substr(literal));
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const RichRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine
