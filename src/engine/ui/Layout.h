#pragma once
// Automatic layout: horizontal, vertical and grid layout groups place their active children (padding,
// spacing, child alignment, optional control of the children's size with forced expansion); a
// layout element overrides a node's minimum, preferred and flexible sizes or takes it out of layout;
// a content size fitter sizes its own rect to its preferred (or minimum) size. Canvases rebuild
// the layouts of a tree that changed once a frame, before hit-testing and drawing; LayoutRebuilder
// rebuilds one subtree at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class Node;
class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    HM_CLONEABLE(LayoutElement)
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Sizes along each axis as the children's min, preferred and flexible sizes add up.
    virtual float PreferredSize(int axis) const = 0;
    virtual float MinSize(int axis) const { return PreferredSize(axis); }
    // Places the children inside this node's rect (their sizes first, then positions).
    virtual void Arrange() = 0;

protected:
    std::vector<RectTransform*> Children() const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;
    float PreferredSize(int axis) const override { return Total(axis, false); }
    float MinSize(int axis) const override { return Total(axis, true); }
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    float Total(int axis, bool min) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HM_CLONEABLE(HorizontalLayoutGroup)
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HM_CLONEABLE(VerticalLayoutGroup)
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of a fixed size in rows (or columns) from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    HM_CLONEABLE(GridLayoutGroup)
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };  // which way cells are filled first
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    Axis startAxis = Axis::Horizontal;
    float PreferredSize(int axis) const override;
    void Arrange() override;

private:
    void Grid(int count, int& cols, int& rows) const;
};

class ContentSizeFitter : public Component {
public:
    HM_CLONEABLE(ContentSizeFitter)
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutUtility {
public:
    // axis 0 horizontal, 1 vertical. Layout elements win; then layout groups; then graphics (text and
    // image preferred sizes).
    static float GetMinSize(const Node* n, int axis);
    static float GetPreferredSize(const Node* n, int axis);
    static float GetFlexibleSize(const Node* n, int axis);
    static bool Ignored(const Node* n);
};

class LayoutRebuilder {
public:
    // Fits and arranges every layout in the subtree now, children before parents.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void RebuildTree(Node* root);
    // Canvases lay out a tree again only when something in it changed; a change they cannot see
    // (a field of a layout group, element or size fitter set after the frame it was added in) asks
    // for the next pass here.
    static void MarkLayoutForRebuild(RectTransform* rt);
};

}  // namespace engine
