// The timed trip window's layout (placeholder looks) and its bindings: the map frame with the
// party's six character objects (named by role id), the ornaments' root, the time, the speed-up,
// end and close buttons, and the pending-events warning over its mask.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "travel/TravelingView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{680, 900};

// The listener keeps the raw view pointer and a member function pointer, so one helper serves
// handlers that take no arguments. The view is a component on the root above these buttons.
engine::Node* Btn(TravelingView* v, const char* name, engine::Node* parent, engine::Vec2 pos, const char* caption,
                  void (TravelingView::*fn)(), engine::Vec2 size = {220, 76}) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, size, UILayout::kConfirm, caption);
    b->onClick.AddListener([v, fn] { (v->*fn)(); });
    return b->node();
}

// Mask and panel hang on the root, not on the window frame, and the mask is made first so that the
// panel comes after it among the siblings.
void Warning(TravelingView* v, engine::Node& root) {
    v->mask = UILayout::Panel("mask", &root, {0, 0}, {720, 1280}, {0, 0, 0, 0.6f})->node();
    v->eventWarningBT = UILayout::Panel("eventWarningBT", &root, {0, 0}, {520, 340}, UILayout::kPanel)->node();
    UILayout::Label("Text", v->eventWarningBT, {0, 80}, {460, 120}, "还有未处理的旅途事件，确定结束旅行吗？", 28);
    Btn(v, "continueBtn", v->eventWarningBT, {-120, -100}, "继续", &TravelingView::OnContinue, {200, 70});
    Btn(v, "giveupBtn", v->eventWarningBT, {120, -100}, "放弃", &TravelingView::OnGiveup, {200, 70});
}

}  // namespace

void TravelingView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<TravelingView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    v->IsWindowOpenAni = false;
    // The map is 640 high and centred at y 60, so it spans -260 to 380 in the 900-high panel. The
    // location image (380 to 440) sits right on top of it, and the time label (-325 to -275) right
    // below.
    v->bgRectTF = UILayout::Rect("bgRectTF", bg, {0, 60}, {620, 640});
    v->BgImage = UILayout::Panel("BgImage", v->bgRectTF, {0, 0}, {620, 640}, UILayout::kIcon);
    v->locationTextImage = UILayout::Panel("locationTextImage", bg, {0, 410}, {300, 60}, UILayout::kIcon);
    // Both roots share the map's size and centre, so one position means the same spot for
    // ornaments and characters.
    v->itemRoot = UILayout::Rect("itemRoot", v->bgRectTF, {0, 0}, {620, 640});
    v->roleRoot = UILayout::Rect("roleRoot", v->bgRectTF, {0, 0}, {620, 640});
    for (int id = 1; id <= 6; ++id) {
        engine::Image* role = UILayout::Panel(std::to_string(id), v->roleRoot, {0, 0}, {50, 70}, UILayout::kVideo);
        v->roleTFList.push_back(role->node());
    }
    v->timeLeftText = UILayout::Label("timeLeftText", bg, {0, -300}, {300, 50}, "", 34);
    v->speedUpBt = Btn(v, "speedUpBt", bg, {-150, -380}, "", &TravelingView::OnSpeedUp);
    // The lookup needs the caption child to be named "Text"; MakeButton creates it even for an
    // empty caption.
    v->speedUpText = v->speedUpBt->FindChild("Text")->GetComponent<engine::Text>();
    v->endBT = Btn(v, "endBT", bg, {150, -380}, "结束旅行", &TravelingView::OnEndBt);
    v->XBT = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = v->XBT->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
    Warning(v, root);
}
