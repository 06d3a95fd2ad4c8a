/*
 * Answers questions about a car level from the config tables and raises that level against
 * payment. The row lookups keep no state of their own and fall back to 0, null or an empty value
 * when a row is missing. Both purchases test the rows they need first, then pay, and only then go
 * through one shared step that stores, saves and announces the new level.
 */
#include "travel/CarProxy.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/runtime/GameHooks.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/util/PathManager.h"
#include "engine/core/Log.h"
#include "state/CommonProxy.h"
#include "state/EconomyTypes.h"
#include "travel/TravelCellDataProxy.h"

namespace {

// The key is the car row's Consume group together with the level; null when either row is missing,
// so callers test it before reading.
const ConsumeCfg* Price(int level) {
    const TransportationCfg* car = CarProxy::Row(level);
    return car ? CfgManager::GetCfgByUniqueKey<ConsumeCfg>(car->Consume, level, false) : nullptr;
}

// A car-level entry of a limit row: its value, or -1.
std::vector<int> CarLimits(int limitId) {
    std::vector<int> out;
    const LimitCfg* l = CfgManager::GetCfg<LimitCfg>(limitId, false);
    if (!l) return out;
    // The two lists run in parallel and the shorter one sets the end: with 3 types and 2 values
    // the third type is ignored.
    for (size_t i = 0; i < l->limitType.size() && i < l->limitValue1.size(); ++i)
        if (l->limitType[i] == static_cast<int>(LimitType::CarLimit)) out.push_back(l->limitValue1[i]);
    return out;
}

std::string MapName(int mapId) {
    const TravelMapCfg* m = CfgManager::GetCfg<TravelMapCfg>(mapId, false);
    return m ? CfgManager::GetLanguage(m->MapName) : std::string();
}

void Moved(int level) {
    // The level is stored and saved before the event goes out, so listeners that read carID find
    // the new one.
    PlayerPrefsManager::userData.carID = level;
    PlayerPrefsManager::Save();
    ListenerManager::Trigger(GEventType::CarStateChange, {});
    GameHooks::PlaySound("Car_Levelup");
    engine::Log::Info("CarProxy: the car is at level " + std::to_string(level));
}

}  // namespace

const TransportationCfg* CarProxy::Row(int level) {
    return CfgManager::GetCfg<TransportationCfg>(level, false);
}

int CarProxy::GetCarConsume(int level, ConsumeType type) {
    const ConsumeCfg* p = Price(level);
    if (!p) return 0;
    // Searches from the back, so of two entries with the same type the later one counts. A type
    // without an amount at its index gives 0.
    for (size_t i = p->consumeType.size(); i-- > 0;)
        if (p->consumeType[i] == static_cast<int>(type)) return i < p->consumeNumber.size() ? p->consumeNumber[i] : 0;
    return 0;
}

int CarProxy::GetCarConsumeItemID(int level) {
    const ConsumeCfg* p = Price(level);
    if (!p) return 0;
    for (size_t i = p->consumeType.size(); i-- > 0;)
        if (p->consumeType[i] == static_cast<int>(ConsumeType::Item)) return i < p->itemId.size() ? p->itemId[i] : 0;
    return 0;
}

std::string CarProxy::GetCorrespondingMap(int level) {
    // Wants an entry equal to the level, not merely below it; the first such map in table order
    // wins.
    for (const TravelMapCfg* m : CfgManager::GetCfgList<TravelMapCfg>())
        for (int v : CarLimits(m->Limit))
            if (v == level) return CfgManager::GetLanguage(m->MapName);
    return {};
}

std::vector<int> CarProxy::GetAllCanTravelingMap(int level) {
    std::vector<int> out;
    std::vector<const TravelMapCfg*> maps = CfgManager::GetCfgList<TravelMapCfg>();
    for (size_t i = 0; i + 1 < maps.size(); ++i) {
        std::vector<int> limits = CarLimits(maps[i]->Limit);
        for (size_t k = limits.size(); k-- > 0;)
            if (limits[k] <= level) out.push_back(limits[k]);
    }
    return out;
}

std::string CarProxy::GetAllCanTravelingMapString(int level) {
    std::vector<int> ids = GetAllCanTravelingMap(level);
    std::string text;
    for (size_t i = ids.size(); i-- > 0;) text += MapName(ids[i]) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

bool CarProxy::IsMaxLevel(int level) {
    // With 5 rows this is true for level 4 alone.
    return static_cast<int>(CfgManager::GetCfgList<TransportationCfg>().size()) == level + 1;
}

int CarProxy::AttBonus(int level) {
    const TransportationCfg* car = Row(level);
    const AttCfg* att = car ? CfgManager::GetCfgByUniqueKey<AttCfg>(car->Att, level, false) : nullptr;
    return att && !att->AttNumber.empty() ? att->AttNumber[0] : 0;
}

std::string CarProxy::IconPath(int level) {
    const TransportationCfg* car = Row(level);
    return car ? std::string(PathManager::CarImagePath) + car->Icon : std::string();
}

bool CarProxy::BuyCar() {
    if (PlayerPrefsManager::userData.carID != -1) return false;  // already bought (a second tap)
    const TransportationCfg* first = Row(1);
    // A missing first row costs nothing, and a refused payment leaves carID at -1, so the purchase
    // can be tried again.
    if (!first || !CommonProxy::CheckAndConsume(first->Consume, 1, true)) return false;
    Moved(1);
    TravelCellDataProxy::AddNewTravel();
    return true;
}

bool CarProxy::LevelUp() {
    int c = PlayerPrefsManager::userData.carID;
    const TransportationCfg* car = Row(c);
    // These tests come before the payment, so neither a missing car (-1) nor a missing next row
    // can cost anything.
    if (c < 1 || !car || IsMaxLevel(c) || !Row(c + 1)) return false;
    if (!CommonProxy::CheckAndConsume(car->Consume, c + 1, true)) return false;
    Moved(c + 1);
    return true;
}
