/*
 * Runs the album window: OnOpen turns the payload into a tab, OnTopMenuClick switches the three
 * parts, and RefreshRed sets the tab dots from MemoryProxy. Events call RefreshRed again only
 * while the view is enabled.
 */
#include "memories/MemoriesView.h"

#include <vector>

#include "core/events/ListenerManager.h"
#include "core/platform/Platform.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "memories/MemoryDot.h"
#include "memories/MemoryProxy.h"

void MemoriesView::OnEnable() {
    instance = this;
    for (GEventType e : {GEventType::RefreshGameLevel, GEventType::ItemNumChanged,
                         GEventType::RewardViewClose, GEventType::PhotoFirstClick})
        ListenerManager::Add(
            e, {{this, "MemoriesView::RefreshRed"}, [this](const EventArgs&) { RefreshRed(); }}, this);
    // A negative y moves the background's top edge down from its parent's: 230 on long screens,
    // 165 on others.
    if (imageBg) imageBg->rectTransform()->SetOffsetMax({0, Platform::isLongScreen() ? -230.0f : -165.0f});
}

void MemoriesView::OnDisable() {
    ListenerManager::RemoveAll(this);
    BaseView::OnDisable();
}

void MemoriesView::OnDestroy() {
    ListenerManager::RemoveAll(this);
    // Cleared only if it still points here, so destroying an old view does not wipe the pointer to
    // a newer one.
    if (instance == this) instance = nullptr;
    BaseView::OnDestroy();
}

void MemoriesView::OnOpen(const ViewData& data) {
    BaseView::OnOpen(data);
    int tab = 0;
    // The payload counts from 1 and the tabs from 0: {3} opens index 2, the collections. A missing
    // or empty array keeps 0.
    if (auto open = ViewArg<std::vector<int>>(data, 0); open && !open->empty()) tab = (*open)[0] - 1;
    OnTopMenuClick(tab);
    RefreshRed();
}

void MemoriesView::OnTopMenuClick(int index) {
    for (size_t i = 0; i < menuList.size(); ++i) {
        if (auto* img = menuList[i] ? menuList[i]->GetComponent<engine::Image>() : nullptr)
            img->SetColor(static_cast<int>(i) == index ? engine::Color{0.95f, 0.72f, 0.45f, 1}
                                                       : engine::Color{0.85f, 0.85f, 0.85f, 1});
    }
    // An index other than 1 or 2 falls back to the games part, and tabIndex is stored as 0, so it
    // stays within 0 to 2.
    bool pictures = index == 1, collections = index == 2;
    tabIndex = pictures ? 1 : collections ? 2 : 0;
    if (memoryPart) memoryPart->SetActive(!pictures && !collections);
    if (picturePart) picturePart->SetActive(pictures);
    if (collectionPart) collectionPart->SetActive(collections);
    if (index == 0) ListenerManager::Trigger(GEventType::RefreshMemoryToStart);
}

void MemoriesView::RefreshRed() {
    if (imageGameRed) MemoryDot::Set(imageGameRed, MemoryProxy::IsAnyGameRed());
    if (imagePictureRed)
        MemoryDot::Set(imagePictureRed,
                       MemoryProxy::IsAnyPhotoUnlock() || MemoryProxy::IsAnyPhotoFirstClick());
    if (imageCollectionRed)
        MemoryDot::Set(imageCollectionRed,
                       MemoryProxy::IsAnyCollectionUnlock() || MemoryProxy::IsAnyCollectionFirstClick());
}
