#pragma once
// A recycling list over a ScrollRect: only the cells that are (nearly) visible exist; cells that
// scroll out go to a pool and are handed back to the data source for other rows. The data source
// gives the row count, the size of each row along the scroll axis and the cell for a row (taking
// a pooled cell from DequeueCell when one is free). Rows are laid out from the top (or the left)
// with padding and spacing; the content rect is sized to hold them all.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Node;
class RecycleList;
class ScrollRect;

class RecycleListDataSource {
public:
    virtual ~RecycleListDataSource() = default;
    virtual int Count() = 0;
    virtual float SizeFor(int index) = 0;
    // The cell for a row, as a child of list.content(): a pooled one from list.DequeueCell() or a
    // new one. The list places and sizes it.
    virtual Node* CellFor(RecycleList& list, int index) = 0;
};

class RecycleList : public Component {
public:
    HM_CLONEABLE(RecycleList)
    RecycleList() = default;
    RecycleList(const RecycleList& o)
        : Component(o),
          vertical(o.vertical),
          spacing(o.spacing),
          paddingStart(o.paddingStart),
          paddingEnd(o.paddingEnd),
          extraMargin(o.extraMargin) {}

    bool vertical = true;
    float spacing = 0;
    float paddingStart = 0, paddingEnd = 0;
    float extraMargin = 0;  // rows this far outside the view are kept too

    // The scroll rect on the same node.
    ScrollRect* scrollRect() const;
    Node* content() const;
    // Not owned; must outlive the list or be cleared.
    void SetDataSource(RecycleListDataSource* source);

    // Re-reads the count and sizes; with keepPosition the scroll offset stays (clamped), else the
    // list goes back to the top. Every visible cell is asked for again.
    void ReloadData(bool keepPosition = true);
    void JumpTo(int index);                    // the row's start at the top of the view
    void ScrollTo(int index, float duration);  // the same, animated (unscaled time, eased out)
    bool scrolling() const { return animTime_ < animDuration_; }
    // Cells that exist now, by row.
    std::vector<std::pair<int, Node*>> VisibleCells() const;
    Node* CellAt(int index) const;
    Node* DequeueCell();
    int count() const { return static_cast<int>(offsets_.size()); }
    float OffsetOf(int index) const;  // start of a row from the content's start
    float contentLength() const { return length_; }
    float scrollOffset() const;  // how far the content has moved from its start
    // Brings cells in line with the scroll position now (also done after every move).
    void Refresh();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Measure();
    void SetScrollOffset(float offset);
    float viewLength() const;
    void Place(Node* cell, int index);
    void Recycle(size_t slot);

    RecycleListDataSource* source_ = nullptr;
    std::vector<float> offsets_, sizes_;
    float length_ = 0;
    std::vector<std::pair<int, Handle<Node>>> cells_;
    std::vector<Handle<Node>> pool_;
    int listener_ = 0;
    float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
    bool refreshing_ = false;
};

}  // namespace engine
