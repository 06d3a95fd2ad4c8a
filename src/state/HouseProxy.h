#pragma once
// The house model: floors, rooms and furniture parts with their lock states, unlock countdowns,
// levels and skins, the floors' progress boxes and the character interactions played once. The
// records live in UserData::house and are edited in place; every change asks for a save.
//
// A floor or room goes Lock -> UnlockCD (the unlock windows, after paying) -> Open (the per-second
// tick once its OpenTime has passed on the network clock); free entries start Open, and a free
// room opens with its floor. A part's level only rises, 0 (not built) to MaxLv; the attribute
// bundle of its present level is on the role sheet. NextUnlockFloor, the house level, is the
// highest open floor + 1 (0 while none is open); costs and rewards key their rows by it minus 1.
//
// Events: FloorStateChange [floor id], RoomStateChange [room id], PartUpgrade [part id],
// RoomDresChange [room id]. Other models are reached through `sink` (HouseSink.h).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/CfgRows.h"
#include "core/save/records/StateRecords.h"
#include "state/HouseSink.h"
#include "state/LockEnum.h"
#include "state/RoomMsg.h"
#include "state/SenceInteractionMsg.h"

class HouseProxy {
public:
    static constexpr int HallRoomId = 2;  // the hall, with the piggy bank
    static constexpr int WCRoomId = 3;    // the toilet room, whose opening carries the tutorial hooks
    static constexpr int GarageRoomId = 999;
    static inline int NextUnlockFloor = 0;
    static inline HouseSink sink = HouseSink::Defaults();

    // ---- records and indexes ----
    // Binds UserData::house; on a new save fills the floor, room and part records from the tables;
    // builds the summaries and indexes. On the run that filled the rooms, once every model's Init
    // has returned, the initial skins enter the inventory and the bundles of the initial skins and
    // of the free parts go onto the role sheet.
    static void Init();
    static FloorInfo* GetFloorInfo(int floorId);
    static RoomInfo* GetRoomInfo(int roomId);
    static PartInfo* GetPartInfo(int partId);
    static RoomMsg* GetRoomMsg(int roomId);
    static RoomInfo* GetRoomInfoByPartId(int partId);
    static int FloorCount();
    static int GetRoomPartsUnlockNum(int roomId);
    static std::vector<SenceInteractionMsg>* GetInteractionMsg(int roleId);
    static bool IsEventFirst(int id);
    static void EventDone(int id);
    static const std::vector<const DecorationCfg*>* GetDresCfgTeam(int dresId);

    // ---- unlock and countdown ----
    static void UnlockFloor(int floorId, bool runCd = true);
    static void UnlockRoom(int roomId, bool runCd = true);
    static void ReduceFloorUnlockCD(int floorId, int reduce);
    static void ReduceRoomUnlockCD(int roomId, int reduce);
    static void SecondUpdate();  // the game tick's hook: opens what has counted down
    static void CheckFloorRoomsUnlock(int floorId);
    static void CheckRoomPartsUnlock(int roomId);

    // ---- parts ----
    static void UpgradePart(int partId);
    static void ChangePartRoleAtt(int attCfgId, int lv, bool isAdd);

    // ---- floor progress and boxes ----
    static float GetFloorProgress(int floorId);       // built share, 0 .. 1
    static int GetFloorProgressPercent(int floorId);  // the same in whole percent, rounded down
    static bool IsFloorPGRewardGet(int floorId, int index);
    static bool IsFloorBoxRewardCanGet(int floorId, int index);
    static void GetFloorPGReward(int floorId, int index);

    // ---- red dots ----
    static bool IsFloorCanUnlock(int floorId);
    static bool IsRoomCanUnlock(int roomId);
    static bool IsPartCanUpgrade(int partId);
    static bool IsRoomPartsCanUpgrade(int roomId);
    static bool HasUpgradePart();
    static bool BuildIconIsRed();

    // ---- skins and debug ----
    static void ChangeRoomDecorate(int roomId, int wallId, int doorId);
    static void UnlockHouse();  // the debug panel: opens and builds everything at once

    static void Reset();  // forgets the indexes and the bound record; the sink back to its defaults

private:
    static void FillRooms();
    static void FillFloors();
    static void FillParts();
    static void BuildRoomMsgs();
    static void BuildInteractions();
    static void GrantInitialHouse();
    static bool Limit(int limitId);                // limit 0 passes; others ask the sink
    static bool Afford(int consumeId, int subId);  // no cost id is affordable without the sink
    static void Task(int taskType);
    static bool Due(LockEnum state, double start, int openTime, const char* kind, int id);
    static void OpenFloor(FloorInfo& floor);
    static void OpenRoom(RoomInfo& room);
    static bool FloorLevels(int floorId, int& cur, int& max);  // false when not open or without parts

    static inline HouseInfo* _house = nullptr;
    static inline std::map<int, FloorInfo*> _floorDic;
    static inline std::map<int, RoomInfo*> _roomDic;
    static inline std::map<int, PartInfo*> _partDic;
    static inline std::map<int, RoomMsg> _roomMsgDic;
    static inline std::map<int, std::vector<SenceInteractionMsg>> _interactDic;
    static inline std::map<int, std::vector<const DecorationCfg*>> _dresTeamDic;
    static inline int _grantTimer = 0;
    static inline std::set<std::string> _clockBehind;  // entries whose backward clock was logged
};
