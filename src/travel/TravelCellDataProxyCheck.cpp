// The check of the stored travel records when the save loads: every value out of range is logged
// and mended; a broken offer is dropped, the running trip never is.
#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "travel/TravelCellDataProxy.h"

namespace {

bool Bad(float v) {
    return !std::isfinite(v);
}

void Mend(const std::string& what, const std::string& how) {
    engine::Log::Error("TravelCellDataProxy: stored " + what + "; " + how);
}

// A stamp must be whole seconds as decimal text; another text is cleared (as in a new save).
bool CheckStamp(std::string& stamp, const char* name) {
    if (stamp.empty()) return false;
    bool digits = std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && stamp.size() <= 15) return false;
    Mend(std::string(name) + " \"" + stamp + "\" is not a time stamp", "it is cleared");
    stamp.clear();
    return true;
}

// Why an offer cannot be kept, or empty.
std::string OfferFault(const TravelCellData& o) {
    if (Bad(o.timeLeft)) return "its time left is not a number";
    if (!CfgManager::GetCfg<TravelMapCfg>(o.mapID, false)) return "its map " + std::to_string(o.mapID) + " has no row";
    if (o.teamID.size() < 2) return "its party has fewer than two members";
    if (o.consume < 0) return "its cost " + std::to_string(o.consume) + " is below 0";
    return {};
}

// The stop layout must line up (one stop index and one ornament per span, each stop index a stop
// of the map); otherwise it is cleared and the trip window lays it out again.
bool CheckLayout(TravelCellData& t) {
    bool ok = t.waitTimeSpace.size() == t.endterStopPointIndex.size() || t.waitTimeSpace.empty();
    ok = ok && t.waitTimeSpace.size() <= t.travelItemID.size();
    for (int s : t.endterStopPointIndex) ok = ok && s >= 0 && static_cast<size_t>(s) < t.waitTime.size();
    for (const TravelWaitSpan& s : t.waitTimeSpace) ok = ok && !Bad(s.x) && !Bad(s.y) && s.x <= s.y;
    if (ok) return false;
    Mend("trip's stop layout does not line up", "it is laid out again");
    t.waitTimeSpace.clear();
    t.endterStopPointIndex.clear();
    t.waitSpaceIndex = -1;
    t.mapUseTime = -1;
    t.allWaitTime = 0;
    t.subWaitTime = 0;
    return true;
}

bool CheckTrip(TravelCellData& t) {
    bool changed = false;
    auto fix = [&](bool bad, const std::string& what, const std::string& how, auto apply) {
        if (!bad) return;
        Mend(what, how);
        apply();
        changed = true;
    };
    fix(Bad(t.originalTime) || t.originalTime < 0, "trip duration is out of range", "it is taken as 0",
        [&] { t.originalTime = 0; });
    fix(Bad(t.useTime) || t.useTime < 0 || t.useTime > t.originalTime, "trip time left is out of range",
        "it is brought into 0.." + std::to_string(static_cast<int>(t.originalTime)),
        [&] { t.useTime = Bad(t.useTime) ? t.originalTime : std::clamp(t.useTime, 0.f, t.originalTime); });
    fix(Bad(t.speedMultiply) || t.speedMultiply < 1, "trip speed is out of range", "it runs at 1",
        [&] { t.speedMultiply = 1; });
    fix(Bad(t.mapUseTime) || (t.mapUseTime < 0 && t.mapUseTime != -1), "trip movement left is out of range",
        "it is laid out again", [&] { t.mapUseTime = -1; });
    fix(Bad(t.subWaitTime) || t.subWaitTime < 0, "trip wait left is out of range", "it is 0", [&] { t.subWaitTime = 0; });
    fix(Bad(t.allWaitTime) || t.allWaitTime < 0, "trip wait sum is out of range", "it is 0", [&] { t.allWaitTime = 0; });
    changed = CheckLayout(t) || changed;
    int spans = static_cast<int>(t.waitTimeSpace.size());
    fix(t.waitSpaceIndex < -1 || t.waitSpaceIndex >= spans, "trip stop index is out of range", "the party moves",
        [&] { t.waitSpaceIndex = -1; });
    // A stop already handled is the last one passed: it offers nothing again.
    int handled = std::min(spans, static_cast<int>(t.passItemID.size())) - 1;
    fix(t.lastWaitSpaceIndex < -1 || t.lastWaitSpaceIndex >= spans, "trip last stop index is out of range",
        "it is the last stop passed", [&] { t.lastWaitSpaceIndex = std::max(-1, handled); });
    std::vector<int> team;  // a role listed twice would be paid twice
    for (int id : t.teamID)
        if (std::find(team.begin(), team.end(), id) == team.end()) team.push_back(id);
    fix(team.size() != t.teamID.size(), "trip party lists a role twice", "it goes once", [&] { t.teamID = team; });
    fix(t.teamID.empty() || t.teamID[0] != TravelCellDataProxy::kTeamPlayer, "trip party does not start with the player",
        "the player leads it", [&] { t.teamID.insert(t.teamID.begin(), TravelCellDataProxy::kTeamPlayer); });
    if (!CfgManager::GetCfg<TravelMapCfg>(t.mapID, false))
        engine::Log::Error("TravelCellDataProxy: the trip's map " + std::to_string(t.mapID) +
                           " has no row; the trip runs on without its map");
    return changed;
}

// Out of range, the car is the highest one the level-up reaches (it stops one row before the last,
// which is only shown as the next car) and none below it; while a trip runs there is a car (the trip
// needed it), so the first one.
bool CheckCar(int& car, bool tripRunning) {
    int rows = static_cast<int>(CfgManager::GetCfgList<TransportationCfg>().size());
    int top = rows > 1 ? rows - 1 : rows;
    if (car == -1 || (car >= 1 && car <= top)) return false;
    int mended = car > top && top > 0 ? top : tripRunning && top > 0 ? 1 : -1;
    Mend("car level " + std::to_string(car) + " is out of range", "it is " + std::to_string(mended));
    car = mended;
    return true;
}

}  // namespace

void TravelCellDataProxy::CheckRecord() {
    UserData& d = PlayerPrefsManager::userData;
    bool changed = CheckStamp(d.lastUpdataTravelTime, "lastUpdataTravelTime");
    changed = CheckStamp(d.lastRefleshTravelTime, "lastRefleshTravelTime") || changed;
    auto& offers = d.travelCellData;
    for (auto it = offers.begin(); it != offers.end();) {
        std::string fault = OfferFault(*it);
        if (fault.empty()) {
            ++it;
            continue;
        }
        Mend("offer of map " + std::to_string(it->mapID) + ": " + fault, "the offer is dropped");
        it = offers.erase(it);
        changed = true;
    }
    if (offers.size() > static_cast<size_t>(kMaxOffers)) {
        // Older saves piled offers up with nothing to show them: the newest are kept.
        Mend(std::to_string(offers.size()) + " stored offers", "the oldest beyond " + std::to_string(kMaxOffers) + " are dropped");
        offers.erase(offers.begin(), offers.end() - kMaxOffers);
        changed = true;
    }
    if (d.travelingData) changed = CheckTrip(*d.travelingData) || changed;
    bool tripRunning = d.newTravelData.isTraveling || (d.travelingData && d.travelingData->isStart);
    changed = CheckCar(d.carID, tripRunning) || changed;
    if (changed) PlayerPrefsManager::Save();
}
