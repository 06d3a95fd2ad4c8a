/*
 * Copies the format to the output from left to right and replaces each placeholder that has an
 * argument. Inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "config/TextFormat.h"

#include <cctype>

namespace TextFormat {

std::string Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Tested before placeholders, so "{{0}}" gives "{0}" and not the argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                size_t digits = 0;
                while (digits < inner.size() && std::isdigit(static_cast<unsigned char>(inner[digits])))
                    ++digits;
                bool suffixOk = digits == inner.size() || inner[digits] == ',' || inner[digits] == ':';
                // The limit of three digits keeps the stoul below from overflowing; the suffix
                // test accepts "{0,5}" but leaves "{0x}" as written.
                if (digits > 0 && digits <= 3 && suffixOk) {
                    size_t index = std::stoul(std::string(inner.substr(0, digits)));
                    if (index < args.size()) {
                        out += args[index];
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        out += c;  // anything else, including a placeholder without argument, stays as written
        ++i;
    }
    return out;
}

}  // namespace TextFormat
