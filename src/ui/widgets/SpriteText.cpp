/*
 * Copies the sorting once, when both nodes have a sprite renderer; a later change of the parent's
 * order is not followed here.
 */
#include "ui/widgets/SpriteText.h"

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"

void SpriteText::Start() {
    auto* own = GetComponent<engine::SpriteRenderer>();
    engine::Node* parent = node()->parent();
    auto* theirs = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!own || !theirs) return;
    own->SetSortingLayerName(theirs->sortingLayerName());
    own->SetSortingOrder(theirs->sortingOrder() + 1);
}
