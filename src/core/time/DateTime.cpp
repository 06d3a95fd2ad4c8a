/*
 * Converts between calendar fields and seconds since 1970, and reads HTTP dates into such seconds.
 * Both directions work in 400-year eras of 146097 days and in years that begin in March, which
 * puts the leap day last. ParseHttpDate splits the text at blanks, matches the pieces against
 * three layouts, and passes the numbers to Seconds, which checks their ranges before DaysFromCivil
 * does the arithmetic.
 */
#include "core/time/DateTime.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February belong to the year before, so that a leap day is the last day of its
    // year.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are shifted by 399 to round down; yoe
    // then stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. For 1970-01-01 the year is 1969 and this gives (153 * 10 + 2) / 5 = 306;
    // with era 4 and yoe 369 the sum below comes to 719468, hence day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

double DateTime::SecondsSinceEpoch() const {
    int64_t days = DaysFromCivil(year, month, day);
    return static_cast<double>(days * 86400 + hour * 3600 + minute * 60) + second;
}

DateTime DateTime::FromSecondsSinceEpoch(int64_t seconds) {
    // Rounds down for times before 1970 as well: -1 gives day -1 and a rest of 86399, which is
    // 23:59:59 on the last day of 1969.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    // civil_from_days
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The leap days are taken out before dividing by 365; otherwise the last days of a long era
    // would land in the following year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March: 0 is March, 10 is January.
    const int64_t mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<double>(rest % 60);
    return t;
}

std::string DateTime::LongText() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d年%02d月%02d日 %02d:%02d:%02d", year, month, day, hour, minute,
                  static_cast<int>(second));
    return buf;
}

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

std::vector<std::string_view> SplitBlanks(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        if (j > i) parts.push_back(s.substr(i, j - i));
        i = j;
    }
    return parts;
}

template <size_t N>
bool OneOf(std::string_view s, const std::array<const char*, N>& names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

int MonthOf(std::string_view s) {
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (s == kMonths[i]) return static_cast<int>(i) + 1;
    // Seconds refuses month 0, so an unknown month name fails the whole date.
    return 0;
}

// Exactly `digits` decimal digits (or 1..2 when digits is 0).
bool Number(std::string_view s, size_t digits, int& out) {
    if (s.empty() || (digits && s.size() != digits) || (!digits && s.size() > 2)) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // The digits are checked above and callers pass at most four, so the conversion cannot fail or
    // overflow.
    std::from_chars(s.data(), s.data() + s.size(), out);
    return true;
}

bool Clock(std::string_view s, int& h, int& m, int& sec) {
    // The length is tested first, which keeps the fixed positions within the text.
    return s.size() == 8 && s[2] == ':' && s[5] == ':' && Number(s.substr(0, 2), 2, h) &&
           Number(s.substr(3, 2), 2, m) && Number(s.substr(6, 2), 2, sec);
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

std::optional<int64_t> Seconds(int y, int mo, int d, int h, int mi, int s) {
    // The month is checked before DaysInMonth uses it as an index. Second 60 admits a leap second,
    // which yields the same value as the next minute's start.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 60) return {};
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

}  // namespace

std::optional<int64_t> ParseHttpDate(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Runs of blanks collapse, so asctime's padded day still gives five pieces. The layouts have
    // 6, 4 and 5 pieces, so at most one can match. The weekday must be a known name but is not
    // compared with the date.
    auto p = SplitBlanks(text);
    int y = 0, d = 0, h = 0, mi = 0, s = 0;
    // IMF-fixdate: Sun, 06 Nov 1994 08:49:37 GMT
    if (p.size() == 6 && p[0].size() == 4 && p[0][3] == ',' && OneOf(p[0].substr(0, 3), kDays) &&
        Number(p[1], 2, d) && Number(p[3], 4, y) && Clock(p[4], h, mi, s) && p[5] == "GMT")
        return Seconds(y, MonthOf(p[2]), d, h, mi, s);
    // RFC 850: Sunday, 06-Nov-94 08:49:37 GMT (two-digit years taken as 19xx/20xx, 50 as the pivot)
    if (p.size() == 4 && p[0].size() > 1 && p[0].back() == ',' &&
        OneOf(p[0].substr(0, p[0].size() - 1), kLongDays) && p[1].size() == 9 && p[1][2] == '-' &&
        p[1][6] == '-' && Number(p[1].substr(0, 2), 2, d) && Number(p[1].substr(7, 2), 2, y) &&
        Clock(p[2], h, mi, s) && p[3] == "GMT")
        return Seconds(y < 50 ? 2000 + y : 1900 + y, MonthOf(p[1].substr(3, 3)), d, h, mi, s);
    // asctime: Sun Nov  6 08:49:37 1994
    if (p.size() == 5 && OneOf(p[0], kDays) && Number(p[2], 0, d) && Clock(p[3], h, mi, s) &&
        Number(p[4], 4, y))
        return Seconds(y, MonthOf(p[1]), d, h, mi, s);
    return {};
}
