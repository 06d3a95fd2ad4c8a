/*
 * Turns the house tables into a HouseDoc with fixed measures and sorted rows. Floors come first:
 * they fix each room's centre in house space, the room documents, the walls and the doors. Part
 * positions are then worked out from those centres, and the interaction spots are placed from the
 * parts. Spots for characters, the tutorial and the exit come last and also read the room centres,
 * so the floor loop has to run before everything after it.
 */
#include "house/HouseLayoutGen.h"

#include <algorithm>

#include "config/CfgManager.h"

namespace house {
namespace {

constexpr float W = HouseLayoutGen::kRoomWidth, H = HouseLayoutGen::kRoomHeight;
constexpr float kFloorBase = -8;  // centre y of floor 1
constexpr float kFeetY = -1.5f;   // local y where characters walk in a room

// Reads the number after the last underscore: "a_b_12" gives 12. A name without an underscore, or
// with no number after it, gives 0, which the callers treat as no part.
int PartIdOfSpot(const std::string& name) {
    size_t us = name.rfind('_');
    if (us == std::string::npos) return 0;
    try {
        return std::stoi(name.substr(us + 1));
    } catch (...) {
        return 0;
    }
}

std::string SkinName(int subId) {
    static const char* kNames[] = {"Wall", "Floor", "Door"};
    return subId >= 1 && subId <= 3 ? kNames[subId - 1] : "Skin" + std::to_string(subId);
}

std::vector<const BuildRoomCfg*> RoomsOfFloor(int floorId) {
    std::vector<const BuildRoomCfg*> out;
    for (const BuildRoomCfg* r : CfgManager::GetCfgList<BuildRoomCfg>())
        if (r->FloorType == floorId) out.push_back(r);
    // Sorted by id so that places, neighbours and doors don't depend on the table's row order.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
    return out;
}

RoomDoc MakeRoom(const BuildRoomCfg& row) {
    RoomDoc room;
    room.prefab = row.PrefabName;
    room.size = {W, H};
    room.focus = {0, 0};
    room.focusScale = 7;
    room.lockMsgPos = {0, 0.4f};
    std::vector<const BuildPartsCfg*> parts;
    for (const BuildPartsCfg* p : CfgManager::GetCfgList<BuildPartsCfg>())
        if (p->type == row.Id) parts.push_back(p);
    // Equal Sort values fall back to the id, which keeps the order the same on each run.
    std::sort(parts.begin(), parts.end(), [](auto* a, auto* b) { return a->Sort != b->Sort ? a->Sort < b->Sort : a->Id < b->Id; });
    // Parts stand 1.15 apart until the row would outgrow the room less a 0.6 margin: four parts
    // keep 1.15, five get 5.4 / 5 = 1.08.
    float step = parts.empty() ? 0 : std::min(1.15f, (W - 0.6f) / static_cast<float>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        PartDoc pd;
        pd.id = parts[i]->Id;
        // Centres the row on the room and staggers it in height. With five parts the first is at x
        // = (0 - 2) * 1.08 = -2.16, y = -0.9, and the second at x = -1.08, y = 0.3.
        pd.pos = {(static_cast<float>(i) - (static_cast<float>(parts.size()) - 1) / 2) * step, i % 2 ? 0.3f : -0.9f};
        pd.size = {1, 1};
        pd.sortPos = {0, -0.5f};
        if (const auto* hw = CfgManager::GetCfg<BuildInteractiveCfg>(pd.id, false)) pd.housework = hw->AmName;
        room.parts.push_back(pd);
    }
    if (row.Id == 2) room.piggyBank = engine::Vec2{2.4f, 1.2f};
    for (int deco : {row.InitialWall, row.InitialDoor}) {
        for (const DecorationCfg* d : CfgManager::GetCfgList<DecorationCfg>()) {
            if (d->DecorationId != deco) continue;
            // Both decorations may have rows with the same ResourceId; the first one makes the
            // skin and later ones are passed over, so a room has one skin per sub id.
            bool have = std::any_of(room.skins.begin(), room.skins.end(), [&](auto& s) { return s.subId == d->ResourceId; });
            if (!have) room.skins.push_back({d->ResourceId, SkinName(d->ResourceId)});
        }
    }
    return room;
}

void AddSpot(HouseDoc& doc, const std::string& name, int floor, int room, engine::Vec2 pos, int part) {
    TargetDoc t;
    t.name = name;
    t.kind = TargetKind::Event;
    t.floor = floor;
    t.room = room;
    t.pos = pos;
    t.part = part;
    // A spot without a part can't be occupied.
    t.canOccupy = part != 0;
    doc.targets.push_back(t);
}

}  // namespace

HouseDoc HouseLayoutGen::Generate() {
    HouseDoc doc;
    doc.camera = {7, 7, 20, -9, 9, 6, -6, {-3, -6}};
    // 130 by 100 nodes of 0.2 cover 26 by 20 units about the origin, so the grid's lower edge, y =
    // -10, is the bottom of floor 1.
    doc.grid = {{0, 0}, 130, 100, 0.2f};
    doc.clouds.minMaxX = {-15, 15};
    doc.clouds.minMaxY = {11, 15};
    doc.clouds.locations = {0, 1, 2, 0, 1};
    doc.guidePartId = kGuidePartId;
    std::map<int, engine::Vec2> roomCentre;  // house space
    std::map<int, int> roomFloor;
    std::vector<const BuildFloorCfg*> floors = CfgManager::GetCfgList<BuildFloorCfg>();
    std::sort(floors.begin(), floors.end(), [](auto* a, auto* b) { return a->Id < b->Id; });
    for (const BuildFloorCfg* f : floors) {
        FloorDoc fd;
        fd.id = f->Id;
        // Floor 1 is centred at y = -8 and floor 2 one room height above it, at -4.
        fd.pos = {0, kFloorBase + static_cast<float>(f->Id - 1) * H};
        auto rooms = RoomsOfFloor(f->Id);
        fd.lockMsgPos = {0, 0};
        // Centre of the leftmost room, with the row centred on x = 0: three rooms give -6, 0 and
        // 6, two give -3 and 3.
        float left = -(static_cast<float>(rooms.size()) - 1) / 2 * W;
        // A slab under the floor across the whole grid: characters change floors through the floor
        // doors only.
        doc.obstacles.push_back({{0, fd.pos.y - H / 2}, {static_cast<float>(doc.grid.width) * doc.grid.nodeSize, 0.2f}});
        for (size_t i = 0; i < rooms.size(); ++i) {
            const BuildRoomCfg* r = rooms[i];
            engine::Vec2 local{left + static_cast<float>(i) * W, 0};
            fd.rooms.push_back({r->Id, r->PrefabName, local});
            roomCentre[r->Id] = {local.x, fd.pos.y};
            roomFloor[r->Id] = f->Id;
            // Rooms that share a prefab share one document, made from the first row that names it.
            if (!doc.rooms.count(r->PrefabName)) doc.rooms[r->PrefabName] = MakeRoom(*r);
        }
        // Walls between neighbours, open at the bottom where the door is; a door pair through each.
        for (size_t i = 0; i + 1 < rooms.size(); ++i) {
            int a = rooms[i]->Id, b = rooms[i + 1]->Id;
            float wallX = roomCentre[a].x + W / 2, y = fd.pos.y;
            // For a floor centred at y = 0 the wall runs from -0.8 to 2, leaving a 1.2 gap above
            // the floor's lower edge at -2. The feet height of -1.5 lies in that gap.
            doc.obstacles.push_back({{wallX, y + 0.6f}, {0.2f, H - 1.2f}});
            std::string door = "Door_" + std::to_string(a) + "_" + std::to_string(b);
            doc.rooms[rooms[i]->PrefabName].doors.push_back({door, {W / 2 - 0.25f, kFeetY + 0.5f}});
            // Each side's spot is the other side's exit: with the wall at x = 0 they lie at -0.4
            // and 0.4. Both carry the name of the one door, which belongs to the left room.
            TargetDoc ab{"RoomDoor_" + std::to_string(a) + "_" + std::to_string(b), TargetKind::RoomDoor, f->Id, a,
                         {wallX - 0.4f, y + kFeetY}, 0, true, b, {wallX + 0.4f, y + kFeetY}, 0.3f, door};
            TargetDoc ba{"RoomDoor_" + std::to_string(b) + "_" + std::to_string(a), TargetKind::RoomDoor, f->Id, b,
                         {wallX + 0.4f, y + kFeetY}, 0, true, a, {wallX - 0.4f, y + kFeetY}, 0.3f, door};
            doc.targets.push_back(ab);
            doc.targets.push_back(ba);
        }
        if (!rooms.empty()) {
            TargetDoc fdoor;
            fdoor.name = "FloorDoor_" + std::to_string(f->Id);
            fdoor.kind = TargetKind::FloorDoor;
            fdoor.floor = f->Id;
            fdoor.room = rooms.front()->Id;
            fdoor.pos = {roomCentre[rooms.front()->Id].x - W / 2 + 0.5f, fd.pos.y + kFeetY};
            doc.targets.push_back(fdoor);
        }
        doc.floors.push_back(fd);
    }
    // Interaction spots in front of their parts.
    std::map<int, engine::Vec2> partPos;
    for (auto& [prefab, room] : doc.rooms) {
        for (const BuildRoomCfg* r : CfgManager::GetCfgList<BuildRoomCfg>()) {
            if (r->PrefabName != prefab || !roomCentre.count(r->Id)) continue;
            // Part positions are local to the room, so the room's centre is added to get house
            // space.
            for (const PartDoc& p : room.parts) partPos[p.id] = roomCentre[r->Id] + p.pos;
        }
    }
    std::vector<std::string> seen;
    for (const SenceInteractionCfg* s : CfgManager::GetCfgList<SenceInteractionCfg>()) {
        // An IcId may fill several rows; only its first makes a spot.
        if (std::find(seen.begin(), seen.end(), s->IcId) != seen.end()) continue;
        seen.push_back(s->IcId);
        int part = PartIdOfSpot(s->IcId);
        const BuildPartsCfg* row = CfgManager::GetCfg<BuildPartsCfg>(part, false);
        // A part's type is the id of its room. Without a part row the spot gets room 0, floor 0,
        // the origin and no part.
        int room = row ? row->type : 0;
        engine::Vec2 at = partPos.count(part) ? partPos[part] + engine::Vec2{0, -0.9f} : engine::Vec2{};
        AddSpot(doc, s->IcId, roomFloor.count(room) ? roomFloor[room] : 0, room, at, row ? part : 0);
    }
    // Birth spots of the characters, the tutorial's walk spots and the party's exit, in the hall.
    float x = -2.2f;
    for (const RoleCfg* r : CfgManager::GetCfgList<RoleCfg>()) {
        if (r->Resource.empty() || r->Resource == "0") continue;
        // Birth spots stand in a row in room 2, 0.8 apart from x = -2.2, and the character's id is
        // listed only when its spot is made.
        AddSpot(doc, r->Resource, 1, 2, roomCentre[2] + engine::Vec2{x, kFeetY}, 0);
        doc.npcs.push_back(r->Id);
        x += 0.8f;
    }
    for (int i = 1; i <= 3; ++i) {
        std::string name = "Guide_TG_" + std::to_string(i);
        doc.guideSpots.push_back(name);
        // Spots 1 and 2 go to room 1 at x offsets -1 and 0, spot 3 to room 2 at offset 1.
        AddSpot(doc, name, 1, i == 3 ? 2 : 1, roomCentre[i == 3 ? 2 : 1] + engine::Vec2{-2.0f + static_cast<float>(i), kFeetY}, 0);
    }
    AddSpot(doc, "10001", 1, 2, roomCentre[2] + engine::Vec2{2.4f, kFeetY}, 0);
    doc.carPos = roomCentre.count(999) ? roomCentre[999] : engine::Vec2{};
    doc.guide606CamerPos = roomCentre[1];
    return doc;
}

}  // namespace house
