/*
 * Ties an actor's place in HouseCtl's depth sort to the time it is enabled: OnEnable joins,
 * OnDisable leaves, PosY gives the key and SetSortIndex takes the order.
 */
#include "house/MapActorBase.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "house/HouseCtl.h"

float MapActorBase::PosY() const {
    if (!node()->activeInHierarchy()) return 0;
    if (!SortPos) {
        engine::Log::Error("MapActorBase need sort, but SortPos is null! name = " + node()->name());
        return transform()->position().y;
    }
    return SortPos->position().y;
}

void MapActorBase::SetSortIndex(int index) {
    if (_spriteRenderer) _spriteRenderer->SetSortingOrder(index);
}

void MapActorBase::OnEnable() {
    // Set InSort before enabling; otherwise the actor neither joins nor looks up its renderer.
    if (!InSort) return;
    if (HouseCtl::instance) HouseCtl::instance->AddSortActor(this);
    _spriteRenderer = node()->GetComponent<engine::SpriteRenderer>();
}

void MapActorBase::OnDisable() {
    if (InSort && HouseCtl::instance) HouseCtl::instance->RemoveSortActor(this);
}
