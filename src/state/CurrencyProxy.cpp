/*
 * Keeps the daily claim counters in the save record and turns each claim into a drop. Init copies
 * the daily amounts and drop ids from the constant rows into State, and Reset writes those amounts
 * into the counters, so Init has to run before a reset. Money and diamond claims go through Claim,
 * while spirit and mood go through GetAttLimit, which spends in a different order.
 */
#include "state/CurrencyProxy.h"

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "state/AttType.h"
#include "state/CommonProxy.h"
#include "state/ItemType.h"
#include "state/StateHooks.h"

namespace {

// Holds configuration and no progress; the remaining claims live in the save record. In the two
// lists, position 0 is the daily number and position 1 the drop id.
struct CurrencyState {
    int dayLimitTimes = 0;           // DisorderlyCfg 11 [0]
    std::vector<int> spiritMixed;    // DisorderlyCfg 12, empty without the row
    std::vector<int> moodMixed;      // DisorderlyCfg 13
};

CurrencyState& State() {
    static CurrencyState s;
    return s;
}

CurrencyInfo& Info() {
    return PlayerPrefsManager::userData.Currency;
}

bool IsMoney(int type) {
    return type == static_cast<int>(CoinType::Money);
}

// A missing or short row reads as 0, which gives zero claims or drop id 0 instead of an access
// past the end.
int At(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

std::vector<int> ConstantList(DisorderlyType type) {
    const std::vector<int>* list = CfgManager::GetDisorderlyList(type);
    return list ? *list : std::vector<int>{};
}

// The refill row of a drop id at the current house level.
const DropCfg* RefillRow(int dropId) {
    // The second key is the house level minus 1: at level 4 the row (dropId, 3) is taken.
    return CfgManager::GetCfgByUniqueKey<DropCfg>(dropId, StateHooks::NextUnlockFloor() - 1);
}

// Spends one claim of `counter` for the drop at `index` of constant row `row`: nothing without
// claims, without the row or without the drop row.
void Claim(int& counter, DisorderlyType row, size_t index) {
    if (counter < 1) return;
    const std::vector<int>* list = CfgManager::GetDisorderlyList(row);
    if (!list || index >= list->size()) return;
    const DropCfg* drop = RefillRow((*list)[index]);
    if (!drop) return;
    CommonProxy::GetDropItemFromDropCfg(drop, 1);
    counter -= 1;
    PlayerPrefsManager::Save();
}

}  // namespace

void CurrencyProxy::Init() {
    State().dayLimitTimes = At(ConstantList(DisorderlyType::AdvertisingCurrency), 0);
    State().spiritMixed = ConstantList(DisorderlyType::VideoTrength);
    State().moodMixed = ConstantList(DisorderlyType::VideoFeeling);
    // This must follow the three reads above, since Reset copies the daily limits out of State.
    if (PlayerPrefsManager::userData.IsNewPlayer) Reset();
}

void CurrencyProxy::Reset() {
    CurrencyInfo& c = Info();
    // The free claims are a fixed 1, while the video limits come from the tables.
    c.GoldFreeTimes = 1;
    c.GoldLimitTimes = State().dayLimitTimes;
    c.DiamondFreeTimes = 1;
    c.DiamondLimitTimes = State().dayLimitTimes;
    c.SpiritLimitTimes = At(State().spiritMixed, 0);
    c.MoodLimitTimes = At(State().moodMixed, 0);
    PlayerPrefsManager::Save();
}

void CurrencyProxy::DayReset() {
    Reset();
}

int CurrencyProxy::GetFreeTimes(int type) {
    return IsMoney(type) ? Info().GoldFreeTimes : Info().DiamondFreeTimes;
}

void CurrencyProxy::GetFree(int type) {
    if (IsMoney(type)) {
        Claim(Info().GoldFreeTimes, DisorderlyType::FreeCurrency, 0);
    } else {
        Claim(Info().DiamondFreeTimes, DisorderlyType::FreeCurrency, 1);
    }
}

int CurrencyProxy::GetLimitTimes(int type) {
    return IsMoney(type) ? Info().GoldLimitTimes : Info().DiamondLimitTimes;
}

void CurrencyProxy::GetLimit(int type) {
    if (IsMoney(type)) {
        // Position 0 of this row is the daily number, so the drop ids start at 1: money takes
        // position 1 and diamond position 2.
        Claim(Info().GoldLimitTimes, DisorderlyType::AdvertisingCurrency, 1);
    } else {
        Claim(Info().DiamondLimitTimes, DisorderlyType::AdvertisingCurrency, 2);
    }
}

int CurrencyProxy::GetAttLimitTimes(int aType) {
    if (aType == static_cast<int>(AttType::Mood)) return Info().MoodLimitTimes;
    if (aType == static_cast<int>(AttType::Spirit)) return Info().SpiritLimitTimes;
    return 0;
}

int CurrencyProxy::GetAttDayLimitTimes(int aType) {
    if (aType == static_cast<int>(AttType::Mood)) return At(State().moodMixed, 0);
    if (aType == static_cast<int>(AttType::Spirit)) return At(State().spiritMixed, 0);
    return 0;
}

// A video refill of spirit or mood is spent even when its drop row is missing (nothing is granted).
void CurrencyProxy::GetAttLimit(int aType) {
    // An aType other than mood or spirit yields 0 and stops here, so below this line "not mood"
    // can mean spirit alone.
    if (GetAttLimitTimes(aType) <= 0) return;
    bool mood = aType == static_cast<int>(AttType::Mood);
    (mood ? Info().MoodLimitTimes : Info().SpiritLimitTimes) -= 1;
    PlayerPrefsManager::Save();
    if (const DropCfg* drop = RefillRow(mood ? MoodDropId() : SpiritDropId()))
        CommonProxy::GetDropItemFromDropCfg(drop, 1);
}

int CurrencyProxy::DayLimitTimes() {
    return State().dayLimitTimes;
}

int CurrencyProxy::SpiritDropId() {
    return At(State().spiritMixed, 1);
}

int CurrencyProxy::MoodDropId() {
    return At(State().moodMixed, 1);
}

void CurrencyProxy::ResetModel() {
    // Until Init runs again the daily numbers read 0, and a Reset in between would store 0 as the
    // video limits.
    State() = CurrencyState{};
}
