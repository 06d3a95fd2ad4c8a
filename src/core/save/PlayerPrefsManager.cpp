#include "core/save/PlayerPrefsManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/runtime/GameHooks.h"
#include "core/save/SaveCheck.h"
#include "core/save/SaveRead.h"
#include "core/save/SaveStorage.h"
#include "core/time/Countdown.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"

namespace {

constexpr int kTaskCoinGain = 15;  // TaskType::Task15, value1 = the coin id
const CallbackKey kStartKey{nullptr, "PlayerPrefsManager::StartSecondUpdate"};

constexpr double kNever = -1e18;

struct ManagerState {
    int saveTimer = 0;
    int tickTimer = 0;
    double tickStamp = 0;  // the play clock at the game tick's last counted second (Countdown::TakePlay)
    int focusListener = 0;
    int pauseListener = 0;
    bool writeFailing = false;   // the record's writes fail: logged and told once per streak
    bool backupFailing = false;  // the backup's writes fail: logged once per streak
    double lastAttempt = kNever;  // unscaled seconds since start (engine::Time)
    double lastBackup = kNever;
    bool toldAtLoad = false;  // the load told the player of a damaged record (once is enough)
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

// Adds to a coin balance (never below 0), saves and raises `changed`; a gain also plays the reward
// sound and counts for the coin-gain task of `coinId`.
std::filesystem::path& LedgerSlot() {
    static std::filesystem::path file;
    return file;
}

// With the ledger on, every change of a coin balance is one line `COIN BEFORE DELTA AFTER`, flushed
// at once so a killed run keeps the lines of the changes it made (a debug aid for soak runs).
void WriteLedger(const char* coin, double before, double delta, double after) {
    if (LedgerSlot().empty()) return;
    char line[128];
    std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g", coin, before, delta, after);
    PlayerPrefsManager::LedgerLine(line);
}

std::string Fnv1a64(const std::string& text) {
    unsigned long long h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", h);
    return hex;
}

void AddCoin(double& balance, int addVal, GEventType changed, int coinId) {
    double before = balance;
    balance = std::max(0.0, balance + addVal);
    WriteLedger(coinId == 1 ? "money" : "diamond", before, addVal, balance);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(changed);
    if (addVal > 0) {
        GameHooks::PlaySound("auto_reward");
        ListenerManager::Trigger(GEventType::TaskCountAdd, {kTaskCoinGain, coinId, addVal});
    }
}

engine::KeyValueStore* Store() {
    return engine::KeyValueStore::Default();
}

constexpr double kBackupEvery = 60;  // seconds
constexpr double kRetryEvery = 1;
const char* const kRecordSlot = "record";
const char* const kBackupSlot = "backup";
const std::string kFailingNotice = "存档保存失败，游戏进度暂存在内存中，正在重试";
const std::string kRestoredNotice = "存档已损坏，已从最近的备份恢复";
const std::string kLostNotice = "存档已损坏且没有可用的备份，已开始新的游戏";
const std::string kPartRestoredNotice = "存档部分数据已损坏，已从最近的备份恢复";
const std::string kPartResetNotice = "存档部分数据已损坏，已恢复为初始值";
const std::string kOutOfRangeNotice = "存档中有数据超出范围，已修正";

// True when `seconds` have passed since `since` (or the clock has been reset since).
bool Elapsed(double since, double seconds) {
    double now = engine::Time::realtimeSinceStartup();
    return now - since >= seconds || now < since;
}

// A copy of the record that may be loaded, and where it came from (for the log).
struct Copy {
    std::string from;
    std::string text;
};

// The valid copies, the one with the most play time first (the earliest in `copies` on a tie);
// logs the others.
std::vector<const Copy*> ValidNewestFirst(const std::vector<Copy>& copies) {
    std::vector<std::pair<const Copy*, int>> valid;
    for (const Copy& c : copies) {
        if (c.text.empty()) continue;
        std::string problem;
        auto record = UserData::FromValidJson(c.text, problem);
        if (!record) {
            engine::Log::Error("PlayerPrefsManager: " + c.from + " is not valid (" + problem + ")");
        } else {
            valid.emplace_back(&c, record->gameCostTime);
        }
    }
    std::stable_sort(valid.begin(), valid.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<const Copy*> out;
    for (const auto& [c, time] : valid) out.push_back(c);
    return out;
}

// The newest valid copy, each of its members that is damaged taken from the next copy that holds
// it; every mend is logged by its key and the player is told once.
std::optional<UserData> Newest(const std::vector<Copy>& copies, std::string& from, bool& mended) {
    std::vector<const Copy*> valid = ValidNewestFirst(copies);
    mended = false;
    if (valid.empty()) return std::nullopt;
    std::vector<nlohmann::json> parsed;
    parsed.reserve(valid.size());
    std::vector<save_read::Source> sources;
    for (const Copy* c : valid) {
        parsed.push_back(nlohmann::json::parse(c->text, nullptr, false));
        sources.push_back({c->from, &parsed.back()});
    }
    save_read::Report report;
    UserData record = UserData::Read(sources, report);
    from = valid.front()->from;
    for (const std::string& line : report.lines) engine::Log::Warning("PlayerPrefsManager: " + line);
    if (report.damaged) {
        SaveStorage::Tell(report.restored ? kPartRestoredNotice : kPartResetNotice);
        State().toldAtLoad = true;
    }
    mended = report.damaged;
    return record;
}

// Writes the record under the main key, off the frame thread.
void SubmitRecord(engine::KeyValueStore& store, std::string text) {
    store.Writer().Submit(kRecordSlot, [&store, text = std::move(text)] {
        engine::StoreWrite w = store.Commit({{PlayerPrefsManager::userDataKey, text}});
        if (w.ok()) return std::string();
        return (w.status == engine::StoreWrite::Full ? "the disk is full: " : "") + w.error;
    });
}

// Writes a record that validated as the backup: under the backup key and to the backup file.
void SubmitBackup(engine::KeyValueStore& store, std::string text) {
    State().lastBackup = engine::Time::realtimeSinceStartup();
    store.Writer().Submit(kBackupSlot, [&store, text = std::move(text), file = SaveStorage::BackupFile()] {
        engine::StoreWrite w = store.Commit({{PlayerPrefsManager::backupKey, text}});
        std::string error = w.ok() ? "" : w.error;
        if (!file.empty()) {
            std::string fileError = engine::atomic_file::Write(file, text);
            if (!fileError.empty()) error += (error.empty() ? "" : "; ") + fileError;
        }
        return error;
    });
}

// Failure streaks of the writer: the first failure is logged and told, the end is logged.
void OnWriteResult(const engine::BackgroundWriter::Result& r) {
    bool record = r.slot == kRecordSlot;
    bool& failing = record ? State().writeFailing : State().backupFailing;
    if (r.error.empty()) {
        if (failing) engine::Log::Info("PlayerPrefsManager: the " + r.slot + " is written again");
        failing = false;
        return;
    }
    if (record) PlayerPrefsManager::needSave = true;  // kept in memory; written on a later pass
    if (failing) return;
    failing = true;
    engine::Log::Error("PlayerPrefsManager: the " + std::string(record ? "save record" : "backup") +
                       " could not be written: " + r.error + "; trying again");
    if (record) SaveStorage::Tell(kFailingNotice);
}

void CollectWriteResults() {
    if (engine::KeyValueStore* store = Store()) {
        for (const auto& r : store->Writer().TakeResults()) OnWriteResult(r);
    }
}

// One save pass. While writes fail they are retried once a second, unless `now` (quit).
void WritePending(bool now) {
    CollectWriteResults();
    if (!PlayerPrefsManager::needSave) return;
    if (State().writeFailing && !now && !Elapsed(State().lastAttempt, kRetryEvery)) return;
    State().lastAttempt = engine::Time::realtimeSinceStartup();
    PlayerPrefsManager::needSave = false;
    engine::KeyValueStore* store = Store();
    if (!store) {
        OnWriteResult({kRecordSlot, "no key-value store"});
        return;
    }
    std::string text = PlayerPrefsManager::userData.ToJson();
    if (PlayerPrefsManager::LedgerOn()) PlayerPrefsManager::LedgerLine("save " + Fnv1a64(text));
    if (Elapsed(State().lastBackup, kBackupEvery)) SubmitBackup(*store, text);
    SubmitRecord(*store, std::move(text));
}

}  // namespace

bool PlayerPrefsManager::GetSaveData() {
    engine::KeyValueStore* store = Store();
    if (!store) {
        engine::Log::Error("PlayerPrefsManager: no key-value store");
        return false;
    }
    engine::StoreRead main = store->Read(userDataKey);
    std::string problem;
    bool mainValid = false;
    if (main.status == engine::StoreRead::Found && !main.value.empty()) {
        mainValid = UserData::FromValidJson(main.value, problem).has_value();
        if (!mainValid) {
            engine::Log::Error("PlayerPrefsManager: the stored record is not valid (" + problem + "); kept under " +
                               unreadableKey);
            store->Writer().Submit("unreadable", [store, text = main.value] {
                engine::StoreWrite w = store->Commit({{unreadableKey, text}});
                return w.ok() ? std::string() : w.error;
            });
        }
    } else if (main.status == engine::StoreRead::Failed) {
        engine::Log::Error("PlayerPrefsManager: the stored record could not be read: " + main.error);
    }
    bool lost = !mainValid && (main.status == engine::StoreRead::Failed || !main.value.empty() ||
                               SaveStorage::Recovered());

    // Every copy there is; the newest valid one loads (the main record on a tie). A backup can be
    // newer when the last save of a run reached the backup file but not the database.
    std::vector<Copy> copies;
    if (mainValid) copies.push_back({userDataKey, main.value});
    const auto& salvaged = SaveStorage::Salvaged();
    for (size_t i = 0; i < salvaged.size(); ++i) {
        copies.push_back({"copy " + std::to_string(i + 1) + " read from the damaged database", salvaged[i]});
    }
    engine::StoreRead backup = store->Read(backupKey);
    if (backup.status == engine::StoreRead::Failed) engine::Log::Error("PlayerPrefsManager: " + backup.error);
    copies.push_back({backupKey, backup.value});
    if (const std::string& file = SaveStorage::BackupFile(); !file.empty()) {
        std::string error;
        copies.push_back({file, engine::atomic_file::Read(file, error).value_or("")});
        if (!error.empty()) engine::Log::Error("PlayerPrefsManager: " + error);
    }
    std::string from;
    bool mended = false;
    auto record = Newest(copies, from, mended);
    if (record && from == userDataKey) {
        userData = std::move(*record);
        SubmitBackup(*store, mended ? userData.ToJson() : main.value);
        if (mended) Save();
        return true;
    }
    if (record) {
        std::string line = "PlayerPrefsManager: loaded the last good record from " + from;
        if (mainValid) {
            engine::Log::Error(line + " (newer than " + userDataKey + ")");
        } else if (lost) {
            engine::Log::Error(line);
        } else {
            // The first run ended between the backup's first write and the record's: nothing is
            // lost, the backup is that record.
            engine::Log::Warning(line + " (" + userDataKey + " was not written yet)");
        }
        userData = std::move(*record);
        Save();  // the main key gets it
        if (lost && !State().toldAtLoad) SaveStorage::Tell(kRestoredNotice);  // told once
        State().toldAtLoad = State().toldAtLoad || lost;
        return true;
    }
    if (lost) {
        engine::Log::Error("PlayerPrefsManager: no valid copy of the record is left; a new record is made");
        SaveStorage::Tell(kLostNotice);
        State().toldAtLoad = true;
    }
    return false;
}

void PlayerPrefsManager::Init() {
    GetSaveData();
    if (userData.SaveFlag == 0) {
        userData = UserData{};
        userData.SaveFlag = 1;
        Save();
    }
    if (SaveCheck::RunAll(userData) > 0) {
        if (!State().toldAtLoad) SaveStorage::Tell(kOutOfRangeNotice);
        Save();
    }
    if (userData.travelingEventCountData.size() != userData.travelingEventCountIndex.size()) {
        engine::Log::Info(
            "Mirel 开始 数据不对齐 : " + std::to_string(userData.travelingEventCountIndex.size()) + " | " +
            std::to_string(userData.travelingEventCountData.size()));
    }
    GameHooks::RunInits();
    ScheduleHelper::UnSchedule(State().saveTimer);
    State().saveTimer = ScheduleHelper::Schedule(DoSave, 0.1f, ScheduleHelper::Repeatforever, 0);
    engine::Application::RemoveListener(State().focusListener);
    engine::Application::RemoveListener(State().pauseListener);
    State().focusListener = engine::Application::AddFocusListener([](bool focused) {
        if (!focused) WriteSaveToFile();
    });
    State().pauseListener = engine::Application::AddPauseListener([](bool paused) {
        if (paused) WriteSaveToFile();
    });
    userData.IsNewPlayer = false;
    Save();
    StartSecondUpdate();
}

void PlayerPrefsManager::DoSave() {
    WritePending(false);
}

void PlayerPrefsManager::WriteSaveToFile() {
    WritePending(true);
}

void PlayerPrefsManager::OnApplicationQuit() {
    if (beforeQuit) beforeQuit();
    WritePending(true);
    engine::KeyValueStore* store = Store();
    if (!store) return;
    if (userData.SaveFlag != 0) SubmitBackup(*store, userData.ToJson());
    store->Writer().Wait();
    CollectWriteResults();
    if (State().writeFailing) {
        engine::Log::Error("PlayerPrefsManager: the last changes could not be written to the database");
        return;
    }
    store->Flush();
}

void PlayerPrefsManager::StartSecondUpdate(const EventArgs&) {
    if (!TimeHelper::IsTimeOK) {
        if (!State().tickTimer) {
            ListenerManager::Remove(GEventType::NetTimeOK, kStartKey);  // registered once however often armed
            ListenerManager::Add(GEventType::NetTimeOK,
                                 {kStartKey, [](const EventArgs& a) { StartSecondUpdate(a); }});
        }
        return;
    }
    ListenerManager::Remove(GEventType::NetTimeOK, kStartKey);
    if (State().tickTimer) return;  // the tick is scheduled exactly once
    State().tickStamp = Countdown::PlayNow() - 1;  // the tick starts due: its first second at once
    State().tickTimer = ScheduleHelper::Schedule(CountPlaySeconds, 0, ScheduleHelper::Repeatforever, 0);
}

// Every frame: one game second for each whole play second since the last one counted. The
// per-second hooks (online time, the party, the chores, the attributes) thus count each played
// second once: none lost to a frame's overshoot of the second, and no time away (the play clock
// does not move while no frame runs, nor for a clock reading).
void PlayerPrefsManager::CountPlaySeconds() {
    for (double n = Countdown::TakePlay(State().tickStamp); n >= 1; --n) secondUpdate();
}

void PlayerPrefsManager::secondUpdate() {
    userData.gameCostTime += 1;
    Save();
    if (TimeHelper::GetNowDay() > userData.markDay) dayReset();
    GameHooks::RunSecond();
}

void PlayerPrefsManager::dayReset() {
    userData.markDay = TimeHelper::GetNowDay();
    GameHooks::RunDayReset();
    Save();
    ListenerManager::Trigger(GEventType::DayReset);
}

void PlayerPrefsManager::AddMoney(int addVal, const std::string&) {
    AddCoin(userData.money, addVal, GEventType::MoneyChange, 1);
}

void PlayerPrefsManager::AddDiamond(int addVal, const std::string&) {
    AddCoin(userData.diamond, addVal, GEventType::DiamondChange, 2);
}

void PlayerPrefsManager::SetMoney(int val) {
    double before = userData.money;
    userData.money = std::max(val, 0);
    WriteLedger("money", before, userData.money - before, userData.money);
    Save();
    ListenerManager::Trigger(GEventType::MoneyChange);
}

void PlayerPrefsManager::AddVitality(int addVal, bool overMax, const std::string&) {
    int v = userData.vitality + addVal;
    userData.vitality = overMax ? std::max(v, 0) : std::clamp(v, 0, std::max(0, vitalityMax));
    Save();
    ListenerManager::Trigger(GEventType::VitalityChange);
}

void PlayerPrefsManager::SetIsFirstLogin(bool value) {
    userData.isFirstLogin = value;
    Save();
}

bool PlayerPrefsManager::IsTickRunning() {
    return State().tickTimer != 0 && ScheduleHelper::IsScheduled(State().tickTimer);
}

void PlayerPrefsManager::Reset() {
    ScheduleHelper::UnSchedule(State().saveTimer);
    ScheduleHelper::UnSchedule(State().tickTimer);
    ListenerManager::Remove(GEventType::NetTimeOK, kStartKey);
    if (State().focusListener) engine::Application::RemoveListener(State().focusListener);
    if (State().pauseListener) engine::Application::RemoveListener(State().pauseListener);
    if (engine::KeyValueStore* store = Store()) store->Writer().Wait();
    State() = ManagerState{};
    SaveStorage::Reset();
    userData = UserData{};
    needSave = false;
    beforeQuit = nullptr;
}

void PlayerPrefsManager::LedgerLine(const std::string& line) {
    if (LedgerSlot().empty()) return;
    if (std::FILE* f = std::fopen(LedgerSlot().c_str(), "ab")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

bool PlayerPrefsManager::LedgerOn() {
    return !LedgerSlot().empty();
}

void PlayerPrefsManager::SetLedgerFile(const std::filesystem::path& file) {
    LedgerSlot() = file;
}
