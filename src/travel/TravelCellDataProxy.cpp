#include "travel/TravelCellDataProxy.h"

#include <algorithm>
#include <cmath>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "core/save/PlayerPrefsManager.h"
#include "core/time/Countdown.h"
#include "core/time/TimeHelper.h"
#include "engine/core/Log.h"
#include "progress/RandomEventProxy.h"
#include "state/RoleProxy.h"

namespace {

UserData& Data() {
    return PlayerPrefsManager::userData;
}

}  // namespace

int TravelCellDataProxy::Favor(int roleId) {
    return RoleProxy::GetAtt(static_cast<AttType>(roleId + kFavorOffset));
}

int TravelCellDataProxy::GetUnlockMapIndex() {
    return Data().carID;
}

bool TravelCellDataProxy::TravelUnlock() {
    return Data().carID > 0;
}

bool TravelCellDataProxy::HaveOldTraveling() {
    return Data().travelingData && Data().travelingData->isStart;
}

// Whole seconds since a stored stamp, the stamp moved on by them (Countdown): a stamp ahead of the
// clock (an early reading, a clock set back) counts no time and stays, so nothing counts twice.
int TravelCellDataProxy::Elapsed(std::string& stamp) {
    double d = Countdown::Take(stamp);
    return d > 2147483647.0 ? 2147483647 : static_cast<int>(d);
}

// --- the catch-up and the tick ---------------------------------------------------------------

void TravelCellDataProxy::CatchUp() {
    UserData& d = Data();
    if (d.lastUpdataTravelTime.empty()) return;
    Count(Elapsed(d.lastUpdataTravelTime), false);
}

// `elapsed` seconds off the offers (an offer that runs out goes, announced by a tick, silently in
// the catch-up) and the running trip.
void TravelCellDataProxy::Count(int elapsed, bool announce) {
    if (elapsed <= 0) return;
    UserData& d = Data();
    auto& offers = d.travelCellData;
    for (size_t i = 0; i < offers.size();) {
        offers[i].timeLeft -= static_cast<float>(elapsed);
        if (offers[i].timeLeft > 0) {
            ++i;
            continue;
        }
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        if (!announce) continue;
        ListenerManager::Trigger(GEventType::TravelCellReflesh, {});
        ListenerManager::Trigger(GEventType::TravelCellDeleteReset, {});
    }
    if (!d.travelingData || !d.travelingData->isStart) return;
    if (elapsed > 1) CatchUpTrip(*d.travelingData, elapsed - 1);
    TickTrip(*d.travelingData);
}

// The movement left is the time left without the waits still to come (a wait under way counts
// what is left of it). A trip whose stops are not laid out yet keeps it unset.
void TravelCellDataProxy::CatchUpTrip(TravelCellData& trip, int elapsed) {
    trip.useTime = std::max(0.f, trip.useTime - trip.speedMultiply * static_cast<float>(elapsed));
    if (trip.mapUseTime != -1) {
        float e = trip.originalTime - trip.useTime, waits = 0;
        for (const TravelWaitSpan& s : trip.waitTimeSpace)
            if (s.y > e) waits += std::min(s.y - s.x, s.y - e);
        trip.mapUseTime = std::max(0.f, trip.useTime - waits);
    }
    CheckPassItemEvent();
}

// The seconds since the tick's stamp (none for a stamp ahead of the clock), then the offer refresh.
void TravelCellDataProxy::UpdateTravelCellData() {
    if (!TimeHelper::IsTimeOK) return;
    Count(Elapsed(Data().lastUpdataTravelTime), true);
    RefreshOffers();
    ListenerManager::Trigger(GEventType::TravelCellUpdata, {});
}

void TravelCellDataProxy::TickTrip(TravelCellData& trip) {
    trip.useTime = std::max(0.f, trip.useTime - trip.speedMultiply);
    trip.waitSpaceIndex = -1;
    float e = trip.originalTime - trip.useTime;
    for (int i = static_cast<int>(trip.waitTimeSpace.size()) - 1; i >= 0; --i) {
        const TravelWaitSpan& s = trip.waitTimeSpace[static_cast<size_t>(i)];
        if (e < s.x || e > s.y) continue;
        trip.waitSpaceIndex = i;
        trip.subWaitTime = s.y - e;
        if (i != trip.lastWaitSpaceIndex && static_cast<size_t>(i) < trip.travelItemID.size()) {
            trip.lastWaitSpaceIndex = i;
            int id = trip.travelItemID[static_cast<size_t>(i)];
            AddPassItem(trip, id);
            RandomEventProxy::CheckRandomEvent(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, id);
        }
        break;
    }
    if (trip.waitSpaceIndex == -1 && trip.mapUseTime != -1) {
        trip.mapUseTime = std::max(0.f, trip.mapUseTime - 1);
        trip.subWaitTime = 0;
    }
}

// One offer per offer period at most, however many periods passed while away.
void TravelCellDataProxy::RefreshOffers() {
    UserData& d = Data();
    if (d.lastRefleshTravelTime.empty()) {
        d.lastRefleshTravelTime = TimeHelper::GetNowTimeString();
        return;
    }
    int period = CfgManager::GetDisorderlyValue(DisorderlyType::TravelCd, 0).value_or(0);
    if (period <= 0) return;
    double since = std::trunc(TimeHelper::GetTimeDifference_Minute(d.lastRefleshTravelTime));
    if (since >= period) AddNewTravel();  // a clock behind the stamp is not due yet
}

void TravelCellDataProxy::CheckPassItemEvent() {
    UserData& d = Data();
    if (!d.travelingData) return;
    TravelCellData& trip = *d.travelingData;
    std::vector<int> passed = CheckPassItemNumByTime(trip.originalTime - trip.useTime, trip);
    if (passed.size() == trip.passItemID.size()) return;
    engine::Log::Debug("Travel 数据不一, 进行填充");
    if (passed.size() < trip.passItemID.size()) {
        engine::Log::Debug("Travel 通过摆件ID检测错误, 请进行数据检测");
        return;
    }
    for (size_t i = trip.passItemID.size(); i < passed.size(); ++i) {
        trip.lastWaitSpaceIndex = static_cast<int>(i);
        AddPassItem(trip, passed[i]);
        RandomEventProxy::CheckRandomEvent(ScenesType::Travel, RandomEvent::TRAVEL_ITEM, passed[i]);
    }
}

std::vector<int> TravelCellDataProxy::CheckPassItemNumByTime(float time, const TravelCellData& trip) {
    std::vector<int> out;
    for (size_t i = 0; i < trip.waitTimeSpace.size() && i < trip.travelItemID.size(); ++i)
        if (trip.waitTimeSpace[i].x <= time) out.push_back(trip.travelItemID[i]);
    return out;
}

void TravelCellDataProxy::AddPassItem(TravelCellData& trip, int id) {
    trip.passItemID.push_back(id);
    engine::Log::Debug("Travel 经过摆件 ID :" + std::to_string(id));
}

float TravelCellDataProxy::GetPassWaitTime(const TravelCellData& trip) {
    float e = trip.originalTime - trip.useTime, sum = 0;
    for (size_t i = trip.waitTimeSpace.size(); i-- > 0;) {
        if (trip.waitTimeSpace[i].y > e || i >= trip.endterStopPointIndex.size()) continue;
        int stop = trip.endterStopPointIndex[i];
        if (stop >= 0 && static_cast<size_t>(stop) < trip.waitTime.size()) sum += static_cast<float>(trip.waitTime[static_cast<size_t>(stop)]);
    }
    return sum;
}
