/*
 * Gives each test a reset game in a known state and helpers to drive it. SetUp resets the static
 * services but loads no content, so a test can edit the save record before calling Boot. Boot then
 * lays the tables, runs the Inits and the first timer pass, and clears the save request. From
 * there tests act on the static proxies and read back through Att, Data and the journal. TearDown
 * resets the same services, so state does not leak into the next test.
 */
#pragma once
// Shared set-up of the player-state tests: the shipped tables with small test tables laid over them,
// a fresh save record, the clock at a fixed stamp, a seeded random source, a sink that records what
// the models send out, and an event journal.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "config/CfgFile.h"
#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/Loop.h"
#include "engine/random/Random.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/CurrencyProxy.h"
#include "state/ItemProxy.h"
#include "state/RoleProxy.h"
#include "state/StateFeature.h"
#include "state/StateHooks.h"
#include "state/StateSink.h"
#include "support/RecordingSink.h"
#include "support/TableOverlay.h"

namespace statetest {

using hmtest::RecordingSink;

// Item rows: id, kind, itemValue, itemValue1.
inline std::string ItemRow(int id, int type, const std::string& value = "0", const std::string& value1 = "0") {
    // Columns are split by ^ and lists inside a column by |. The fixed tail only fills the
    // remaining columns.
    return std::to_string(id) + "^" + std::to_string(type) + "^" + value + "^" + value1 +
           "^0^icon^0^0^1000001^2000001^0^0^0^0^0^0^0\n";
}
// `limit` names a row of the Limit table that keeps the role locked until it holds, and 0 means no
// limit. `outfit` is the item id of the first outfit, with 0 for none.
inline std::string RoleRow(int id, int limit, int outfit) {
    return std::to_string(id) + "^R^6000001^6000101^0^" + std::to_string(limit) + "^r^r^r^r^r^" + std::to_string(id) +
           "^" + std::to_string(outfit) + "^1^0|0^idle\n";
}
inline std::string LimitRow(int id, const std::string& types, const std::string& v1, const std::string& v2) {
    return std::to_string(id) + "^" + types + "^" + v1 + "^" + v2 + "^0^0^0^0^0^0^0^0\n";
}

// The test content. Regeneration every 300 s, maxima 100 (speed-up 5), recall 100, favour bands
// 10 / 50 / 100, favour maxima 100; refills 5001 to 5006 with sub-rows 1 and 2.
inline std::map<std::string, std::string> TestTables() {
    std::string items = ItemRow(1, 1, "1") + ItemRow(2, 1, "2") + ItemRow(3, 1, "7");
    // Item 100 + t stands for attribute t, one for each of the 19 types; item 107, for example, is
    // mood.
    for (int t = 1; t <= 19; ++t) items += ItemRow(100 + t, 5, std::to_string(t));
    items += ItemRow(300001, 3) + ItemRow(400001, 2) + ItemRow(500001, 4) + ItemRow(188001, 2) +
             ItemRow(600101, 6, "500001|10", "6001") + ItemRow(600102, 6, "500001|10", "6002") +
             ItemRow(600201, 6, "500001|10", "6003");
    // Rows refer to each other by id. Role 1 wears outfit 600101, whose last value names bundle
    // 6001, and that Att row pairs types 3|1 with 10|5: maximum mood +10, work +5. Drop rows pair
    // their lists the same way, so 7004 gives kinds 1|2|3|9 the ids 1|7|300001|1 and the amounts
    // 100|5|2|7. Lists that belong together must keep equal lengths unless a test wants them
    // uneven. Tests in several files expect these exact numbers.
    return {
        {"Disorderly.txt",
         "1^60|60|300|5\n2^300|100\n3^300|100\n6^100|20\n7^10|50|100\n8^7100001|7100002|7100003\n"
         "10^5001|5002\n11^3|5003|5004\n12^2|5005\n13^2|5006\n15^100\n"},
        {"Role.txt", RoleRow(1, 0, 600101) + RoleRow(2, 90, 600201) + RoleRow(3, 0, 0) + RoleRow(999, 0, 0)},
        {"Item.txt", items},
        {"Att.txt", "1^6001^1^3|1^10|5\n2^6002^1^3^20\n3^6003^1^15|9^50|5\n"},
        {"Limit.txt", LimitRow(90, "1", "1", "50") + LimitRow(91, "0|0", "0|0", "0|0") +
                          LimitRow(92, "1|1", "1", "50|0")},
        {"Drop.txt",
         "1^5001^1^1^1^500^1^0\n2^5001^2^1^1^1000^1^0\n3^5002^1^1^2^10^1^0\n4^5002^2^1^2^20^1^0\n"
         "5^5003^1^1^1^1000^1^0\n6^5004^1^1^2^20^1^0\n7^5005^1^2^6^30^1^0\n8^5006^1^2^7^30^1^0\n"
         "9^5006^2^2^7^40^1^0\n"
         "20^7000^1^3^300001^1^1^0\n21^7000^2^3^400001^1^1^0\n"
         "22^7001^1^3^300001^1^0^0\n23^7001^2^3^400001^1^3^0\n"
         "24^7002^1^3^300001^1^0^0\n25^7002^2^3^400001^1^0^0\n"
         "26^7003^1^3^300001^1^1^0\n27^7003^2^3^400001^1^1^90\n"
         "28^7004^1^1|2|3|9^1|7|300001|1^100|5|2|7^1^0\n"},
        {"Consume.txt",
         "1^8001^1^1^1|3|2^1|300001|7^100|2|10\n2^8002^1^1^1^2^50\n3^8003^1^0^3|3|3^300001|400001|500001^1|1|1\n"
         "4^8004^1^1^1|9^1|1^10|10\n5^8005^1^1^2|1^7|1^10|999999\n6^8006^1^1^3|3^300001|300001^2|2\n"},
    };
}

// Base of the player-state tests. The models are static, so the helpers are mostly static too;
// only the sink and the journal belong to the single test.
class StateTest : public ::testing::Test {
protected:
    static constexpr double kNow = 1'000'000;

    void SetUp() override {
        engine::Log::SetEcho(false);
        // The reset comes before the seed, clock, sink and save flag, since it would otherwise
        // undo state set ahead of it.
        ResetAll();
        engine::Random::InitState(7);
        TimeHelper::netTimeStamp = kNow;
        StateSink::Set(&sink);
        PlayerPrefsManager::userData.SaveFlag = 1;
    }
    void TearDown() override {
        // The sink is a member of this fixture, so the global pointer to it is cleared before the
        // fixture is destroyed.
        StateSink::Set(nullptr);
        ResetAll();
        engine::Log::SetEcho(true);
    }
    static void ResetAll() {
        GameReset::Run();
        engine::Loop::ResetAll();
        StateFeature::Register();
    }

    // The shipped tables with the test tables and `extra` laid over them.
    static void Load(const std::map<std::string, std::string>& extra = {}) {
        auto tables = TestTables();
        // An extra entry replaces the test text of that file as a whole. Passing Drop.txt with one
        // row therefore removes the fixture's other drop rows.
        for (const auto& [file, text] : extra) tables[file] = text;
        ASSERT_TRUE(hmtest::LoadShippedOver(tables));
    }
    // The models' Inits in the boot's order, then the timers' next pass (the queued bundles).
    static void InitModels() {
        // Items come before roles, because setting up the roles hands out their first outfits as
        // items.
        ItemProxy::Init();
        RoleProxy::Init();
        CommonProxy::Init();
        CurrencyProxy::Init();
        // Bundles wait in the timer queue during the Inits. Without this pass role 1's outfit
        // would not count yet, and maximum mood would read 100, not 110.
        ScheduleHelper::Update(0);
    }
    void Boot(const std::map<std::string, std::string>& extra = {}) {
        Load(extra);
        InitModels();
        // The Inits may ask for a save themselves; clearing the request lets a test see whether
        // its own action raises one.
        PlayerPrefsManager::needSave = false;
    }

    // Records every raise of `events` as "<value>:<first int or AttType payload>".
    void Journal(std::initializer_list<GEventType> events) {
        for (GEventType e : events) {
            // Events of all listed types go into one journal, so it also shows their order
            // relative to each other.
            ListenerManager::Add(e, {{this, "journal"}, [this, e](const EventArgs& a) {
                                         std::string v;
                                         if (!a.empty()) {
                                             // The pointer form of any_cast gives null on another
                                             // type, so int and AttType are tried in turn. A
                                             // payload of neither type, or no payload, leaves the
                                             // part after the colon empty.
                                             if (auto* i = std::any_cast<int>(&a[0])) v = std::to_string(*i);
                                             if (auto* t = std::any_cast<AttType>(&a[0]))
                                                 v = std::to_string(static_cast<int>(*t));
                                         }
                                         journal.push_back(std::to_string(static_cast<int>(e)) + ":" + v);
                                     }});
        }
    }
    // Must build the same text as Journal does, as tests compare the two directly. A raise with
    // AttType::Mood matches Ev(e, 7).
    static std::string Ev(GEventType e, int v) { return std::to_string(static_cast<int>(e)) + ":" + std::to_string(v); }
    static std::string Ev(GEventType e) { return std::to_string(static_cast<int>(e)) + ":"; }

    static int Att(AttType t) { return RoleProxy::GetAtt(t); }
    // A reference to the live record, so writes through it change what the models see.
    static UserData& Data() { return PlayerPrefsManager::userData; }

    RecordingSink sink;
    std::vector<std::string> journal;
};

}  // namespace statetest
