/*
 * Turns the text of a service answer into an HttpBackData, or into an error message and no value.
 * The text first passes a nesting count, then a JSON parse that does not throw, then a Reader that
 * copies members one at a time into typed fields. The Reader and ReadRecord share a single error
 * string, and an empty string there means that all has fitted so far. The first misfit fills it,
 * later reads then do nothing, and the half-filled result is dropped at the end.
 */
#include "liveops/HttpBackData.h"

#include <limits>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The deepest nesting of objects and arrays, counted over the text without parsing it (strings
// skipped), stopping once it passes `limit`.
int Depth(const std::string& text, int limit) {
    // Brackets inside strings must not count, so a text member holding "[[[[[" adds no depth. The
    // escape flag keeps a \" inside a string from ending it early.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// Reads the members of one object; the first misfit is kept in `error`.
class Reader {
public:
    Reader(const json& obj, std::string where, std::string& error) : obj_(obj), where_(std::move(where)), error_(error) {}

    void Int(const char* key, int& out) {
        const json* v = Find(key);
        if (!v) return;
        // The parser stores non-negative integers as unsigned, so they are compared as unsigned
        // first. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range
        // check. A number written with a fraction, such as 1.0, is no integer here and is refused.
        bool fits = v->is_number_integer() &&
                    (v->is_number_unsigned() ? v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                                             : v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                   v->get<int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) return Misfit(key, "must be a 32-bit integer", *v);
        out = static_cast<int>(v->get<int64_t>());
    }
    void Text(const char* key, std::string& out) {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) return Misfit(key, "must be a text", *v);
        const auto& s = v->get_ref<const std::string&>();
        // The size counts UTF-8 bytes, not characters, so a text of three-byte characters reaches
        // the limit at 1365 of them.
        if (s.size() > HttpBackData::kMaxTextBytes)
            return Misfit(key, "is longer than " + std::to_string(HttpBackData::kMaxTextBytes) + " bytes", *v);
        out = s;
    }
    const json* Find(const char* key) {
        // Once an error is set each member looks absent, which lets Parse read straight through
        // without checking after each call.
        if (!error_.empty()) return nullptr;
        auto it = obj_.find(key);
        if (it == obj_.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Misfit(const std::string& key, const std::string& why, const json& v) {
        if (!error_.empty()) return;
        std::string shown = v.dump(-1, ' ', false, json::error_handler_t::replace);
        if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
        error_ = where_ + key + " " + why + ", not " + shown;
    }

private:
    const json& obj_;
    std::string where_;
    std::string& error_;
};

void ReadRecord(const json& v, size_t i, RecordData& r, std::string& error) {
    std::string where = "list[" + std::to_string(i) + "]";
    if (!v.is_object()) {
        error = where + " must be an object";
        return;
    }
    Reader read(v, where + ".", error);
    read.Int("id", r.id);
    read.Int("num", r.num);
    read.Text("code", r.code);
    read.Int("time", r.time);
    read.Int("code_time", r.code_time);
}

}  // namespace

std::optional<HttpBackData> HttpBackData::Parse(const std::string& text, std::string& error) {
    error.clear();
    // Counted before parsing, so no document tree is built for a text that is too deep. A normal
    // answer reaches 3: the object, its list and a record.
    if (Depth(text, kMaxDepth) > kMaxDepth) {
        error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, malformed text yields a discarded value instead of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    HttpBackData d;
    Reader read(doc, "", error);
    read.Int("status", d.status);
    read.Int("role_id", d.role_id);
    read.Int("charge", d.charge);
    read.Int("id", d.id);
    read.Text("num", d.num);
    read.Text("code", d.code);
    read.Int("code_time", d.code_time);
    read.Text("name", d.name);
    read.Text("address", d.address);
    read.Text("phone", d.phone);
    read.Text("error_msg", d.error_msg);
    read.Text("base_id", d.base_id);
    read.Int("start_time", d.start_time);
    read.Int("end_time", d.end_time);
    if (const json* list = read.Find("list")) {
        if (!list->is_array()) {
            read.Misfit("list", "must be a list", *list);
        } else if (list->size() > kMaxRecords) {
            error = "list has " + std::to_string(list->size()) + " entries, more than " + std::to_string(kMaxRecords);
        } else {
            d.list.resize(list->size());
            // Stops at the first bad record, so the message names the lowest failing index, for
            // example "list[2].time".
            for (size_t i = 0; i < list->size() && error.empty(); ++i) ReadRecord((*list)[i], i, d.list[i], error);
        }
    }
    if (!error.empty()) return std::nullopt;
    return d;
}
