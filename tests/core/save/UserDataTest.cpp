/*
 * Exercises the save record in three states: freshly constructed, written out as JSON text, and
 * read back from text. The write tests fill fields, call ToJson and compare the parsed result with
 * the expected key list and with the JSON library's own conversion. Reading has two entry points:
 * FromJson is lenient and keeps defaults for bad members, while FromValidJson also demands a
 * usable SaveFlag and well-shaped containers and names the first problem. A new record takes its
 * day mark from the static TimeHelper clock, so the game state is reset around each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "core/save/UserData.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"

namespace {

// The save keys, in stored order.
const std::vector<std::string> kKeys = {
    "isMuteAudio",
    "money",
    "diamond",
    "vitality",
    "lastGetVitalityTime",
    "gameCostTime",
    "markDay",
    "IsNewPlayer",
    "IsOpenCartoonEnd",
    "roleAttDic",
    "roleCDDic",
    "roleDecorateList",
    "workingData",
    "house",
    "upgradeInfo",
    "memoryInfo",
    "lotteryInfo",
    "acLotteryInfo",
    "travelCellData",
    "travelingData",
    "roleRewardInfo",
    "lastRefleshTravelTime",
    "lastRefleshTravelTimeAddNeedTime",
    "lastUpdataTravelTime",
    "itemList",
    "Task",
    "carID",
    "carUnlock",
    "lastUpdataRandomEventTime",
    "fixRandomEventPassIndex",
    "fixRandomEventPassBool",
    "randomEventPassIndex",
    "randomEventPassValue",
    "upgradeRandomEvent",
    "workRandomEvent",
    "travelRandomEvent",
    "houseRandomEvent",
    "Currency",
    "advertisingTime",
    "clickAdvertisingTime",
    "deviceID",
    "roleId",
    "isBiggerThanLotteryTime",
    "isFiveFestivalRegister",
    "isExpressAD",
    "travelingEventCountIndex",
    "travelingEventCountData",
    "Guide",
    "GuideWorkTimes",
    "miniGameFirstPlay",
    "amuAchievementComplete",
    "taoAchievementComplete",
    "luoAchievementComplete",
    "adunAchievementComplete",
    "anweiAchievementComplete",
    "aduoAchievementComplete",
    "workHangUpData",
    "workLevel",
    "isFirstTraveling",
    "secretaryData",
    "isSignUnlock",
    "isPlayerUnlock",
    "Housework",
    "HouseworkDayLimit",
    "signMsg",
    "isFirstLogin",
    "isAppComment",
    "totalCommentTime",
    "isTodayCommentShow",
    "onLine",
    "codeGet",
    "party",
    "newTravelData",
    "LotteryGiveNum",
    "isFirstTravelEatingGame",
    "isFirstTravelPhotoGame",
    "isFirstHappyGame",
    "SaveFlag",
    "NpcDOCaiDan",
    "getCarEgg",
    "getLiveEgg",
    "owedRewards",
};

class UserDataTest : public ::testing::Test {
protected:
    // Runs on both sides of a test because NewRecordDefaults sets static TimeHelper fields; left
    // in place, they would change markDay in records built by later tests.
    void SetUp() override { GameReset::Run(); }
    void TearDown() override { GameReset::Run(); }
};

TEST_F(UserDataTest, NewRecordDefaults) {
    UserData d;
    EXPECT_EQ(d.vitality, 10);
    EXPECT_EQ(d.carID, -1);
    EXPECT_EQ(d.LotteryGiveNum, 1);
    EXPECT_EQ(d.SaveFlag, 0);
    EXPECT_EQ(d.markDay, 0);  // clock not valid yet
    for (bool flag : {d.IsNewPlayer, d.isFirstTraveling, d.isFirstLogin, d.isFirstTravelEatingGame,
                      d.isFirstTravelPhotoGame, d.isFirstHappyGame}) {
        EXPECT_TRUE(flag);
    }
    for (bool flag :
         {d.isMuteAudio, d.IsOpenCartoonEnd, d.carUnlock, d.isExpressAD, d.isSignUnlock, d.getCarEgg}) {
        EXPECT_FALSE(flag);
    }
    EXPECT_FALSE(d.travelingData.has_value());
    EXPECT_EQ(d.money, 0);
    EXPECT_TRUE(d.itemList.empty() && d.Guide.empty() && d.codeGet.empty() && d.house.RoomList.empty());
    EXPECT_TRUE(d.lastGetVitalityTime.empty());

    // The stamp is 259205 seconds: three whole days and five seconds, and the five seconds are
    // dropped. Both fields are set before the temporary record is built, since its constructor is
    // what reads the clock.
    TimeHelper::netTimeStamp = 3 * 86400 + 5;
    TimeHelper::IsTimeOK = true;
    EXPECT_EQ(UserData().markDay, 3);
}

TEST_F(UserDataTest, JsonHasEveryKeyInOrderAndRoundTrips) {
    UserData d;
    d.money = 1234.5;
    d.diamond = 7;
    d.markDay = 20450;
    d.lastUpdataTravelTime = "1766841962";
    d.roleAttDic = {{6, 40}, {7, 12}};
    d.house.FloorList = {{1, 2, 0, {0, 2}}};
    d.house.RoomList = {{3, 1, 1766841000, 0, 5}};
    d.itemList = {{1001, 3}};
    // The optional has to hold a value before the two lines below may reach into it with the arrow
    // operator.
    d.travelingData = TravelCellData{};
    d.travelingData->isStart = true;
    d.travelingData->useTime = 12.5f;
    d.fixRandomEventPassIndex = {5001};
    d.fixRandomEventPassBool = {true};
    d.Guide = {10100, 10200};
    d.codeGet = {"ABC"};
    d.onLine.OnLineSecond = 99;
    d.SaveFlag = 1;

    std::string text = d.ToJson();
    // The ordered variant keeps keys in text order; plain nlohmann::json sorts them by name, which
    // would make the comparison with kKeys meaningless.
    auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> names;
    for (auto& [k, v] : j.items()) names.push_back(k);
    EXPECT_EQ(names, kKeys);
    EXPECT_EQ(j["house"]["RoomList"][0]["DoorDecorateId"], 5);
    EXPECT_EQ(j["travelingData"]["useTime"], 12.5);
    EXPECT_TRUE(j["roleAttDic"][1] == (nlohmann::json{{"Type", 7}, {"Value", 12}}));

    auto back = UserData::FromJson(text);
    ASSERT_TRUE(back.has_value());
    // Comparing the two texts covers each written field at once, so a field that is written but
    // not read back shows up here if it was given a non-default value above.
    EXPECT_EQ(back->ToJson(), text);
    EXPECT_TRUE(UserData::FromJson(UserData().ToJson())->ToJson() == UserData().ToJson());
    EXPECT_TRUE(j.contains("travelingData"));
    EXPECT_FALSE(nlohmann::json::parse(UserData().ToJson())["travelingData"].is_object());
}

TEST_F(UserDataTest, WriterAgreesWithTheJsonLibrary) {
    UserData d;
    // The sum is stored as 0.30000000000000004, so a writer that rounds to fewer digits gives a
    // different number when parsed.
    d.money = 0.1 + 0.2;
    d.diamond = 1e300;
    // The smallest 32-bit int, spelled as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    d.gameCostTime = -2147483647 - 1;
    // Mixes characters JSON must escape (quote, backslash, tab, newline, control byte 1) with
    // UTF-8 sequences of three and four bytes that have to survive unchanged.
    d.deviceID = "quote\" back\\ tab\t nl\n ctl\x01 中文 \xF0\x9F\x98\x80";
    d.codeGet = {"", "a/b"};
    d.fixRandomEventPassBool = {true, false};
    d.travelCellData.resize(2);
    d.travelCellData[0].isStart = true;
    // Widened to double this is about 0.10000000149, not 0.1, and the text must carry enough
    // digits for the library's value to match exactly.
    d.travelCellData[0].useTime = 0.1f;
    d.travelCellData[1].useTime = 3.0f;
    d.travelingData = TravelCellData{};
    auto mine = nlohmann::json::parse(d.ToJson());
    nlohmann::json library = d;  // the library's own writer over the same fields
    // The library compares numbers by value, so a whole float written as 3 or as 3.0 is equal
    // here.
    EXPECT_EQ(mine, library);
    EXPECT_EQ(UserData::FromJson(d.ToJson())->travelCellData[0].useTime, 0.1f);

    d.deviceID = "bad \xC3\x28 \xED\xA0\x80 end \xE2\x82";  // invalid sequences and a cut one
    d.money = std::nan("");
    auto back = UserData::FromJson(d.ToJson());
    ASSERT_TRUE(back.has_value());
    // One U+FFFD (EF BF BD) stands for each rejected byte. C3 lacks its continuation byte and
    // gives one, while the following 28 is a plain "(" and stays; ED A0 80 encodes a surrogate and
    // gives three; the cut E2 82 gives two.
    EXPECT_EQ(back->deviceID,
              "bad \xEF\xBF\xBD( \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD end \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(back->money, 0);  // not a number: written as null, read back as the default
}

TEST_F(UserDataTest, ReadKeepsNewRecordValuesForBadMembers) {
    engine::Log::SetEcho(false);
    auto d = UserData::FromJson(
        R"({"money": 50, "carID": null, "vitality": "many", "unknownField": [1, 2],
            "house": {"PartList": [{"ID": 4}], "Extra": 1}, "travelingData": null,
            "itemList": [{"Id": 2, "Num": 9}, 17]})");
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->money, 50);
    EXPECT_EQ(d->carID, -1);     // null counts as missing
    EXPECT_EQ(d->vitality, 10);  // wrong type keeps the default
    EXPECT_EQ(d->LotteryGiveNum, 1);
    // Inside a nested object the same leniency holds: the entry has no Lv and gets 0, and the
    // unknown Extra does not spoil the house.
    ASSERT_EQ(d->house.PartList.size(), 1u);
    EXPECT_EQ(d->house.PartList[0].Lv, 0);
    EXPECT_FALSE(d->travelingData.has_value());
    EXPECT_TRUE(d->itemList.empty());  // a list with a bad entry is one bad member (an older copy may have it)
    // Here the text as a whole is unusable (empty, not JSON, an array at the root, cut short), so
    // there is no record at all rather than one full of defaults.
    for (const char* bad : {"", "not json", "[1,2]", "{\"money\": 3"}) {
        EXPECT_FALSE(UserData::FromJson(bad).has_value()) << bad;
    }
    engine::Log::SetEcho(true);
}

// Only a record that validates is trusted; the problem names what is wrong.
TEST_F(UserDataTest, ValidRecordsOnly) {
    engine::LogCapture log;
    // SaveFlag has to be a whole, non-zero number in range: 4294967296 is 2^32 and fails, -3
    // passes. A null container counts as absent, but one of the wrong kind rejects the record, and
    // the problem gives its path, down to the index of a list entry.
    struct Case {
        const char* text;
        const char* problem;  // "" when valid
    } cases[] = {
        {"", "empty"},
        {"{}", "SaveFlag missing"},
        {"[]", "not a JSON object"},
        {"null", "not a JSON object"},
        {"{\"money\": 5}", "SaveFlag missing"},
        {"{\"SaveFlag\": null}", "SaveFlag missing"},
        {"{\"SaveFlag\": 0}", "SaveFlag is 0"},
        {"{\"SaveFlag\": \"1\"}", "SaveFlag is not a whole number"},
        {"{\"SaveFlag\": 1.5}", "SaveFlag is not a whole number"},
        {"{\"SaveFlag\": true}", "SaveFlag is not a whole number"},
        {"{\"SaveFlag\": 4294967296}", "SaveFlag is out of range"},
        {"{\"SaveFlag\": 1, \"money\": 3", "not JSON (26 bytes)"},
        {"{\"SaveFlag\": 1, \"house\": 5}", "record.house is not an object"},
        {"{\"SaveFlag\": 1, \"itemList\": {}}", "record.itemList is not an array"},
        {"{\"SaveFlag\": 1, \"itemList\": [{\"Id\": 2}, 17]}", "record.itemList[1] is not an object"},
        {"{\"SaveFlag\": 1, \"house\": {\"RoomList\": [{\"ID\": 1}], \"PartList\": \"x\"}}",
         "record.house.PartList is not an array"},
        {"{\"SaveFlag\": 1, \"travelingData\": []}", "record.travelingData is not an object"},
        {"{\"SaveFlag\": 1, \"travelingData\": null, \"house\": null, \"Guide\": [1, 2]}", ""},
        {"{\"SaveFlag\": -3}", ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from the previous case cannot pass for this
        // one's.
        std::string problem;
        auto record = UserData::FromValidJson(c.text, problem);
        // An empty expected problem means the record is valid, so one column of the table drives
        // both checks.
        EXPECT_EQ(record.has_value(), *c.problem == '\0') << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
    // A scalar of the wrong type keeps its default (the load takes it from an older copy when one
    // has it, SaveRead.h); the record is still trusted.
    std::string problem;
    auto record = UserData::FromValidJson(R"({"SaveFlag": 1, "money": "lots", "diamond": 4})", problem);
    ASSERT_TRUE(record.has_value()) << problem;
    EXPECT_EQ(record->money, 0);
    EXPECT_EQ(record->diamond, 4);
}

}  // namespace
