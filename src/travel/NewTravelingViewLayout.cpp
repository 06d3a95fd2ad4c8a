// The route travel window's layout (placeholder looks): the map panel with the ornaments' root and
// the party's six figures (named by role id), the end and close buttons, and the prompt shown when
// the player ends with events left.
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "travel/NewTravelingView.h"
#include "ui/common/PopupLayout.h"
#include "ui/frame/UILayout.h"

namespace {

constexpr engine::Vec2 kPanel{680, 900};

void Btn(NewTravelingView* v, const char* name, engine::Node* parent, engine::Vec2 pos, const char* caption,
         void (NewTravelingView::*fn)(), engine::Node** out = nullptr) {
    engine::Button* b = UILayout::MakeButton(name, parent, pos, {220, 76}, UILayout::kConfirm, caption);
    b->onClick.AddListener([v, fn] { (v->*fn)(); });
    if (out) *out = b->node();
}

}  // namespace

void NewTravelingView::BuildLayout(engine::Node& root) {
    auto* v = root.AddComponent<NewTravelingView>();
    engine::Node* bg = PopupLayout::Frame(root, *v, kPanel, false);
    v->IsWindowOpenAni = false;
    v->bgRectTF = UILayout::Rect("bgRectTF", bg, {0, 60}, {620, 640});
    v->bgImage = UILayout::Panel("bgImage", v->bgRectTF, {0, 0}, {620, 640}, UILayout::kIcon);
    v->locationTextImage = UILayout::Panel("locationTextImage", bg, {0, 410}, {300, 60}, UILayout::kIcon);
    v->itemRoot = UILayout::Rect("itemRoot", v->bgRectTF, {0, 0}, {620, 640});
    v->roleRoot = UILayout::Rect("roleRoot", v->bgRectTF, {0, 0}, {620, 640});
    for (int id = 1; id <= 6; ++id) {  // the figures let taps through to the ornaments they stand on
        engine::Image* role = UILayout::Panel(std::to_string(id), v->roleRoot, {0, 0}, {50, 70}, UILayout::kVideo);
        role->SetRaycastTarget(false);
        v->roleTFList.push_back(role->node());
    }
    Btn(v, "endBT", bg, {0, -380}, "结束旅行", &NewTravelingView::OnEndBt, &v->endBT);
    v->XBT = PopupLayout::CloseButton(bg, kPanel);
    if (auto* b = v->XBT->GetComponent<engine::Button>()) b->onClick.AddListener([v] { v->OnClose(); });
    v->mask = UILayout::Panel("mask", &root, {0, 0}, {720, 1280}, {0, 0, 0, 0.6f})->node();
    v->eventWarningBT = UILayout::Panel("eventWarningBT", &root, {0, 0}, {520, 340}, UILayout::kPanel)->node();
    UILayout::Label("Text", v->eventWarningBT, {0, 80}, {460, 120}, "还有未完成的旅途事件，确定结束旅行吗？", 28);
    Btn(v, "continueBtn", v->eventWarningBT, {-120, -100}, "继续", &NewTravelingView::OnContinue);
    Btn(v, "giveupBtn", v->eventWarningBT, {120, -100}, "放弃", &NewTravelingView::OnGiveup);
}
