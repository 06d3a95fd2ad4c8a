#pragma once
// Composite format of the language texts: "{0}", "{1}", "{2}" take the arguments in order;
// "{{" and "}}" are literal braces; alignment and format suffixes ("{0,5}", "{1:D2}") are accepted
// and ignored. A placeholder without an argument, or a stray brace, is kept as written: the
// formatter never throws and never drops text.

#include <string>
#include <string_view>
#include <vector>

namespace TextFormat {
std::string Format(std::string_view format, const std::vector<std::string>& args);
}  // namespace TextFormat
