/*
 * Keeps the daily sign-in's progress in the saved user record. Init has to run before the board is
 * read, since it brings the stored day into range and fills listExtra. A claim is two calls,
 * SetHavSign(true) and then AddSignDay, and DayReset later clears the flag without moving the day.
 * Row combines the round type with a day to find the reward row.
 */
#include "liveops/SignProxy.h"

#include "config/CfgManager.h"
#include "core/platform/GameConfig.h"
#include "core/save/PlayerPrefsManager.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kSignViewPath = "Assets/AddressableAsset/Views/SignView/Textures/";
}

// Returns the live record, not a copy: a caller that writes through it must ask for the save
// itself.
SignMsg& SignProxy::data() {
    return PlayerPrefsManager::userData.signMsg;
}

void SignProxy::Init() {
    SignMsg& d = data();
    if (d.dayCount < 1 || d.dayCount > GameConfig::maxSignDay) {
        engine::Log::Error("SignProxy: stored dayCount " + std::to_string(d.dayCount) + " is outside 1.." +
                           std::to_string(GameConfig::maxSignDay) + "; the round goes on from day 1");
        d.dayCount = 1;
        PlayerPrefsManager::Save();
    }
    // Filled only when empty, so flags stored earlier survive the next start.
    if (d.listExtra.empty()) RefreshExtraList();
}

void SignProxy::SetHavSign(bool value) {
    data().haveSign = value;
    PlayerPrefsManager::Save();
}

void SignProxy::AddSignDay() {
    SignMsg& d = data();
    d.dayCount += 1;
    // With maxSignDay at 7, day 6 becomes 7, while day 7 becomes 8 and wraps to 1. The wrap also
    // ends the first round, so Row reads the later round's rows from then on.
    if (d.dayCount > GameConfig::maxSignDay) {
        SetIsFirstRound(false);
        d.dayCount = 1;
    }
    PlayerPrefsManager::Save();
}

void SignProxy::SetIsFirstRound(bool value) {
    data().isFirstRound = value;
    PlayerPrefsManager::Save();
}

void SignProxy::RefreshExtraList() {
    data().listExtra.assign(GameConfig::maxSignDay, true);
    PlayerPrefsManager::Save();
}

bool SignProxy::HaveSign() {
    return data().haveSign;
}

int SignProxy::RoundType() {
    return data().isFirstRound ? kFirstRound : kLaterRound;
}

const SignCfg* SignProxy::Row(int day) {
    return CfgManager::GetCfgByUniqueKey<SignCfg>(RoundType(), day, false);
}

std::string SignProxy::SignIconPath() {
    const SignCfg* row = Row(data().dayCount);
    return row ? std::string(kSignViewPath) + row->signIcon : std::string();
}
