/*
 * Turns the text of one table row into typed values. The constructor splits the line at '^' into
 * views, so the line's text must outlive the reader. Id() starts at cell 0 and each Read then
 * takes the next cell, so the calls must follow the column order. Next hands out a cell and moves
 * the position on, the CfgCell parsers check its text, and Fail turns a bad or missing cell into a
 * CfgParseError with its index.
 */
#include "config/CfgRowReader.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/time/DateTime.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// Drops one leading '+', which from_chars does not take; a '-' stays for from_chars.
std::string_view StripPlus(std::string_view s) {
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s[0] == '-' || s[0] == '+')) return {};  // "+-1" is no number
    }
    return s;
}

}  // namespace

namespace CfgCell {

bool ParseInt(std::string_view text, int& out) {
    std::string_view s = StripPlus(Trim(text));
    if (s.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check rejects trailing text such as "12x", and ec rejects values beyond int such as
    // 2147483648; out is untouched in both cases.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    std::string_view s = StripPlus(Trim(text));
    if (s.empty()) return false;
    // Only plain decimal notation: digits, '.', exponent. No "inf"/"nan", no hex.
    size_t digitsAt = (s[0] == '-') ? 1 : 0;
    // from_chars would itself take "inf" and "nan", so the first character after an optional '-'
    // must be a digit or '.'. In "0x10" it stops at the 'x', which the end check below rejects.
    if (digitsAt >= s.size() ||
        !(std::isdigit(static_cast<unsigned char>(s[digitsAt])) || s[digitsAt] == '.'))
        return false;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::optional<int64_t> ParseDate(std::string_view s) {
    // YYYY-MM-DD hh:mm:ss
    static constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (s.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < s.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(s[i])) != 0;
        // Where the shape has '0' the text needs a digit; elsewhere it must match exactly. After
        // this, num can ignore the result of from_chars.
        if (kShape[i] == '0' ? !digit : s[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        std::from_chars(s.data() + at, s.data() + at + n, v);
        return v;
    };
    int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), sec = num(17, 2);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is checked first because it indexes kDays. In a leap year February gets 28 + 1
    // days, so 2024-02-29 passes while 2023-02-29 fails.
    if (mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] + (mo == 2 && leap) || h > 23 || mi > 59 || sec > 59)
        return std::nullopt;
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + sec;
}

std::string Excerpt(std::string_view text) {
    size_t chars = 0, cut = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so cut lands
        // on the first byte of character 201 rather than inside one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (chars == kMaxQuoted) cut = i;
        ++chars;
    }
    if (chars <= kMaxQuoted) return std::string(text);
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(chars) + " characters)";
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a part even when empty: "a||b" gives three
            // parts, "a|" two and "" one.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace CfgCell

CfgRowReader::CfgRowReader(std::string_view line) : cells_(CfgCell::Split(line, '^')) {}

std::string_view CfgRowReader::Next(const char* column) {
    if (next_ >= cells_.size()) {
        // Fail reports next_ - 1. In a row of 3 cells the missing one has index 3, so next_
        // becomes 4.
        next_ = cells_.size() + 1;  // report the missing cell's index
        Fail(column, "", "missing, the row ends before this column");
    }
    return cells_[next_++];
}

void CfgRowReader::Fail(const char* column, std::string_view text, const std::string& why) const {
    int cell = static_cast<int>(next_) - 1;
    throw CfgParseError(cell, column, CfgCell::Excerpt(text), why);
}

int CfgRowReader::Id() {
    next_ = 0;
    int id = 0;
    Read(id, "Id");
    return id;
}

void CfgRowReader::Read(int& out, const char* column) {
    std::string_view cell = Next(column);
    if (!CfgCell::ParseInt(cell, out)) Fail(column, cell, "not a 32-bit integer");
}

void CfgRowReader::Read(float& out, const char* column) {
    std::string_view cell = Next(column);
    if (!CfgCell::ParseFloat(cell, out)) Fail(column, cell, "not a number");
}

void CfgRowReader::Read(std::string& out, const char* column) {
    out = std::string(Next(column));
}

template <class T>
void CfgRowReader::ReadList(std::vector<T>& out, const char* column, bool (*parse)(std::string_view, T&),
                            const char* why) {
    std::string_view cell = Next(column);
    out.clear();
    // An empty cell splits into one empty part, which the number parsers refuse, so a number list
    // needs at least one entry.
    for (std::string_view part : CfgCell::Split(cell, '|')) {
        T v{};
        if (!parse(part, v)) Fail(column, part, why);
        out.push_back(v);
    }
}

void CfgRowReader::Read(std::vector<int>& out, const char* column) {
    ReadList(out, column, CfgCell::ParseInt, "list entry is not a 32-bit integer");
}

void CfgRowReader::Read(std::vector<float>& out, const char* column) {
    ReadList(out, column, CfgCell::ParseFloat, "list entry is not a number");
}

void CfgRowReader::Read(std::vector<std::string>& out, const char* column) {
    std::string_view cell = Next(column);
    out.clear();
    for (std::string_view part : CfgCell::Split(cell, '|')) out.emplace_back(part);
}
