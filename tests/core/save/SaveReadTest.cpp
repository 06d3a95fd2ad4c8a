// The save record's checked reader: numbers that do not fit their field are refused (never
// converted), and a member that is missing, null, of the wrong kind or out of range comes from the
// next copy that holds it, else keeps the new-record value; each such member is one report line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "core/save/SaveRead.h"
#include "core/save/UserData.h"

namespace {

using nlohmann::json;

UserData ReadOne(const std::string& text, save_read::Report& report) {
    json j = json::parse(text);
    return UserData::Read({save_read::Source{"record", &j}}, report);
}

TEST(SaveRead, NumbersThatDoNotFitTheirFieldAreRefused) {
    struct Case {
        const char* member;
        const char* stored;
        bool kept;  // read as stored
    } cases[] = {
        {"vitality", "1e300", false},
        {"vitality", "-1e300", false},
        {"vitality", "4294967301", false},
        {"vitality", "2147483648", false},
        {"vitality", "-2147483649", false},
        {"vitality", "18446744073709551615", false},
        {"vitality", "12.5", false},
        {"vitality", "\"12\"", false},
        {"vitality", "true", false},
        {"vitality", "2147483647", true},
        {"vitality", "-2147483648", true},
        {"vitality", "12.0", true},
        {"gameCostTime", "4294967303", false},
        {"workLevel", "1e300", false},
        {"roleId", "1e300", false},
        {"money", "1e300", true},  // a double field holds it; the range check of the purse comes later
        {"money", "\"lots\"", false},
        {"isMuteAudio", "1", false},
        {"deviceID", "7", false},
    };
    for (const Case& c : cases) {
        save_read::Report report;
        UserData d = ReadOne(std::string("{\"SaveFlag\": 1, \"") + c.member + "\": " + c.stored + "}", report);
        json back = json::parse(d.ToJson())[c.member];
        if (c.kept) {
            EXPECT_EQ(back, json::parse(c.stored)) << c.member << " " << c.stored;
            EXPECT_TRUE(report.lines.empty()) << c.member << " " << c.stored;
        } else {
            EXPECT_EQ(back, json::parse(UserData{}.ToJson())[c.member]) << c.member << " " << c.stored;
            ASSERT_EQ(report.lines.size(), 1u) << c.member << " " << c.stored;
            EXPECT_EQ(report.lines[0].rfind(std::string("record.") + c.member + ": ", 0), 0u) << report.lines[0];
            EXPECT_TRUE(report.damaged);
        }
    }
}

TEST(SaveRead, NestedFieldsAndListsAreCheckedToo) {
    struct Case {
        const char* text;
        const char* line;  // the start of the one report line
    } cases[] = {
        {R"({"secretaryData": {"timeLeft": 1e39}})", "record.secretaryData.timeLeft: "},
        {R"({"lotteryInfo": {"lotteryColdTime": 1e300}})", "record.lotteryInfo.lotteryColdTime: "},
        {R"({"itemList": [{"Id": 2, "Num": 4294967301}]})", "record.itemList: entry 0: Num: "},
        {R"({"itemList": [{"Id": 2, "Num": 1}, null]})", "record.itemList: entry 1: "},
        {R"({"Guide": [1, 2.5]})", "record.Guide: entry 1: "},
        {R"({"house": {"RoomList": [{"ID": 1, "LockState": "open"}]}})", "record.house.RoomList: entry 0: "},
        {R"({"house": null})", "record.house: null"},
        {R"({"travelingData": {"useTime": "x"}})", "record.travelingData: useTime: "},
    };
    for (const Case& c : cases) {
        save_read::Report report;
        ReadOne(c.text, report);
        ASSERT_EQ(report.lines.size(), 1u) << c.text;
        EXPECT_EQ(report.lines[0].rfind(c.line, 0), 0u) << report.lines[0];
    }
    save_read::Report report;
    UserData d = ReadOne(R"({"travelingData": null, "Guide": [3, 4], "money": 5})", report);
    EXPECT_TRUE(report.lines.empty());  // an absent trip is null; a member no copy has is no damage
    EXPECT_FALSE(d.travelingData.has_value());
    EXPECT_EQ(d.Guide, (std::vector<int>{3, 4}));
}

// The newest copy loads; each member it holds damaged comes from the next copy that holds it.
TEST(SaveRead, DamagedMembersComeFromTheNextGoodCopy) {
    UserData older;
    older.SaveFlag = 1;
    older.money = 800;
    older.diamond = 30;
    older.house.RoomList = {{3, 2, 0, 0, 0}};
    older.house.PartList = {{101001, 4}};
    older.Task.MainFinishCount = 6;
    older.itemList = {{300001, 2}};
    older.workingData.workLevelExpIndex = {1};
    older.workingData.WorkLevelExpValue = {50};
    json backup = json::parse(older.ToJson());
    json main = json::parse(older.ToJson());
    main["gameCostTime"] = 900;  // the newer copy
    main["money"] = nullptr;
    main["diamond"] = "x";
    main["house"] = nullptr;
    main["Task"] = nullptr;
    main["workingData"] = nullptr;
    main["itemList"] = nullptr;
    main["vitality"] = 1e300;
    main.erase("carID");
    main["Currency"]["GoldFreeTimes"] = 3;
    save_read::Report report;
    UserData d = UserData::Read({{"userDataKey", &main}, {"userDataKey_backup", &backup}}, report);
    EXPECT_EQ(d.gameCostTime, 900);
    EXPECT_EQ(d.money, 800);
    EXPECT_EQ(d.diamond, 30);
    ASSERT_EQ(d.house.RoomList.size(), 1u);
    EXPECT_EQ(d.house.RoomList[0].LockState, 2);
    ASSERT_EQ(d.house.PartList.size(), 1u);
    EXPECT_EQ(d.house.PartList[0].Lv, 4);
    EXPECT_EQ(d.Task.MainFinishCount, 6);
    EXPECT_EQ(d.workingData.WorkLevelExpValue, std::vector<int>{50});
    ASSERT_EQ(d.itemList.size(), 1u);
    EXPECT_EQ(d.itemList[0].Num, 2);
    EXPECT_EQ(d.vitality, older.vitality);
    EXPECT_EQ(d.Currency.GoldFreeTimes, 3);
    EXPECT_TRUE(report.restored);
    for (const char* key : {"record.money: null", "record.diamond: ", "record.house: null", "record.Task: null",
                            "record.workingData: null", "record.itemList: null", "record.vitality: ", "record.carID: missing"}) {
        bool found = false;
        for (const std::string& l : report.lines) found = found || (l.rfind(key, 0) == 0 && l.find("taken from userDataKey_backup") != std::string::npos);
        EXPECT_TRUE(found) << key;
    }
    EXPECT_EQ(report.lines.size(), 8u);
}

}  // namespace
