/*
 * Checks the house document against the config tables and collects every broken rule as a line of
 * text instead of stopping at the first. Index runs first, because the later passes look names and
 * ids up in the maps it fills. An empty result means the house may be built.
 */
#include "house/HouseValidator.h"

#include <map>
#include <set>

#include "config/CfgManager.h"

namespace house {
namespace {

// State of one validation run. The maps point into doc, so doc must stay alive and unchanged while
// the run lasts.
struct Check {
    const HouseDoc& doc;
    std::vector<std::string> errors;
    std::map<std::string, const TargetDoc*> spots;
    std::map<int, std::vector<int>> partRooms;  // part id -> rooms whose template holds it
    std::map<int, const PartDoc*> parts;
    std::set<std::string> doors;

    void Error(std::string line) { errors.push_back(std::move(line)); }

    // Fills the lookup maps and reports duplicates on the way. Parts are recorded once per placed
    // room, while skins and doors are read once per template.
    void Index() {
        std::set<int> floorIds, roomIds;
        for (const TargetDoc& t : doc.targets) {
            // emplace keeps the first spot of a name, so later lookups see that one and the repeat
            // is only reported.
            if (!spots.emplace(t.name, &t).second) Error("House: duplicate spot name " + t.name);
            if (t.floor < 1 || t.floor > 5) Error("House: spot " + t.name + " has floor " + std::to_string(t.floor) + " outside 1 to 5");
        }
        for (const FloorDoc& f : doc.floors) {
            if (!floorIds.insert(f.id).second) Error("House: duplicate floor " + std::to_string(f.id));
            if (!CfgManager::GetCfg<BuildFloorCfg>(f.id, false)) Error("House: floor " + std::to_string(f.id) + " has no BuildFloor row");
            for (const RoomPlaceDoc& rp : f.rooms) {
                if (!roomIds.insert(rp.id).second) Error("House: duplicate room " + std::to_string(rp.id));
                const BuildRoomCfg* row = CfgManager::GetCfg<BuildRoomCfg>(rp.id, false);
                if (!row) {
                    Error("House: room " + std::to_string(rp.id) + " has no BuildRoom row");
                } else if (row->PrefabName != rp.prefab || row->FloorType != f.id) {
                    Error("House: room " + std::to_string(rp.id) + " must be " + row->PrefabName + " on floor " + std::to_string(row->FloorType));
                }
                auto it = doc.rooms.find(rp.prefab);
                // Without its template the room adds no parts, so each part expected there is also
                // reported as missing by Parts.
                if (it == doc.rooms.end()) {
                    Error("House: room template " + rp.prefab + " is missing");
                    continue;
                }
                for (const PartDoc& p : it->second.parts) {
                    // A template placed in rooms 2 and 3 gives each of its parts the list {2, 3},
                    // which Parts reports as placed 2 times.
                    partRooms[p.id].push_back(rp.id);
                    parts[p.id] = &p;
                }
            }
        }
        for (const auto& [prefab, room] : doc.rooms) {
            // Skin sub-ids need to be unique only within their template, whereas door names share
            // one set across all templates because a spot refers to a door by name alone.
            std::set<int> subIds;
            for (const SkinDoc& s : room.skins)
                if (!subIds.insert(s.subId).second) Error(prefab + ": duplicate skin sub-id " + std::to_string(s.subId));
            for (const DoorDoc& d : room.doors)
                if (!doors.insert(d.name).second) Error(prefab + ": duplicate door name " + d.name);
        }
    }

    void Spot(const std::string& name, const std::string& what) {
        if (!spots.count(name)) Error("House: missing spot " + name + " (" + what + ")");
    }

    void Spots() {
        for (const SenceInteractionCfg* s : CfgManager::GetCfgList<SenceInteractionCfg>())
            Spot(s->IcId, "SenceInteraction " + std::to_string(s->Id));
        for (const RoleCfg* r : CfgManager::GetCfgList<RoleCfg>())
            if (!r->Resource.empty() && r->Resource != "0") Spot(r->Resource, "Role " + std::to_string(r->Id));
        for (const std::string& g : doc.guideSpots) Spot(g, "tutorial spot");
        Spot("10001", "the party's exit");
        std::set<int> npcs;
        for (int id : doc.npcs) {
            if (!CfgManager::GetCfg<RoleCfg>(id, false)) Error("House: character " + std::to_string(id) + " has no Role row");
            if (!npcs.insert(id).second) Error("House: character " + std::to_string(id) + " is placed twice");
        }
        // Part 0 means the spot is bound to no part and passes.
        for (const TargetDoc& t : doc.targets)
            if (t.kind == TargetKind::Event && t.part != 0 && !parts.count(t.part))
                Error("House: spot " + t.name + " binds part " + std::to_string(t.part) + ", which no room holds");
    }

    // Matches rows and part actors in both directions: each row needs one actor in its room, and
    // each actor needs a row. The row's `type` is the room id, so an actor in room 2 whose row has
    // type 3 is an error.
    void Parts() {
        for (const BuildPartsCfg* p : CfgManager::GetCfgList<BuildPartsCfg>()) {
            auto it = partRooms.find(p->Id);
            std::string id = std::to_string(p->Id);
            if (it == partRooms.end()) {
                Error("House: missing part " + id + " (room " + std::to_string(p->type) + ")");
            } else if (it->second.size() != 1) {
                Error("House: part " + id + " is placed " + std::to_string(it->second.size()) + " times");
            } else if (it->second[0] != p->type) {
                Error("House: part " + id + " is in room " + std::to_string(it->second[0]) + ", its row says room " + std::to_string(p->type));
            }
        }
        for (const auto& [id, rooms] : partRooms)
            if (!CfgManager::GetCfg<BuildPartsCfg>(id, false)) Error("House: part actor " + std::to_string(id) + " has no BuildParts row");
        for (const BuildInteractiveCfg* h : CfgManager::GetCfgList<BuildInteractiveCfg>()) {
            // A part with no actor is passed over here, as the loop over the BuildParts rows
            // reports the missing ones.
            auto it = parts.find(h->Id);
            if (it != parts.end() && it->second->housework.empty())
                Error("House: housework part " + std::to_string(h->Id) + " has no housework clip node");
        }
    }

    void Doors() {
        // Doors are reduced to (from, to) room pairs, so several doors between the same rooms
        // count as one.
        std::set<std::pair<int, int>> pairs;
        std::set<int> floorDoors;
        for (const TargetDoc& t : doc.targets) {
            if (t.kind == TargetKind::RoomDoor) {
                pairs.insert({t.room, t.to});
                if (!t.door.empty() && !doors.count(t.door)) Error("House: room door " + t.name + " names no door actor " + t.door);
            }
            if (t.kind == TargetKind::FloorDoor) floorDoors.insert(t.floor);
        }
        // A door from 1 to 2 gives {1, 2} and needs {2, 1}; if only the first exists, one line
        // names the missing way back.
        for (auto [a, b] : pairs)
            if (!pairs.count({b, a}))
                Error("House: room door " + std::to_string(a) + " -> " + std::to_string(b) + " has no door back");
        // Goes by the table's floors, so a floor absent from the document is still reported as
        // having no floor door.
        for (const BuildFloorCfg* f : CfgManager::GetCfgList<BuildFloorCfg>())
            if (!floorDoors.count(f->Id)) Error("House: floor " + std::to_string(f->Id) + " has no floor door");
    }

    // These ids are used as literals in code, so no table row would reveal that one is gone.
    // guidePartId is the exception: it comes from the document itself.
    void CodeIds() {
        std::set<int> floorIds, roomIds;
        for (const FloorDoc& f : doc.floors) {
            floorIds.insert(f.id);
            for (const RoomPlaceDoc& r : f.rooms) roomIds.insert(r.id);
        }
        for (int f = 1; f <= 5; ++f)
            if (!floorIds.count(f)) Error("House: floor " + std::to_string(f) + " that the code names is missing");
        for (int r : {1, 2, 3, 999})
            if (!roomIds.count(r)) Error("House: room " + std::to_string(r) + " that the code names is missing");
        for (int p : {101001, 101005, doc.guidePartId})
            if (!parts.count(p)) Error("House: part " + std::to_string(p) + " that the code names is missing");
    }
};

}  // namespace

std::vector<std::string> HouseValidator::Validate(const HouseDoc& doc) {
    // The empty braces follow the field order of Check; a new field there needs its place here
    // too.
    Check c{doc, {}, {}, {}, {}, {}};
    c.Index();
    c.Spots();
    c.Parts();
    c.Doors();
    c.CodeIds();
    return c.errors;
}

}  // namespace house
