#pragma once
// The house scene as data: one house document and one room template per room prefab name, JSON
// under assets/House/. Every length is in world units (100 design pixels a unit), y up.
//
// assets/House/House.json
//   "format": 1
//   "camera":  {"InitScale", "MaxScale", "MinScale", "LeftBoundary", "RightBoundary", "UpBoundary",
//               "DownBoundary", "start": [x, y]}               the house camera's values and start spot
//   "grid":    {"center": [x, y], "width": n, "depth": n, "nodeSize": s}   the walk grid
//   "obstacles": [{"center": [x, y], "size": [w, h]}]           boxes only the grid scan sees
//   "clouds":  {"minMaxX": [a, b], "minMaxY": [a, b], "speedRange": [a, b], "locations": [0, 1, 2 ...]}
//   "carPos": [x, y], "guide606CamerPos": [x, y]
//   "guide":   {"partId": id, "spots": ["name", ...]}           the tutorial's part and walk spots
//   "npcs":    [role id, ...]                                   the characters, in child (start) order
//   "floors":  [{"id": n, "pos": [x, y], "lockMsgPos": [x, y],
//                "rooms": [{"id": n, "prefab": "Room_n", "pos": [x, y]}]}]   rooms placed on a floor
//   "targets": [{"name", "kind": "event" | "floorDoor" | "roomDoor", "floor", "room", "pos": [x, y],
//                event: "part": part id, "canOccupy": bool (default true);
//                roomDoor: "to": room id, "out": [x, y], "wait": s, "door": door name or ""}]
//   Target positions are in house space; room and part positions are local to their parent.
//
// assets/House/Rooms/<prefab>.json, one room template:
//   "format": 1, "size": [w, h], "focus": [x, y], "focusScale": z, "decorateScale": s,
//   "lockNode": bool, "lockMsgPos": [x, y], "piggyBank": [x, y] (optional),
//   "parts": [{"id", "pos": [x, y], "size": [w, h], "focusScale": z, "sortPos": [x, y],
//              "housework": "clip" (optional)}],
//   "doors": [{"name", "pos": [x, y]}],
//   "skins": [{"subId": n, "name": "Wall"}]
//
// The loader checks types and ranges (a bad value names its document and field); the cross checks
// against the tables are HouseValidator's.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace house {

struct CameraDoc {
    float InitScale = 7, MaxScale = 7, MinScale = 20;
    float LeftBoundary = -10, RightBoundary = 10, UpBoundary = 5, DownBoundary = -5;
    engine::Vec2 start;
};

struct GridDoc {
    engine::Vec2 center;
    int width = 0, depth = 0;
    float nodeSize = 1;
};

struct BoxDoc {
    engine::Vec2 center, size;
};

struct CloudsDoc {
    engine::Vec2 minMaxX{-15, 15}, minMaxY{16, 22}, speedRange{0.05f, 0.2f};
    std::vector<int> locations;
};

struct RoomPlaceDoc {
    int id = 0;
    std::string prefab;
    engine::Vec2 pos;
};

struct FloorDoc {
    int id = 0;
    engine::Vec2 pos, lockMsgPos;
    std::vector<RoomPlaceDoc> rooms;
};

enum class TargetKind { Event, FloorDoor, RoomDoor };

struct TargetDoc {
    std::string name;
    TargetKind kind = TargetKind::Event;
    int floor = 0, room = 0;
    engine::Vec2 pos;
    int part = 0;          // event
    bool canOccupy = true;  // event
    int to = 0;            // roomDoor
    engine::Vec2 out;      // roomDoor
    float wait = 0;        // roomDoor
    std::string door;      // roomDoor: the door actor's name in the room, "" for none
};

struct PartDoc {
    int id = 0;
    engine::Vec2 pos, size{1, 1}, sortPos;
    float focusScale = 5;
    std::string housework;  // the housework clip node's clip, "" for none
};

struct DoorDoc {
    std::string name;
    engine::Vec2 pos;
};

struct SkinDoc {
    int subId = 0;
    std::string name;
};

struct RoomDoc {
    std::string prefab;
    engine::Vec2 size{6, 4}, focus, lockMsgPos;
    float focusScale = 10, decorateScale = 1;
    bool lockNode = true;
    std::optional<engine::Vec2> piggyBank;
    std::vector<PartDoc> parts;
    std::vector<DoorDoc> doors;
    std::vector<SkinDoc> skins;
};

struct HouseDoc {
    CameraDoc camera;
    GridDoc grid;
    std::vector<BoxDoc> obstacles;
    CloudsDoc clouds;
    engine::Vec2 carPos, guide606CamerPos;
    int guidePartId = 0;
    std::vector<std::string> guideSpots;
    std::vector<int> npcs;
    std::vector<FloorDoc> floors;
    std::vector<TargetDoc> targets;
    std::map<std::string, RoomDoc> rooms;  // by prefab name
};

class HouseDocs {
public:
    static constexpr const char* kHouseAddress = "House/House.json";
    static constexpr const char* kRoomFolder = "House/Rooms/";
    static constexpr size_t kMaxBytes = 1 << 20;  // per document
    static constexpr int kMaxItems = 4096;        // per list

    // Parses a house document; false with `error` naming the field.
    static bool ParseHouse(const std::string& text, HouseDoc& out, std::string& error);
    static bool ParseRoom(const std::string& text, const std::string& prefab, RoomDoc& out, std::string& error);
    // The house document and every room template it places, from an asset folder. A prefab name
    // must be a plain file stem (letters, digits, '_' and '-'): content never names a path.
    static bool LoadFrom(const std::filesystem::path& assetRoot, HouseDoc& out, std::string& error);
    static bool SafeName(const std::string& name);

    // The document written back (the generator and its check compare these texts).
    static std::string WriteHouse(const HouseDoc& doc);
    static std::string WriteRoom(const RoomDoc& room);

    // The house of the running game, once loaded (the scene loader, tests and benchmarks set it).
    static const HouseDoc* Current();
    static void SetCurrent(HouseDoc doc);
    static void Reset();
};

}  // namespace house
