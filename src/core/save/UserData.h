#pragma once
// The single save record: everything of the player that outlives the process. Stored whole as one
// JSON object under "userDataKey"; the member names are the field names below, in this order.
// Maps are kept as parallel key and value lists (ListHelper) or lists of small records. Network
// stamps are the clock as decimal text (TimeHelper::GetNowTimeString); lastGetVitalityTime alone is
// device date-time text. Empty strings stand for absent stamps.
//
// A new record: vitality 10, markDay the current day number (0 while the clock is not valid),
// IsNewPlayer, isFirstTraveling, isFirstLogin and the three travel-game first-play flags set,
// carID -1, LotteryGiveNum 1, no trip under way, zero, false or empty elsewhere, every sub-record
// fresh. SaveFlag 0 means "no save"; the save manager gives every record it creates the flag 1.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveJson.h"
#include "core/save/records/JobRecords.h"
#include "core/save/records/LiveopsRecords.h"
#include "core/save/records/ProgressRecords.h"
#include "core/save/records/StateRecords.h"
#include "core/save/records/TravelRecords.h"

namespace save_read {
struct Source;
struct Report;
}  // namespace save_read

struct UserData {
    UserData();

    bool isMuteAudio = false;
    double money = 0;
    double diamond = 0;
    int vitality = 10;
    std::string lastGetVitalityTime;
    int gameCostTime = 0;
    double markDay = 0;  // set from the clock by the constructor
    bool IsNewPlayer = true;
    bool IsOpenCartoonEnd = false;
    std::vector<RoleAttInfo> roleAttDic;
    std::vector<RoleAttCDInfo> roleCDDic;
    std::vector<RoleDecorateInfo> roleDecorateList;
    WorkingData workingData;
    HouseInfo house;
    UpgradeInfo upgradeInfo;
    MemoryInfo memoryInfo;
    LotteryInfo lotteryInfo;
    ActivityLotteryInfo acLotteryInfo;
    std::vector<TravelCellData> travelCellData;
    std::optional<TravelCellData> travelingData;  // absent, or not started: no trip under way
    RoleRewardInfo roleRewardInfo;
    std::string lastRefleshTravelTime;
    std::string lastRefleshTravelTimeAddNeedTime;
    std::string lastUpdataTravelTime;
    std::vector<ItemInfo> itemList;
    TaskInfo Task;
    int carID = -1;
    bool carUnlock = false;
    std::string lastUpdataRandomEventTime;
    std::vector<int> fixRandomEventPassIndex;
    std::vector<bool> fixRandomEventPassBool;
    std::vector<int> randomEventPassIndex;
    std::vector<int> randomEventPassValue;
    std::vector<RandomEventData> upgradeRandomEvent;
    std::vector<RandomEventData> workRandomEvent;
    std::vector<RandomEventData> travelRandomEvent;
    std::vector<RandomEventData> houseRandomEvent;
    CurrencyInfo Currency;
    int advertisingTime = 0;
    int clickAdvertisingTime = 0;
    std::string deviceID;
    int roleId = 0;
    int isBiggerThanLotteryTime = 0;
    bool isFiveFestivalRegister = false;
    bool isExpressAD = false;
    std::vector<int> travelingEventCountIndex;
    std::vector<TravelEventData> travelingEventCountData;
    std::vector<int> Guide;  // GuideStepEnum values
    int GuideWorkTimes = 0;
    std::vector<int> miniGameFirstPlay;
    std::vector<int> amuAchievementComplete;
    std::vector<int> taoAchievementComplete;
    std::vector<int> luoAchievementComplete;
    std::vector<int> adunAchievementComplete;
    std::vector<int> anweiAchievementComplete;
    std::vector<int> aduoAchievementComplete;
    std::vector<WorkHangUpData> workHangUpData;
    int workLevel = 0;
    bool isFirstTraveling = true;
    SecretaryData secretaryData;
    bool isSignUnlock = false;
    bool isPlayerUnlock = false;
    std::vector<int> Housework;
    int HouseworkDayLimit = 0;
    SignMsg signMsg;
    bool isFirstLogin = true;
    bool isAppComment = false;
    int totalCommentTime = 0;
    bool isTodayCommentShow = false;
    OnLineInfo onLine;
    std::vector<std::string> codeGet;
    PartyInfo party;
    NewTravelData newTravelData;
    int LotteryGiveNum = 1;
    bool isFirstTravelEatingGame = true;
    bool isFirstTravelPhotoGame = true;
    bool isFirstHappyGame = true;
    int SaveFlag = 0;
    int NpcDOCaiDan = 0;
    bool getCarEgg = false;
    bool getLiveEgg = false;
    std::vector<OwedReward> owedRewards;  // claimed rewards not yet paid (absent in older saves)

    template <class Self, class V>
    static void Fields(Self& r, V&& v) {
        v("isMuteAudio", r.isMuteAudio);
        v("money", r.money);
        v("diamond", r.diamond);
        v("vitality", r.vitality);
        v("lastGetVitalityTime", r.lastGetVitalityTime);
        v("gameCostTime", r.gameCostTime);
        v("markDay", r.markDay);
        v("IsNewPlayer", r.IsNewPlayer);
        v("IsOpenCartoonEnd", r.IsOpenCartoonEnd);
        v("roleAttDic", r.roleAttDic);
        v("roleCDDic", r.roleCDDic);
        v("roleDecorateList", r.roleDecorateList);
        v("workingData", r.workingData);
        v("house", r.house);
        v("upgradeInfo", r.upgradeInfo);
        v("memoryInfo", r.memoryInfo);
        v("lotteryInfo", r.lotteryInfo);
        v("acLotteryInfo", r.acLotteryInfo);
        v("travelCellData", r.travelCellData);
        v("travelingData", r.travelingData);
        v("roleRewardInfo", r.roleRewardInfo);
        v("lastRefleshTravelTime", r.lastRefleshTravelTime);
        v("lastRefleshTravelTimeAddNeedTime", r.lastRefleshTravelTimeAddNeedTime);
        v("lastUpdataTravelTime", r.lastUpdataTravelTime);
        v("itemList", r.itemList);
        v("Task", r.Task);
        v("carID", r.carID);
        v("carUnlock", r.carUnlock);
        v("lastUpdataRandomEventTime", r.lastUpdataRandomEventTime);
        v("fixRandomEventPassIndex", r.fixRandomEventPassIndex);
        v("fixRandomEventPassBool", r.fixRandomEventPassBool);
        v("randomEventPassIndex", r.randomEventPassIndex);
        v("randomEventPassValue", r.randomEventPassValue);
        v("upgradeRandomEvent", r.upgradeRandomEvent);
        v("workRandomEvent", r.workRandomEvent);
        v("travelRandomEvent", r.travelRandomEvent);
        v("houseRandomEvent", r.houseRandomEvent);
        v("Currency", r.Currency);
        v("advertisingTime", r.advertisingTime);
        v("clickAdvertisingTime", r.clickAdvertisingTime);
        v("deviceID", r.deviceID);
        v("roleId", r.roleId);
        v("isBiggerThanLotteryTime", r.isBiggerThanLotteryTime);
        v("isFiveFestivalRegister", r.isFiveFestivalRegister);
        v("isExpressAD", r.isExpressAD);
        v("travelingEventCountIndex", r.travelingEventCountIndex);
        v("travelingEventCountData", r.travelingEventCountData);
        v("Guide", r.Guide);
        v("GuideWorkTimes", r.GuideWorkTimes);
        v("miniGameFirstPlay", r.miniGameFirstPlay);
        v("amuAchievementComplete", r.amuAchievementComplete);
        v("taoAchievementComplete", r.taoAchievementComplete);
        v("luoAchievementComplete", r.luoAchievementComplete);
        v("adunAchievementComplete", r.adunAchievementComplete);
        v("anweiAchievementComplete", r.anweiAchievementComplete);
        v("aduoAchievementComplete", r.aduoAchievementComplete);
        v("workHangUpData", r.workHangUpData);
        v("workLevel", r.workLevel);
        v("isFirstTraveling", r.isFirstTraveling);
        v("secretaryData", r.secretaryData);
        v("isSignUnlock", r.isSignUnlock);
        v("isPlayerUnlock", r.isPlayerUnlock);
        v("Housework", r.Housework);
        v("HouseworkDayLimit", r.HouseworkDayLimit);
        v("signMsg", r.signMsg);
        v("isFirstLogin", r.isFirstLogin);
        v("isAppComment", r.isAppComment);
        v("totalCommentTime", r.totalCommentTime);
        v("isTodayCommentShow", r.isTodayCommentShow);
        v("onLine", r.onLine);
        v("codeGet", r.codeGet);
        v("party", r.party);
        v("newTravelData", r.newTravelData);
        v("LotteryGiveNum", r.LotteryGiveNum);
        v("isFirstTravelEatingGame", r.isFirstTravelEatingGame);
        v("isFirstTravelPhotoGame", r.isFirstTravelPhotoGame);
        v("isFirstHappyGame", r.isFirstHappyGame);
        v("SaveFlag", r.SaveFlag);
        v("NpcDOCaiDan", r.NpcDOCaiDan);
        v("getCarEgg", r.getCarEgg);
        v("getLiveEgg", r.getLiveEgg);
        v("owedRewards", r.owedRewards);
    }

    std::string ToJson() const;
    // Reads a record from JSON text: unknown members are ignored; missing, null, mistyped or
    // out-of-range ones keep the new-record values. Nothing when the text is not a JSON object.
    static std::optional<UserData> FromJson(const std::string& text);
    // Reads a record that can be trusted: the text is a JSON object, SaveFlag is a whole number
    // other than 0, and every sub-record and list present has its shape (an object, an array; the
    // same for their elements). A scalar member of the wrong kind or out of its field's range still
    // keeps its default. Otherwise nothing, with `problem` saying why in a few words.
    static std::optional<UserData> FromValidJson(const std::string& text, std::string& problem);
    // Reads the record from copies[0], each member it lacks or holds damaged taken from the later
    // copies in turn (SaveRead.h); what was mended is in `report`.
    static UserData Read(const std::vector<save_read::Source>& copies, save_read::Report& report);
};
