// What the player has earned survives a quit at the worst frame: the real boot on the shipped content
// with its save in a file, a claim through each caller, a quit in the claim's frame or the next, a
// restart, and every popup then shown answered: each claim pays exactly once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "boot/GameReset.h"
#include "boot/LoadingView.h"
#include "boot/Main.h"
#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/Driver.h"
#include "jobs/WorkNodeProxy.h"
#include "jobs/WorkingDataProxy.h"
#include "liveops/OnLineProxy.h"
#include "memories/MemoryProxy.h"
#include "memories/MemoryRewards.h"
#include "state/CommonRewardView.h"
#include "state/HouseProxy.h"
#include "state/ItemProxy.h"
#include "state/OwedRewardProxy.h"
#include "state/RewardData.h"
#include "support/LoopbackServers.h"
#include "support/TempDir.h"
#include "ui/frame/ViewManager.h"

namespace {

using Ledger = std::map<std::string, double>;

// The balances a reward entry of `kind` and `id` changes.
std::string KeyOf(int kind, int id) {
    if (kind == 1) return id == 1 ? "money" : "diamond";
    return (kind == 3 ? "item " : "att ") + std::to_string(id);
}

double Balance(const std::string& key) {
    const UserData& d = PlayerPrefsManager::userData;
    if (key == "money") return d.money;
    if (key == "diamond") return d.diamond;
    if (key.rfind("item ", 0) == 0) return ItemProxy::GetItemNum(std::stoi(key.substr(5)));
    return 0;
}

RewardData Business(int dropId, int multiple) {
    RewardData d;
    d.isBusiness = true;
    d.rewardTitle = "测试收益";
    d.rewardId = {dropId};
    d.videoMultiple = multiple;
    return d;
}

class OwedRewardRestart : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        GameReset::Run();
        engine::Assets::SetRoot(HM_ASSETS_DIR);
        TimeHelper::SetTimePage(server.Url());
        Start();
    }
    void TearDown() override {
        driver.reset();
        GameReset::Run();
        engine::KeyValueStore::SetDefault(nullptr);
        engine::Assets::SetRoot("assets");
        engine::Log::SetEcho(true);
    }
    // A process start on the save file: boots to the start button, presses it and lets play begin.
    void Start() {
        driver.reset();
        driver = std::make_unique<engine::Driver>(engine::RenderBackend::None);
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open((dir / "save.db").string()));
        TimeHelper::SetTimePage(server.Url());
        GameConfig::instance.isGuide = false;  // the tutorial's blocker would take the taps
        Main::Boot();
        for (int i = 0; i < 40 && !(LoadingView::instance && LoadingView::instance->StartButtonShown()); ++i) {
            driver->Step(1, 0.25);
            auto start = std::chrono::steady_clock::now();
            while (TimeHelper::Reading() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                driver->Step(1, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_TRUE(driver->Tap("#StartBtnObj"));
        driver->Advance(0.5);
        driver->Tap("#SkipBtnObj");  // a new save's opening comic, and its clouds
        driver->Advance(1.5);
    }
    // The end of the process as the app ends it, then a new start (on a new save when `fresh`).
    void Restart(bool fresh = false) {
        PlayerPrefsManager::OnApplicationQuit();
        driver.reset();
        GameReset::Run();
        engine::KeyValueStore::SetDefault(nullptr);
        if (fresh) std::filesystem::remove_all(dir.path() / "save.db");
        Start();
    }
    // Presses Got on every reward popup until none is left (each opens after the last).
    int AnswerPopups() {
        int answered = 0;
        for (int i = 0; i < 8; ++i) {
            driver->Advance(1.5);  // the left-over rewards open at a game tick
            if (!ViewManager::IsViewOpened(ViewType::CommonRewardView)) break;
            if (!driver->Tap("#GotBtn")) break;
            ++answered;
        }
        driver->Advance(0.5);
        return answered;
    }
    // What the newest owed entry pays, by balance.
    static Ledger Owes() {
        Ledger owed;
        const auto& list = PlayerPrefsManager::userData.owedRewards;
        if (list.empty()) return owed;
        for (const RewardEntry& e : OwedRewardProxy::EntriesOf(list.back())) owed[KeyOf(e.kind, e.id)] += e.amount;
        return owed;
    }
    static Ledger Now(const Ledger& keys) {
        Ledger now;
        for (const auto& [key, amount] : keys) now[key] = Balance(key);
        return now;
    }
    hmtest::TempDir dir{"owed"};
    std::unique_ptr<engine::Driver> driver;
    TimePageServer server{{{"Date", "Sun, 27 Dec 2026 06:00:00 GMT"}}};
};

struct Caller {
    const char* name;
    std::function<void()> claim;  // the caller's claim, its preconditions met
    std::function<bool()> taken;  // the caller's own mark of the claim
};

std::vector<Caller> Callers() {
    return {
        {"online-time reward",
         [] {
             PlayerPrefsManager::userData.onLine.OnLineSecond = 300;
             ASSERT_TRUE(OnLineProxy::GetReward(1));
         },
         [] { return OnLineProxy::IsReceived(1); }},
        {"floor progress box", [] { HouseProxy::GetFloorPGReward(1, 0); },
         [] { return HouseProxy::IsFloorPGRewardGet(1, 0); }},
        {"album grade reward",
         [] {
             MemoryProxy::SetGameScoreLevelUnlock(1, 0);
             ASSERT_TRUE(MemoryRewards::ClaimGrade(1, 0));
         },
         [] { return !MemoryProxy::GetGameItemLevelState(1, 0); }},
        {"job pay",
         [] {
             WorkNodeData card = WorkNodeProxy::MakeCard(*CfgManager::GetCfg<WorkCfg>(1));
             ASSERT_TRUE(WorkingDataProxy::StartWorking(card));
             PlayerPrefsManager::userData.workingData.TimeLeft = 0;
             WorkingDataProxy::Finish();  // the running-job window at time 0
             WorkingDataProxy::OfferPay(true, nullptr);
         },
         [] { return !WorkingDataProxy::isWorking() && WorkingDataProxy::GetWorkCount(1) == 1; }},
        {"a multiple-0 reward", [] { OwedRewardProxy::Claim(Business(5001, 0)); }, [] { return true; }},
    };
}

// Claim, quit in the claim's frame (the popup not yet open) or one frame later (open: a multiple
// above 0 has paid, a multiple-0 reward waits for Got and is paid by the quit), restart: the claim is
// taken and paid exactly once, and nothing is owed any more.
TEST_F(OwedRewardRestart, EachCallerPaysOnceWhateverFrameTheQuitComesIn) {
    for (int framesBeforeQuit : {0, 1}) {
        for (const Caller& c : Callers()) {
            SCOPED_TRACE(std::string(c.name) + (framesBeforeQuit ? ", quit a frame later" : ", quit at once"));
            Restart(true);
            ASSERT_TRUE(PlayerPrefsManager::userData.owedRewards.empty());
            Ledger start;
            c.claim();
            Ledger owed = Owes();
            ASSERT_FALSE(owed.empty());
            start = Now(owed);
            if (framesBeforeQuit) driver->Step(framesBeforeQuit, 0.02);
            Restart();
            EXPECT_TRUE(c.taken());
            AnswerPopups();
            for (const auto& [key, amount] : owed) EXPECT_EQ(Balance(key), start[key] + amount) << key;
            EXPECT_TRUE(PlayerPrefsManager::userData.owedRewards.empty());
            Restart();  // and never again
            EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
            for (const auto& [key, amount] : owed) EXPECT_EQ(Balance(key), start[key] + amount) << key;
        }
    }
}

// Two rewards claimed together, the second still queued behind the first at the quit: both are paid
// after the restart, each once.
TEST_F(OwedRewardRestart, TwoQueuedRewardsAreBothPaidAfterARestart) {
    double money = PlayerPrefsManager::userData.money, diamond = PlayerPrefsManager::userData.diamond;
    OwedRewardProxy::Claim(Business(5001, 0));  // 500 money at house level 1, paid on Got
    OwedRewardProxy::Claim(Business(5002, 2));  // 10 diamonds, paid as it opens
    driver->Advance(0.5);
    ASSERT_TRUE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_EQ(CommonRewardView::PendingCount(), 1u);
    Restart();  // the quit pays the first as its close would; the second waits in the save, then opens
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 500);
    AnswerPopups();
    EXPECT_EQ(PlayerPrefsManager::userData.money, money + 500);
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, diamond + 10);
    EXPECT_TRUE(PlayerPrefsManager::userData.owedRewards.empty());
    Restart();
    EXPECT_FALSE(ViewManager::IsViewOpened(ViewType::CommonRewardView));
    EXPECT_EQ(PlayerPrefsManager::userData.diamond, diamond + 10);
}

// A save of an older build has no owed-rewards key: it loads as before, with nothing owed.
TEST_F(OwedRewardRestart, ASaveWithoutTheKeyLoadsWithNothingOwed) {
    nlohmann::json j = nlohmann::json::parse(PlayerPrefsManager::userData.ToJson());
    j.erase("owedRewards");
    std::optional<UserData> old = UserData::FromJson(j.dump());
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->owedRewards.empty());
    EXPECT_EQ(old->money, PlayerPrefsManager::userData.money);
}

}  // namespace
