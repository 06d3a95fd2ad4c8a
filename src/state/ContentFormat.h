#pragma once
// Formats whose pattern comes from content (a language row used as a format). A pattern that is not
// sound, a stray brace or a placeholder without its argument, is shown as written, whole, and
// logged once per pattern; nothing throws. A sound pattern formats as TextFormat does.

#include <string>
#include <string_view>
#include <vector>

namespace ContentFormat {

std::string Format(std::string_view pattern, const std::vector<std::string>& args);
bool IsSound(std::string_view pattern, size_t argCount);
void Reset();  // forgets which patterns were logged

}  // namespace ContentFormat
