#pragma once
// Reads the cells of one table row into typed fields. Numbers are parsed independently of the
// machine's locale ('.' is the decimal point); surrounding blanks are allowed, nothing else.
// A bad cell throws CfgParseError, which the table loader turns into a report.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct CfgParseError : std::runtime_error {
    CfgParseError(int cell, std::string column, std::string text, const std::string& what)
        : std::runtime_error(what), cell(cell), column(std::move(column)), text(std::move(text)) {}
    int cell;            // cell index in the row (0 is the Id)
    std::string column;  // column name
    std::string text;    // the cell's text (or the list part that failed)
};

namespace CfgCell {
// Each returns false when the text is not a valid value of its kind.
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);
// Splits at every separator, keeping empty parts.
std::vector<std::string_view> Split(std::string_view text, char sep);
}  // namespace CfgCell

class CfgRowReader {
public:
    explicit CfgRowReader(std::string_view line);

    int Id();  // cell 0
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
