#pragma once
// The route trip over UserData::newTravelData: the party walks one map's road past up to four
// ornaments, each with one event drawn when the trip starts. Nothing of it runs on a clock, so a
// trip waits across restarts. No call saves by itself: the cost payment before StartTraveling, the
// event completions and the result grants around TravelingComplete do.
//
// CheckRecord (at load) mends stored values out of range with an error line each; a running trip
// is never dropped: broken ornaments, events and shops are taken out, numbers are brought back.

#include <functional>
#include <string>
#include <vector>

#include "core/save/records/ProgressRecords.h"

struct NewTravelData;
struct RewardData;

class NewTravelDataProxy {
public:
    static constexpr int kMaxOrnaments = 4;
    static constexpr int kShopEvent = 1, kPhotoEvent = 2, kEatingEvent = 3, kDialogueEvent = -1;

    static NewTravelData& Data();
    static void CheckRecord();

    static void StartTraveling(int mapId, const std::vector<int>& party);
    static void TravelingComplete(int mapId);
    static std::string GetMapName(int mapId);
    static std::string GetTravelRewardDes(int mapId);
    static void RemoveTravelItemEvent(int ornamentId);
    static bool HaveOldTraveling();
    static bool HaveCollectionItemInDropID(int dropId);

    // The ornament's pending event, or nullptr.
    static const RandomEventData* GetItemEvent(int ornamentId);
    static bool HaveAnyEvent();
    // Completes the ornament's pending event once (task and map counts, then it is taken out, then
    // a save); false when it has none (already completed).
    static bool CompleteItemEvent(int ornamentId);
    // The trip result: the drop scaled by the bonus factor and each listed companion's favour, for
    // the shared reward popup; `completion` runs after its first grant only.
    static RewardData BuildResult(std::function<void()> completion);
};
