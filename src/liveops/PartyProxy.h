#pragma once
// The party's model: each Party row opens by its limit, can be held a number of times a day, costs
// its Consume row and pays a drop row chosen by how many characters take part. One party runs at a
// time, at the house spot and for the seconds of the SenceInteraction row of the same id; it counts
// down on the game tick once the game has loaded, survives a restart (the record keeps its id and
// the seconds left, saved every 5 s) and ends with the reward popup. Records: UserData::party.
// The party lasts its seconds of play: the game tick counts each played second once (the play
// clock, Countdown.h), and time away (the game closed or asleep) does not count, nor does a
// reading of the network clock; after a restart the party goes on from the seconds it had left.

#include <vector>

#include "engine/core/Object.h"

class NpcBase;
class MapTargetEvent;

class PartyProxy {
public:
    static constexpr int kSaveInterval = 5;  // seconds between saves while a party runs
    static constexpr int kActLimitId = 35;   // the limit that opens the feature
    static constexpr int kTaskPartyEnd = 26;

    static void Init();  // binds the record, gives every row its day's times, waits for the load
    static int RuningId();
    static int RuningCD();
    static bool IsActive() { return _isActive; }
    static bool CheckActive();  // latched once true in a run
    static bool IsRepoint();    // a party can be held now
    static int GetLeftTimes(int partyId);
    static bool ReduceLeftTimes(int partyId);
    // Its rows (the party and its house spot) exist and a time is left today: a start may be paid.
    static bool CanStart(int partyId);
    static void Start(int partyId, const std::vector<int>& roleIds);  // the caller has paid (CanStart)
    static void End();
    static void SecondUpdate();
    static void DayReset();
    static void InitPartyNpc();  // the house's targets are up: the running party's characters
    static bool IsPartyNpc(int roleId);
    static void Reset();

private:
    static void GameInitLoadingOkCB();
    static void Gather(const std::vector<int>& roleIds);  // park the characters and light the spot

    static inline int _saveCd = 0;
    static inline bool _isActive = false, _isGameInitOk = false;
    static inline engine::Handle<MapTargetEvent> _partyMTgEvent;
    static inline std::vector<engine::Handle<NpcBase>> _partyNpcList;  // gone with the house, never dangling
};
