#pragma once
// The random events: story moments with a dialogue and answer options that the promote ends, job
// ends, the house (character interactions and open rooms) and trips offer. The model decides whether
// a trigger offers an event (through the occurrence counters and the table rows), keeps the offered
// events in one saved list per scene, counts timed events down every 0.1 s (with catch-up of the
// time away), completes events and draws the ornament events of a new trip.
//
// Offers: a trigger first tries its scene's one-time rows; a row already completed or listed hands
// over to the repeatable rows (none for view jumps, whose events only the linked window completes).
// A roll from 0 to 99 passes below the row's Pro. An offer is refused while the scene lists an event
// of the chosen row's group. A scene lists at most 20 events after a repeatable addition; one-time
// events are always listed. An offer the list refused answers nothing.

#include <functional>
#include <optional>
#include <vector>

#include "core/save/records/ProgressRecords.h"

struct RandomEventsCfg;

enum class ScenesType { Promote = 1, Work = 2, Home = 3, Travel = 4 };
enum class RandomEvent { UPGRADE = 0, WORK = 1, TRAVEL_ITEM = 2, ROLE_ANI = 3, VIEW_JUMP = 4 };
enum class RandomEventsType { Fixed = 0, Random = 1 };

class RandomEventProxy {
public:
    // Registers the one-time rows on a save that has none registered yet.
    static void Init();

    // Offers at most one event for the trigger; the listed record, or nothing.
    static std::optional<RandomEventData> CheckRandomEvent(ScenesType scene, RandomEvent kind, int triggerId);
    // Counts the task, sets the one-time flag, counts a travel event on its map, takes the record out
    // of its list (a record no longer listed is logged) and saves.
    static void SetRandomEventComplete(const RandomEventData& data);
    // Takes the record out of its scene's list; false when it was not there. Raises the refresh.
    static bool RemoveRandomEvent(const RandomEventData& data);

    // The saved list of the scene; nullptr for a scene outside 1 to 4.
    static std::vector<RandomEventData>* GetRandomEventDataList(ScenesType scene);
    static std::vector<RandomEventData>* GetRandomEventDataList(RandomEvent kind);  // the list a window shows
    static std::optional<RandomEventData> FindEventIDInRandomEventData(int eventId);
    static std::optional<RandomEventData> FindRoleIDInRandomEventData(int roleId);
    static std::vector<int> GetAllRandomEventsDataID(ScenesType scene);
    static bool CheckTravelItemAlreadyInList(int ornamentId);

    static int GetTravelMapEventCount(int mapId);
    // An unlisted Travel record drawn by weight for an ornament of a new trip, or nothing.
    static std::optional<RandomEventData> GetNewTravelingEventData(const std::vector<int>& pool,
                                                                  const std::vector<int>& weights);

    // Catches up the time since the saved stamp (never negative) and (re)starts the 0.1 s countdown,
    // which counts the clock's whole seconds since the stamp, each once (see Tick).
    static void StartUpdataRandomEventData();
    static void StopUpdataRandomEventData();
    static bool CountdownRunning();
    // Adds d seconds to every timed record; records at 0 or below are withdrawn.
    static void ApplyTimeChange(float d);

    // One-time rows: completed (an unregistered id logs and answers false), set, read, registered.
    static bool CheckFixEventPass(int id);
    static void SetFixRandomEventPass(int id, bool pass);
    static bool GetFixRandomEventPass(int id);
    static bool HaveFixRandomEventID(int id);

    // The roll from 0 to 99 of the offers. Default: the engine's random source. Tests script it.
    static inline std::function<int()> roll;

    static void Reset();

private:
    static int AddTime(ScenesType scene, int condition, int triggerId, bool store);
    static const RandomEventsCfg* GetEventRow(int condition, int triggerId, int n);
    static bool GroupListed(ScenesType scene, const RandomEventsCfg* row);
    static std::optional<RandomEventData> OfferFixed(ScenesType scene, RandomEvent kind, int triggerId,
                                                     const RandomEventsCfg& row);
    static std::optional<RandomEventData> OfferRepeat(ScenesType scene, RandomEvent kind, int triggerId);
    static std::optional<RandomEventData> Build(ScenesType scene, RandomEvent kind, const RandomEventsCfg& row,
                                                int triggerId);
    static bool AddEventDataToList(const RandomEventData& data);
    static void CountOnTravelMap(const RandomEventData& data);
    static void Tick();
    static int Roll();
};
