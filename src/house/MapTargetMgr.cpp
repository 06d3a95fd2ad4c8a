/*
 * Keeps the scene's lookup tables for spots and characters and answers questions from them. Index
 * fills the tables from the direct children of two nodes, and the getters only read them, so Index
 * has to run again when those children change. The interaction choice combines the tables with the
 * saved unlock state, the cooldowns and the weights.
 */
#include "house/MapTargetMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/HouseHooks.h"
#include "config/CfgManager.h"
#include "core/util/RandomWeightHelper.h"
#include "house/MapNpc.h"
#include "house/MapTargetBase.h"
#include "state/CommonProxy.h"
#include "state/HouseProxy.h"
#include "state/RoleProxy.h"

void MapTargetMgr::Awake() {
    instance = this;
    // The instance and the tables have to be ready before the party hook runs, so that the hook
    // can look characters up.
    Index();
    if (HouseHooks::initPartyNpc) HouseHooks::initPartyNpc();
}

void MapTargetMgr::OnDestroy() {
    // Leaves the pointer alone when another manager has already taken its place.
    if (instance == this) instance = nullptr;
}

// Clears everything first, so it can be called again. Numbering restarts at 1, and children
// without a spot component use up no number.
void MapTargetMgr::Index() {
    _mTgEvetDic.clear();
    _mTgFloorDic.clear();
    _mTgRoomList.clear();
    int serial = 1;
    if (TargetNode) {
        for (engine::Node* child : TargetNode->node()->children()) {
            auto* spot = child->GetComponent<MapTargetBase>();
            if (!spot) continue;
            spot->SerialId = serial++;
            if (auto* f = dynamic_cast<MapTargetFloorDoor*>(spot)) {
                // A second door for the same floor replaces the first; room doors with the same
                // room pair and event spots with the same name do likewise.
                _mTgFloorDic[f->FloorId] = f;
            } else if (auto* r = dynamic_cast<MapTargetRoomDoor*>(spot)) {
                _mTgRoomList[r->RoomId][r->BindRoomId] = r;
            } else if (auto* e = dynamic_cast<MapTargetEvent*>(spot)) {
                _mTgEvetDic[child->name()] = e;
            }
        }
    }
    _npcDic.clear();
    _npcList.clear();
    if (NpcNpde) {
        for (engine::Node* child : NpcNpde->node()->children()) {
            auto* npc = child->GetComponent<MapNpc>();
            if (!npc) continue;
            // With a repeated role id the map keeps the last character, while the list keeps both.
            _npcDic[npc->NpcId()] = npc;
            _npcList.push_back(npc);
        }
    }
}

MapTargetEvent* MapTargetMgr::GetEventTarget(const std::string& name) const {
    auto it = _mTgEvetDic.find(name);
    if (it != _mTgEvetDic.end()) return it->second;
    engine::Log::Error("can not find MapTargetEvent by name = " + name);
    return nullptr;
}

MapTargetFloorDoor* MapTargetMgr::GetFloorDoorTarget(int floorId) const {
    auto it = _mTgFloorDic.find(floorId);
    if (it != _mTgFloorDic.end()) return it->second;
    engine::Log::Error("can not find MapTargetFloorDoor by floorId = " + std::to_string(floorId));
    return nullptr;
}

// Tries the direct door first, then a route through one room. With doors 1 to 2, 2 to 1 and 3 to
// 2, asking for 1 to 3 finds no direct door, reads from room 3's doors that it borders room 2,
// checks that room 2 has a door to 1, and returns the door 1 to 2. The middle room is found
// through the target's own doors, so a passage needs a door entry on both sides.
MapTargetRoomDoor* MapTargetMgr::GetRoomDoorTarget(int roomId, int toRoomId) const {
    auto from = _mTgRoomList.find(roomId);
    if (from != _mTgRoomList.end()) {
        if (auto d = from->second.find(toRoomId); d != from->second.end()) return d->second;
        auto to = _mTgRoomList.find(toRoomId);
        if (to != _mTgRoomList.end()) {
            // The map is ordered, so the lowest fitting middle room number wins.
            for (const auto& [k, door] : to->second) {
                auto mid = _mTgRoomList.find(k);
                if (mid == _mTgRoomList.end() || !mid->second.count(roomId)) continue;
                if (auto d = from->second.find(k); d != from->second.end()) return d->second;
            }
        }
    }
    engine::Log::Error("can not find MapTargetRoomDoor by selfRoomId = " + std::to_string(roomId) +
                       ", toRoomId = " + std::to_string(toRoomId));
    return nullptr;
}

MapNpc* MapTargetMgr::GetNpcCtl(int npcId) const {
    auto it = _npcDic.find(npcId);
    return it == _npcDic.end() ? nullptr : it->second;
}

const SenceInteractionCfg* MapTargetMgr::GetRandomInteractionCfg(int roleId, const MapNpc& npc) const {
    std::vector<SenceInteractionMsg>* msgs = HouseProxy::GetInteractionMsg(roleId);
    if (!msgs) return nullptr;
    std::vector<const SenceInteractionCfg*> candidates;
    std::vector<int> weights;
    for (SenceInteractionMsg& msg : *msgs) {
        if (!msg.Cfg) continue;
        // The limit is checked only while the row is still locked; a row that has opened is not
        // tested again.
        if (msg.LockState == LockEnum::Lock && !CommonProxy::CheckLimit(msg.Cfg->OpenLimit)) continue;
        msg.LockState = LockEnum::Open;  // once eligible, for good
        MapTargetEvent* spot = GetEventTarget(msg.Cfg->IcId);
        if (!spot || npc.IsEventInCD(msg.Cfg->Id) || spot->IsOccupy) continue;
        candidates.push_back(msg.Cfg);
        // Pushed together with the candidate, so both lists share one index and the drawn index
        // can be used on candidates.
        weights.push_back(HouseProxy::IsEventFirst(msg.Cfg->Id) ? msg.Cfg->FirstWeight : msg.Cfg->Weight);
    }
    if (candidates.empty()) {
        engine::Log::Error("All MapTargetEvents are running cd! roleId = " + std::to_string(roleId));
        return nullptr;
    }
    // The game's one weighted pick; when every weight is 0 the first candidate is taken.
    std::optional<int> pick = RandomWeightHelper::RandomWeight(weights);
    // Index 0 is valid here because an empty list has already returned.
    return candidates[pick.value_or(0)];
}

std::vector<MapNpc*> MapTargetMgr::CallEventNpc(const std::vector<int>& npcIds) const {
    std::vector<MapNpc*> out;
    for (int id : npcIds) {
        MapNpc* npc = GetNpcCtl(id);
        // The null test has to stay first, as the last condition calls into the character. An id
        // listed twice is returned twice.
        if (npc && RoleProxy::IsNpcUnlock(id) && npc->CanAnswerCall()) out.push_back(npc);
    }
    return out;
}
