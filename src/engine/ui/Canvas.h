#pragma once
// A screen-space canvas: the root of a UI tree. Its scaler fits the 720x1280 reference to the
// screen (see CanvasScaler); its node covers the screen. Canvases draw in ascending sort order (ties
// in creation order), each in tree order; hit-testing runs the other way round. A Canvas below
// another canvas adds nothing: it is drawn as part of the outer one.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

class Node;
class Graphic;

class Canvas : public Component {
public:
    HM_CLONEABLE(Canvas)
    // A new scene root named `name` holding a canvas.
    static Canvas* Create(const std::string& name, int sortOrder = 0);

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    // Scaler: match by the screen's aspect (the default) or a fixed match between width 0 and height 1.
    void SetMatch(float match) { fixedMatch_ = match; }
    void SetMatchByAspect() { fixedMatch_ = -1; }
    float match() const { return scale_.match; }
    float scaleFactor() const { return scale_.scaleFactor; }
    Vec2 size() const { return {scale_.width, scale_.height}; }
    bool isRootCanvas() const;
    void Refresh();  // applies the scaler to the node now

    // Root canvases that are active and not covered (Node::SetCovered), in draw order.
    static std::vector<Canvas*> All();
    static Canvas* Of(const Node* node);  // the root canvas above a node (or null)
    static void DrawAll(Renderer& r);
    // Scalers of every canvas, and the layouts of those whose tree changed since the last pass
    // (Node::MarkLayoutDirty), so hit-testing and drawing see the current placement. The frame runs
    // it after the updates; hit-testing and drawing run it again, which costs nothing unless
    // something changed in between.
    static void RefreshAll();
    // How many times a canvas's layouts have been rebuilt (tests and benchmarks).
    static long LayoutPasses();

    // Visits every node a canvas draws, in draw order, with the state of the groups and masks above.
    struct Visit {
        Node* node;
        CanvasGroup::State group;
        bool clipped;  // a mask above applies
        Rect clip;     // design pixels
    };
    void Walk(const std::function<void(const Visit&)>& fn) const;

    static void Reset();  // forgets every canvas and drops the draw pass (tests, restarts)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int sortOrder_ = 0;
    float fixedMatch_ = -1;
    long serial_ = 0;
    CanvasScale scale_;
};

}  // namespace engine
