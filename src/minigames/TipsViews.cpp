/*
 * Fills and times the two banners. Each OnOpen writes its texts and then calls Arm, which stores
 * the callback, slides the panel in and schedules the close. Leaving the screen ends in OnDisable,
 * which cancels that timer and runs the callback. isViewClosed ties the two together: Arm clears
 * it, and OnDisable sets it.
 */
#include "minigames/TipsViews.h"

#include <string>

#include "core/time/ScheduleHelper.h"
#include "engine/core/Node.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/frame/UILayout.h"

void TipsViewBase::Arm(FailCallBackPtr cb, engine::Node* panel, float fromX) {
    isViewClosed = false;
    callback = std::move(cb);
    // A timer left from an earlier opening would otherwise close this one too early.
    ScheduleHelper::UnSchedule(closeTimer_);
    if (panel) {
        engine::RectTransform* rt = panel->rectTransform();
        // Stops a slide still under way, so that two tweens do not move the same panel. The slide
        // takes 1 of the 3 seconds, which leaves the text at rest for about 2.
        engine::Tweens::Kill(rt);
        rt->SetAnchoredPosition({fromX, 0});
        engine::NodeTweens::AnchorPosX(rt, 0, kSlideSeconds);
    }
    closeTimer_ = ScheduleHelper::ScheduleOnce(
        [this] {
            if (!isViewClosed) Close(false);
        },
        kStaySeconds);
}

// However the banner goes, its callback runs once, and the timed close then does nothing.
void TipsViewBase::OnDisable() {
    BaseView::OnDisable();
    ScheduleHelper::UnSchedule(closeTimer_);
    // The flag starts as true, so a banner disabled before it was armed runs no callback.
    if (isViewClosed) return;
    isViewClosed = true;
    // Flag and callback are settled before the call: if the callback opens this banner again, what
    // Arm stores then is not overwritten here.
    FailCallBackPtr cb = std::move(callback);
    callback = nullptr;
    if (cb && cb->callBack) cb->callBack();
}

void StartTipsView::OnOpen(const ViewData& data) {
    if (textTips) textTips->SetText(ViewTextArg(data, 0).value_or(""));
    // Missing texts become empty, which also clears what a previous opening left.
    if (textDesc) textDesc->SetText(ViewTextArg(data, 1).value_or(""));
    Arm(ViewArg<FailCallBackPtr>(data, 2).value_or(nullptr), content, -630);
}

void EndTipsView::OnOpen(const ViewData& data) {
    // A payload without a result counts as a failure.
    bool success = ViewArg<bool>(data, 1).value_or(false);
    if (successContent) successContent->SetActive(success);
    if (failContent) failContent->SetActive(!success);
    engine::Text* line = success ? textTipsSuccess : textTipsFail;
    if (line) line->SetText(ViewTextArg(data, 0).value_or(""));
    // Only the panel that is shown slides in; the other was switched off above.
    Arm(ViewArg<FailCallBackPtr>(data, 2).value_or(nullptr), success ? successContent : failContent, -740);
}

namespace {

constexpr engine::Color kBanner{0.2f, 0.16f, 0.28f, 0.92f};
constexpr engine::Color kSuccess{0.98f, 0.86f, 0.35f, 1};
constexpr engine::Color kFail{0.95f, 0.5f, 0.45f, 1};

template <class View>
View* BannerRoot(engine::Node& root) {
    // Shared setup of both banners. The window's opening animation is off, and the movement comes
    // from the slide in Arm.
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    auto* v = root.AddComponent<View>();
    v->viewLayer = ViewLayer::Tips;
    v->IsWindowOpenAni = false;
    v->isMask = false;
    return v;
}

}  // namespace

void StartTipsView::BuildLayout(engine::Node& root) {
    auto* v = BannerRoot<StartTipsView>(root);
    engine::Node* band = UILayout::Rect("band", &root, {0, 260}, {720, 240});
    // Starts at the same x that OnOpen passes to Arm, as do the panels of the end banner.
    v->content = UILayout::Panel("content", band, {-630, 0}, {640, 220}, kBanner)->node();
    v->textTips = UILayout::Label("textTips", v->content, {0, 60}, {600, 60}, "", 34, engine::TextAnchor::MiddleCenter,
                                  kSuccess);
    v->textDesc = UILayout::Label("textDesc", v->content, {0, -35}, {600, 120}, "", 26,
                                  engine::TextAnchor::MiddleCenter, engine::Color::White());
}

void EndTipsView::BuildLayout(engine::Node& root) {
    auto* v = BannerRoot<EndTipsView>(root);
    engine::Node* band = UILayout::Rect("band", &root, {0, 200}, {720, 200});
    v->successContent = UILayout::Panel("successContent", band, {-740, 0}, {640, 160}, kBanner)->node();
    v->textTipsSuccess = UILayout::Label("textTipsSuccess", v->successContent, {0, 0}, {600, 120}, "", 40,
                                         engine::TextAnchor::MiddleCenter, kSuccess);
    // Lies in the same place as the success panel; OnOpen leaves just one of the two active.
    v->failContent = UILayout::Panel("failContent", band, {-740, 0}, {640, 160}, kBanner)->node();
    v->textTipsFail = UILayout::Label("textTipsFail", v->failContent, {0, 0}, {600, 120}, "", 40,
                                      engine::TextAnchor::MiddleCenter, kFail);
}
