#pragma once
// The answers of the activity service. Every answer is one JSON object of the HttpBackData shape;
// members absent (or null) read as 0 or empty, a missing `list` is an empty list, and members the
// game does not know are ignored. Parse refuses what does not fit: a text that is not a JSON object,
// a member of the wrong type (an integer outside int32 included), nesting deeper than a few levels,
// a text member longer than kMaxTextBytes or a list longer than kMaxRecords; `error` then names why.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct RecordData {  // one past draw
    int id = 0, num = 0;
    std::string code;
    int time = 0, code_time = 0;  // seconds since 1970-01-01 00:00 UTC
};

struct HttpBackData {
    static constexpr size_t kMaxTextBytes = 4096;
    static constexpr size_t kMaxRecords = 1000;
    static constexpr int kMaxDepth = 4;  // the answer, its list, one record, one more for slack

    int status = 0, role_id = 0, charge = 0, id = 0;
    std::string num, code;
    int code_time = 0;
    std::string name, address, phone, error_msg, base_id;
    int start_time = 0, end_time = 0;
    std::vector<RecordData> list;

    static std::optional<HttpBackData> Parse(const std::string& text, std::string& error);
};
