/*
 * Hooks the album into startup, layout and reset: Register must run before either view is opened,
 * and Reset drops the static view pointer so no stale instance outlives a reset.
 */
#include "memories/MemoriesFeature.h"

#include "core/runtime/GameHooks.h"
#include "core/runtime/ResetList.h"
#include "memories/MemoriesView.h"
#include "memories/MemoryProxy.h"
#include "memories/PhotoWallView.h"
#include "ui/frame/ViewLayouts.h"

void MemoriesFeature::Register() {
    GameHooks::SetInit(InitSlot::MemoryProxy, &MemoryProxy::Init);
    ViewLayouts::Add(ViewType::MemoriesView, &MemoriesView::BuildLayout);
    ViewLayouts::Add(ViewType::PhotoWallView, &PhotoWallView::BuildLayout);
    ResetList::Add(&MemoriesFeature::Reset);
}

void MemoriesFeature::Reset() {
    MemoriesView::instance = nullptr;
}
