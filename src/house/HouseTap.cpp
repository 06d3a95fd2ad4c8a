/*
 * Finds the actor under a screen point by testing the layers of kLayers in order, and clicks it.
 * The masks are made from layer names, so RegisterLayers has to run before the first tap.
 */
#include "house/HouseTap.h"

#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "house/MapActorBase.h"
#include "house/PartCtl.h"

namespace {

// Draw rank of an actor: its picture's sorting layer and order.
std::pair<int, int> Rank(MapActorBase* a) {
    // A part's own Sprite takes precedence over the base field; with neither set, the first
    // renderer below the node counts, and an actor without a picture ranks {0, 0}.
    engine::SpriteRenderer* sr = a->_spriteRenderer;
    if (auto* part = dynamic_cast<PartCtl*>(a)) sr = part->Sprite;
    if (!sr) sr = a->node()->GetComponentInChildren<engine::SpriteRenderer>();
    if (!sr) return {0, 0};
    return {engine::SortingLayers::Rank(sr->sortingLayerName()), sr->sortingOrder()};
}

}  // namespace

void HouseTap::RegisterLayers() {
    // Names already registered keep their index; new ones take the next unnamed index from 8 up,
    // and are skipped once kCount is reached.
    int free = 8;
    for (const char* name : kLayers) {
        if (engine::Layers::NameToLayer(name) >= 0) continue;
        while (free < engine::Layers::kCount && !engine::Layers::LayerToName(free).empty()) ++free;
        if (free < engine::Layers::kCount) engine::Layers::SetName(free, name);
    }
}

MapActorBase* HouseTap::Hit(engine::Vec2 screen) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::Vec3 w = cam->ScreenToWorldPoint(screen);
    for (const char* layer : kLayers) {
        MapActorBase* best = nullptr;
        std::pair<int, int> bestRank{};
        for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({w.x, w.y}, engine::Physics2D::GetMask({layer}))) {
            auto* a = c->node()->GetComponentInParent<MapActorBase>();
            if (!a) continue;
            auto r = Rank(a);
            // Pairs compare layer first, so {2, 5} beats {1, 90}; on a tie the collider returned
            // first stays.
            if (!best || r > bestRank) best = a, bestRank = r;
        }
        if (best) return best;
    }
    return nullptr;
}

MapActorBase* HouseTap::Click(engine::Vec2 screen) {
    MapActorBase* a = Hit(screen);
    if (a) a->OnClick();
    return a;
}
