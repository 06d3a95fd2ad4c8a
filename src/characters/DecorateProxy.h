#pragma once
// The dress-up model: the DresUp table indexed by role and by room, the feature gate (latched once
// it passes), the decorations obtained during this run and not yet looked at, the red points, mixing
// a decoration from its fragments, and the outfit and skin choices staged in the dress-up window
// until it closes. The worn outfits and skins are the player-state models' (RoleProxy, HouseProxy);
// a commit goes through their change calls, which move the attribute bundles on the clamped path.
//
// Events raised: DecorateMix [decoration id]. Through the state models: RoleDresChange, RoomDresChange.

#include <functional>
#include <map>
#include <vector>

#include "config/CfgRows.h"

enum class DresUpType { Role = 1, House = 2 };
enum class DresUpRoomType { Clothing = 1, WallFloor = 2, Door = 3 };

struct RoleWearMsg {
    int RoleId = 0;
    int DecorateId = 0;
};
struct RoomWearMsg {
    int RoomId = 0;
    int WallDecorateId = 0;  // 0: that skin is not changed
    int DoorDecorateId = 0;
};

class DecorateProxy {
public:
    static constexpr float kCommitDelay = 0.5f;  // seconds from the transition's start to the commit

    static void Init();

    static bool IsAct() { return _isActive; }
    static bool CheckActive();

    static bool IsNewGet(int id);
    static bool HasNewGet() { return !_newGetList.empty(); }
    static void AddNewGet(int id);
    static void RemoveNewGet(int id);
    static void CleanNewGet() { _newGetList.clear(); }

    static const DresUpCfg* GetRoleDresUpCfg(int roleId);
    static const DresUpCfg* GetRoomWallDresUpcfg(int roomId);
    static const DresUpCfg* GetRoomDoorDresUpcfg(int roomId);

    static bool IsCanMix(const DresUpCfg& row);
    static bool IsRoleRedPoint();
    static bool IsRoleRedPoint(int roleId);
    static bool IsFloorRedPoint();
    static bool IsFloorRedPoint(int floorId);
    static bool IsRoomRedPoint(int roomId);
    static bool IsFragmentRedPoint();
    // The spare pieces the fragment sale sells: the fragments of owned decorations and the
    // decorations held more than once, each id once.
    static std::vector<int> SpareIds();

    static void Mix(int decorateId);

    static void ChangeRoleWear(int roleId, int decorateId);
    static void ChangeRoomWear(int roomId, DresUpRoomType type, int decorateId);
    static bool IsRoleWear(int roleId, int decorateId);
    static bool IsRoomWear(int roomId, DresUpRoomType type, int decorateId);
    static bool HasStaged() { return !_roleWearDic.empty() || !_roomWearDic.empty(); }
    static void CleanWearMsg();
    static void CheckChange();

    // Starts the full-screen dress-up transition (the transition window sets it; unset: none).
    static inline std::function<void()> playTransition;

    static void Reset();

private:
    static bool IsRowRed(const DresUpCfg* row);
    static int SavedRoomSkin(int roomId, DresUpRoomType type);
    static void Commit();

    static inline int _actLimitId = 0;
    static inline bool _isActive = false;
    static inline std::map<int, const DresUpCfg*> _roleDresUpCfgDic;
    static inline std::map<int, const DresUpCfg*> _roomWallDresUpCfgDic;
    static inline std::map<int, const DresUpCfg*> _roomDoorDresUpCfgDic;
    static inline std::map<int, RoleWearMsg> _roleWearDic;
    static inline std::map<int, RoomWearMsg> _roomWearDic;
    static inline std::vector<int> _newGetList;
};
