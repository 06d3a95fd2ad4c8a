/*
 * Turns a strip of pages by finger or by request. A drag moves the content directly, and its
 * release or a PageTo call picks a page and sets targetX, which Update then glides to. Both paths
 * set curIndex before RefreshToggle, since the raised event carries curIndex and not the argument.
 */
#include "memories/PageView.h"

#include <algorithm>

#include "core/events/ListenerManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/time/Time.h"

void ToggleCtr::RefreshUI(bool selected) {
    if (imageFront) imageFront->SetActive(selected);
}

void ToggleCtr::PageTo() {
    if (pageView) pageView->PageTo(index);
}

// Clamps to the pages that exist: with 4 pages, a drag of -300 from page 2 gives 3, and the same
// drag from 3 stays at 3. With no pages the result is 0.
int PageView::IndexAfterDrag(int cur, float d, int pages) {
    if (d <= -kDragTurn) ++cur;
    if (d >= kDragTurn) --cur;
    return std::clamp(cur, 0, std::max(0, std::min(kMaxIndex, pages - 1)));
}

int PageView::PageCount() const {
    return content ? content->childCount() : 0;
}

void PageView::Start() {
    curIndex = 0;
    RefreshToggle(0);
}

void PageView::PageTo(int index) {
    engine::Log::Info("pageTo......" + std::to_string(index));
    // An index out of range leaves page, target and dots as they were.
    if (index < 0 || index >= PageCount()) return;
    curIndex = index;
    targetX = -pageWidth * static_cast<float>(index);
    isDrag = false;
    startTime = 0;
    RefreshToggle(index);
}

void PageView::RefreshToggle(int index) {
    for (size_t i = 0; i < toggleArray.size(); ++i) toggleArray[i]->RefreshUI(static_cast<int>(i) == index);
    ListenerManager::Trigger(GEventType::RefreshCollectionReward, {curIndex});
}

void PageView::Update() {
    if (isDrag || !content) return;
    startTime += engine::Time::deltaTime();
    // The share grows with time and applies to the distance still left, so the glide eases; at
    // 0.25 s it reaches 1 and lands exactly on targetX.
    float t = std::min(1.0f, startTime * kSpeed);
    engine::Vec2 p = content->rectTransform()->anchoredPosition();
    p.x += (targetX - p.x) * t;
    content->rectTransform()->SetAnchoredPosition(p);
}

void PageView::OnBeginDrag(engine::PointerEventData& e) {
    isDrag = true;
    startPos = e.position;
}

void PageView::OnDrag(engine::PointerEventData& e) {
    if (!content) return;
    engine::Vec2 p = content->rectTransform()->anchoredPosition();
    p.x += e.canvasDelta.x;
    content->rectTransform()->SetAnchoredPosition(p);
}

void PageView::OnEndDrag(engine::PointerEventData& e) {
    engine::Log::Info("OnEndDrag");
    endPos = e.position;
    curIndex = IndexAfterDrag(curIndex, endPos.x - startPos.x, PageCount());
    targetX = -pageWidth * static_cast<float>(curIndex);
    isDrag = false;
    startTime = 0;
    RefreshToggle(curIndex);
}

void PageView::OnEnable() {
    ListenerManager::Add(GEventType::CloseCollectionPreview,
                         {{this, "PageView::PageTo"},
                          [this](const EventArgs& a) {
                              // House ids count from 1, pages from 0: id 3 turns to page 2.
                              if (!a.empty() && a[0].type() == typeid(int))
                                  PageTo(std::any_cast<int>(a[0]) - 1);
                          }},
                         this);
}

void PageView::OnDisable() {
    ListenerManager::RemoveAll(this);
}

void PageView::OnDestroy() {
    ListenerManager::RemoveAll(this);
}
