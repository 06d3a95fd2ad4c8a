/*
 * Applies the house model's record of one room to its scene nodes: lock state to the locked look,
 * interior and parts, decoration ids to the skin pieces. Awake gathers parts and pieces once;
 * Refresh and ChangeDecorate then work from those collections, driven by room events. SetRunType
 * must come after Awake, as it uses the part list and swaps a listener that Awake added.
 */
#include "house/RoomCtl.h"

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "house/HouseCtl.h"
#include "house/PartCtl.h"
#include "house/RoomDecorateCtl.h"
#include "state/HouseProxy.h"

void RoomCtl::Awake() {
    cfg = CfgManager::GetCfg<BuildRoomCfg>(RoomID, false);
    // Without a config row info stays null and the lists empty, so Refresh, RefreshParts and
    // InitDecorate do nothing.
    if (!cfg) return;
    info = HouseProxy::GetRoomInfo(RoomID);
    partList.clear();
    if (ActorNode) {
        for (engine::Node* child : ActorNode->node()->children())
            if (auto* p = child->GetComponent<PartCtl>()) partList.push_back(p);
    }
    if (LockNode) unlockingNode = LockNode->FindDepthFirst("UnLocking");
    decorates.clear();
    CollectDecorates(node());
    ListenerManager::Add(GEventType::RoomDresChange, {{this, "RoomCtl::OnRoomDresChange"}, [this](const EventArgs& a) {
                             if (a.empty() || EventArg<int>(a, 0) != RoomID) return;
                             InitDecorate();
                         }});
}

// Walks the tree depth first and skips inactive nodes with everything below them. The first piece
// found keeps a DecorateSubId; a later duplicate is logged and gets no skin from this room.
void RoomCtl::CollectDecorates(engine::Node* n) {
    if (!n->activeSelf()) return;
    if (auto* d = n->GetComponent<RoomDecorateCtl>()) {
        auto [it, added] = decorates.emplace(d->DecorateSubId, d);
        if (!added)
            engine::Log::Error(node()->name() + " has same dreaSubId! dreaSubId = " + std::to_string(d->DecorateSubId) +
                               ", name_1 = " + it->second->node()->name() + ", name_2 = " + n->name());
    }
    for (engine::Node* c : n->children()) CollectDecorates(c);
}

void RoomCtl::OnDestroy() {
    ListenerManager::Remove(GEventType::RoomDresChange, CallbackKey{this, "RoomCtl::OnRoomDresChange"});
    ListenerManager::Remove(GEventType::RoomDresPreview, CallbackKey{this, "RoomCtl::OnRoomDresPreview"});
}

void RoomCtl::Start() {
    InitDecorate();
}

void RoomCtl::OnEnable() {
    // Catches up with state changes missed while disabled, since the RoomStateChange listener
    // lives only between enable and disable.
    Refresh();
    ListenerManager::Add(GEventType::RoomStateChange,
                         {{this, "RoomCtl::OnRoomStateChange"},
                          [this](const EventArgs& a) { OnRoomStateChange(EventArg<int>(a, 0)); }},
                         this);
}

void RoomCtl::OnDisable() {
    ListenerManager::RemoveAll(this);
}

PartCtl* RoomCtl::GetPart(int partId) const {
    for (PartCtl* p : partList)
        if (p->PartId == partId) return p;
    return nullptr;
}

void RoomCtl::SetRunType(RoomRunType type) {
    runType = type;
    if (type == RoomRunType::HouseScene) {
        for (PartCtl* p : partList) p->InitIcSpine();
        return;
    }
    // A preview copy follows RoomDresPreview, which carries a decoration id, in place of
    // RoomDresChange, which rereads the saved ids. The house branch above does not undo this, so
    // the switch is one way.
    transform()->SetLocalScale({DecorateScale, DecorateScale, DecorateScale});
    if (ActorNode) ActorNode->node()->SetActive(false);
    ListenerManager::Remove(GEventType::RoomDresChange, CallbackKey{this, "RoomCtl::OnRoomDresChange"});
    ListenerManager::Add(GEventType::RoomDresPreview, {{this, "RoomCtl::OnRoomDresPreview"}, [this](const EventArgs& a) {
                             if (a.size() < 2 || EventArg<int>(a, 0) != RoomID) return;
                             ChangeDecorate(EventArg<int>(a, 1));
                         }});
}

void RoomCtl::Refresh() {
    if (!info) return;
    bool open = info->LockState == static_cast<int>(LockEnum::Open);
    for (PartCtl* p : partList) p->SetRoomLock(!open);
    // Parts get the lock even in a room without a LockNode; MainObj is left as it is there.
    if (!LockNode) return;
    LockNode->SetActive(!open);
    if (MainObj) MainObj->SetActive(open);
    if (unlockingNode) unlockingNode->SetActive(info->LockState == static_cast<int>(LockEnum::UnlockCD));
}

void RoomCtl::RefreshParts() {
    if (!info) return;
    for (PartCtl* p : partList) p->Refresh();
}

void RoomCtl::OnRoomStateChange(int roomId) {
    if (roomId != RoomID) return;
    // Plays at the LockNode before Refresh hides it.
    if (LockNode && info && info->LockState == static_cast<int>(LockEnum::Open) && HouseCtl::instance)
        HouseCtl::instance->PlayUnlockEndEff(LockNode->transform()->position());
    Refresh();
}

void RoomCtl::InitDecorate() {
    if (!info || decorates.empty()) return;
    ChangeDecorate(info->WallDecorateId);
    ChangeDecorate(info->DoorDecorateId);
}

// A decoration is a team of rows, one per piece: each row's ResourceId is looked up among the
// DecorateSubIds. Ids of 0 or below leave the current look, and a row with no matching piece is
// logged while the rest still apply.
void RoomCtl::ChangeDecorate(int decorateId) {
    if (decorateId <= 0) return;
    const auto* rows = HouseProxy::GetDresCfgTeam(decorateId);
    if (!rows) return;
    for (const DecorationCfg* row : *rows) {
        auto it = decorates.find(row->ResourceId);
        if (it == decorates.end()) {
            engine::Log::Error(node()->name() + "has not dresSubId! dresId = " + std::to_string(decorateId) +
                               ", SubId = " + std::to_string(row->ResourceId));
            continue;
        }
        it->second->DecorateChange(*row);
    }
}
