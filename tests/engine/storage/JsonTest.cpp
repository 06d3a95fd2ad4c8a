/*
 * Checks that records survive a trip through JSON text and that bad input leaves defaults in place
 * instead of throwing. Dump turns a Record into text through to_json; FromText parses it and
 * from_json fills a fresh Record member by member, with nested items going through the Item pair.
 * Read leaves a field alone when its member is missing, null or of the wrong type, so the
 * initialisers in the structs are the defaults.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct Item {
    int id = 0;
    int count = 1;
};

// Most defaults are neither zero nor empty, so a kept default can be told from a cleared field.
struct Record {
    int saveFlag = 1;
    std::string name = "default";
    double money = 10.5;
    bool firstLogin = true;
    std::vector<int> keys{7};
    std::vector<Item> items;
};

// The JSON library finds these functions by argument-dependent lookup, so they must stay in the
// namespace of their types.
void from_json(const nlohmann::json& j, Item& r) {
    engine::json::Read(j, "id", r.id);
    engine::json::Read(j, "count", r.count);
}
void to_json(nlohmann::json& j, const Item& r) {
    engine::json::Write(j, "id", r.id);
    engine::json::Write(j, "count", r.count);
}
void from_json(const nlohmann::json& j, Record& r) {
    // The key's case differs from the field's name; to_json must spell it the same way, or the
    // value would silently fall back to 1.
    engine::json::Read(j, "SaveFlag", r.saveFlag);
    engine::json::Read(j, "name", r.name);
    engine::json::Read(j, "money", r.money);
    engine::json::Read(j, "firstLogin", r.firstLogin);
    engine::json::Read(j, "keys", r.keys);
    engine::json::Read(j, "items", r.items);
}
void to_json(nlohmann::json& j, const Record& r) {
    engine::json::Write(j, "SaveFlag", r.saveFlag);
    engine::json::Write(j, "name", r.name);
    engine::json::Write(j, "money", r.money);
    engine::json::Write(j, "firstLogin", r.firstLogin);
    engine::json::Write(j, "keys", r.keys);
    engine::json::Write(j, "items", r.items);
}

Record FromText(const std::string& text) {
    auto j = engine::json::Parse(text);
    EXPECT_TRUE(j.has_value());
    return j ? j->get<Record>() : Record{};
}

TEST(Json, RoundTripsEveryField) {
    // Values differ from the defaults, so a member lost either way shows: keys is empty rather
    // than {7}, and the second count is 0 rather than 1.
    Record r;
    r.saveFlag = 0;
    r.name = "小明";
    r.money = 1e12;
    r.firstLogin = false;
    r.keys = {};
    r.items = {{3, 4}, {5, 0}};
    Record back = FromText(engine::json::Dump(r));
    EXPECT_EQ(back.saveFlag, 0);
    EXPECT_EQ(back.name, "小明");
    EXPECT_EQ(back.money, 1e12);
    EXPECT_FALSE(back.firstLogin);
    EXPECT_TRUE(back.keys.empty());
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[1].id, 5);
    EXPECT_EQ(back.items[1].count, 0);
}

TEST(Json, MissingNullUnknownAndWrongTypeKeepDefaults) {
    engine::LogCapture log;
    Record r = FromText(R"({"name": null, "unknown": {"deep": [1]}, "money": "lots",
                            "keys": [1, "two"], "items": [{"id": 9}, {"count": null}]})");
    EXPECT_EQ(r.saveFlag, 1);                // missing
    EXPECT_EQ(r.name, "default");            // null
    EXPECT_EQ(r.money, 10.5);                // wrong type
    EXPECT_EQ(r.keys, std::vector<int>{7});  // a bad element keeps the whole default
    ASSERT_EQ(r.items.size(), 2u);           // nested records fill their own defaults
    EXPECT_EQ(r.items[0].id, 9);
    EXPECT_EQ(r.items[0].count, 1);
    EXPECT_EQ(r.items[1].count, 1);
    // The two are money and keys; missing and null members are not logged.
    EXPECT_EQ(log.Count("json: member"), 2u);
}

TEST(Json, BadTextAndNonObjectsDoNotThrow) {
    engine::LogCapture log;
    EXPECT_FALSE(engine::json::Parse("{\"a\":").has_value());
    EXPECT_FALSE(engine::json::Parse("").has_value());
    EXPECT_EQ(log.Count("json: cannot parse"), 2u);
    int field = 3;
    // An array has no members to look up, so Read returns false and leaves the field at 3.
    EXPECT_FALSE(engine::json::Read(nlohmann::json::array({1}), "a", field));
    EXPECT_EQ(field, 3);
    // The byte ff is never valid UTF-8; it comes out as U+FFFD, the bytes EF BF BD, where the
    // library's default dump would throw.
    EXPECT_EQ(engine::json::Dump(nlohmann::json(std::string("bad\xff"))), "\"bad\xEF\xBF\xBD\"");
}

}  // namespace
