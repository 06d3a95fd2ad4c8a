#pragma once
// A small house on the fixture content set, the house model bound to a fresh record, and a sink
// that records what the model sets off (events and side effects in one journal) and keeps a role
// sheet of its own from the attribute bundles.
//
// Floor 1 (free): rooms 1 and 2 free, room 3 (the WC) paid with a 600 s countdown. Floor 2 (limit
// 50, 120 s): room 4 free once limit 52 passes (its part 401 once limit 53 does), room 5 paid with a
// 60 s countdown. Floor 3 (limit 51): room 6, free and without parts. Room 7 has a cost but neither limit nor
// time; the garage 999 is on no floor's list. Floor 1 holds 100 part levels: 9 in room 1, 87 in room 2, 4 in
// the WC.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "state/HouseProxy.h"
#include "support/TableOverlay.h"

namespace house_test {

inline const std::filesystem::path kFixture = std::filesystem::path(HM_FIXTURES_DIR) / "cfg" / "Cfg" / "Auto";

// Id^name^desc^Room^OpenLimit^OpenTime^ConsumeId^FloorBg^BuildProcess^ProcessDrop^InteractiveNum^InteractiveTime
inline const char* kFloors =
    "1^1^1^1|2|3^0^0^0^f1^30|53|100^5001|5002|5003^2^600\n"
    "2^1^1^4|5^50^120^20^f2^50^5004^2^600\n"
    "3^1^1^6^51^0^21^f3^50^5005^2^600\n";
// Id^PrefabName^FloorType^name^desc^OpenLimit^OpenTime^ConsumeId^ShowLimit^RoomBg^InitialWall^InitialDoor
inline const char* kRooms =
    "1^R1^1^1^1^0^0^0^0^r1^7001^7002\n"
    "2^R2^1^1^1^0^0^0^0^r2^0^0\n"
    "3^R3^1^1^1^0^600^30^0^r3^0^0\n"
    "4^R4^2^1^1^52^0^0^0^r4^0^0\n"
    "5^R5^2^1^1^0^60^31^0^r5^0^0\n"
    "6^R6^3^1^1^0^0^0^0^r6^0^0\n"
    "7^R7^1^1^1^0^0^33^0^r7^0^0\n"
    "999^R999^1^1^1^0^300^32^0^r999^0^0\n";
// Id^type^name^Desc^OpenLimit^ConsumeId^LvUpConsume^AttId^ExteriorId^MaxLv^Sort
inline const char* kParts =
    "101^1^1^1^0^0^41^101^101^3^2\n"
    "102^1^1^1^0^40^41^102^102^3^1\n"
    "103^1^1^1^0^40^41^103^103^3^1\n"
    "201^2^1^1^0^40^41^201^201^87^1\n"
    "301^3^1^1^0^0^41^301^301^2^1\n"
    "302^3^1^1^0^40^41^302^302^2^2\n"
    "401^4^1^1^53^0^41^401^401^2^1\n"
    "501^5^1^1^0^40^41^501^501^2^1\n"
    "901^77^1^1^0^40^41^901^901^2^1\n";
// Id^ExteriorId^SubId^Resource^Icon^LvUpLimit
inline const char* kExterior =
    "1^101^1^p^p^0\n"
    "2^101^2^p^p^52\n"
    "3^102^1^p^p^0\n";
// Id^AttId^SubId^AttType^AttNumber
inline const char* kAtt =
    "1^101^1^1^2\n"
    "2^101^2^1^4\n"
    "3^101^3^1^6\n"
    "4^102^1^2^3\n"
    "5^102^2^2|3^5|1\n"
    "6^301^1^3^1\n"
    "7^401^1^5^1\n"
    "8^900^1^1^10\n"
    "9^901^1^2^20\n"
    "10^902^1^1^30\n";
// Item rows: money, diamond and four skins (7004 with bundle id 0: none).
inline const char* kItems =
    "1^1^1^0^0^item_1^1^0^1001^1002^0^0^0^0^0^0^0\n"
    "2^1^2^0^0^item_2^0^1^1003^1004^0^0^0^0^0^0^0\n"
    "7001^6^0|1^900^0^s^0^0^1^1^0^0^0^0^0^0^0\n"
    "7002^6^0|1^901^0^s^0^0^1^1^0^0^0^0^0^0^0\n"
    "7003^6^0|1^902^0^s^0^0^1^1^0^0^0^0^0^0^0\n"
    "7004^6^0|1^0^0^s^0^0^1^1^0^0^0^0^0^0^0\n";
// Id^RoleId^IcId^IcType^AmTarget^TargetValue^AmName^OpenLimit^IcTime^IcCd^IcWait^FirstWeight^Weight
inline const char* kInteractions =
    "1^1^bed^1^1^0^sleep^0^10^60^0^10^5\n"
    "2^1^desk^1^1^0^read^60^10^60^0^10^5\n"
    "3^2^sofa^1^1^0^sit^0^10^60^0^10^5\n";
// Id^DecorationId^ResourceId^Type^Resource^UiResource
inline const char* kDecorations =
    "1^7001^1^0^wall_a^0\n"
    "2^7001^2^0^wall_b^0\n"
    "3^7002^3^0^door_a^0\n";

class HouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        Clean();
        LoadTables();
        PlayerPrefsManager::userData = UserData{};
        SetClock(kT0);
        InstallSink();
        Listen();
    }
    void Listen() {
        for (GEventType e : {GEventType::FloorStateChange, GEventType::RoomStateChange,
                             GEventType::PartUpgrade, GEventType::RoomDresChange})
            ListenerManager::Add(e,
                                 {{this, "journal"}, [this, e](const EventArgs& a) {
                                      Note(EventName(e) + " " + std::to_string(std::any_cast<int>(a.at(0))));
                                  }});
    }
    void TearDown() override {
        Clean();
        engine::Log::SetEcho(true);
    }
    static void Clean() {
        GameReset::Run();
        HouseProxy::Reset();  // also when the state feature was never registered in this process
    }

    // The fixture set with the house tables above; `replaced` overrides any of them by file name.
    static void LoadTables(std::map<std::string, std::string> replaced = {}) {
        std::map<std::string, std::string> house = {{"BuildFloor.txt", kFloors},
                                                    {"BuildRoom.txt", kRooms},
                                                    {"BuildParts.txt", kParts},
                                                    {"BuildExterior.txt", kExterior},
                                                    {"Att.txt", kAtt},
                                                    {"Item.txt", kItems},
                                                    {"SenceInteraction.txt", kInteractions},
                                                    {"Decoration.txt", kDecorations}};
        for (auto& [file, text] : replaced) house[file] = text;
        ASSERT_TRUE(hmtest::LoadTablesOver(kFixture, house, hmtest::MissingTable::Empty));
    }

    // With `fakeEconomy` false the limits, costs, bundles and items stay those of the real models.
    void InstallSink(bool fakeEconomy = true) {
        HouseSink& s = HouseProxy::sink;
        if (fakeEconomy) FakeEconomy();
        s.openReward = [this](const FloorBoxReward& r) {
            Note("reward " + std::to_string(r.dropId) + " " + r.rewardDesc);
            rewards.push_back(r);
        };
        s.playSound = [this](const std::string& name) { Note("sound " + name); };
        s.report = [this](const std::string& p) { Note("report " + p); };
        s.checkTask = [this](int t) { Note("task " + std::to_string(t)); };
        s.activityPlayerUnlock = [this] { Note("activity"); };
    }
    void FakeEconomy() {
        HouseSink& s = HouseProxy::sink;
        s.checkLimit = [this](int id) { return passing.count(id) != 0; };
        s.consumeEnough = [this](int id, int sub) { return affordable.count({id, sub}) != 0; };
        s.changeAttByAttId = [this](int attId, int sub, bool isAdd) {
            const AttCfg* row = CfgManager::GetCfgByUniqueKey<AttCfg>(attId, sub, false);
            for (size_t i = 0; row && i < row->AttType.size(); ++i)
                sheet[row->AttType[i]] += isAdd ? row->AttNumber[i] : -row->AttNumber[i];
        };
        s.addItem = [this](int id, int n) { items[id] += n; };
    }

    // Init, then the timer pass that follows the boot's Inits.
    void InitHouse() {
        HouseProxy::Init();
        ScheduleHelper::Update(0.02f);
    }
    static void SetClock(double t) {
        TimeHelper::netTimeStamp = t;
        TimeHelper::IsTimeOK = true;
    }
    // Ticks once per second of network time from the present clock up to `t`.
    void TickTo(double t) {
        while (TimeHelper::netTimeStamp < t) {
            SetClock(TimeHelper::netTimeStamp + 1);
            HouseProxy::SecondUpdate();
        }
    }
    // Sets part levels in the record and builds the summaries again, as the next start would.
    static void SetLevels(std::initializer_list<std::pair<int, int>> levels) {
        for (auto [id, lv] : levels) HouseProxy::GetPartInfo(id)->Lv = lv;
        HouseProxy::Init();
    }
    static LockEnum RoomState(int id) {
        return static_cast<LockEnum>(HouseProxy::GetRoomInfo(id)->LockState);
    }
    static LockEnum FloorState(int id) {
        return static_cast<LockEnum>(HouseProxy::GetFloorInfo(id)->LockState);
    }
    static int Lv(int partId) { return HouseProxy::GetPartInfo(partId)->Lv; }
    static bool TakeSave() {
        bool s = PlayerPrefsManager::needSave;
        PlayerPrefsManager::needSave = false;
        return s;
    }

    void Note(std::string line) { journal.push_back(std::move(line)); }
    static std::string EventName(GEventType e) {
        switch (e) {
            case GEventType::FloorStateChange:
                return "FloorStateChange";
            case GEventType::RoomStateChange:
                return "RoomStateChange";
            case GEventType::PartUpgrade:
                return "PartUpgrade";
            default:
                return "RoomDresChange";
        }
    }

    static constexpr double kT0 = 1'800'000'000;
    std::set<int> passing;                     // limit ids that pass
    std::set<std::pair<int, int>> affordable;  // (cost id, level) the player can pay
    std::map<int, int> sheet;                  // attribute type -> value moved by bundles
    std::map<int, int> items;
    std::vector<FloorBoxReward> rewards;
    std::vector<std::string> journal;
};

}  // namespace house_test
