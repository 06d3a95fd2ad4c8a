/*
 * Keeps one shared list of canvases, fits root canvases to the screen, rebuilds changed layouts
 * and draws the graphics. Waking a canvas lists it and registers the hooks; from then on the frame
 * runs RefreshAll after the updates and DrawAll in the UI pass. Drawing goes through Walk, which
 * carries group and mask state down the tree, and so does the event system's hit-testing, so both
 * see the same nodes in the same order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/loop/FrameHooks.h"
#include "engine/render/Render.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextWarmUp.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

struct CanvasState {
    std::vector<Handle<Canvas>> canvases;
    long serial = 0;
    int hookId = 0;
    int layoutHookId = 0;
    int passId = 0;
    long layoutPasses = 0;
};

CanvasState& State() {
    static CanvasState s;
    return s;
}

// The UI takes pointer events in their frame phase, settles scalers and layouts after every update
// (also on frames that are not drawn, so code reads current sizes headless) and draws in the UI
// pass. Re-registered by every new canvas, since a reset of the hooks or of the renderer drops them.
void EnsureHooks() {
    CanvasState& s = State();
    if (s.hookId) FrameHooks::Remove(s.hookId);
    s.hookId = FrameHooks::Add(FramePhase::PointerEvents, [] { EventSystem::Process(); });
    if (s.layoutHookId) FrameHooks::Remove(s.layoutHookId);
    s.layoutHookId = FrameHooks::Add(
        FramePhase::AfterUpdate, [] { Canvas::RefreshAll(); }, 1000);
    if (s.passId) Render::RemovePass(s.passId);
    s.passId = Render::AddPass(Render::kUiPass, [](Renderer& r) { Canvas::DrawAll(r); });
}

// The state is passed by value, so what a node adds reaches its own subtree but not its siblings.
// The early return drops the whole subtree, not just this node.
void WalkNode(Node* n, Canvas::Visit st, const std::function<void(const Canvas::Visit&)>& fn) {
    if (!n->activeInHierarchy() || n->covered() || ScaleIsZero(*n->transform()) || TextWarmUp::Holds(n)) return;
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
        if (g->enabled()) st.group = CanvasGroup::Apply(st.group, *g);
    }
    st.node = n;
    fn(st);
    // Applied after the visit, so a mask clips its descendants but not the graphics on its own
    // node. Nested masks intersect, so an inner one can only narrow the area.
    Mask* m = n->GetComponent<Mask>();
    if (m && m->enabled() && n->rectTransform()) {
        Rect bounds = n->rectTransform()->ScreenRect();
        st.clip = st.clipped ? st.clip.Intersect(bounds) : bounds;
        st.clipped = true;
    }
    for (int i = 0; i < n->childCount(); ++i) WalkNode(n->GetChild(i), st, fn);
}

}  // namespace

Canvas* Canvas::Create(const std::string& name, int sortOrder) {
    Node* n = Node::CreateUI(name);
    Canvas* c = n->AddComponent<Canvas>();
    c->SetSortOrder(sortOrder);
    c->Refresh();
    return c;
}

bool Canvas::isRootCanvas() const {
    for (Node* p = node()->parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

void Canvas::Awake() {
    CanvasState& s = State();
    // Serials only grow until Reset, which lets All break ties in sort order by creation.
    serial_ = ++s.serial;
    s.canvases.emplace_back(this);
    EnsureHooks();
}

void Canvas::OnEnable() {
    Refresh();
}

void Canvas::OnDestroy() {
    std::erase_if(State().canvases, [this](const Handle<Canvas>& h) { return !h || h.get() == this; });
}

void Canvas::Refresh() {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A negative fixed match means matching by aspect. For a 1080x1920 screen the aspect is
    // 0.5625, so match is 1, the scale factor 1920/1280 = 1.5 and the canvas size 720x1280,
    // centred at (540, 960).
    scale_ = fixedMatch_ < 0 ? CanvasScaler::Compute(w, h) : CanvasScaler::Compute(w, h, fixedMatch_);
    RectTransform* rt = node()->rectTransform();
    // A nested canvas still gets its scale values, but its transform is left to the layout of the
    // outer tree.
    if (!rt || !isRootCanvas()) return;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({w / 2, h / 2});
    rt->SetSizeDelta({scale_.width, scale_.height});
    rt->SetLocalScale({scale_.scaleFactor, scale_.scaleFactor, 1});
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : State().canvases) {
        Canvas* c = h.get();
        if (c && c->isActiveAndEnabled() && !c->IsDestroying() && c->isRootCanvas() && !c->node()->coveredInHierarchy())
            out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->sortOrder_ != b->sortOrder_ ? a->sortOrder_ < b->sortOrder_ : a->serial_ < b->serial_;
    });
    return out;
}

Canvas* Canvas::Of(const Node* node) {
    Canvas* found = nullptr;
    for (const Node* n = node; n; n = n->parent()) {
        // Keeps overwriting the result on the way up, so the outermost canvas wins.
        if (Canvas* c = n->GetComponent<Canvas>()) found = c;
    }
    return found;
}

void Canvas::Walk(const std::function<void(const Visit&)>& fn) const {
    WalkNode(node(), Visit{node(), {}, false, {}}, fn);
}

void Canvas::RefreshAll() {
    std::vector<Canvas*> canvases = All();
    for (Canvas* c : canvases) c->Refresh();
    // A pass can change sizes that an outer layout reads (a fitted child inside a group): lay out
    // again until nothing changes, a few times at most.
    for (int round = 0; round < 3; ++round) {
        // Dirty canvases are gathered before any mark is taken, because those under one scene root
        // look at the same root's mark. Marks are taken before rebuilding, so one set during a
        // rebuild is found by the next round.
        std::vector<Canvas*> dirty;
        for (Canvas* c : canvases) {
            if (c->node()->root()->layoutDirtyPeek()) dirty.push_back(c);
        }
        if (dirty.empty()) return;
        for (Canvas* c : dirty) c->node()->TakeLayoutDirty();
        for (Canvas* c : dirty) {
            LayoutRebuilder::RebuildTree(c->node());
            ++State().layoutPasses;
        }
    }
}

long Canvas::LayoutPasses() {
    return State().layoutPasses;
}

void Canvas::DrawAll(Renderer& r) {
    RefreshAll();
    for (Canvas* c : All()) {
        c->Walk([&r](const Visit& v) {
            // Skips only this node's graphics. The walk still goes on to its children, where a
            // group that ignores its parents can be visible again.
            if (v.group.alpha <= 0) return;
            Mask* m = v.node->GetComponent<Mask>();
            if (m && m->enabled() && !m->showMaskGraphic()) return;
            for (Graphic* g : v.node->GetComponents<Graphic>()) {
                if (!g->enabled()) continue;
                UiDrawContext ctx{r, v.group.alpha};
                if (v.clipped) r.PushClip(v.clip);
                g->Draw(ctx);
                if (v.clipped) r.PopClip();
            }
        });
    }
}

void Canvas::Reset() {
    CanvasState& s = State();
    // The hooks go first, because clearing the state loses their ids. The next canvas to wake
    // registers them anew.
    if (s.hookId) FrameHooks::Remove(s.hookId);
    if (s.layoutHookId) FrameHooks::Remove(s.layoutHookId);
    if (s.passId) Render::RemovePass(s.passId);
    s = CanvasState{};
}

}  // namespace engine
