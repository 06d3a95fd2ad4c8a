/*
 * Runs the open and close life of a window and reads its payload. Close requests meet in
 * CloseImpl, which closes through ViewManager at once or, for an animated popup, through a scale
 * sequence. One _sequence serves both directions, with closingAni_ telling which is running and
 * pendingClose_ holding a close back until the open animation ends. Callbacks gather in
 * closeCallBacks_ until RunCloseCallBacks takes them.
 */
#include "ui/frame/BaseView.h"

#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/frame/ViewManager.h"

ViewAction ViewActionArg(const ViewData& data, size_t i) {
    if (auto a = ViewArg<ViewAction>(data, i)) return *a;
    return {};
}

std::optional<std::string> ViewTextArg(const ViewData& data, size_t i) {
    if (auto s = ViewArg<std::string>(data, i)) return s;
    // The second test refuses a boxed null pointer, from which no std::string may be built.
    if (auto c = ViewArg<const char*>(data, i); c && *c) return std::string(*c);
    return std::nullopt;
}

std::optional<int> ViewIntArg(const ViewData& data, size_t i) {
    // any_cast matches the exact type, so each integer width is tried in turn.
    if (auto v = ViewArg<int>(data, i)) return v;
    if (auto v = ViewArg<long>(data, i)) return static_cast<int>(*v);
    if (auto v = ViewArg<long long>(data, i)) return static_cast<int>(*v);
    return std::nullopt;
}

void BaseView::OnOpen(const ViewData&) {
    isClosing = false;
}

void BaseView::OnClean() {
    engine::Node::Destroy(node());
}

void BaseView::Close(bool bClean) {
    CloseImpl(ViewAction{}, bClean);
}

void BaseView::Close(ViewAction callBack, bool bClean) {
    CloseImpl(std::move(callBack), bClean);
}

void BaseView::CloseImpl(ViewAction callBack, bool bClean) {
    // Joined requests add up: Close(true) followed by Close(false) still cleans. With no close
    // under way the old flag is ignored, so an earlier clean-up request doesn't leak into a new
    // close.
    _bClean = bClean || (CloseUnderWay() && _bClean);
    isClosing = true;
    // Stored here, before the animation is chosen, so callbacks keep request order on both paths;
    // hence the nullptr passed below.
    if (callBack) closeCallBacks_.push_back(std::move(callBack));
    if (animatesAsPopup()) {
        PlayBaseCloseAni(nullptr);
        return;
    }
    ViewManager::CloseView(viewType, bClean, true);
    RunCloseCallBacks();
}

void BaseView::PlayBaseOpenAni() {
    if (_sequence) return;
    SetScale(0);
    StartScaleSequence(1.0f, engine::Ease::OutBack, false);
    _sequence->OnComplete([this] {
        // The finished sequence is dropped first, so that a close started from here on finds
        // _sequence free.
        StopSequence();
        OnWindowOpenAniEnd();
        if (pendingClose_) {
            pendingClose_ = false;
            StartCloseAni();
        }
    });
}

void BaseView::PlayBaseCloseAni(ViewAction callBack) {
    if (callBack) closeCallBacks_.push_back(std::move(callBack));
    if (!_sequence) {
        StartCloseAni();
    } else if (!closingAni_) {
        pendingClose_ = true;  // carried out when the open animation ends
    }                          // else it joins the running close
}

// Replaces _sequence without killing it, so callers make sure that none is running. The link ends
// the sequence with the window's node.
void BaseView::StartScaleSequence(float to, engine::Ease ease, bool closing) {
    engine::Handle<engine::Node> self(node());
    auto scale = engine::NodeTweens::Scale(transform(), to, kAniSeconds);
    scale->SetEase(ease);
    _sequence = engine::Tweens::NewSequence();
    closingAni_ = closing;
    _sequence->Append(scale).SetUpdate(unscaledAni).SetLink([self] { return static_cast<bool>(self); });
}

void BaseView::StartCloseAni() {
    StartScaleSequence(0.0f, engine::Ease::InBack, true);
    _sequence->OnComplete([this] {
        // Clearing the sequence first means the window no longer counts as close-animating while
        // the manager and the callbacks run.
        StopSequence();
        ViewManager::CloseView(viewType, _bClean, true);
        RunCloseCallBacks();
        OnWindowCloseAniEnd();
    });
}

void BaseView::RunCloseCallBacks() {
    // Taken first: a callback may close or open this window again.
    std::vector<ViewAction> callBacks = std::move(closeCallBacks_);
    closeCallBacks_.clear();
    for (auto& cb : callBacks) cb();
}

// A running open animation is left to finish. A running close is killed part-way, so its shrunken
// scale must be set back to 1.
void BaseView::PrepareOpen() {
    EnsureBound();
    pendingClose_ = false;
    if (IsCloseAnimating()) {
        _sequence->Kill();
        StopSequence();
        SetScale(1);
    }
}

void BaseView::StopSequence() {
    _sequence = nullptr;
    closingAni_ = false;
}

void BaseView::SetScale(float s) {
    node()->transform()->SetLocalScale({s, s, s});
}

// Walks the siblings from the last one back and stops at the first active one; inactive siblings
// above the window don't count.
bool BaseView::IsTopView() const {
    engine::Node* parent = node()->parent();
    if (!parent) return false;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::Node* c = parent->GetChild(i);
        if (c->activeSelf()) return c == node();
    }
    return false;
}

void BaseView::OnEnable() {
    if (animatesAsPopup()) {
        PlayBaseOpenAni();
    } else if (!_sequence) {
        SetScale(1);
    }
}

void BaseView::OnDestroy() {
    if (_sequence) _sequence->Kill();
    StopSequence();
    ViewManager::Forget(this);
}

void BaseView::EnsureBound() {
    if (bound_) return;
    // Awake and PrepareOpen both come here, in either order. Setting the flag before Bind also
    // stops a nested call from binding twice.
    bound_ = true;
    Bind();
}

// The path is relative to the window's node. A miss returns null, which window classes must check
// before use.
engine::Node* BaseView::BindNode(const std::string& path) {
    engine::Node* n = node()->Find(path);
    if (!n) Missing(path);
    return n;
}

void BaseView::Missing(const std::string& what) {
    missing_.push_back(what);
    engine::Log::Error(node()->name() + ": layout lacks " + what);
}
