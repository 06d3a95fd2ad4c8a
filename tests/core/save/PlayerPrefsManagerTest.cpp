#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/GameReset.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/save/SaveStorage.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameHooks.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "state/StateFeature.h"
#include "state/VitalityProxy.h"
#include "support/PrivateMounts.h"

namespace fs = std::filesystem;

namespace {

constexpr double kDay = 86400;

class PlayerPrefsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        dir_ = fs::temp_directory_path() / ("hm_prefs_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::DeviceClock::Set(device_);
        ResetModules();
        OpenStore();
    }
    void TearDown() override {
        ResetModules();
        engine::DeviceClock::Set(nullptr);
        hmtest::Unmount(dir_);  // when a test mounted a small file system there
        fs::remove_all(dir_);
        engine::Log::SetEcho(true);
    }

    // What a process end does to the game's modules; the data folder stays.
    void ResetModules() {
        GameReset::Run();
        StateFeature::Register();  // the vitality model, as the boot registers it
        engine::FrameHooks::Clear();
        engine::Time::Reset();
        engine::Application::Reset();
        engine::KeyValueStore::SetDefault(nullptr);
    }
    void OpenStore() {
        engine::KeyValueStore::SetDefault(engine::KeyValueStore::Open((dir_ / "save.db").string()));
    }
    engine::KeyValueStore& Store() { return *engine::KeyValueStore::Default(); }
    // What the store holds once its writer has written what it was given.
    std::string Stored(const std::string& key = PlayerPrefsManager::userDataKey) {
        Store().Writer().Wait();
        return Store().GetString(key);
    }

    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::BeginFrame(dt);
            engine::FrameHooks::Run(engine::FramePhase::Update);
        }
    }
    // Records the order of the tick's and the day reset's hooks.
    void RecordHooks() {
        GameHooks::SetSecond(SecondSlot::RoleProxy_SecondUpdate, [this] { order.push_back("role"); });
        GameHooks::SetSecond(SecondSlot::PartyProxy_SecondUpdate, [this] { order.push_back("party"); });
        GameHooks::SetDayReset(DayResetSlot::RoleProxy_DayReset, [this] { order.push_back("dayRole"); });
        GameHooks::SetDayReset(DayResetSlot::ActivityLotteryProxy_DayReset,
                               [this] { order.push_back("dayActivity"); });
        ListenerManager::Add(GEventType::DayReset,
                             {{this, "day"}, [this](const EventArgs&) { order.push_back("DayReset"); }});
    }

    static void SetClock(double stamp) {
        TimeHelper::netTimeStamp = stamp;
        TimeHelper::IsTimeOK = true;
    }

    fs::path dir_;
    std::shared_ptr<engine::FakeDeviceClock> device_ =
        std::make_shared<engine::FakeDeviceClock>(1'766'800'000, 0);
    std::vector<std::string> order;
};

TEST_F(PlayerPrefsManagerTest, FirstBootCreatesAndWritesARecord) {
    bool newDuringInit = false;
    GameHooks::SetInit(InitSlot::GuideProxy,
                       [&] { newDuringInit = PlayerPrefsManager::userData.IsNewPlayer; });
    PlayerPrefsManager::Init();
    EXPECT_TRUE(newDuringInit);
    EXPECT_EQ(PlayerPrefsManager::userData.SaveFlag, 1);
    EXPECT_FALSE(PlayerPrefsManager::userData.IsNewPlayer);
    EXPECT_EQ(PlayerPrefsManager::userData.vitality, 1);  // the vitality model brings 10 down to its maximum
    EXPECT_TRUE(Stored().empty());
    Step(0.02f);
    auto stored = UserData::FromJson(Stored());
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->SaveFlag, 1);
    EXPECT_FALSE(stored->IsNewPlayer);
}

TEST_F(PlayerPrefsManagerTest, WriteBehindWritesOncePerPass) {
    PlayerPrefsManager::Init();
    Step(0.02f);
    ASSERT_FALSE(Stored().empty());
    std::vector<double> seen;
    auto watch = [&] {
        double money = UserData::FromJson(Stored())->money;
        if (seen.empty() || seen.back() != money) seen.push_back(money);
    };
    watch();
    Step(0.05f);  // the next pass is 0.1 s after the last
    PlayerPrefsManager::AddMoney(5);
    watch();
    Step(0.02f);
    PlayerPrefsManager::AddMoney(2);  // two saves within 0.1 s
    for (int i = 0; i < 10; ++i) {
        Step(0.02f);
        watch();
    }
    EXPECT_EQ(seen, (std::vector<double>{0, 7}));

    Store().DeleteKey(PlayerPrefsManager::userDataKey);
    VitalityProxy::Reset();  // its refill marks the record dirty every second
    Step(0.1f, 5);
    EXPECT_TRUE(Stored().empty());  // nothing marked dirty, nothing written
}

TEST_F(PlayerPrefsManagerTest, FocusLossPauseAndQuitWriteThePendingSave) {
    PlayerPrefsManager::Init();
    Step(0.02f);
    PlayerPrefsManager::AddDiamond(3);
    engine::Application::SetFocus(false);
    EXPECT_EQ(UserData::FromJson(Stored())->diamond, 3);
    engine::Application::SetFocus(true);
    PlayerPrefsManager::AddDiamond(2);
    engine::Application::SetPause(true);
    EXPECT_EQ(UserData::FromJson(Stored())->diamond, 5);
    engine::Application::SetPause(false);
    PlayerPrefsManager::SetMoney(40);
    PlayerPrefsManager::OnApplicationQuit();
    EXPECT_EQ(UserData::FromJson(Stored())->money, 40);
    EXPECT_FALSE(PlayerPrefsManager::needSave);
}

TEST_F(PlayerPrefsManagerTest, MissingStoreIsLoggedAndTheWriteRetried) {
    PlayerPrefsManager::Init();
    auto store = engine::KeyValueStore::Open((dir_ / "save.db").string());
    engine::KeyValueStore::SetDefault(nullptr);
    engine::LogCapture log;
    PlayerPrefsManager::AddMoney(9);
    Step(0.1f, 3);
    EXPECT_EQ(log.Count("could not be written"), 1u);  // once per failure streak
    EXPECT_TRUE(PlayerPrefsManager::needSave);
    engine::KeyValueStore::SetDefault(std::move(store));
    Step(0.1f, 10);  // while writes fail they are tried again once a second
    EXPECT_EQ(UserData::FromJson(Stored())->money, 9);
}

TEST_F(PlayerPrefsManagerTest, RestartKeepsAChangeMadeJustBeforeQuitting) {
    // Run 1.
    PlayerPrefsManager::Init();
    Step(1.0f / 60, 30);
    PlayerPrefsManager::Save();
    while (PlayerPrefsManager::needSave) Step(1.0f / 60);  // a save pass has just run
    PlayerPrefsManager::AddMoney(250);
    Step(1.0f / 60, 3);  // 0.05 s: no save pass has come yet
    ASSERT_EQ(UserData::FromJson(Stored())->money, 0);
    PlayerPrefsManager::OnApplicationQuit();
    ResetModules();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);

    // Run 2 on the same data folder.
    OpenStore();
    bool newDuringInit = true;
    GameHooks::SetInit(InitSlot::GuideProxy,
                       [&] { newDuringInit = PlayerPrefsManager::userData.IsNewPlayer; });
    PlayerPrefsManager::Init();
    EXPECT_FALSE(newDuringInit);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 250);
}

TEST_F(PlayerPrefsManagerTest, LastGoodRecordIsKept) {
    UserData good;
    good.SaveFlag = 1;
    good.money = 77;
    Store().SetString(PlayerPrefsManager::userDataKey, good.ToJson());
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 77);
    EXPECT_EQ(UserData::FromJson(Stored(PlayerPrefsManager::backupKey))->money, 77);

    // A damaged record: kept aside, the backup loads in its place and is written back.
    ResetModules();
    OpenStore();
    Store().SetString(PlayerPrefsManager::userDataKey, "{\"money\": 12, trunc");
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 77);
    EXPECT_EQ(Stored(PlayerPrefsManager::unreadableKey), "{\"money\": 12, trunc");
    Step(0.02f);
    EXPECT_EQ(UserData::FromJson(Stored())->money, 77);

    // Neither usable: a new record.
    ResetModules();
    OpenStore();
    Store().SetString(PlayerPrefsManager::userDataKey, "garbage");
    Store().SetString(PlayerPrefsManager::backupKey, "garbage too");
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);
    EXPECT_EQ(PlayerPrefsManager::userData.SaveFlag, 1);
}

// A first run killed between the backup's first write and the record's leaves only the backup:
// it loads and is written to the record, with a warning and no notice (nothing was lost).
TEST_F(PlayerPrefsManagerTest, OnlyTheBackupOfAFirstRunLoadsWithoutAnError) {
    UserData good;
    good.SaveFlag = 1;
    good.money = 500;
    Store().SetString(PlayerPrefsManager::backupKey, good.ToJson());
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel l, std::string_view t) { lines.emplace_back(l, t); });
    PlayerPrefsManager::Init();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(PlayerPrefsManager::userData.money, 500);
    EXPECT_TRUE(SaveStorage::TakeNotices().empty());
    bool warned = false;
    for (const auto& [level, text] : lines) {
        if (text.find("PlayerPrefsManager") == std::string::npos) continue;
        EXPECT_NE(level, engine::LogLevel::Error) << text;
        warned = warned || (level == engine::LogLevel::Warning && text.find("was not written yet") != std::string::npos);
    }
    EXPECT_TRUE(warned);
    Step(0.02f);
    EXPECT_EQ(UserData::FromJson(Stored())->money, 500);
}

// A stored record that does not validate is kept aside and the backup loads; the backup survives.
TEST_F(PlayerPrefsManagerTest, InvalidRecordsAreKeptAsideAndTheBackupLoads) {
    UserData good;
    good.SaveFlag = 1;
    good.money = 77;
    const std::string goodText = good.ToJson();
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "SaveFlag missing"},
        {"[]", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"money": 5})", "SaveFlag missing"},
        {R"({"SaveFlag": 0, "money": 5})", "SaveFlag is 0"},
        {R"({"SaveFlag": "1", "money": 5})", "SaveFlag is not a whole number"},
        {goodText.substr(0, goodText.size() / 2), "not JSON"},
    };
    for (const auto& [text, problem] : cases) {
        ResetModules();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        OpenStore();
        Store().SetString(PlayerPrefsManager::userDataKey, text);
        Store().SetString(PlayerPrefsManager::backupKey, goodText);
        engine::LogCapture log;
        PlayerPrefsManager::Init();
        EXPECT_EQ(PlayerPrefsManager::userData.money, 77) << text;
        EXPECT_TRUE(log.Contains("the stored record is not valid (" + problem)) << text;
        EXPECT_TRUE(log.Contains("kept under userDataKey_unreadable")) << text;
        EXPECT_TRUE(log.Contains("loaded the last good record from userDataKey_backup")) << text;
        EXPECT_EQ(SaveStorage::TakeNotices().size(), 1u) << text;
        PlayerPrefsManager::OnApplicationQuit();
        EXPECT_EQ(Stored(PlayerPrefsManager::unreadableKey), text);
        EXPECT_EQ(UserData::FromJson(Stored(PlayerPrefsManager::backupKey))->money, 77) << text;
        EXPECT_EQ(UserData::FromJson(Stored())->money, 77) << text;
    }

    // No valid copy at all: a new record, said so, and the bad text still kept aside.
    ResetModules();
    OpenStore();
    Store().SetString(PlayerPrefsManager::userDataKey, "{}");
    Store().SetString(PlayerPrefsManager::backupKey, "{\"SaveFlag\": 0}");
    engine::LogCapture log;
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);
    EXPECT_EQ(PlayerPrefsManager::userData.SaveFlag, 1);
    EXPECT_TRUE(log.Contains("userDataKey_backup is not valid (SaveFlag is 0)"));
    EXPECT_TRUE(log.Contains("no valid copy of the record is left"));
    EXPECT_EQ(SaveStorage::TakeNotices().size(), 1u);
    EXPECT_EQ(Stored(PlayerPrefsManager::unreadableKey), "{}");
}

// The backup file outside the database: written at load, at most once a minute, and at quit; the
// newest valid copy (the most play time) wins when the main record is bad.
TEST_F(PlayerPrefsManagerTest, BackupFileFollowsThePlayAndTheNewestCopyLoads) {
    const fs::path file = dir_ / "save-backup.json";
    auto fileMoney = [&] {
        Store().Writer().Wait();
        std::string error;
        auto text = engine::atomic_file::Read(file.string(), error);
        return text ? UserData::FromJson(*text)->money : -1;
    };
    UserData good;
    good.SaveFlag = 1;
    good.money = 10;
    Store().SetString(PlayerPrefsManager::userDataKey, good.ToJson());
    SaveStorage::SetBackupFile(file.string());
    PlayerPrefsManager::Init();
    EXPECT_EQ(fileMoney(), 10);
    PlayerPrefsManager::AddMoney(5);
    Step(0.5f, 2);
    EXPECT_EQ(UserData::FromJson(Stored())->money, 15);
    EXPECT_EQ(fileMoney(), 10);  // not yet a minute
    Step(0.25f, 250);
    PlayerPrefsManager::AddMoney(1);
    Step(0.25f);
    EXPECT_EQ(fileMoney(), 16);
    PlayerPrefsManager::AddMoney(1);
    PlayerPrefsManager::OnApplicationQuit();
    EXPECT_EQ(fileMoney(), 17);
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));

    // The main record is bad; the file has more play time than the backup key.
    ResetModules();
    OpenStore();
    UserData older = good;
    older.gameCostTime = 10;
    older.money = 1;
    UserData newer = good;
    newer.gameCostTime = 50;
    newer.money = 2;
    Store().SetString(PlayerPrefsManager::userDataKey, "{\"SaveFlag\": 1, \"house\": []}");
    Store().SetString(PlayerPrefsManager::backupKey, older.ToJson());
    ASSERT_EQ(engine::atomic_file::Write(file.string(), newer.ToJson()), "");
    SaveStorage::SetBackupFile(file.string());
    engine::LogCapture log;
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 2);
    EXPECT_TRUE(log.Contains("loaded the last good record from " + file.string()));

    // A valid main record with less play time than the file (the last save of a run reached the
    // file only): the newer file loads, and nothing was lost, so the player is not told.
    ResetModules();
    OpenStore();
    Store().SetString(PlayerPrefsManager::userDataKey, older.ToJson());
    Store().SetString(PlayerPrefsManager::backupKey, older.ToJson());
    ASSERT_EQ(engine::atomic_file::Write(file.string(), newer.ToJson()), "");
    SaveStorage::SetBackupFile(file.string());
    log.Clear();
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 2);
    EXPECT_TRUE(log.Contains("(newer than userDataKey)"));
    EXPECT_TRUE(SaveStorage::TakeNotices().empty());
    Step(0.1f);
    EXPECT_EQ(UserData::FromJson(Stored())->money, 2);
}

// A damaged database is moved aside, a new one is made and filled from the newest valid copy, and
// the player is told once.
TEST_F(PlayerPrefsManagerTest, DamagedDatabaseIsRefilledFromTheBackupFile) {
    const std::string db = (dir_ / "save.db").string();
    auto overwrite = [&](long offset, const std::string& bytes) {
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(offset);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"empty", [&] { fs::resize_file(db, 0); }},
        {"garbage header", [&] { overwrite(0, "no database header, just text"); }},
        {"garbage page", [&] { overwrite(4096, std::string(12, '\xff')); }},
        {"garbage page, no backup file", [&] {
             overwrite(4096, std::string(12, '\xff'));
             fs::remove(dir_ / SaveStorage::kBackupFile);
         }},
    };
    for (const auto& [name, damage] : damages) {
        ResetModules();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string error;
        ASSERT_TRUE(SaveStorage::Open(dir_, error)) << error;
        PlayerPrefsManager::Init();
        PlayerPrefsManager::AddMoney(42);
        PlayerPrefsManager::OnApplicationQuit();
        ResetModules();

        damage();
        engine::LogCapture log;
        ASSERT_TRUE(SaveStorage::Open(dir_, error)) << name << ": " << error;
        EXPECT_TRUE(SaveStorage::Recovered()) << name;
        EXPECT_TRUE(log.Contains("the damaged database was moved to " + db + ".damaged-")) << name;
        PlayerPrefsManager::Init();
        const bool restorable = std::string(name).find("no backup") == std::string::npos;
        EXPECT_EQ(PlayerPrefsManager::userData.money, restorable ? 42 : 0) << name;
        EXPECT_TRUE(log.Contains(restorable ? "loaded the last good record from" : "no valid copy")) << name;
        EXPECT_EQ(SaveStorage::TakeNotices().size(), 1u) << name;
        PlayerPrefsManager::OnApplicationQuit();
        EXPECT_EQ(UserData::FromJson(Stored())->money, restorable ? 42 : 0) << name;
        EXPECT_TRUE(Store().IntegrityOk());
    }
}

// A first start killed before the database's first commit leaves an empty file and no backup: the
// next start makes a new database without calling it damage or telling the player a save was lost.
TEST_F(PlayerPrefsManagerTest, AnEmptyDatabaseThatNeverHeldARecordIsMadeAnew) {
    const fs::path db = dir_ / "save.db";
    ResetModules();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::ofstream(db.string()).close();
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(SaveStorage::Open(dir_, error)) << error;
    EXPECT_FALSE(SaveStorage::Recovered());
    PlayerPrefsManager::Init();
    EXPECT_TRUE(SaveStorage::TakeNotices().empty());
    EXPECT_FALSE(log.Contains("damaged"));
    EXPECT_FALSE(log.Contains("no valid copy"));
    PlayerPrefsManager::AddMoney(5);
    PlayerPrefsManager::OnApplicationQuit();
    EXPECT_EQ(UserData::FromJson(Stored())->money, 5);
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
}

// Writes that fail (a full disk): logged and told once per streak, the record kept in memory and
// written once there is room. On a tiny tmpfs where the test may mount one; else on a page cap.
TEST_F(PlayerPrefsManagerTest, FailingWritesAreToldOnceKeptInMemoryAndRetried) {
    ResetModules();
    const bool tmpfs = hmtest::MountTmpfs(dir_, 512 * 1024);
    OpenStore();
    PlayerPrefsManager::Init();
    Step(0.1f);
    ASSERT_FALSE(Stored().empty());
    const fs::path filler = dir_ / "filler";
    if (tmpfs) {
        std::ofstream f(filler, std::ios::binary);
        std::string block(4096, 'f');
        while (f.write(block.data(), block.size())) {
        }
    } else {
        ASSERT_TRUE(Store().LimitPages(std::stol(Store().Pragma("page_count"))));
    }
    engine::LogCapture log;
    PlayerPrefsManager::userData.codeGet.assign(400, std::string(200, 'c'));  // needs new pages
    PlayerPrefsManager::Save();
    for (int i = 0; i < 50; ++i) {  // five seconds of saves that fail
        Step(0.1f);
        Store().Writer().Wait();
    }
    Step(0.1f);
    EXPECT_EQ(log.Count("the save record could not be written"), 1u) << (tmpfs ? "tmpfs" : "page cap");
    EXPECT_TRUE(log.Contains("the disk is full"));
    EXPECT_EQ(SaveStorage::TakeNotices().size(), 1u);
    EXPECT_TRUE(UserData::FromJson(Stored())->codeGet.empty());  // the last good record stays
    EXPECT_EQ(PlayerPrefsManager::userData.codeGet.size(), 400u);

    if (tmpfs) {
        fs::remove(filler);
    } else {
        ASSERT_TRUE(Store().LimitPages(1 << 20));
    }
    Step(0.1f, 15);
    EXPECT_EQ(UserData::FromJson(Stored())->codeGet.size(), 400u);
    Step(0.1f);
    EXPECT_TRUE(log.Contains("the record is written again"));
    EXPECT_TRUE(SaveStorage::TakeNotices().empty());
}

TEST_F(PlayerPrefsManagerTest, RecordWithoutSaveFlagIsReplaced) {
    UserData old;
    old.money = 500;  // SaveFlag 0
    Store().SetString(PlayerPrefsManager::userDataKey, old.ToJson());
    PlayerPrefsManager::Init();
    EXPECT_EQ(PlayerPrefsManager::userData.money, 0);
    EXPECT_EQ(PlayerPrefsManager::userData.SaveFlag, 1);
}

TEST_F(PlayerPrefsManagerTest, FirstTickOfANewRecordRunsTheDayResetBeforeTheHooks) {
    RecordHooks();
    PlayerPrefsManager::Init();  // clock not valid: markDay 0, tick waits for NetTimeOK
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 0);
    Step(0.5f, 4);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(PlayerPrefsManager::IsTickRunning());

    SetClock(20000 * kDay + 100);
    ListenerManager::Trigger(GEventType::NetTimeOK);
    ListenerManager::Trigger(GEventType::NetTimeOK);  // a later re-read: no second tick
    Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"dayRole", "dayActivity", "DayReset", "role", "party"}));
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 20000);
    EXPECT_EQ(PlayerPrefsManager::userData.gameCostTime, 1);

    order.clear();
    Step(0.25f, 4);  // one more second: one tick, no reset
    EXPECT_EQ(order, (std::vector<std::string>{"role", "party"}));
    EXPECT_EQ(PlayerPrefsManager::userData.gameCostTime, 2);
}

TEST_F(PlayerPrefsManagerTest, SeveralMissedDaysGiveOneReset) {
    SetClock(100 * kDay);
    PlayerPrefsManager::Init();
    RecordHooks();
    Step(0.02f);  // first tick: same day, no reset
    EXPECT_EQ(order, (std::vector<std::string>{"role", "party"}));
    order.clear();
    SetClock(103 * kDay + 5);
    Step(0.25f, 4);
    EXPECT_EQ(order, (std::vector<std::string>{"dayRole", "dayActivity", "DayReset", "role", "party"}));
    EXPECT_EQ(PlayerPrefsManager::userData.markDay, 103);
    order.clear();
    Step(0.25f, 4);
    EXPECT_EQ(order, (std::vector<std::string>{"role", "party"}));
}

// The tick counts each played second once, whatever the frames: a frame's overshoot of the second
// is not dropped, a stalled frame (the device asleep) counts only its clamp, and the time scale
// counts as played time.
TEST_F(PlayerPrefsManagerTest, TheTickCountsEachPlayedSecondOnceWhateverTheFrames) {
    struct Case {
        const char* name;
        float dt;
        int frames;
        float scale;
        int ticks;
    };
    const Case cases[] = {
        {"frames of 0.3 s for 30 s", 0.3f, 100, 1, 30},
        {"frames of 1/60 s for 20 s", 1.0f / 60, 1200, 1, 20},
        {"a frame after 1000 s asleep", 1000, 1, 1, 0},
        {"double speed for 5 s", 0.25f, 20, 2, 10},
    };
    SetClock(100 * kDay);
    PlayerPrefsManager::Init();
    Step(0.02f);  // the first second comes at once; the cases' fractions add up below one
    ASSERT_EQ(PlayerPrefsManager::userData.gameCostTime, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int before = PlayerPrefsManager::userData.gameCostTime;
        engine::Time::setTimeScale(c.scale);
        Step(c.dt, c.frames);
        engine::Time::setTimeScale(1);
        EXPECT_EQ(PlayerPrefsManager::userData.gameCostTime - before, c.ticks);
    }
}

TEST_F(PlayerPrefsManagerTest, TimeScaleZeroStopsTheTick) {
    SetClock(100 * kDay);
    PlayerPrefsManager::Init();
    Step(0.02f);
    int ticks = PlayerPrefsManager::userData.gameCostTime;
    engine::Time::setTimeScale(0);
    Step(0.5f, 6);
    EXPECT_EQ(PlayerPrefsManager::userData.gameCostTime, ticks);
}

TEST_F(PlayerPrefsManagerTest, MoneyDiamondAndVitality) {
    std::vector<std::string> sounds;
    std::vector<std::vector<int>> counts;
    int moneyEvents = 0, diamondEvents = 0, vitalityEvents = 0;
    GameHooks::SetSoundPlayer([&](const std::string& s) { sounds.push_back(s); });
    ListenerManager::Add(GEventType::TaskCountAdd, {{this, "task"}, [&](const EventArgs& a) {
                             counts.push_back({EventArg<int>(a, 0), EventArg<int>(a, 1), EventArg<int>(a, 2)});
                         }});
    ListenerManager::Add(GEventType::MoneyChange, {{this, "m"}, [&](const EventArgs&) { ++moneyEvents; }});
    ListenerManager::Add(GEventType::DiamondChange,
                         {{this, "d"}, [&](const EventArgs&) { ++diamondEvents; }});
    ListenerManager::Add(GEventType::VitalityChange,
                         {{this, "v"}, [&](const EventArgs&) { ++vitalityEvents; }});
    PlayerPrefsManager::Init();
    vitalityEvents = 0;
    UserData& d = PlayerPrefsManager::userData;

    PlayerPrefsManager::AddMoney(30);
    PlayerPrefsManager::AddMoney(-100);  // a spend beyond the balance leaves 0
    PlayerPrefsManager::AddMoney(0);
    EXPECT_EQ(d.money, 0);
    EXPECT_EQ(moneyEvents, 3);
    PlayerPrefsManager::SetMoney(-5);
    EXPECT_EQ(d.money, 0);
    PlayerPrefsManager::SetMoney(12);
    EXPECT_EQ(d.money, 12);
    EXPECT_EQ(moneyEvents, 5);
    PlayerPrefsManager::AddDiamond(4);
    PlayerPrefsManager::AddDiamond(-9);
    EXPECT_EQ(d.diamond, 0);
    EXPECT_EQ(diamondEvents, 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"auto_reward", "auto_reward"}));  // gains only
    EXPECT_EQ(counts, (std::vector<std::vector<int>>{{15, 1, 30}, {15, 2, 4}}));

    PlayerPrefsManager::AddVitality(5, false);
    EXPECT_EQ(d.vitality, VitalityProxy::MaxVal);
    PlayerPrefsManager::AddVitality(5, true);
    EXPECT_EQ(d.vitality, VitalityProxy::MaxVal + 5);
    PlayerPrefsManager::AddVitality(-50, true);
    EXPECT_EQ(d.vitality, 0);
    EXPECT_EQ(vitalityEvents, 3);
    PlayerPrefsManager::SetIsFirstLogin(false);
    EXPECT_FALSE(d.isFirstLogin);
}

TEST_F(PlayerPrefsManagerTest, VitalityRefillsOnTheDeviceClock) {
    std::vector<std::string> texts;
    ListenerManager::Add(GEventType::VitalityTimeChange, {{this, "t"}, [&](const EventArgs& a) {
                                                              texts.push_back(EventArg<std::string>(a, 0));
                                                          }});
    PlayerPrefsManager::Init();
    UserData& d = PlayerPrefsManager::userData;
    EXPECT_EQ(d.lastGetVitalityTime, VitalityProxy::FormatDateTime(1'766'800'000));
    d.vitality = 0;
    Step(0.1f);
    EXPECT_EQ(d.vitality, 0);  // less than a second on the device clock
    EXPECT_EQ(texts.back(), "00:01");
    device_->Advance(3);
    Step(0.1f);
    EXPECT_EQ(d.vitality, 1);
    EXPECT_EQ(d.lastGetVitalityTime, VitalityProxy::FormatDateTime(1'766'800'003));
    d.lastGetVitalityTime = "yesterday-ish";  // unreadable: counting starts again from now
    Step(0.1f);
    EXPECT_EQ(d.lastGetVitalityTime, VitalityProxy::FormatDateTime(1'766'800'003));
}

TEST(VitalityProxyTest, DateTimeTextRoundTrips) {
    EXPECT_EQ(VitalityProxy::FormatDateTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(VitalityProxy::FormatDateTime(1'766'841'962), "2025-12-27 13:26:02");
    EXPECT_EQ(VitalityProxy::ParseDateTime("2025-12-27 13:26:02"), 1'766'841'962);
    EXPECT_FALSE(VitalityProxy::ParseDateTime("2025-02-30 10:00:00").has_value());
    EXPECT_FALSE(VitalityProxy::ParseDateTime("2025-12-27 13:26:02x").has_value());
}

}  // namespace
