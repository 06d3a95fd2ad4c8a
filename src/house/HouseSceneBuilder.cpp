/*
 * Builds the house's node tree from a HouseDoc: the label canvas, the camera, the sky and clouds,
 * the house with its floors, rooms and parts, and the spots characters go to. Build runs the
 * steps. BuildFloors goes down through BuildRoom and BuildPart and collects the parts and doors it
 * makes in a Built, which BuildTargets then reads to tie spots to them, so floors have to come
 * before targets. The same BuildRoom also serves the per-prefab room templates, registered at the
 * end.
 */
#include "house/HouseSceneBuilder.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/CfgManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/path/GridGraph.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "house/AdaptationCamera2D.h"
#include "house/CameraControl.h"
#include "house/ClickEffectMgr.h"
#include "house/Cloud.h"
#include "house/DoorCtl.h"
#include "house/FloorCtl.h"
#include "house/HouseCtl.h"
#include "house/HouseHooks.h"
#include "house/HouseLabel.h"
#include "house/HouseSceneLoader.h"
#include "house/HouseSprites.h"
#include "house/ICSpineCtl.h"
#include "house/MapTargetBase.h"
#include "house/MapTargetMgr.h"
#include "house/PartCtl.h"
#include "house/RoomCtl.h"
#include "house/RoomDecorateCtl.h"
#include "house/ShockScreenCtl.h"

using engine::Node;
using engine::Vec2;
using namespace house;

namespace {

constexpr engine::Color kSky{0.72f, 0.86f, 0.97f, 1};
constexpr engine::Color kCover{0.2f, 0.2f, 0.26f, 0.78f};  // dims a locked room, which shows through
constexpr const char* kOutside = "Assets/AddressableAsset/Views/House/Textures/";
constexpr engine::Color kLockText{1, 1, 1, 1};

// The position is local to the parent, so a parent's scale multiplies it too.
Node* At(const std::string& name, Node* parent, Vec2 pos, float z = 0) {
    Node* n = Node::Create(name, parent);
    n->transform()->SetLocalPosition({pos.x, pos.y, z});
    return n;
}

// The size goes into the node's scale. A child of a flat node therefore has its offsets and size
// multiplied, and has to divide them out where that matters.
engine::SpriteRenderer* Flat(Node* n, engine::Color c, Vec2 size, int order) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->address = "flat:" + n->name();
    sprite->rect = {0, 0, 100, 100};
    sprite->placeholderColor = c;
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingOrder(order);
    n->transform()->SetLocalScale({size.x, size.y, 1});
    return sr;
}

engine::SpriteRenderer* Picture(Node* n, const std::string& folder, const std::string& resource, Vec2 size, int order) {
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    // The placeholder goes in before the load gets the renderer; set afterwards, it would replace
    // a picture the load had already put there.
    sr->SetSprite(engine::Sprite::Placeholder(folder + resource));
    HouseSprites::Load(sr, folder, resource);
    sr->SetSortingOrder(order);
    n->transform()->SetLocalScale({size.x, size.y, 1});
    return sr;
}

HouseLabel* Label(Node* parent, const std::string& name, Vec2 pos, const std::string& text, int size,
                  engine::Color color = {0.2f, 0.13f, 0.1f, 1}) {
    auto* l = At(name, parent, pos)->AddComponent<HouseLabel>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    return l;
}

// Rooms are taken as 6 wide, 3 to each side of their centre. Rooms at -3 and 3 span -6 to 6 and
// give 12; a floor without rooms gives 0.
float HouseLayoutWidth(const FloorDoc& f) {
    float minX = 0, maxX = 0;
    for (const RoomPlaceDoc& r : f.rooms) {
        minX = std::min(minX, r.pos.x - 3);
        maxX = std::max(maxX, r.pos.x + 3);
    }
    return maxX - minX;
}

// What the floors hand on to the targets: parts by id and doors by name. The pointers belong to
// the node tree, not to these maps.
struct Built {
    std::map<int, PartCtl*> parts;
    std::map<std::string, DoorCtl*> doors;
};

// The part's own node keeps scale 1, and the pictures hang on child nodes that carry the sizes.
// That way the sort position, label and marks below it keep their offsets in plain units.
void BuildPart(Node* actors, const PartDoc& p, Built& built) {
    Node* n = At("Part_" + std::to_string(p.id), actors, p.pos);
    auto* part = n->AddComponent<PartCtl>();
    part->PartId = p.id;
    part->InSort = true;
    part->CameraFocusScale = p.focusScale;
    part->SortPos = At("SortPos", n, p.sortPos)->transform();
    At("CameraFocusPos", n, {0, 0});
    Node* glow = At("Glow", n, {0, 0}, 0.01f);
    // Sorted one below the picture's 1000 and 0.16 larger in both directions, so a 1 by 1 part
    // shows a glowing rim 0.08 wide.
    Flat(glow, {1, 0.9f, 0.3f, 1}, {p.size.x + 0.16f, p.size.y + 0.16f}, 999);
    part->GlowEffCtl = glow;
    Node* pic = At("Sprite", n, {0, 0});
    part->Sprite = Picture(pic, PartCtl::kTextureFolder, "part_" + std::to_string(p.id) + "_1", p.size, 1000);
    part->Label = Label(n, "Label_" + std::to_string(p.id), {0, -p.size.y / 2 - 0.3f}, "", 18);
    part->Label->width = 110;
    part->Label->height = 50;
    At("EffectNode", n, {0, 0});
    // The add and upgrade marks sort at 2000, above the part's picture at 1000.
    Node* add = At("AddObj", n, {0, 0});
    Flat(add, {0.45f, 0.78f, 0.42f, 0.9f}, {0.5f, 0.5f}, 2000);
    Label(add, "AddMark", {0, 0}, "+", 30, {1, 1, 1, 1});
    part->AddObj = add;
    // Just inside the top right corner: (0.4, 0.4) for a 1 by 1 part.
    Node* up = At("UpgradeObj", n, {p.size.x / 2 - 0.1f, p.size.y / 2 - 0.1f});
    Flat(up, {0.95f, 0.6f, 0.2f, 0.9f}, {0.3f, 0.3f}, 2000);
    Label(up, "UpMark", {0, 0}, "↑", 22, {1, 1, 1, 1});
    part->UpgradeObj = up;
    // Without housework text the part gets neither the housework node nor its position.
    if (!p.housework.empty()) {
        Node* hw = At("HouseworkSpine", n, {0, p.size.y / 2 + 0.2f});
        Label(hw, "Housework_" + std::to_string(p.id), {0, 0}, p.housework, 16);
        part->HouseworkSpine = hw;
        part->HouseworkPos = At("HouseworkPos", n, {0, p.size.y / 2 + 0.4f})->transform();
    }
    // Placed on the unscaled node, so the size counts once; on the picture's node the scale would
    // multiply it again.
    n->AddComponent<engine::BoxCollider2D>()->SetSize(p.size);
    // A later part with the same id takes the earlier one's place in the map.
    built.parts[p.id] = part;
}

// Builds one room under the given parent, for the house and for the templates alike. Parts and
// doors go into the caller's Built. If the room has no table row, the prefab's name stands in for
// both the title and the picture.
void BuildRoom(Node* roomNode, const RoomPlaceDoc& place, const RoomDoc& doc, int floorId, Built& built) {
    Node* n = At("Room_" + std::to_string(place.id), roomNode, place.pos);
    auto* room = n->AddComponent<RoomCtl>();
    room->FloorID = floorId;
    room->RoomID = place.id;
    room->CameraFocusScale = doc.focusScale;
    room->DecorateScale = doc.decorateScale;
    room->CameraFocusPos = At("CameraFocusPos", n, doc.focus)->transform();
    room->LockMsgPos = At("LockMsgPos", n, doc.lockMsgPos);
    const auto* row = CfgManager::GetCfg<BuildRoomCfg>(place.id, false);
    std::string name = row ? CfgManager::GetLanguage(row->name, false) : doc.prefab;
    Node* main = At("MainObj", n, {0, 0});
    room->MainObj = main;
    // The wall: the room's picture until a wall skin is applied.
    std::map<int, Vec2> skinPlace = {{1, {0, 0.3f}}, {2, {0, -doc.size.y / 2 + 0.3f}}, {3, {-doc.size.x / 2 + 0.3f, -1.1f}}};
    // In a 6 by 4 room the wall covers y from -1.4 to 2 and the floor from -2 to -1.4, so the two
    // meet without a gap. The door is centred at x = -2.7, near the left edge.
    std::map<int, Vec2> skinSize = {{1, {doc.size.x - 0.1f, doc.size.y - 0.6f}}, {2, {doc.size.x - 0.1f, 0.6f}}, {3, {0.5f, 1.2f}}};
    // Skins sort by sub id: wall at -9, floor at -8, door at -7, so the door lies over both. An
    // unknown sub id gets a half-unit square in the middle of the room.
    for (const SkinDoc& s : doc.skins) {
        Node* skin = At(s.name, main, skinPlace.count(s.subId) ? skinPlace[s.subId] : Vec2{0, 0});
        Picture(skin, RoomDecorateCtl::kTextureFolder, row ? row->RoomBg : doc.prefab,
                skinSize.count(s.subId) ? skinSize[s.subId] : Vec2{0.5f, 0.5f}, -10 + s.subId);
        skin->AddComponent<RoomDecorateCtl>()->DecorateSubId = s.subId;
    }
    // A room without skins gets one picture over its full size.
    if (doc.skins.empty()) Picture(At("Bg", main, {0, 0}), HouseSceneBuilder::kRoomFolder, row ? row->RoomBg : doc.prefab, doc.size, -10);
    Label(main, "Name_" + std::to_string(place.id), {0, doc.size.y / 2 - 0.35f}, name, 28);
    Node* actors = At("ActorNode", n, {0, 0});
    room->ActorNode = actors->transform();
    for (const PartDoc& p : doc.parts) BuildPart(actors, p, built);
    for (const DoorDoc& d : doc.doors) {
        Node* dn = At(d.name, actors, d.pos);
        auto* door = dn->AddComponent<DoorCtl>();
        door->InSort = true;
        door->SortPos = dn->transform();
        Picture(dn, kOutside, "Door", {0.5f, 1.1f}, 1000);
        // Room-door spots look their door up by this name, so it has to match the name in the
        // target's document.
        built.doors[d.name] = door;
    }
    if (doc.piggyBank) {
        Node* pig = At("PiggyBank", actors, *doc.piggyBank);
        Picture(pig, kOutside, "PiggyBank", {0.6f, 0.5f}, 1000);
        Label(pig, "PiggyLabel", {0, 0}, "存钱罐", 16);
        int layer = engine::Layers::NameToLayer("PiggyBank");
        // A negative number is no layer; the piggy bank then keeps the one it has.
        if (layer >= 0) pig->SetLayer(layer);
    }
    if (doc.lockNode) {
        // Nearer the camera, which stands at z = -10, and sorted at 3000, above the room's parts
        // and their marks.
        Node* lock = At("LockNode", n, {0, 0}, -0.5f);
        room->LockNode = lock;
        Flat(lock, kCover, doc.size, 3000);
        // Under the cover, which is scaled to the room: the lock undoes that scale.
        Picture(At("LockIcon", lock, {0, -0.6f / doc.size.y}), kOutside, "Lock", {0.9f / doc.size.x, 0.9f / doc.size.y},
                3001);
        Label(lock, "Lock_" + std::to_string(place.id), {0, 0.3f}, "【未解锁】" + name, 28, kLockText);
        Node* unlocking = At("UnLocking", lock, {0, -0.4f});
        // Inactive from the start, so its text is not shown until the node is activated.
        unlocking->SetActive(false);
        Label(unlocking, "UnLocking_" + std::to_string(place.id), {0, 0}, "解锁中…", 24, kLockText);
    }
}

void BuildFloors(Node* house, const HouseDoc& doc, Built& built) {
    Node* floors = At("FloorNode", house, {0, 0});
    // The house node must already have its HouseCtl here, as the result is used at once.
    house->GetComponent<HouseCtl>()->FloorNode = floors->transform();
    for (const FloorDoc& f : doc.floors) {
        Node* n = At("Floor_" + std::to_string(f.id), floors, f.pos);
        auto* floor = n->AddComponent<FloorCtl>();
        floor->FloorID = f.id;
        floor->LockMsgPos = At("LockMsgPos", n, f.lockMsgPos);
        Node* main = At("MainObj", n, {0, 0});
        floor->MainObj = main;
        const auto* row = CfgManager::GetCfg<BuildFloorCfg>(f.id, false);
        float w = HouseLayoutWidth(f);
        // Slightly higher than the 4 units between floors of the generated layout, so neighbouring
        // backgrounds overlap by 0.2 and leave no gap.
        Picture(At("Bg", main, {0, 0}), HouseSceneBuilder::kFloorFolder, row ? row->FloorBg : "floor", {w + 0.4f, 4.2f}, -30);
        // Stands 0.9 left of the floor's edge: a floor 12 wide has its name at x = -6.9.
        Label(main, "FloorName_" + std::to_string(f.id), {-w / 2 - 0.9f, 0},
              row ? CfgManager::GetLanguage(row->name, false) : std::to_string(f.id), 26);
        Node* rooms = At("RoomNode", main, {0, 0});
        floor->RoomNode = rooms->transform();
        for (const RoomPlaceDoc& rp : f.rooms) {
            auto it = doc.rooms.find(rp.prefab);
            // A placement whose prefab has no room document is left out, and its parts and doors
            // don't reach the Built.
            if (it != doc.rooms.end()) BuildRoom(rooms, rp, it->second, f.id, built);
        }
    }
}

// A roof over the top storey and the ground under the lowest: a lawn and soil picture a little
// wider than the house, flat grass beyond it (a picture stretched over the whole sky costs the
// software renderer a full-size copy each frame).
void BuildOutside(Node* world, const HouseDoc& doc) {
    if (doc.floors.empty()) return;
    // Starting from the first floor rather than zero keeps top and bottom right when the floors
    // all lie on one side of y = 0.
    float top = doc.floors.front().pos.y, bottom = top, width = 0, x = doc.floors.front().pos.x;
    for (const FloorDoc& f : doc.floors) {
        top = std::max(top, f.pos.y);
        bottom = std::min(bottom, f.pos.y);
        width = std::max(width, HouseLayoutWidth(f));
    }
    // A floor's background reaches 2.1 above its centre and the roof is 0.9 high, so adding 0.45
    // rests it on that edge: a top floor at 4 gives a roof centred at 6.55.
    Picture(At("Roof", world, {x, top + 2.1f + 0.45f}), kOutside, "Roof", {width + 1.2f, 0.9f}, -28);
    Flat(At("Grass", world, {x, bottom - 2.1f - 2.0f}), {0.49f, 0.76f, 0.42f, 1}, {60, 4}, -36);
    // Sorted one above the grass and of the same height, so it covers the middle of it.
    Picture(At("Ground", world, {x, bottom - 2.1f - 2.0f}), kOutside, "Ground", {width + 4, 4}, -35);
}

// Makes a node with a spot component for each target. Target positions are in house space and can
// be used as they are, because the manager and the house both sit at the world's origin.
void BuildTargets(Node* world, const HouseDoc& doc, const Built& built) {
    Node* mgrNode = At("MapTargetMgr", world, {0, 0});
    auto* mgr = mgrNode->AddComponent<MapTargetMgr>();
    Node* targets = At("TargetNode", mgrNode, {0, 0});
    mgr->TargetNode = targets->transform();
    mgr->NpcNpde = At("NpcNode", mgrNode, {0, 0})->transform();
    // With no hook set, the node stays without characters.
    if (HouseHooks::buildNpcs) HouseHooks::buildNpcs(mgr->NpcNpde->node(), doc);
    for (const TargetDoc& t : doc.targets) {
        Node* n = At(t.name, targets, t.pos);
        MapTargetBase* spot = nullptr;
        if (t.kind == TargetKind::Event) {
            auto* e = n->AddComponent<MapTargetEvent>();
            e->CanOccupy = t.canOccupy;
            auto it = built.parts.find(t.part);
            // Part 0, or a part that was not built, leaves the spot unbound, and no skins are
            // added for it.
            e->BindPart = it == built.parts.end() ? nullptr : it->second;
            if (e->BindPart) ICSpineCtl::AddSkinsFor(*e->BindPart, t.name);
            spot = e;
        } else if (t.kind == TargetKind::FloorDoor) {
            spot = n->AddComponent<MapTargetFloorDoor>();
        } else {
            auto* r = n->AddComponent<MapTargetRoomDoor>();
            r->BindRoomId = t.to;
            r->AniWaitTime = t.wait;
            // The exit is a child of the spot, so it needs the difference: a spot at x = -0.4 with
            // its exit at 0.4 gets a local 0.8.
            Node* out = At("OutPos", n, t.out - t.pos);
            r->OutPos = out->transform();
            auto it = built.doors.find(t.door);
            r->Door = it == built.doors.end() ? nullptr : it->second;
            spot = r;
        }
        // These two fields are common to the three kinds, so each branch has to set the spot
        // before this point.
        spot->FloorId = t.floor;
        spot->RoomId = t.room;
    }
}

void BuildScreenLayer(Node& root) {
    Node* labels = Node::CreateUI("HouseLabels", &root);
    labels->AddComponent<engine::Canvas>()->SetSortOrder(-10);
    // Set before the labels are made: a label that starts while this is null makes no text and is
    // not started a second time.
    HouseLabel::canvasRoot = labels;
    Node* clicks = Node::CreateUI("ClickEffectMgr", labels);
    Node* burst = Node::CreateUI("ClickEff", clicks);
    burst->rectTransform()->SetSizeDelta({60, 60});
    auto* img = burst->AddComponent<engine::Image>();
    img->SetColor({1, 1, 1, 0.9f});
    // The burst lies where the player taps; if it took raycasts, the home page would count a tap
    // there as over the interface.
    img->SetRaycastTarget(false);
    auto* mgr = clicks->AddComponent<ClickEffectMgr>();
    mgr->picture = std::string(kOutside) + "TapBurst";
    mgr->EffTF = burst;
}

// A template per placed room: a copy of the room as the house builds it, under the template's root.
// The first placement of a prefab gives the copy its room and floor ids.
void RegisterRoomTemplates(const HouseDoc& doc) {
    std::set<std::string> done;
    for (const FloorDoc& f : doc.floors) {
        for (const RoomPlaceDoc& rp : f.rooms) {
            auto it = doc.rooms.find(rp.prefab);
            // The insert fails for a prefab already seen, so one placement makes its template.
            if (it == doc.rooms.end() || !done.insert(rp.prefab).second) continue;
            std::string address = HouseSceneBuilder::RoomTemplateAddress(rp.prefab);
            RoomPlaceDoc place = rp;
            // The place in the house is dropped, so the copy stands at the template root's origin.
            place.pos = {0, 0};
            // The place, the room and the floor id are captured by value, because the template may
            // be made after the document is gone.
            engine::Assets::RegisterTemplate(address, [place, room = it->second, floor = f.id](Node& root) {
                // Collects the copy's parts and doors only to be thrown away; no spot is bound to
                // them.
                Built scratch;
                BuildRoom(&root, place, room, floor, scratch);
            });
        }
    }
}

}  // namespace

void HouseSceneBuilder::Build(Node& root, const HouseDoc& doc) {
    // Set before any part exists, so parts find the id in place from the start.
    PartCtl::GuidePartId_403 = doc.guidePartId;
    BuildScreenLayer(root);
    // At z = -10 the camera looks at the scene from the negative side. It hangs on the root beside
    // the world node, not under it.
    Node* camNode = At("HouseCamera", &root, doc.camera.start, -10);
    camNode->SetTag("MainCamera");
    camNode->AddComponent<engine::Camera>();
    camNode->AddComponent<AdaptationCamera2D>();
    auto* cam = camNode->AddComponent<CameraControl>();
    const CameraDoc& c = doc.camera;
    cam->InitScale = c.InitScale, cam->MaxScale = c.MaxScale, cam->MinScale = c.MinScale;
    cam->LeftBoundary = c.LeftBoundary, cam->RightBoundary = c.RightBoundary;
    cam->UpBoundary = c.UpBoundary, cam->DownBoundary = c.DownBoundary;

    Node* world = At("World", &root, {0, 0});
    auto* shock = world->AddComponent<ShockScreenCtl>();
    shock->Amplitude = {0.08f, 0.08f};
    // Behind the rest in both depth and order, -100 against the clouds' -90.
    Flat(At("Sky", world, {0, 2}, 1), kSky, {60, 40}, -100);
    Node* clouds = At("Clouds", world, {0, 0});
    int i = 0;
    for (int loc : doc.clouds.locations) {
        Node* n = At("Cloud_" + std::to_string(++i), clouds, {0, 0});
        Picture(n, kOutside, "Cloud", {2.4f, 0.8f}, -90);
        auto* cloud = n->AddComponent<Cloud>();
        // The document's number is cast straight to the enum with no check of its range.
        cloud->location = static_cast<Cloud::Location>(loc);
        cloud->minMaxX = doc.clouds.minMaxX, cloud->minMaxY = doc.clouds.minMaxY, cloud->speedRange = doc.clouds.speedRange;
    }
    Node* houseNode = At("House", world, {0, 0});
    auto* house = houseNode->AddComponent<HouseCtl>();
    house->carPos = At("carPos", houseNode, doc.carPos)->transform();
    house->Guide606CamerPos = At("Guide606CamerPos", houseNode, doc.guide606CamerPos)->transform();
    house->PathNode = At("PathGraph", houseNode, {0, 0});
    Node* obstacles = At("ObstacleNode", houseNode, {0, 0});
    house->ObstacleNode = obstacles->transform();
    // An obstacle's size is its node's scale: a wall between rooms becomes a box scaled to 0.2 by
    // 2.8.
    for (const BoxDoc& b : doc.obstacles) At("Box", obstacles, b.center)->transform()->SetLocalScale({b.size.x, b.size.y, 1});
    house->UnlockEndEff = At("UnlockEndEff", houseNode, {0, 0});
    Flat(house->UnlockEndEff, {1, 0.95f, 0.5f, 0.8f}, {1.5f, 1.5f}, 3500);
    house->UpdateEff = At("UpdateEff", houseNode, {0, 0});
    Flat(house->UpdateEff, {1, 0.85f, 0.3f, 0.8f}, {1, 1}, 3500);
    // The main grid is shared, so its centre and size are set again for each house built.
    engine::GridGraph& g = engine::GridGraph::Main();
    g.SetCenter(doc.grid.center);
    g.SetDimensions(doc.grid.width, doc.grid.depth, doc.grid.nodeSize);
    Built built;
    BuildFloors(houseNode, doc, built);
    BuildOutside(world, doc);
    BuildTargets(world, doc, built);
    RegisterRoomTemplates(doc);
}

// Only attaches the loader; the nodes of the house come from a call to Build.
void HouseSceneBuilder::BuildTemplate(Node& root) {
    root.AddComponent<HouseSceneLoader>();
}
