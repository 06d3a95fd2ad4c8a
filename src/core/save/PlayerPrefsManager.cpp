#include "core/save/PlayerPrefsManager.h"

#include <algorithm>

#include "core/runtime/GameHooks.h"
#include "core/time/ScheduleHelper.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr int kTaskCoinGain = 15;  // TaskType::Task15, value1 = the coin id
const CallbackKey kStartKey{nullptr, "PlayerPrefsManager::StartSecondUpdate"};

struct ManagerState {
    int saveTimer = 0;
    int tickTimer = 0;
    int focusListener = 0;
    int pauseListener = 0;
    bool writeFailing = false;  // log a failing store once per failure streak
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

// Adds to a coin balance (never below 0), saves and raises `changed`; a gain also plays the reward
// sound and counts for the coin-gain task of `coinId`.
void AddCoin(double& balance, int addVal, GEventType changed, int coinId) {
    balance = std::max(0.0, balance + addVal);
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(changed);
    if (addVal > 0) {
        GameHooks::PlaySound("auto_reward");
        GameHooks::AddTaskCount(kTaskCoinGain, coinId, addVal);
    }
}

engine::KeyValueStore* Store() {
    return engine::KeyValueStore::Default();
}

}  // namespace

bool PlayerPrefsManager::GetSaveData() {
    engine::KeyValueStore* store = Store();
    if (!store) {
        engine::Log::Error("PlayerPrefsManager: no key-value store");
        return false;
    }
    std::string text = store->GetString(userDataKey);
    if (auto record = UserData::FromJson(text)) {
        userData = std::move(*record);
        store->SetString(backupKey, text);
        return true;
    }
    if (!text.empty()) {
        engine::Log::Error("PlayerPrefsManager: the stored record cannot be read; kept under " +
                           unreadableKey);
        store->SetString(unreadableKey, text);
    }
    if (auto backup = UserData::FromJson(store->GetString(backupKey))) {
        engine::Log::Error("PlayerPrefsManager: loaded the last good record from " + backupKey);
        userData = std::move(*backup);
        Save();  // the main key gets a readable record again
        return true;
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
    if (!needSave) return;
    needSave = false;
    engine::KeyValueStore* store = Store();
    bool ok = store && store->SetString(userDataKey, userData.ToJson());
    if (ok) {
        State().writeFailing = false;
        return;
    }
    if (!State().writeFailing) engine::Log::Error("PlayerPrefsManager: the save record could not be written");
    State().writeFailing = true;
    needSave = true;  // try again on the next pass
}

void PlayerPrefsManager::WriteSaveToFile() {
    DoSave();
    if (engine::KeyValueStore* store = engine::KeyValueStore::Default()) store->Flush();
}

void PlayerPrefsManager::OnApplicationQuit() {
    WriteSaveToFile();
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
    State().tickTimer = ScheduleHelper::Schedule(secondUpdate, 1, ScheduleHelper::Repeatforever, 0);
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
    userData.money = std::max(val, 0);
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
    State() = ManagerState{};
    userData = UserData{};
    needSave = false;
}
