/*
 * Checks a content pattern before formatting it, so that TextFormat::Format receives sound ones
 * alone. Format asks IsSound, which walks the text and has Placeholder parse each single opening
 * brace. A failed pattern goes through the set behind Logged, which lasts until Reset.
 */
#include "state/ContentFormat.h"

#include <cctype>
#include <set>

#include "config/TextFormat.h"
#include "engine/core/Log.h"

namespace {

std::set<std::string>& Logged() {
    static std::set<std::string> logged;
    return logged;
}

// The placeholder starting at `open` ("{n}", "{n,w}", "{n:f}"): its index, or -1 when not one.
long Placeholder(std::string_view s, size_t open, size_t& close) {
    close = s.find('}', open + 1);
    if (close == std::string_view::npos) return -1;
    std::string_view inner = s.substr(open + 1, close - open - 1);
    size_t digits = 0;
    while (digits < inner.size() && std::isdigit(static_cast<unsigned char>(inner[digits]))) ++digits;
    // The size test comes first, so inner[digits] is not read past the end when the index fills
    // the braces.
    bool suffixOk = digits == inner.size() || inner[digits] == ',' || inner[digits] == ':';
    // At most three digits pass, which keeps std::stol below from overflowing.
    if (digits == 0 || digits > 3 || !suffixOk) return -1;
    return std::stol(std::string(inner.substr(0, digits)));
}

}  // namespace

bool ContentFormat::IsSound(std::string_view s, size_t argCount) {
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A doubled brace is literal text: "{{0}}" is sound with no arguments, while "{0}}" fails
        // on its last brace.
        if ((c == '{' || c == '}') && i + 1 < s.size() && s[i + 1] == c) {
            ++i;
            continue;
        }
        if (c == '}') return false;
        if (c != '{') continue;
        size_t close = 0;
        long index = Placeholder(s, i, close);
        if (index < 0 || static_cast<size_t>(index) >= argCount) return false;
        i = close;
    }
    return true;
}

std::string ContentFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
    if (IsSound(pattern, args.size())) return TextFormat::Format(pattern, args);
    std::string raw(pattern);
    // insert reports true for a new pattern alone, so a repeat stays silent.
    if (Logged().insert(raw).second)
        engine::Log::Error("content text \"" + raw + "\" is no sound format for " + std::to_string(args.size()) +
                           " value(s); shown as written");
    return raw;
}

void ContentFormat::Reset() {
    Logged().clear();
}
