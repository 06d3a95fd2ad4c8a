/*
 * Shows one room at a time as a dress-up preview, on a sorting layer and camera of its own. A
 * RoomDresSelRoom event reaches OnSelRoom, which loads the room's template, and Place swaps it in
 * for the room shown. Loads finish later, so each carries the value _tag had at its start, and a
 * result whose tag is no longer current is destroyed. BuildTemplate creates the nodes the other
 * methods rely on.
 */
#include "characters/DecorateSceneMgr.h"

#include <algorithm>
#include <memory>

#include "config/CfgManager.h"
#include "core/events/ListenerManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldView.h"
#include "house/HouseSceneBuilder.h"
#include "house/RoomCtl.h"

void DecorateSceneMgr::Awake() {
    instance = this;
    std::vector<std::string> layers = engine::SortingLayers::Names();
    // Added only when missing, so waking a second time does not list it twice. Set takes the whole
    // list, which is why the existing names are read first and the new one is appended.
    if (std::find(layers.begin(), layers.end(), kSortingLayer) == layers.end()) {
        layers.emplace_back(kSortingLayer);
        engine::SortingLayers::Set(layers);
    }
    if (MainObj) MainObj->SetActive(false);
    ListenerManager::Add(GEventType::RoomDresSelRoom,
                         {{this, "DecorateSceneMgr::OnSelRoom"},
                          [this](const EventArgs& a) {
                              if (a.size() >= 2) OnSelRoom(EventArg<int>(a, 0), EventArg<int>(a, 1));
                          }},
                         this);
}

void DecorateSceneMgr::ShowIn(engine::WorldView& view) {
    if (!ViewCamera) return;
    view.SetCamera(ViewCamera);
    engine::Rect r = view.rectTransform()->rect();
    // The orthographic size is half the visible height. For a view 600 wide and 800 high it is 6 *
    // 800 / 1200 = 4, so the camera sees 8 units in height and 8 * 600 / 800 = 6 in width, one
    // room. An empty rectangle is skipped, since its width may be 0, and the camera keeps its
    // size.
    if (!r.Empty()) ViewCamera->SetOrthographicSize(kRoomWidth * r.height / (2 * r.width));
}

void DecorateSceneMgr::OnDestroy() {
    ListenerManager::RemoveAll(this);
    // Cleared only if it still points here, so a scene that has since replaced this one stays
    // registered.
    if (instance == this) instance = nullptr;
}

int DecorateSceneMgr::ShownRoomId() const {
    return _roomCtl ? _roomCtl->RoomID : 0;
}

void DecorateSceneMgr::OnSelRoom(int, int roomId) {
    const BuildRoomCfg* cfg = CfgManager::GetCfg<BuildRoomCfg>(roomId, false);
    if (!cfg) return;
    std::string address = HouseSceneBuilder::RoomTemplateAddress(cfg->PrefabName);
    if (!engine::Assets::HasTemplate(address)) {
        engine::Log::Error("DecorateSceneMgr: no room template " + address);
        return;
    }
    // Raised only after the row and the template are found, so a selection that cannot load does
    // not cancel one under way. If room 3 loads with tag 1 and room 4 is then chosen with tag 2,
    // room 3 is destroyed on arrival because 1 is not 2.
    int tag = ++_tag;
    // The scene may be destroyed before the load ends; the handle then gives null, where a
    // captured this would dangle.
    engine::Handle<DecorateSceneMgr> self(this);
    engine::Assets::LoadTemplate(address, [self, tag](engine::Node* room) {
        DecorateSceneMgr* mgr = self.get();
        if (!mgr || tag != mgr->_tag) {
            engine::Node::Destroy(room);  // a newer selection or a clean came first
            return;
        }
        mgr->Place(room);
    });
}

// Takes over the loaded node, which ends up under RoomNode or destroyed. The old room goes first,
// so a template without a RoomCtl leaves the preview empty.
void DecorateSceneMgr::Place(engine::Node* room) {
    RemoveShown();
    RoomCtl* ctl = room->GetComponentInChildren<RoomCtl>(true);
    if (!RoomNode || !ctl) {
        engine::Node::Destroy(room);
        return;
    }
    // The copy never shows its actors, not even for the frame it wakes in.
    if (ctl->ActorNode) ctl->ActorNode->node()->SetActive(false);
    // Named apart from the house's own rooms, which scripts and lookups find by name.
    room->SetName("Preview");
    ctl->node()->SetName("PreviewRoom_" + std::to_string(ctl->RoomID));
    room->SetParent(RoomNode, false);
    room->transform()->SetLocalPosition({0, 0, 0});
    ctl->SetRunType(RoomRunType::DresView);
    // ViewCamera draws this layer only, so a renderer left on its original layer would be missing
    // from the preview.
    for (auto* sr : room->GetComponentsInChildren<engine::SpriteRenderer>(true)) sr->SetSortingLayerName(kSortingLayer);
    _roomCtl = ctl;
}

void DecorateSceneMgr::RemoveShown() {
    // Dropped before the nodes, so ShownRoom and ShownRoomId stop reporting a room that is being
    // removed.
    _roomCtl = nullptr;
    if (!RoomNode) return;
    for (engine::Node* c : RoomNode->children()) {
        c->SetActive(false);
        c->SetParent(nullptr, false);  // out of the preview now, destroyed at the frame's end
        engine::Node::Destroy(c);
    }
}

void DecorateSceneMgr::Clean() {
    ++_tag;  // a load still under way is dropped
    RemoveShown();
}

void DecorateSceneMgr::BuildTemplate(engine::Node& root) {
    auto* mgr = root.AddComponent<DecorateSceneMgr>();
    // Below the house, out of the house camera's bounds.
    root.transform()->SetLocalPosition({0, -60, 0});
    mgr->MainObj = engine::Node::Create("MainObj", &root);
    engine::Node* backdrop = engine::Node::Create("Backdrop", mgr->MainObj);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->address = "flat:DressPreview";
    sprite->rect = {0, 0, 100, 100};
    sprite->placeholderColor = {0.96f, 0.9f, 0.86f, 1};
    auto* sr = backdrop->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayerName(kSortingLayer);
    // Far below the room's sprites, so the backdrop stays behind them on the shared layer.
    sr->SetSortingOrder(-1000);
    backdrop->transform()->SetLocalScale({12, 9, 1});
    mgr->RoomNode = engine::Node::Create("RoomNode", mgr->MainObj);
    // Placed beside MainObj and not inside it, so hiding MainObj leaves the camera node active.
    engine::Node* camNode = engine::Node::Create("ViewCamera", &root);
    camNode->transform()->SetLocalPosition({0, 0, -10});
    mgr->ViewCamera = camNode->AddComponent<engine::Camera>();
    mgr->ViewCamera->SetViewLayers({kSortingLayer});
}
