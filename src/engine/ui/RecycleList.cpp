/*
 * Keeps cells only for the rows near the visible part of a ScrollRect. Measure caches the start
 * and size of each row, and Refresh compares them with the scroll offset, pools the cells that
 * left the range and asks the data source for the missing ones. Scroll events, LateUpdate and
 * SetScrollOffset all lead to Refresh. Row counts and sizes are read only in Measure, so a change
 * in the data needs ReloadData before it shows.
 */
#include "engine/ui/RecycleList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecycleList::scrollRect() const {
    return node()->GetComponent<ScrollRect>();
}

Node* RecycleList::content() const {
    ScrollRect* s = scrollRect();
    return s && s->content() ? s->content()->node() : nullptr;
}

void RecycleList::SetDataSource(RecycleListDataSource* source) {
    source_ = source;
    ReloadData(false);
}

void RecycleList::Start() {
    if (ScrollRect* s = scrollRect(); s && !listener_) {
        // The callback holds a handle instead of a raw pointer and does nothing once the handle
        // yields null.
        Handle<Component> self(this);
        listener_ = s->onValueChanged.AddListener([self](Vec2) {
            if (auto* l = static_cast<RecycleList*>(self.get())) l->Refresh();
        });
    }
    Refresh();
}

void RecycleList::OnDestroy() {
    if (ScrollRect* s = scrollRect(); s && listener_) s->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void RecycleList::Measure() {
    offsets_.clear();
    sizes_.clear();
    int n = source_ ? std::max(0, source_->Count()) : 0;
    float pos = paddingStart;
    for (int i = 0; i < n; ++i) {
        float s = std::max(0.0f, source_->SizeFor(i));
        offsets_.push_back(pos);
        sizes_.push_back(s);
        // Spacing goes between rows, not after the last. Sizes 50 and 30 with spacing 5 and
        // padding 10 at both ends give starts 10 and 65 and a length of 105.
        pos += s + (i + 1 < n ? spacing : 0);
    }
    length_ = pos + paddingEnd;
    Node* c = content();
    if (!c || !c->rectTransform()) return;
    // The content hangs from the top (or the left) of the viewport and holds every row.
    RectTransform* rt = c->rectTransform();
    if (vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, length_});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({length_, 0});
    }
}

float RecycleList::OffsetOf(int index) const {
    if (offsets_.empty()) return 0;
    return offsets_[std::clamp(index, 0, count() - 1)];
}

float RecycleList::viewLength() const {
    ScrollRect* s = scrollRect();
    if (!s) return 0;
    Rect v = s->viewBounds();
    return vertical ? v.height : v.width;
}

float RecycleList::scrollOffset() const {
    Node* c = content();
    if (!c || !c->rectTransform()) return 0;
    Vec2 p = c->rectTransform()->anchoredPosition();
    // Y points up, so scrolling down raises the content, while scrolling right moves it towards
    // negative x. The sign flip makes the offset grow from 0 in both cases.
    return vertical ? p.y : -p.x;
}

void RecycleList::SetScrollOffset(float offset) {
    Node* c = content();
    if (!c || !c->rectTransform()) return;
    float maxOffset = std::max(0.0f, length_ - viewLength());
    offset = std::clamp(offset, 0.0f, maxOffset);
    RectTransform* rt = c->rectTransform();
    Vec2 p = rt->anchoredPosition();
    if (vertical)
        p.y = offset;
    else
        p.x = -offset;
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    rt->SetAnchoredPosition(p);
    Refresh();
    // With a step of 0 the ScrollRect applies no inertia or spring; it only compares the position
    // with the last one reported and notifies if it differs.
    if (ScrollRect* s = scrollRect()) s->Step(0);  // tells value-changed listeners
}

void RecycleList::ReloadData(bool keepPosition) {
    // Read before Measure resizes the content. SetScrollOffset then clamps it to the new length.
    float keep = keepPosition ? scrollOffset() : 0;
    // Recycle erases the slot, so walking backwards keeps the remaining indices valid.
    for (size_t i = cells_.size(); i-- > 0;) Recycle(i);
    animDuration_ = animTime_ = 0;
    Measure();
    SetScrollOffset(keep);
    Refresh();
}

void RecycleList::JumpTo(int index) {
    animDuration_ = animTime_ = 0;
    SetScrollOffset(OffsetOf(index));
}

void RecycleList::ScrollTo(int index, float duration) {
    if (duration <= 0) return JumpTo(index);
    float maxOffset = std::max(0.0f, length_ - viewLength());
    animFrom_ = scrollOffset();
    // Clamped here so that the easing ends at a reachable offset. A target past the end would make
    // the list stop early while the animation kept running.
    animTo_ = std::clamp(OffsetOf(index), 0.0f, maxOffset);
    animTime_ = 0;
    animDuration_ = duration;
}

void RecycleList::LateUpdate() {
    if (scrolling()) {
        // The cap makes t exactly 1 on the last step, which lands on animTo_ and turns scrolling()
        // false.
        animTime_ = std::min(animDuration_, animTime_ + Time::unscaledDeltaTime());
        float t = animTime_ / animDuration_;
        // Fast at first, then slower: halfway through the time (t = 0.5) the list has covered
        // 0.875 of the distance.
        float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // cubic ease-out
        SetScrollOffset(animFrom_ + (animTo_ - animFrom_) * eased);
        if (!scrolling()) animDuration_ = animTime_ = 0;
        return;
    }
    Refresh();
}

void RecycleList::Place(Node* cell, int index) {
    RectTransform* rt = cell->rectTransform();
    if (!rt) return;
    if (vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[index]});
        rt->SetAnchoredPosition({0, -offsets_[index]});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({sizes_[index], 0});
        rt->SetAnchoredPosition({offsets_[index], 0});
    }
}

void RecycleList::Recycle(size_t slot) {
    // A node that no longer exists is not pooled; only its entry is dropped.
    if (Node* n = cells_[slot].second.get()) {
        n->SetActive(false);
        pool_.emplace_back(n);
    }
    cells_.erase(cells_.begin() + static_cast<long>(slot));
}

// Takes the most recently pooled cell that still exists and activates it. Null means that the pool
// has none left and the data source has to create one.
Node* RecycleList::DequeueCell() {
    while (!pool_.empty()) {
        Node* n = pool_.back().get();
        pool_.pop_back();
        if (n) {
            n->SetActive(true);
            return n;
        }
    }
    return nullptr;
}

void RecycleList::Refresh() {
    // The data source and scroll listeners can call back into the list while cells are being
    // filled in; the flag makes such a nested call return at once.
    if (refreshing_ || !source_ || !content()) return;
    refreshing_ = true;
    float from = scrollOffset() - extraMargin, to = scrollOffset() + viewLength() + extraMargin;
    // Rows [first, last] overlap the view: binary search on the row starts.
    int first =
        static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), from) - offsets_.begin()) - 1;
    // The search gives -1 when `from` lies before the first row, and the row it finds may already
    // end before `from` when that falls in the spacing. With starts 0, 50, 100, size 50 and a
    // range of 60 to 120, first is 1 and last is 2.
    first = std::max(first, 0);
    while (first < count() && offsets_[first] + sizes_[first] < from) ++first;
    int last =
        static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), to) - offsets_.begin()) - 1;
    last = std::min(last, count() - 1);
    // Cells that left the range go to the pool before new rows are requested, so CellFor can reuse
    // them in the same pass.
    for (size_t i = cells_.size(); i-- > 0;) {
        int idx = cells_[i].first;
        if (idx < first || idx > last || !cells_[i].second) Recycle(i);
    }
    for (int i = first; i <= last; ++i) {
        if (CellAt(i)) continue;
        Node* cell = source_->CellFor(*this, i);
        // The row stays without a cell and is asked for again at the next Refresh.
        if (!cell) continue;
        if (cell->parent() != content()) cell->SetParent(content(), false);
        cell->SetActive(true);
        Place(cell, i);
        cells_.emplace_back(i, cell);
    }
    refreshing_ = false;
}

Node* RecycleList::CellAt(int index) const {
    for (const auto& [i, h] : cells_)
        if (i == index && h) return h.get();
    return nullptr;
}

std::vector<std::pair<int, Node*>> RecycleList::VisibleCells() const {
    std::vector<std::pair<int, Node*>> out;
    for (const auto& [i, h] : cells_)
        if (Node* n = h.get()) out.emplace_back(i, n);
    // cells_ is in the order the cells were added, which differs from row order after scrolling
    // back.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
