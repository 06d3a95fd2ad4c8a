#pragma once
// The base of every window. The window's layout sets its placement flags (layer, hide, mask, mask
// tap, animation); the window manager keeps its bookkeeping (type, opens, top mark, sequence
// number). Popups of the Window layer grow in over 0.3 s when they become active and shrink away
// over 0.3 s when closed.
//
// Animation rules:
//  - a close asked for while the open animation runs is remembered and carried out when that
//    animation ends;
//  - a close asked for while the close animation runs joins it; a joined close cleans up when any
//    of its requests asked for clean-up;
//  - every close request's callback runs exactly once, in request order, when the window has
//    closed (at the end of the close animation, or when the window manager cleans the window up
//    first);
//  - an open while the close animation runs (see PrepareOpen) cancels the close and restores the
//    scale, so the window stays open; the callbacks then wait for the window's next close;
//  - windows that must work while the game is frozen (time scale 0) animate on unscaled time
//    (`unscaledAni`; the window manager sets it for the network-time error window and the
//    mini-game pause popup whatever their layouts say);
//  - a window that becomes active without animating shows at scale 1.
//
// A window class that overrides one form of Close adds `using BaseView::Close;` to keep the other.
//
// Bindings: a window class finds the children its layout made in Bind(), through BindNode and
// BindComponent; a missing child is logged and listed in missingBindings().

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/frame/ViewType.h"

// A window's payload: an array of boxed values whose layout the window defines. Texts are boxed as
// std::string, numbers as int, actions as ViewAction (a bare lambda is not an action); nullptr or an
// empty box stands for "none".
using ViewData = std::vector<std::any>;
using ViewAction = std::function<void()>;

// Payload element `i` as T; nothing when it is missing, empty or of another type.
template <class T>
std::optional<T> ViewArg(const ViewData& data, size_t i) {
    if (i >= data.size()) return std::nullopt;
    if (const T* v = std::any_cast<T>(&data[i])) return *v;
    return std::nullopt;
}
// Payload element `i` as an action: an empty function when missing or not an action.
ViewAction ViewActionArg(const ViewData& data, size_t i);
// Payload element `i` as text: a std::string or a C string; nothing otherwise.
std::optional<std::string> ViewTextArg(const ViewData& data, size_t i);
// Payload element `i` as an integer (int, long or long long); nothing otherwise.
std::optional<int> ViewIntArg(const ViewData& data, size_t i);

class BaseView : public engine::Component {
public:
    static constexpr float kAniSeconds = 0.3f;

    // Set by the layout.
    ViewLayer viewLayer = ViewLayer::Window;
    bool CanHide = true;
    bool isMask = false;
    bool touchMaskClose = true;
    bool IsWindowOpenAni = true;
    bool unscaledAni = false;  // animations run on unscaled time (windows shown at time scale 0)
    bool coversScreen = false;  // opaque over the whole screen: what lies under it rests (ScreenCover)

    // Kept by the window manager.
    ViewType viewType = ViewType::MainFuncView;
    int openCount = 0;
    bool isTop = false;
    int viewSiblingIndex = 0;

    bool isClosing = false;  // a close has started; cleared by the next open

    // Whether the window takes this payload; a refused open leaves the window as it is.
    virtual bool AcceptOpen(const ViewData&) { return true; }
    virtual void OnOpen(const ViewData& data);
    virtual void OnTop() {}
    virtual void OffTop() {}
    virtual void OnClean();  // destroys the window's node
    virtual void OnWindowOpenAniEnd() {}
    virtual void OnWindowCloseAniEnd() {}
    virtual void Close(bool bClean);
    virtual void Close(ViewAction callBack, bool bClean);
    virtual void OnBlcakMaskTouchClose(bool bClean) { Close(bClean); }

    void PlayBaseOpenAni();
    void PlayBaseCloseAni(ViewAction callBack);
    bool IsAnimating() const { return _sequence != nullptr; }
    bool IsCloseAnimating() const { return _sequence != nullptr && closingAni_; }
    // The last active child of the parent is this window.
    bool IsTopView() const;
    // The window manager calls this before each OnOpen: binds the layout once and cancels a close
    // still pending or running.
    void PrepareOpen();
    // Runs the callbacks of the close requests served by this close, in request order.
    void RunCloseCallBacks();

    void EnsureBound();
    const std::vector<std::string>& missingBindings() const { return missing_; }

protected:
    void Awake() override { EnsureBound(); }
    void OnEnable() override;  // the enable hook
    void OnDestroy() override;

    // Window classes find their layout's children here.
    virtual void Bind() {}
    engine::Node* BindNode(const std::string& path);
    template <class T>
    T* BindComponent(const std::string& path) {
        engine::Node* n = BindNode(path);
        if (!n) return nullptr;
        T* c = n->GetComponent<T>();
        if (!c) Missing(path + " (component)");
        return c;
    }

    bool animatesAsPopup() const { return viewLayer == ViewLayer::Window && IsWindowOpenAni; }

private:
    void CloseImpl(ViewAction callBack, bool bClean);
    void Missing(const std::string& what);
    void StartCloseAni();
    bool CloseUnderWay() const { return pendingClose_ || IsCloseAnimating(); }
    // A new sequence scaling the window to `to`, ending with the window.
    void StartScaleSequence(float to, engine::Ease ease, bool closing);
    void StopSequence();
    void SetScale(float s);

    engine::SequencePtr _sequence;
    bool closingAni_ = false;
    bool _bClean = false;
    // A close asked for during the open animation, run when it ends.
    bool pendingClose_ = false;
    // Callbacks of the close requests not served yet, in request order.
    std::vector<ViewAction> closeCallBacks_;
    bool bound_ = false;
    std::vector<std::string> missing_;
};
