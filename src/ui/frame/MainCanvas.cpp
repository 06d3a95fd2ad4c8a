/*
 * Assembles the UI root: canvas, view manager, toast manager, the layer nodes, the toast parts and
 * the pool. Create registers the view layouts, builds the tree under a detached node while filling
 * in the managers' pointers, and sets the parent last, when those pointers are in place.
 */
#include "ui/frame/MainCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "ui/common/ToastManager.h"
#include "ui/frame/UILayout.h"
#include "ui/frame/ViewLayouts.h"
#include "ui/frame/ViewManager.h"

namespace {

// Makes the two nodes ToastManager::ShowToast needs: the group that receives the cards and the
// template they are cloned from.
engine::Node* BuildToasts(engine::Node* canvas, ToastManager* toasts) {
    engine::Node* group = UILayout::Rect("ToastLayout", canvas, {0, 260}, {720, 640});
    auto* layout = group->AddComponent<engine::VerticalLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    layout->spacing = 12;
    // The group only positions the cards and leaves their size alone: with 120 high cards and a
    // spacing of 12, one starts 132 below the one before.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;

    // The template hangs under the canvas and not in the group, so it is never laid out as a card.
    engine::Image* card =
        UILayout::Panel("ToastItem", canvas, {0, 0}, {560, 120}, {0.15f, 0.12f, 0.12f, 0.85f});
    card->SetRaycastTarget(false);
    engine::Node* tips = card->node();
    auto* item = tips->AddComponent<ToastItemCtl>();
    // These pointers are what ToastItemCtl::OnCloned maps to the labels of a clone.
    item->TitleText = UILayout::Label("ToastTitleText", tips, {0, 30}, {520, 44}, "提示", 28,
                                      engine::TextAnchor::MiddleCenter, {1, 0.85f, 0.4f, 1});
    item->TipsText = UILayout::Label("ToastTipsText", tips, {0, -22}, {520, 56}, "", 30,
                                     engine::TextAnchor::MiddleCenter, engine::Color::White());
    // Kept inactive so the template itself doesn't show; ShowToast activates the copy.
    tips->SetActive(false);
    toasts->toastLayoutGroup = group;
    toasts->tipsGo = tips;
    return group;
}

}  // namespace

engine::Node* MainCanvas::Create() {
    ViewLayouts::RegisterAll();
    engine::Node* root = engine::Node::CreateDetached(kName);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    auto* manager = root->AddComponent<ViewManager>();
    auto* toasts = root->AddComponent<ToastManager>();
    for (int i = 0; i < kViewLayerCount; ++i) {
        engine::Node* layer = UILayout::Stretch(kLayerNames[i], root);
        // The index is the ViewLayer value, so kLayerNames must follow the enum's order. Layers
        // also become siblings in that order.
        manager->layers[static_cast<size_t>(i)] = layer;
        if (static_cast<ViewLayer>(i) == ViewLayer::Window) {
            // The dimming mask is the Window layer's first child and starts hidden, with no popup
            // open yet.
            engine::Node* mask = UILayout::Stretch("windowsMask", layer);
            mask->AddComponent<engine::Image>()->SetColor(UILayout::kDim);
            mask->AddComponent<ViewMaskTouch>();
            mask->SetActive(false);
            manager->windowsMask = mask;
        }
    }
    BuildToasts(root, toasts);
    engine::Node* pool = UILayout::Stretch("UIPoolRoot", root);
    // Whatever is parked under an inactive root is inactive too, whatever its own flag says.
    pool->SetActive(false);
    manager->UIPoolRoot = pool;
    root->SetParent(nullptr);
    return root;
}
