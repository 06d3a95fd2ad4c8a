#pragma once
// The window manager: the component on the main canvas through which every window opens and
// closes. It keeps seven layer roots, loads a window's layout by its address the first time it is
// opened, keeps the window for the rest of the run, orders each layer's windows by when they were
// last opened (once per frame, after the frame's updates), keeps the dimming window mask directly
// under the highest active masked popup, and tells windows when they become or stop being the top
// of their layer.
//
// Opens of a window whose layout is still loading are queued and replayed in order once it has
// arrived: the first opens the new window, each later one re-opens it with its own payload.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "ui/frame/BaseView.h"
#include "ui/frame/ViewType.h"

class ViewManager : public engine::Component {
public:
    // Set by the main canvas's builder.
    std::array<engine::Node*, kViewLayerCount> layers{};  // contentLayer ... loadingLayer
    engine::Node* windowsMask = nullptr;
    std::vector<engine::Node*> blackMaskLsit;
    engine::Node* UIPoolRoot = nullptr;

    static constexpr int kSeqStep = 3;

    static ViewManager* instance() { return instance_; }

    static void OpenView(ViewType viewType, const ViewData& data = {});
    static void CloseView(ViewType viewType, bool bClenaUp = false, bool bSortView = true);
    static void CloseAllWindows();
    static bool IsViewOpened(ViewType viewType);
    static bool HasOpenWindows();
    static bool IsWorkViewOnTop();
    static std::vector<BaseView*> GetViewListByViewLayer(ViewLayer viewLayer, bool isActive);
    static engine::Node* GetLayerGameObject(ViewLayer viewLayer);
    static void SortView(ViewLayer viewLayer);
    static std::string GetPrefabPathByGViewType(ViewType viewType);
    static void ReturnPreContentView();
    static engine::Vec2 GetCanvasSize() { return canvasSize_; }
    static const std::map<ViewType, BaseView*>& ViewDictionary() { return viewDictionary_; }
    static BaseView* GetView(ViewType viewType);  // the cached window, or null
    // Drops a window that is going away from the cache (its OnDestroy calls this).
    static void Forget(const BaseView* view);

    // Read-outs for tests and tools.
    static int nSeqSeed() { return nSeqSeed_; }
    static BaseView* curCententView() { return curCententView_; }
    static ViewType preCententViewType() { return preCententViewType_; }
    static bool IsLoading(ViewType viewType) { return loading_.count(viewType) != 0; }

    // The feature-jump router: carries out a table link (a ViewType name and up to three integers).
    // The main screen registers the router; without one a jump only logs.
    using JumpRouter = std::function<void(const std::string& typeStr, const std::optional<std::vector<int>>& value)>;
    static void JumpToView(const std::string& typeStr, const std::optional<std::vector<int>>& value = std::nullopt);
    static void SetJumpRouter(JumpRouter router) { jumpRouter_ = std::move(router); }

    // Runs the queued sorts now (the frame's after-update hook does it each frame).
    static void RunSorts();
    static void Reset();  // every static field back to its start (tests, restarts)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void OpenLoaded(ViewType viewType, BaseView* view, const ViewData& data);
    static void OnLoaded(ViewType viewType, engine::Node* root, int generation);
    static void Sort(ViewLayer layer);
    static void SetMask(bool on);

    static inline ViewManager* instance_ = nullptr;
    static inline std::map<ViewType, BaseView*> viewDictionary_;
    static inline int nSeqSeed_ = 1;
    static inline BaseView* curCententView_ = nullptr;
    static inline ViewType preCententViewType_ = ViewType::MainFuncView;
    static inline std::vector<ViewLayer> sortViewTaskList_;
    static inline engine::Vec2 canvasSize_;
    static inline std::map<ViewType, std::vector<ViewData>> loading_;  // payloads waiting for a layout
    static inline int generation_ = 0;  // bumped by Reset: loads of an earlier run are dropped
    static inline int sortHook_ = 0;
    static inline JumpRouter jumpRouter_;
};

// On a mask image: a tap closes the top window of `viewLayer` when that window allows it.
class ViewMaskTouch : public engine::Component, public engine::IPointerClickHandler {
public:
    ViewLayer viewLayer = ViewLayer::Window;
    void OnPointerClick(engine::PointerEventData& e) override;
};
