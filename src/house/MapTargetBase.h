/*
 * The base carries the identity of a spot, and the subclasses add what the spot is bound to. Bound
 * parts and doors are raw pointers that may be null.
 */
#pragma once
// Named navigation spots of the house scene: interaction spots bound to a part (MapTargetEvent),
// one floor door per floor (MapTargetFloorDoor) and room doors (MapTargetRoomDoor).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class PartCtl;
class DoorCtl;

enum class MapTargetType { FloorDoor = 0, RoomDoor = 1, Event = 2 };

class MapTargetBase : public engine::Component {
public:
    // Valid from 1 to 5; Awake logs an error for other values, including the default 0, but the
    // spot stays usable.
    int FloorId = 0;
    int RoomId = 0;
    // Numbered from 1 in child order by MapTargetMgr::Index.
    int SerialId = 0;
    MapTargetType Type = MapTargetType::Event;
    const std::string& Name() const { return _name; }

protected:
    void Awake() override;
    std::string _name;
};

class MapTargetEvent : public MapTargetBase {
public:
    bool CanOccupy = true;
    PartCtl* BindPart = nullptr;
    // Written through SetOccupy; the random choice of an interaction skips a spot while this is
    // true.
    bool IsOccupy = false;

    bool PartIsHousework() const;
    void PlayICSpine(const std::string& name, bool isLoop, const std::vector<int>& npcIdList);
    engine::Vec3 GetICSpinePos() const;
    void HideICSpine(const std::vector<int>& npcIdList);
    void SetOccupy(bool isOccupy);

protected:
    void Awake() override;
};

class MapTargetFloorDoor : public MapTargetBase {
protected:
    void Awake() override;
};

class MapTargetRoomDoor : public MapTargetBase {
public:
    // The room the door leads to, while RoomId is the room it belongs to; the pair is the key of
    // the door lookup.
    int BindRoomId = 0;
    engine::Transform* OutPos = nullptr;
    float AniWaitTime = 0;
    DoorCtl* Door = nullptr;

    bool IsOpen() const;
    void SwitchDoor(bool isOpen, int npcId);
    bool HasNpc(int npcId) const;

protected:
    void Awake() override;
};
