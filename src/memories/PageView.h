#pragma once
// The collections tab's snapping pager: pages side by side in `content`, one page dot each. A drag
// of at least 216 pixels turns one page (left: the next, right: the previous), a shorter one glides
// back; the content glides to its page in 0.25 s (speed 4). Every page change sets the dots and
// raises RefreshCollectionReward [page index]; CloseCollectionPreview [house id] turns to house id - 1.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Image;
class Node;
}  // namespace engine
class PageView;

class ToggleCtr : public engine::Component {
public:
    engine::Node* imageFront = nullptr;
    PageView* pageView = nullptr;
    int index = 0;

    void RefreshUI(bool selected);
    void PageTo();
};

class PageView : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float kDragTurn = 216;
    static constexpr int kMaxIndex = 7;  // the pager is made for eight houses
    static constexpr float kSpeed = 4;

    engine::Node* content = nullptr;
    float pageWidth = 640;
    std::vector<ToggleCtr*> toggleArray;
    bool isDrag = true;  // nothing glides before the first page change
    float startTime = 0;
    int curIndex = 0;
    float targetX = 0;
    engine::Vec2 startPos, endPos;

    // The page after a drag of `d` pixels from page `cur` of `pages`.
    static int IndexAfterDrag(int cur, float d, int pages);
    int PageCount() const;
    void PageTo(int index);
    void RefreshToggle(int index);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
