/*
 * Gives each task test the same starting point and a written trace of what the model did. SetUp
 * resets the game, loads the tables, replaces the user record, fixes the clock and the random
 * seed, and only then attaches the sink and the listeners. What these hear goes through Note into
 * one journal in call order, and Take empties it, so a test compares just the steps since its last
 * Take. TaskProxy::Init is left to the tests, which may first load other tables or change the
 * record.
 */
#pragma once
// The task model on a small content set, bound to a fresh record, with a sink that journals the
// toasts, reward popups, reports and tutorial steps it sets off.
//
// Chapter 1: chain 1 = tasks 1 (any job x1), 2 (job 7 x2), 3 (money 100); chain 2 = task 4 (work
// ability 5); chain 3 = task 5 (two claims in chapter 1). Boxes at 1 and 3 claimed tasks. Chapter 2:
// one task per chain (6: box 1 of chapter 1 claimed). Daily pool 10001-10006 (10006 behind a
// failing limit), four a day. Achievements 20001-20003 of role 1 on a 1|2 track; 30001 and 30002
// are activity tasks (game starts, gacha draws), the activity closed.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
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
#include "engine/random/Random.h"
#include "progress/TaskProxy.h"
#include "state/CommonProxy.h"
#include "state/RoleProxy.h"
#include "state/StateHooks.h"
#include "support/TableOverlay.h"

namespace task_test {

// HM_FIXTURES_DIR must come from the build as a string literal.
inline const std::filesystem::path kFixture = std::filesystem::path(HM_FIXTURES_DIR) / "cfg" / "Cfg" / "Auto";

// Id^taskDes^mainTaskDes^taskType^typeValue1^typeValue2^tastDrop^linkId^linkType^linkValue^OpenLimit
inline const char* kTasks =
    "1^0^9001^6^0^1^901^0^WorkView^0^0\n"
    "2^0^9002^6^7^2^902^0^0^0^0\n"
    "3^0^9003^15^1^100^901^0^0^0^0\n"
    "4^0^9004^1^1^5^901^0^0^0^0\n"
    "5^0^9005^18^1^2^901^0^0^0^0\n"
    "6^0^9006^21^1^1^901^0^0^0^0\n"
    "7^0^9001^6^0^1^901^0^0^0^0\n"
    "8^0^9001^6^0^1^901^0^0^0^0\n"
    "10001^0^9001^6^0^2^901^0^0^0^0\n"
    "10002^0^9001^6^0^3^901^0^0^0^0\n"
    "10003^0^9001^6^0^4^901^0^0^0^0\n"
    "10004^0^9001^6^0^5^901^0^0^0^0\n"
    "10005^0^9001^6^0^6^901^0^0^0^0\n"
    "10006^0^9001^6^0^7^901^0^0^0^1\n"
    "20001^0^9001^6^0^1^901^0^0^0^0\n"
    "20002^0^9001^6^0^2^901^0^0^0^0\n"
    "20003^0^9001^6^0^9^901^0^0^0^0\n"
    "30001^0^9007^24^1^0^901^0^0^0^0\n"
    "30002^0^9001^16^1^0^901^0^0^0^0\n";
// Id^ThreadName^ThreadDes^Chain1TaskId^Chain2TaskId^Chain3TaskId^Value1^Value2
inline const char* kChapters =
    "1^9101^9102^1|2|3^4^5^1|3^911|912\n"
    "2^9101^9102^6^7^8^1^911\n";
// Id^RoleId^LabelId^TaskId^LabelName^LabelIcon
inline const char* kAchievements =
    "1^1^11^20001^9103^a\n"
    "2^1^11^20002^9103^a\n"
    "3^1^12^20003^9104^b\n";
// Thresholds and reward pools pair up by position: one achievement claimed pays pool 921, two pay
// pool 922.
inline const char* kTracks = "1^1^1|2^921|922\n";
// Id^dropId^subId^dropType^value1^value2^weight^DropLimit: 901 money 10; 902 two rows of which only
// the second can be drawn (diamond 7); 911/912 boxes; 921/922 track rewards.
inline const char* kDrops =
    "1^901^1^1^1^10^100^0\n"
    "2^902^1^1^1^10^0^0\n"
    "3^902^2^1^2^7^100^0\n"
    "4^911^1^1^2^50^100^0\n"
    "5^912^1^2^1^3^100^0\n"
    "6^921^1^1^1^1000^100^0\n"
    "7^922^1^1^2^100^100^0\n";
// Rows are found by their first column: task 1 names 9001 in Task.txt, and chapter 1 names 9101
// and 9102.
inline const char* kTexts =
    "9001^1^jobs {1}/{2}^\n9002^1^job {0} {1}/{2}^\n9003^1^money {1}/{2}^\n9004^1^{0} {1}/{2}^\n"
    "9005^1^claimed {1}/{2}^\n9006^1^box {1}^\n9007^1^logins {0}/{1}^\n9101^1^chapter^\n9102^1^des^\n"
    "9103^1^label a^\n9104^1^label b^\n100001^1^工作能力^\n";
inline const char* kDisorderly = "9^4\n";
// The clock set in SetUp lies about two weeks past the end of this period, which is what keeps the
// activity closed.
inline const char* kActivity = "1^1^2026-01-01 00:00:00^2026-12-31 23:59:59^1^0\n";

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameReset::Run();
        LoadTables();
        // A new record drops the money, claims and boxes of the test before. RoleProxy::Init
        // follows so that it works on this record and on the tables just loaded.
        PlayerPrefsManager::userData = UserData{};
        RoleProxy::Init();
        TimeHelper::netTimeStamp = 1'800'000'000;
        TimeHelper::IsTimeOK = true;
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
        StateHooks::mainChapterFinishNum = &TaskProxy::GetMainChapterFinishNum;
        InstallSink();
        for (GEventType e : {GEventType::TaskStateChange, GEventType::TaskCountChange,
                             GEventType::TaskMainChainRefresh, GEventType::TaskMainChapterRefresh,
                             GEventType::TaskDayRefresh})
            ListenerManager::Add(e, {{this, "journal"}, [this, e](const EventArgs& a) {
                                         // An event with an argument is noted as "state 4", one
                                         // without as plain "chapter". The argument must be
                                         // exactly an int, or any_cast throws.
                                         Note(EventName(e) + (a.empty() ? "" : " " + std::to_string(std::any_cast<int>(a[0]))));
                                     }});
    }
    void TearDown() override {
        GameReset::Run();
        TaskProxy::Reset();
        engine::Log::SetEcho(true);
    }

    static std::string EventName(GEventType e) {
        switch (e) {
            case GEventType::TaskStateChange: return "state";
            case GEventType::TaskCountChange: return "count";
            case GEventType::TaskMainChainRefresh: return "chain";
            case GEventType::TaskMainChapterRefresh: return "chapter";
            default: return "day";
        }
    }

    // Lays the tables above over the fixture folder. An entry in replaced swaps a file's whole
    // text, so a ThreadTask.txt with one row also removes chapter 2. ASSERT_TRUE needs this
    // function to return void.
    static void LoadTables(std::map<std::string, std::string> replaced = {}) {
        std::map<std::string, std::string> t = {
            {"Task.txt", kTasks},         {"ThreadTask.txt", kChapters}, {"AchievementTask.txt", kAchievements},
            {"AchievementReward.txt", kTracks}, {"Drop.txt", kDrops},   {"Language.txt", kTexts},
            {"Disorderly.txt", kDisorderly},    {"Activity.txt", kActivity}};
        for (auto& [file, text] : replaced) t[file] = text;
        ASSERT_TRUE(hmtest::LoadTablesOver(kFixture, t, hmtest::MissingTable::Empty));
        CommonProxy::Init();  // its pools point into the tables
    }

    void InstallSink() {
        TaskSink& s = TaskProxy::sink;
        s.taskToast = [this](const std::string& t) { Note("toast " + t); };
        s.tipsToast = [this](const std::string& t) { Note("tips " + t); };
        // The journal keeps only the popup's place in the order and whether it grants or just
        // shows. The full data goes to rewards for checks on items and amounts.
        s.openReward = [this](const RewardData& d) {
            rewards.push_back(d);
            Note(std::string("popup ") + (d.isBusiness ? "grant" : "show"));
        };
        s.reportGuide = [this](int id, const std::string&) { Note("report " + std::to_string(id)); };
        s.playSound = [this](const std::string& n) { Note("sound " + n); };
        StateHooks::guideShow = [this](int step) { Note("guide " + std::to_string(step)); };
    }

    void Note(const std::string& s) { journal.push_back(s); }
    std::vector<std::string> Take() {
        // A moved-from vector has no guaranteed content, so it is cleared before it is used again.
        auto j = std::move(journal);
        journal.clear();
        return j;
    }
    // The arguments are id then chain, but the record's fields begin with the chain.
    static TaskData Record(int id, int chain = 0) { return {chain, id, 0, 0}; }
    // -1 means the task is not held, which keeps it apart from a held task in state 0. Count does
    // the same.
    static int State(int id) {
        const TaskData* r = TaskProxy::GetTaskData(id);
        return r ? r->State : -1;
    }
    static int Count(int id) {
        const TaskData* r = TaskProxy::GetTaskData(id);
        return r ? r->Count : -1;
    }
    // A reference to the live record, so tests can also write to it, for example to set
    // MainFinishCount.
    static TaskInfo& Info() { return PlayerPrefsManager::userData.Task; }
    // Claims a main task after making it met.
    static void Complete(int id) { TaskProxy::GetTaskData(id)->State = static_cast<int>(TaskState::Complete); }

    std::vector<std::string> journal;
    // Take does not empty this one; a test that wants only later popups clears it itself.
    std::vector<RewardData> rewards;
};

}  // namespace task_test
