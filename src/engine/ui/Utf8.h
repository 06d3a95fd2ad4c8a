#pragma once
// UTF-8 decoding and encoding. Malformed bytes decode as U+FFFD, one per bad byte, so a broken
// string still lays out and never reads past its end.

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view text);
size_t Length(std::string_view text);  // number of code points
// The first `count` code points of `text` (whole characters, never a cut sequence).
std::string Prefix(std::string_view text, size_t count);

}  // namespace engine::utf8
