/*
 * Opens, caches, hides and orders windows through static state shared by one live canvas
 * component. An open goes straight to OpenLoaded for a cached window; otherwise its payload waits
 * in a queue until OnLoaded receives the layout and replays it. Opening and closing only queue a
 * layer for sorting, and the after-update hook later fixes sibling order, the mask and the top
 * flags in one pass. The canvas must have run Awake before a window can open. A generation number
 * ties each load to the run that asked for it.
 */
#include "ui/frame/UIHooks.h"
#include "ui/frame/ViewManager.h"

#include <algorithm>

#include "core/platform/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/loop/FrameHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextWarmUp.h"
#include "ui/frame/ScreenCover.h"

namespace {

constexpr const char* kViewsPath = "Assets/AddressableAsset/Views/";

bool Active(const BaseView* v) {
    // Checks the whole parent chain, so a window under a hidden layer does not count as open.
    return v->node()->activeInHierarchy();
}

// Windows shown while the game stands at time scale 0: the network-time error window freezes the
// game itself, and the mini-game pause popup opens on a paused game.
bool RunsWhileFrozen(ViewType t) {
    return t == ViewType::NetTimeErrorView || t == ViewType::MiniGamePauseView;
}

}  // namespace

// Registration and opening both build the address here, so they must agree: CommonTipsView gives
// "Assets/AddressableAsset/Views/CommonTipsView/Prefab/CommonTipsView.prefab".
std::string ViewManager::GetPrefabPathByGViewType(ViewType viewType) {
    std::string name(ViewTypeName(viewType));
    return std::string(kViewsPath) + name + "/Prefab/" + name + ".prefab";
}

engine::Node* ViewManager::GetLayerGameObject(ViewLayer viewLayer) {
    int i = static_cast<int>(viewLayer);
    if (!instance_ || i < 0 || i >= kViewLayerCount) return nullptr;
    return instance_->layers[static_cast<size_t>(i)];
}

BaseView* ViewManager::GetView(ViewType viewType) {
    auto it = viewDictionary_.find(viewType);
    return it == viewDictionary_.end() ? nullptr : it->second;
}

void ViewManager::OpenView(ViewType viewType, const ViewData& data) {
    if (!instance_) {
        engine::Log::Error("ViewManager: no main canvas to open " + std::string(ViewTypeName(viewType)));
        return;
    }
    if (BaseView* view = GetView(viewType)) {
        OpenLoaded(viewType, view, data);
        return;
    }
    if (auto it = loading_.find(viewType); it != loading_.end()) {
        it->second.push_back(data);  // replayed when the layout arrives
        return;
    }
    std::string address = GetPrefabPathByGViewType(viewType);
    // Checked before anything is queued: an entry left in loading_ without a load would swallow
    // later opens of this type.
    if (!engine::Assets::HasTemplate(address)) {
        engine::Log::Error("界面预设不存在: " + address);
        return;
    }
    // Queued before the load is requested, so OnLoaded finds the payload even if the callback runs
    // at once.
    loading_[viewType].push_back(data);
    int generation = generation_;
    engine::Assets::LoadTemplate(
        address, [viewType, generation](engine::Node* root) { OnLoaded(viewType, root, generation); });
}

void ViewManager::OnLoaded(ViewType viewType, engine::Node* root, int generation) {
    // Must come before loading_ is touched: after a restart the same type may have a new queue
    // there, which belongs to the newer load.
    if (generation != generation_ || !instance_) {
        if (root) engine::Node::Destroy(root);
        return;
    }
    std::vector<ViewData> queue;
    if (auto it = loading_.find(viewType); it != loading_.end()) {
        // The queue is taken out before the replay, so an open made by a window callback is not
        // appended to a list that is no longer read.
        queue = std::move(it->second);
        loading_.erase(it);
    }
    if (!root) {
        engine::Log::Error("界面预设不存在: " + GetPrefabPathByGViewType(viewType));
        return;
    }
    auto* view = root->GetComponent<BaseView>();
    if (!view) {
        engine::Log::Error("界面未挂载BaseView脚本: " + GetPrefabPathByGViewType(viewType));
        engine::Node::Destroy(root);
        return;
    }
    engine::Node* layer = GetLayerGameObject(view->viewLayer);
    // Stays inactive while it is moved to its layer; OpenLoaded activates it only after OnOpen has
    // had the payload.
    root->SetActive(false);
    root->SetParent(layer ? layer : instance_->node(), false);
    // The first payload skips the cache check because OpenLoaded is what puts the new window into
    // the dictionary.
    for (size_t i = 0; i < queue.size(); ++i) {
        // A window closed with clean-up by an earlier replay is gone; later payloads are dropped.
        if (i > 0 && GetView(viewType) != view) break;
        OpenLoaded(viewType, view, queue[i]);
    }
    // A new window's texts are rendered before it shows (over the next frames in the windowed game).
    if (GetView(viewType) == view && Active(view)) engine::TextWarmUp::Hold(root);
}

void ViewManager::OpenLoaded(ViewType viewType, BaseView* view, const ViewData& data) {
    view->EnsureBound();
    // A refusal returns before the sequence number, mask or content view change, so an already
    // cached window keeps its place and visibility.
    if (!view->AcceptOpen(data)) {
        if (!GetView(viewType)) {  // a new window that refused its first payload is kept, closed
            view->viewType = viewType;
            viewDictionary_[viewType] = view;
        }
        return;
    }
    // The number is a sort key, not a child index. From the seed 1, the first open gets 4 and the
    // second 7; reopening the first gives it 10, which puts it above the second.
    nSeqSeed_ += kSeqStep;
    view->PrepareOpen();
    bool skipOpen = false;
    if (view->viewLayer == ViewLayer::Window && view->isMask) {
        SetMask(true);
        if (view->touchMaskClose) {
            // The window's own root graphic stops catching taps, so they can reach the mask, whose
            // click handler does the closing.
            if (auto* g = view->node()->GetComponent<engine::Graphic>()) g->SetRaycastTarget(false);
        }
    }
    if (view->viewLayer == ViewLayer::Content) {
        if (curCententView_ && curCententView_->viewType != viewType) {
            preCententViewType_ = curCententView_->viewType;
            // No sort is requested for the hidden view, since this open queues the same layer at
            // its end.
            if (curCententView_->CanHide) CloseView(curCententView_->viewType, false, false);
        }
        curCententView_ = view;
        // A content view that cannot be hidden gets OnOpen only on its first open. Later opens
        // still raise it and count, but their payload is not passed to OnOpen.
        skipOpen = !view->CanHide && view->openCount > 0;
    }
    view->viewSiblingIndex = nSeqSeed_;
    view->viewType = viewType;
    if (RunsWhileFrozen(viewType)) view->unscaledAni = true;
    if (!skipOpen) view->OnOpen(data);
    view->openCount += 1;
    view->node()->SetAsLastSibling();
    view->node()->SetActive(true);
    viewDictionary_[viewType] = view;
    SortView(view->viewLayer);
}

void ViewManager::CloseView(ViewType viewType, bool bClenaUp, bool bSortView) {
    BaseView* view = GetView(viewType);
    if (!view) return;
    ViewLayer layer = view->viewLayer;
    // OnClean may destroy the node, so the layer is read beforehand and the node is reached
    // through a handle from here on.
    engine::Handle<engine::Node> node(view->node());
    if (bClenaUp) {
        viewDictionary_.erase(viewType);
        if (curCententView_ == view) curCententView_ = nullptr;
        view->OnClean();
        if (node) node->SetActive(false);  // gone from the layer at once, removed at the frame's end
    } else {
        view->node()->SetActive(false);
    }
    if (bSortView) SortView(layer);
    // A window cleaned up before its close animation ended animates no more: the close requests
    // waiting on it are served now (Destroy is deferred, so the view is still there).
    if (bClenaUp && node) view->RunCloseCallBacks();
}

// Matches by pointer, not by type: if a replacement of the same type is already cached when the
// old window is destroyed, its entry stays.
void ViewManager::Forget(const BaseView* view) {
    for (auto it = viewDictionary_.begin(); it != viewDictionary_.end();) {
        it = it->second == view ? viewDictionary_.erase(it) : std::next(it);
    }
    if (curCententView_ == view) curCententView_ = nullptr;
}

void ViewManager::CloseAllWindows() {
    // Works on a copied list, so callbacks may change the dictionary meanwhile. These closes queue
    // no sort, hence the mask is switched off directly below.
    for (BaseView* v : GetViewListByViewLayer(ViewLayer::Window, false)) CloseView(v->viewType, false, false);
    SetMask(false);
}

bool ViewManager::IsViewOpened(ViewType viewType) {
    BaseView* v = GetView(viewType);
    return v && Active(v);
}

bool ViewManager::HasOpenWindows() {
    return !GetViewListByViewLayer(ViewLayer::Window, true).empty();
}

bool ViewManager::IsWorkViewOnTop() {
    engine::Node* root = GetLayerGameObject(ViewLayer::Window);
    if (root) {
        for (int i = root->childCount() - 1; i >= 0; --i) {
            // Any active child of the layer root blocks, whether or not it is a cached window.
            if (root->GetChild(i)->activeSelf()) return false;
        }
    }
    if (!GetView(ViewType::MainFuncView)) return false;
    return UIHooks::WorkPageActive();
}

std::vector<BaseView*> ViewManager::GetViewListByViewLayer(ViewLayer viewLayer, bool isActive) {
    std::vector<BaseView*> out;
    // The result follows ViewType order, not stacking order; callers that need the top window
    // compare viewSiblingIndex.
    for (auto& [type, view] : viewDictionary_) {
        if (view->viewLayer == viewLayer && (!isActive || Active(view))) out.push_back(view);
    }
    return out;
}

void ViewManager::SortView(ViewLayer viewLayer) {
    if (std::find(sortViewTaskList_.begin(), sortViewTaskList_.end(), viewLayer) == sortViewTaskList_.end()) {
        sortViewTaskList_.push_back(viewLayer);
    }
}

void ViewManager::ReturnPreContentView() {
    // Opening the previous view records the current one as previous, so two calls in a row go
    // there and back when both opens are accepted.
    OpenView(preCententViewType_, {});
}

void ViewManager::JumpToView(const std::string& typeStr, const std::optional<std::vector<int>>& value) {
    if (!jumpRouter_) {
        engine::Log::Info("JumpTo " + typeStr + ": no router in this build");
        return;
    }
    jumpRouter_(typeStr, value);
}

void ViewManager::RunSorts() {
    // A layer queued while this pass runs is sorted in the same pass.
    for (size_t i = 0; i < sortViewTaskList_.size(); ++i) Sort(sortViewTaskList_[i]);
    sortViewTaskList_.clear();
}

void ViewManager::SetMask(bool on) {
    if (instance_ && instance_->windowsMask) instance_->windowsMask->SetActive(on);
}

void ViewManager::Sort(ViewLayer layer) {
    std::vector<BaseView*> views = GetViewListByViewLayer(layer, false);
    if (views.empty()) {
        if (layer == ViewLayer::Window) SetMask(false);
        return;
    }
    std::sort(views.begin(), views.end(),
              [](const BaseView* a, const BaseView* b) { return a->viewSiblingIndex < b->viewSiblingIndex; });
    BaseView* prevTop = nullptr;
    for (BaseView* v : views) {
        if (v->isTop) prevTop = v;
    }
    // Sequence numbers are squeezed into child indices: keys 4, 7 and 10 become 0, 1 and 2. This
    // has to precede the mask's placement, which reads the resulting index.
    for (size_t i = 0; i < views.size(); ++i) views[i]->node()->SetSiblingIndex(static_cast<int>(i));
    if (layer == ViewLayer::Window) {
        BaseView* masked = nullptr;
        for (BaseView* v : views) {
            if (Active(v) && v->isMask) masked = v;
        }
        if (masked && instance_ && instance_->windowsMask) {
            // With the mask a sibling placed after windows A, B and C, and B the highest active
            // masked one, moving it to index 1 pushes B and C up: A, mask, B, C.
            instance_->windowsMask->SetSiblingIndex(masked->node()->GetSiblingIndex());
        }
        SetMask(masked != nullptr);
    }
    BaseView* newTop = views.back();
    if (prevTop) {
        // Reopening the window that is already top ends here, so OnTop is not repeated.
        if (prevTop->viewType == newTop->viewType) return;
        prevTop->isTop = false;
        prevTop->OffTop();
    }
    if (!newTop->isTop && Active(newTop)) {
        newTop->isTop = true;
        newTop->OnTop();
    }
}

void ViewManager::Awake() {
    for (engine::Node* n : blackMaskLsit) {
        if (n) n->SetActive(!GameConfig::instance.Debug);
    }
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        float w = static_cast<float>(engine::Screen::width());
        float h = static_cast<float>(engine::Screen::height());
        // Screens at least as wide as kMatchAspect get match 1, others 0; a zero height gives 0
        // without dividing.
        canvas->SetMatch(h > 0 && w / h >= engine::CanvasScaler::kMatchAspect ? 1.0f : 0.0f);
    }
    instance_ = this;
    // The hook id is static and outlives the canvas, so a second Awake reuses a live hook instead
    // of sorting twice a frame. Has covers an id whose hook is gone.
    if (sortHook_ == 0 || !engine::FrameHooks::Has(sortHook_)) {
        sortHook_ = engine::FrameHooks::Add(engine::FramePhase::AfterUpdate, [] {
            RunSorts();
            ScreenCover::Apply();
        });
    }
}

void ViewManager::Start() {
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->Refresh();
        canvasSize_ = canvas->size();
    }
}

void ViewManager::OnDestroy() {
    // When a newer canvas has already taken over, the old one's destruction must not clear the
    // newer one's state.
    if (instance_ != this) return;
    instance_ = nullptr;
    viewDictionary_.clear();
    curCententView_ = nullptr;
    loading_.clear();
    ++generation_;
}

void ViewManager::Reset() {
    ScreenCover::Reset();
    if (sortHook_ != 0) engine::FrameHooks::Remove(sortHook_);
    sortHook_ = 0;
    instance_ = nullptr;
    viewDictionary_.clear();
    nSeqSeed_ = 1;
    curCententView_ = nullptr;
    preCententViewType_ = ViewType::MainFuncView;
    sortViewTaskList_.clear();
    canvasSize_ = {};
    loading_.clear();
    // Counts on instead of returning to 0, because a restarted count could match a load still
    // pending from an earlier run.
    ++generation_;
    jumpRouter_ = nullptr;
}

void ViewMaskTouch::OnPointerClick(engine::PointerEventData&) {
    BaseView* top = nullptr;
    for (BaseView* v : ViewManager::GetViewListByViewLayer(viewLayer, true)) {
        if (!top || v->viewSiblingIndex > top->viewSiblingIndex) top = v;
    }
    // Only the highest active window is asked; if it refuses mask taps, the tap does not pass on
    // to a window below.
    if (top && top->touchMaskClose) top->OnBlcakMaskTouchClose(false);
}
