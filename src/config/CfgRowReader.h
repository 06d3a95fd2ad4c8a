#pragma once
// Reads the cells of one table row into typed fields. Numbers are parsed independently of the
// machine's locale ('.' is the decimal point); surrounding blanks are allowed, nothing else.
// A bad cell throws CfgParseError, which the table loader turns into a report.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct CfgParseError : std::runtime_error {
    CfgParseError(int cell, std::string column, std::string text, const std::string& what)
        : std::runtime_error(what), cell(cell), column(std::move(column)), text(std::move(text)) {}
    int cell;            // cell index in the row (0 is the Id)
    std::string column;  // column name
    std::string text;    // the cell's text (or the list part that failed), as Excerpt quotes it
};

namespace CfgCell {
constexpr size_t kMaxQuoted = 200;  // characters of a cell that an error text quotes
constexpr const char* kDateFormat = "YYYY-MM-DD hh:mm:ss";

// Each returns false when the text is not a valid value of its kind.
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);
// A date cell, "2026-01-01 00:00:00" (kDateFormat, nothing else): seconds from 1970-01-01 00:00 as
// plain calendar values, or nothing when the text is not such a date.
std::optional<int64_t> ParseDate(std::string_view text);
// Splits at every separator, keeping empty parts.
std::vector<std::string_view> Split(std::string_view text, char sep);
// A cell as an error text quotes it: whole up to kMaxQuoted characters, else its first kMaxQuoted
// characters, "..." and its length.
std::string Excerpt(std::string_view text);
}  // namespace CfgCell

class CfgRowReader {
public:
    explicit CfgRowReader(std::string_view line);

    int Id();  // cell 0
    // Cells after the last one read (the row type's columns): ignored, and reported by the loader.
    size_t ExtraCells() const { return next_ < cells_.size() ? cells_.size() - next_ : 0; }
    void Read(int& out, const char* column);
    void Read(float& out, const char* column);
    void Read(std::string& out, const char* column);
    void Read(std::vector<int>& out, const char* column);
    void Read(std::vector<float>& out, const char* column);
    void Read(std::vector<std::string>& out, const char* column);

private:
    std::string_view Next(const char* column);
    // A '|'-separated list cell, each part read by `parse`; a bad part fails with `why`.
    template <class T>
    void ReadList(std::vector<T>& out, const char* column, bool (*parse)(std::string_view, T&),
                  const char* why);
    [[noreturn]] void Fail(const char* column, std::string_view text, const std::string& why) const;

    std::vector<std::string_view> cells_;
    size_t next_ = 0;
};
