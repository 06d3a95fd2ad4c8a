/*
 * Sizes and places the rects of a node tree. Rebuild walks from the leaves up, fitting a node to
 * its content and then letting its group arrange the children, so a parent measures children that
 * are already laid out. Groups ask LayoutUtility for sizes, and LayoutUtility asks nested groups
 * in turn, so one measurement can run down several levels. Axis 0 is horizontal and 1 vertical
 * throughout, and positions are counted from the top-left corner until SetChildAlongAxis turns
 * them into anchored ones.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

float Alignment(TextAnchor a, int axis) {
    // The anchors are numbered row by row, three to a row: 5 gives column 2, so 1 (right), and row
    // 1, so 0.5 (middle).
    int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;  // 0 left/top, 0.5 centre, 1 right/bottom
}

// Places a child along an axis the way layout groups do: anchored to the parent's top-left corner,
// `pos` from that corner (down for the vertical axis), `size` long.
void SetChildAlongAxis(RectTransform* rt, int axis, float pos, float size) {
    // Only the given axis changes, so a group calls this once per axis. Both anchors must meet at
    // one point, since only then is the size delta the size itself.
    Vec2 mn = rt->anchorMin(), mx = rt->anchorMax();
    if (axis == 0)
        mn.x = mx.x = 0;
    else
        mn.y = mx.y = 1;
    rt->SetAnchors(mn, mx);
    Vec2 sd = rt->sizeDelta(), ap = rt->anchoredPosition(), pv = rt->pivot();
    if (axis == 0) {
        sd.x = size;
        // The anchored position is that of the pivot: a child 100 wide at 10 with its pivot at 0.5
        // gets 60.
        ap.x = pos + size * pv.x;
    } else {
        sd.y = size;
        // Local y goes up while pos counts down, and the pivot is measured from the bottom: a
        // child 100 high at 10 with its pivot at 0.5 gets -60.
        ap.y = -pos - size * (1 - pv.y);
    }
    rt->SetSizeDelta(sd);
    rt->SetAnchoredPosition(ap);
}

float CurrentSize(const RectTransform* rt, int axis) {
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

// Sets each constrained axis to the measured size and leaves an unconstrained one alone. Does
// nothing without an enabled fitter and a rect.
void Fit(Node* n) {
    ContentSizeFitter* f = n->GetComponent<ContentSizeFitter>();
    RectTransform* rt = n->rectTransform();
    if (!f || !f->enabled() || !rt) return;
    const ContentSizeFitter::FitMode modes[2] = {f->horizontalFit, f->verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == ContentSizeFitter::FitMode::Unconstrained) continue;
        float size = modes[axis] == ContentSizeFitter::FitMode::MinSize
                         ? LayoutUtility::GetMinSize(n, axis)
                         : LayoutUtility::GetPreferredSize(n, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

LayoutGroup* GroupOf(const Node* n) {
    LayoutGroup* g = n->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

bool HasLayout(const Node* n) {
    return GroupOf(n) || n->GetComponent<ContentSizeFitter>();
}

void Rebuild(Node* n) {
    if (!n->activeInHierarchy()) return;
    // Children come first because a group that doesn't control sizes reads their current rects.
    for (int i = 0; i < n->childCount(); ++i) Rebuild(n->GetChild(i));
    if (!HasLayout(n)) return;
    Fit(n);
    if (LayoutGroup* g = GroupOf(n)) {
        g->Arrange();
        // A fitted group changes its own size from what it holds: arrange again at the new size, so
        // alignment and expansion use it.
        if (n->GetComponent<ContentSizeFitter>()) {
            Fit(n);
            g->Arrange();
        }
    }
}

}  // namespace

// Keeps the node's child order, which decides the order of placement. Hidden children and those
// taken out of layout leave no gap.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (int i = 0; i < node()->childCount(); ++i) {
        Node* c = node()->GetChild(i);
        if (c->activeSelf() && c->rectTransform() && !LayoutUtility::Ignored(c))
            out.push_back(c->rectTransform());
    }
    return out;
}

// Along the group's direction sizes add up; across it the largest counts. A horizontal group with
// children 50 and 30 wide, spacing 10 and padding 5 on both sides needs a width of 100.
float HorizontalOrVerticalLayoutGroup::Total(int axis, bool min) const {
    auto kids = Children();
    // True for the vertical axis of a vertical group and the horizontal axis of a horizontal one.
    bool along = (axis == 1) == vertical_;
    float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = 0;
    for (RectTransform* rt : kids) {
        float s = control ? (min ? LayoutUtility::GetMinSize(rt->node(), axis)
                                 : LayoutUtility::GetPreferredSize(rt->node(), axis))
                          : CurrentSize(rt, axis);
        total = along ? total + s : std::max(total, s);
    }
    // Spacing lies only between children, so one child or none adds nothing.
    if (along && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
    return total + pad;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* self = node()->rectTransform();
    if (!self) return;
    auto kids = Children();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    Rect r = self->rect();
    for (int axis = 0; axis < 2; ++axis) {
        bool along = (axis == 1) == vertical_;
        float inner =
            (axis == 0 ? r.width - padding.left - padding.right : r.height - padding.top - padding.bottom);
        float start = axis == 0 ? padding.left : padding.top;
        bool control = axis == 0 ? childControlWidth : childControlHeight;
        bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
        float align = Alignment(childAlignment, axis);
        // Across the direction each child is placed by itself: with 100 inside and a centred child
        // of 40, it starts 30 after the padding.
        if (!along) {
            for (RectTransform* rt : kids) {
                float size =
                    control ? (expand ? inner
                                      : std::min(inner, LayoutUtility::GetPreferredSize(rt->node(), axis)))
                            : CurrentSize(rt, axis);
                // The minimum wins over the room available, so a child may stick out of the
                // padding.
                if (control && !expand) size = std::max(size, LayoutUtility::GetMinSize(rt->node(), axis));
                SetChildAlongAxis(rt, axis, start + (inner - size) * align, size);
            }
            continue;
        }
        std::vector<float> sizes;
        float total = 0, flexTotal = 0;
        for (RectTransform* rt : kids) {
            float s = control ? LayoutUtility::GetPreferredSize(rt->node(), axis) : CurrentSize(rt, axis);
            float flex = std::max(0.0f, LayoutUtility::GetFlexibleSize(rt->node(), axis));
            // Forced expansion gives each child a weight of at least 1, so even those without a
            // flexible size get a share.
            if (expand) flex = std::max(flex, 1.0f);
            sizes.push_back(s);
            total += s;
            flexTotal += flex;
        }
        if (kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
        float extra = inner - total;
        float pos = start;
        // Spare room is shared by weight. With 300 inside, children of 100 and 50, no spacing and
        // weights 1 and 2, the spare 150 splits into 50 and 100, and both end at 150.
        if (extra > 0 && control && flexTotal > 0) {
            for (size_t i = 0; i < kids.size(); ++i) {
                // Must work out the same weights as the loop above, or the shares wouldn't add up
                // to the spare room.
                float flex = std::max(0.0f, LayoutUtility::GetFlexibleSize(kids[i]->node(), axis));
                if (expand) flex = std::max(flex, 1.0f);
                sizes[i] += extra * flex / flexTotal;
            }
        } else if (extra > 0 && expand && !control && !kids.empty()) {
            // Not controlling sizes: the spare room is shared out as space around each child.
            float each = extra / static_cast<float>(kids.size());
            // Two children of 100 in 300 without spacing get 50 extra each; centred, they start at
            // 25 and 175.
            for (size_t i = 0; i < kids.size(); ++i) {
                SetChildAlongAxis(kids[i], axis, pos + each * align, sizes[i]);
                pos += sizes[i] + each + spacing;
            }
            continue;
        } else if (extra > 0) {
            // Sizes stay as they are and the whole row or column moves as one block.
            pos += extra * align;
        }
        // Without spare room pos is still at the padding, and the children keep their sizes and
        // may run past the far edge.
        for (size_t i = 0; i < kids.size(); ++i) {
            SetChildAlongAxis(kids[i], axis, pos, sizes[i]);
            pos += sizes[i] + spacing;
        }
    }
}

// Works out columns and rows for count cells. One number is fixed or fitted to the rect and is at
// least 1; the other follows by division rounded up, so 7 cells in 3 columns take 3 rows and no
// cells take none.
void GridLayoutGroup::Grid(int count, int& cols, int& rows) const {
    RectTransform* self = node()->rectTransform();
    float width = self ? self->rect().width : 0;
    float height = self ? self->rect().height : 0;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = (count + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = (count + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        // n cells have only n - 1 gaps, so one more spacing is added to the room before dividing.
        // With 320 inside, cells of 100 and spacing 10, 330 / 110 gives 3 columns. The small extra
        // below keeps rounding from losing a cell that fits exactly.
        float room = width - padding.left - padding.right + spacing.x;
        cols = std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cellSize.x + spacing.x))));
        // No more columns than children, so a wide rect doesn't make the preferred width count
        // empty ones.
        cols = std::min(cols, std::max(count, 1));
        rows = (count + cols - 1) / cols;
    } else {
        float room = height - padding.top - padding.bottom + spacing.y;
        rows = std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cellSize.y + spacing.y))));
        rows = std::min(rows, std::max(count, 1));
        cols = (count + rows - 1) / rows;
    }
}

// A flexible grid fits its cells to the current rect, so the answer can change with the node's
// size. The max keeps an empty grid, with 0 rows, from subtracting a spacing.
float GridLayoutGroup::PreferredSize(int axis) const {
    int count = static_cast<int>(Children().size()), cols = 1, rows = 1;
    Grid(count, cols, rows);
    if (axis == 0)
        return padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    RectTransform* self = node()->rectTransform();
    if (!self) return;
    auto kids = Children();
    int count = static_cast<int>(kids.size()), cols = 1, rows = 1;
    Grid(count, cols, rows);
    // A fixed count may exceed the children: with 5 columns and 2 children only 2 columns are
    // aligned as a block.
    int usedCols = std::min(cols, std::max(count, 1)), usedRows = std::min(rows, std::max(count, 1));
    Rect r = self->rect();
    float blockW = usedCols * cellSize.x + (usedCols - 1) * spacing.x;
    float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    float x0 =
        padding.left + (r.width - padding.left - padding.right - blockW) * Alignment(childAlignment, 0);
    float y0 =
        padding.top + (r.height - padding.top - padding.bottom - blockH) * Alignment(childAlignment, 1);
    for (int i = 0; i < count; ++i) {
        // With 3 columns filled row by row, child 4 lands in column 1 of row 1. The divisors can't
        // be 0 here, as the loop runs only when there are children.
        int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
        SetChildAlongAxis(kids[i], 0, x0 + col * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(kids[i], 1, y0 + row * (cellSize.y + spacing.y), cellSize.y);
    }
}

bool LayoutUtility::Ignored(const Node* n) {
    LayoutElement* e = n->GetComponent<LayoutElement>();
    return e && e->enabled() && e->ignoreLayout;
}

// A negative element value means not set and falls through to the group; 0 is a real answer.
float LayoutUtility::GetMinSize(const Node* n, int axis) {
    if (LayoutElement* e = n->GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = GroupOf(n)) return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(const Node* n, int axis) {
    if (LayoutElement* e = n->GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // A preferred size never goes below the minimum: 50 with a minimum of 80 gives 80.
        if (v >= 0) return std::max(v, GetMinSize(n, axis));
    }
    // A group's answer is final, so a background image on the same node doesn't enlarge it.
    if (LayoutGroup* g = GroupOf(n)) return g->PreferredSize(axis);
    float best = 0;
    // Several graphics on a node don't add up; the largest enabled one decides.
    for (Graphic* gr : n->GetComponents<Graphic>()) {
        if (!gr->enabled()) continue;
        best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    }
    return std::max(best, GetMinSize(n, axis));
}

float LayoutUtility::GetFlexibleSize(const Node* n, int axis) {
    if (LayoutElement* e = n->GetComponent<LayoutElement>(); e && e->enabled()) {
        float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    // With weight 0 a node gets spare room only where its parent forces expansion.
    return 0;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) RebuildTree(root->node());
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
    // Only marks the tree; nothing has moved when this returns. Code that needs the new rects at
    // once calls ForceRebuildLayoutImmediate.
    if (rt && rt->node()) rt->node()->MarkLayoutDirty();
}

void LayoutRebuilder::RebuildTree(Node* root) {
    if (root) Rebuild(root);
}

}  // namespace engine
