/*
 * Gathers the floors under FloorNode once in Awake and answers floor, room and part lookups by
 * asking them in child order, so the first match wins. Start blocks the walk grid with the
 * obstacle boxes and starts the repeating depth sort over the actors that registered themselves.
 * Effects are shown by PlayEff and hidden again by Update when their remaining time runs out.
 */
#include "house/HouseCtl.h"

#include <algorithm>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/path/GridGraph.h"
#include "engine/time/Time.h"
#include "house/FloorCtl.h"
#include "house/MapActorBase.h"

void HouseCtl::Awake() {
    instance = this;
    sortList.clear();
    floorList.clear();
    if (FloorNode) {
        for (engine::Node* child : FloorNode->node()->children())
            if (auto* f = child->GetComponent<FloorCtl>()) floorList.push_back(f);
    }
    if (UnlockEndEff) UnlockEndEff->SetActive(false);
    if (UpdateEff) UpdateEff->SetActive(false);
}

void HouseCtl::Start() {
    if (PathNode) PathNode->SetActive(true);
    ScanGraph();
    if (ObstacleNode) ObstacleNode->node()->SetActive(false);
    // The callback holds a bare this, so OnDestroy has to unschedule by owner or it would run on a
    // destroyed object.
    ScheduleHelper::Schedule({this, "HouseCtl::SortActors"}, [this] { SortActors(); }, kSortInterval,
                             ScheduleHelper::Repeatforever, 1);
}

void HouseCtl::ScanGraph() {
    std::vector<engine::GridBox> boxes;
    if (ObstacleNode) {
        for (engine::Node* box : ObstacleNode->node()->children()) {
            engine::Vec3 p = box->transform()->position(), s = box->transform()->lossyScale();
            boxes.push_back({{p.x, p.y}, {s.x, s.y}});
        }
    }
    engine::GridGraph::Main().SetObstacles(std::move(boxes));
    engine::GridGraph::Main().Scan();
}

void HouseCtl::OnDestroy() {
    ScheduleHelper::UnScheduleOwner(this);
    // Cleared only if it still points here: a newer HouseCtl may have taken the place in its
    // Awake.
    if (instance == this) instance = nullptr;
}

FloorCtl* HouseCtl::GetFloorCtl(int floorId) const {
    for (FloorCtl* f : floorList)
        if (f->FloorID == floorId) return f;
    return nullptr;
}

RoomCtl* HouseCtl::GetRoom(int roomId) const {
    for (FloorCtl* f : floorList)
        if (RoomCtl* r = f->GetRoom(roomId)) return r;
    return nullptr;
}

PartCtl* HouseCtl::GetPart(int partId) const {
    for (FloorCtl* f : floorList)
        if (PartCtl* p = f->GetPart(partId)) return p;
    return nullptr;
}

void HouseCtl::AddSortActor(MapActorBase* actor) {
    // Adding an actor twice is harmless; a duplicate would take two indices in SortActors.
    if (std::find(sortList.begin(), sortList.end(), actor) == sortList.end()) sortList.push_back(actor);
}

void HouseCtl::RemoveSortActor(MapActorBase* actor) {
    std::erase(sortList, actor);
}

void HouseCtl::SortActors() {
    // With fewer than two actors nothing is reordered, and a lone actor keeps the index it has.
    if (sortList.size() < 2) return;
    std::vector<std::pair<float, MapActorBase*>> keyed;
    keyed.reserve(sortList.size());
    for (MapActorBase* a : sortList) keyed.emplace_back(a->PosY(), a);
    // PosY 1, 3, 3 for a, b, c gives b 1000, c 1001, a 1002. The result goes back into sortList,
    // so the next pass starts from this order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        sortList[i] = keyed[i].second;
        sortList[i]->SetSortIndex(kSortBase + static_cast<int>(i));
    }
}

// Each effect is one reused object: playing it again while shown moves it and restarts its full
// second.
void HouseCtl::PlayEff(engine::Node* eff, float& life, engine::Vec3 position) {
    if (!eff) return;
    eff->SetActive(true);
    eff->transform()->SetPosition(position);
    life = kEffectLife;
}

void HouseCtl::PlayUpdateEff(engine::Vec3 position) {
    PlayEff(UpdateEff, _updateLife, position);
}

void HouseCtl::PlayUnlockEndEff(engine::Vec3 position) {
    PlayEff(UnlockEndEff, _unlockLife, position);
}

void HouseCtl::Update() {
    float dt = engine::Time::deltaTime();
    // The pairs hold pointers to the life fields, so the countdown is written back to the members
    // rather than to copies.
    for (auto [eff, life] : {std::pair{UpdateEff, &_updateLife}, std::pair{UnlockEndEff, &_unlockLife}}) {
        if (!eff || !eff->activeSelf()) continue;
        *life -= dt;
        if (*life <= 0) eff->SetActive(false);
    }
}
